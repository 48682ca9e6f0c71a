<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PassWordInputBox</name>
    <message><source>Password Window</source><translation>Password Window</translation></message>
</context>
<context>
    <name>FindUpdateDialog</name>
    <message>
        <source>FindUpdateDialog</source>
        <translation>Find for Update</translation>
    </message>
</context>
<context>
    <name>MultiFuncCardDiaLog</name>
    <message>
        <source>MultiFuncCardDiaLog</source>
        <translation>Multi-Function Card</translation>
    </message>
</context>
<context>
    <name>MultiFuncCardMonitorWidget</name>
    <message>
        <source>MultiFuncCardMonitorWidget</source>
        <translation>Multi-Function Card Monitor</translation>
    </message>
</context>
<context>
    <name>MutilConnectCSetting</name>
    <message>
        <source>MutilConnectCSetting</source>
        <translation>Multi-Screen Connection</translation>
    </message>
</context>
<context>
    <name>PowerCustomEditDialog</name>
    <message>
        <source>PowerCustomEditDialog</source>
        <translation>Power Custom Edit</translation>
    </message>
</context>
<context>
    <name>PowerManagementWidget</name>
    <message>
        <source>PowerManagementWidget</source>
        <translation>Power Management</translation>
    </message>
</context>
<context>
    <name>ProductTest</name>
    <message>
        <source>ProductTest</source>
        <translation>Production Test</translation>
    </message>
</context>
<context>
    <name>SearchMultiFuncCard</name>
    <message>
        <source>SerachMultiFuncCard</source>
        <translation>Search Multi-Function Cards</translation>
    </message>
</context>
</TS>
