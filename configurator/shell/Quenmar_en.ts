<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PassWordInputBox</name>
    <message><source>Password Window</source><translation>Password Window</translation></message>
</context>
<context>
    <name>ClusterRelevance</name>
    <message>
        <source>ChangePassword</source>
        <translation>Change Password</translation>
    </message>
</context>
<context>
    <name>FindUpdateDialog</name>
    <message>
        <source>FindUpdateDialog</source>
        <translation>Find for Update</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateForm</name>
    <message>
        <source>FrameWireHub</source>
        <translation>Network Sending</translation>
    </message>
</context>
<context>
    <name>LedScreenManager</name>
    <message>
        <source>ReceiveCard</source>
        <translation>Receiving Card</translation>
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
        <source>DisplayConnect</source>
        <translation>Display Connection</translation>
    </message>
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
<context>
    <name>SelectedScreenSettingForm</name>
    <message>
        <source>LoadFromFile</source>
        <translation>Load from File</translation>
    </message>
    <message>
        <source>SaveToFile</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>SaveToHW</source>
        <translation>Save to Hardware</translation>
    </message>
    <message>
        <source>SendToHW</source>
        <translation>Send to Hardware</translation>
    </message>
</context>
<context>
    <name>StandardSetting</name>
    <message>
        <source>ScanBoard:</source>
        <translation>Scan Board:</translation>
    </message>
</context>
<context>
    <name>TransmitterDeck</name>
    <message>
        <source>SendCard</source>
        <translation>Sending Card</translation>
    </message>
    <message>
        <source> ,ReceiveCard,</source>
        <translation> ,Receiving Card,</translation>
    </message>
</context>
<context>
    <name>GuideSettingMainPanel</name>
    <message>
        <source>595_Serial_1</source>
        <translation>595 serial 1</translation>
    </message>
    <message>
        <source>595_Serial_2</source>
        <translation>595 serial 2</translation>
    </message>
    <message>
        <source>595_Serial_3</source>
        <translation>595 serial 3</translation>
    </message>
    <message>
        <source>Without 138_1</source>
        <translation>Without 138, 1</translation>
    </message>
    <message>
        <source>Without 138_2</source>
        <translation>Without 138, 2</translation>
    </message>
    <message>
        <source>FullColorTruePixel</source>
        <translation>Full colour, true pixels</translation>
    </message>
    <message>
        <source>SingleOrDoubleColorScreen</source>
        <translation>Single or double colour screen</translation>
    </message>
    <message>
        <source>Module Message</source>
        <translation>Module</translation>
    </message>
</context>
<context>
    <name>MediaCrate</name>
    <message>
        <source>,PlayerBox,</source>
        <translation>,Player Box,</translation>
    </message>
</context>
</TS>
