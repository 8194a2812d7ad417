<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>App</name>
    <message>
        <source>De 10 hoogste scores kunnen niet bewaard worden in het bestand<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <extracomment>A box over the game; %1 is the path of the top 10 file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je keuze kan niet bewaard worden in het bestand<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Het spel gaat gewoon verder.</source>
        <extracomment>A box over the game when a choice on the map cannot be saved; %1 is the settings file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
