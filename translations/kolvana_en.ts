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
        <translation>Play a script on virtual time (&quot;-&quot;: standard input).</translation>
    </message>
    <message>
        <source>Uloží hlavní okno jako PNG a skončí.</source>
        <translation>Save the main window as a PNG and exit.</translation>
    </message>
    <message>
        <source>Deník jízd vede ve složce DIR (jinak v datové složce hry; v režimu skriptu v nové dočasné složce).</source>
        <translation>Keep the ride journal in DIR (by default the game&apos;s data folder; script mode: a fresh temporary folder).</translation>
    </message>
    <message>
        <source>Zapíše deník jízd jako CSV do souboru FILE („-“: standardní výstup) a skončí.</source>
        <translation>Write the ride journal as CSV to FILE (&quot;-&quot;: standard output) and exit.</translation>
    </message>
    <message>
        <source>Jazyk hry: cs (čeština) nebo en (angličtina); jinak jazyk systému, v režimu skriptu čeština.</source>
        <translation>The game&apos;s language: cs (Czech) or en (English); otherwise the system&apos;s, in script mode Czech.</translation>
    </message>
    <message>
        <source>%1: %2 Zkuste &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Try &apos;%1 --help&apos;.</translation>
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
        <source>Nečekaný argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 potřebuje název souboru.</source>
        <translation>--%1 needs a file name.</translation>
    </message>
    <message>
        <source>--lang zná jen cs a en, ne &apos;%1&apos;.</source>
        <translation>--lang takes only cs or en, not &apos;%1&apos;.</translation>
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
        <source>Přijímá i volby samotného Qt (-platform, -style, ...).</source>
        <translation>Qt&apos;s own options (-platform, -style, ...) are accepted too.</translation>
    </message>
    <message>
        <source>%1: tady není displej. Spusťte hru v relaci pracovní plochy, nebo ve virtuálním displeji: xvfb-run %2</source>
        <translation>%1: there is no display here. Start the game in a desktop session, or on a virtual display: xvfb-run %2</translation>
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
        <translation>Stations of the ride selected</translation>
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
        <source>Body posledních jízd</source>
        <translation>Points of the last rides</translation>
    </message>
    <message>
        <source>Jízd: %1
Zkontrolovaných jízdenek: %2
Získaných bodů: %3
Trestných bodů: %4
Průměrná klasifikace: %5</source>
        <translation>Rides: %1
Tickets checked: %2
Points gained: %3
Penalty points: %4
Average grade: %5</translation>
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
</context>
<context>
    <name>journal::Problem</name>
    <message>
        <source>Deník jízd nelze uložit do složky %1%2. Hra pokračuje, uložit jízdu se zkusí znovu při další jízdě.</source>
        <translation>The ride journal cannot be saved in the folder %1%2. The game goes on; saving is tried again at the next ride.</translation>
    </message>
    <message>
        <source>Na disku není místo pro deník jízd %1. Jízda se dál neukládá, uložit se zkusí znovu při další jízdě.</source>
        <translation>There is no room on the disk for the ride journal %1. The ride is no longer saved; saving is tried again at the next ride.</translation>
    </message>
    <message>
        <source>Do deníku jízd %1 nelze zapisovat%2. Uložit se zkusí znovu při další jízdě.</source>
        <translation>The ride journal %1 cannot be written%2. Saving is tried again at the next ride.</translation>
    </message>
    <message>
        <source>Deník jízd %1 nelze přečíst%2.</source>
        <translation>The ride journal %1 cannot be read%2.</translation>
    </message>
    <message>
        <source>Deník jízd byl poškozen. Původní soubor je uschován jako %1, jízdy se ukládají do nového deníku %2.</source>
        <translation>The ride journal was damaged. The old file is kept as %1; rides are saved in a new journal %2.</translation>
    </message>
    <message>
        <source>Deník jízd %1 uložila novější verze hry (verze deníku %2, tato hra zná nejvýše %3). Deník se nečte ani nemění a jízdy se neukládají.</source>
        <translation>The ride journal %1 was saved by a newer version of the game (journal version %2; this game knows up to %3). The journal is neither read nor changed, and rides are not saved.</translation>
    </message>
    <message>
        <source>Deník jízd nelze vyvézt do souboru %1%2.</source>
        <translation>The ride journal cannot be exported to the file %1%2.</translation>
    </message>
    <message>
        <source>Deník jízd %1 neexistuje: v této složce dosud nebyla uložena žádná jízda.</source>
        <translation>The ride journal %1 does not exist: no ride has been kept in this folder yet.</translation>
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
        <translation>Ready to depart reported</translation>
    </message>
    <message>
        <source>Zhasnutí koncovek</source>
        <translation>Tail lamps put out</translation>
    </message>
    <message>
        <source>Správně posouzená jízdenka</source>
        <translation>Ticket judged right</translation>
    </message>
    <message>
        <source>Koncovky nerozsvícené do odjezdu</source>
        <translation>Tail lamps not lit by the departure</translation>
    </message>
    <message>
        <source>Návěst před rozkazem Odjezd</source>
        <translation>Report before the order Depart</translation>
    </message>
    <message>
        <source>Vlak odjel bez návěsti</source>
        <translation>Train left without the report</translation>
    </message>
    <message>
        <source>Chybně posouzená jízdenka</source>
        <translation>Ticket judged wrong</translation>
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
        <translation>   judged wrongly</translation>
    </message>
    <message>
        <source>   neplatné, které odjely neposouzené</source>
        <translation>   invalid ones that left unjudged</translation>
    </message>
    <message>
        <source>Zpoždění na konci</source>
        <translation>Delay at the end</translation>
    </message>
    <message>
        <source>Klasifikace jízdy</source>
        <translation>Grade of the ride</translation>
    </message>
    <message>
        <source> Tato jízda je nová nejlepší!</source>
        <translation> This ride is the new best!</translation>
    </message>
    <message>
        <source> Tato jízda ji vyrovnala.</source>
        <translation> This ride equalled it.</translation>
    </message>
    <message>
        <source> Tentokrát je výsledek o %1 horší.</source>
        <translation> This time the result is %1 worse.</translation>
    </message>
    <message>
        <source>Jízda nebyla celá uložena do deníku.</source>
        <translation>The ride was not wholly kept in the journal.</translation>
    </message>
    <message>
        <source>Souhrn jízdy</source>
        <translation>Ride summary</translation>
    </message>
    <message>
        <source>Směna uzavřena</source>
        <translation>Shift closed</translation>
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
        <source>%1 (−%2 b.)</source>
        <translation>%1 (−%2 pts)</translation>
    </message>
    <message>
        <source>%1 (ušlo %2 b.)</source>
        <translation>%1 (%2 pts missed)</translation>
    </message>
    <message>
        <source>První dokončená jízda na lince %1 v úseku %2.</source>
        <translation>Your first completed ride on line %1 from %2.</translation>
    </message>
    <message>
        <source>Vaše dosud nejlepší jízda na lince %1 v úseku %2 (%3): získané body %4, trestné body %5.</source>
        <translation>Your best ride so far on line %1 from %2 (%3): %4 points gained, %5 penalty points.</translation>
    </message>
</context>
<context>
    <name>journal::Texts</name>
    <message>
        <source>právě jede</source>
        <translation>running now</translation>
    </message>
    <message>
        <source>směna uzavřena</source>
        <translation>shift closed</translation>
    </message>
    <message>
        <source>jízda ukončena</source>
        <translation>ride ended</translation>
    </message>
    <message>
        <source>hra zavřena</source>
        <translation>game closed</translation>
    </message>
    <message>
        <source>přerušena</source>
        <translation>interrupted</translation>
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
        <translation>Ticket written on the train</translation>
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
        <translation>Junior pass - ISIC</translation>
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
        <translation>Customer single</translation>
    </message>
    <message>
        <source>Zákaznická zpáteční</source>
        <translation>Customer return</translation>
    </message>
    <message>
        <source>Traťová týdenní</source>
        <translation>Line weekly</translation>
    </message>
    <message>
        <source>Psaná ve vlaku</source>
        <translation>Written on-board</translation>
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
        <translation>Train</translation>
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
        <source>Obyčejná</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Dítě</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Žák</source>
        <translation>Pupil</translation>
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
        <translation>More than 60 passengers in the coach</translation>
    </message>
    <message>
        <source>Nastavení jízd</source>
        <translation>Ride settings</translation>
    </message>
    <message>
        <source>Počet jednotlivých druhů jízdních dokladů</source>
        <translation>Number of each kind of travel document</translation>
    </message>
    <message>
        <source>Maximální počet cestujících</source>
        <translation>Most passengers</translation>
    </message>
    <message>
        <source>Vyplňte počet dokladů „%1“ ve sloupci Špatných: celé číslo od 0 do 999.</source>
        <translation>Fill in the number of “%1” in the column Invalid: a whole number from 0 to 999.</translation>
    </message>
    <message>
        <source>Vyplňte počet dokladů „%1“ ve sloupci Správných: celé číslo od 0 do 999.</source>
        <translation>Fill in the number of “%1” in the column Valid: a whole number from 0 to 999.</translation>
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
        <translation>With every count at 0, nobody boards.</translation>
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
        <translation>The pass was valid only until %1.</translation>
    </message>
    <message>
        <source>Jízdenka platila jen do %1.</source>
        <translation>The ticket was valid only until %1.</translation>
    </message>
    <message>
        <source>Průkaz platí až od %1.</source>
        <translation>The pass is valid only from %1.</translation>
    </message>
    <message>
        <source>Jízdenka platí až od %1.</source>
        <translation>The ticket is valid only from %1.</translation>
    </message>
    <message>
        <source>Stanice %1 a %2 nejsou na této trati.</source>
        <translation>The stations %1 and %2 are not on this line.</translation>
    </message>
    <message>
        <source>Jízdenka platí jen opačným směrem.</source>
        <translation>The ticket is valid only in the other direction.</translation>
    </message>
    <message>
        <source>Jízdenka platí jen do stanice %1 a vlak ji už projel.</source>
        <translation>The ticket is valid only as far as %1, and the train has passed it.</translation>
    </message>
    <message>
        <source>Jízdenka platí až ze stanice %1.</source>
        <translation>The ticket is valid only from %1 on.</translation>
    </message>
    <message>
        <source>Ze stanice %1 do stanice %2 je podle jízdního řádu %3 km, jízdenka uvádí %4 km.</source>
        <translation>From %1 to %2 the timetable gives %3 km; the ticket says %4 km.</translation>
    </message>
</context>
<context>
    <name>play::Card</name>
    <message>
        <source>Jděte na konec vozu (←/→).</source>
        <translation>Go to the end of the coach (←/→).</translation>
    </message>
    <message>
        <source>Rozsvíťte koncovky.</source>
        <translation>Light the tail lamps.</translation>
    </message>
    <message>
        <source>Kontrolujte jízdenky.</source>
        <translation>Check tickets.</translation>
    </message>
    <message>
        <source>Počkejte na rozkaz Odjezd.</source>
        <translation>Wait for the order Depart.</translation>
    </message>
    <message>
        <source>Hlaste Pohotovi k odjezdu.</source>
        <translation>Report Ready to depart.</translation>
    </message>
    <message>
        <source>Zhasněte koncovky.</source>
        <translation>Put out the tail lamps.</translation>
    </message>
    <message>
        <source>Uzavřete směnu.</source>
        <translation>Close the shift.</translation>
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
        <translation>The train is not standing at a station yet.</translation>
    </message>
    <message>
        <source>Hlásit lze jen z konce vozu.</source>
        <translation>You can report only from the end of the coach.</translation>
    </message>
    <message>
        <source>Vozem lze procházet jen během jízdy.</source>
        <translation>You can walk through the coach only during a ride.</translation>
    </message>
    <message>
        <source>Nejdříve zvolte trať v rámečku „Kam chcete jet ?“.</source>
        <translation>First choose a line in the frame &quot;Where do you want to go?&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Ohlaste pohotovost do %n&#xa0;s.</source>
        <translation>
            <numerusform>Report ready within %n&#xa0;s.</numerusform>
            <numerusform>Report ready within %n&#xa0;s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dnes je %1.</source>
        <translation>Today is %1.</translation>
    </message>
    <message numerus="yes">
        <source>Minulá jízda: %n neplatných jízdenek ušlo kontrole.</source>
        <translation>
            <numerusform>Last ride: %n invalid ticket escaped inspection.</numerusform>
            <numerusform>Last ride: %n invalid tickets escaped inspection.</numerusform>
        </translation>
    </message>
    <message>
        <source>Konečná stanice: %1</source>
        <translation>End station: %1</translation>
    </message>
    <message>
        <source>Další stanice: %1 %2</source>
        <translation>Next station: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Další stanice: %1 %2, za %n&#xa0;min</source>
        <translation>
            <numerusform>Next station: %1 %2, in %n&#xa0;min</numerusform>
            <numerusform>Next station: %1 %2, in %n&#xa0;min</numerusform>
        </translation>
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
</context>
<context>
    <name>play::FastTime</name>
    <message>
        <source>Zrychlit lze jen během jízdy.</source>
        <translation>Time can be sped up only during a ride.</translation>
    </message>
    <message>
        <source>Nejdříve zavřete zprávu.</source>
        <translation>Close the message first.</translation>
    </message>
    <message>
        <source>Ve stanici čas nezrychlíte; zrychlit lze až za jízdy.</source>
        <translation>Time cannot be sped up at a station; only while the train runs.</translation>
    </message>
    <message>
        <source>Nejdříve rozsvíťte koncovky.</source>
        <translation>Light the tail lamps first.</translation>
    </message>
    <message>
        <source>Do odjezdu zbývá minuta nebo méně.</source>
        <translation>A minute or less is left before the departure.</translation>
    </message>
    <message>
        <source>Do příjezdu zbývá minuta nebo méně.</source>
        <translation>A minute or less is left before the arrival.</translation>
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
        <source>Zastavit zrychlení (Z). Hodiny hry zůstanou napřed až do konce jízdy.</source>
        <translation>Stop speeding time up (Z). The game&apos;s clock stays ahead until the ride ends.</translation>
    </message>
    <message>
        <source>Zrychlit čas do minuty před odjezdem (Z)</source>
        <translation>Speed time up until a minute before the departure (Z)</translation>
    </message>
    <message>
        <source>Zrychlit čas do minuty před příjezdem (Z)</source>
        <translation>Speed time up until a minute before the arrival (Z)</translation>
    </message>
</context>
<context>
    <name>play::Verdict</name>
    <message>
        <source>Správně, jízdenka platí.</source>
        <translation>Right, the ticket is valid.</translation>
    </message>
    <message>
        <source>Správně.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Jízdenka byla v pořádku.</source>
        <translation>The ticket was valid.</translation>
    </message>
</context>
<context>
    <name>ride::Ride</name>
    <message>
        <source>Nerozsvítil(a) jste včas koncovky.</source>
        <translation>You did not light the tail lamps in time.</translation>
    </message>
    <message>
        <source>Ještě nebyl dán rozkaz Odjezd. Proto vaše návěst Pohotovi k odjezdu nebyla brána na vědomí.</source>
        <translation>The order Depart has not been given yet, so your report Ready to depart was not taken.</translation>
    </message>
    <message>
        <source>Nedal(a) jste návěst Pohotovi k odjezdu. Aby nevznikalo zbytečné zpoždění, vlakvedoucí na vás nečekal.</source>
        <translation>You did not report Ready to depart. To cause no needless delay, the train driver did not wait for you.</translation>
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
        <translation>Total tickets</translation>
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
        <translation>Enter the station to start from (From).</translation>
    </message>
    <message>
        <source>Stanice „%1“ na zvolené trati není. Zadejte výchozí stanici z jízdního řádu.</source>
        <translation>There is no station “%1” on the chosen line. Enter a station to start from out of the timetable.</translation>
    </message>
    <message>
        <source>Zadejte cílovou stanici (Do stanice).</source>
        <translation>Enter the station to go to (To).</translation>
    </message>
    <message>
        <source>Stanice „%1“ na trati za stanicí „%2“ neleží. Zadejte cílovou stanici z jízdního řádu.</source>
        <translation>The station “%1” does not lie on the line beyond “%2”. Enter a station to go to out of the timetable.</translation>
    </message>
    <message>
        <source>Odjezd v %1 už byl. Zadejte pozdější čas odjezdu.</source>
        <translation>The departure at %1 has gone. Enter a later departure time.</translation>
    </message>
    <message>
        <source>Odjezd v %1 by byl až za %2 h %3 min. Zadejte čas odjezdu nejvýš dvě hodiny dopředu, nejpozději %4.</source>
        <translation>The departure at %1 would be %2 h %3 min from now. Enter a departure at most two hours ahead, %4 at the latest.</translation>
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
        <translation>Shorten the ride if you wish</translation>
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
        <translation>Out</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Odjezd</source>
        <translation>Depart</translation>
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
</context>
<context>
    <name>shell::Chyba</name>
    <message>
        <source>Chyba</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>shell::Guide</name>
    <message>
        <source>Návod ke hře

Jste průvodčí osobního vlaku v severních Čechách. Jízda běží podle hodin vašeho počítače: vlak přijíždí do stanic přesně v časech jízdního řádu. Plňte povinnosti včas, kontrolujte jízdenky a sbírejte body.

NOVÁ JÍZDA
1. V rámečku „Kam chcete jet ?“ zvolte trať. Dole na kartě „Jízdní řád“ uvidíte její stanice.
2. Volbou „Tam“ nebo „Zpět“ určete směr jízdy.
3. Chcete-li jet jen část trati, přepište „Ze stanice“ a „Do stanice“. Stačí začít psát a vybrat stanici ze seznamu; na velikosti písmen a na diakritice nezáleží.
4. Hodina a minuta odjezdu jsou předvyplněné dvě minuty dopředu. Můžete zadat i pozdější čas, nejvýš o dvě hodiny; čas, který už minul, hra nepřijme. Vlak nikdy neodjede dřív, než říká jízdní řád.
5. Stiskněte OK.

POVINNOSTI PRŮVODČÍHO
Všechno se dělá jedním tlačítkem v rámečku „Povinnosti Kolvana“ (nebo mezerníkem):
1. Hned po začátku jízdy stiskněte „Rozsvítit koncovky“. Kdo je do odjezdu nerozsvítí, dostane trestný bod.
2. Počkejte, až výpravčí dá rozkaz „Odjezd“ (vpravo nahoře se rozbliká), a stiskněte „Pohotovi k odjezdu“. Za hlášení před rozkazem dostanete trestný bod. Kdo pohotovost neohlásí do 15 sekund od rozkazu, dostane trestný bod a vlak odjede bez hlášení; kolik sekund zbývá, ukazuje karta průvodčího.
3. „Pohotovi k odjezdu“ lze hlásit jen z konce vozu: od čela (úplně vlevo) nebo od zadního konce (úplně vpravo).
4. V cílové stanici stiskněte „Zhasnout koncovky“ a potom „Uzavřít směnu“.

CHŮZE VOZEM A KONTROLA JÍZDENEK
Tlačítky „&lt;&lt;&lt;&lt;“ a „&gt;&gt;&gt;&gt;“ nebo šipkami ← a → procházíte vozem; na kartě „Plán vozu“ vidíte, kde stojíte. Kliknutím na cestujícího, který drží jízdenku v ruce, ji otevřete; hra přitom běží dál a povinnosti mají přednost. Jízdenku posuďte tlačítkem „Platná“ (P) nebo „Neplatná“ (N); Esc nebo krok vozem ji vrátí neposouzenou. Zkontrolujte:
– platnost: dnešní datum (v kartě průvodčího a v bublině u hodin) a čas musí ležet mezi „od“ a „do“; u průkazů je to jediná kontrola;
– úsek: stanice „Z“ a „Do“ musí být na této trati a vlak musí jet mezi nimi (jednoduchá a psaná jízdenka jen ve směru ze „Z“ do „Do“);
– km: podle jízdního řádu ujede vlak za minutu kilometr, takže km na jízdence jsou rozdíl minut mezi oběma stanicemi.
Každá neplatná jízdenka má právě jednu chybu. Správný posudek dává bod, chybný trestný bod a řádek s vysvětlením pod vozem. Neplatné jízdenky, které odejdou neposouzené, karta ukáže po jízdě.

BODY
Bod dostanete za rozsvícení koncovek, za každé včasné hlášení „Pohotovi k odjezdu“, za zhasnutí koncovek a za každý správný posudek jízdenky. Trestný bod dostanete za koncovky nerozsvícené do odjezdu, za hlášení před rozkazem, za hlášení, které nepřišlo včas, a za každý chybný posudek jízdenky. Karta „Bodování“ ukazuje body, posouzené jízdenky, dokončené jízdy a klasifikaci: školní známku od 1 (nejlepší) do 5 podle podílu získaných bodů. Mezi jízdami se na ni můžete podívat také.

DENÍK JÍZD
Každá jízda se ukládá. Tlačítkem „Deník jízd“ otevřete přehled dřívějších jízd s body, zpožděním a stanicemi a graf bodů posledních jízd.

KARTA PRŮVODČÍHO
V rámečku „Výbava Kolvana“ je vždy napsáno, co máte udělat, kam vlak jede a kdy tam bude, a o kolik má zpoždění. Šedé tlačítko po najetí myší řekne, proč ho teď nelze stisknout.

ZRYCHLENÝ ČAS
Mezi stanicemi (a v první stanici s rozsvícenými koncovkami) můžete tlačítkem „Zrychlit“ v kartě průvodčího nebo klávesou Z zrychlit čas hry – 10× nebo jak zvolíte v nastavení; chůze vozem běží dál normálně. Minutu před příjezdem či odjezdem, při každém hlášení a s koncem jízdy se čas sám vrátí k normálu, takže všechny povinnosti plníte v klidu. Dokud hodiny hry předbíhají hodiny počítače, mají bílé číslice; po jízdě hra opět jede podle počítače.

KLÁVESY
← a →: chůze vozem. Mezerník: tlačítko povinností. Z: zrychlit čas. P, N, Esc: platná, neplatná, vrátit jízdenku. Enter nebo Esc: zavře hlášení.

NASTAVENÍ
Tlačítkem „Nastavení“ zvolíte, kolik cestujících nejvýš nastupuje a vystupuje, v jakém poměru přicházejí jednotlivé druhy jízdních dokladů, platných i neplatných, a jak rychle běží zrychlený čas. Potvrďte tlačítkem OK.

KONEC
„Skončit jízdu“ ukončí jízdu předčasně, „Ukončit hru“ zavře hru.
</source>
        <translation>How to play

You are the conductor of a regional train in northern Bohemia. The ride runs by your computer&apos;s clock: the train arrives at the stations exactly at the timetable&apos;s times. Do your duties on time, check tickets and collect points.

A NEW RIDE
1. In the frame &quot;Where do you want to go?&quot; choose a line. Below, on the tab &quot;Timetable&quot;, you will see its stations.
2. Choose &quot;Out&quot; or &quot;Back&quot; for the direction of the ride.
3. To ride only part of the line, change &quot;From&quot; and &quot;To&quot;. Just start typing and pick the station from the list; capitals and accents do not matter. (Station names stay Czech: they are names.)
4. The departure&apos;s hour and minute are filled in two minutes ahead. You may enter a later time, at most two hours ahead; the game refuses a time that has passed. The train never leaves earlier than the timetable says.
5. Press OK.

THE CONDUCTOR&apos;S DUTIES
Everything is done with one button in the frame &quot;Kolvan&apos;s duties&quot; (or with Space):
1. Right after the ride starts press &quot;Light tail lamps&quot;. Whoever has not lit them by the departure gets a penalty point.
2. Wait until the dispatcher gives the order &quot;Depart&quot; (it flashes at the top right) and press &quot;Ready to depart&quot;. Reporting before the order costs a penalty point. Whoever does not report within 15 seconds of the order gets a penalty point and the train leaves without the report; the conductor&apos;s card shows how many seconds are left.
3. &quot;Ready to depart&quot; can be reported only from an end of the coach: from the front (far left) or from the rear (far right).
4. At the last station press &quot;Put out tail lamps&quot; and then &quot;Close the shift&quot;.

WALKING THROUGH THE COACH AND CHECKING TICKETS
With the buttons &quot;&lt;&lt;&lt;&lt;&quot; and &quot;&gt;&gt;&gt;&gt;&quot; or the arrows ← and → you walk through the coach; the tab &quot;Coach plan&quot; shows where you stand. Click a passenger who holds a ticket out to open it; the game runs on meanwhile and the duties come first. Judge the ticket with &quot;Valid&quot; (P) or &quot;Invalid&quot; (N); Esc or a step through the coach gives it back unjudged. Check:
– validity: today&apos;s date (on the conductor&apos;s card and in the tip of the clock) and the time must lie between &quot;from&quot; and &quot;to&quot;; for passes this is the only check;
– section: the stations &quot;From&quot; and &quot;To&quot; must be on this line and the train must run between them (a single ticket and a ticket written on the train only in the direction from &quot;From&quot; to &quot;To&quot;);
– km: by the timetable the train covers a kilometre a minute, so the km on the ticket are the difference in minutes between the two stations.
Each invalid ticket has exactly one fault. A right judgement gives a point, a wrong one a penalty point and a line explaining it under the coach. Invalid tickets that leave unjudged are shown on the card after the ride.

POINTS
You get a point for lighting the tail lamps, for each report &quot;Ready to depart&quot; on time, for putting out the tail lamps and for each right judgement of a ticket. You get a penalty point for tail lamps not lit by the departure, for a report before the order, for a report that did not come in time and for each wrong judgement of a ticket. The tab &quot;Score&quot; shows the points, the tickets judged, the rides finished and the grade: a school mark from 1 (best) to 5 by the share of points gained. You can look at it between rides too.

RIDE JOURNAL
Every ride is kept. The button &quot;Ride journal&quot; opens an overview of earlier rides with their points, delay and stations, and a chart of the last rides&apos; points.

THE CONDUCTOR&apos;S CARD
The frame &quot;Kolvan&apos;s kit&quot; always says what you should do, where the train goes next and when it will be there, and how late it is. A grey button tells, when the mouse rests on it, why it cannot be pressed now.

FASTER TIME
Between stations (and at the first station with the tail lamps lit) the button &quot;Speed up&quot; on the conductor&apos;s card or the key Z makes the game&apos;s time run faster – 10× or as chosen in the settings; walking through the coach goes on at its usual pace. A minute before an arrival or a departure, at every message and at the end of the ride time returns to normal by itself, so you do every duty at ease. While the game&apos;s clock runs ahead of the computer&apos;s, its digits are white; after the ride the game runs by the computer again.

KEYS
← and →: walk through the coach. Space: the duty button. Z: speed time up. P, N, Esc: valid, invalid, give the ticket back. Enter or Esc: closes a message.

SETTINGS
With the button &quot;Settings&quot; you choose how many passengers at most get on and off, in what proportion each kind of travel document comes, valid and invalid, and how fast the faster time runs. Confirm with OK.

THE END
&quot;End the ride&quot; ends the ride early, &quot;Quit the game&quot; closes the game.
</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>Rozsvítit koncovky</source>
        <translation>Light tail lamps</translation>
    </message>
    <message>
        <source>Pohotovi k odjezdu</source>
        <translation>Ready to depart</translation>
    </message>
    <message>
        <source>Zhasnout koncovky</source>
        <translation>Put out tail lamps</translation>
    </message>
    <message>
        <source>Uzavřít směnu</source>
        <translation>Close the shift</translation>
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
        <translation>Last-resort button</translation>
    </message>
    <message>
        <source>Ukončit hru</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>Výbava Kolvana</source>
        <translation>Kolvan&apos;s kit</translation>
    </message>
    <message>
        <source>Povinnosti Kolvana</source>
        <translation>Kolvan&apos;s duties</translation>
    </message>
    <message>
        <source>Pohyb Kolvana</source>
        <translation>Kolvan&apos;s walk</translation>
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
        <source>Povinnost průvodčího (mezerník)</source>
        <translation>The conductor&apos;s duty (Space)</translation>
    </message>
    <message>
        <source>Průvodčí jde k čelu vozu (šipka vlevo)</source>
        <translation>The conductor walks to the front of the coach (Left arrow)</translation>
    </message>
    <message>
        <source>Průvodčí jde ke konci vozu (šipka vpravo)</source>
        <translation>The conductor walks to the rear of the coach (Right arrow)</translation>
    </message>
</context>
<context>
    <name>sound::SoundBox</name>
    <message>
        <source>Zvuk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Zvuky (klávesa M)</source>
        <translation>Sounds (M key)</translation>
    </message>
    <message>
        <source>Hlášení stanic</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>Hlasitost</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Hlášení mlčí: chybí program espeak-ng.</source>
        <translation>No announcements: espeak-ng is missing.</translation>
    </message>
</context>
<context>
    <name>walk::CoachView</name>
    <message>
        <source>Vaše hra</source>
        <translation>Your game</translation>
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
        <translation>Valid</translation>
    </message>
    <message>
        <source>Platná (P)</source>
        <translation>Valid (P)</translation>
    </message>
    <message>
        <source>Neplatná (N)</source>
        <translation>Invalid (N)</translation>
    </message>
    <message>
        <source>Vrátit (Esc)</source>
        <translation>Give back (Esc)</translation>
    </message>
    <message>
        <source>Sleva</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Fare</translation>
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
</context>
</TS>
