<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs_CZ">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Kolvana: náhled hlavního okna</source>
        <translation>Kolvana: a preview of the main window</translation>
    </message>
</context>
<context>
    <name>proto::Conductor</name>
    <message>
        <source>Rozsvítit koncovky</source>
        <translation>Light the tail lamps</translation>
    </message>
    <message>
        <source>Pohotovi k odjezdu</source>
        <translation>Ready to depart</translation>
    </message>
    <message>
        <source>Souhlas k odjezdu</source>
        <translation>Permission to depart</translation>
    </message>
</context>
<context>
    <name>proto::MainWindow</name>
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
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>proto::PlanPage</name>
    <message>
        <source>Lokomotiva</source>
        <translation>Locomotive</translation>
    </message>
</context>
<context>
    <name>proto::ScorePage</name>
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
        <source>Klasifikace</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Počet trestných bodů</source>
        <translation>Penalty points</translation>
    </message>
    <message>
        <source>Výborný</source>
        <translation>Excellent</translation>
    </message>
</context>
<context>
    <name>proto::Ticket</name>
    <message>
        <source>Výdejna</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Osob</source>
        <translation>Pers.</translation>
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
        <source>Sleva       x        %   Druh</source>
        <translation>Disc.        x        %   Fare</translation>
    </message>
    <message>
        <source>Z á k a z n i c k á  j e d n o d u c h á</source>
        <translation>S i n g l e
t i c k e t</translation>
    </message>
    <message>
        <source>o d    0 3 . 0 7 . 0 1    d o    0 4 . 0 7 . 0 1    0 6 : 0 0   h o d .</source>
        <translation>f r o m    0 3 . 0 7 . 0 1    t o    0 4 . 0 7 . 0 1    0 6 : 0 0   h r s</translation>
    </message>
    <message>
        <source>D í t ě</source>
        <translation>C h i l d</translation>
    </message>
    <message>
        <source>Kč</source>
        <translation>CZK</translation>
    </message>
    <message>
        <source>13,-</source>
        <translation>13</translation>
    </message>
</context>
</TS>
