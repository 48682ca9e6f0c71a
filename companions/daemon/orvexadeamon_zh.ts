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
<context>
    <name>SaveTarget</name>
    <message>
        <source>user %1</source>
        <translation>用户 %1</translation>
    </message>
    <message>
        <source>a save does not write through it</source>
        <translation>保存不会经由它写入</translation>
    </message>
    <message>
        <source>it is not read as this user&apos;s own</source>
        <translation>不会作为当前用户自己的文件读取</translation>
    </message>
    <message>
        <source>a save does not replace it</source>
        <translation>保存不会替换它</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to this user: %3</source>
        <translation>%1 是属于%2而非当前用户的符号链接：%3</translation>
    </message>
    <message>
        <source>%1 is a symbolic link in %2, a folder of %3 other users can write into: %4</source>
        <translation>%1 是文件夹 %2 中的符号链接，该文件夹属于%3，其他用户可写入：%4</translation>
    </message>
    <message>
        <source>%1 belongs to %2, not to this user, in %3, a folder other users can write into: %4</source>
        <translation>%1 属于%2，不属于当前用户，且位于其他用户可写入的文件夹 %3 中：%4</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written into: %2</source>
        <translation>无法写入文件夹 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file: it is not read</source>
        <translation>%1 不是普通文件：不会读取它</translation>
    </message>
    <message>
        <source>%1 appeared at the name meanwhile: a save does not replace it</source>
        <translation>%1 在此期间出现在该名称处：保存不会替换它</translation>
    </message>
</context>
</TS>
