<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs_CZ">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Kolvana: průvodčí osobního vlaku</source>
        <translation>Kolvana: the conductor of a regional train</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Vypíše verzi a skončí.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Přehraje skript ve virtuálním čase („-“: standardní vstup).</source>
        <translation>Play a script on virtual time (“-”: standard input).</translation>
    </message>
    <message>
        <source>Uloží hlavní okno jako PNG a skončí.</source>
        <translation>Save the main window as a PNG and exit.</translation>
    </message>
    <message>
        <source>Jazyk hry: cs (čeština) nebo en (angličtina); jinak jazyk systému, v režimu skriptu čeština.</source>
        <translation>The game&apos;s language: cs (Czech) or en (English); otherwise the system&apos;s, in script mode Czech.</translation>
    </message>
    <message>
        <source>Neznámá volba %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Neznámé volby %1.</source>
        <translation>Unknown options %1.</translation>
    </message>
    <message>
        <source>--%1 potřebuje název souboru.</source>
        <translation>--%1 needs a file name.</translation>
    </message>
    <message>
        <source>--export-journal potřebuje název souboru.</source>
        <translation>--export-journal needs a file name.</translation>
    </message>
    <message>
        <source>--data-dir potřebuje složku.</source>
        <translation>--data-dir needs a folder.</translation>
    </message>
    <message>
        <source>%1: tady není displej. Spusťte hru v relaci pracovní plochy, nebo ve virtuálním displeji: xvfb-run %2</source>
        <translation>%1: there is no display here. Start the game in a desktop session, or on a virtual display: xvfb-run %2</translation>
    </message>
    <message>
        <source>%1: displej je tu jen Wayland a Qt k němu nemá zásuvný modul. Nainstalujte balíček qt6-wayland.</source>
        <translation>%1: the only display here is Wayland, and Qt has no plugin for it. Install the package qt6-wayland.</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Deník jízd vede ve složce SLOŽKA (jinak v datové složce hry; v režimu skriptu v nové dočasné složce).</source>
        <translation>Keep the ride journal in DIR (by default the game&apos;s data folder; script mode: a fresh temporary folder).</translation>
    </message>
    <message>
        <source>SLOŽKA</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Zapíše deník jízd jako CSV do souboru SOUBOR („-“: standardní výstup) a skončí.</source>
        <translation>Write the ride journal as CSV to FILE (“-”: standard output) and exit.</translation>
    </message>
    <message>
        <source>%1: %2 Zkuste „%1 --help“.</source>
        <translation>%1: %2 Try &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Nečekaný argument „%1“.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--lang zná jen cs a en, ne „%1“.</source>
        <translation>--lang takes only cs or en, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Přijímá i volby samotného Qt (-platform, -style, …).</source>
        <translation>Qt&apos;s own options (-platform, -style, …) are accepted too.</translation>
    </message>
</context>
<context>
    <name>career::BestRideLine</name>
    <message>
        <source>Nejlepší jízda úseku: %1, body %2, trestné %3</source>
        <translation>Best ride over this section: %1, points %2, penalty %3</translation>
    </message>
    <message>
        <source>Nejlepší jízda úseku: zatím žádná celá jízda.</source>
        <translation>Best ride over this section: no whole ride yet.</translation>
    </message>
    <message>
        <source>Nejlepší jízda zvoleného úseku na úrovni %1</source>
        <translation>The best ride over the chosen section at the level %1</translation>
    </message>
</context>
<context>
    <name>career::Bulletin</name>
    <message>
        <source>Výluka na lince %1: mezi stanicemi %2 a %3 jede náhradní autobus. Vlak končí (nebo začíná) ve stanici %2; jízdenky přes úsek výluky platí i v autobusu, jízdenka jen v úseku výluky do vlaku nepatří.</source>
        <translation>Engineering works on line %1: a replacement bus runs between %2 and %3. The train ends (or starts) at %2; tickets over the closed stretch are valid on the bus too, a ticket only within the closed stretch does not belong on the train.</translation>
    </message>
    <message>
        <source>Na lince %1 se dnes neuznává doklad „%2“.</source>
        <translation>Line %1 does not accept the “%2” today.</translation>
    </message>
    <message>
        <source>Letní jízdenka na lince %1 platí jen v červenci a srpnu; jindy je neplatná.</source>
        <translation>The summer ticket on line %1 is valid only in July and August; at any other time it is invalid.</translation>
    </message>
    <message>
        <source>Držitelé průkazu ZTP a ZTP/P neplatí přirážku k jízdence vydané ve vlaku; ostatní ji platí dál.</source>
        <translation>Holders of a ZTP or ZTP/P disability pass pay no surcharge on a ticket written on the train; everybody else still pays it.</translation>
    </message>
    <message>
        <source>Od dnešního dne platí nové jízdné, o %1 % dražší: jednoduchá, zpáteční a psaná jízdenka koupená dnes stojí víc, starší jízdenky platí za starou cenu.</source>
        <translation>From today a new fare holds, %1 % dearer: single, return and written tickets bought today cost more; older tickets stay valid at the old price.</translation>
    </message>
    <message>
        <source>výluka %1 – %2, jen v ní platí autobus</source>
        <translation>works %1 – %2, only the bus there</translation>
    </message>
    <message>
        <source>„%1“ tu dnes neplatí</source>
        <translation>no “%1” here today</translation>
    </message>
    <message>
        <source>letní jen v červenci a srpnu</source>
        <translation>summer ticket only in July and August</translation>
    </message>
    <message>
        <source>ZTP a ZTP/P bez přirážky</source>
        <translation>no surcharge for ZTP and ZTP/P</translation>
    </message>
    <message>
        <source>dnes koupená o %1&#xa0;% dražší</source>
        <translation>bought today: %1&#xa0;% dearer</translation>
    </message>
</context>
<context>
    <name>career::CareerWindow</name>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1: %2 z %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>Kariéra</source>
        <translation>Career</translation>
    </message>
    <message>
        <source>Přehled</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Hodnost na každé úrovni</source>
        <translation>Rank at each level</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Hodnost</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Celé jízdy</source>
        <translation>Whole rides</translation>
    </message>
    <message>
        <source>Čisté body</source>
        <translation>Net points</translation>
    </message>
    <message>
        <source>Další hodnost</source>
        <translation>Next rank</translation>
    </message>
    <message>
        <source>Správně posouzené podle chyby</source>
        <translation>Judged right by flaw</translation>
    </message>
    <message>
        <source>Chyba jízdenky</source>
        <translation>Ticket&apos;s flaw</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Podíl</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Správně posouzené podle druhu</source>
        <translation>Judged right by kind</translation>
    </message>
    <message>
        <source>Druh jízdenky</source>
        <translation>Kind of ticket</translation>
    </message>
    <message>
        <source>Posledních 30 jízd: čisté body</source>
        <translation>Last 30 rides: net points</translation>
    </message>
    <message>
        <source>Milníky</source>
        <translation>Milestones</translation>
    </message>
    <message>
        <source>Milník</source>
        <translation>Milestone</translation>
    </message>
    <message>
        <source>Dosaženo</source>
        <translation>Reached</translation>
    </message>
    <message>
        <source>Deník jízd není otevřen.</source>
        <translation>The ride journal is not open.</translation>
    </message>
    <message>
        <source>Jízd: %1
Hodin ve službě: %2
Projeté linky: %3 z %4
Splněné cíle: %5 z %6
Správně posouzených za sebou: %7</source>
        <translation>Rides: %1
Hours on duty: %2
Lines ridden: %3 of %4
Goals met: %5 of %6
Judged right in a row: %7</translation>
    </message>
    <message>
        <source>%1 (celé jízdy: %2, čisté body: %3)</source>
        <translation>%1 (full rides: %2, net points: %3)</translation>
    </message>
    <message>
        <source>zatím ne</source>
        <translation>not yet</translation>
    </message>
</context>
<context>
    <name>career::Goal</name>
    <message numerus="yes">
        <source>Prodejte %n jízdenky bez chyby.</source>
        <translation>
            <numerusform>Sell %n ticket without a mistake.</numerusform>
            <numerusform>Sell %n tickets without a mistake.</numerusform>
        </translation>
    </message>
    <message>
        <source>Žádný trestný bod.</source>
        <translation>Not a single penalty point.</translation>
    </message>
    <message>
        <source>Zkontrolujte každou jízdenku do stanice %1.</source>
        <translation>Check every ticket to %1.</translation>
    </message>
    <message numerus="yes">
        <source>Posuďte správně %n jízdenek.</source>
        <translation>
            <numerusform>Judge %n ticket correctly.</numerusform>
            <numerusform>Judge %n tickets correctly.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Odhalte %n neplatné jízdenky.</source>
        <translation>
            <numerusform>Catch %n invalid ticket.</numerusform>
            <numerusform>Catch %n invalid tickets.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>zmařen</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>zatím drží</source>
        <translation>holding so far</translation>
    </message>
</context>
<context>
    <name>career::Level</name>
    <message>
        <source>Vlastní</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Nováček</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Průvodčí</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Vlakvedoucí</source>
        <translation>Train manager</translation>
    </message>
    <message>
        <source>Vady jízdenek: jen na první pohled zřejmé (prošlé datum, jiná trať).</source>
        <translation>Ticket flaws: only the plainly visible ones (a date gone by, another line).</translation>
    </message>
    <message>
        <source>Vady jízdenek: skryté, poznáte je podle jízdního řádu, data nebo oběžníku.</source>
        <translation>Ticket flaws: hidden ones, found by the timetable, the date or the bulletin.</translation>
    </message>
    <message>
        <source>Vady jízdenek: všechny druhy.</source>
        <translation>Ticket flaws: every kind.</translation>
    </message>
    <message>
        <source>Oběžník dne platí.</source>
        <translation>The day’s bulletin holds.</translation>
    </message>
    <message>
        <source>Oběžník dne neplatí.</source>
        <translation>The day’s bulletin does not hold.</translation>
    </message>
</context>
<context>
    <name>career::NetPointsChart</name>
    <message>
        <source>Čisté body posledních jízd</source>
        <translation>Net points of the last rides</translation>
    </message>
    <message>
        <source>Na této úrovni zatím žádné jízdy.</source>
        <translation>No rides at this level yet.</translation>
    </message>
</context>
<context>
    <name>career::Rank</name>
    <message>
        <source>Čekatel</source>
        <translation>Trainee</translation>
    </message>
    <message>
        <source>Průvodčí</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Vedoucí průvodčí</source>
        <translation>Senior conductor</translation>
    </message>
    <message>
        <source>Vlakvedoucí</source>
        <translation>Train manager</translation>
    </message>
</context>
<context>
    <name>career::Record</name>
    <message>
        <source>platná jízdenka</source>
        <translation>valid ticket</translation>
    </message>
    <message>
        <source>jízdenka s prošlou platností</source>
        <translation>expired ticket</translation>
    </message>
    <message>
        <source>jízdenka, která ještě neplatí</source>
        <translation>ticket not valid yet</translation>
    </message>
    <message>
        <source>jízdenka do jiné stanice</source>
        <translation>ticket to another station</translation>
    </message>
    <message>
        <source>jízdenka jiné linky</source>
        <translation>ticket of another line</translation>
    </message>
    <message>
        <source>jízdenka na jinou vzdálenost</source>
        <translation>ticket for another distance</translation>
    </message>
    <message>
        <source>úsek náhradní autobusové dopravy</source>
        <translation>replacement bus stretch</translation>
    </message>
    <message>
        <source>druh jízdenky, který linka ten den nebere</source>
        <translation>kind of ticket the line refuses that day</translation>
    </message>
    <message>
        <source>letní jízdenka mimo červenec a srpen</source>
        <translation>summer ticket outside July and August</translation>
    </message>
    <message>
        <source>příplatek a průkaz ZTP</source>
        <translation>surcharge and the ZTP pass</translation>
    </message>
    <message>
        <source>změna jízdného</source>
        <translation>fare change</translation>
    </message>
    <message>
        <source>100 jízdenek za sebou posouzených správně</source>
        <translation>100 tickets in a row judged right</translation>
    </message>
    <message>
        <source>všech deset linek</source>
        <translation>all ten lines</translation>
    </message>
    <message>
        <source>jízda přes půlnoc</source>
        <translation>a ride past midnight</translation>
    </message>
    <message>
        <source>celá jízda bez trestného bodu</source>
        <translation>a whole ride without a penalty point</translation>
    </message>
</context>
<context>
    <name>core::Date</name>
    <message>
        <source>%2 %1</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1. %3 %2</source>
        <translation>%1 %3 %2</translation>
    </message>
</context>
<context>
    <name>core::Month</name>
    <message>
        <source>1.</source>
        <translation>January</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>February</translation>
    </message>
    <message>
        <source>3.</source>
        <translation>March</translation>
    </message>
    <message>
        <source>4.</source>
        <translation>April</translation>
    </message>
    <message>
        <source>5.</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6.</source>
        <translation>June</translation>
    </message>
    <message>
        <source>7.</source>
        <translation>July</translation>
    </message>
    <message>
        <source>8.</source>
        <translation>August</translation>
    </message>
    <message>
        <source>9.</source>
        <translation>September</translation>
    </message>
    <message>
        <source>10.</source>
        <translation>October</translation>
    </message>
    <message>
        <source>11.</source>
        <translation>November</translation>
    </message>
    <message>
        <source>12.</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>journal::JournalWindow</name>
    <message>
        <source>Deník jízd</source>
        <translation>Ride journal</translation>
    </message>
    <message>
        <source>Jízdy</source>
        <translation>Rides</translation>
    </message>
    <message>
        <source>Úsek</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Trestné</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>Klas.</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Zpoždění</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>&lt;&lt; Novější</source>
        <translation>&lt;&lt; Newer</translation>
    </message>
    <message>
        <source>Starší &gt;&gt;</source>
        <translation>Older &gt;&gt;</translation>
    </message>
    <message>
        <source>Stanice vybrané jízdy</source>
        <translation>Stations of the selected ride</translation>
    </message>
    <message>
        <source>Jízdní řád</source>
        <translation>Timetable</translation>
    </message>
    <message>
        <source>Skutečnost</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Nejlepší jízda na lince</source>
        <translation>Best ride on each line</translation>
    </message>
    <message>
        <source>Deník jízd není otevřen.</source>
        <translation>The ride journal is not open.</translation>
    </message>
    <message>
        <source>Zatím žádné jízdy.</source>
        <translation>No rides yet.</translation>
    </message>
    <message>
        <source>Jízdy %1–%2 z %3</source>
        <translation>Rides %1–%2 of %3</translation>
    </message>
    <message>
        <source>Vyberte jízdu v seznamu.</source>
        <translation>Select a ride in the list.</translation>
    </message>
    <message>
        <source>%1, linka %2, %3: %4</source>
        <translation>%1, line %2, %3: %4</translation>
    </message>
    <message>
        <source> (žádná stanice)</source>
        <translation> (no station)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Linka</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Stanice</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>Číslo jízdy</source>
        <translation>Ride number</translation>
    </message>
    <message>
        <source>Prodáno</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Tržba</source>
        <translation>Takings</translation>
    </message>
    <message>
        <source>%1 Kč</source>
        <translation>%1 CZK</translation>
    </message>
    <message>
        <source>Prodané jízdenky: %1, chybně: %2; bez jízdenky vystoupilo: %3</source>
        <translation>Tickets sold: %1, incorrectly: %2; got off without a ticket: %3</translation>
    </message>
    <message>
        <source>Poslední jízdy</source>
        <translation>Recent rides</translation>
    </message>
    <message>
        <source>Jízd: %1
Zkontrolovaných jízdenek: %2
Získaných bodů: %3
Trestných bodů: %4
Průměrná klasifikace: %5
Prodaných jízdenek: %6
Tržba: %7 Kč</source>
        <translation>Rides: %1
Tickets checked: %2
Points gained: %3
Penalty points: %4
Average grade: %5
Tickets sold: %6
Takings: %7 CZK</translation>
    </message>
    <message>
        <source>Jízda č. %1, %2
Linka %3, %4
Body: %5, trestné body: %6
Prodané jízdenky: %7, tržba: %8 Kč
Konec: %9</source>
        <translation>Ride %1, %2
Line %3, %4
Points: %5, penalty points: %6
Tickets sold: %7, takings: %8 CZK
Ending: %9</translation>
    </message>
    <message>
        <source>Tržba (Kč)</source>
        <translation>Takings (CZK)</translation>
    </message>
    <message>
        <source>Nejlepší jízda (▼, žlutě): č. %1, %2, body: %3, trestné body: %4</source>
        <translation>Best ride (▼, in yellow): no. %1, %2, points: %3, penalty points: %4</translation>
    </message>
    <message>
        <source>Nejvyšší tržba (▼, žlutě): č. %1, %2, %3 Kč</source>
        <translation>Highest takings (▼, in yellow): no. %1, %2, %3 CZK</translation>
    </message>
    <message>
        <source>Nejlepší jízda</source>
        <translation>Best ride</translation>
    </message>
    <message>
        <source>Nejvyšší tržba</source>
        <translation>Highest takings</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Průměrná klasifikace podle úrovně:</source>
        <translation>Average grade by level:</translation>
    </message>
    <message>
        <source>   %1: %2</source>
        <translation>   %1: %2</translation>
    </message>
</context>
<context>
    <name>journal::Problem</name>
    <message>
        <source>Na disku není místo pro deník jízd %1. Jízda se dál neukládá, uložit se zkusí znovu při další jízdě.</source>
        <translation>There is no room on the disk for the ride journal %1. This ride is no longer being saved; the game will try again on the next ride.</translation>
    </message>
    <message>
        <source>Deník jízd byl poškozen. Původní soubor je uschován jako %1, jízdy se ukládají do nového deníku %2.</source>
        <translation>The ride journal was damaged. The old file has been kept as %1; rides are now saved in a new journal, %2.</translation>
    </message>
    <message>
        <source>Deník jízd %1 uložila novější verze hry (verze deníku %2, tato hra zná nejvýše %3). Deník se nečte ani nemění a jízdy se neukládají.</source>
        <translation>The ride journal %1 was saved by a newer version of the game (journal version %2; this game knows versions up to %3). The journal is neither read nor changed, and rides are not saved.</translation>
    </message>
    <message>
        <source>Deník jízd %1 neexistuje: v této složce dosud nebyla uložena žádná jízda.</source>
        <translation>The ride journal %1 does not exist: no ride has been saved in this folder yet.</translation>
    </message>
    <message>
        <source>Na disku není místo.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Hra tam nemá právo zapisovat.</source>
        <translation>The game is not allowed to write there.</translation>
    </message>
    <message>
        <source>Deník právě drží jiný program.</source>
        <translation>Another program is holding the journal.</translation>
    </message>
    <message>
        <source>V cestě ke složce stojí soubor.</source>
        <translation>A file is in the way where a folder should be.</translation>
    </message>
    <message>
        <source>Na místě deníku je složka nebo jiný zvláštní soubor.</source>
        <translation>A folder or another special file has the journal&apos;s name.</translation>
    </message>
    <message>
        <source>Disk ohlásil chybu čtení nebo zápisu.</source>
        <translation>The disk reported a read or write error.</translation>
    </message>
    <message>
        <source>Deník je poškozen.</source>
        <translation>The journal is damaged.</translation>
    </message>
    <message>
        <source>Deník jízd nelze uložit do složky %1.%2 Hra pokračuje, uložit jízdu se zkusí znovu při další jízdě.</source>
        <translation>The ride journal cannot be saved in the folder %1.%2 The game carries on and will try to save again on the next ride.</translation>
    </message>
    <message>
        <source>Do deníku jízd %1 nelze zapisovat.%2 Uložit se zkusí znovu při další jízdě.</source>
        <translation>The ride journal %1 cannot be written.%2 The game will try again on the next ride.</translation>
    </message>
    <message>
        <source>Deník jízd %1 nelze přečíst.%2</source>
        <translation>The ride journal %1 cannot be read.%2</translation>
    </message>
    <message>
        <source>Soubor %1 není deník jízd, patří jinému programu. Je uschován jako %2, jízdy se ukládají do nového deníku.</source>
        <translation>The file %1 is not a ride journal; it belongs to another program. It is kept as %2, and rides are saved in a new journal.</translation>
    </message>
    <message>
        <source>Deník jízd ve složce %1 lze jen číst.%2 Uložené jízdy jsou vidět, nové se do něj neuloží; zkusí se to znovu při další jízdě.</source>
        <translation>The ride journal in the folder %1 can only be read.%2 Saved rides are shown, but new ones are not saved; the game will try again on the next ride.</translation>
    </message>
    <message>
        <source>Deník jízd nelze vyvézt do souboru %1.%2</source>
        <translation>The ride journal cannot be exported to the file %1.%2</translation>
    </message>
</context>
<context>
    <name>journal::Reason</name>
    <message>
        <source>Rozsvícení koncovek</source>
        <translation>Tail lamps lit</translation>
    </message>
    <message>
        <source>Návěst Pohotovi k odjezdu</source>
        <translation>“Ready to depart” reported</translation>
    </message>
    <message>
        <source>Zhasnutí koncovek</source>
        <translation>Tail lamps put out</translation>
    </message>
    <message>
        <source>Správně posouzená jízdenka</source>
        <translation>Tickets judged correctly</translation>
    </message>
    <message>
        <source>Koncovky nerozsvícené do odjezdu</source>
        <translation>Tail lamps not lit before departure</translation>
    </message>
    <message>
        <source>Návěst před rozkazem Odjezd</source>
        <translation>Reported before the “Depart” order</translation>
    </message>
    <message>
        <source>Vlak odjel bez návěsti</source>
        <translation>Train left without your report</translation>
    </message>
    <message>
        <source>Chybně posouzená jízdenka</source>
        <translation>Tickets judged incorrectly</translation>
    </message>
    <message>
        <source>Správně prodaná jízdenka</source>
        <translation>Tickets sold correctly</translation>
    </message>
    <message>
        <source>Chybně prodaná jízdenka</source>
        <translation>Tickets sold incorrectly</translation>
    </message>
    <message>
        <source>Cestující vystoupil bez jízdenky.</source>
        <translation>Passengers who got off without a ticket.</translation>
    </message>
</context>
<context>
    <name>journal::RideSummary</name>
    <message>
        <source>Získané body</source>
        <translation>Points gained</translation>
    </message>
    <message>
        <source>Trestné body</source>
        <translation>Penalty points</translation>
    </message>
    <message>
        <source>Zkontrolované jízdenky</source>
        <translation>Tickets checked</translation>
    </message>
    <message>
        <source>   posouzené špatně</source>
        <translation>   judged incorrectly</translation>
    </message>
    <message>
        <source>Zpoždění na konci</source>
        <translation>Delay at the last station</translation>
    </message>
    <message>
        <source>Klasifikace jízdy</source>
        <translation>Grade (1 best, 5 worst)</translation>
    </message>
    <message>
        <source> Tato jízda je nová nejlepší!</source>
        <translation> This ride is the new best!</translation>
    </message>
    <message>
        <source> Tato jízda ji vyrovnala.</source>
        <translation> This ride matched it.</translation>
    </message>
    <message>
        <source>Jízda nebyla celá uložena do deníku.</source>
        <translation>The ride could not be fully saved in the journal.</translation>
    </message>
    <message>
        <source>Souhrn jízdy</source>
        <translation>Ride summary</translation>
    </message>
    <message>
        <source>Směna uzavřena</source>
        <translation>Shift complete</translation>
    </message>
    <message>
        <source>Jízda ukončena předčasně</source>
        <translation>Ride ended early</translation>
    </message>
    <message>
        <source>%1: linka %2, %3</source>
        <translation>%1: line %2, %3</translation>
    </message>
    <message>
        <source>První dokončená jízda na lince %1 v úseku %2.</source>
        <translation>Your first completed ride on line %1, %2.</translation>
    </message>
    <message>
        <source>Prodané jízdenky</source>
        <translation>Tickets sold</translation>
    </message>
    <message>
        <source>   prodané chybně</source>
        <translation>   sold incorrectly</translation>
    </message>
    <message>
        <source>   cestující, kteří vystoupili bez jízdenky</source>
        <translation>   passengers who got off without a ticket</translation>
    </message>
    <message>
        <source>Tržba</source>
        <translation>Takings</translation>
    </message>
    <message>
        <source>%1 Kč</source>
        <translation>%1 CZK</translation>
    </message>
    <message>
        <source>   čekali na jízdenku</source>
        <translation>   still waiting for a ticket</translation>
    </message>
    <message>
        <source>   neplatné, které zůstaly neposouzené</source>
        <translation>   invalid tickets never checked</translation>
    </message>
    <message numerus="yes">
        <source>%n (−%n b.)</source>
        <translation>
            <numerusform>%n (−%n pt)</numerusform>
            <numerusform>%n (−%n pts)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n (nezískané body: %n)</source>
        <translation>
            <numerusform>%n (%n point missed)</numerusform>
            <numerusform>%n (%n points missed)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vaše dosud nejlepší jízda na lince %1 v úseku %2 (%3): získané body: %4, trestné body: %5.</source>
        <translation>Your best ride so far on line %1, %2 (%3): points gained: %4, penalty points: %5.</translation>
    </message>
    <message numerus="yes">
        <source> Tentokrát je výsledek o %n bodů horší.</source>
        <translation>
            <numerusform> This ride scored %n point fewer.</numerusform>
            <numerusform> This ride scored %n points fewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>journal::Texts</name>
    <message>
        <source>právě jede</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>směna uzavřena</source>
        <translation>shift complete</translation>
    </message>
    <message>
        <source>jízda ukončena</source>
        <translation>ended early</translation>
    </message>
    <message>
        <source>hra zavřena</source>
        <translation>game closed</translation>
    </message>
    <message>
        <source>přerušena</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>Jízda č. %1 je nečitelná</source>
        <translation>Ride no. %1 cannot be read</translation>
    </message>
    <message>
        <source>počet, body nebo tržba mimo to, co hra zapisuje</source>
        <translation>a count, points or takings the game does not write</translation>
    </message>
    <message>
        <source>datum mimo roky 1970–9999</source>
        <translation>a date outside the years 1970–9999</translation>
    </message>
    <message>
        <source>čas mimo den</source>
        <translation>a time outside the day</translation>
    </message>
    <message>
        <source>údaj, který hra nezná</source>
        <translation>a value the game does not know</translation>
    </message>
    <message>
        <source>%1, bez spěchu</source>
        <translation>%1, without hurry</translation>
    </message>
</context>
<context>
    <name>keys::KeyNames</name>
    <message>
        <source>← (šipka vlevo)</source>
        <translation>← (Left arrow)</translation>
    </message>
    <message>
        <source>→ (šipka vpravo)</source>
        <translation>→ (Right arrow)</translation>
    </message>
    <message>
        <source>↑ (šipka nahoru)</source>
        <translation>↑ (Up arrow)</translation>
    </message>
    <message>
        <source>↓ (šipka dolů)</source>
        <translation>↓ (Down arrow)</translation>
    </message>
    <message>
        <source>mezerník</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KLÁVESY</source>
        <translation>KEYS</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Esc: vrátit jízdenku nebo psanou jízdenku, zavřít okno nebo hlášení.</source>
        <translation>Esc: hand back a ticket or a written ticket, close a window or a message.</translation>
    </message>
    <message>
        <source>Tab a Shift+Tab: další a předchozí pole, také na psané jízdence; mezerník zvolí, na čem pole stojí.</source>
        <translation>Tab and Shift+Tab: the next and the previous field, on the written ticket too; Space chooses the field the focus is on.</translation>
    </message>
    <message>
        <source>Enter: zavřít hlášení.</source>
        <translation>Enter: close a message.</translation>
    </message>
    <message>
        <source>Klávesy, jak jsou právě nastaveny (změníte je v nastavení tlačítkem „Klávesy…“):</source>
        <translation>The keys as they are set now (change them in the settings with the “Keys…” button):</translation>
    </message>
</context>
<context>
    <name>keys::KeysWindow</name>
    <message>
        <source>Klávesy</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Klikněte na klávesu akce (nebo na ni přejděte Tabem a stiskněte mezerník) a stiskněte novou klávesu. Esc nechá klávesu, jak byla.</source>
        <translation>Click an action&apos;s key (or move to it with Tab and press Space), then press the new key. Esc leaves the key as it was.</translation>
    </message>
    <message>
        <source>Výchozí klávesy</source>
        <translation>Default keys</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Všechny akce mají opět své výchozí klávesy.</source>
        <translation>Every action has its default key again.</translation>
    </message>
    <message>
        <source>Stiskněte klávesu…</source>
        <translation>Press a key…</translation>
    </message>
    <message>
        <source>Klávesa %1. Stiskněte tlačítko a potom novou klávesu.</source>
        <translation>Key %1. Press the button, then the new key.</translation>
    </message>
    <message>
        <source>Stiskněte novou klávesu pro „%1“ (Esc: nechat, jak je).</source>
        <translation>Press the new key for “%1” (Esc: leave it as it is).</translation>
    </message>
    <message>
        <source>„%1“: klávesa %2.</source>
        <translation>“%1”: key %2.</translation>
    </message>
    <message>
        <source>„%1“ má dál klávesu %2.</source>
        <translation>“%1” keeps the key %2.</translation>
    </message>
    <message>
        <source>Klávesy…</source>
        <translation>Keys…</translation>
    </message>
    <message>
        <source>Každé akci jízdy můžete dát vlastní klávesu.</source>
        <translation>Give every action of a ride a key of your own.</translation>
    </message>
</context>
<context>
    <name>passengers::Kind</name>
    <message>
        <source>Jízdenka zákaznická jednoduchá</source>
        <translation>Single ticket</translation>
    </message>
    <message>
        <source>Jízdenka zákaznická zpáteční</source>
        <translation>Return ticket</translation>
    </message>
    <message>
        <source>Jízdenka traťová týdenní</source>
        <translation>Weekly line ticket</translation>
    </message>
    <message>
        <source>Psaná jízdenka vydaná ve vlaku</source>
        <translation>Ticket issued on the train</translation>
    </message>
    <message>
        <source>Režijka</source>
        <translation>Staff pass</translation>
    </message>
    <message>
        <source>Junior pas</source>
        <translation>Junior pass</translation>
    </message>
    <message>
        <source>Junior pas - ISIC</source>
        <translation>Junior pass ISIC</translation>
    </message>
    <message>
        <source>Senior pas</source>
        <translation>Senior pass</translation>
    </message>
</context>
<context>
    <name>passengers::Printed</name>
    <message>
        <source>Zákaznická jednoduchá</source>
        <translation>Single ticket</translation>
    </message>
    <message>
        <source>Zákaznická zpáteční</source>
        <translation>Return ticket</translation>
    </message>
    <message>
        <source>Traťová týdenní</source>
        <translation>Weekly line ticket</translation>
    </message>
    <message>
        <source>Psaná ve vlaku</source>
        <translation>Ticket issued on the train</translation>
    </message>
    <message>
        <source>Režijní průkaz</source>
        <translation>Staff pass</translation>
    </message>
    <message>
        <source>Junior pas</source>
        <translation>Junior pass</translation>
    </message>
    <message>
        <source>Junior pas ISIC</source>
        <translation>Junior pass ISIC</translation>
    </message>
    <message>
        <source>Senior pas</source>
        <translation>Senior pass</translation>
    </message>
    <message>
        <source>Vlak</source>
        <translation>On the train</translation>
    </message>
    <message>
        <source>Zaměstnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Junior</translation>
    </message>
    <message>
        <source>Junior ISIC</source>
        <translation>Junior ISIC</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>Senior</translation>
    </message>
    <message>
        <source>Dítě</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Žák</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Obyčejné</source>
        <translation>Adult</translation>
    </message>
    <message>
        <source>Letní</source>
        <translation>Summer</translation>
    </message>
</context>
<context>
    <name>passengers::Request</name>
    <message>
        <source>Je to pro dítě.</source>
        <translation>It&apos;s for a child.</translation>
    </message>
    <message>
        <source>Je to pro dvě děti.</source>
        <translation>It&apos;s for two children.</translation>
    </message>
    <message>
        <source>Jsem student.</source>
        <translation>I&apos;m a student.</translation>
    </message>
    <message>
        <source>Jsme studenti.</source>
        <translation>We&apos;re students.</translation>
    </message>
    <message>
        <source>Do stanice %1, jednou, první třídou, prosím.</source>
        <translation>One to %1, first class, please.</translation>
    </message>
    <message>
        <source>Do stanice %1, dvakrát, první třídou, prosím.</source>
        <translation>Two to %1, first class, please.</translation>
    </message>
    <message>
        <source>Do stanice %1, jednou, prosím.</source>
        <translation>One to %1, please.</translation>
    </message>
    <message>
        <source>Do stanice %1, dvakrát, prosím.</source>
        <translation>Two to %1, please.</translation>
    </message>
</context>
<context>
    <name>passengers::Sale</name>
    <message>
        <source>Cestující chtěl jízdenku do stanice %1.</source>
        <translation>The passenger wanted a ticket to %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cestující chtěl jízdenku pro %n osob.</source>
        <translation>
            <numerusform>The passenger wanted a ticket for %n person.</numerusform>
            <numerusform>The passenger wanted a ticket for %n people.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cestující neměl nárok na slevu.</source>
        <translation>The passenger was not entitled to a discount.</translation>
    </message>
    <message>
        <source>Cestujícímu patřilo jízdné pro dítě.</source>
        <translation>The passenger was entitled to the child fare.</translation>
    </message>
    <message>
        <source>Cestujícímu patřilo jízdné pro žáka.</source>
        <translation>The passenger was entitled to the pupil fare.</translation>
    </message>
    <message>
        <source>Cestující chtěl jet první třídou.</source>
        <translation>The passenger wanted to travel first class.</translation>
    </message>
    <message>
        <source>Cestující chtěl jet druhou třídou.</source>
        <translation>The passenger wanted to travel second class.</translation>
    </message>
    <message>
        <source>Ve stanici %1 byla otevřená pokladna: patří se přirážka.</source>
        <translation>The ticket office at %1 was open: the surcharge is due.</translation>
    </message>
    <message>
        <source>Ve stanici %1 pokladna není: přirážka se neplatí.</source>
        <translation>%1 has no ticket office: no surcharge is due.</translation>
    </message>
    <message>
        <source>Správně, jízdenka prodána za %1 Kč.</source>
        <translation>Correct: ticket sold for %1 CZK.</translation>
    </message>
</context>
<context>
    <name>passengers::Settings</name>
    <message>
        <source>Méně než 10 cestujících ve voze</source>
        <translation>Fewer than 10 passengers aboard</translation>
    </message>
    <message>
        <source>Méně než 20 cestujících ve voze</source>
        <translation>Fewer than 20 passengers aboard</translation>
    </message>
    <message>
        <source>Méně než 30 cestujících ve voze</source>
        <translation>Fewer than 30 passengers aboard</translation>
    </message>
    <message>
        <source>Méně než 40 cestujících ve voze</source>
        <translation>Fewer than 40 passengers aboard</translation>
    </message>
    <message>
        <source>Méně než 50 cestujících ve voze</source>
        <translation>Fewer than 50 passengers aboard</translation>
    </message>
    <message>
        <source>Méně než 60 cestujících ve voze</source>
        <translation>Fewer than 60 passengers aboard</translation>
    </message>
    <message>
        <source>Více než 60 cestujících ve voze</source>
        <translation>More than 60 passengers aboard</translation>
    </message>
    <message>
        <source>Nastavení jízd</source>
        <translation>Ride settings</translation>
    </message>
    <message>
        <source>Počet jednotlivých druhů jízdních dokladů</source>
        <translation>Ticket mix</translation>
    </message>
    <message>
        <source>Maximální počet cestujících</source>
        <translation>Maximum passengers</translation>
    </message>
    <message>
        <source>Vyplňte počet dokladů „%1“ ve sloupci Špatných: celé číslo od 0 do 999.</source>
        <translation>Enter the number of “%1” in the Invalid column: a whole number from 0 to 999.</translation>
    </message>
    <message>
        <source>Vyplňte počet dokladů „%1“ ve sloupci Správných: celé číslo od 0 do 999.</source>
        <translation>Enter the number of “%1” in the Valid column: a whole number from 0 to 999.</translation>
    </message>
    <message>
        <source>Správných</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>Špatných</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Se všemi počty 0 nenastoupí nikdo.</source>
        <translation>With every count at 0, nobody gets on.</translation>
    </message>
    <message>
        <source>Vyplňte podíl cestujících bez jízdenky: celé číslo od 0 do %1 %.</source>
        <translation>Enter the share of passengers without a ticket: a whole number from 0 to %1%.</translation>
    </message>
    <message>
        <source>Bez jízdenky</source>
        <translation>Without a ticket:</translation>
    </message>
    <message>
        <source>Podíl cestujících, kteří nastoupí bez jízdenky: 0 až 50 %.</source>
        <translation>Share of passengers who board without a ticket: 0–50%.</translation>
    </message>
    <message>
        <source>Výchozí</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Vrátí výchozí počet cestujících, počty dokladů a podíl bez jízdenky.</source>
        <translation>Restores the default passenger limit, ticket mix and share without a ticket.</translation>
    </message>
    <message>
        <source>Úroveň: %1. %2 %3</source>
        <translation>Level: %1. %2 %3</translation>
    </message>
    <message>
        <source>%1: počet neplatných</source>
        <translation>%1: how many invalid</translation>
    </message>
    <message>
        <source>%1: počet platných</source>
        <translation>%1: how many valid</translation>
    </message>
</context>
<context>
    <name>passengers::SettingsScreen</name>
    <message>
        <source>Zrychlený čas</source>
        <translation>Faster time</translation>
    </message>
</context>
<context>
    <name>passengers::TimersWindow</name>
    <message>
        <source>Timers</source>
        <translation>Timers</translation>
    </message>
</context>
<context>
    <name>passengers::Verdict</name>
    <message>
        <source>Průkaz platil jen do %1.</source>
        <translation>The pass was only valid until %1.</translation>
    </message>
    <message>
        <source>Jízdenka platila jen do %1.</source>
        <translation>The ticket was only valid until %1.</translation>
    </message>
    <message>
        <source>Průkaz platí až od %1.</source>
        <translation>The pass is only valid from %1.</translation>
    </message>
    <message>
        <source>Jízdenka platí až od %1.</source>
        <translation>The ticket is only valid from %1.</translation>
    </message>
    <message>
        <source>Stanice %1 a %2 nejsou na této trati.</source>
        <translation>The stations %1 and %2 are not on this line.</translation>
    </message>
    <message>
        <source>Jízdenka platí jen opačným směrem.</source>
        <translation>The ticket is only valid in the other direction.</translation>
    </message>
    <message>
        <source>Jízdenka platí jen do stanice %1 a vlak ji už projel.</source>
        <translation>The ticket is only valid as far as %1, and the train has already passed it.</translation>
    </message>
    <message>
        <source>Jízdenka platí až ze stanice %1.</source>
        <translation>The ticket is only valid from %1 onwards.</translation>
    </message>
    <message>
        <source>Ze stanice %1 do stanice %2 je podle jízdního řádu %3 km, jízdenka uvádí %4 km.</source>
        <translation>From %1 to %2 the timetable gives %3 km; the ticket says %4 km.</translation>
    </message>
    <message>
        <source>Podle oběžníku jede mezi stanicemi %1 a %2 náhradní autobus: tato jízdenka platí jen v něm, vlak tam nejede.</source>
        <translation>By the bulletin a replacement bus runs between %1 and %2: this ticket is valid only on it, the train does not go there.</translation>
    </message>
    <message>
        <source>Podle oběžníku tato linka dnes neuznává doklad „%1“.</source>
        <translation>By the bulletin this line does not accept the “%1” today.</translation>
    </message>
    <message>
        <source>Podle oběžníku platí letní jízdenka jen v červenci a srpnu.</source>
        <translation>By the bulletin the summer ticket is valid only in July and August.</translation>
    </message>
    <message>
        <source>Podle oběžníku se přirážka odpouští jen držitelům průkazu ZTP a ZTP/P.</source>
        <translation>By the bulletin only holders of a ZTP or ZTP/P pass are spared the surcharge.</translation>
    </message>
    <message>
        <source>Podle oběžníku platí od dnešního dne nové jízdné: jízdenka má stát %1 Kč, ne %2 Kč.</source>
        <translation>By the bulletin a new fare holds from today: the ticket should cost %1 CZK, not %2 CZK.</translation>
    </message>
</context>
<context>
    <name>play::Card</name>
    <message>
        <source>Kontrolujte jízdenky.</source>
        <translation>Check tickets.</translation>
    </message>
    <message>
        <source>Počkejte na rozkaz Odjezd.</source>
        <translation>Wait for the “Depart” order.</translation>
    </message>
    <message>
        <source>Hlaste Pohotovi k odjezdu.</source>
        <translation>Report “Ready to depart”.</translation>
    </message>
    <message>
        <source>Zhasněte koncovky.</source>
        <translation>Put out the tail lamps.</translation>
    </message>
    <message>
        <source>Uzavřete směnu.</source>
        <translation>End the shift.</translation>
    </message>
    <message>
        <source>Další jízdu začnete tlačítkem OK.</source>
        <translation>Start the next ride with OK.</translation>
    </message>
    <message>
        <source>Nejdříve zvolte trať a odjezd a stiskněte OK.</source>
        <translation>First choose a line and a departure, then press OK.</translation>
    </message>
    <message>
        <source>Vlak ještě nestojí ve stanici.</source>
        <translation>The train is not standing at a station.</translation>
    </message>
    <message>
        <source>Hlásit lze jen z konce vozu.</source>
        <translation>You can only report from an end of the coach.</translation>
    </message>
    <message>
        <source>Vozem lze procházet jen během jízdy.</source>
        <translation>You can only walk through the coach during a ride.</translation>
    </message>
    <message>
        <source>Nejdříve zvolte trať v rámečku „Kam chcete jet ?“.</source>
        <translation>First choose a line in the “Where do you want to go?” frame.</translation>
    </message>
    <message numerus="yes">
        <source>Ohlaste pohotovost do %n&#xa0;s.</source>
        <translation>
            <numerusform>Report “Ready to depart” within %n&#xa0;s.</numerusform>
            <numerusform>Report “Ready to depart” within %n&#xa0;s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dnes je %1.</source>
        <translation>Today is %1.</translation>
    </message>
    <message numerus="yes">
        <source>Minulá jízda: %n neplatných jízdenek ušlo kontrole.</source>
        <translation>
            <numerusform>Last ride: %n invalid ticket went unchecked.</numerusform>
            <numerusform>Last ride: %n invalid tickets went unchecked.</numerusform>
        </translation>
    </message>
    <message>
        <source>Konečná stanice: %1</source>
        <translation>Final station: %1</translation>
    </message>
    <message numerus="yes">
        <source>Zpoždění: +%n&#xa0;min</source>
        <translation>
            <numerusform>Delay: +%n&#xa0;min</numerusform>
            <numerusform>Delay: +%n&#xa0;min</numerusform>
        </translation>
    </message>
    <message>
        <source>Počkejte na příští stanici.</source>
        <translation>Wait for the next station.</translation>
    </message>
    <message>
        <source>Stanice %1, odjezd %2</source>
        <translation>At %1, departing %2</translation>
    </message>
    <message numerus="yes">
        <source>Ještě %n cestujících čeká na jízdenku.</source>
        <translation>
            <numerusform>%n more passenger is waiting for a ticket.</numerusform>
            <numerusform>%n more passengers are waiting for a ticket.</numerusform>
        </translation>
    </message>
    <message>
        <source>Jízda stojí, dokud neodpovíte, zda hru zavřít.</source>
        <translation>The ride is paused until you answer whether to close the game.</translation>
    </message>
    <message>
        <source>Na místech %1 …</source>
        <translation>Seats %1 …</translation>
    </message>
    <message numerus="yes">
        <source>Na místech %1.</source>
        <translation>
            <numerusform>Seat %1.</numerusform>
            <numerusform>Seats %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Na místě %1 čeká cestující bez jízdenky.</source>
        <translation>A passenger without a ticket is waiting in seat %1.</translation>
    </message>
    <message numerus="yes">
        <source>Na místech %1 … čeká %n cestujících bez jízdenky.</source>
        <translation>
            <numerusform>%n passenger without a ticket is waiting in seat %1 …</numerusform>
            <numerusform>%n passengers without a ticket are waiting in seats %1 …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Na místech %1 čeká %n cestujících bez jízdenky.</source>
        <translation>
            <numerusform>%n passenger without a ticket is waiting in seat %1.</numerusform>
            <numerusform>%n passengers without a ticket are waiting in seats %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rozsviťte koncovky.</source>
        <translation>Light the tail lamps.</translation>
    </message>
    <message>
        <source>%1 → %2, příjezd %3</source>
        <translation>%1 → %2, arriving %3</translation>
    </message>
    <message numerus="yes">
        <source>(za&#xa0;%n&#xa0;min)</source>
        <translation>
            <numerusform>(in&#xa0;%n&#xa0;min)</numerusform>
            <numerusform>(in&#xa0;%n&#xa0;min)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cíl: %1</source>
        <translation>Goal: %1</translation>
    </message>
    <message>
        <source>Cíl jízdy: %1</source>
        <translation>The ride’s goal: %1</translation>
    </message>
    <message>
        <source>Oběžník: %1.</source>
        <translation>Bulletin: %1.</translation>
    </message>
    <message>
        <source>Oběžník: %1; %2.</source>
        <translation>Bulletin: %1; %2.</translation>
    </message>
    <message>
        <source>Jízda stojí. Pokračujte tlačítkem „Dál“ (%1).</source>
        <translation>The ride is paused. Press “Go on” (%1) to carry on.</translation>
    </message>
    <message>
        <source>Jděte na kterýkoli konec vozu (%1 nebo %2).</source>
        <translation>Go to either end of the coach (%1 or %2).</translation>
    </message>
    <message>
        <source>Jízda stojí; nejdříve pokračujte (%1).</source>
        <translation>The ride is paused; carry on first (%1).</translation>
    </message>
</context>
<context>
    <name>play::CareerSummary</name>
    <message>
        <source>výluka s náhradním autobusem</source>
        <translation>engineering works with a replacement bus</translation>
    </message>
    <message>
        <source>neuznávaný doklad</source>
        <translation>a ticket not accepted</translation>
    </message>
    <message>
        <source>letní jízdenka</source>
        <translation>the summer ticket</translation>
    </message>
    <message>
        <source>přirážka a průkaz ZTP</source>
        <translation>the surcharge and the ZTP pass</translation>
    </message>
    <message>
        <source>nové jízdné</source>
        <translation>the new fare</translation>
    </message>
    <message>
        <source>Úroveň: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Cíl splněn: %1</source>
        <translation>Goal met: %1</translation>
    </message>
    <message>
        <source>Cíl nesplněn: %1</source>
        <translation>Goal not met: %1</translation>
    </message>
    <message>
        <source>Rozhodl oběžník (%3): %1 z %2 správně.</source>
        <translation>Decided by the bulletin (%3): %1 of %2 right.</translation>
    </message>
</context>
<context>
    <name>play::FastTime</name>
    <message>
        <source>Zrychlit lze jen během jízdy.</source>
        <translation>Time can only be sped up during a ride.</translation>
    </message>
    <message>
        <source>Nejdříve zavřete zprávu.</source>
        <translation>Close the message first.</translation>
    </message>
    <message>
        <source>Ve stanici čas nezrychlíte; zrychlit lze až za jízdy.</source>
        <translation>Time cannot be sped up at a station, only while the train is moving.</translation>
    </message>
    <message>
        <source>Do odjezdu zbývá minuta nebo méně.</source>
        <translation>The departure is a minute away or less.</translation>
    </message>
    <message>
        <source>Do příjezdu zbývá minuta nebo méně.</source>
        <translation>The arrival is a minute away or less.</translation>
    </message>
    <message>
        <source>Hodiny hry jdou o %1 napřed proti hodinám počítače.</source>
        <translation>The game&apos;s clock is %1 ahead of the computer&apos;s.</translation>
    </message>
    <message>
        <source>Zrychleno %1×</source>
        <translation>Sped up %1×</translation>
    </message>
    <message>
        <source>Zrychlit</source>
        <translation>Speed up</translation>
    </message>
    <message>
        <source>Hra +%1</source>
        <translation>Game +%1</translation>
    </message>
    <message>
        <source>Hodiny hry jdou o %1 pozadu za hodinami počítače; zrychlení čas dožene.</source>
        <translation>The game&apos;s clock is %1 behind the computer&apos;s; faster time can make it up.</translation>
    </message>
    <message>
        <source>Hra −%1</source>
        <translation>Game −%1</translation>
    </message>
    <message>
        <source>Nejdříve rozsviťte koncovky.</source>
        <translation>Light the tail lamps first.</translation>
    </message>
    <message>
        <source>Zastavit zrychlení (%1). Hodiny hry zůstanou napřed až do konce jízdy.</source>
        <translation>Stop speeding time up (%1). The game&apos;s clock stays ahead until the ride ends.</translation>
    </message>
    <message>
        <source>Zrychlit čas do minuty před odjezdem (%1)</source>
        <translation>Speed time up until a minute before the departure (%1)</translation>
    </message>
    <message>
        <source>Zrychlit čas do minuty před příjezdem (%1)</source>
        <translation>Speed time up until a minute before the arrival (%1)</translation>
    </message>
</context>
<context>
    <name>play::KeyMap</name>
    <message>
        <source>Jít k čelu vozu</source>
        <translation>Walk to the front of the coach</translation>
    </message>
    <message>
        <source>Jít ke konci vozu</source>
        <translation>Walk to the rear of the coach</translation>
    </message>
    <message>
        <source>K nejbližšímu čekajícímu cestujícímu</source>
        <translation>To the nearest waiting passenger</translation>
    </message>
    <message>
        <source>Otevřít jízdenku nebo prodej cestujícího u průvodčího</source>
        <translation>Open the ticket or the sale of the passenger by the conductor</translation>
    </message>
    <message>
        <source>Jízdenka platná</source>
        <translation>Ticket valid</translation>
    </message>
    <message>
        <source>Jízdenka neplatná</source>
        <translation>Ticket invalid</translation>
    </message>
    <message>
        <source>Prodat psanou jízdenku</source>
        <translation>Sell the written ticket</translation>
    </message>
    <message>
        <source>Tlačítko povinností</source>
        <translation>The duty button</translation>
    </message>
    <message>
        <source>Zrychlit čas</source>
        <translation>Speed up time</translation>
    </message>
    <message>
        <source>Pauza a pokračování</source>
        <translation>Pause and go on</translation>
    </message>
    <message>
        <source>Skončit jízdu</source>
        <translation>End the ride</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Deník jízd</source>
        <translation>Ride journal</translation>
    </message>
    <message>
        <source>Návod ke hře</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Zvuk vypnout a zapnout</source>
        <translation>Sound off and on</translation>
    </message>
    <message>
        <source>Klávesu %1 hra nepřijme. Zvolte písmeno, číslici, šipku nebo klávesu F1 až F12.</source>
        <translation>The game does not take the key %1. Choose a letter, a digit, an arrow or a key from F1 to F12.</translation>
    </message>
    <message>
        <source>Klávesa %1 patří všem oknům (Esc vrací a zavírá, Tab přechází na další pole). Zvolte jinou.</source>
        <translation>The key %1 belongs to every window (Esc hands back and closes, Tab goes to the next field). Choose another.</translation>
    </message>
    <message>
        <source>Klávesa %1 už patří akci „%2“. Zvolte jinou, nebo nejdřív změňte tu.</source>
        <translation>The key %1 already belongs to “%2”. Choose another, or change that one first.</translation>
    </message>
</context>
<context>
    <name>play::Sale</name>
    <message>
        <source>Dopište cílovou stanici, nebo ji vyberte ze seznamu.</source>
        <translation>Finish typing the destination, or pick it from the list.</translation>
    </message>
    <message>
        <source>Stanici „%1“ tato jízda nezná.</source>
        <translation>This ride does not go to “%1”.</translation>
    </message>
    <message>
        <source>Cestující vystoupil bez jízdenky.</source>
        <translation>A passenger got off without a ticket.</translation>
    </message>
    <message>
        <source>Napište cílovou stanici do pole „Do“.</source>
        <translation>Enter the destination in the “To” field.</translation>
    </message>
</context>
<context>
    <name>play::Spoken</name>
    <message>
        <source>Místo %1: volné</source>
        <translation>Seat %1: free</translation>
    </message>
    <message>
        <source>Místo %1: cestující chce koupit jízdenku</source>
        <translation>Seat %1: the passenger wants to buy a ticket</translation>
    </message>
    <message>
        <source>Místo %1: cestující drží jízdenku</source>
        <translation>Seat %1: the passenger holds out a ticket</translation>
    </message>
    <message>
        <source>Místo %1: cestující, jízdenka vyřízena</source>
        <translation>Seat %1: a passenger, ticket done</translation>
    </message>
    <message>
        <source>Průvodčí na toto místo nevidí: dojděte k němu.</source>
        <translation>The conductor cannot see this seat: walk up to it.</translation>
    </message>
    <message>
        <source>Stisknutím otevřete prodej jízdenky.</source>
        <translation>Press to open the ticket sale.</translation>
    </message>
    <message>
        <source>Stisknutím vezmete jízdenku ke kontrole.</source>
        <translation>Press to take the ticket for inspection.</translation>
    </message>
    <message>
        <source>Průvodčí jde vozem</source>
        <translation>The conductor walks through the coach</translation>
    </message>
    <message>
        <source>Průvodčí stojí u čela vozu.</source>
        <translation>The conductor stands at the front of the coach.</translation>
    </message>
    <message>
        <source>Průvodčí stojí na konci vozu.</source>
        <translation>The conductor stands at the rear of the coach.</translation>
    </message>
    <message>
        <source>Průvodčí stojí ve voze, na pozici %1 z %2.</source>
        <translation>The conductor stands in the coach, at position %1 of %2.</translation>
    </message>
    <message>
        <source>Vidí místa %1 až %2.</source>
        <translation>He sees seats %1 to %2.</translation>
    </message>
    <message>
        <source>Stisknutím rozsvítíte koncová světla vlaku.</source>
        <translation>Press to light the train&apos;s tail lamps.</translation>
    </message>
    <message>
        <source>Výpravčí ještě nedal rozkaz Odjezd: ohlásit pohotovost teď znamená trestný bod.</source>
        <translation>The dispatcher has not given the order to depart yet: reporting ready now costs a penalty point.</translation>
    </message>
    <message>
        <source>Stisknutím ohlásíte výpravčímu, že vlak je pohotov k odjezdu.</source>
        <translation>Press to report to the dispatcher that the train is ready to depart.</translation>
    </message>
    <message>
        <source>Stisknutím zhasnete koncová světla vlaku.</source>
        <translation>Press to put out the train&apos;s tail lamps.</translation>
    </message>
    <message>
        <source>Stisknutím uzavřete směnu a vrátíte se k nové jízdě.</source>
        <translation>Press to close the shift and go back to a new ride.</translation>
    </message>
    <message>
        <source>Příkaz výpravčího: žádný</source>
        <translation>Dispatcher&apos;s order: none</translation>
    </message>
    <message>
        <source>Příkaz výpravčího: Odjezd</source>
        <translation>Dispatcher&apos;s order: Depart</translation>
    </message>
    <message>
        <source>Příkaz výpravčího: Konec jízdy</source>
        <translation>Dispatcher&apos;s order: End of the ride</translation>
    </message>
    <message>
        <source>Hodiny: %1</source>
        <translation>Clock: %1</translation>
    </message>
    <message>
        <source>Vlak jede, nestojí v žádné stanici</source>
        <translation>The train is running, at no station</translation>
    </message>
    <message>
        <source>Stanice: %1</source>
        <translation>Station: %1</translation>
    </message>
    <message>
        <source>Druh: %1.</source>
        <translation>Kind: %1.</translation>
    </message>
    <message>
        <source>Platí od %1 do %2.</source>
        <translation>Valid from %1 to %2.</translation>
    </message>
    <message>
        <source>Pro celou síť.</source>
        <translation>For the whole network.</translation>
    </message>
    <message>
        <source>Ze stanice %1 do stanice %2.</source>
        <translation>From %1 to %2.</translation>
    </message>
    <message>
        <source>Ze stanice %1 do stanice %2 přes %3.</source>
        <translation>From %1 to %2 via %3.</translation>
    </message>
    <message>
        <source>Osob: %1, třída: %2.</source>
        <translation>Persons: %1, class: %2.</translation>
    </message>
    <message>
        <source>Sleva %1 %, jízdné %2.</source>
        <translation>Discount %1 %, fare %2.</translation>
    </message>
    <message>
        <source>%1 km.</source>
        <translation>%1 km.</translation>
    </message>
    <message>
        <source>Cena %1 Kč.</source>
        <translation>Price %1 CZK.</translation>
    </message>
    <message>
        <source>Číslo %1, vydala výdejna %2.</source>
        <translation>Number %1, issued by the office %2.</translation>
    </message>
    <message>
        <source>Jízdenka z místa %1.</source>
        <translation>The ticket from seat %1.</translation>
    </message>
    <message>
        <source>Prodej jízdenky na místě %1.</source>
        <translation>Ticket sale at seat %1.</translation>
    </message>
    <message>
        <source>Cena: zatím žádná, vyplňte cílovou stanici</source>
        <translation>Price: none yet, fill in the destination</translation>
    </message>
    <message>
        <source>Cena: %1 Kč</source>
        <translation>Price: %1 CZK</translation>
    </message>
    <message>
        <source>Chyba: %1</source>
        <translation>Mistake: %1</translation>
    </message>
</context>
<context>
    <name>play::Verdict</name>
    <message>
        <source>Správně, jízdenka platí.</source>
        <translation>Correct: the ticket is valid.</translation>
    </message>
    <message>
        <source>Správně.</source>
        <translation>Correct.</translation>
    </message>
    <message>
        <source>Jízdenka byla v pořádku.</source>
        <translation>The ticket was valid.</translation>
    </message>
</context>
<context>
    <name>ride::Ride</name>
    <message>
        <source>Nerozsvítil(a) jste včas koncovky. Trestný bod.</source>
        <translation>You did not light the tail lamps in time. Penalty point.</translation>
    </message>
    <message>
        <source>Ještě nebyl dán rozkaz Odjezd. Proto vaše návěst Pohotovi k odjezdu nebyla brána na vědomí. Trestný bod.</source>
        <translation>The “Depart” order has not been given yet, so your “Ready to depart” report did not count. Penalty point.</translation>
    </message>
    <message>
        <source>Nedal(a) jste návěst Pohotovi k odjezdu. Aby nevznikalo zbytečné zpoždění, vlakvedoucí na vás nečekal. Trestný bod.</source>
        <translation>You did not report “Ready to depart”. To avoid needless delay, the train left without your report. Penalty point.</translation>
    </message>
</context>
<context>
    <name>ride::ScorePage</name>
    <message>
        <source>Celkový počet bodů</source>
        <translation>Total points</translation>
    </message>
    <message>
        <source>Celkový počet jízdenek</source>
        <translation>Tickets judged</translation>
    </message>
    <message>
        <source>Počet získaných bodů</source>
        <translation>Points gained</translation>
    </message>
    <message>
        <source>Celkový počet jízd</source>
        <translation>Total rides</translation>
    </message>
    <message>
        <source>Počet trestných bodů</source>
        <translation>Penalty points</translation>
    </message>
    <message>
        <source>Klasifikace</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Prodané jízdenky: %1, chybně: %2, bez jízdenky vystoupilo: %3, tržba: %4 Kč</source>
        <translation>Tickets sold: %1, incorrectly: %2, got off without a ticket: %3, takings: %4 CZK</translation>
    </message>
</context>
<context>
    <name>routes::Bulletin</name>
    <message>
        <source>Oběžník</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Oběžník na %1</source>
        <translation>Bulletin for %1</translation>
    </message>
    <message>
        <source>Na úrovni %1 oběžník platí: jízdenky posuzujte i podle něj.</source>
        <translation>At the level %1 the bulletin holds: judge the tickets by it too.</translation>
    </message>
    <message>
        <source>Na úrovni %1 oběžník neplatí; platí od úrovně Průvodčí.</source>
        <translation>At the level %1 the bulletin does not hold; it holds from the level Conductor up.</translation>
    </message>
</context>
<context>
    <name>routes::Departure</name>
    <message>
        <source>Hodina odjezdu musí být celé číslo od 0 do 23.</source>
        <translation>The departure hour must be a whole number from 0 to 23.</translation>
    </message>
    <message>
        <source>Minuta odjezdu musí být celé číslo od 0 do 59.</source>
        <translation>The departure minute must be a whole number from 0 to 59.</translation>
    </message>
    <message>
        <source>Zadejte výchozí stanici (Ze stanice).</source>
        <translation>Enter the starting station (From).</translation>
    </message>
    <message>
        <source>Stanice „%1“ na zvolené trati není. Zadejte výchozí stanici z jízdního řádu.</source>
        <translation>There is no station “%1” on the chosen line. Enter a starting station from the timetable.</translation>
    </message>
    <message>
        <source>Zadejte cílovou stanici (Do stanice).</source>
        <translation>Enter the destination station (To).</translation>
    </message>
    <message>
        <source>Stanice „%1“ na trati za stanicí „%2“ neleží. Zadejte cílovou stanici z jízdního řádu.</source>
        <translation>The station “%1” is not on the line after “%2”. Enter a destination station from the timetable.</translation>
    </message>
    <message>
        <source>Odjezd v %1 by byl až za %2 h %3 min. Zadejte čas odjezdu nejvýš dvě hodiny dopředu, nejpozději %4.</source>
        <translation>A departure at %1 would be %2 h %3 min from now. Enter a departure time no more than two hours ahead, %4 at the latest.</translation>
    </message>
    <message>
        <source>Čas odjezdu %1 už minul. Zadejte pozdější čas odjezdu.</source>
        <translation>The departure time %1 has already passed. Enter a later departure time.</translation>
    </message>
</context>
<context>
    <name>routes::NewRide</name>
    <message>
        <source>Vaše nová jízda</source>
        <translation>Your new ride</translation>
    </message>
    <message>
        <source>Kam chcete jet ?</source>
        <translation>Where do you want to go?</translation>
    </message>
    <message>
        <source>Případné zkrácení cesty</source>
        <translation>Shorten the ride (optional)</translation>
    </message>
    <message>
        <source>Ze stanice</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do stanice</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Směr jízdy</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Tam</source>
        <translation>Outward</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Odjezd</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Hodina</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minuta</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Deník jízd</source>
        <translation>Ride journal</translation>
    </message>
    <message>
        <source>Začít jízdu</source>
        <translation>Start the ride</translation>
    </message>
    <message>
        <source>Obsah:</source>
        <translation>Contents:</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Oběžník</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Pravidla dnešního oběžníku</source>
        <translation>The rules of today’s bulletin</translation>
    </message>
    <message>
        <source>Cíl jízdy: %1</source>
        <translation>The ride’s goal: %1</translation>
    </message>
    <message>
        <source>Cíl jízdy: zvolte trať a odjezd.</source>
        <translation>The ride’s goal: choose a line and a departure.</translation>
    </message>
    <message>
        <source>Odjezd, hodina</source>
        <translation>Departure, hour</translation>
    </message>
    <message>
        <source>Odjezd, minuta</source>
        <translation>Departure, minute</translation>
    </message>
    <message>
        <source>Začne jízdu po zvolené trati.</source>
        <translation>Starts the ride on the chosen line.</translation>
    </message>
    <message>
        <source>Kariéra</source>
        <translation>Career</translation>
    </message>
</context>
<context>
    <name>routes::RelaxedSwitch</name>
    <message>
        <source>Bez spěchu</source>
        <translation>No hurry</translation>
    </message>
    <message>
        <source>Jízda bez spěchu: výpravčí na každé stanici počká na vaši návěst Pohotovi k odjezdu a nad jízdenkou v ruce máte času, kolik potřebujete. Zpoždění se měří, body jsou jako v běžné jízdě.</source>
        <translation>A ride without hurry: at every station the dispatcher waits for your Ready to depart signal, and you have as long as you need over a ticket in hand. Delays are measured, points are as in a normal ride.</translation>
    </message>
</context>
<context>
    <name>routes::Timetable</name>
    <message>
        <source>Kilometry od výchozí stanice trati. Vlak ujede kilometr za minutu, takže jsou to i minuty jízdy; km na jízdence jsou rozdíl dvou stanic v tomto sloupci.</source>
        <translation>Kilometres from the line&apos;s first station. The train runs a kilometre a minute, so these are also the minutes of the ride; a ticket&apos;s km are the difference between its two stations in this column.</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Stanice</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Odjezd</source>
        <translation>Departs</translation>
    </message>
    <message>
        <source>Pokladna je otevřena, když sem vlak přijede: kdo tu nastoupí bez jízdenky, platí ve vlaku přirážku 20 Kč.</source>
        <translation>The ticket office is open when the train calls here: a passenger who boards here without a ticket pays a surcharge of 20 CZK on the train.</translation>
    </message>
</context>
<context>
    <name>settings::SizePanel</name>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Celá hra, okna, obrázky i písmo, ve velikosti %1 %.</source>
        <translation>The whole game, its windows, pictures and letters, at %1%.</translation>
    </message>
    <message>
        <source>Nastaveno zvenku.</source>
        <translation>Set from outside.</translation>
    </message>
    <message>
        <source>Teď ji určuje QT_SCALE_FACTOR.</source>
        <translation>QT_SCALE_FACTOR sets it now.</translation>
    </message>
    <message>
        <source>Po novém spuštění.</source>
        <translation>After a restart.</translation>
    </message>
    <message>
        <source>Projeví se při příštím spuštění hry.</source>
        <translation>Takes effect at the next start.</translation>
    </message>
</context>
<context>
    <name>shell::Chyba</name>
    <message>
        <source>Zpráva</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>shell::Guide</name>
    <message>
        <source>NASTAVENÍ
Tlačítkem „Nastavení“ zvolíte, kolik cestujících nejvýš nastupuje a vystupuje, v jakém poměru přicházejí jednotlivé druhy jízdních dokladů, platných i neplatných, jak rychle běží zrychlený čas a zvuk. Potvrďte tlačítkem OK.

KONEC
„Skončit jízdu“ ukončí jízdu předčasně; cestující, kteří ještě čekali na jízdenku, nevystoupili, takže nic nestojí. „Ukončit hru“ zavře hru. Zavřete-li okno hry během jízdy, hra se nejdřív zeptá a jízda mezitím stojí; jízda zůstane v deníku jízd tak jako tak.
</source>
        <translation>SETTINGS
With the “Settings” button you choose the maximum number of passengers getting on and off, the mix of ticket kinds, valid and invalid, how much faster time runs, and the sound. Confirm with OK.

QUITTING
“End the ride” ends the ride early; passengers still waiting for a ticket did not get off, so they cost nothing. “Quit the game” closes the game. If you close the game&apos;s window during a ride, the game asks first and the ride stands meanwhile; the ride stays in the ride journal either way.
</translation>
    </message>
    <message>
        <source>Návod ke hře

Jste průvodčí osobního vlaku v severních Čechách. Jízda běží podle hodin vašeho počítače: vlak přijíždí do stanic přesně v časech jízdního řádu. Plňte povinnosti včas, kontrolujte jízdenky a sbírejte body.

PRVNÍ JÍZDA
1. V rámečku „Kam chcete jet ?“ zvolte trať a stiskněte OK.
2. Stiskněte „Rozsvítit koncovky“ (nebo klávesu %1).
3. Až výpravčí vpravo nahoře dá rozkaz „Odjezd“, stiskněte „Pohotovi k odjezdu“ – jen z konce vozu.
4. Mezi stanicemi klikejte na cestující s jízdenkou v ruce a posuďte ji: platná (%2), neplatná (%3).
5. V cílové stanici stiskněte „Zhasnout koncovky“ a „Uzavřít směnu“.
Co máte právě udělat, říká vždy karta průvodčího v rámečku „Výbava Kolvana“. Podrobnosti následují.

NOVÁ JÍZDA
1. V rámečku „Kam chcete jet ?“ zvolte trať. Dole na kartě „Jízdní řád“ uvidíte její stanice.
2. Volbou „Tam“ nebo „Zpět“ určete směr jízdy.
3. Chcete-li jet jen část trati, přepište „Ze stanice“ a „Do stanice“. Stačí začít psát a vybrat stanici ze seznamu; na velikosti písmen a na diakritice nezáleží.
4. Hodina a minuta odjezdu jsou předvyplněné dvě minuty dopředu. Můžete zadat i pozdější čas, nejvýš o dvě hodiny; čas, který už minul, hra nepřijme. Vlak nikdy neodjede dřív, než říká jízdní řád.
5. Stiskněte OK.

POVINNOSTI PRŮVODČÍHO
Všechno se dělá jedním tlačítkem v rámečku „Povinnosti Kolvana“ (nebo klávesou %1):
1. Hned po začátku jízdy stiskněte „Rozsvítit koncovky“. Kdo je do odjezdu nerozsvítí, dostane trestný bod.
2. Počkejte, až výpravčí dá rozkaz „Odjezd“ (vpravo nahoře se rozbliká), a stiskněte „Pohotovi k odjezdu“. Za hlášení před rozkazem dostanete trestný bod. Kdo pohotovost neohlásí do 15 sekund od rozkazu, dostane trestný bod a vlak odjede bez hlášení; kolik sekund zbývá, ukazuje karta průvodčího. Se zaškrtnutým „Bez spěchu“ na obrazovce nové jízdy výpravčí počká, dokud pohotovost neohlásíte, a cestující, jehož jízdenku držíte, nevystoupí.
3. „Pohotovi k odjezdu“ lze hlásit jen z konce vozu: od čela (úplně vlevo) nebo od zadního konce (úplně vpravo).
4. V cílové stanici stiskněte „Zhasnout koncovky“ a potom „Uzavřít směnu“.

KARTA PRŮVODČÍHO
V rámečku „Výbava Kolvana“ je vždy napsáno, co máte udělat, dnešní datum a kde vlak je: ve stanici její jméno a čas odjezdu, mezi stanicemi odkud a kam jede a kdy tam přijede; k tomu o kolik má zpoždění. Šedé tlačítko po najetí myší řekne, proč ho teď nelze stisknout.

CHŮZE VOZEM A KONTROLA JÍZDENEK
Tlačítky „&lt;&lt;&lt;&lt;“ a „&gt;&gt;&gt;&gt;“ nebo klávesami %4 a %5 procházíte vozem; na kartě „Plán vozu“ vidíte, kde stojíte. Kliknutím na cestujícího, který drží jízdenku v ruce, ji otevřete; hra přitom běží dál a povinnosti mají přednost. Jízdenky vydává dopravce KSŽ; jeho zkratka je nahoře na každé jízdence. Jízdenku posuďte tlačítkem „Platná“ (%2) nebo „Neplatná“ (%3); Esc nebo krok vozem ji vrátí neposouzenou. Zkontrolujte:
– platnost: dnešní datum (v kartě průvodčího a v bublině u hodin) a čas musí ležet mezi „od“ a „do“; u průkazů je to jediná kontrola;
– úsek: stanice „Z“ a „Do“ musí být na této trati a vlak musí jet mezi nimi (jednoduchá a psaná jízdenka jen ve směru ze „Z“ do „Do“);
– km: sloupec „km“ na kartě „Jízdní řád“ udává kilometry od výchozí stanice trati (vlak ujede za minutu kilometr); km na jízdence jsou vzdálenost mezi oběma jejími stanicemi.
Každá neplatná jízdenka má právě jednu chybu. Správný posudek dává bod, chybný trestný bod a řádek s vysvětlením pod vozem. Neplatné jízdenky, které zůstaly neposouzené, ukáže karta po jízdě.

KDO ČEKÁ NA PRŮVODČÍHO
Na kartě „Plán vozu“ má každé sedadlo, kde cestující drží jízdenku, značku jízdenky (bílý obdélníček s modrým pruhem), a kde drží peníze, značku mince (zlaté kolečko). Sedadla mají čísla na opěradlech, jako ve skutečném voze. Karta průvodčího vypíše sedadla cestujících, kteří čekají na jízdenku, nejbližší první (nejvýš pět). Od odjezdu do cílové stanice řekne, kolik jich ještě čeká: kdo v cílové stanici vystoupí bez jízdenky, stojí trestný bod. Klávesa %6 vás dovede k nejbližšímu cestujícímu, který na vás čeká (s jízdenkou nebo s penězi v ruce); vidíte-li ho už, zůstanete stát.

PRODEJ JÍZDENEK
Někteří cestující nastoupí bez jízdenky a drží v ruce peníze; karta průvodčího řekne, na kterém místě čekají (v okně Timers mají kód „Bez“). Nejvíc jich nastupuje tam, kde není pokladna: v zastávkách (jméno končí na „zast.“) a v malých stanicích. Pokladnu mají jen stanice, kde se potkává víc tratí, a první a poslední stanice trati; tam nastoupí bez jízdenky jen čtvrtina z toho, co jinde. Kliknutím na takového cestujícího otevřete psanou jízdenku. Cestující řekne, kam jede, kolik osob a zda má nárok na slevu (dítě a žák či student platí polovinu). Vyplňte:
– Do: cílovou stanici (nabízí se jen stanice za místem nástupu až do konce této jízdy);
– Osob, Jízdné (Obyčejné, Dítě, Žák) a Třídu (první třída stojí o polovinu víc);
– přirážku 20 Kč, jen když cestující nastoupil ve stanici s otevřenou pokladnou.
Cenu spočítá jízdenka sama podle sazebníku. „Prodat“ (%7) jízdenku vydá, Esc ji vrátí a cestující čeká dál. Správný prodej dává bod; chybná stanice, počet osob, jízdné, třída nebo přirážka stojí trestný bod a pod vozem se dočtete, co bylo špatně. Cestující, který vystoupí bez jízdenky, stojí trestný bod. Prodaná jízdenka je platná psaná jízdenka. Kolik cestujících nastupuje bez jízdenky (0 až 50 %), určíte v nastavení.
Stanice, kde je pokladna otevřena, když tam vlak přijede, mají na kartě „Jízdní řád“ vedle času odjezdu značku pokladny; bublina nad ní řekne, že kdo tam nastoupí bez jízdenky, platí přirážku. Pole „Do“ nabízí stanice podle začátku kteréhokoli slova jména; na velikosti písmen a diakritice nezáleží („prostr“ i „decin“ najdou „Děčín - Prostřední Žleb“). Nejde-li jízdenku prodat, řádek nad tlačítkem „Prodat“ řekne proč.

BODY
Bod dostanete za rozsvícení koncovek, za každé včasné hlášení „Pohotovi k odjezdu“, za zhasnutí koncovek a za každý správný posudek jízdenky. Trestný bod dostanete za koncovky nerozsvícené do odjezdu, za hlášení před rozkazem, za hlášení, které nepřišlo včas, a za každý chybný posudek jízdenky. Karta „Bodování“ ukazuje body, posouzené jízdenky, dokončené jízdy a klasifikaci: školní známku od 1 (nejlepší) do 5 podle podílu získaných bodů. Mezi jízdami se na ni můžete podívat také. Každé hlášení o trestném bodu to řekne; dokud je hlášení otevřené, čas na ohlášení pohotovosti čeká, takže jedno zaváhání stojí jen jeden bod.

PAUZA
Tlačítko „Pauza“ v kartě průvodčího nebo klávesa %8 zastaví celou jízdu: hodiny hry, vlak, cestující i chůzi. Vůz se zakryje, takže pauza neslouží k prohlížení jízdenek. Tlačítkem „Dál“ nebo opět klávesou %8 pokračuje jízda tam, kde stála; hodiny hry pak jdou o délku pauzy za hodinami počítače (na kartě „Hra −4 min“) a zrychlený čas to může dohnat. Deník jízd si pauzu u jízdy poznamená.

ZVUK
Hra píská rozkaz k odjezdu, pípá a zavírá dveře, brzdí, cvaká koncovkami i kleštěmi a hlásí příští stanici. V nastavení (tlačítko „Nastavení“) je rámeček „Zvuk“: zvuky a hlášení stanic zapnete či vypnete a nastavíte hlasitost. Klávesa %9 zvuk kdykoli ztlumí nebo vrátí. Nemá-li počítač zvukové zařízení nebo chybí-li program pro hlášení, rámeček „Zvuk“ to napíše a hra hraje potichu.

ZRYCHLENÝ ČAS
Mezi stanicemi (a v první stanici s rozsvícenými koncovkami) můžete tlačítkem „Zrychlit“ v kartě průvodčího nebo klávesou %10 zrychlit čas hry – 10× nebo jak zvolíte v nastavení; chůze vozem běží dál normálně. Minutu před příjezdem či odjezdem, při každém hlášení a s koncem jízdy se čas sám vrátí k normálu, takže všechny povinnosti plníte v klidu. Dokud hodiny hry předbíhají hodiny počítače, mají modré číslice; po jízdě hra opět jede podle počítače.

DENÍK JÍZD
Každá jízda se ukládá. Tlačítkem „Deník jízd“ otevřete přehled dřívějších jízd s body, zpožděním, stanicemi a tím, jak skončily, a graf bodů posledních jízd.

ÚROVEŇ, OBĚŽNÍK A CÍL JÍZDY
Na obrazovce nové jízdy zvolte úroveň. „Nováček“ veze málo cestujících a na jízdence najde nejvýš jednu chybu, kterou je vidět na první pohled (prošlé datum, stanice jiné trati). „Průvodčí“ potká všechny chyby a platí pro něj oběžník dne. „Vlakvedoucí“ má plný vůz a chyby skryté: poznáte je jen podle jízdního řádu, data nebo oběžníku. Úroveň nastaví hodnoty v „Nastavení“; změníte-li kteroukoli, úroveň se stane „Vlastní“ (bez oběžníku).
Oběžník (tlačítko „Oběžník“) má na každý den jedno nebo dvě pravidla železnice: výluku s náhradním autobusem, doklad, který jedna linka ten den neuznává, letní jízdenku platnou jen v červenci a srpnu, přirážku, kterou neplatí držitelé průkazu ZTP a ZTP/P, nebo nové jízdné. Příklad: oběžník 1. 6. 2026 říká, že od dneška platí jízdné o 15 % dražší. Jednoduchá jízdenka koupená dnes za starou cenu 48 Kč je proto neplatná (má stát 56 Kč), kdežto zpáteční jízdenka koupená předevčírem za starou cenu platí. Karta průvodčího připomene pravidlo, které se jízdenky v ruce týká, a věta pod vozem řekne, že rozhodl oběžník. Při výluce vlak končí (nebo začíná) ve stanici, kde přebírá autobus.
Každá jízda má svůj cíl, například „Žádný trestný bod.“ Obrazovka nové jízdy ho ukáže předem, karta průvodčího ukazuje, jak se daří, a souhrn po jízdě řekne, zda byl splněn; splnit ho lze jen jízdou až do cílové stanice.

KARIÉRA
Tlačítko „Kariéra“ otevře záznam průvodčího, jak ho sečte deník jízd: jízdy a hodiny ve službě, projeté linky, splněné cíle, jak často jste správně posoudili jízdenky s každou chybou a každého druhu, čisté body posledních 30 jízd na úrovni a milníky s datem, kdy jste jich dosáhli. Hodnost získáváte na každé úrovni zvlášť celými jízdami (směna uzavřená v konečné) a jejich čistými body (body bez trestných; jízda pod nulou nic neubere): Čekatel od první jízdy, Průvodčí od 5 jízd a 100 bodů, Vedoucí průvodčí od 20 jízd a 500 bodů, Vlakvedoucí od 50 jízd a 1500 bodů. Hodnost se nikdy nesníží. Vedle tlačítka stojí nejlepší jízda zvoleného úseku na zvolené úrovni; nejlepší jízdy a průměry srovnávají jen jízdy jedné úrovně a se stejnou volbou „Bez spěchu“.

</source>
        <translation>How to play

You are the conductor of a regional train in northern Bohemia. The ride runs by your computer&apos;s clock: the train arrives at each station exactly when the timetable says. Do your duties on time, check tickets and collect points.

YOUR FIRST RIDE
1. Choose a line in the “Where do you want to go?” frame and press OK.
2. Press “Light the tail lamps” (or the %1 key).
3. When the dispatcher gives the “Depart” order (top right), press “Ready to depart” – from either end of the coach.
4. Between stations, click passengers holding out a ticket and judge it: valid (%2), invalid (%3).
5. At the last station press “Put out the tail lamps” and then “End the shift”.
The “Conductor&apos;s card” frame always tells you what to do next. The details follow.

A NEW RIDE
1. Choose a line in the “Where do you want to go?” frame. The “Timetable” tab at the bottom shows its stations.
2. Choose “Outward” or “Return” to set the direction.
3. To ride only part of the line, change “From” and “To”. Just start typing and pick the station from the list; capitals and accents do not matter. (Station names stay in Czech: they are names.)
4. The departure time is preset two minutes ahead. You can enter a later time, up to two hours ahead; the game does not accept a time that has already passed. The train never leaves earlier than the timetable says.
5. Press OK.

THE CONDUCTOR&apos;S DUTIES
Everything is done with one button in the “Duties” frame (or with the %1 key):
1. As soon as the ride starts, press “Light the tail lamps”. If they are not lit by the departure, you get a penalty point.
2. Wait for the dispatcher&apos;s “Depart” order (it flashes at the top right), then press “Ready to depart”. Reporting before the order costs a penalty point. If you do not report within 15 seconds of the order, you get a penalty point and the train leaves without your report; the conductor&apos;s card shows how many seconds are left. With “No hurry” ticked on the new-ride screen the dispatcher waits until you report, and a passenger whose ticket you hold does not get off.
3. You can only report “Ready to depart” from an end of the coach: the front (far left) or the rear (far right).
4. At the last station press “Put out the tail lamps” and then “End the shift”.

THE CONDUCTOR&apos;S CARD
The “Conductor&apos;s card” frame always shows what to do next, today&apos;s date and where the train is: at a station, its name and the departure time; between stations, where it comes from, where it is going and when it arrives there; and how late it is running. Hover over a grey button to see why it can&apos;t be pressed.

WALKING THROUGH THE COACH AND CHECKING TICKETS
Walk through the coach with the “&lt;&lt;&lt;&lt;” and “&gt;&gt;&gt;&gt;” buttons or the %4 and %5 keys; the “Coach plan” tab shows where you are. Click a passenger holding out a ticket to open it; the game keeps running and your duties come first. Tickets are issued by the KSŽ railway; its initials are printed at the top of every ticket. Judge the ticket with “Valid” (%2) or “Invalid” (%3); Esc, or a step through the coach, hands it back unjudged. Check:
– validity: today&apos;s date (on the conductor&apos;s card and in the clock&apos;s tooltip) and the time must lie between “from” and “to”; for passes this is the only check;
– section: the “From” and “To” stations must be on this line and the train must be running between them (single tickets and tickets issued on the train only in the direction from “From” to “To”);
– km: the “km” column on the “Timetable” tab gives the distance from the line&apos;s first station (the train covers a kilometre a minute); the km on a ticket are the distance between its two stations.
Every invalid ticket has exactly one fault. A correct judgement earns a point; a wrong one costs a penalty point and a line under the coach explains why. Invalid tickets never checked are shown on the card after the ride.

WHO NEEDS THE CONDUCTOR
On the “Coach plan” tab every seat whose passenger holds out a ticket has a ticket mark (a small white card with a blue band), and every seat whose passenger holds out money a coin mark (a gold disc). The seats carry their numbers on their backs, as in a real coach. The conductor&apos;s card lists the seats of the passengers waiting to buy a ticket, nearest first (five at most). From the departure towards the last station it says how many are still waiting: each passenger who gets off there without a ticket costs a penalty point. The %6 key takes you to the nearest passenger who is waiting for you (with a ticket or money in hand); if you can already see them, you stay where you are.

SELLING TICKETS
Some passengers board without a ticket and hold out money; the conductor&apos;s card says which seat they wait in (in the Timers window their code is “Bez”). Most of them board where there is no ticket office: at halts (the name ends in “zast.”) and at small stations. Only stations where several lines meet, and the first and last station of a line, have a ticket office; there only a quarter as many board without a ticket. Click such a passenger to open a written ticket. The passenger says where they are going, for how many people and whether he is entitled to a discount (a child and a pupil or student pay half). Fill in:
– To: the destination (only the stations after the one they boarded at, up to the end of this ride, are offered);
– Persons, Fare (Adult, Child, Pupil) and Class (first class costs half as much again);
– the 20 CZK surcharge, only when the passenger boarded at a station whose ticket office was open.
The ticket works out the price itself from the fare table. “Sell” (%7) issues the ticket, Esc hands it back and the passenger goes on waiting. A correct sale earns a point; a wrong station, number of persons, fare, class or surcharge costs a penalty point, and a line under the coach says what was wrong. A passenger who gets off without a ticket costs a penalty point. A ticket you sold is a valid written ticket. You set how many passengers board without a ticket (0–50%) in the settings.
Stations whose ticket office is open when the train calls have a ticket-office mark next to the departure time on the “Timetable” tab; its tooltip says that a passenger who boards there without a ticket pays the surcharge. The “To” field offers stations by the start of any word of the name, whatever the capitals and accents (“prostr” and “decin” both find “Děčín - Prostřední Žleb”). When the ticket cannot be sold, the line above the “Sell” button says why.

POINTS
You earn a point for lighting the tail lamps, for each “Ready to depart” reported on time, for putting out the tail lamps and for each ticket judged correctly. You get a penalty point for tail lamps not lit before the departure, for reporting before the order, for a report that did not come in time and for each ticket judged wrongly. The “Score” tab shows your points, the tickets judged, the rides finished and your grade: a school-style mark from 1 (best) to 5 (worst), by the share of points earned. You can look at it between rides too. Every message about a penalty point says so; while a message is open, the time to report “Ready to depart” waits, so one slip costs only one point.

PAUSE
The “Pause” button on the conductor&apos;s card or the %8 key stops the whole ride: the game&apos;s clock, the train, the passengers and the walk. The coach is covered, so a pause is no time to study tickets. “Go on” or the %8 key again goes on where the ride stood; the game&apos;s clock is then behind the computer&apos;s by the pause (the card shows “Game −4 min”), and faster time can make it up. The ride journal notes the pause with the ride.

SOUND
The game plays the dispatcher&apos;s whistle, the door beeps and the closing doors, the brakes, the click of the tail lamps and of the ticket punch, and announces the next station. The “Sound” frame in the settings (the “Settings” button) turns sounds and station announcements on or off and sets the volume. The %9 key mutes the sound, or brings it back, at any time. If the computer has no sound device, or the announcement program is missing, the “Sound” frame says so and the game plays silently.

FASTER TIME
Between stations (and at the first station once the tail lamps are lit), the “Speed up” button on the conductor&apos;s card or the %10 key makes game time run faster – 10×, or as set in the settings; walking through the coach keeps its normal pace. A minute before an arrival or a departure, at every message and at the end of the ride, time returns to normal by itself, so you can do every duty without hurrying. While the game&apos;s clock is ahead of the computer&apos;s, its digits are blue; after the ride the game follows the computer&apos;s clock again.

RIDE JOURNAL
Every ride is saved. The “Ride journal” button opens a list of your earlier rides with their points, delays, stations and how they ended, and a chart of the points of your recent rides.

LEVEL, BULLETIN AND THE RIDE&apos;S GOAL
Choose a level on the new-ride screen. “Novice” carries few passengers, and a ticket has at most one flaw you can see at a glance (a date gone by, stations of another line). “Conductor” meets every flaw, and the day&apos;s bulletin holds. “Train manager” has a full coach and hidden flaws: only the timetable, the date or the bulletin give them away. A level sets the values in “Settings”; change any of them and the level becomes “Custom” (no bulletin).
The bulletin (the button “Bulletin”) has one or two of the railway&apos;s rules for each day: engineering works with a replacement bus, a ticket one line does not accept that day, a summer ticket valid only in July and August, a surcharge that holders of a ZTP or ZTP/P pass do not pay, or a new fare. An example: the bulletin of 1 June 2026 says a fare 15 % dearer holds from today. A single ticket bought today at the old price of 48 CZK is therefore invalid (it should cost 56 CZK), while a return ticket bought the day before yesterday at the old price is valid. The conductor&apos;s card reminds you of the rule that bears on the ticket in your hands, and the line under the coach says the bulletin decided. During engineering works the train ends (or starts) at the station where the bus takes over.
Every ride has its goal, for example “Not a single penalty point.” The new-ride screen shows it beforehand, the conductor&apos;s card shows how it goes, and the summary after the ride says whether it was met; only a ride run to its end station can meet it.

CAREER
The “Career” button opens the conductor’s record as the ride journal adds it up: rides and hours on duty, lines ridden, goals met, how often you judged right the tickets with each flaw and of each kind, the net points of the last 30 rides at a level, and the milestones with the date you reached them. You earn a rank at each level on its own by whole rides (the shift closed at the end station) and their net points (points less penalty points; a ride below zero takes nothing away): Trainee from the first ride, Conductor from 5 rides and 100 points, Senior conductor from 20 rides and 500 points, Train manager from 50 rides and 1500 points. A rank never falls. Beside the button stands the best ride over the chosen section at the chosen level; best rides and averages compare only rides of one level with the same “Without hurry” choice.

</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>Rozsvítit koncovky</source>
        <translation>Light the tail lamps</translation>
    </message>
    <message>
        <source>Pohotovi k odjezdu</source>
        <translation>Ready to depart</translation>
    </message>
    <message>
        <source>Zhasnout koncovky</source>
        <translation>Put out the tail lamps</translation>
    </message>
    <message>
        <source>Uzavřít směnu</source>
        <translation>End the shift</translation>
    </message>
    <message>
        <source>Odjezd</source>
        <translation>Depart</translation>
    </message>
    <message>
        <source>Konec jízdy</source>
        <translation>End of ride</translation>
    </message>
    <message>
        <source>Tlačítko poslední záchrany</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ukončit hru</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>Výbava Kolvana</source>
        <translation>Conductor&apos;s card</translation>
    </message>
    <message>
        <source>Povinnosti Kolvana</source>
        <translation>Duties</translation>
    </message>
    <message>
        <source>Pohyb Kolvana</source>
        <translation>Walk</translation>
    </message>
    <message>
        <source>Plán vozu</source>
        <translation>Coach plan</translation>
    </message>
    <message>
        <source>Jízdní řád</source>
        <translation>Timetable</translation>
    </message>
    <message>
        <source>Bodování</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Dnes je %1</source>
        <translation>Today is %1</translation>
    </message>
    <message>
        <source>Skončit jízdu</source>
        <translation>End the ride</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Dál</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Pokračovat v jízdě (%1)</source>
        <translation>Go on with the ride (%1)</translation>
    </message>
    <message>
        <source>Pozastavit jízdu (%1)</source>
        <translation>Pause the ride (%1)</translation>
    </message>
    <message>
        <source>Povinnost průvodčího (%1)</source>
        <translation>The conductor&apos;s duty (%1)</translation>
    </message>
    <message>
        <source>Průvodčí jde k čelu vozu (%1)</source>
        <translation>Walk to the front of the coach (%1)</translation>
    </message>
    <message>
        <source>Průvodčí jde ke konci vozu (%1)</source>
        <translation>Walk to the rear of the coach (%1)</translation>
    </message>
</context>
<context>
    <name>shell::PauseCover</name>
    <message>
        <source>Pauza
Jízda stojí: vlak, cestující i hodiny hry čekají.
Pokračujte tlačítkem „Dál“ nebo klávesou %1.</source>
        <translation>Pause
The ride stands still: the train, the passengers and the game&apos;s clock wait.
Go on with the “Go on” button or the %1 key.</translation>
    </message>
</context>
<context>
    <name>shell::QuitQuestion</name>
    <message>
        <source>Zavřít hru?</source>
        <translation>Close the game?</translation>
    </message>
    <message>
        <source>Jízda ještě neskončila. Opravdu chcete hru zavřít?
Jízda zůstane v deníku jízd v každém případě; zavřete-li hru, bude v něm zapsána jako „hra zavřena“.</source>
        <translation>The ride is not over yet. Do you really want to close the game?
The ride stays in the ride journal either way; if you close the game, it is recorded there as “game closed”.</translation>
    </message>
    <message>
        <source>Zavřít hru</source>
        <translation>Close the game</translation>
    </message>
    <message>
        <source>Pokračovat v jízdě</source>
        <translation>Continue the ride</translation>
    </message>
</context>
<context>
    <name>shell::SpokenControls</name>
    <message>
        <source>K čelu vozu</source>
        <translation>To the front of the coach</translation>
    </message>
    <message>
        <source>Ke konci vozu</source>
        <translation>To the rear of the coach</translation>
    </message>
    <message>
        <source>Ukončí jízdu předčasně.</source>
        <translation>Ends the ride early.</translation>
    </message>
    <message>
        <source>Zavře hru.</source>
        <translation>Closes the game.</translation>
    </message>
    <message>
        <source>Zpráva: %1</source>
        <translation>Message: %1</translation>
    </message>
</context>
<context>
    <name>sound::Captions</name>
    <message>
        <source>Hlášení: Konečná stanice %1, prosíme, vystupte.</source>
        <translation>Announcement: End station %1, please alight.</translation>
    </message>
    <message>
        <source>Hlášení: Příští stanice %1.</source>
        <translation>Announcement: Next station %1.</translation>
    </message>
    <message>
        <source>Výpravčí: píšťalka</source>
        <translation>Dispatcher: whistle</translation>
    </message>
    <message>
        <source>Dveře se zavírají</source>
        <translation>Doors closing</translation>
    </message>
    <message>
        <source>Brzdy</source>
        <translation>Brakes</translation>
    </message>
    <message>
        <source>Cvaknutí vypínače koncovek</source>
        <translation>Tail lamp switch clicks</translation>
    </message>
    <message>
        <source>Průvodčí: cvaknutí kleští</source>
        <translation>Conductor: ticket punch clicks</translation>
    </message>
    <message>
        <source>Trestný bod</source>
        <translation>Penalty point</translation>
    </message>
</context>
<context>
    <name>sound::SoundBox</name>
    <message>
        <source>Zvuk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Hlášení stanic</source>
        <translation>Station announcements</translation>
    </message>
    <message>
        <source>Hlasitost</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Hlášení mlčí: chybí program espeak-ng.</source>
        <translation>No announcements: no espeak-ng.</translation>
    </message>
    <message>
        <source>Bez zvuku: chybí zvukové zařízení.</source>
        <translation>Silent: no sound device found.</translation>
    </message>
    <message>
        <source>Bez zvuku: chybí zvukový modul hry.</source>
        <translation>Silent: no sound module found.</translation>
    </message>
    <message>
        <source>Titulky</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>Co je slyšet, napsané nad vozem: zvuky i hlášení. Bez zvuku jsou zapnuté, dokud je nevypnete.</source>
        <translation>What is heard, written above the coach: sounds and announcements. Without sound they are on until you turn them off.</translation>
    </message>
    <message>
        <source>Zvuky (klávesa %1)</source>
        <translation>Sound (%1 key)</translation>
    </message>
</context>
<context>
    <name>walk::CaptionLine</name>
    <message>
        <source>Titulky</source>
        <translation>Captions</translation>
    </message>
</context>
<context>
    <name>walk::CoachView</name>
    <message>
        <source>Vaše hra</source>
        <translation>The coach</translation>
    </message>
</context>
<context>
    <name>walk::PlanPage</name>
    <message>
        <source>Lístek na sedadle: cestující drží jízdenku ke kontrole.
Mince na sedadle: cestující chce koupit jízdenku.</source>
        <translation>A ticket on a seat: the passenger holds out a ticket to inspect.
Coins on a seat: the passenger wants to buy a ticket.</translation>
    </message>
</context>
<context>
    <name>walk::SaleView</name>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Osob</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Jízdné</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Třída</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>přirážka 20 Kč</source>
        <translation>20 CZK surcharge</translation>
    </message>
    <message>
        <source>Přirážka</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Vrátit (Esc)</source>
        <translation>Hand back (Esc)</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>%1 Kč</source>
        <translation>%1 CZK</translation>
    </message>
    <message>
        <source>Prodat (%1)</source>
        <translation>Sell (%1)</translation>
    </message>
    <message>
        <source>Do (cílová stanice)</source>
        <translation>To (destination)</translation>
    </message>
    <message>
        <source>Osob: %1</source>
        <translation>Persons: %1</translation>
    </message>
    <message>
        <source>Jízdné: %1</source>
        <translation>Fare: %1</translation>
    </message>
    <message>
        <source>Třída: %1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Prodej jízdenky, místo %1</source>
        <translation>Ticket sale, seat %1</translation>
    </message>
</context>
<context>
    <name>walk::SpokenSeats</name>
    <message>
        <source>Akce přejde k nejbližšímu cestujícímu, který čeká.</source>
        <translation>Its action walks to the nearest passenger who waits.</translation>
    </message>
    <message>
        <source>Jít k čekajícímu</source>
        <translation>Walk to a waiting passenger</translation>
    </message>
    <message>
        <source>Jít k nejbližšímu cestujícímu, který čeká</source>
        <translation>Walk to the nearest passenger who waits</translation>
    </message>
    <message>
        <source>Vůz</source>
        <translation>Coach</translation>
    </message>
</context>
<context>
    <name>walk::TicketView</name>
    <message>
        <source>Výdejna</source>
        <translation>Issued at</translation>
    </message>
    <message>
        <source>Osob</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Třída</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Přes</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Platnost</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>Vrátit (Esc)</source>
        <translation>Hand back (Esc)</translation>
    </message>
    <message>
        <source>Sleva</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Passenger</translation>
    </message>
    <message>
        <source>celá síť</source>
        <translation>whole network</translation>
    </message>
    <message>
        <source>od %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>do %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>hod.</source>
        <translation>hrs</translation>
    </message>
    <message>
        <source>%1 Kč</source>
        <translation>%1 CZK</translation>
    </message>
    <message>
        <source>Platná (%1)</source>
        <translation>Valid (%1)</translation>
    </message>
    <message>
        <source>Neplatná (%1)</source>
        <translation>Invalid (%1)</translation>
    </message>
    <message>
        <source>Jízdenka cestujícího z místa %1</source>
        <translation>The ticket of the passenger on seat %1</translation>
    </message>
</context>
</TS>
