<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argamaid ris nach robhar an dùil &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Feuch &apos;%1 --help&apos; airson barrachd fiosrachaidh.</translation>
    </message>
</context>
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>Làithean</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>An ath-mhìos</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Am mìos roimhe</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>An-diugh:</translation>
    </message>
</context>
</TS>
