<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>დღეები</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>შემდეგი თვე</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>წინა თვე</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>დღეს:</translation>
    </message>
</context>
</TS>
