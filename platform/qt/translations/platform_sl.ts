<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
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
