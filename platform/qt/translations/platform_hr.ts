<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>Dani</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sljedeći mjesec</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Prethodni mjesec</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Danas:</translation>
    </message>
</context>
</TS>
