<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The set's own domain: one text under two contexts, a reordered placeholder text and a plural. -->
<TS version="2.1" language="de">
<context>
    <name></name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Using %1 and built against %2</source>
        <translation>Gebaut gegen %2, läuft mit %1</translation>
    </message>
    <message numerus="yes">
        <source>License</source>
        <translation>
            <numerusform>Lizenz</numerusform>
            <numerusform>Lizenzen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>@action:button</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>@title:window</name>
    <message>
        <source>Close</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
</TS>
