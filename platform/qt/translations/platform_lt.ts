<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Netikėtas argumentas „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daugiau informacijos: „%1 --help“.</translation>
    </message>
</context>
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>Dienos</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Kitas mėnuo</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Ankstesnis mėnuo</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Šiandien:</translation>
    </message>
</context>
</TS>
