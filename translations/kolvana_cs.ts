<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>career::Goal</name>
    <message numerus="yes">
        <source>Prodejte %n jízdenky bez chyby.</source>
        <translation>
            <numerusform>Prodejte %n jízdenku bez chyby.</numerusform>
            <numerusform>Prodejte %n jízdenky bez chyby.</numerusform>
            <numerusform>Prodejte %n jízdenek bez chyby.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Posuďte správně %n jízdenek.</source>
        <translation>
            <numerusform>Posuďte správně %n jízdenku.</numerusform>
            <numerusform>Posuďte správně %n jízdenky.</numerusform>
            <numerusform>Posuďte správně %n jízdenek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Odhalte %n neplatné jízdenky.</source>
        <translation>
            <numerusform>Odhalte %n neplatnou jízdenku.</numerusform>
            <numerusform>Odhalte %n neplatné jízdenky.</numerusform>
            <numerusform>Odhalte %n neplatných jízdenek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>journal::RideSummary</name>
    <message numerus="yes">
        <source>%n (−%n b.)</source>
        <translation>
            <numerusform>%n (−%n b.)</numerusform>
            <numerusform>%n (−%n b.)</numerusform>
            <numerusform>%n (−%n b.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n (nezískané body: %n)</source>
        <translation>
            <numerusform>%n (nezískané body: %n)</numerusform>
            <numerusform>%n (nezískané body: %n)</numerusform>
            <numerusform>%n (nezískané body: %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Tentokrát je výsledek o %n bodů horší.</source>
        <translation>
            <numerusform> Tentokrát je výsledek o %n bod horší.</numerusform>
            <numerusform> Tentokrát je výsledek o %n body horší.</numerusform>
            <numerusform> Tentokrát je výsledek o %n bodů horší.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>passengers::Sale</name>
    <message numerus="yes">
        <source>Cestující chtěl jízdenku pro %n osob.</source>
        <translation>
            <numerusform>Cestující chtěl jízdenku pro %n osobu.</numerusform>
            <numerusform>Cestující chtěl jízdenku pro %n osoby.</numerusform>
            <numerusform>Cestující chtěl jízdenku pro %n osob.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>play::Card</name>
    <message numerus="yes">
        <source>Ohlaste pohotovost do %n&#xa0;s.</source>
        <translation>
            <numerusform>Ohlaste pohotovost do %n&#xa0;s.</numerusform>
            <numerusform>Ohlaste pohotovost do %n&#xa0;s.</numerusform>
            <numerusform>Ohlaste pohotovost do %n&#xa0;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minulá jízda: %n neplatných jízdenek ušlo kontrole.</source>
        <translation>
            <numerusform>Minulá jízda: %n neplatná jízdenka ušla kontrole.</numerusform>
            <numerusform>Minulá jízda: %n neplatné jízdenky ušly kontrole.</numerusform>
            <numerusform>Minulá jízda: %n neplatných jízdenek ušlo kontrole.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zpoždění: +%n&#xa0;min</source>
        <translation>
            <numerusform>Zpoždění: +%n&#xa0;min</numerusform>
            <numerusform>Zpoždění: +%n&#xa0;min</numerusform>
            <numerusform>Zpoždění: +%n&#xa0;min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ještě %n cestujících čeká na jízdenku.</source>
        <translation>
            <numerusform>Ještě %n cestující čeká na jízdenku.</numerusform>
            <numerusform>Ještě %n cestující čekají na jízdenku.</numerusform>
            <numerusform>Ještě %n cestujících čeká na jízdenku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Na místech %1.</source>
        <translation>
            <numerusform>Na místě %1.</numerusform>
            <numerusform>Na místech %1.</numerusform>
            <numerusform>Na místech %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Na místech %1 … čeká %n cestujících bez jízdenky.</source>
        <translation>
            <numerusform>Na místě %1 … čeká %n cestující bez jízdenky.</numerusform>
            <numerusform>Na místech %1 … čekají %n cestující bez jízdenky.</numerusform>
            <numerusform>Na místech %1 … čeká %n cestujících bez jízdenky.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Na místech %1 čeká %n cestujících bez jízdenky.</source>
        <translation>
            <numerusform>Na místě %1 čeká %n cestující bez jízdenky.</numerusform>
            <numerusform>Na místech %1 čekají %n cestující bez jízdenky.</numerusform>
            <numerusform>Na místech %1 čeká %n cestujících bez jízdenky.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(za&#xa0;%n&#xa0;min)</source>
        <translation>
            <numerusform>(za&#xa0;%n&#xa0;min)</numerusform>
            <numerusform>(za&#xa0;%n&#xa0;min)</numerusform>
            <numerusform>(za&#xa0;%n&#xa0;min)</numerusform>
        </translation>
    </message>
</context>
</TS>
