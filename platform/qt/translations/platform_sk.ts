<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nasledujúci mesiac</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Predchádzajúci mesiac</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Dnes:</translation>
    </message>
</context>
</TS>
