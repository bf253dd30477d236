<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>NumberedStrings</name>
    <message>
        <source>All %d Draws</source>
        <comment>143</comment>
        <translation>Alle %d Ziehungen</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <comment>310</comment>
        <translation>Dateifehler: %d</translation>
    </message>
    <message>
        <source>Rollover</source>
        <comment>117</comment>
        <translation>Jackpot nicht geknackt, Übertrag</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <comment>185</comment>
        <translation>Ostatnie losowanie – łącznie</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>225</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fixture</name>
    <message>
        <source>Same text</source>
        <comment>first</comment>
        <translation>Erster Text</translation>
    </message>
    <message>
        <source>Same text</source>
        <comment>second</comment>
        <translation>Zweiter Text</translation>
    </message>
    <message>
        <source>Same text</source>
        <translation>Ohne Unterscheidung</translation>
    </message>
    <message>
        <source>Beyond the basic plane</source>
        <translation>Klee 🍀 und ß</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>Same text</source>
        <translation>Anderer Zusammenhang</translation>
    </message>
</context>
<context>
    <name>ReductionTexts</name>
    <message>
        <source>Minimum List - %d Correct</source>
        <translation>Mindestliste – %d richtig</translation>
    </message>
</context>
<context>
    <name>WinningChart</name>
    <message>
        <source>Last %d to %d draws.</source>
        <translation>Letzte %d bis %d Ziehungen.</translation>
    </message>
</context>
<context>
    <name>WinningSets</name>
    <message>
        <source>Winning Number Sets (Last %d Draws)</source>
        <translation>Gewinnzahlensätze (letzte %d Ziehungen)</translation>
    </message>
</context>
</TS>
