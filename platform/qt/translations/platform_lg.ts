<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lg">
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Ekiwandiiko ekitasuubirwa &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Gezaako &apos;%1 --help&apos; okufuna ebisingawo.</translation>
    </message>
</context>
<context>
    <name>platform::MonthCalendarWidget</name>
    <message>
        <source>Days</source>
        <translation>Ennaku</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Omwezi oguddako</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Omwezi oguwedde</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Leero:</translation>
    </message>
</context>
</TS>
