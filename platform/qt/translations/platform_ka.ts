<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>მოულოდნელი არგუმენტი &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>მეტი ინფორმაციისთვის სცადეთ &apos;%1 --help&apos;.</translation>
    </message>
</context>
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
