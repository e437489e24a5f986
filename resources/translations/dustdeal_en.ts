<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SpokenResults</name>
    <message numerus="yes">
        <source>%n cards left.</source>
        <translation>
            <numerusform>%n card left.</numerusform>
            <numerusform>%n cards left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dd::CallTurnDialog</name>
    <message numerus="yes">
        <source>%n checks</source>
        <translation>
            <numerusform>%n check</numerusform>
            <numerusform>%n checks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dd::CaseKeeper</name>
    <message numerus="yes">
        <source>%1 %n shown, %3 left</source>
        <translation>
            <numerusform>%1 %n shown, %3 left</numerusform>
            <numerusform>%1 %n shown, %3 left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dd::OddsWindow</name>
    <message numerus="yes">
        <source>Next turn: %n cards left, %2 ordered pairs of cards.</source>
        <translation>
            <numerusform>Next turn: %n card left, %2 ordered pairs of cards.</numerusform>
            <numerusform>Next turn: %n cards left, %2 ordered pairs of cards.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dd::SpotDisplay</name>
    <message numerus="yes">
        <source>%n checks</source>
        <translation>
            <numerusform>%n check</numerusform>
            <numerusform>%n checks</numerusform>
        </translation>
    </message>
</context>
</TS>
