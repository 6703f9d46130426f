<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>오늘:</translation>
    </message>
</context>
</TS>
