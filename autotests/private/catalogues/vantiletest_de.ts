<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The application's domain: the same keys as the set's catalogue with other texts, and one of its own. -->
<TS version="2.1" language="de">
<context>
    <name></name>
    <message>
        <source>Open</source>
        <translation>Aufmachen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>@action:button</name>
    <message>
        <source>Close</source>
        <translation>Zumachen</translation>
    </message>
</context>
</TS>
