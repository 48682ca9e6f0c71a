<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>topMainWidget</name>
    <message>
        <source>Orvexa</source>
        <translation>Orvexa 播放器</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>The Orvexa Process</source>
        <translation>Orvexa 正在運行</translation>
    </message>
    <message>
        <source>Minimized (&amp;I)</source>
        <translation>最小化 (&amp;I)</translation>
    </message>
    <message>
        <source>Restore (&amp;R)</source>
        <translation>還原 (&amp;R)</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>退出 (&amp;Q)</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether to save and exit?</source>
        <translation>是否保存並退出？</translation>
    </message>
    <message>
        <source>Exit or not?</source>
        <translation>是否退出？</translation>
    </message>
    <message>
        <source>Application Starting</source>
        <translation>正在啟動程式</translation>
    </message>
    <message>
        <source>Initialize screen process</source>
        <translation>正在初始化螢幕進程</translation>
    </message>
    <message>
        <source>Initialize language</source>
        <translation>正在初始化語言</translation>
    </message>
    <message>
        <source>Initialize Theme</source>
        <translation>正在初始化主題</translation>
    </message>
    <message>
        <source>Waitting process to complete start...</source>
        <translation>正在等待進程啟動完成...</translation>
    </message>
    <message>
        <source>Waitting the finger daemon finger starting...</source>
        <translation>正在等待守護進程啟動...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連接...</translation>
    </message>
    <message>
        <source>Loading program...</source>
        <translation>正在載入節目...</translation>
    </message>
    <message>
        <source>Open the remote screen...</source>
        <translation>正在打開遠程螢幕...</translation>
    </message>
</context>
</TS>
