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
</context>
<context>
    <name>menuWidget</name>
    <message>
        <source>Orvexa</source>
        <translation>Orvexa 播放器</translation>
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
</TS>
