<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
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
