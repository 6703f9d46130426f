<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nepričakovan argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Za več informacij poskusite &apos;%1 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>Dnevi</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Naslednji mesec</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Prejšnji mesec</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Danes:</translation>
    </message>
</context>
</TS>
