<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Released 22 December 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dust Deal Developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.O. Box 1859</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Wash Junction, Nevada Territory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank never sleeps, but it does blink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dry Wash Boys present...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AN EDUCATIONAL EXPOSITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESIGNED TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTRUCT THE YOUTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO AVOID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL FORMS OF GAMBLING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Card bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace &amp; Deuce bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; Trey bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; Four bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; Five bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; Six bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six &amp; Seven bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven &amp; Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight &amp; Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine &amp; Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten &amp; Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack &amp; Queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen &amp; King bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace &amp; King bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; Queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six &amp; Eight bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace &amp; trey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; four bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; five bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; six bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; seven bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven &amp; nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight &amp; ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine &amp; jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten &amp; queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack &amp; king bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace &amp; queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; Eight bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuce &amp; King bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trey &amp; Queen bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four &amp; Jack bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five &amp; Ten bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six &amp; Nine bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even card bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd card bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
