<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FindUpdateDialog</name>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
    <message><source>Find</source><translation>查找</translation></message>
</context>
<context>
    <name>MultiFuncCardAudioWidget</name>
    <message><source>MultiFuncCard</source><translation>多功能卡</translation></message>
    <message><source>Audio Status:</source><translation>音频状态：</translation></message>
    <message><source>open</source><translation>打开</translation></message>
    <message><source>close</source><translation>关闭</translation></message>
</context>
<context>
    <name>MultiFuncCardDiaLog</name>
    <message><source>Add</source><translation>添加</translation></message>
    <message><source>Rename</source><translation>重命名</translation></message>
    <message><source>Refresh</source><translation>刷新</translation></message>
    <message><source>Power</source><translation>电源</translation></message>
    <message><source>Monitor</source><translation>监控</translation></message>
    <message><source>Audio</source><translation>音频</translation></message>
    <message><source>Device</source><translation>设备</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
</context>
<context>
    <name>MultiFuncCardMonitorWidget</name>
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
</context>
<context>
    <name>SearchMultiFuncCard</name>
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
</context>
<context>
    <name>WaitDialog</name>
    <message><source>Dialog</source><translation>对话框</translation></message>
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
</context>
<context>
    <name>PlayWinPrint</name>
    <message><source>Form</source><translation>输出区域</translation></message>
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
    <message><source>OFF</source><translation>断开</translation></message>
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
</context>
<context>
    <name>HardwareSetting</name>
    <message><source>Number</source><translation>序号</translation></message>
    <message><source>Width</source><translation>宽度</translation></message>
    <message><source>Height</source><translation>高度</translation></message>
    <message><source>ScanMode(1/x)</source><translation>扫描方式(1/x)</translation></message>
    <message><source>ModuleType</source><translation>模组类型</translation></message>
    <message><source>Version</source><translation>版本</translation></message>
    <message><source>Find
SendingCard</source><translation>查找
发送卡</translation></message>
    <message><source>Find
MediaCrate</source><translation>查找
播放盒</translation></message>
    <message><source>Find W1</source><translation>查找 W1</translation></message>
    <message><source>OFF</source><translation>断开</translation></message>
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
</context>
<context>
    <name>cardUpdateDialog</name>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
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
</TS>
