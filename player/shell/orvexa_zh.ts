<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>topMainWidget</name>
    <message>
        <source>Orvexa</source>
        <translation>Orvexa 播放器</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>The Orvexa Process</source>
        <translation>Orvexa 正在运行</translation>
    </message>
    <message>
        <source>Minimized (&amp;I)</source>
        <translation>最小化 (&amp;I)</translation>
    </message>
    <message>
        <source>Restore (&amp;R)</source>
        <translation>还原 (&amp;R)</translation>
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
        <translation>是否保存并退出？</translation>
    </message>
    <message>
        <source>Exit or not?</source>
        <translation>是否退出？</translation>
    </message>
    <message>
        <source>Application Starting</source>
        <translation>正在启动程序</translation>
    </message>
    <message>
        <source>Initialize screen process</source>
        <translation>正在初始化屏幕进程</translation>
    </message>
    <message>
        <source>Initialize language</source>
        <translation>正在初始化语言</translation>
    </message>
    <message>
        <source>Initialize Theme</source>
        <translation>正在初始化主题</translation>
    </message>
    <message>
        <source>Waitting process to complete start...</source>
        <translation>正在等待进程启动完成...</translation>
    </message>
    <message>
        <source>Waitting the finger daemon finger starting...</source>
        <translation>正在等待守护进程启动...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Loading program...</source>
        <translation>正在加载节目...</translation>
    </message>
    <message>
        <source>Open the remote screen...</source>
        <translation>正在打开远程屏幕...</translation>
    </message>
</context>
</TS>
