<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PassWordInputBox</name>
    <message><source>Password Window</source><translation>Password Window</translation></message>
</context>
</TS>
