<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Running Environment Detection</source>
        <translation>运行环境检测</translation>
    </message>
    <message>
        <source>Operating system name</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Display card</source>
        <translation>显卡</translation>
    </message>
    <message>
        <source>DirectX version</source>
        <translation>DirectX版本</translation>
    </message>
    <message>
        <source>Network device (WinPcap)</source>
        <translation>网络发包驱动 （WinPcap）</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Has installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Windows fire wall</source>
        <translation>Windows 防火墙</translation>
    </message>
    <message>
        <source>Domain network: Enabled  </source>
        <translation>专用网络：启用 </translation>
    </message>
    <message>
        <source>Domain network: Disabled  </source>
        <translation>专用网络：禁止 </translation>
    </message>
    <message>
        <source>Public network: Enabled  </source>
        <translation>公用网络： 启用 </translation>
    </message>
    <message>
        <source>Public network: Disabled  </source>
        <translation>公用网络： 禁止 </translation>
    </message>
    <message>
        <source>USB to port device</source>
        <translation>USB转串口驱动</translation>
    </message>
    <message>
        <source>Visual C++ 32-bit runtime library</source>
        <translation>程序运行时库</translation>
    </message>
    <message>
        <source>MS Office</source>
        <translation>微软Office</translation>
    </message>
    <message>
        <source>Word: Installed  </source>
        <translation>MS Word 已安装 </translation>
    </message>
    <message>
        <source>Word: Not installed  </source>
        <translation>MS Word 未安装 </translation>
    </message>
    <message>
        <source>Excel: Installed  </source>
        <translation>MS Excel 已安装 </translation>
    </message>
    <message>
        <source>Excel: Not installed  </source>
        <translation>MS Excel 未安装 </translation>
    </message>
    <message>
        <source>PowerPoint: Installed  </source>
        <translation>MS PowerPoint 已安装 </translation>
    </message>
    <message>
        <source>PowerPoint: Not installed  </source>
        <translation>MS PowerPoint 未安装 </translation>
    </message>
    <message>
        <source>.NET Framework Version</source>
        <translation>.NET Framework 版本</translation>
    </message>
    <message>
        <source>Meet demand</source>
        <translation>符合要求</translation>
    </message>
    <message>
        <source>Don&apos;t meet the requirements</source>
        <translation>不满足要求</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>ReCheck</source>
        <translation>再次检测</translation>
    </message>
    <message>
        <source>Check automation when program start</source>
        <translation>程序启动时自动检测</translation>
    </message>
    <message>
        <source>Install these Debian packages:</source>
        <translation>请安装以下 Debian 软件包：</translation>
    </message>
    <message>
        <source>Give the configurator the right to use raw sockets:</source>
        <translation>请授予配置程序使用原始套接字的权限：</translation>
    </message>
    <message>
        <source>Let your user open the USB serial ports, then log in again:</source>
        <translation>请允许当前用户使用 USB 串口，然后重新登录：</translation>
    </message>
    <message>
        <source>Install the host firewall and switch it on:</source>
        <translation>请安装本机防火墙并打开它：</translation>
    </message>
    <message>
        <source>The running kernel (%1) has no %2 module, and no package apt knows carries it. Install the kernel&apos;s modules from where the kernel came from, built with CONFIG_USB_SERIAL_CP210X, or a kernel of the distribution:</source>
        <translation>当前内核（%1）没有 %2 模块，apt 也不知道有哪个软件包带有它。请从内核的来源安装其模块（编译时打开 CONFIG_USB_SERIAL_CP210X），或安装发行版的内核：</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Switch the host firewall on:</source>
        <translation>请打开本机防火墙：</translation>
    </message>
    <message>
        <source>Switch the host firewall off with the tool that runs it:</source>
        <translation>请用运行防火墙的工具关闭本机防火墙：</translation>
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
