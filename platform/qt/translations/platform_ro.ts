<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>Zile</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Luna următoare</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Luna anterioară</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Azi:</translation>
    </message>
</context>
</TS>
