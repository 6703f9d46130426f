<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочекиван аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Покушајте &apos;%1 --help&apos; за више информација.</translation>
    </message>
</context>
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>Дани</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следећи месец</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Претходни месец</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Данас:</translation>
    </message>
</context>
</TS>
