<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FirmwareUpdateBusy</name>
    <message>
        <source>A card firmware update is running: nothing else is sent to the cards until it ends. Try again then.</source>
        <translation>正在升级卡的固件：升级结束之前不向卡发送其他任何数据。请在升级结束后再试。</translation>
    </message>
    <message>
        <source>A card firmware update is running: the network adapter stays %1 until it ends. Try again then.</source>
        <translation>正在升级卡的固件：升级结束之前网卡保持为 %1。请在升级结束后再试。</translation>
    </message>
</context>
<context>
    <name>FindUpdateDialog</name>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
    <message><source>Find</source><translation>查找</translation></message>
    <message>
        <source>FindUpdateDialog</source>
        <translation>查找升级</translation>
    </message>
</context>
<context>
    <name>MultiFuncCardAudioWidget</name>
    <message><source>MultiFuncCard</source><translation>多功能卡</translation></message>
    <message><source>Audio Status:</source><translation>音频状态：</translation></message>
    <message><source>open</source><translation>打开</translation></message>
    <message><source>close</source><translation>关闭</translation></message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>MultiFuncCardDiaLog</name>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No record of the card %1 is known: search for it again before using it.</source>
        <translation>没有卡 %1 的记录：请先重新搜索该卡再使用。</translation>
    </message>
    <message>
        <source>%1 holds the record of the card %2.</source>
        <translation>%1 中是卡 %2 的记录。</translation>
    </message>
    <message>
        <source>These card files belong to other cards and were not taken; each card keeps its own MAC. Search for the cards again to use them.</source>
        <translation>以下卡文件属于其他卡，未被采用；每张卡保留自己的 MAC。请重新搜索这些卡后再使用。</translation>
    </message>
    <message><source>Add</source><translation>添加</translation></message>
    <message><source>Rename</source><translation>重命名</translation></message>
    <message><source>Refresh</source><translation>刷新</translation></message>
    <message><source>Power</source><translation>电源</translation></message>
    <message><source>Monitor</source><translation>监控</translation></message>
    <message><source>Audio</source><translation>音频</translation></message>
    <message><source>Device</source><translation>设备</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message>
        <source>MultiFuncCardDiaLog</source>
        <translation>多功能卡</translation>
    </message>
</context>
<context>
    <name>MultiFuncCardMonitorWidget</name>
    <message>
        <source>Paused while a firmware update runs</source>
        <translation>固件升级期间暂停</translation>
    </message>
    <message><source>Refresh</source><translation>刷新</translation></message>
    <message><source>On-board Monitor Data</source><translation>板载监控数据</translation></message>
    <message><source>Temperature:</source><translation>温度：</translation></message>
    <message><source>Humidity:</source><translation>湿度：</translation></message>
    <message><source>Smoke Degree:</source><translation>烟雾浓度：</translation></message>
    <message><source>Brightness:</source><translation>亮度：</translation></message>
    <message><source>Degrees </source><translation>度 </translation></message>
    <message><source>Data acquisition time:</source><translation>数据采集时间：</translation></message>
    <message><source>Setting</source><translation>设置</translation></message>
    <message><source>Refresh Setting</source><translation>刷新设置</translation></message>
    <message><source>Auto Refresh</source><translation>自动刷新</translation></message>
    <message><source>Refresh Cycle:</source><translation>刷新周期：</translation></message>
    <message><source> S</source><translation> 秒</translation></message>
    <message><source>ok</source><translation>确定</translation></message>
    <message>
        <source>MultiFuncCardMonitorWidget</source>
        <translation>多功能卡监控</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message><source>Device Mac:</source><translation>设备MAC：</translation></message>
    <message><source>Old Name:</source><translation>原名称：</translation></message>
    <message><source>New Name:</source><translation>新名称：</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Input error</source><translation>输入错误</translation></message>
    <message><source>The Device name can not be empty, please input again!</source><translation>设备名称不能为空，请重新输入！</translation></message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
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
    <message>
        <source>PopupDialog</source>
        <translation>弹出对话框</translation>
    </message>
</context>
<context>
    <name>SearchMultiFuncCard</name>
    <message>
        <source>More than one card answered with the MAC %1: they are listed once and cannot be told apart.</source>
        <translation>有多张卡以 MAC %1 应答：它们只列出一次，无法区分。</translation>
    </message>
    <message><source>Network Setting</source><translation>网络设置</translation></message>
    <message><source>Series Setting</source><translation>串口设置</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
    <message><source>Send Mode</source><translation>通信方式</translation></message>
    <message><source>Network</source><translation>网络</translation></message>
    <message><source>Send Card</source><translation>发送卡</translation></message>
    <message><source>Serial ports</source><translation>串口</translation></message>
    <message><source>Select Network Devices: </source><translation>选择网卡：</translation></message>
    <message><source>Network State:</source><translation>网络状态：</translation></message>
    <message><source>Search
MultiFuncCard</source><translation>搜索
多功能卡</translation></message>
    <message><source>No.</source><translation>序号</translation></message>
    <message><source>Mac Address</source><translation>MAC地址</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message><source>Zerur</source><translation>错误</translation></message>
    <message><source>Network anomalies, please check the network!</source><translation>网络异常，请检查网络！</translation></message>
    <message><source>Find Device</source><translation>查找设备</translation></message>
    <message><source>SendCard table can not be empty.</source><translation>发送卡列表不能为空。</translation></message>
    <message>
        <source>OFF</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>SerachMultiFuncCard</source>
        <translation>查找多功能卡</translation>
    </message>
</context>
<context>
    <name>SendSettingDialog</name>
    <message><source>Sending Setting</source><translation>发送设置</translation></message>
    <message><source>Search
SendingCard</source><translation>搜索
发送卡</translation></message>
    <message><source>Search
MultiFuncCard</source><translation>搜索
多功能卡</translation></message>
    <message><source>No.</source><translation>序号</translation></message>
    <message><source>Com</source><translation>串口</translation></message>
    <message><source>Reslution</source><translation>分辨率</translation></message>
    <message><source>Width</source><translation>宽</translation></message>
    <message><source>Height</source><translation>高</translation></message>
    <message><source>Location</source><translation>位置</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message><source>SendNum</source><translation>发送卡号</translation></message>
    <message><source>Port</source><translation>端口</translation></message>
    <message><source>Mac Address</source><translation>MAC地址</translation></message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message><source>Please Wait</source><translation>请稍候</translation></message>
</context>
<context>
    <name>BrighManage</name>
    <message><source>Brigh Manage</source><translation>亮度管理</translation></message>
    <message><source>Check All</source><translation>全选</translation></message>
    <message><source>Invert</source><translation>反选</translation></message>
    <message><source>Clear</source><translation>清除</translation></message>
    <message><source>Refresh</source><translation>刷新</translation></message>
    <message><source>Power Supply Control</source><translation>电源控制</translation></message>
    <message><source>Open</source><translation>开屏</translation></message>
    <message><source>ShutDown</source><translation>关屏</translation></message>
    <message><source>Brightness:</source><translation>亮度：</translation></message>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>Name</source><translation>名称</translation></message>
    <message><source>Screen</source><translation>屏幕</translation></message>
    <message><source>IP</source><translation>IP</translation></message>
    <message><source>Brightness</source><translation>亮度</translation></message>
    <message><source>State</source><translation>状态</translation></message>
    <message><source>On</source><translation>开</translation></message>
    <message><source>Off</source><translation>关</translation></message>
    <message><source>Zerur</source><translation>错误</translation></message>
    <message><source>Please select PlayerBox!</source><translation>请选择播放盒！</translation></message>
    <message><source>The list is empty!</source><translation>列表为空！</translation></message>
    <message><source>The player boxes' power is not switched in this working mode.</source><translation>此工作模式下不切换播放盒的电源。</translation></message>
</context>
<context>
    <name>PlayWinPrint</name>
    <message><source>Output Area</source><translation>输出区域</translation></message>
    <message><source>Select Area</source><translation>选择区域</translation></message>
    <message><source>StartX:</source><translation>起点X：</translation></message>
    <message><source>StartY:</source><translation>起点Y：</translation></message>
    <message><source>Width:</source><translation>宽度：</translation></message>
    <message><source>Height:</source><translation>高度：</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
</context>
<context>
    <name>ImageWidget</name>
    <message><source>Start Pos: X:%1 Y:%2 ;End Pos: X:%3 Y:%4;</source><translation>起点: X:%1 Y:%2 ;终点: X:%3 Y:%4;</translation></message>
</context>
<context>
    <name>HardwareSettingDialog</name>
    <message><source>Screen Setting</source><translation>显示屏设置</translation></message>
    <message><source>Send Mode</source><translation>发送模式</translation></message>
    <message><source>Network</source><translation>网口</translation></message>
    <message><source>Send Card</source><translation>发送卡</translation></message>
    <message><source>MediaCrate</source><translation>播放盒</translation></message>
    <message><source>Network Setting</source><translation>网络设置</translation></message>
    <message><source>Select Network Devices:</source><translation>选择网卡：</translation></message>
    <message><source>Refresh Rate:</source><translation>刷新率：</translation></message>
    <message><source>Network State:</source><translation>网络状态：</translation></message>
    <message><source>Advance Setting</source><translation>高级设置</translation></message>
    <message><source>Start X:</source><translation>起点X：</translation></message>
    <message><source>Start Y:</source><translation>起点Y：</translation></message>
    <message><source>Width:</source><translation>宽度：</translation></message>
    <message><source>Height:</source><translation>高度：</translation></message>
    <message><source>Find
ScanCard</source><translation>查找
接收卡</translation></message>
    <message><source>Sending Setting</source><translation>发送设置</translation></message>
    <message><source>Card Info</source><translation>接收卡信息</translation></message>
    <message><source>Close</source><translation>关闭</translation></message>
    <message>
        <source>StartX:</source>
        <translation>起点X：</translation>
    </message>
    <message>
        <source>StartY:</source>
        <translation>起点Y：</translation>
    </message>
    <message>
        <source>Applay</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Control Area</source>
        <translation>控制区域</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>多屏</translation>
    </message>
    <message>
        <source>Multi-Screen Combination / Sync</source>
        <translation>多屏组合 / 同步</translation>
    </message>
    <message>
        <source>Screens:</source>
        <translation>屏幕数：</translation>
    </message>
    <message>
        <source>Top Screen</source>
        <translation>屏幕置顶</translation>
    </message>
</context>
<context>
    <name>HardwareSetting</name>
    <message><source>Number</source><translation>序号</translation></message>
    <message><source>Width</source><translation>宽度</translation></message>
    <message><source>Height</source><translation>高度</translation></message>
    <message><source>ScanMode(1/x)</source><translation>扫描方式(1/x)</translation></message>
    <message><source>ModuleType</source><translation>模组类型</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message><source>Low(10)</source><translation>低(10)</translation></message>
    <message><source>Standard(25)</source><translation>标准(25)</translation></message>
    <message><source>High(40)</source><translation>高(40)</translation></message>
    <message><source>Find
SendingCard</source><translation>查找
发送卡</translation></message>
    <message><source>Find
MediaCrate</source><translation>查找
播放盒</translation></message>
    <message><source>Find W1</source><translation>查找 W1</translation></message>
    <message><source>OFF</source><translation>断开</translation></message>
    <message><source>unknown</source><translation>未知</translation></message>
    <message><source>%1 (missing)</source><translation>%1（未找到）</translation></message>
    <message><source>%1 (taken: the only adapter with a link)</source><translation>%1（自动选用：唯一连通的网卡）</translation></message>
    <message><source>Zerur</source><translation>提示</translation></message>
    <message><source>Network anomalies, please check the network!</source><translation>网络异常，请检查网络！</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
    <message><source>Find</source><translation>查找</translation></message>
    <message><source>Save led list file</source><translation>保存显示屏列表文件</translation></message>
    <message><source>Screen Parameter Files (*.kvprj)</source><translation>显示屏参数文件 (*.kvprj)</translation></message>
    <message><source>parameters setting</source><translation>参数设置</translation></message>
</context>
<context>
    <name>HardwareSendSetting</name>
    <message><source>Location</source><translation>位置</translation></message>
    <message><source>Addr</source><translation>地址</translation></message>
    <message><source>Com</source><translation>串口</translation></message>
    <message><source>Width</source><translation>宽度</translation></message>
    <message><source>Height</source><translation>高度</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
    <message><source>Find</source><translation>查找</translation></message>
    <message><source>Apply</source><translation>应用</translation></message>
    <message><source>No player box answered!</source><translation>没有播放盒应答！</translation></message>
</context>
<context>
    <name>HardwareSendSettingDialog</name>
    <message><source>Location</source><translation>位置</translation></message>
    <message><source>Com</source><translation>串口</translation></message>
    <message><source>Width</source><translation>宽度</translation></message>
    <message><source>Height</source><translation>高度</translation></message>
    <message><source>Reslution</source><translation>分辨率</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message><source>Sending#</source><translation>发送卡号</translation></message>
    <message><source>Port</source><translation>网口</translation></message>
    <message><source>Count</source><translation>数量</translation></message>
    <message><source>Sum</source><translation>合计</translation></message>
    <message><source>Find
SendingCard</source><translation>查找
发送卡</translation></message>
    <message><source>Find
ScanCard</source><translation>查找
接收卡</translation></message>
    <message><source>DisplayAll</source><translation>全部显示</translation></message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>cardUpdateDialog</name>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
    <message>
        <source>Search Progress</source>
        <translation>查找进度</translation>
    </message>
</context>
<context>
    <name>DisplayAllList</name>
    <message><source>Display All List</source><translation>全部接收卡列表</translation></message>
    <message><source>Number</source><translation>序号</translation></message>
    <message><source>Sending#</source><translation>发送卡号</translation></message>
    <message><source>Prot</source><translation>网口</translation></message>
    <message><source>Width</source><translation>宽度</translation></message>
    <message><source>Height</source><translation>高度</translation></message>
    <message><source>ScanMode(1/x)</source><translation>扫描方式(1/x)</translation></message>
    <message><source>ModuleType</source><translation>模组类型</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message><source>Detect</source><translation>检测</translation></message>
    <message><source>Refresh</source><translation>刷新</translation></message>
    <message><source>Close</source><translation>关闭</translation></message>
</context>
<context>
    <name>SendingBoardSetting</name>
    <message><source>Send Card Display Mode</source><translation>发送卡显示模式</translation></message>
    <message><source>Send Resolution:</source><translation>发送分辨率：</translation></message>
    <message><source>Screen Resolution:</source><translation>屏幕分辨率：</translation></message>
    <message><source>Refresh</source><translation>刷新</translation></message>
    <message><source>Advanced</source><translation>高级</translation></message>
    <message><source>Screen Size</source><translation>屏幕尺寸</translation></message>
    <message><source>Location</source><translation>位置</translation></message>
    <message><source>Width</source><translation>宽度</translation></message>
    <message><source>Height</source><translation>高度</translation></message>
    <message><source>Reslution</source><translation>刷新率</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message><source>Set the board display mode</source><translation>设置发送卡显示模式</translation></message>
    <message><source>Screen Zoom</source><translation>屏幕缩放</translation></message>
    <message><source>Display Width:</source><translation>显示宽度：</translation></message>
    <message><source>Display Height:</source><translation>显示高度：</translation></message>
    <message><source>Width Ratio:</source><translation>宽度比例：</translation></message>
    <message><source>Height Ratio:</source><translation>高度比例：</translation></message>
    <message><source>No Signal Display:</source><translation>无信号显示：</translation></message>
    <message><source>Black screen</source><translation>黑屏</translation></message>
    <message><source>Image</source><translation>图片</translation></message>
    <message><source>Image File:</source><translation>图片文件：</translation></message>
    <message><source>Browse</source><translation>浏览</translation></message>
    <message><source>Send</source><translation>发送</translation></message>
    <message><source>SendCard Resolution:</source><translation>发送卡分辨率：</translation></message>
    <message><source>Custom</source><translation>自定义</translation></message>
    <message><source>Refresh Rate:</source><translation>刷新率：</translation></message>
    <message><source>LED Screen Setting</source><translation>LED屏设置</translation></message>
    <message><source>Network 1:</source><translation>网口1：</translation></message>
    <message><source>Network 2:</source><translation>网口2：</translation></message>
    <message><source>Start x:</source><translation>起点x：</translation></message>
    <message><source>Start y:</source><translation>起点y：</translation></message>
    <message><source>Resolution:</source><translation>分辨率：</translation></message>
    <message><source>Screen rotate</source><translation>屏幕旋转</translation></message>
    <message><source>Rotate:</source><translation>旋转：</translation></message>
    <message><source>Auto Brightness Setting</source><translation>自动亮度设置</translation></message>
    <message><source>Set Brightness Map</source><translation>设置亮度表</translation></message>
    <message><source>NOTE: Need the Light Sensor support.</source><translation>注意：需要光感探头支持。</translation></message>
    <message><source>Sync Opartion</source><translation>同步操作</translation></message>
    <message><source>Frame Sync Enable</source><translation>帧同步使能</translation></message>
    <message><source>Interval Frame Output</source><translation>隔帧输出</translation></message>
    <message><source>Change Send Card Addr</source><translation>修改发送卡地址</translation></message>
    <message><source>Alter</source><translation>修改</translation></message>
    <message><source>Audio</source><translation>音频</translation></message>
    <message><source>Enable Audio output</source><translation>启用音频输出</translation></message>
    <message><source>NOTE: Need the multi function Card  support.</source><translation>注意：需要多功能卡支持。</translation></message>
    <message><source>Set</source><translation>设置</translation></message>
    <message><source>Send card list is empty, please search again!</source><translation>发送卡列表为空，请重新搜索！</translation></message>
    <message><source>Select Image</source><translation>选择图片</translation></message>
    <message><source>Image Files (*.jpeg *.jpg *.bmp *.png)</source><translation>图片文件 (*.jpeg *.jpg *.bmp *.png)</translation></message>
    <message><source>Image File is null!</source><translation>图片文件为空！</translation></message>
    <message><source>Ok</source><translation>确定</translation></message>
    <message><source>The width can't wider than 2048 when height less than 512,do you continue to send data? </source><translation>高度不超过512时宽度不能大于2048，是否继续发送数据？</translation></message>
    <message><source>The width can't wider than 1024 when height greater than 512,do you continue to send data? </source><translation>高度大于512时宽度不能大于1024，是否继续发送数据？</translation></message>
    <message><source>Yes</source><translation>是</translation></message>
    <message><source>No</source><translation>否</translation></message>
    <message><source>Display Card resolution be equal or greater than Screen resolution!</source><translation>显卡分辨率须大于或等于屏幕分辨率！</translation></message>
    <message><source>The current load is greater than 650,000 points, please check Interval Frame Output in send card interface.</source><translation>当前带载大于65万点，请在发送卡界面勾选隔帧输出。</translation></message>
    <message>
        <source>Com</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>赫兹</translation>
    </message>
</context>
<context>
    <name>Quenmar</name>
    <message><source>Quenmar</source><translation>显示屏配置</translation></message>
    <message><source>Screen Config</source><translation>显示屏配置</translation></message>
    <message><source>Brightness</source><translation>亮度</translation></message>
    <message><source>Display Control</source><translation>显示控制</translation></message>
    <message><source>Function Card</source><translation>多功能卡</translation></message>
    <message><source>Test</source><translation>测试</translation></message>
    <message><source>LED Screen Info</source><translation>显示屏信息</translation></message>
    <message><source>Communicate Port</source><translation>通讯端口</translation></message>
    <message><source>Device</source><translation>设备</translation></message>
    <message><source>Count</source><translation>数量</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message><source>System</source><translation>系统</translation></message>
    <message><source>Screen Test</source><translation>屏幕测试</translation></message>
    <message><source>Language</source><translation>语言</translation></message>
    <message><source>Help</source><translation>帮助</translation></message>
    <message><source>Reconnect</source><translation>重新连接</translation></message>
    <message><source>Firmware Update</source><translation>固件升级</translation></message>
    <message><source>Global Testing</source><translation>全局测试</translation></message>
    <message><source>Gray Level Setting</source><translation>灰度设置</translation></message>
    <message><source>Gray Level Increase Progressively</source><translation>灰度渐增</translation></message>
    <message><source>Dalm Testing</source><translation>老化测试</translation></message>
    <message><source>Grid Testing</source><translation>网格测试</translation></message>
    <message><source>Dot Array Testing</source><translation>点阵测试</translation></message>
    <message><source>Chinese(Simple)</source><translation>简体中文</translation></message>
    <message><source>Chinese(Traditional)</source><translation>繁体中文</translation></message>
    <message><source>English</source><translation>English</translation></message>
    <message><source>User Manual</source><translation>用户手册</translation></message>
    <message><source>About</source><translation>关于</translation></message>
    <message><source>About Quenmar</source><translation>关于</translation></message>
    <message><source>Quenmar Version:</source><translation>版本：</translation></message>
</context>
<context>
    <name>Calibrex</name>
    <message><source>Zerur</source><translation>提示</translation></message>
    <message><source>Yes</source><translation>是</translation></message>
    <message><source>Please close "PlayerBox Cluster Manage" interface!</source><translation>请先关闭“播放盒集群管理”界面！</translation></message>
    <message><source>Please close "Display Settings" interface!</source><translation>请先关闭“显示屏设置”界面！</translation></message>
    <message><source>Please close "Adjust Brightness/Power Management" interface!</source><translation>请先关闭“亮度调节/电源管理”界面！</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
    <message><source>Find</source><translation>查找</translation></message>
    <message><source>Open Image File</source><translation>打开升级文件</translation></message>
    <message><source>Image file(*.kvcode);;All files(*.*)</source><translation>升级文件(*.kvcode);;所有文件(*.*)</translation></message>
</context>
<context>
    <name>AcceptorSettingPanel</name>
    <message>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Blue-Green-Red</source>
        <translation>蓝-绿-红</translation>
    </message>
    <message>
        <source>Blue-Red-Green</source>
        <translation>蓝-红-绿</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1（第 %2 行）</translation>
    </message>
    <message>
        <source>Cannot load file %1:
%2</source>
        <translation>无法加载文件 %1：
%2</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2</source>
        <translation>无法读取文件 %1：
%2</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Data high</source>
        <translation>数据高</translation>
    </message>
    <message>
        <source>Data low</source>
        <translation>数据低</translation>
    </message>
    <message>
        <source>Found no W1 card, can not be set!</source>
        <translation>未找到 W1 卡，无法设置！</translation>
    </message>
    <message>
        <source>Found no receiving card, can not be set!</source>
        <translation>未找到接收卡，无法设置！</translation>
    </message>
    <message>
        <source>Full Color</source>
        <translation>全彩</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Green-Blue-Red</source>
        <translation>绿-蓝-红</translation>
    </message>
    <message>
        <source>Green-Red-Blue</source>
        <translation>绿-红-蓝</translation>
    </message>
    <message>
        <source>Indoor routine P3P2.5-0</source>
        <translation>室内常规 P3P2.5-0</translation>
    </message>
    <message>
        <source>Indoor routine P4P5-0</source>
        <translation>室内常规 P4P5-0</translation>
    </message>
    <message>
        <source>Indoor routine P4P5-48</source>
        <translation>室内常规 P4P5-48</translation>
    </message>
    <message>
        <source>Load led screen parameters file</source>
        <translation>加载 LED 屏幕参数文件</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OE Hight</source>
        <translation>OE 高</translation>
    </message>
    <message>
        <source>OE Low</source>
        <translation>OE 低</translation>
    </message>
    <message>
        <source>Outdoor routine P5P6-160</source>
        <translation>户外常规 P5P6-160</translation>
    </message>
    <message>
        <source>Outdoor routine P5P6-59</source>
        <translation>户外常规 P5P6-59</translation>
    </message>
    <message>
        <source>Outdoor routine P5P6-95</source>
        <translation>户外常规 P5P6-95</translation>
    </message>
    <message>
        <source>Outdoor routine P5P6-96</source>
        <translation>户外常规 P5P6-96</translation>
    </message>
    <message>
        <source>Outdoor routine P8P10-24</source>
        <translation>户外常规 P8P10-24</translation>
    </message>
    <message>
        <source>Outdoor routine P8P10-5</source>
        <translation>户外常规 P8P10-5</translation>
    </message>
    <message>
        <source>Outdoor routine P8P10-7</source>
        <translation>户外常规 P8P10-7</translation>
    </message>
    <message>
        <source>Outdoor routine P8P10-8</source>
        <translation>户外常规 P8P10-8</translation>
    </message>
    <message>
        <source>Parameter Files (*.kvattr)</source>
        <translation>参数文件 (*.kvattr)</translation>
    </message>
    <message>
        <source>Parameter is not saved to the hardware, you want to save now?</source>
        <translation>参数尚未保存到硬件，是否现在保存？</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Red-Blue-Green</source>
        <translation>红-蓝-绿</translation>
    </message>
    <message>
        <source>Red-Green-Blue</source>
        <translation>红-绿-蓝</translation>
    </message>
    <message>
        <source>Save led screen parameters file</source>
        <translation>保存 LED 屏幕参数文件</translation>
    </message>
    <message>
        <source>Screen Parameter Files (*.kvattr)</source>
        <translation>屏幕参数文件 (*.kvattr)</translation>
    </message>
    <message>
        <source>Sending Board</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source>Single Color</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>WARAING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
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
        <source>With 138</source>
        <translation>有138</translation>
    </message>
    <message>
        <source>Without 138_1</source>
        <translation>无138_1</translation>
    </message>
    <message>
        <source>Without 138_2</source>
        <translation>无138_2</translation>
    </message>
    <message>
        <source>The file is not an led version 1.0 file.</source>
        <translation>此文件不是 1.0 版本的 LED 文件。</translation>
    </message>
</context>
<context>
    <name>AdvancedSetup</name>
    <message>
        <source>Advanced Setup</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Bisect</source>
        <translation>二等分</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <source>Break time:</source>
        <translation>间隔时间：</translation>
    </message>
    <message>
        <source>Clock Duty</source>
        <translation>时钟占空比</translation>
    </message>
    <message>
        <source>Clock end:</source>
        <translation>时钟结束：</translation>
    </message>
    <message>
        <source>Clock start:</source>
        <translation>时钟开始：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Driver chip:</source>
        <translation>驱动芯片：</translation>
    </message>
    <message>
        <source>Expand output:</source>
        <translation>扩展输出：</translation>
    </message>
    <message>
        <source>Extended 20 sets of data</source>
        <translation>扩展20组数据</translation>
    </message>
    <message>
        <source>Latch width:</source>
        <translation>锁存宽度：</translation>
    </message>
    <message>
        <source>Lock end:</source>
        <translation>锁存结束：</translation>
    </message>
    <message>
        <source>Lock start:</source>
        <translation>锁存开始：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Right Mirror</source>
        <translation>右镜像</translation>
    </message>
    <message>
        <source>STB and Break Time</source>
        <translation>STB 和间隔时间</translation>
    </message>
    <message>
        <source>Use D31 for &apos;E&apos; signal </source>
        <translation>E 信号使用 D31 </translation>
    </message>
</context>
<context>
    <name>AutoChangeBrightnessDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Auto Brightness Setting</source>
        <translation>自动亮度设置</translation>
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
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Do you want to delete all the itmes?</source>
        <translation>是否删除所有项？</translation>
    </message>
    <message>
        <source>Do you want to delete line %1?</source>
        <translation>是否删除第 %1 行？</translation>
    </message>
    <message>
        <source>Enable Auto Brightness</source>
        <translation>启用自动亮度</translation>
    </message>
    <message>
        <source>Environment  luminous</source>
        <translation>环境亮度</translation>
    </message>
    <message>
        <source>Environment luminous intensity (Lm)</source>
        <translation>环境光照度 (Lm)</translation>
    </message>
    <message>
        <source>Environment luminous intensity error,please modify!</source>
        <translation>环境光照度有误，请修改！</translation>
    </message>
    <message>
        <source>Environment luminous:</source>
        <translation>环境亮度：</translation>
    </message>
    <message>
        <source>Function Card</source>
        <translation>多功能卡</translation>
    </message>
    <message>
        <source>Graph mode</source>
        <translation>图形模式</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>列表模式</translation>
    </message>
    <message>
        <source>Lm</source>
        <translation>流明</translation>
    </message>
    <message>
        <source>Minimum environment luminous brightness graduation:</source>
        <translation>最低环境亮度等级：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Note:Double click item to edit</source>
        <translation>注意：双击项目进行编辑</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>屏幕亮度</translation>
    </message>
    <message>
        <source>Screen brightness (%)</source>
        <translation>屏幕亮度 (%)</translation>
    </message>
    <message>
        <source>Screen brightness:</source>
        <translation>屏幕亮度：</translation>
    </message>
    <message>
        <source>Send card</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source>Sensor located:</source>
        <translation>传感器位置：</translation>
    </message>
    <message>
        <source>Set brightness Map</source>
        <translation>设置亮度映射</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>页1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>页2</translation>
    </message>
    <message>
        <source>WARAING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>You can only add up to 16 records!</source>
        <translation>最多只能添加16条记录！</translation>
    </message>
</context>
<context>
    <name>CentralHub</name>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>ClusterManagement</name>
    <message>
        <source> Select Invert</source>
        <translation> 反选</translation>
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
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cluster Management</source>
        <translation>集群管理</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Export to USB</source>
        <translation>导出到 U 盘</translation>
    </message>
    <message>
        <source>Facility
 Refresh </source>
        <translation>设备
刷新 </translation>
    </message>
    <message>
        <source>Facility
 Relevancy </source>
        <translation>设备
关联 </translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Link State</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>PlayerBox Name</source>
        <translation>播放盒名称</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send State</source>
        <translation>发送状态</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>The contents you sent is null!</source>
        <translation>发送的内容为空！</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>its password is not proved</source>
        <translation>其密码未经验证</translation>
    </message>
    <message>
        <source>the screen name leads out of the project folder</source>
        <translation>屏幕名称指向工程文件夹之外</translation>
    </message>
    <message>
        <source>The project did not reach these player boxes:</source>
        <translation>以下播放盒未收到工程：</translation>
    </message>
</context>
<context>
    <name>ClusterRelevance</name>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>ChangePassword</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Cluster Relevance</source>
        <translation>集群关联</translation>
    </message>
    <message>
        <source>Facility ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Load Facility</source>
        <translation>加载设备</translation>
    </message>
    <message>
        <source>Modify the SSID is completed, will reload the list!</source>
        <translation>SSID 修改完成，将重新加载列表！</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>NetWorkConfig has saved to the U disk!</source>
        <translation>网络配置已保存到 U 盘！</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>Password mistake!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>Retrieve 
password</source>
        <translation>找回
密码</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>The list is empty!</source>
        <translation>列表为空！</translation>
    </message>
    <message>
        <source>To upgrade the APP before must upgrade libpcap, ever has escalated libpcap?</source>
        <translation>升级程序前必须先升级 libpcap，是否已升级 libpcap？</translation>
    </message>
    <message>
        <source>U Disk Change Network</source>
        <translation>U 盘修改网络</translation>
    </message>
    <message>
        <source>UpDate PlayerBox</source>
        <translation>升级播放盒</translation>
    </message>
    <message>
        <source>Upgrade is complete, please restart!</source>
        <translation>升级完成，请重新启动！</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Wifi Manage</source>
        <translation>WiFi 管理</translation>
    </message>
    <message>
        <source>Wired network</source>
        <translation>有线网络</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 is no image a player box installs: nothing is sent.</source>
        <translation>%1 不是播放盒可安装的镜像：未发送任何内容。</translation>
    </message>
    <message>
        <source>The image did not reach %1: %2</source>
        <translation>镜像未送达 %1：%2</translation>
    </message>
</context>
<context>
    <name>ComplexEdit</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Unit Box</source>
        <translation>箱体</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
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
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>SendingBoard:</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Scan Board:</source>
        <translation>接收卡：</translation>
    </message>
</context>
<context>
    <name>ComplexSetting</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Apply Complex Screen</source>
        <translation>应用复杂屏</translation>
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
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Sending#</source>
        <translation>发送卡号</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>StartX</source>
        <translation>起点X</translation>
    </message>
    <message>
        <source>StartY</source>
        <translation>起点Y</translation>
    </message>
</context>
<context>
    <name>CustomUnitBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Custom unitBox</source>
        <translation>自定义箱体</translation>
    </message>
    <message>
        <source>Do you want to cancel the setting ?</source>
        <translation>是否取消设置？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Enable custom unitBox</source>
        <translation>启用自定义箱体</translation>
    </message>
    <message>
        <source>Please enter the information of the unitBox</source>
        <translation>请输入箱体信息</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>Scan mode:</source>
        <translation>扫描方式：</translation>
    </message>
</context>
<context>
    <name>DalmTestDlg</name>
    <message>
        <source>Blue gradual</source>
        <translation>蓝色渐变</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dalm Test</source>
        <translation>走点测试</translation>
    </message>
    <message>
        <source>Green gradual</source>
        <translation>绿色渐变</translation>
    </message>
    <message>
        <source>Red gradual</source>
        <translation>红色渐变</translation>
    </message>
</context>
<context>
    <name>DataGroupSwapDlg</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Data Group Swap</source>
        <translation>数据组交换</translation>
    </message>
    <message>
        <source>Data group sequence</source>
        <translation>数据组顺序</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>The data group sequence is not the default value and Data Group Swap is not enable,whether enable this function!</source>
        <translation>数据组顺序不是默认值且未启用数据组交换，是否启用该功能！</translation>
    </message>
    <message>
        <source>The value if data group could not larger than 24!</source>
        <translation>数据组的值不能大于24！</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Default sequence</source>
        <translation>默认顺序</translation>
    </message>
    <message>
        <source>Enable Data Group Swap</source>
        <translation>启用数据组交换</translation>
    </message>
    <message>
        <source>Half swap</source>
        <translation>半交换</translation>
    </message>
    <message>
        <source>Please select the operation</source>
        <translation>请选择操作</translation>
    </message>
</context>
<context>
    <name>DisplayTesting</name>
    <message>
        <source>Auto switch</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>蓝色渐变</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Declining lines</source>
        <translation>斜线</translation>
    </message>
    <message>
        <source>Do you want to save the last state?</source>
        <translation>是否保存上次的状态？</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Display Test</source>
        <translation>显示测试</translation>
    </message>
    <message>
        <source>Gradual change</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Gray gradient</source>
        <translation>灰度渐变</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>绿色渐变</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Hide information window</source>
        <translation>隐藏信息窗口</translation>
    </message>
    <message>
        <source>Horzition lines</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>Images (*.bmp)</source>
        <translation>图片 (*.bmp)</translation>
    </message>
    <message>
        <source>Module position</source>
        <translation>模组位置</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>红色渐变</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>显示桌面</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Use system cursor</source>
        <translation>使用系统光标</translation>
    </message>
    <message>
        <source>Vertical lines</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>The check value in the header of %1 is %2, but its contents give %3: the file may be damaged. Send it to the cards anyway?</source>
        <translation>%1 文件头中的校验值为 %2，但其内容的校验值为 %3：文件可能已损坏。仍要发送到卡吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Sending cards updated: %1</source>
        <translation>已升级的发送卡：%1</translation>
    </message>
    <message>
        <source>Sending cards that failed: %1</source>
        <translation>升级失败的发送卡：%1</translation>
    </message>
    <message>
        <source>Sending cards not tried: %1</source>
        <translation>未尝试的发送卡：%1</translation>
    </message>
    <message>
        <source>Card version mismatching: </source>
        <translation>卡版本不匹配：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Count: </source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>Find Card</source>
        <translation>查找卡</translation>
    </message>
    <message>
        <source>Image file(*.kvcode *.rbf);;All files(*.*)</source>
        <translation>固件文件(*.kvcode *.rbf);;所有文件(*.*)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>打开图片文件</translation>
    </message>
    <message>
        <source>Please do not power off, patiently waiting to send cards led lights flashing and then the next step!</source>
        <translation>请勿断电，耐心等待发送卡指示灯闪烁后再进行下一步！</translation>
    </message>
    <message>
        <source>Receiving card&apos;s version is wrong!</source>
        <translation>接收卡版本错误！</translation>
    </message>
    <message>
        <source>Select a new file please before upgrade!</source>
        <translation>升级前请先选择新文件！</translation>
    </message>
    <message>
        <source>Sending card&apos;s version is wrong!</source>
        <translation>发送卡版本错误！</translation>
    </message>
    <message>
        <source>Stop Find</source>
        <translation>停止查找</translation>
    </message>
    <message>
        <source>There are none receiving card!</source>
        <translation>没有接收卡！</translation>
    </message>
    <message>
        <source>A firmware update is still going out to the cards.</source>
        <translation>上一次固件升级仍在发往接收卡。</translation>
    </message>
    <message>
        <source>There are none send card!</source>
        <translation>没有发送卡！</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>升级失败！</translation>
    </message>
    <message>
        <source>Upgrade succeed!</source>
        <translation>升级成功！</translation>
    </message>
    <message>
        <source>The firmware went out whole to the cards: %1 blocks and the end marker.</source>
        <translation>固件已完整发送到卡：%1 个数据块及结束标记。</translation>
    </message>
    <message>
        <source>The firmware went out to the cards: %1 blocks and the end marker, but the network adapter was lost during the update: the cards may lack blocks sent just before. Update again.</source>
        <translation>固件已发送到卡：%1 个数据块及结束标记，但升级期间网卡曾失去连接：卡可能缺少此前刚发送的数据块。请重新升级。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateForm</name>
    <message>
        <source>CONTROL SYSTEM FIRMWARE UPDATE, DO NOT POWER OFF!</source>
        <translation>控制系统固件升级中，请勿断电！</translation>
    </message>
    <message>
        <source>Card Count:</source>
        <translation>卡数量：</translation>
    </message>
    <message>
        <source>Card Information</source>
        <translation>卡信息</translation>
    </message>
    <message>
        <source>Card MAC:</source>
        <translation>卡 MAC：</translation>
    </message>
    <message>
        <source>Card Select</source>
        <translation>选择卡</translation>
    </message>
    <message>
        <source>Card Software DST Version:</source>
        <translation>卡软件 DST 版本：</translation>
    </message>
    <message>
        <source>Card Software Version:</source>
        <translation>卡软件版本：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Find Card</source>
        <translation>查找卡</translation>
    </message>
    <message>
        <source>Firmware File:</source>
        <translation>固件文件：</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>FrameWireHub</source>
        <translation>网络发送</translation>
    </message>
    <message>
        <source>MultiFun Card</source>
        <translation>多功能卡</translation>
    </message>
    <message>
        <source>MultiFun Card Update</source>
        <translation>多功能卡升级</translation>
    </message>
    <message>
        <source>Network Card:</source>
        <translation>网卡：</translation>
    </message>
    <message>
        <source>Network Speed:</source>
        <translation>网速：</translation>
    </message>
    <message>
        <source>Num:</source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Player Box</source>
        <translation>播放盒</translation>
    </message>
    <message>
        <source>Product Select</source>
        <translation>产品选择</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Recv Card Update</source>
        <translation>接收卡升级</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Send Card</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source>Send Card Update</source>
        <translation>发送卡升级</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Update Progerss</source>
        <translation>升级进度</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>颜色变化</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Double Color Vary</source>
        <translation>双色变化</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Left Slant Line</source>
        <translation>左斜线</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Right Slant Line</source>
        <translation>右斜线</translation>
    </message>
    <message>
        <source>Single Color Vary</source>
        <translation>单色变化</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Three Color Vary</source>
        <translation>三色变化</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Transverse Line</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>竖线</translation>
    </message>
</context>
<context>
    <name>GraylevelTestPanel</name>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Color Value</source>
        <translation>颜色值</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
</context>
<context>
    <name>GridTestSettingPanel</name>
    <message>
        <source>Grid Test</source>
        <translation>网格测试</translation>
    </message>
</context>
<context>
    <name>GuideMainPanel</name>
    <message>
        <source>Blue-Green-Red</source>
        <translation>蓝-绿-红</translation>
    </message>
    <message>
        <source>Blue-Red-Green</source>
        <translation>蓝-红-绿</translation>
    </message>
    <message>
        <source>Green-Blue-Red</source>
        <translation>绿-蓝-红</translation>
    </message>
    <message>
        <source>Green-Red-Blue</source>
        <translation>绿-红-蓝</translation>
    </message>
    <message>
        <source>Red-Blue-Green</source>
        <translation>红-蓝-绿</translation>
    </message>
    <message>
        <source>Red-Green-Blue</source>
        <translation>红-绿-蓝</translation>
    </message>
    <message>
        <source>The width of the box body or highly inappropriate input!</source>
        <translation>箱体宽度或高度输入不当！</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>GuideStep</name>
    <message>
        <source>Do you want to cancel the setting ?</source>
        <translation>是否取消设置？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>LedScreenManager</name>
    <message>
        <source>ReceiveCard</source>
        <translation>接收卡</translation>
    </message>
    <message>
        <source>The starting coordinate can not be less than(%1,%2), the width and height of the load can not be greater than %3 and %4 respectively, please amend.</source>
        <translation>起点坐标不能小于(%1,%2)，带载宽度和高度不能分别大于 %3 和 %4，请修改。</translation>
    </message>
    <message>
        <source>WARAING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file is not an led version 1.0 file.</source>
        <translation>此文件不是 1.0 版本的 LED 文件。</translation>
    </message>
</context>
<context>
    <name>MediaCrate</name>
    <message>
        <source>Maximum width for a single card </source>
        <translation>单卡最大宽度 </translation>
    </message>
    <message>
        <source>Recvive card list is empty, please find again!</source>
        <translation>接收卡列表为空，请重新查找！</translation>
    </message>
    <message>
        <source>The WiFi settings could not be sent to the player box, nothing was sent!</source>
        <translation>WiFi 设置无法发送到播放盒，未发送任何内容！</translation>
    </message>
    <message>
        <source>The file is not an led version 1.0 file.</source>
        <translation>此文件不是 1.0 版本的 LED 文件。</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>,PlayerBox,</source>
        <translation>,播放盒,</translation>
    </message>
</context>
<context>
    <name>MutilConnectCSetting</name>
    <message>
        <source>Complex Screen</source>
        <translation>复杂屏</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>DisplayConnect</source>
        <translation>显示屏连接</translation>
    </message>
    <message>
        <source>MutilConnectCSetting</source>
        <translation>多屏连接设置</translation>
    </message>
    <message>
        <source>Screen Num:</source>
        <translation>屏幕编号：</translation>
    </message>
    <message>
        <source>Screen Type:</source>
        <translation>屏幕类型：</translation>
    </message>
    <message>
        <source>Standard Screen</source>
        <translation>标准屏</translation>
    </message>
</context>
<context>
    <name>MyComboBox</name>
    <message>
        <source>Define New chip</source>
        <translation>定义新芯片</translation>
    </message>
    <message>
        <source>General chip</source>
        <translation>通用芯片</translation>
    </message>
</context>
<context>
    <name>NetExternaldisk</name>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>外部磁盘</translation>
    </message>
    <message>
        <source>Please insert the usb flash drive!</source>
        <translation>请插入 U 盘！</translation>
    </message>
    <message>
        <source>Wired network</source>
        <translation>有线网络</translation>
    </message>
    <message>
        <source>Wireless network</source>
        <translation>无线网络</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>PassWordChange</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Long press reset button to remove 
your password to  reset the password!</source>
        <translation>长按复位键可清除
密码并重新设置密码！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Password Window</source>
        <translation>密码窗口</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Device Ssid:</source>
        <translation>设备 SSID：</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>旧密码：</translation>
    </message>
</context>
<context>
    <name>PassWordCheck</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>Password mistake!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>Password Window</source>
        <translation>密码窗口</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>PlayerName:</source>
        <translation>播放器名称：</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>PlayerBoxTexts</name>
    <message>
        <source>%1 is not an IP address!</source>
        <translation>%1 不是有效的 IP 地址！</translation>
    </message>
</context>
<context>
    <name>PowerCustomEditDialog</name>
    <message>
        <source>Add Task Error</source>
        <translation>添加任务出错</translation>
    </message>
    <message>
        <source>Are you sure you want to 
 clear the task list?</source>
        <translation>确定要
清空任务列表吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to 
 delete the selected task?</source>
        <translation>确定要
删除选中的任务吗？</translation>
    </message>
    <message>
        <source>Clear Task</source>
        <translation>清空任务</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Power is empty, please set again.</source>
        <translation>未设置电源，请重新设置。</translation>
    </message>
    <message>
        <source>PowerCustomEditDialog</source>
        <translation>电源自定义编辑</translation>
    </message>
    <message>
        <source>Start date can&apos;t be less than the end date,
 please set again.</source>
        <translation>开始日期不能晚于结束日期，
请重新设置。</translation>
    </message>
    <message>
        <source>The task list holds at most %1 tasks,
 please delete one first.</source>
        <translation>任务列表最多 %1 个任务，
请先删除一个。</translation>
    </message>
    <message>
        <source>Weekday is empty, please set again.</source>
        <translation>未选择星期，请重新设置。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>电源自定义编辑</translation>
    </message>
    <message>
        <source>Power Custom List</source>
        <translation>电源自定义列表</translation>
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
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Edit</source>
        <translation>自定义编辑</translation>
    </message>
    <message>
        <source>Power Channel</source>
        <translation>电源通道</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End   Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>End   Date:</source>
        <translation>结束日期：</translation>
    </message>
    <message>
        <source>Weekday</source>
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
    <message>
        <source>Dalay Time:</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Start_Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End_Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限定条件</translation>
    </message>
</context>
<context>
    <name>PowerManagementWidget</name>
    <message>
        <source>All Open</source>
        <translation>全部打开</translation>
    </message>
    <message>
        <source>Auto Control</source>
        <translation>自动控制</translation>
    </message>
    <message>
        <source>Emergency Close</source>
        <translation>紧急关闭</translation>
    </message>
    <message>
        <source>Manual Control</source>
        <translation>手动控制</translation>
    </message>
    <message>
        <source>Power Setting</source>
        <translation>电源设置</translation>
    </message>
    <message>
        <source>Power Status</source>
        <translation>电源状态</translation>
    </message>
    <message>
        <source>PowerManagementWidget</source>
        <translation>电源管理</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>set time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>Channel 1:</source>
        <translation>通道 1：</translation>
    </message>
    <message>
        <source>Channel 2:</source>
        <translation>通道 2：</translation>
    </message>
    <message>
        <source>Channel 3:</source>
        <translation>通道 3：</translation>
    </message>
    <message>
        <source>Channel 4:</source>
        <translation>通道 4：</translation>
    </message>
    <message>
        <source>Channel 5:</source>
        <translation>通道 5：</translation>
    </message>
    <message>
        <source>Channel 6:</source>
        <translation>通道 6：</translation>
    </message>
    <message>
        <source>Channel 7:</source>
        <translation>通道 7：</translation>
    </message>
</context>
<context>
    <name>ProductTest</name>
    <message>
        <source> receiving card.</source>
        <translation> 张接收卡。</translation>
    </message>
    <message>
        <source> sending card.</source>
        <translation> 张发送卡。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Message&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;消息&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parameter file:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;参数文件：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Applying...</source>
        <translation>正在应用...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Comm Test Result</source>
        <translation>通讯测试结果</translation>
    </message>
    <message>
        <source>Communication test finish!</source>
        <translation>通讯测试完成！</translation>
    </message>
    <message>
        <source>CommunicationTest</source>
        <translation>通讯测试</translation>
    </message>
    <message>
        <source>Finding Sending card complete.</source>
        <translation>查找发送卡完成。</translation>
    </message>
    <message>
        <source>Finding Sending card stopped.</source>
        <translation>查找发送卡已停止。</translation>
    </message>
    <message>
        <source>Finding sending card stopped.</source>
        <translation>查找发送卡已停止。</translation>
    </message>
    <message>
        <source>Finding stopped.</source>
        <translation>查找已停止。</translation>
    </message>
    <message>
        <source>Found nothing and stopped.</source>
        <translation>未找到任何设备，已停止。</translation>
    </message>
    <message>
        <source>Load led screen parameters file</source>
        <translation>加载 LED 屏幕参数文件</translation>
    </message>
    <message>
        <source>Load parameter file succeed!</source>
        <translation>加载参数文件成功！</translation>
    </message>
    <message>
        <source>Loading parameters file...</source>
        <translation>正在加载参数文件...</translation>
    </message>
    <message>
        <source>Long time test finish!</source>
        <translation>长时间测试完成！</translation>
    </message>
    <message>
        <source>One key test beginning...</source>
        <translation>一键测试开始...</translation>
    </message>
    <message>
        <source>One key test complete.</source>
        <translation>一键测试完成。</translation>
    </message>
    <message>
        <source>One key test stopped.</source>
        <translation>一键测试已停止。</translation>
    </message>
    <message>
        <source>ProductTest</source>
        <translation>生产测试</translation>
    </message>
    <message>
        <source>Saved to sending card failed!</source>
        <translation>保存到发送卡失败！</translation>
    </message>
    <message>
        <source>Saved to sending card succeed!</source>
        <translation>保存到发送卡成功！</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Send packages:</source>
        <translation>发送包数：</translation>
    </message>
    <message>
        <source>Send parameters to receiving card failed!</source>
        <translation>发送参数到接收卡失败！</translation>
    </message>
    <message>
        <source>Send parameters to receiving card......</source>
        <translation>正在发送参数到接收卡......</translation>
    </message>
    <message>
        <source>Send to receiving card succeed!</source>
        <translation>发送到接收卡成功！</translation>
    </message>
    <message>
        <source>Send to sending card failed!</source>
        <translation>发送到发送卡失败！</translation>
    </message>
    <message>
        <source>Set screen parameters(receive card parameters) succeed!</source>
        <translation>设置屏幕参数(接收卡参数)成功！</translation>
    </message>
    <message>
        <source>Set screen parameters(receive card parameters).......</source>
        <translation>正在设置屏幕参数(接收卡参数).......</translation>
    </message>
    <message>
        <source>Set send card parameter complete!</source>
        <translation>设置发送卡参数完成！</translation>
    </message>
    <message>
        <source>Set send card parameter...</source>
        <translation>正在设置发送卡参数...</translation>
    </message>
    <message>
        <source>Set send card parameters complete!</source>
        <translation>设置发送卡参数完成！</translation>
    </message>
    <message>
        <source>Set send card parameters......</source>
        <translation>正在设置发送卡参数......</translation>
    </message>
    <message>
        <source>Start communication testing......</source>
        <translation>开始通讯测试......</translation>
    </message>
    <message>
        <source>Start finding sending card...</source>
        <translation>开始查找发送卡...</translation>
    </message>
    <message>
        <source>Start long time communication testing......</source>
        <translation>开始长时间通讯测试......</translation>
    </message>
    <message>
        <source>Start screen test...</source>
        <translation>开始屏幕测试...</translation>
    </message>
    <message>
        <source>Stop Find</source>
        <translation>停止查找</translation>
    </message>
    <message>
        <source>Stopped screen test.</source>
        <translation>屏幕测试已停止。</translation>
    </message>
    <message>
        <source>The file path is null!</source>
        <translation>文件路径为空！</translation>
    </message>
    <message>
        <source>There haven&apos;t device list,you must be check your device connect correction!</source>
        <translation>没有设备列表，请检查设备连接是否正确！</translation>
    </message>
    <message>
        <source>lost packegs:</source>
        <translation>丢包数：</translation>
    </message>
    <message>
        <source>receive packages:</source>
        <translation>接收包数：</translation>
    </message>
    <message>
        <source>receive packegs:</source>
        <translation>接收包数：</translation>
    </message>
    <message>
        <source>save to sending card...</source>
        <translation>正在保存到发送卡...</translation>
    </message>
    <message>
        <source>send packegs:</source>
        <translation>发送包数：</translation>
    </message>
    <message>
        <source>sending card.</source>
        <translation>发送卡。</translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation>颜色测试</translation>
    </message>
    <message>
        <source>FindCardAndApply</source>
        <translation>查找并应用</translation>
    </message>
    <message>
        <source>Apply parameters</source>
        <translation>应用参数</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>停止测试</translation>
    </message>
    <message>
        <source>Long Time Test</source>
        <translation>长时间测试</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Apply parameter
Ctrl+D</source>
        <translation>应用参数
Ctrl+D</translation>
    </message>
    <message>
        <source>Color Test
Ctrl+T</source>
        <translation>颜色测试
Ctrl+T</translation>
    </message>
    <message>
        <source>Dalm:</source>
        <translation>老化：</translation>
    </message>
    <message>
        <source>FindCardAndApply
Ctrl+D</source>
        <translation>查找并应用
Ctrl+D</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>网格：</translation>
    </message>
    <message>
        <source>Long Time Test
Ctrl+G</source>
        <translation>长时间测试
Ctrl+G</translation>
    </message>
    <message>
        <source>OneKeyTest
Enter</source>
        <translation>一键测试
Enter</translation>
    </message>
    <message>
        <source>PureColor:</source>
        <translation>纯色：</translation>
    </message>
    <message>
        <source>Quick Tests
Ctrl+B</source>
        <translation>快速测试
Ctrl+B</translation>
    </message>
    <message>
        <source>ReceivingCard</source>
        <translation>接收卡</translation>
    </message>
    <message>
        <source>SendingCard</source>
        <translation>发送卡</translation>
    </message>
</context>
<context>
    <name>ProgressPane</name>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&quot;Gray Mode&quot;</source>
        <translation>“灰度模式”</translation>
    </message>
    <message>
        <source>&quot;Load Width&quot;</source>
        <translation>“带载宽度”</translation>
    </message>
    <message>
        <source>&quot;Serial rate&quot;</source>
        <translation>“串口速率”</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Found no W1 card, can not save parameter!</source>
        <translation>未找到 W1 卡，无法保存参数！</translation>
    </message>
    <message>
        <source>Found no W1 card, can not send parameter!</source>
        <translation>未找到 W1 卡，无法发送参数！</translation>
    </message>
    <message>
        <source>It&apos;s not support this width, please amend</source>
        <translation>不支持此宽度，请修改</translation>
    </message>
    <message>
        <source>LED Screen resolution is bigger than PC resolution(%1*%2), please amend</source>
        <translation>LED 屏幕分辨率大于电脑分辨率(%1*%2)，请修改</translation>
    </message>
    <message>
        <source>Read back success!</source>
        <translation>回读成功！</translation>
    </message>
    <message>
        <source>Read back Error: the receiving card did not answer!</source>
        <translation>回读出错：接收卡无应答！</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Setting Guide</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>The file is not an led version 1.0 file.</source>
        <translation>此文件不是 1.0 版本的 LED 文件。</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>该文件为只读。</translation>
    </message>
    <message>
        <source>Visual refresh rate is too low, please amend</source>
        <translation>视觉刷新率过低，请修改</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>to the appropriate value!</source>
        <translation>为合适的值！</translation>
    </message>
    <message>
        <source>The receiving cards behind player boxes are not read back.</source>
        <translation>播放盒后的接收卡不能回读。</translation>
    </message>
</context>
<context>
    <name>ReadbackScreenParaDlg</name>
    <message>
        <source>Para Readback</source>
        <translation>参数回读</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>端口1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>端口2</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Column decoder 1K</source>
        <translation>列译码 1K</translation>
    </message>
    <message>
        <source>Column decoder 2K</source>
        <translation>列译码 2K</translation>
    </message>
    <message>
        <source>Column decoder 3K</source>
        <translation>列译码 3K</translation>
    </message>
    <message>
        <source>Column decoder 4K</source>
        <translation>列译码 4K</translation>
    </message>
    <message>
        <source>End coordinate</source>
        <translation>结束坐标</translation>
    </message>
    <message>
        <source>Gloable parameter and version</source>
        <translation>全局参数和版本</translation>
    </message>
    <message>
        <source>Para type:</source>
        <translation>参数类型：</translation>
    </message>
    <message>
        <source>Readback</source>
        <translation>回读</translation>
    </message>
    <message>
        <source>Recv card:</source>
        <translation>接收卡：</translation>
    </message>
    <message>
        <source>Routing data</source>
        <translation>路由数据</translation>
    </message>
    <message>
        <source>Row decoder</source>
        <translation>行译码</translation>
    </message>
    <message>
        <source>Screen parameter</source>
        <translation>屏幕参数</translation>
    </message>
    <message>
        <source>Send card:</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Start coordinate</source>
        <translation>起始坐标</translation>
    </message>
</context>
<context>
    <name>RemarkDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Power Channel Names</source>
        <translation>电源通道名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Power 1:</source>
        <translation>电源 1：</translation>
    </message>
    <message>
        <source>Power 2:</source>
        <translation>电源 2：</translation>
    </message>
    <message>
        <source>Power 3:</source>
        <translation>电源 3：</translation>
    </message>
    <message>
        <source>Power 4:</source>
        <translation>电源 4：</translation>
    </message>
    <message>
        <source>Power 5:</source>
        <translation>电源 5：</translation>
    </message>
    <message>
        <source>Power 6:</source>
        <translation>电源 6：</translation>
    </message>
    <message>
        <source>Power 7:</source>
        <translation>电源 7：</translation>
    </message>
</context>
<context>
    <name>ReplySupervisor</name>
    <message>
        <source>Save Succeed!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Send Error!</source>
        <translation>发送出错！</translation>
    </message>
    <message>
        <source>Send Succeed!</source>
        <translation>发送成功！</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The rest went through.</source>
        <translation>其余的已发送成功。</translation>
    </message>
    <message>
        <source>Saved in full by sending card %1.</source>
        <translation>发送卡 %1 已全部保存。</translation>
    </message>
    <message>
        <source>Sent in full to sending card %1.</source>
        <translation>已全部发送到发送卡 %1。</translation>
    </message>
    <message>
        <source>Not sent to the sending cards: %1</source>
        <translation>未发送到各发送卡：%1</translation>
    </message>
    <message>
        <source>Not sent to sending card %1: %2</source>
        <translation>未发送到发送卡 %1：%2</translation>
    </message>
    <message>
        <source>Not answered by sending card %1: %2</source>
        <translation>发送卡 %1 没有应答：%2</translation>
    </message>
    <message>
        <source>The batch was cut short.</source>
        <translation>本次发送被中断。</translation>
    </message>
</context>
<context>
    <name>AdapterChoice</name>
    <message>
        <source>Choose the adapter of the LED hardware</source>
        <translation>请选择 LED 网卡</translation>
    </message>
</context>
<context>
    <name>RawEtherLink</name>
    <message>
        <source>No network adapter: the adapters cannot be listed for sending (this program needs the right to capture and send raw frames).</source>
        <translation>没有网卡：无法列出可用于发送的网卡（本程序需要抓取和发送原始帧的权限）。</translation>
    </message>
    <message>
        <source>No network adapter: none can be opened for sending (this program needs the right to capture and send raw frames).</source>
        <translation>没有网卡：没有可打开用于发送的网卡（本程序需要抓取和发送原始帧的权限）。</translation>
    </message>
    <message>
        <source>No network adapter: this computer has no Ethernet adapter.</source>
        <translation>没有网卡：本机没有以太网网卡。</translation>
    </message>
    <message>
        <source>No network adapter: of the Ethernet adapters here (%1), none is up and reaches 100 Mbit/s.</source>
        <translation>没有网卡：本机的以太网网卡（%1 个）中没有已启用且达到 100 Mbit/s 的。</translation>
    </message>
    <message>
        <source>No network adapter is chosen, and none has a link: nothing is sent.</source>
        <translation>未选择网卡，也没有已连接的网卡：不发送任何数据。</translation>
    </message>
    <message>
        <source>No network adapter is chosen: nothing is sent until the adapter of the LED hardware is chosen in Display Settings.</source>
        <translation>未选择网卡：在显示屏设置中选择 LED 硬件所连接的网卡之前，不发送任何数据。</translation>
    </message>
    <message>
        <source>The network adapter %1 is missing: nothing is sent until it is back.</source>
        <translation>网卡 %1 不存在：在它恢复之前不发送任何数据。</translation>
    </message>
    <message>
        <source>%1 is not an Ethernet adapter: nothing is sent on it.</source>
        <translation>%1 不是以太网网卡：不在其上发送任何数据。</translation>
    </message>
    <message>
        <source>The network adapter %1 has no link: nothing is sent until its link is back.</source>
        <translation>网卡 %1 未连接：在连接恢复之前不发送任何数据。</translation>
    </message>
    <message>
        <source>The network adapter %1 cannot be opened for sending (this program needs the right to capture and send raw frames): nothing is sent.</source>
        <translation>无法打开网卡 %1 用于发送（本程序需要抓取和发送原始帧的权限）：不发送任何数据。</translation>
    </message>
</context>
<context>
    <name>ComSendManager</name>
    <message>
        <source>Save Error!</source>
        <translation>保存出错！</translation>
    </message>
    <message>
        <source>Read back Error!</source>
        <translation>回读出错！</translation>
    </message>
    <message>
        <source>The sending card parameters were not set: the sending card did not answer!</source>
        <translation>发送卡参数未设置：发送卡无应答！</translation>
    </message>
    <message>
        <source>The colour temperature was not set: the sending card did not answer!</source>
        <translation>色温未设置：发送卡无应答！</translation>
    </message>
    <message>
        <source>The colour order was not set: the sending card did not answer!</source>
        <translation>颜色顺序未设置：发送卡无应答！</translation>
    </message>
    <message>
        <source>The brightness was not set: the sending card did not answer!</source>
        <translation>亮度未设置：发送卡无应答！</translation>
    </message>
    <message>
        <source>The gamma was not set: the sending card did not answer!</source>
        <translation>伽马未设置：发送卡无应答！</translation>
    </message>
    <message>
        <source>The grey level was not set: the sending card did not answer!</source>
        <translation>灰度等级未设置：发送卡无应答！</translation>
    </message>
    <message>
        <source>The screen was not switched on or off: the sending card did not answer!</source>
        <translation>屏幕开关未执行：发送卡无应答！</translation>
    </message>
    <message>
        <source>%1 (sending card %2)</source>
        <translation>%1（发送卡 %2）</translation>
    </message>
</context>
<context>
    <name>ComSend</name>
    <message>
        <source>The connection to the multi-function card was lost. Plug it in again: the next command looks for the card.</source>
        <translation>与多功能卡的连接已断开。请重新插上：下一条命令会重新查找该卡。</translation>
    </message>
    <message>
        <source>The connection to the sending card was lost. Plug it in again: the next command looks for the card.</source>
        <translation>与发送卡的连接已断开。请重新插上：下一条命令会重新查找发送卡。</translation>
    </message>
    <message>
        <source>No multi-function card answered on any serial port: nothing was sent.</source>
        <translation>任何串口上都没有多功能卡应答：未发送任何内容。</translation>
    </message>
    <message>
        <source>No sending card answered on any serial port: nothing was sent.</source>
        <translation>任何串口上都没有发送卡应答：未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>SocketLink</name>
    <message>
        <source>The player box %1 did not answer!</source>
        <translation>播放盒 %1 没有应答！</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>ScreenConnectSetting</name>
    <message>
        <source>Display Connect</source>
        <translation>显示屏连接</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>ScreenTestControler</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dalm Test</source>
        <translation>走点测试</translation>
    </message>
    <message>
        <source>Gray Level Test</source>
        <translation>灰度测试</translation>
    </message>
    <message>
        <source>Grid Test</source>
        <translation>网格测试</translation>
    </message>
    <message>
        <source>Test is started!</source>
        <translation>测试已开始！</translation>
    </message>
</context>
<context>
    <name>ScreenTestQueryDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Test is start!</source>
        <translation>测试已开始！</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>SelectedScreenSettingForm</name>
    <message>
        <source>Advanced Setup</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>黑屏</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>消隐</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Bright Colored</source>
        <translation>鲜艳</translation>
    </message>
    <message>
        <source>Brightness Efficient</source>
        <translation>亮度效率</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Software Shown</source>
        <translation>关闭软件显示</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Color order</source>
        <translation>颜色顺序</translation>
    </message>
    <message>
        <source>Cool Colour</source>
        <translation>冷色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom UnitBox</source>
        <translation>自定义箱体</translation>
    </message>
    <message>
        <source>Data direction</source>
        <translation>数据方向</translation>
    </message>
    <message>
        <source>Gray Mode</source>
        <translation>灰度模式</translation>
    </message>
    <message>
        <source>Gray level grade</source>
        <translation>灰度等级</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Group swap</source>
        <translation>组交换</translation>
    </message>
    <message>
        <source>HZ</source>
        <translation>赫兹</translation>
    </message>
    <message>
        <source>Have 138</source>
        <translation>有138译码</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>High Brightness</source>
        <translation>高亮度</translation>
    </message>
    <message>
        <source>High Refresh Rate</source>
        <translation>高刷新率</translation>
    </message>
    <message>
        <source>Highest Brightness</source>
        <translation>最高亮度</translation>
    </message>
    <message>
        <source>Highest Refresh Rate</source>
        <translation>最高刷新率</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>LED Unit Board  Setting</source>
        <translation>LED 单元板设置</translation>
    </message>
    <message>
        <source>Load Height</source>
        <translation>带载高度</translation>
    </message>
    <message>
        <source>Load Width</source>
        <translation>带载宽度</translation>
    </message>
    <message>
        <source>LoadFromFile</source>
        <translation>从文件加载</translation>
    </message>
    <message>
        <source>Luminance grade</source>
        <translation>亮度等级</translation>
    </message>
    <message>
        <source>Minimum width of OE</source>
        <translation>OE 最小宽度</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>OE Valid</source>
        <translation>OE 有效</translation>
    </message>
    <message>
        <source>Para readback</source>
        <translation>参数回读</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Photo Good 1</source>
        <translation>照片效果1</translation>
    </message>
    <message>
        <source>Photo Good 2</source>
        <translation>照片效果2</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Refresh Mode</source>
        <translation>刷新模式</translation>
    </message>
    <message>
        <source>Refresh rate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <source>Routing Type</source>
        <translation>路由类型</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the last frame</source>
        <translation>保存最后一帧</translation>
    </message>
    <message>
        <source>SaveToFile</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>SaveToHW</source>
        <translation>保存到硬件</translation>
    </message>
    <message>
        <source>Scan Board</source>
        <translation>接收卡</translation>
    </message>
    <message>
        <source>Scan Board Size</source>
        <translation>接收卡尺寸</translation>
    </message>
    <message>
        <source>Scan mode</source>
        <translation>扫描方式</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Screen Connection</source>
        <translation>屏幕连接</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>显示屏设置</translation>
    </message>
    <message>
        <source>Screen type</source>
        <translation>屏幕类型</translation>
    </message>
    <message>
        <source>SendToHW</source>
        <translation>发送到硬件</translation>
    </message>
    <message>
        <source>Senior Setting</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Serial rate</source>
        <translation>串口速率</translation>
    </message>
    <message>
        <source>Setting Fleetly</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <source>Setting Intelligent</source>
        <translation>智能设置</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>The parameter has been modified please save it!</source>
        <translation>参数已修改，请保存！</translation>
    </message>
    <message>
        <source>Very High Brightness</source>
        <translation>超高亮度</translation>
    </message>
    <message>
        <source>Very High Refresh Rate</source>
        <translation>超高刷新率</translation>
    </message>
    <message>
        <source>Virtual Screen</source>
        <translation>虚拟屏</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Width: </source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>gamma value</source>
        <translation>Gamma 值</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>纳秒</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Location </source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Reslution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>StartX</source>
        <translation>起点X</translation>
    </message>
    <message>
        <source>StartY</source>
        <translation>起点Y</translation>
    </message>
</context>
<context>
    <name>SendParaDlg</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>All Parameters</source>
        <translation>全部参数</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>端口1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>端口2</translation>
    </message>
    <message>
        <source>Port and screen parameters</source>
        <translation>端口和屏幕参数</translation>
    </message>
    <message>
        <source>Receive card position</source>
        <translation>接收卡位置</translation>
    </message>
    <message>
        <source>Routing Type</source>
        <translation>路由类型</translation>
    </message>
    <message>
        <source>Screen Parameters</source>
        <translation>屏幕参数</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Send Card</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source>Para Type</source>
        <translation>参数类型</translation>
    </message>
    <message>
        <source>Recv Card</source>
        <translation>接收卡</translation>
    </message>
</context>
<context>
    <name>SetTestPropertyDlg</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Height of Gird:</source>
        <translation>网格高度：</translation>
    </message>
    <message>
        <source>Height of Module:</source>
        <translation>模组高度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Width of Gird:</source>
        <translation>网格宽度：</translation>
    </message>
    <message>
        <source>Width of Module:</source>
        <translation>模组宽度：</translation>
    </message>
</context>
<context>
    <name>StandardSetting</name>
    <message>
        <source>Apply All</source>
        <translation>全部应用</translation>
    </message>
    <message>
        <source>Apply Port</source>
        <translation>应用端口</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Clear Port</source>
        <translation>清除端口</translation>
    </message>
    <message>
        <source>Column count:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Current ID:</source>
        <translation>当前 ID：</translation>
    </message>
    <message>
        <source>Extract column</source>
        <translation>抽列</translation>
    </message>
    <message>
        <source>Extract row</source>
        <translation>抽行</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Hide line</source>
        <translation>隐藏线</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>插入列</translation>
    </message>
    <message>
        <source>Insert or extract enable</source>
        <translation>启用插入或抽取</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>Location: </source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Note:Click or drag left mouse button to config screen, right mouse button to canncel!</source>
        <translation>注意：单击或拖动鼠标左键配置屏幕，鼠标右键取消！</translation>
    </message>
    <message>
        <source>Operate Port</source>
        <translation>操作端口</translation>
    </message>
    <message>
        <source>Port Index</source>
        <translation>端口序号</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Row count:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Scan Board Columns:</source>
        <translation>接收卡列数：</translation>
    </message>
    <message>
        <source>Scan Board Rows:</source>
        <translation>接收卡行数：</translation>
    </message>
    <message>
        <source>Scan Board Size</source>
        <translation>接收卡尺寸</translation>
    </message>
    <message>
        <source>ScanBoard:</source>
        <translation>接收卡：</translation>
    </message>
    <message>
        <source>Sending Board Index</source>
        <translation>发送卡序号</translation>
    </message>
    <message>
        <source>Sending#:</source>
        <translation>发送卡#：</translation>
    </message>
    <message>
        <source>Set Blank</source>
        <translation>设置消隐</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
</context>
<context>
    <name>Step2Widget</name>
    <message>
        <source>Display black</source>
        <translation>显示黑色</translation>
    </message>
    <message>
        <source>Display white</source>
        <translation>显示白色</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>Observe the LED module, choose the same display.</source>
        <translation>观察 LED 模组，选择相同的显示。</translation>
    </message>
    <message>
        <source>Please check that:
1、Looking to carry out the operation to ensure the normal communication.
2、 from the control card to the LED display whether wiring connection is normal.
3、 The display module, if there is a problem.</source>
        <translation>请检查：
1、执行操作时确保通讯正常。
2、控制卡到 LED 显示屏的接线是否正常。
3、显示模组是否有问题。</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Step3Widget</name>
    <message>
        <source>None change</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>Status 1 brighter than status 2</source>
        <translation>状态1比状态2亮</translation>
    </message>
    <message>
        <source>Status 1 darker than status 2</source>
        <translation>状态1比状态2暗</translation>
    </message>
</context>
<context>
    <name>Step5Widget</name>
    <message>
        <source>Completed tracing point,please check up the
 screen display whether or not normal.</source>
        <translation>描点完成，请检查
屏幕显示是否正常。</translation>
    </message>
    <message>
        <source>Plot points Error, please draw by the actual display!</source>
        <translation>描点错误，请按实际显示描点！</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>B:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Information Window</source>
        <translation>信息窗口</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Navigation key:     Gradual Change</source>
        <translation>方向键：     渐变</translation>
    </message>
    <message>
        <source>Page up/down:     Switch image</source>
        <translation>上/下翻页：     切换图片</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB：</translation>
    </message>
    <message>
        <source>Tab:     Show/Hide infomation window</source>
        <translation>Tab：     显示/隐藏信息窗口</translation>
    </message>
    <message>
        <source>W.S.A.D:     Move mouse</source>
        <translation>W.S.A.D：     移动鼠标</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
</context>
<context>
    <name>TransmitterDeck</name>
    <message>
        <source>Com%1</source>
        <translation>串口%1</translation>
    </message>
    <message>
        <source>SendCard</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source> ,ReceiveCard,</source>
        <translation> ,接收卡,</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>VaryDialog</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
</context>
<context>
    <name>WiFiManage</name>
    <message>
        <source>Wifi Manage</source>
        <translation>WiFi 管理</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>WifiManage</name>
    <message>
        <source>Connected to the router</source>
        <translation>连接到路由器</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>密钥类型</translation>
    </message>
    <message>
        <source>Obtain IP address automatically</source>
        <translation>自动获取 IP 地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Playerbox AP</source>
        <translation>播放盒热点</translation>
    </message>
    <message>
        <source>Route Password</source>
        <translation>路由器密码</translation>
    </message>
    <message>
        <source>Route SSID</source>
        <translation>路由器 SSID</translation>
    </message>
    <message>
        <source>Route SSID empty!</source>
        <translation>路由器 SSID 为空！</translation>
    </message>
    <message>
        <source>SSID empty!</source>
        <translation>SSID 为空！</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>子网</translation>
    </message>
    <message>
        <source>The length of password must be 0,5,13!</source>
        <translation>密码长度必须为0、5或13！</translation>
    </message>
    <message>
        <source>WiFi Enabled</source>
        <translation>启用 WiFi</translation>
    </message>
</context>
<context>
    <name>WifiSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>cardwareUpdateDialog</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>升级文件：</translation>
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
    <name>PowerCustomTable</name>
    <message>
        <source>Form</source>
        <translation>电源自定义列表</translation>
    </message>
    <message>
        <source>Power Custom List</source>
        <translation>电源自定义列表</translation>
    </message>
    <message>
        <source>Clear Task List</source>
        <translation>清空任务列表</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>编辑任务</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Start_Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End_Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限定条件</translation>
    </message>
</context>
<context>
    <name>GuideSettingMainPanel</name>
    <message>
        <source>Setting Guide</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>138 option:</source>
        <translation>138 选项：</translation>
    </message>
    <message>
        <source>595_Serial_1</source>
        <translation>595 串行 1</translation>
    </message>
    <message>
        <source>595_Serial_2</source>
        <translation>595 串行 2</translation>
    </message>
    <message>
        <source>595_Serial_3</source>
        <translation>595 串行 3</translation>
    </message>
    <message>
        <source>With 138</source>
        <translation>有 138</translation>
    </message>
    <message>
        <source>Without 138_1</source>
        <translation>无 138 一</translation>
    </message>
    <message>
        <source>Without 138_2</source>
        <translation>无 138 二</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Data opposite phase </source>
        <translation>数据反相</translation>
    </message>
    <message>
        <source>FullColorTruePixel</source>
        <translation>全彩实像素</translation>
    </message>
    <message>
        <source>Input port:</source>
        <translation>输入端口：</translation>
    </message>
    <message>
        <source>OE opposite phase </source>
        <translation>OE 反相</translation>
    </message>
    <message>
        <source>Points(Use real point on fictitious screen)</source>
        <translation>点数（虚拟屏用实际点数）</translation>
    </message>
    <message>
        <source>Port type:</source>
        <translation>端口类型：</translation>
    </message>
    <message>
        <source>RGB order:</source>
        <translation>RGB 顺序：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Scan mode:</source>
        <translation>扫描方式：</translation>
    </message>
    <message>
        <source>SingleOrDoubleColorScreen</source>
        <translation>单双色屏</translation>
    </message>
    <message>
        <source>Module Message</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>Screen Type</source>
        <translation>屏幕类型</translation>
    </message>
</context>
<context>
    <name>GuidSelect</name>
    <message>
        <source>Setting Guide</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
</context>
<context>
    <name>SettingStep2</name>
    <message>
        <source>Setting Guide</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Display Status:</source>
        <translation>显示状态：</translation>
    </message>
    <message>
        <source>Screen Transformation</source>
        <translation>屏幕变化</translation>
    </message>
    <message>
        <source>The status will to be change automatically,observe LED module the variety will 
happen every other four sec.Choose your solution at &quot;Display status&quot;.</source>
        <translation>状态将自动变化，请观察 LED 模组，它每隔四秒变化一次。
在“显示状态”中选择您看到的结果。</translation>
    </message>
</context>
<context>
    <name>SettingStep5</name>
    <message>
        <source>Setting Guide</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Tracing point afresh</source>
        <translation>重新描点</translation>
    </message>
    <message>
        <source>Hint:Watch the light points on display screen,click the cell correspondingly
You can click the &quot;Back&quot; to back one cell if you click a false cell.
You can also click &quot;Reset&quot; to restart. </source>
        <translation>提示：观察显示屏上的亮点，点击对应的格子。
点错了格子可点击“后退”退回一格。
也可点击“重置”重新开始。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Setting Guide</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Display status1:</source>
        <translation>显示状态1：</translation>
    </message>
    <message>
        <source>Display status2:</source>
        <translation>显示状态2：</translation>
    </message>
    <message>
        <source>Display status3:</source>
        <translation>显示状态3：</translation>
    </message>
    <message>
        <source>Display status4:</source>
        <translation>显示状态4：</translation>
    </message>
    <message>
        <source>Display screen change</source>
        <translation>显示屏变化</translation>
    </message>
    <message>
        <source>The status auto change,watch the LED module,
change one time every other four seconds,
choose your solution amongst the below status.</source>
        <translation>状态自动变化，请观察 LED 模组，
它每隔四秒变化一次，
在下面的状态中选择您看到的结果。</translation>
    </message>
</context>
<context>
    <name>AuxBoard</name>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>UnitBoxScanGeometry</name>
    <message>
        <source>The parameters were not sent: the scan width or height of the %1 x %2 receiving card works out at 0 with this scan type. Read the parameters back from a card, or load a parameter file, that holds them.</source>
        <translation>参数未发送：按此扫描方式，%1 x %2 接收卡的扫描宽度或高度算得为 0。请从接收卡回读参数，或加载含有这些参数的参数文件。</translation>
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
