<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PassWordInputBox</name>
    <message><source>Password Window</source><translation>密码窗口</translation></message>
    <message><source>Password:</source><translation>密码：</translation></message>
    <message><source>Confirm</source><translation>确认</translation></message>
    <message><source>hint</source><translation>提示</translation></message>
    <message><source>Your Password is wrong !</source><translation>密码错误！</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
</context>
<context>
    <name>PopupDialog</name>
    <message><source>OK</source><translation>确定</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
</context>
<context>
    <name>WaitDialog</name>
    <message><source>Dialog</source><translation>对话框</translation></message>
</context>
</TS>
