<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>StyledTextBox</name>
    <message>
        <source>The text has changed. Save it before closing?</source>
        <translation>文本已更改，关闭前保存吗？</translation>
    </message>
    <message>
        <source>Open an RTF file</source>
        <translation>打开 RTF 文件</translation>
    </message>
    <message>
        <source>Save the text and its pictures</source>
        <translation>保存文本及其图片</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>The text is long: the preview may follow slowly.</source>
        <translation>文本较长，预览可能跟随较慢。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Rich text editor</source>
        <translation>富文本编辑器</translation>
    </message>
    <message>
        <source>Rich text (*.rtf);;All files (*)</source>
        <translation>RTF 文件 (*.rtf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Close the editor</source>
        <translation>关闭编辑器</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行距</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>文件无法保存。</translation>
    </message>
</context>
</TS>
