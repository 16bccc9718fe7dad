<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message>
        <source>Noven Frameworks</source>
        <translation>Noven-Rahmenwerke</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt (de)</translation>
    </message>
    <message>
        <source>Using %1 and built against %2</source>
        <translation>%1 in Gebrauch, gebaut mit %2</translation>
    </message>
</context>
<context>
    <name>@info</name>
    <message>
        <source>Collection of libraries created by the Noven Community to extend Qt.</source>
        <translation>Bibliotheken der Noven-Gemeinschaft, die Qt erweitern.</translation>
    </message>
    <message>
        <source>Cross-platform application development framework.</source>
        <translation>Plattformübergreifendes Rahmenwerk für Anwendungen.</translation>
    </message>
    <message>
        <source>Underlying platform.</source>
        <translation>Darunterliegende Plattform.</translation>
    </message>
</context>
<context>
    <name>@info Platform name</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%2 auf %1</translation>
    </message>
</context>
</TS>
