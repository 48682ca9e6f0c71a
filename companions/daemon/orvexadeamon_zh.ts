<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GuardTray</name>
    <message>
        <source>The Orvexa Process Monitor</source>
        <translation>Orvexa 进程监视器</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>退出 (&amp;Q)</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1:
%2.</translation>
    </message>
</context>
<context>
    <name>PresenceLock</name>
    <message>
        <source>%1 cannot start: %2</source>
        <translation>%1 无法启动：%2</translation>
    </message>
</context>
</TS>
