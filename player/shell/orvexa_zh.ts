<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ArchiveXML</name>
    <message>
        <source>it holds no XML element</source>
        <translation>它不含任何 XML 元素</translation>
    </message>
    <message>
        <source>it is no XML file: its XML is broken off or damaged at line %1</source>
        <translation>它不是 XML 文件：其 XML 在第 %1 行中断或损坏</translation>
    </message>
    <message>
        <source>it is no XML file: nothing in it is XML</source>
        <translation>它不是 XML 文件：其中没有任何 XML 内容</translation>
    </message>
    <message>
        <source>it nests its elements more than %1 levels deep</source>
        <translation>它的元素嵌套超过 %1 层</translation>
    </message>
</context>
<context>
    <name>topMainWidget</name>
    <message>
        <source>Exit without saving?</source>
        <translation>不保存并退出？</translation>
    </message>
    <message>
        <source>; it is kept as it is</source>
        <translation>；该文件保持原样</translation>
    </message>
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
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1:
%2.</translation>
    </message>
    <message>
        <source>it is empty, cut short or no project</source>
        <translation>文件为空、被截断或不是工程</translation>
    </message>
    <message>
        <source>it is empty, cut short or no settings file; it is kept as it is</source>
        <translation>文件为空、被截断或不是设置文件；该文件保持原样</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The frames for the LED screens cannot be published: %1</source>
        <translation>无法发布LED屏幕的画面：%1</translation>
    </message>
    <message>
        <source>Loaded failed!</source>
        <translation>加载失败!</translation>
    </message>
    <message>
        <source>Loaded failed! Another global act exists!</source>
        <translation>加载失败! 已存在另一个全局节目!</translation>
    </message>
    <message>
        <source>it holds no project of version 1.03 (no record &quot;DisplayDeviceManager&quot; of it)</source>
        <translation>其中没有1.03版的工程（没有其&quot;DisplayDeviceManager&quot;记录）</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>工程无法保存到 %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The LED screen Record has been stopped!</source>
        <translation>LED屏幕录制已停止！</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The backup successful!</source>
        <translation>备份成功！</translation>
    </message>
    <message>
        <source>Backup failed! To test whether U disk capacity is enough!</source>
        <translation>备份失败！请检查U盘容量是否足够！</translation>
    </message>
    <message>
        <source>Korvane LED Control System</source>
        <translation>Korvane LED 控制系统</translation>
    </message>
    <message>
        <source>Text can&apos;t be inserted now.</source>
        <translation>现在不能插入文本。</translation>
    </message>
</context>
<context>
    <name>StartSetting</name>
    <message>
        <source>Start Setting</source>
        <translation>启动设置</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>启动设置</translation>
    </message>
    <message>
        <source>Run When System Starts</source>
        <translation>开机自动运行</translation>
    </message>
    <message>
        <source>Auto Play When Soft Starts</source>
        <translation>软件启动后自动播放</translation>
    </message>
    <message>
        <source>Minimize After Starts</source>
        <translation>启动后最小化</translation>
    </message>
    <message>
        <source>Save Project When Exit</source>
        <translation>退出时保存工程</translation>
    </message>
    <message>
        <source>Play Settings</source>
        <translation>播放设置</translation>
    </message>
    <message>
        <source>USB Disk Play</source>
        <translation>U盘播放</translation>
    </message>
    <message>
        <source>Copy The Program Into</source>
        <translation>复制节目到</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Record Play Log</source>
        <translation>记录播放日志</translation>
    </message>
    <message>
        <source>Log Path:</source>
        <translation>日志路径：</translation>
    </message>
    <message>
        <source>Led Play Screen</source>
        <translation>LED 播放屏幕</translation>
    </message>
    <message>
        <source>Topmost</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Hide on Start</source>
        <translation>启动时隐藏</translation>
    </message>
    <message>
        <source>Move out of LED Play Screen</source>
        <translation>可移出 LED 播放屏幕</translation>
    </message>
    <message>
        <source>Permit be Dragged</source>
        <translation>允许拖动</translation>
    </message>
    <message>
        <source>Remember Position</source>
        <translation>记住位置</translation>
    </message>
    <message>
        <source>Allow drag to change the size</source>
        <translation>允许拖动改变大小</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>定时设置</translation>
    </message>
    <message>
        <source>Restart Regularly</source>
        <translation>定时重启</translation>
    </message>
    <message>
        <source>Backup Regularly</source>
        <translation>定时备份</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Start or Quit Regularly</source>
        <translation>定时启动或退出</translation>
    </message>
    <message>
        <source>Start Everyday Regularly</source>
        <translation>每天定时启动</translation>
    </message>
    <message>
        <source>Exit Everyday Regularly</source>
        <translation>每天定时退出</translation>
    </message>
    <message>
        <source>The Interval must be longer than 30s</source>
        <translation>间隔须大于 30 秒</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Auto Reboot On Exception</source>
        <translation>异常时自动重启</translation>
    </message>
    <message>
        <source>Auto Hide the Mouse</source>
        <translation>自动隐藏鼠标</translation>
    </message>
    <message>
        <source>Minimize Operation</source>
        <translation>最小化方式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Show in the System Tray</source>
        <translation>显示在系统托盘</translation>
    </message>
</context>
<context>
    <name>StartSettingPanel</name>
    <message>
        <source>  Startup Settings</source>
        <translation>  启动设置</translation>
    </message>
    <message>
        <source>  Play Setting</source>
        <translation>  播放设置</translation>
    </message>
    <message>
        <source>  Led Play Screen</source>
        <translation>  LED 播放屏幕</translation>
    </message>
    <message>
        <source>  Timing Setting</source>
        <translation>  定时设置</translation>
    </message>
    <message>
        <source>  Other Setting</source>
        <translation>  其他设置</translation>
    </message>
    <message>
        <source>Select the copy USB file path:</source>
        <translation>选择 U 盘节目的复制路径：</translation>
    </message>
    <message>
        <source>Select play log path:</source>
        <translation>选择播放日志路径：</translation>
    </message>
</context>
<context>
    <name>HardwareSettingDialog</name>
    <message>
        <source>Multi Screen</source>
        <translation>多屏设置</translation>
    </message>
    <message>
        <source>Control Area</source>
        <translation>控制区域</translation>
    </message>
    <message>
        <source>Screens:</source>
        <translation>屏幕数：</translation>
    </message>
    <message>
        <source>StartX:</source>
        <translation>起始X：</translation>
    </message>
    <message>
        <source>StartY:</source>
        <translation>起始Y：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Top Screen</source>
        <translation>屏幕置顶</translation>
    </message>
    <message>
        <source>Multi-Screen Combination / Sync</source>
        <translation>多屏组合 / 同步</translation>
    </message>
    <message>
        <source>Applay</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HardwareSetting</name>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>MutilScreenSynchSetting</name>
    <message>
        <source>Synchro</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>独立</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>修改名称</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Mutil-LED Synchronism Setting</source>
        <translation>多屏同步设置</translation>
    </message>
    <message>
        <source>LED Screen</source>
        <translation>LED 屏幕</translation>
    </message>
    <message>
        <source>StartX</source>
        <translation>起始X</translation>
    </message>
    <message>
        <source>StartY</source>
        <translation>起始Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>HideScreen</source>
        <translation>隐藏屏幕</translation>
    </message>
    <message>
        <source>ShowScreen</source>
        <translation>显示屏幕</translation>
    </message>
    <message>
        <source>888 Days 08:08:08</source>
        <translation>888天 08:08:08</translation>
    </message>
    <message>
        <source>888 Days 88 Hours 08 Minutes 08 Seconds</source>
        <translation>888天88小时08分08秒</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>BackgroundPixSelection</source>
        <translation>背景图片选择</translation>
    </message>
    <message>
        <source>BeiJing Time</source>
        <translation>北京时间</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>ClearImage</source>
        <translation>清除图片</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Customize background picture:</source>
        <translation>自定义背景图片：</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Default background picture:</source>
        <translation>默认背景图片：</translation>
    </message>
    <message>
        <source>Dynamic Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>Image Files (*.jpeg *.jpg *.bmp *.png)</source>
        <translation>图片文件 (*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>New Simple Text</source>
        <translation>新建单行文本</translation>
    </message>
    <message>
        <source>Notice Text Edit</source>
        <translation>通知文本编辑</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open failed!The music cannot be played normally!</source>
        <translation>打开失败！音乐无法正常播放！</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.png *.tif *.bmp)</source>
        <translation>图片 (*.jpg *.png *.tif *.bmp)</translation>
    </message>
    <message>
        <source>Please select the row or column you want to delete first!</source>
        <translation>请先选择要删除的行或列！</translation>
    </message>
    <message>
        <source>Please select the row or column you want to insert first!</source>
        <translation>请先选择要插入的行或列！</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Select PPT</source>
        <translation>选择PPT</translation>
    </message>
    <message>
        <source>Select your media file</source>
        <translation>选择媒体文件</translation>
    </message>
    <message>
        <source>Select your picture:</source>
        <translation>选择图片：</translation>
    </message>
    <message>
        <source>Sigle Text Edit</source>
        <translation>单行文本编辑</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>使用默认</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>WinPrint</source>
        <translation>屏幕截取</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>no log record to export!</source>
        <translation>没有可导出的日志记录！</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>屏幕</translation>
    </message>
</context>
<context>
    <name>menuWidget</name>
    <message>
        <source>Orvexa</source>
        <translation>Orvexa 播放器</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>Save Project as</source>
        <translation>工程另存为</translation>
    </message>
    <message>
        <source>Add Templet File</source>
        <translation>添加模板文件</translation>
    </message>
    <message>
        <source>Backup Current Project</source>
        <translation>备份当前工程</translation>
    </message>
    <message>
        <source>Export Current Project to USB</source>
        <translation>导出当前工程到U盘</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Multimedias Window</source>
        <translation>多媒体窗口</translation>
    </message>
    <message>
        <source>SimpleText Window</source>
        <translation>简单文本窗口</translation>
    </message>
    <message>
        <source>ColoredText Window</source>
        <translation>炫彩文字窗口</translation>
    </message>
    <message>
        <source>TopEpisodes</source>
        <translation>全局节目</translation>
    </message>
    <message>
        <source>TopMultipleMediaWindow</source>
        <translation>全局多媒体窗口</translation>
    </message>
    <message>
        <source>TopSimpleText Window</source>
        <translation>全局简单文本窗口</translation>
    </message>
    <message>
        <source>TopColoredText Window</source>
        <translation>全局炫彩文字窗口</translation>
    </message>
    <message>
        <source>Single Line Text</source>
        <translation>单行文本</translation>
    </message>
    <message>
        <source>Dynamic Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>Multiple Line Text</source>
        <translation>多行文本</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>FLASH File</source>
        <translation>FLASH 文件</translation>
    </message>
    <message>
        <source>Gif File</source>
        <translation>GIF 文件</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Add Window Print</source>
        <translation>屏幕截取</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>PPt</source>
        <translation>演示文稿</translation>
    </message>
    <message>
        <source>Running Environment Detection</source>
        <translation>运行环境检测</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>Adjust Brightness/Power Management</source>
        <translation>亮度调节/电源管理</translation>
    </message>
    <message>
        <source>Timing Command Management</source>
        <translation>定时指令管理</translation>
    </message>
    <message>
        <source>Play FullScreen</source>
        <translation>全屏播放</translation>
    </message>
    <message>
        <source>Play PowerPoint...</source>
        <translation>播放演示文稿...</translation>
    </message>
    <message>
        <source>Play Sport Score</source>
        <translation>播放比赛比分</translation>
    </message>
    <message>
        <source>Play Log</source>
        <translation>播放日志</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>显示屏设置</translation>
    </message>
    <message>
        <source>Soft Settings</source>
        <translation>软件设置</translation>
    </message>
    <message>
        <source>Display Refresh Settings</source>
        <translation>显示刷新设置</translation>
    </message>
    <message>
        <source>Display Background Pix</source>
        <translation>显示背景图片</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>From Color</source>
        <translation>界面颜色</translation>
    </message>
    <message>
        <source>From Color Default</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation>屏幕测试</translation>
    </message>
    <message>
        <source>Global Test</source>
        <translation>全屏测试</translation>
    </message>
    <message>
        <source>Gray Level Setting</source>
        <translation>灰度设置</translation>
    </message>
    <message>
        <source>Gray Level Increase Progressively</source>
        <translation>灰度渐变</translation>
    </message>
    <message>
        <source>Dalm Testing</source>
        <translation>斜线测试</translation>
    </message>
    <message>
        <source>Grid Testing</source>
        <translation>网格测试</translation>
    </message>
    <message>
        <source>Dot Array Testing</source>
        <translation>点阵测试</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save current project ?</source>
        <translation>是否保存当前工程？</translation>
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
        <source>Open Led Project File</source>
        <translation>打开工程文件</translation>
    </message>
    <message>
        <source>Led Project file (*.kvpro)</source>
        <translation>工程文件 (*.kvpro)</translation>
    </message>
    <message>
        <source>Save The Project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>Projects (*.kvpro)</source>
        <translation>工程 (*.kvpro)</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The file or folder: %1; can't be written,
%2</source>
        <translation>文件或文件夹：%1；无法写入，
%2</translation>
    </message>
    <message>
        <source>Do you want to change a file path ?</source>
        <translation>是否更换文件路径？</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>工程无法保存到 %1。</translation>
    </message>
    <message>
        <source>Select Led Program File Please:</source>
        <translation>请选择模板文件：</translation>
    </message>
    <message>
        <source>Led Templet Programs (*.kvtempl)</source>
        <translation>模板节目 (*.kvtempl)</translation>
    </message>
    <message>
        <source>The templet act has not been played normally!</source>
        <translation>模板节目未能正常播放！</translation>
    </message>
    <message>
        <source>Orvexa Expert.</source>
        <translation>Orvexa 专业版。</translation>
    </message>
    <message>
        <source>Editor Version: </source>
        <translation>编辑器版本：</translation>
    </message>
    <message>
        <source>Player Version: </source>
        <translation>播放器版本：</translation>
    </message>
    <message>
        <source>Parameter Software Version: </source>
        <translation>参数软件版本：</translation>
    </message>
    <message>
        <source>About Led Software</source>
        <translation>关于软件</translation>
    </message>
</context>
<context>
    <name>RecordMediaWidget</name>
    <message>
        <source>Record Setting</source>
        <translation>录制设置</translation>
    </message>
    <message>
        <source>Record Option</source>
        <translation>录制选项</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>输出文件:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record Start&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;开始录制&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record Pause</source>
        <translation>暂停录制</translation>
    </message>
    <message>
        <source>Record Play</source>
        <translation>继续录制</translation>
    </message>
    <message>
        <source>Record Stop</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Export Option</source>
        <translation>导出选项</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There have nothing to be played! Can't to be recorded!</source>
        <translation>没有可播放的内容，无法录制！</translation>
    </message>
    <message>
        <source>select output path</source>
        <translation>选择输出路径</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The current U Disk is empty, please insert U Disk first!</source>
        <translation>当前没有U盘，请先插入U盘！</translation>
    </message>
    <message>
        <source>The output file is empty, please amend!</source>
        <translation>输出文件为空，请修改！</translation>
    </message>
    <message>
        <source>The output file %1 is not existed, please amend!</source>
        <translation>输出文件 %1 不存在，请修改！</translation>
    </message>
    <message>
        <source>The backup successful!</source>
        <translation>备份成功！</translation>
    </message>
    <message>
        <source>Backup failed! To test whether U disk capacity is enough!</source>
        <translation>备份失败！请检查U盘容量是否足够！</translation>
    </message>
    <message>
        <source>The backup failed!</source>
        <translation>备份失败！</translation>
    </message>
</context>
<context>
    <name>Externaldisk</name>
    <message>
        <source>External Disk</source>
        <translation>外部磁盘</translation>
    </message>
    <message>
        <source>Backup Mode:</source>
        <translation>备份模式:</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>驱动器:</translation>
    </message>
    <message>
        <source>File select:</source>
        <translation>选择文件:</translation>
    </message>
    <message>
        <source>Verify Time:</source>
        <translation>校验时间:</translation>
    </message>
    <message>
        <source>UpdateTime</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>更新节目</translation>
    </message>
    <message>
        <source>Update Project</source>
        <translation>更新工程</translation>
    </message>
    <message>
        <source>Spots Program</source>
        <translation>插播节目</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please insert the usb flash drive!</source>
        <translation>请插入U盘！</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>KV_P7 File (*.bp)</source>
        <translation>KV_P7 文件 (*.bp)</translation>
    </message>
</context>
<context>
    <name>BackupProgressDialog</name>
    <message>
        <source>BackUp</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source> is backuping </source>
        <translation> 正在备份 </translation>
    </message>
</context>
<context>
    <name>PlayerBkPro</name>
    <message>
        <source> is a backup, please wait!</source>
        <translation> 正在备份，请稍候！</translation>
    </message>
    <message>
        <source> backup to complete!</source>
        <translation> 备份完成！</translation>
    </message>
    <message>
        <source> backup to error!</source>
        <translation> 备份出错！</translation>
    </message>
    <message>
        <source> is a link, nothing is exported there!</source>
        <translation> 是一个链接，不会导出到那里！</translation>
    </message>
    <message>
        <source> keeps a link that could not be removed, nothing is exported there!</source>
        <translation> 中有无法删除的链接，不会导出到那里！</translation>
    </message>
</context>
<context>
    <name>P7ControlPlayWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>TextDlg</source>
        <translation>文本窗</translation>
    </message>
    <message>
        <source>ColorDlg</source>
        <translation>炫彩字窗</translation>
    </message>
    <message>
        <source>ComonDlg</source>
        <translation>文件窗</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一节目</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一节目</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插播</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Insert Notify</source>
        <translation>插入通知</translation>
    </message>
    <message>
        <source>Insert PPT</source>
        <translation>插入PPT</translation>
    </message>
    <message>
        <source>Insert Sport Score</source>
        <translation>插入比分牌</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>插入文件</translation>
    </message>
</context>
<context>
    <name>HotkeysMessage</name>
    <message>
        <source>HotkeysMessage</source>
        <translation>热键提示</translation>
    </message>
    <message>
        <source>CurrentFragment:</source>
        <translation>当前节目:</translation>
    </message>
    <message>
        <source>FileWindow:</source>
        <translation>文件窗:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件:</translation>
    </message>
    <message>
        <source>HotKeys: Global play time effect!</source>
        <translation>热键：播放时全局有效！</translation>
    </message>
    <message>
        <source>Ctr+F12:</source>
        <translation>Ctr+F12:</translation>
    </message>
    <message>
        <source>Show/Hide this message box</source>
        <translation>显示/隐藏本提示框</translation>
    </message>
    <message>
        <source>Ctr+Up/Down:</source>
        <translation>Ctr+Up/Down:</translation>
    </message>
    <message>
        <source>Switch item in same window</source>
        <translation>切换同一窗口中的素材</translation>
    </message>
    <message>
        <source>Ctr+PageUp/Down:</source>
        <translation>Ctr+PageUp/Down:</translation>
    </message>
    <message>
        <source>Switch to the previous/next fragment</source>
        <translation>切换到上一个/下一个节目</translation>
    </message>
    <message>
        <source>Pause: </source>
        <translation>Pause: </translation>
    </message>
    <message>
        <source>Pause/Play</source>
        <translation>暂停/播放</translation>
    </message>
    <message>
        <source>Ctr+1~9:</source>
        <translation>Ctr+1~9:</translation>
    </message>
    <message>
        <source>Switch to the appropriate fragment</source>
        <translation>切换到对应的节目</translation>
    </message>
    <message>
        <source>Ctr+F1~F8</source>
        <translation>Ctr+F1~F8</translation>
    </message>
    <message>
        <source>Display extended screen(1~8)</source>
        <translation>在扩展屏幕(1~8)上显示</translation>
    </message>
</context>
<context>
    <name>AddSimpleAnimationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Simple Animation</source>
        <translation>简单动画</translation>
    </message>
</context>
<context>
    <name>AddSystemAnimationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>System Animation</source>
        <translation>系统动画</translation>
    </message>
</context>
<context>
    <name>BackupPathDlg</name>
    <message>
        <source>Backup Name:</source>
        <translation>备份名称：</translation>
    </message>
    <message>
        <source>Backup Path:</source>
        <translation>备份路径：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select play log path:</source>
        <translation>选择播放日志路径：</translation>
    </message>
    <message>
        <source>The backup path is not existed,please amend!</source>
        <translation>备份路径不存在，请修改！</translation>
    </message>
    <message>
        <source>When the file name is same as the existing file,
please add prefix to avoid repetition:</source>
        <translation>当文件名与已有文件相同时，
请添加前缀以避免重复：</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>BrightCurveDialog</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Brighteen</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Execute Time</source>
        <translation>执行时间</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Brightness Curve</source>
        <translation>亮度曲线</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像头</translation>
    </message>
    <message>
        <source>Please check whether the video input device is normal.</source>
        <translation>请检查视频输入设备是否正常。</translation>
    </message>
    <message>
        <source>The camera can not be added repeatedly in the file window.</source>
        <translation>文件窗口中不能重复添加摄像头。</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CameraInfoDialog</name>
    <message>
        <source>Camera Device Info:</source>
        <translation>摄像头设备信息：</translation>
    </message>
    <message>
        <source>CameraInfoDialog</source>
        <translation>摄像头信息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Note: When using this function, please exit the video input device 
manufacturers own software.</source>
        <translation>注意：使用本功能时，请先退出视频输入设备
厂商自带的软件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ClockAttributeWindow</name>
    <message>
        <source>Ahead</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Clock Shape:</source>
        <translation>时钟形状：</translation>
    </message>
    <message>
        <source>Clock Style:</source>
        <translation>时钟样式：</translation>
    </message>
    <message>
        <source>Date Text:</source>
        <translation>日期文本：</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Digital clock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Hour scale:</source>
        <translation>时刻度：</translation>
    </message>
    <message>
        <source>Hour12</source>
        <translation>12小时制</translation>
    </message>
    <message>
        <source>Hour24</source>
        <translation>24小时制</translation>
    </message>
    <message>
        <source>LMNumber</source>
        <translation>罗马数字</translation>
    </message>
    <message>
        <source>Lunar Date:</source>
        <translation>农历日期：</translation>
    </message>
    <message>
        <source>Mimetic Clock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>Minute scale:</source>
        <translation>分刻度：</translation>
    </message>
    <message>
        <source>Multi-Row</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>OvalShaped</source>
        <translation>椭圆形</translation>
    </message>
    <message>
        <source>Pointer color:</source>
        <translation>指针颜色：</translation>
    </message>
    <message>
        <source>RetangleShaped</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Signal Row</source>
        <translation>单行</translation>
    </message>
    <message>
        <source>SquareShaped</source>
        <translation>方形</translation>
    </message>
    <message>
        <source>Squareness</source>
        <translation>方形</translation>
    </message>
    <message>
        <source>Static Text:</source>
        <translation>静态文本：</translation>
    </message>
    <message>
        <source>Time Difference:</source>
        <translation>时差：</translation>
    </message>
    <message>
        <source>Time Text:</source>
        <translation>时间文本：</translation>
    </message>
    <message>
        <source>Week Text:</source>
        <translation>星期文本：</translation>
    </message>
    <message>
        <source>day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>hour:</source>
        <translation>时：</translation>
    </message>
    <message>
        <source>minute:</source>
        <translation>分：</translation>
    </message>
    <message>
        <source>second:</source>
        <translation>秒：</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>宽度：</translation>
    </message>
</context>
<context>
    <name>CommandEditDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Command Mode:</source>
        <translation>命令模式：</translation>
    </message>
    <message>
        <source>CommandEditDialog</source>
        <translation>命令编辑</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>End   Date:</source>
        <translation>结束日期：</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Execute File:</source>
        <translation>执行文件：</translation>
    </message>
    <message>
        <source>Execute Time:</source>
        <translation>执行时间：</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Project File(*.kvpro)</source>
        <translation>工程文件(*.kvpro)</translation>
    </message>
    <message>
        <source>Select Project</source>
        <translation>选择工程</translation>
    </message>
    <message>
        <source>Special Day</source>
        <translation>指定日期</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>The program file is invalid, please check it again.</source>
        <translation>节目文件无效，请重新检查。</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Power On LED</source>
        <translation>打开屏幕</translation>
    </message>
    <message>
        <source>Power Off LED</source>
        <translation>关闭屏幕</translation>
    </message>
    <message>
        <source>Play Program</source>
        <translation>播放节目</translation>
    </message>
    <message>
        <source>Set Brightness</source>
        <translation>设置亮度</translation>
    </message>
    <message>
        <source>Monday </source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday </source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday </source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday </source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday </source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday </source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
</context>
<context>
    <name>CommonDlgAttrWidget</name>
    <message>
        <source>%1 is not supported now.</source>
        <translation>暂不支持 %1。</translation>
    </message>
    <message>
        <source>0.1s</source>
        <translation>0.1秒</translation>
    </message>
    <message>
        <source>3DRotateDown</source>
        <translation>3D向下旋转</translation>
    </message>
    <message>
        <source>3DRotateFlyin</source>
        <translation>3D旋转飞入</translation>
    </message>
    <message>
        <source>3DRotateLeft</source>
        <translation>3D向左旋转</translation>
    </message>
    <message>
        <source>3DRotateRight</source>
        <translation>3D向右旋转</translation>
    </message>
    <message>
        <source>3DRotateUp</source>
        <translation>3D向上旋转</translation>
    </message>
    <message>
        <source>: BottomLevel</source>
        <translation>：底层</translation>
    </message>
    <message>
        <source>: TopLevel</source>
        <translation>：顶层</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像头</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>添加时钟</translation>
    </message>
    <message>
        <source>Add Color Text</source>
        <translation>添加炫彩文字</translation>
    </message>
    <message>
        <source>Add Flash</source>
        <translation>添加Flash</translation>
    </message>
    <message>
        <source>Add Gif</source>
        <translation>添加GIF动画</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Add Multi Line Text</source>
        <translation>添加多行文本</translation>
    </message>
    <message>
        <source>Add PPT</source>
        <translation>添加PPT</translation>
    </message>
    <message>
        <source>Add Simple Text</source>
        <translation>添加单行文本</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>添加表格</translation>
    </message>
    <message>
        <source>Add Timing</source>
        <translation>添加计时</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <source>Add WinPrint</source>
        <translation>添加屏幕截取</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>添加Word文档</translation>
    </message>
    <message>
        <source>Add file animation</source>
        <translation>添加文件动画</translation>
    </message>
    <message>
        <source>Add system animation</source>
        <translation>添加系统动画</translation>
    </message>
    <message>
        <source>Add system image</source>
        <translation>添加系统图片</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>所有文件 (%1)</translation>
    </message>
    <message>
        <source>All Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>AnimationColor2</source>
        <translation>动画双色</translation>
    </message>
    <message>
        <source>AnimationColor3</source>
        <translation>动画三色</translation>
    </message>
    <message>
        <source>AnimationColor4</source>
        <translation>动画四色</translation>
    </message>
    <message>
        <source>AnimationColor5</source>
        <translation>动画五色</translation>
    </message>
    <message>
        <source>AnimationColor6</source>
        <translation>动画六色</translation>
    </message>
    <message>
        <source>AntiSlantColor2</source>
        <translation>反斜双色</translation>
    </message>
    <message>
        <source>AntiSlantColor3</source>
        <translation>反斜三色</translation>
    </message>
    <message>
        <source>AntiSlantColor4</source>
        <translation>反斜四色</translation>
    </message>
    <message>
        <source>AntiSlantColor5</source>
        <translation>反斜五色</translation>
    </message>
    <message>
        <source>AntiSlantColor6</source>
        <translation>反斜六色</translation>
    </message>
    <message>
        <source>Apply to same item</source>
        <translation>应用到同类素材</translation>
    </message>
    <message>
        <source>Approach Effects:</source>
        <translation>进场特效：</translation>
    </message>
    <message>
        <source>Approach Speed:</source>
        <translation>进场速度：</translation>
    </message>
    <message>
        <source>Area Name:</source>
        <translation>区域名称：</translation>
    </message>
    <message>
        <source>Area Option</source>
        <translation>区域选项</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Back List:</source>
        <translation>背景列表：</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Border Effect:</source>
        <translation>边框特效：</translation>
    </message>
    <message>
        <source>Border Left:</source>
        <translation>左边距：</translation>
    </message>
    <message>
        <source>Border Speed:</source>
        <translation>边框速度：</translation>
    </message>
    <message>
        <source>Border Style:</source>
        <translation>边框样式：</translation>
    </message>
    <message>
        <source>Border Top:</source>
        <translation>上边距：</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear Item</source>
        <translation>清空素材</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Color Text Edit</source>
        <translation>炫彩文字编辑</translation>
    </message>
    <message>
        <source>Color Word:</source>
        <translation>炫彩字：</translation>
    </message>
    <message>
        <source>ColorBomb1</source>
        <translation>彩色爆炸1</translation>
    </message>
    <message>
        <source>ColorFireWork1</source>
        <translation>彩色烟花1</translation>
    </message>
    <message>
        <source>Colorful Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除素材</translation>
    </message>
    <message>
        <source>Do you want to apply current attribute to all the same media?</source>
        <translation>是否将当前属性应用到所有同类素材？</translation>
    </message>
    <message>
        <source>Do you want to clear all the item?</source>
        <translation>是否清空所有素材？</translation>
    </message>
    <message>
        <source>Do you want to delete the selected item?</source>
        <translation>是否删除选中的素材？</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Dynamic Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>EachColor2</source>
        <translation>逐字双色</translation>
    </message>
    <message>
        <source>EachColor3</source>
        <translation>逐字三色</translation>
    </message>
    <message>
        <source>EachColor4</source>
        <translation>逐字四色</translation>
    </message>
    <message>
        <source>EachColor5</source>
        <translation>逐字五色</translation>
    </message>
    <message>
        <source>EachColor6</source>
        <translation>逐字六色</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Enable Background</source>
        <translation>启用背景</translation>
    </message>
    <message>
        <source>Enable Border</source>
        <translation>启用边框</translation>
    </message>
    <message>
        <source>Exit Effects:</source>
        <translation>退场特效：</translation>
    </message>
    <message>
        <source>Exit Speed:</source>
        <translation>退场速度：</translation>
    </message>
    <message>
        <source>File Option</source>
        <translation>文件选项</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Flash Files(*.swf *.SWF *.Swf)</source>
        <translation>Flash 文件(*.swf *.SWF *.Swf)</translation>
    </message>
    <message>
        <source>FlashColor2</source>
        <translation>闪烁双色</translation>
    </message>
    <message>
        <source>FlashColor3</source>
        <translation>闪烁三色</translation>
    </message>
    <message>
        <source>FlashColor4</source>
        <translation>闪烁四色</translation>
    </message>
    <message>
        <source>FlashColor5</source>
        <translation>闪烁五色</translation>
    </message>
    <message>
        <source>FlashColor6</source>
        <translation>闪烁六色</translation>
    </message>
    <message>
        <source>Flashes</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Font Effects:</source>
        <translation>字体特效：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>FontSize:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Gif Files(*.gif *.GIF *.Gif)</source>
        <translation>GIF 文件(*.gif *.GIF *.Gif)</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>GradientFade</source>
        <translation>渐变淡入淡出</translation>
    </message>
    <message>
        <source>GradientRainBow1</source>
        <translation>彩虹渐变1</translation>
    </message>
    <message>
        <source>GradientRainBow2</source>
        <translation>彩虹渐变2</translation>
    </message>
    <message>
        <source>GradientRainBow3</source>
        <translation>彩虹渐变3</translation>
    </message>
    <message>
        <source>GradientRainBow4</source>
        <translation>彩虹渐变4</translation>
    </message>
    <message>
        <source>Grap</source>
        <translation>截取</translation>
    </message>
    <message>
        <source>Head To Tail</source>
        <translation>首尾相接</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Home left</source>
        <translation>左起</translation>
    </message>
    <message>
        <source>Home right</source>
        <translation>右起</translation>
    </message>
    <message>
        <source>HorizontalColor2</source>
        <translation>水平双色</translation>
    </message>
    <message>
        <source>HorizontalColor3</source>
        <translation>水平三色</translation>
    </message>
    <message>
        <source>HorizontalColor4</source>
        <translation>水平四色</translation>
    </message>
    <message>
        <source>HorizontalColor5</source>
        <translation>水平五色</translation>
    </message>
    <message>
        <source>HorizontalColor6</source>
        <translation>水平六色</translation>
    </message>
    <message>
        <source>Image Files(*.jpeg *.jpg *.bmp *.png)</source>
        <translation>图片文件(*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>LetterSpace:</source>
        <translation>字间距：</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>New Simple Text</source>
        <translation>新建单行文本</translation>
    </message>
    <message>
        <source>No Zoom</source>
        <translation>不缩放</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Remain Time:</source>
        <translation>停留时间：</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Shade:</source>
        <translation>渐变：</translation>
    </message>
    <message>
        <source>Show Time:</source>
        <translation>显示时间：</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert multiple line text!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入多行文本！</translation>
    </message>
    <message>
        <source>Single Text</source>
        <translation>单行文本</translation>
    </message>
    <message>
        <source>Single Text Edit</source>
        <translation>单行文本编辑</translation>
    </message>
    <message>
        <source>SlantColor2</source>
        <translation>斜向双色</translation>
    </message>
    <message>
        <source>SlantColor3</source>
        <translation>斜向三色</translation>
    </message>
    <message>
        <source>SlantColor4</source>
        <translation>斜向四色</translation>
    </message>
    <message>
        <source>SlantColor5</source>
        <translation>斜向五色</translation>
    </message>
    <message>
        <source>SlantColor6</source>
        <translation>斜向六色</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Start X:</source>
        <translation>起点 X：</translation>
    </message>
    <message>
        <source>Start Y:</source>
        <translation>起点 Y：</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Text Effects:</source>
        <translation>文字特效：</translation>
    </message>
    <message>
        <source>The pix file had been damaged!</source>
        <translation>图片文件已损坏！</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Times:</source>
        <translation>次数：</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>顶部：</translation>
    </message>
    <message>
        <source>TransitionColor2</source>
        <translation>过渡双色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>TxtColorFlash</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>TxtColorLoopCCW</source>
        <translation>逆时针循环</translation>
    </message>
    <message>
        <source>TxtColorLoopCW</source>
        <translation>顺时针循环</translation>
    </message>
    <message>
        <source>TxtColorRollLeft</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>TxtColorRollRight</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>TxtColorRotateX</source>
        <translation>X轴旋转</translation>
    </message>
    <message>
        <source>TxtColorRotateY</source>
        <translation>Y轴旋转</translation>
    </message>
    <message>
        <source>TxtColorRotateZ</source>
        <translation>Z轴旋转</translation>
    </message>
    <message>
        <source>TxtColorTypeWrite</source>
        <translation>打字机</translation>
    </message>
    <message>
        <source>TxtColorWave1</source>
        <translation>波浪1</translation>
    </message>
    <message>
        <source>TxtColorWave2</source>
        <translation>波浪2</translation>
    </message>
    <message>
        <source>TxtColorWave3</source>
        <translation>波浪3</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>VerticalColor2</source>
        <translation>垂直双色</translation>
    </message>
    <message>
        <source>VerticalColor3</source>
        <translation>垂直三色</translation>
    </message>
    <message>
        <source>VerticalColor4</source>
        <translation>垂直四色</translation>
    </message>
    <message>
        <source>VerticalColor5</source>
        <translation>垂直五色</translation>
    </message>
    <message>
        <source>VerticalColor6</source>
        <translation>垂直六色</translation>
    </message>
    <message>
        <source>Video Files(</source>
        <translation>视频文件(</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>WebPage:</source>
        <translation>网页：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>WinPrint</source>
        <translation>屏幕截取</translation>
    </message>
    <message>
        <source>WindowLevel:</source>
        <translation>窗口层级：</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0度</translation>
    </message>
    <message>
        <source>180 degrees</source>
        <translation>180度</translation>
    </message>
    <message>
        <source>270 degrees</source>
        <translation>270度</translation>
    </message>
    <message>
        <source>90 degrees</source>
        <translation>90度</translation>
    </message>
    <message>
        <source>BliendsHorizontal</source>
        <translation>水平百叶窗</translation>
    </message>
    <message>
        <source>BliendsVertical</source>
        <translation>垂直百叶窗</translation>
    </message>
    <message>
        <source>ColorBomb2</source>
        <translation>彩色爆炸2</translation>
    </message>
    <message>
        <source>ColorFireWork2</source>
        <translation>彩色烟花2</translation>
    </message>
    <message>
        <source>CoverBottom</source>
        <translation>从下覆盖</translation>
    </message>
    <message>
        <source>FitHeight</source>
        <translation>适应高度</translation>
    </message>
    <message>
        <source>FitOriginalSize</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>FitStretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>FitWidth</source>
        <translation>适应宽度</translation>
    </message>
    <message>
        <source>MoveDown</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>MoveLeft</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>MoveRight</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>MoveUp</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>MoveUpConnect</source>
        <translation>连续上移</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>TextMoveDown</source>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>TextMoveLeft</source>
        <translation>向左移动</translation>
    </message>
    <message>
        <source>TextMoveRight</source>
        <translation>向右移动</translation>
    </message>
    <message>
        <source>TextMoveUp</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>TextStatic</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>TxtColor3DRotateUpMove</source>
        <translation>3D旋转上移</translation>
    </message>
    <message>
        <source>TxtColorBlur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>TxtColorBorder1</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>TxtColorComein</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>TxtColorDivision</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>TxtColorExpand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>TxtColorFlag</source>
        <translation>旗帜</translation>
    </message>
    <message>
        <source>TxtColorLight</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>TxtColorMagnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>TxtColorMirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>TxtColorRingLeft</source>
        <translation>向左环绕</translation>
    </message>
    <message>
        <source>TxtColorRingRight</source>
        <translation>向右环绕</translation>
    </message>
    <message>
        <source>TxtColorScan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>TxtColorSearchLight</source>
        <translation>探照灯</translation>
    </message>
    <message>
        <source>TxtColorSplit</source>
        <translation>分裂</translation>
    </message>
    <message>
        <source>TxtColorSpot</source>
        <translation>光点</translation>
    </message>
    <message>
        <source>TxtColorStatic</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>TxtColorWaterRipple</source>
        <translation>水波纹</translation>
    </message>
    <message>
        <source>TxtEffect3D</source>
        <translation>立体</translation>
    </message>
    <message>
        <source>TxtEffectPath</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>TxtEffectShadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Waitting</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
</context>
<context>
    <name>DisplayRefreshSetting</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Display Refresh</source>
        <translation>显示刷新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh:</source>
        <translation>刷新：</translation>
    </message>
</context>
<context>
    <name>DlgScoreManager</name>
    <message>
        <source>All screens</source>
        <translation>所有屏幕</translation>
    </message>
    <message>
        <source>BG Transparent</source>
        <translation>背景透明</translation>
    </message>
    <message>
        <source>Image Files (*.jpeg *.jpg *.bmp *.png)</source>
        <translation>图片文件 (*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
</context>
<context>
    <name>EditFragmentTimeDialog</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Task Error</source>
        <translation>添加任务出错</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>添加出错</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear Task</source>
        <translation>清空任务</translation>
    </message>
    <message>
        <source>Custom Edit</source>
        <translation>自定义编辑</translation>
    </message>
    <message>
        <source>CustomEditDialog</source>
        <translation>自定义编辑</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Do you want to clear the task list?</source>
        <translation>是否清空任务列表？</translation>
    </message>
    <message>
        <source>Do you want to delete the selected task?</source>
        <translation>是否删除选中的任务？</translation>
    </message>
    <message>
        <source>End   Date:</source>
        <translation>结束日期：</translation>
    </message>
    <message>
        <source>End   Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Fragment Custom List</source>
        <translation>节目自定义列表</translation>
    </message>
    <message>
        <source>New task is conflict with the exist task (%1),
 please set again.</source>
        <translation>新任务与已有任务 (%1) 冲突，
请重新设置。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Start date can&apos;t be less than the end date,
 please set again.</source>
        <translation>开始日期不能晚于结束日期，
请重新设置。</translation>
    </message>
    <message>
        <source>Start time must be greater than the end time,
 please set again.</source>
        <translation>开始时间必须早于结束时间，
请重新设置。</translation>
    </message>
    <message>
        <source>The maximum of the timing task is %1, please amend!</source>
        <translation>定时任务最多 %1 个，请修改！</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Weekday is empty, please set again.</source>
        <translation>未选择星期，请重新设置。</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Monday </source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday </source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday </source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday </source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday </source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday </source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
</context>
<context>
    <name>FragmentAttrWidget</name>
    <message>
        <source>Background Color:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>背景图片：</translation>
    </message>
    <message>
        <source>Background Music:</source>
        <translation>背景音乐：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Music</source>
        <translation>删除音乐</translation>
    </message>
    <message>
        <source>Do you want to delete the selected music?</source>
        <translation>是否删除选中的音乐？</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>编辑任务</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Music Files(*.mp3 *.wav *.wma *.acc)</source>
        <translation>音乐文件(*.mp3 *.wav *.wma *.acc)</translation>
    </message>
    <message>
        <source>No Background Picture</source>
        <translation>无背景图片</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open failed!The music cannot be played normally!</source>
        <translation>打开失败！音乐无法正常播放！</translation>
    </message>
    <message>
        <source>Play Option</source>
        <translation>播放选项</translation>
    </message>
    <message>
        <source>Playback Duration:</source>
        <translation>播放时长：</translation>
    </message>
    <message>
        <source>Program Attributes</source>
        <translation>节目属性</translation>
    </message>
    <message>
        <source>Program Name:</source>
        <translation>节目名称：</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>轮数</translation>
    </message>
    <message>
        <source>Rounds:</source>
        <translation>轮数：</translation>
    </message>
    <message>
        <source>Select Background Picture ...</source>
        <translation>选择背景图片...</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>选择音乐</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Wait For Finished</source>
        <translation>等待完成</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>GlobalPlayerWidget</name>
    <message>
        <source>LED Screen</source>
        <translation>LED 屏幕</translation>
    </message>
    <message>
        <source>Create a Top Colored text Window</source>
        <translation>新建顶层炫彩文字窗口</translation>
    </message>
    <message>
        <source>Create a Top Episodes</source>
        <translation>新建顶层节目</translation>
    </message>
    <message>
        <source>Create a Top File Window</source>
        <translation>新建顶层文件窗口</translation>
    </message>
    <message>
        <source>Create a Top Simple text Window</source>
        <translation>新建顶层单行文本窗口</translation>
    </message>
    <message>
        <source>Create a colored text Window</source>
        <translation>新建炫彩文字窗口</translation>
    </message>
    <message>
        <source>Create a plain Episodes</source>
        <translation>新建普通节目</translation>
    </message>
    <message>
        <source>Create a plain File Window</source>
        <translation>新建普通文件窗口</translation>
    </message>
    <message>
        <source>Create a simple text Window</source>
        <translation>新建单行文本窗口</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>ShowMainPanel</source>
        <translation>显示主界面</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sub Screen Management ...</source>
        <translation>子屏管理...</translation>
    </message>
</context>
<context>
    <name>HotkeysMessageForm</name>
    <message>
        <source>CurrentFragment:</source>
        <translation>当前节目：</translation>
    </message>
    <message>
        <source>Display extended screen(1~8)</source>
        <translation>显示到扩展屏(1~8)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>FileWindow:</source>
        <translation>文件窗口：</translation>
    </message>
    <message>
        <source>HotKeys: Global play time effect!</source>
        <translation>热键：播放时全局有效！</translation>
    </message>
    <message>
        <source>HotkeysMessage</source>
        <translation>热键提示</translation>
    </message>
    <message>
        <source>Pause/Play</source>
        <translation>暂停/播放</translation>
    </message>
    <message>
        <source>Pause: </source>
        <translation>暂停：</translation>
    </message>
    <message>
        <source>Show/Hide this message box</source>
        <translation>显示/隐藏此消息框</translation>
    </message>
    <message>
        <source>Switch item in same window</source>
        <translation>切换同一窗口的素材</translation>
    </message>
    <message>
        <source>Switch to the appropriate fragment</source>
        <translation>切换到对应节目</translation>
    </message>
    <message>
        <source>Switch to the previous/next fragment</source>
        <translation>切换到上一个/下一个节目</translation>
    </message>
</context>
<context>
    <name>InsertFileDialog</name>
    <message>
        <source>Add Image</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>所有屏幕</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除素材</translation>
    </message>
    <message>
        <source>Do you want to delete the selected item?</source>
        <translation>是否删除选中的素材？</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <source>Image Files(*.jpeg *.jpg *.bmp *.png)</source>
        <translation>图片文件(*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>Video Files(*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG *.mpeg *.MPEG *.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv *.AVI *.MTV *.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV)</source>
        <translation>视频文件(*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG *.mpeg *.MPEG *.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv *.AVI *.MTV *.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>屏幕：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>插入文件</translation>
    </message>
</context>
<context>
    <name>LedScreenManager</name>
    <message>
        <source>The file is not an led version 1.0 file.</source>
        <translation>此文件不是 1.0 版本的 LED 文件。</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>The starting coordinate can not be less than(%1,%2), the width and height of the load can not be greater than %3 and %4 respectively, please amend.</source>
        <translation>起点坐标不能小于(%1,%2)，带载宽度和高度分别不能大于 %3 和 %4，请修改。</translation>
    </message>
    <message>
        <source>WARAING</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>LogExportThread</name>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Failed Times</source>
        <translation>失败次数</translation>
    </message>
    <message>
        <source>Make Time: %1</source>
        <translation>制作时间：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Play Date: %1</source>
        <translation>播放日期：%1</translation>
    </message>
    <message>
        <source>Play Result</source>
        <translation>播放结果</translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation>播放时间</translation>
    </message>
    <message>
        <source>Play_Log_Data</source>
        <translation>播放日志数据</translation>
    </message>
    <message>
        <source>Play_Statistic_Log</source>
        <translation>播放统计日志</translation>
    </message>
    <message>
        <source>Played Times</source>
        <translation>已播放次数</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>停止时间</translation>
    </message>
    <message>
        <source>Success Times</source>
        <translation>成功次数</translation>
    </message>
</context>
<context>
    <name>MonitorOutputWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视器</translation>
    </message>
    <message>
        <source>Refresh period:</source>
        <translation>刷新周期：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
</context>
<context>
    <name>NoticeSettingWidget</name>
    <message>
        <source>All Screens</source>
        <translation>所有屏幕</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Color Word:</source>
        <translation>炫彩字：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Font Effects:</source>
        <translation>字体特效：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>FontSize:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>来自文件</translation>
    </message>
    <message>
        <source>From Input</source>
        <translation>来自输入</translation>
    </message>
    <message>
        <source>Head To Tail</source>
        <translation>首尾相接</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Home left</source>
        <translation>左起</translation>
    </message>
    <message>
        <source>Home right</source>
        <translation>右起</translation>
    </message>
    <message>
        <source>LED Screen:</source>
        <translation>LED 屏幕：</translation>
    </message>
    <message>
        <source>LetterSpace:</source>
        <translation>字间距：</translation>
    </message>
    <message>
        <source>Notice Setting</source>
        <translation>通知设置</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation>播放设置</translation>
    </message>
    <message>
        <source>Remain Time:</source>
        <translation>停留时间：</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Shade:</source>
        <translation>渐变：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>StartX:</source>
        <translation>起点X：</translation>
    </message>
    <message>
        <source>StartY:</source>
        <translation>起点Y：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Text Effects:</source>
        <translation>文字特效：</translation>
    </message>
    <message>
        <source>Text Setting</source>
        <translation>文字设置</translation>
    </message>
    <message>
        <source>Times:</source>
        <translation>次数：</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>顶部：</translation>
    </message>
    <message>
        <source>Txt File(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>AnimationColor2</source>
        <translation>动画双色</translation>
    </message>
    <message>
        <source>AnimationColor3</source>
        <translation>动画三色</translation>
    </message>
    <message>
        <source>AnimationColor4</source>
        <translation>动画四色</translation>
    </message>
    <message>
        <source>AnimationColor5</source>
        <translation>动画五色</translation>
    </message>
    <message>
        <source>AnimationColor6</source>
        <translation>动画六色</translation>
    </message>
    <message>
        <source>AntiSlantColor2</source>
        <translation>反斜双色</translation>
    </message>
    <message>
        <source>AntiSlantColor3</source>
        <translation>反斜三色</translation>
    </message>
    <message>
        <source>AntiSlantColor4</source>
        <translation>反斜四色</translation>
    </message>
    <message>
        <source>AntiSlantColor5</source>
        <translation>反斜五色</translation>
    </message>
    <message>
        <source>AntiSlantColor6</source>
        <translation>反斜六色</translation>
    </message>
    <message>
        <source>ColorBomb1</source>
        <translation>彩色爆炸1</translation>
    </message>
    <message>
        <source>ColorFireWork1</source>
        <translation>彩色烟花1</translation>
    </message>
    <message>
        <source>EachColor2</source>
        <translation>逐字双色</translation>
    </message>
    <message>
        <source>EachColor3</source>
        <translation>逐字三色</translation>
    </message>
    <message>
        <source>EachColor4</source>
        <translation>逐字四色</translation>
    </message>
    <message>
        <source>EachColor5</source>
        <translation>逐字五色</translation>
    </message>
    <message>
        <source>EachColor6</source>
        <translation>逐字六色</translation>
    </message>
    <message>
        <source>FlashColor2</source>
        <translation>闪烁双色</translation>
    </message>
    <message>
        <source>FlashColor3</source>
        <translation>闪烁三色</translation>
    </message>
    <message>
        <source>FlashColor4</source>
        <translation>闪烁四色</translation>
    </message>
    <message>
        <source>FlashColor5</source>
        <translation>闪烁五色</translation>
    </message>
    <message>
        <source>FlashColor6</source>
        <translation>闪烁六色</translation>
    </message>
    <message>
        <source>GradientFade</source>
        <translation>渐变淡入淡出</translation>
    </message>
    <message>
        <source>GradientRainBow1</source>
        <translation>彩虹渐变1</translation>
    </message>
    <message>
        <source>GradientRainBow2</source>
        <translation>彩虹渐变2</translation>
    </message>
    <message>
        <source>GradientRainBow3</source>
        <translation>彩虹渐变3</translation>
    </message>
    <message>
        <source>GradientRainBow4</source>
        <translation>彩虹渐变4</translation>
    </message>
    <message>
        <source>HorizontalColor2</source>
        <translation>水平双色</translation>
    </message>
    <message>
        <source>HorizontalColor3</source>
        <translation>水平三色</translation>
    </message>
    <message>
        <source>HorizontalColor4</source>
        <translation>水平四色</translation>
    </message>
    <message>
        <source>HorizontalColor5</source>
        <translation>水平五色</translation>
    </message>
    <message>
        <source>HorizontalColor6</source>
        <translation>水平六色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>SlantColor2</source>
        <translation>斜向双色</translation>
    </message>
    <message>
        <source>SlantColor3</source>
        <translation>斜向三色</translation>
    </message>
    <message>
        <source>SlantColor4</source>
        <translation>斜向四色</translation>
    </message>
    <message>
        <source>SlantColor5</source>
        <translation>斜向五色</translation>
    </message>
    <message>
        <source>SlantColor6</source>
        <translation>斜向六色</translation>
    </message>
    <message>
        <source>TextMoveDown</source>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>TextMoveLeft</source>
        <translation>向左移动</translation>
    </message>
    <message>
        <source>TextMoveRight</source>
        <translation>向右移动</translation>
    </message>
    <message>
        <source>TextMoveUp</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>TextStatic</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>TransitionColor2</source>
        <translation>过渡双色</translation>
    </message>
    <message>
        <source>TxtColorBlur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>TxtColorBorder1</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>TxtColorComein</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>TxtColorDivision</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>TxtColorExpand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>TxtColorFlag</source>
        <translation>旗帜</translation>
    </message>
    <message>
        <source>TxtColorFlash</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>TxtColorLight</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>TxtColorLoopCCW</source>
        <translation>逆时针循环</translation>
    </message>
    <message>
        <source>TxtColorLoopCW</source>
        <translation>顺时针循环</translation>
    </message>
    <message>
        <source>TxtColorMagnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>TxtColorMirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>TxtColorRingLeft</source>
        <translation>向左环绕</translation>
    </message>
    <message>
        <source>TxtColorRingRight</source>
        <translation>向右环绕</translation>
    </message>
    <message>
        <source>TxtColorRollLeft</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>TxtColorRollRight</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>TxtColorScan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>TxtColorSearchLight</source>
        <translation>探照灯</translation>
    </message>
    <message>
        <source>TxtColorSplit</source>
        <translation>分裂</translation>
    </message>
    <message>
        <source>TxtColorSpot</source>
        <translation>光点</translation>
    </message>
    <message>
        <source>TxtColorTypeWrite</source>
        <translation>打字机</translation>
    </message>
    <message>
        <source>TxtColorWaterRipple</source>
        <translation>水波纹</translation>
    </message>
    <message>
        <source>TxtColorWave1</source>
        <translation>波浪1</translation>
    </message>
    <message>
        <source>TxtColorWave2</source>
        <translation>波浪2</translation>
    </message>
    <message>
        <source>TxtColorWave3</source>
        <translation>波浪3</translation>
    </message>
    <message>
        <source>TxtEffect3D</source>
        <translation>立体</translation>
    </message>
    <message>
        <source>TxtEffectPath</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>TxtEffectShadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>VerticalColor2</source>
        <translation>垂直双色</translation>
    </message>
    <message>
        <source>VerticalColor3</source>
        <translation>垂直三色</translation>
    </message>
    <message>
        <source>VerticalColor4</source>
        <translation>垂直四色</translation>
    </message>
    <message>
        <source>VerticalColor5</source>
        <translation>垂直五色</translation>
    </message>
    <message>
        <source>VerticalColor6</source>
        <translation>垂直六色</translation>
    </message>
</context>
<context>
    <name>PlayLogWidget</name>
    <message>
        <source>All Media</source>
        <translation>所有媒体</translation>
    </message>
    <message>
        <source>Create excel environment ...</source>
        <translation>正在创建 Excel 环境...</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Exporting log failed!</source>
        <translation>导出日志失败！</translation>
    </message>
    <message>
        <source>Exporting log item ...</source>
        <translation>正在导出日志项...</translation>
    </message>
    <message>
        <source>Exporting log succeed!</source>
        <translation>导出日志成功！</translation>
    </message>
    <message>
        <source>Failed Times</source>
        <translation>失败次数</translation>
    </message>
    <message>
        <source>Filling sheet header ...</source>
        <translation>正在填写表头...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>Key Word:</source>
        <translation>关键字：</translation>
    </message>
    <message>
        <source>Load File: 2017-4-5.playlog is not existed!</source>
        <translation>加载文件：2017-4-5.playlog 不存在！</translation>
    </message>
    <message>
        <source>Load log file: %1.log is not existed!</source>
        <translation>加载日志文件：%1.log 不存在！</translation>
    </message>
    <message>
        <source>Load log file: %1.log succeed!</source>
        <translation>加载日志文件：%1.log 成功！</translation>
    </message>
    <message>
        <source>Log Path:</source>
        <translation>日志路径：</translation>
    </message>
    <message>
        <source>Log Statistic</source>
        <translation>日志统计</translation>
    </message>
    <message>
        <source>Log file(*.xlsx)</source>
        <translation>日志文件(*.xlsx)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Play Times</source>
        <translation>播放次数</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>保存日志</translation>
    </message>
    <message>
        <source>Select play log path:</source>
        <translation>选择播放日志路径：</translation>
    </message>
    <message>
        <source>Specific Media</source>
        <translation>指定媒体</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Statistics data range:</source>
        <translation>统计数据范围：</translation>
    </message>
    <message>
        <source>Succeed Times</source>
        <translation>成功次数</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Whole Day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Play Log</source>
        <translation>播放日志</translation>
    </message>
</context>
<context>
    <name>PlayPPTWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Adjust to Window Size</source>
        <translation>适应窗口大小</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>自动播放</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Loop, Press ESC to stop</source>
        <translation>循环，按 ESC 停止</translation>
    </message>
    <message>
        <source>Manual Play</source>
        <translation>手动播放</translation>
    </message>
    <message>
        <source>PPT List</source>
        <translation>PPT 列表</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>PlayPPTWidget</source>
        <translation>播放PPT</translation>
    </message>
    <message>
        <source>Slide Time:</source>
        <translation>幻灯片时间：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>PopupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>PopupDialog</source>
        <translation>弹出对话框</translation>
    </message>
</context>
<context>
    <name>ScoreManager</name>
    <message>
        <source>BackGround</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主屏</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play Content</source>
        <translation>播放内容</translation>
    </message>
    <message>
        <source>PlayScore</source>
        <translation>播放比分</translation>
    </message>
    <message>
        <source>PlayTime</source>
        <translation>播放时间</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Score Manager</source>
        <translation>比分管理</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Symmetry with master</source>
        <translation>与主屏对称</translation>
    </message>
    <message>
        <source>Time Management</source>
        <translation>时间管理</translation>
    </message>
    <message>
        <source>Visting</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Yard Interchange</source>
        <translation>场地交换</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>StartX</source>
        <translation>起始X</translation>
    </message>
    <message>
        <source>StartY</source>
        <translation>起始Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Text 1</source>
        <translation>文本 1</translation>
    </message>
    <message>
        <source>Text 2</source>
        <translation>文本 2</translation>
    </message>
    <message>
        <source>Toyal</source>
        <translation>总时间</translation>
    </message>
</context>
<context>
    <name>ScreenAssitant</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>ScreenLayoutFile</name>
    <message>
        <source>The file is not an led version 1.0 file.</source>
        <translation>此文件不是 1.0 版本的 LED 文件。</translation>
    </message>
</context>
<context>
    <name>SelectComboBox</name>
    <message>
        <source>No Background Picture</source>
        <translation>无背景图片</translation>
    </message>
    <message>
        <source>Select Background Picture ...</source>
        <translation>选择背景图片...</translation>
    </message>
</context>
<context>
    <name>StartSettingForm</name>
    <message>
        <source>Allow drag to change the size</source>
        <translation>允许拖动改变大小</translation>
    </message>
    <message>
        <source>Auto Hide the Mouse</source>
        <translation>自动隐藏鼠标</translation>
    </message>
    <message>
        <source>Auto Play When Soft Starts</source>
        <translation>软件启动时自动播放</translation>
    </message>
    <message>
        <source>Auto Reboot On Exception</source>
        <translation>异常时自动重启</translation>
    </message>
    <message>
        <source>Backup Regularly</source>
        <translation>定时备份</translation>
    </message>
    <message>
        <source>Copy The Program Into</source>
        <translation>复制节目到</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Exit Everyday Regularly</source>
        <translation>每天定时退出</translation>
    </message>
    <message>
        <source>Hide on Start</source>
        <translation>启动时隐藏</translation>
    </message>
    <message>
        <source>Led Play Screen</source>
        <translation>LED 播放屏幕</translation>
    </message>
    <message>
        <source>Log Path:</source>
        <translation>日志路径：</translation>
    </message>
    <message>
        <source>Minimize After Starts</source>
        <translation>启动后最小化</translation>
    </message>
    <message>
        <source>Minimize Operation</source>
        <translation>最小化操作</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Move out of LED Play Screen</source>
        <translation>可移出 LED 播放屏幕</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Permit be Dragged</source>
        <translation>允许拖动</translation>
    </message>
    <message>
        <source>Play Settings</source>
        <translation>播放设置</translation>
    </message>
    <message>
        <source>Record Play Log</source>
        <translation>记录播放日志</translation>
    </message>
    <message>
        <source>Remember Position</source>
        <translation>记住位置</translation>
    </message>
    <message>
        <source>Restart Regularly</source>
        <translation>定时重启</translation>
    </message>
    <message>
        <source>Run When System Starts</source>
        <translation>开机自动运行</translation>
    </message>
    <message>
        <source>Save Project When Exit</source>
        <translation>退出时保存工程</translation>
    </message>
    <message>
        <source>Show in the System Tray</source>
        <translation>显示在系统托盘</translation>
    </message>
    <message>
        <source>Start Everyday Regularly</source>
        <translation>每天定时启动</translation>
    </message>
    <message>
        <source>Start Setting</source>
        <translation>启动设置</translation>
    </message>
    <message>
        <source>Start or Quit Regularly</source>
        <translation>定时启动或退出</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>启动设置</translation>
    </message>
    <message>
        <source>The Interval must be longer than 30s</source>
        <translation>间隔必须大于30秒</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>定时设置</translation>
    </message>
    <message>
        <source>Topmost</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>USB Disk Play</source>
        <translation>U盘播放</translation>
    </message>
</context>
<context>
    <name>SubScreenManagement</name>
    <message>
        <source>Sub Screen Management</source>
        <translation>子屏管理</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>DiscountByHeight</source>
        <translation>按高度缩放</translation>
    </message>
    <message>
        <source>DiscountByWidth</source>
        <translation>按宽度缩放</translation>
    </message>
    <message>
        <source>Discounted</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Left45</source>
        <translation>左转45度</translation>
    </message>
    <message>
        <source>Left90</source>
        <translation>左转90度</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Right45</source>
        <translation>右转45度</translation>
    </message>
    <message>
        <source>Right90</source>
        <translation>右转90度</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Source LED</source>
        <translation>源屏幕</translation>
    </message>
    <message>
        <source>SubScreen Count:</source>
        <translation>子屏数量：</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>Access Files (*.mdb *.accdb)</source>
        <translation>Access 文件 (*.mdb *.accdb)</translation>
    </message>
    <message>
        <source>Create failed!</source>
        <translation>创建失败！</translation>
    </message>
    <message>
        <source>Generating the table&apos;s pictures...</source>
        <translation>正在生成表格的图片...</translation>
    </message>
    <message>
        <source>Writing the table file...</source>
        <translation>正在写入表格文件...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Database Failture</source>
        <translation>数据库错误</translation>
    </message>
    <message>
        <source>Excel Files (*.xls *.xlsx )</source>
        <translation>Excel 文件 (*.xls *.xlsx )</translation>
    </message>
    <message>
        <source>Please install Microsoft Office first!</source>
        <translation>请先安装 Microsoft Office！</translation>
    </message>
    <message>
        <source>Select your Access file</source>
        <translation>选择 Access 文件</translation>
    </message>
    <message>
        <source>Select your excel file</source>
        <translation>选择 Excel 文件</translation>
    </message>
    <message>
        <source>Table1</source>
        <translation>表格1</translation>
    </message>
    <message>
        <source>The Office program you installed exception !</source>
        <translation>您安装的 Office 程序异常！</translation>
    </message>
    <message>
        <source>The Office you installed version don&apos;t support the operation and perhaps this file had been damaged.</source>
        <translation>您安装的 Office 版本不支持此操作，或者此文件已损坏。</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>warning !</source>
        <translation>警告！</translation>
    </message>
</context>
<context>
    <name>TableEditForm</name>
    <message>
        <source>Item Setting</source>
        <translation>素材设置</translation>
    </message>
    <message>
        <source>ShowHeader：</source>
        <translation>显示表头：</translation>
    </message>
    <message>
        <source>Table Option</source>
        <translation>表格选项</translation>
    </message>
    <message>
        <source>Table Seeting</source>
        <translation>表格设置</translation>
    </message>
    <message>
        <source>TableEdit Window</source>
        <translation>表格编辑窗口</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>Back:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Column Width:</source>
        <translation>列宽：</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Generate Pr..</source>
        <translation>生成节目..</translation>
    </message>
    <message>
        <source>Load Access</source>
        <translation>导入 Access</translation>
    </message>
    <message>
        <source>Load Excel...</source>
        <translation>导入 Excel...</translation>
    </message>
    <message>
        <source>Load tbs...</source>
        <translation>导入 tbs...</translation>
    </message>
    <message>
        <source>Row Height:</source>
        <translation>行高：</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Table Grid:</source>
        <translation>表格线：</translation>
    </message>
    <message>
        <source>Work Sheet:</source>
        <translation>工作表：</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>Image Files (*.kvtbs )</source>
        <translation>表格文件 (*.kvtbs )</translation>
    </message>
    <message>
        <source>Parameter Files (*.kvtbs)</source>
        <translation>参数文件 (*.kvtbs)</translation>
    </message>
    <message>
        <source>Save Table file</source>
        <translation>保存表格文件</translation>
    </message>
    <message>
        <source>Save as Table file</source>
        <translation>另存为表格文件</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>选择表格</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>TimingCommandWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear Item</source>
        <translation>清空素材</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除素材</translation>
    </message>
    <message>
        <source>Do you want to clear all the task?</source>
        <translation>是否清空所有任务？</translation>
    </message>
    <message>
        <source>Do you want to delete the selected task?</source>
        <translation>是否删除选中的任务？</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>启用：</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Timer command has not been enabled, Do you want to enable it?</source>
        <translation>定时命令尚未启用，是否启用？</translation>
    </message>
    <message>
        <source>TimingCommandWidget</source>
        <translation>定时命令</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Valid Date</source>
        <translation>有效日期</translation>
    </message>
    <message>
        <source>Valid Week</source>
        <translation>有效星期</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Power On LED</source>
        <translation>打开屏幕</translation>
    </message>
    <message>
        <source>Power Off LED</source>
        <translation>关闭屏幕</translation>
    </message>
    <message>
        <source>Play Program</source>
        <translation>播放节目</translation>
    </message>
    <message>
        <source>Set Brightness</source>
        <translation>设置亮度</translation>
    </message>
</context>
<context>
    <name>TimingSettingWidget</name>
    <message>
        <source>Days:</source>
        <translation>天：</translation>
    </message>
    <message>
        <source>Dest Time:</source>
        <translation>目标时间：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Fixed Text:</source>
        <translation>固定文本：</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>时：</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>分：</translation>
    </message>
    <message>
        <source>Multi-Line Display</source>
        <translation>多行显示</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>秒：</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>Text Font:</source>
        <translation>文字字体：</translation>
    </message>
    <message>
        <source>Time Font:</source>
        <translation>时间字体：</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>VideoOptionDialog</name>
    <message>
        <source> Rotate:</source>
        <translation> 旋转：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Clip Region</source>
        <translation>裁剪区域</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合计：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Windows Media Player</source>
        <translation>Windows Media Player</translation>
    </message>
    <message>
        <source>X:    </source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:     </source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0度</translation>
    </message>
    <message>
        <source>90 degrees</source>
        <translation>90度</translation>
    </message>
    <message>
        <source>180 degrees</source>
        <translation>180度</translation>
    </message>
    <message>
        <source>270 degrees</source>
        <translation>270度</translation>
    </message>
    <message>
        <source>Video Options</source>
        <translation>视频选项</translation>
    </message>
</context>
<context>
    <name>WeatherDataTransfer</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The weather forecast requires a clear network. Please check your network connection!</source>
        <translation>天气预报需要网络畅通，请检查网络连接！</translation>
    </message>
</context>
<context>
    <name>WeatherSettingWidget</name>
    <message>
        <source>7Day mode</source>
        <translation>7天模式</translation>
    </message>
    <message>
        <source>AQI</source>
        <translation>空气质量指数</translation>
    </message>
    <message>
        <source>AQI:</source>
        <translation>空气质量：</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>城市：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <translation>湿度：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Stay:</source>
        <translation>停留：</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Wearing Index</source>
        <translation>穿衣指数</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Weather:</source>
        <translation>天气：</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>风力</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>风力：</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>image mode</source>
        <translation>图片模式</translation>
    </message>
    <message>
        <source>multi-line mode</source>
        <translation>多行模式</translation>
    </message>
    <message>
        <source>single-line mode</source>
        <translation>单行模式</translation>
    </message>
    <message>
        <source>Temp: </source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Weather:  </source>
        <translation>天气：</translation>
    </message>
    <message>
        <source>Wearing Index:</source>
        <translation>穿衣指数：</translation>
    </message>
</context>
<context>
    <name>controlEditWidget</name>
    <message>
        <source>Web Page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>Act</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像头</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>添加时钟</translation>
    </message>
    <message>
        <source>Add Document</source>
        <translation>添加文档</translation>
    </message>
    <message>
        <source>Add DynamicText</source>
        <translation>添加炫彩文字</translation>
    </message>
    <message>
        <source>Add Flash</source>
        <translation>添加Flash</translation>
    </message>
    <message>
        <source>Add Gif</source>
        <translation>添加GIF动画</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Add Multiple Line Text</source>
        <translation>添加多行文本</translation>
    </message>
    <message>
        <source>Add PPt</source>
        <translation>添加PPT</translation>
    </message>
    <message>
        <source>Add SingleLineText</source>
        <translation>添加单行文本</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>添加表格</translation>
    </message>
    <message>
        <source>Add Timing</source>
        <translation>添加计时</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <source>Add Weather</source>
        <translation>添加天气</translation>
    </message>
    <message>
        <source>Add Web</source>
        <translation>添加网页</translation>
    </message>
    <message>
        <source>Add Window Print</source>
        <translation>添加屏幕截取</translation>
    </message>
    <message>
        <source>Clock element only must to be inserted into the common file window !</source>
        <translation>时钟只能插入到普通文件窗口中！</translation>
    </message>
    <message>
        <source>Color Text Edit</source>
        <translation>炫彩文字编辑</translation>
    </message>
    <message>
        <source>Colored Text window can&apos;t insert simple text!</source>
        <translation>炫彩文字窗口不能插入单行文本！</translation>
    </message>
    <message>
        <source>ColoredText Window</source>
        <translation>炫彩文字窗口</translation>
    </message>
    <message>
        <source>ColoredTextFileWindow</source>
        <translation>炫彩文字窗口</translation>
    </message>
    <message>
        <source>Colorful Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Documents (*.rtf *.doc *.docx *.docm)</source>
        <translation>文档 (*.rtf *.doc *.docx *.docm)</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>FileWindow</source>
        <translation>文件窗口</translation>
    </message>
    <message>
        <source>Flash Files(*.swf *.SWF *.Swf)</source>
        <translation>Flash 文件(*.swf *.SWF *.Swf)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Gif Files(*.gif *.GIF *.Gif)</source>
        <translation>GIF 文件(*.gif *.GIF *.Gif)</translation>
    </message>
    <message>
        <source>GlobalAct</source>
        <translation>顶层节目</translation>
    </message>
    <message>
        <source>GlobalColoredTextFileWindow</source>
        <translation>顶层炫彩文字窗口</translation>
    </message>
    <message>
        <source>GlobalFileWindow</source>
        <translation>顶层文件窗口</translation>
    </message>
    <message>
        <source>GlobalSimpleTextFileWindow</source>
        <translation>顶层单行文本窗口</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Image Files(*.jpeg *.jpg *.bmp *.png)</source>
        <translation>图片文件(*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>Multimedias Window</source>
        <translation>多媒体窗口</translation>
    </message>
    <message>
        <source>New Fragment</source>
        <translation>新建节目</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>新建素材</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新建窗口</translation>
    </message>
    <message>
        <source>PPT (*.ppt *.pptx *.pptm)</source>
        <translation>PPT (*.ppt *.pptx *.pptm)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Please install Microsoft Office first!</source>
        <translation>请先安装 Microsoft Office！</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Save The template</source>
        <translation>保存模板</translation>
    </message>
    <message>
        <source>SaveAsTempletAct</source>
        <translation>另存为模板</translation>
    </message>
    <message>
        <source>SaveAsTopTempletAct</source>
        <translation>另存为顶层模板</translation>
    </message>
    <message>
        <source>Select Documents</source>
        <translation>选择文档</translation>
    </message>
    <message>
        <source>Select your Flash file</source>
        <translation>选择 Flash 文件</translation>
    </message>
    <message>
        <source>Select your gif image</source>
        <translation>选择 GIF 图片</translation>
    </message>
    <message>
        <source>Select your media file</source>
        <translation>选择媒体文件</translation>
    </message>
    <message>
        <source>SimpleText Window</source>
        <translation>单行文本窗口</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t be inserted the Web Page item!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入网页！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t be inserted the desktop screen shot item!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入屏幕截取！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert camera video!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入摄像头视频！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert document file!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入文档！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert excel file!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入 Excel 文件！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert flash file!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入 Flash 文件！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert gif file!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入 GIF 文件！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert image file!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入图片！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert multiple text!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入多行文本！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert ppt file!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入 PPT 文件！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert table file!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入表格！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert video file!</source>
        <translation>单行文本窗口和炫彩文字窗口不能插入视频！</translation>
    </message>
    <message>
        <source>SimpleText window can&apos;t insert colored text!</source>
        <translation>单行文本窗口不能插入炫彩文字！</translation>
    </message>
    <message>
        <source>SimpleTextFileWindow</source>
        <translation>单行文本窗口</translation>
    </message>
    <message>
        <source>Single Text</source>
        <translation>单行文本</translation>
    </message>
    <message>
        <source>Single Text Edit</source>
        <translation>单行文本编辑</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Template file (*.kvtempl)</source>
        <translation>模板文件 (*.kvtempl)</translation>
    </message>
    <message>
        <source>Templet act saved successful!</source>
        <translation>模板节目保存成功！</translation>
    </message>
    <message>
        <source>TempletAct</source>
        <translation>模板节目</translation>
    </message>
    <message>
        <source>TempletActContent</source>
        <translation>模板窗口</translation>
    </message>
    <message>
        <source>The pix file not exist!</source>
        <translation>图片文件不存在！</translation>
    </message>
    <message>
        <source>The template could not be written to %1.</source>
        <translation>模板无法写入 %1。</translation>
    </message>
    <message>
        <source>The weather forecast requires a clear network. Please check your network connection!</source>
        <translation>天气预报需要网络畅通，请检查网络连接！</translation>
    </message>
    <message>
        <source>Timing element only must to be inserted into the common file window !</source>
        <translation>计时只能插入到普通文件窗口中！</translation>
    </message>
    <message>
        <source>TopColoredTextWindow</source>
        <translation>顶层炫彩文字窗口</translation>
    </message>
    <message>
        <source>TopEpisodes</source>
        <translation>顶层节目</translation>
    </message>
    <message>
        <source>TopMultipleMediaWindow</source>
        <translation>顶层多媒体窗口</translation>
    </message>
    <message>
        <source>TopSimpleTextWindow</source>
        <translation>顶层单行文本窗口</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Video Files(</source>
        <translation>视频文件(</translation>
    </message>
    <message>
        <source>Wait please...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Weather element only must to be inserted into the common file window !</source>
        <translation>天气只能插入到普通文件窗口中！</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文档</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>WinPrint</source>
        <translation>屏幕截取</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>北京时间</translation>
    </message>
</context>
<context>
    <name>controlPlayWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>deleteColumn</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Delete Column/Row</source>
        <translation>删除行/列</translation>
    </message>
    <message>
        <source>Delete Selectd Column</source>
        <translation>删除选中的列</translation>
    </message>
    <message>
        <source>Delete Selectd Row</source>
        <translation>删除选中的行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>insertrow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Insert the row or column</source>
        <translation>插入行或列</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Num:</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
</context>
<context>
    <name>selecttableitem</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Access to access, if the table name contain 
characters.Need to set the access permissions.
Under the 2010 version of the access 
permissions The default is the admin of
 MSysObjects no permission!Including the 
query Open your ACCESS database, then
Tools - &gt; options - &gt; view - &gt; hidden object,
 system object In front of the check.
Tools - &gt; security - &gt; users and groups
MSysObjects selected in the object name, then 
set its permissions can directly read 
permissions.
The 2010 version access permissions.
Right-click on the table of the navigation 
bar, select the navigation options.Check 
below, display system object.permissions
Select the information in the file, in the
 management of users and permissions, select 
the user and group permissions Choose the 
MSysObjects object names in the permissions, 
then check the read data.</source>
        <translation>Access 数据库：表名含有字符时，
需要设置 Access 的访问权限。
2010 以前版本的 Access 权限：
默认 admin 对 MSysObjects 没有权限，
查询也包括在内。打开你的 ACCESS 数据库，
然后在“工具 -&gt; 选项 -&gt; 视图”中
勾选“隐藏对象”和“系统对象”；
在“工具 -&gt; 安全 -&gt; 用户与组权限”中，
于对象名称里选中 MSysObjects，
再给它设置可以直接读取的权限。
2010 版本的 Access 权限：
右键单击导航栏中的表，选择“导航选项”，
勾选下方的“显示系统对象”。
权限：在“文件”的“信息”中，
打开“管理用户和权限”，选择用户与组权限，
在权限里选择对象名称 MSysObjects，
然后勾选“读取数据”。</translation>
    </message>
    <message>
        <source>Select Table Item</source>
        <translation>选择表格项</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>selecttablends</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select Table NDS</source>
        <translation>选择数据源</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>SQL Sever</source>
        <translation>SQL Server</translation>
    </message>
</context>
<context>
    <name>tablesqledit</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>SQL Edit</source>
        <translation>SQL 编辑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
</context>
<context>
    <name>ColorLedScreen</name>
    <message>
        <source>LED1</source>
        <translation>屏幕1</translation>
    </message>
</context>
<context>
    <name>DisplayScreenWidget</name>
    <message>
        <source>LED</source>
        <translation>屏幕</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Start Pos: X:%1 Y:%2 ;End Pos: X:%3 Y:%4;</source>
        <translation>起点：X:%1 Y:%2；终点：X:%3 Y:%4；</translation>
    </message>
</context>
<context>
    <name>OdbcSourceDialog</name>
    <message>
        <source>Select Data Source</source>
        <translation>选择数据源</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OfficeProcess</name>
    <message>
        <source>Wait please...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>warning !</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Process exception!</source>
        <translation>处理进程异常！</translation>
    </message>
    <message>
        <source>Importing failed! The reason may be: this file is being editing now or the office version you installed don&apos;t support the operation and perhaps this file had been damaged.</source>
        <translation>导入失败！原因可能是：该文件正在被编辑，或所安装的 Office 版本不支持此操作，也可能该文件已损坏。</translation>
    </message>
    <message>
        <source>Obtain workbooks has failed!</source>
        <translation>获取工作簿失败！</translation>
    </message>
    <message>
        <source>The worksheet is too large to show: it holds more than %L1 cells or %L2 characters of text.</source>
        <translation>工作表太大，无法显示：超过 %L1 个单元格或 %L2 个文字字符。</translation>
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
<context>
    <name>VideoOut</name>
    <message>
        <source>no message engine</source>
        <translation>没有消息引擎</translation>
    </message>
</context>
<context>
    <name>FileOut</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>DisplayDeviceManager</name>
    <message>
        <source>no message engine</source>
        <translation>没有消息引擎</translation>
    </message>
    <message>
        <source>no window holds the screens&apos; output windows</source>
        <translation>没有承载各屏幕输出窗口的窗口</translation>
    </message>
</context>
<context>
    <name>StyledTextEditor</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
</TS>
