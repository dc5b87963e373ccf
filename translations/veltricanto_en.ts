<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>veltricanto::Guida</name>
    <message>
        <source>Guida di Veltricanto</source>
        <translation>Veltricanto's guide</translation>
    </message>
    <message>
        <source>Indice della guida</source>
        <translation>Contents of the guide</translation>
    </message>
    <message>
        <source>&amp;Cerca:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Cerca nella guida</source>
        <translation>Search the guide</translation>
    </message>
    <message>
        <source>&amp;Trova</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Testo della guida</source>
        <translation>Text of the guide</translation>
    </message>
    <message>
        <source>La guida non è stata trovata nel programma: %1.</source>
        <translation>The guide was not found in the program: %1.</translation>
    </message>
    <message>
        <source>Non trovato</source>
        <translation>Not found</translation>
    </message>
</context>
</TS>
