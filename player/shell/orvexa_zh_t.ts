<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>topMainWidget</name>
    <message>
        <source>Orvexa</source>
        <translation>Orvexa 播放器</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>The Orvexa Process</source>
        <translation>Orvexa 正在運行</translation>
    </message>
    <message>
        <source>Minimized (&amp;I)</source>
        <translation>最小化 (&amp;I)</translation>
    </message>
    <message>
        <source>Restore (&amp;R)</source>
        <translation>還原 (&amp;R)</translation>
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
        <translation>是否保存並退出？</translation>
    </message>
    <message>
        <source>Exit or not?</source>
        <translation>是否退出？</translation>
    </message>
    <message>
        <source>Application Starting</source>
        <translation>正在啟動程式</translation>
    </message>
    <message>
        <source>Initialize screen process</source>
        <translation>正在初始化螢幕進程</translation>
    </message>
    <message>
        <source>Initialize language</source>
        <translation>正在初始化語言</translation>
    </message>
    <message>
        <source>Initialize Theme</source>
        <translation>正在初始化主題</translation>
    </message>
    <message>
        <source>Waitting process to complete start...</source>
        <translation>正在等待進程啟動完成...</translation>
    </message>
    <message>
        <source>Waitting the finger daemon finger starting...</source>
        <translation>正在等待守護進程啟動...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連接...</translation>
    </message>
    <message>
        <source>Loading program...</source>
        <translation>正在載入節目...</translation>
    </message>
    <message>
        <source>Open the remote screen...</source>
        <translation>正在打開遠程螢幕...</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>無法讀取檔案 %1:
%2.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The frames for the LED screens cannot be published: %1</source>
        <translation>無法發佈LED螢幕的畫面：%1</translation>
    </message>
    <message>
        <source>Loaded failed!</source>
        <translation>載入失敗!</translation>
    </message>
    <message>
        <source>Loaded failed! Another global act exists!</source>
        <translation>載入失敗! 已存在另一個全域節目!</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>工程無法儲存到 %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The LED screen Record has been stopped!</source>
        <translation>LED螢幕錄製已停止！</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The backup successful!</source>
        <translation>備份成功！</translation>
    </message>
    <message>
        <source>Backup failed! To test whether U disk capacity is enough!</source>
        <translation>備份失敗！請檢查隨身碟容量是否足夠！</translation>
    </message>
</context>
<context>
    <name>StartSetting</name>
    <message>
        <source>Start Setting</source>
        <translation>啟動設定</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>啟動設定</translation>
    </message>
    <message>
        <source>Run When System Starts</source>
        <translation>開機自動執行</translation>
    </message>
    <message>
        <source>Auto Play When Soft Starts</source>
        <translation>軟體啟動後自動播放</translation>
    </message>
    <message>
        <source>Minimize After Starts</source>
        <translation>啟動後最小化</translation>
    </message>
    <message>
        <source>Save Project When Exit</source>
        <translation>退出時儲存工程</translation>
    </message>
    <message>
        <source>Play Settings</source>
        <translation>播放設定</translation>
    </message>
    <message>
        <source>USB Disk Play</source>
        <translation>USB 隨身碟播放</translation>
    </message>
    <message>
        <source>Copy The Program Into</source>
        <translation>複製節目到</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Record Play Log</source>
        <translation>記錄播放日誌</translation>
    </message>
    <message>
        <source>Log Path:</source>
        <translation>日誌路徑：</translation>
    </message>
    <message>
        <source>Led Play Screen</source>
        <translation>LED 播放螢幕</translation>
    </message>
    <message>
        <source>Topmost</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>Hide on Start</source>
        <translation>啟動時隱藏</translation>
    </message>
    <message>
        <source>Move out of LED Play Screen</source>
        <translation>可移出 LED 播放螢幕</translation>
    </message>
    <message>
        <source>Permit be Dragged</source>
        <translation>允許拖動</translation>
    </message>
    <message>
        <source>Remember Position</source>
        <translation>記住位置</translation>
    </message>
    <message>
        <source>Allow drag to change the size</source>
        <translation>允許拖動改變大小</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>定時設定</translation>
    </message>
    <message>
        <source>Restart Regularly</source>
        <translation>定時重啟</translation>
    </message>
    <message>
        <source>Backup Regularly</source>
        <translation>定時備份</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Start or Quit Regularly</source>
        <translation>定時啟動或退出</translation>
    </message>
    <message>
        <source>Start Everyday Regularly</source>
        <translation>每天定時啟動</translation>
    </message>
    <message>
        <source>Exit Everyday Regularly</source>
        <translation>每天定時退出</translation>
    </message>
    <message>
        <source>The Interval must be longer than 30s</source>
        <translation>間隔須大於 30 秒</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>Auto Reboot On Exception</source>
        <translation>異常時自動重啟</translation>
    </message>
    <message>
        <source>Auto Hide the Mouse</source>
        <translation>自動隱藏滑鼠</translation>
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
        <translation>顯示在系統匣</translation>
    </message>
</context>
<context>
    <name>StartSettingPanel</name>
    <message>
        <source>  Startup Settings</source>
        <translation>  啟動設定</translation>
    </message>
    <message>
        <source>  Play Setting</source>
        <translation>  播放設定</translation>
    </message>
    <message>
        <source>  Led Play Screen</source>
        <translation>  LED 播放螢幕</translation>
    </message>
    <message>
        <source>  Timing Setting</source>
        <translation>  定時設定</translation>
    </message>
    <message>
        <source>  Other Setting</source>
        <translation>  其他設定</translation>
    </message>
    <message>
        <source>Select the copy USB file path:</source>
        <translation>選擇 USB 節目的複製路徑：</translation>
    </message>
    <message>
        <source>Select play log path:</source>
        <translation>選擇播放日誌路徑：</translation>
    </message>
</context>
<context>
    <name>HardwareSettingDialog</name>
    <message>
        <source>Multi Screen</source>
        <translation>多屏設定</translation>
    </message>
    <message>
        <source>Control Area</source>
        <translation>控制區域</translation>
    </message>
    <message>
        <source>Screens:</source>
        <translation>螢幕數：</translation>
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
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>鎖定螢幕</translation>
    </message>
    <message>
        <source>Top Screen</source>
        <translation>螢幕置頂</translation>
    </message>
    <message>
        <source>Multi-Screen Combination / Sync</source>
        <translation>多屏組合 / 同步</translation>
    </message>
    <message>
        <source>Applay</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>HardwareSetting</name>
    <message>
        <source>Number</source>
        <translation>編號</translation>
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
        <translation>寬度</translation>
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
        <translation>獨立</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>組合</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>修改名稱</translation>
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
        <translation>多屏同步設定</translation>
    </message>
    <message>
        <source>LED Screen</source>
        <translation>LED 螢幕</translation>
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
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>HideScreen</source>
        <translation>隱藏螢幕</translation>
    </message>
    <message>
        <source>ShowScreen</source>
        <translation>顯示螢幕</translation>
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
        <translation>檔案</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>開啟工程</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存工程</translation>
    </message>
    <message>
        <source>Save Project as</source>
        <translation>工程另存為</translation>
    </message>
    <message>
        <source>Add Templet File</source>
        <translation>新增範本檔案</translation>
    </message>
    <message>
        <source>Backup Current Project</source>
        <translation>備份目前工程</translation>
    </message>
    <message>
        <source>Export Current Project to USB</source>
        <translation>匯出目前工程到隨身碟</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>節目</translation>
    </message>
    <message>
        <source>Multimedias Window</source>
        <translation>多媒體視窗</translation>
    </message>
    <message>
        <source>SimpleText Window</source>
        <translation>簡單文字視窗</translation>
    </message>
    <message>
        <source>ColoredText Window</source>
        <translation>炫彩文字視窗</translation>
    </message>
    <message>
        <source>TopEpisodes</source>
        <translation>全域節目</translation>
    </message>
    <message>
        <source>TopMultipleMediaWindow</source>
        <translation>全域多媒體視窗</translation>
    </message>
    <message>
        <source>TopSimpleText Window</source>
        <translation>全域簡單文字視窗</translation>
    </message>
    <message>
        <source>TopColoredText Window</source>
        <translation>全域炫彩文字視窗</translation>
    </message>
    <message>
        <source>Single Line Text</source>
        <translation>單行文字</translation>
    </message>
    <message>
        <source>Dynamic Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>Multiple Line Text</source>
        <translation>多行文字</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>影片檔案</translation>
    </message>
    <message>
        <source>FLASH File</source>
        <translation>FLASH 檔案</translation>
    </message>
    <message>
        <source>Gif File</source>
        <translation>GIF 檔案</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>計時</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Add Window Print</source>
        <translation>螢幕擷取</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>PPt</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>Running Environment Detection</source>
        <translation>執行環境檢測</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <source>Adjust Brightness/Power Management</source>
        <translation>亮度調節/電源管理</translation>
    </message>
    <message>
        <source>Timing Command Management</source>
        <translation>定時指令管理</translation>
    </message>
    <message>
        <source>Play FullScreen</source>
        <translation>全螢幕播放</translation>
    </message>
    <message>
        <source>Play PowerPoint...</source>
        <translation>播放簡報...</translation>
    </message>
    <message>
        <source>Play Sport Score</source>
        <translation>播放比賽比分</translation>
    </message>
    <message>
        <source>Play Log</source>
        <translation>播放日誌</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>顯示屏設定</translation>
    </message>
    <message>
        <source>Soft Settings</source>
        <translation>軟體設定</translation>
    </message>
    <message>
        <source>Display Refresh Settings</source>
        <translation>顯示重新整理設定</translation>
    </message>
    <message>
        <source>Display Background Pix</source>
        <translation>顯示背景圖片</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>From Color</source>
        <translation>介面顏色</translation>
    </message>
    <message>
        <source>From Color Default</source>
        <translation>預設顏色</translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation>螢幕測試</translation>
    </message>
    <message>
        <source>Global Test</source>
        <translation>全螢幕測試</translation>
    </message>
    <message>
        <source>Gray Level Setting</source>
        <translation>灰階設定</translation>
    </message>
    <message>
        <source>Gray Level Increase Progressively</source>
        <translation>灰階漸變</translation>
    </message>
    <message>
        <source>Dalm Testing</source>
        <translation>斜線測試</translation>
    </message>
    <message>
        <source>Grid Testing</source>
        <translation>網格測試</translation>
    </message>
    <message>
        <source>Dot Array Testing</source>
        <translation>點陣測試</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>使用說明</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save current project ?</source>
        <translation>是否儲存目前工程？</translation>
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
        <translation>開啟工程檔案</translation>
    </message>
    <message>
        <source>Led Project file (*.kvpro)</source>
        <translation>工程檔案 (*.kvpro)</translation>
    </message>
    <message>
        <source>Save The Project</source>
        <translation>儲存工程</translation>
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
        <translation>檔案或資料夾：%1；無法寫入，
%2</translation>
    </message>
    <message>
        <source>Do you want to change a file path ?</source>
        <translation>是否更換檔案路徑？</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>工程無法儲存到 %1。</translation>
    </message>
    <message>
        <source>Select Led Program File Please:</source>
        <translation>請選擇範本檔案：</translation>
    </message>
    <message>
        <source>Led Templet Programs (*.kvtempl)</source>
        <translation>範本節目 (*.kvtempl)</translation>
    </message>
    <message>
        <source>The templet act has not been played normally!</source>
        <translation>範本節目未能正常播放！</translation>
    </message>
    <message>
        <source>Orvexa Expert.</source>
        <translation>Orvexa 專業版。</translation>
    </message>
    <message>
        <source>Editor Version: </source>
        <translation>編輯器版本：</translation>
    </message>
    <message>
        <source>Player Version: </source>
        <translation>播放器版本：</translation>
    </message>
    <message>
        <source>Parameter Software Version: </source>
        <translation>參數軟體版本：</translation>
    </message>
    <message>
        <source>About Led Software</source>
        <translation>關於軟體</translation>
    </message>
</context>
<context>
    <name>RecordMediaWidget</name>
    <message>
        <source>Record Setting</source>
        <translation>錄製設定</translation>
    </message>
    <message>
        <source>Record Option</source>
        <translation>錄製選項</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>輸出檔案:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record Start&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;開始錄製&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record Pause</source>
        <translation>暫停錄製</translation>
    </message>
    <message>
        <source>Record Play</source>
        <translation>繼續錄製</translation>
    </message>
    <message>
        <source>Record Stop</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Export Option</source>
        <translation>匯出選項</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There have nothing to be played! Can't to be recorded!</source>
        <translation>沒有可播放的內容，無法錄製！</translation>
    </message>
    <message>
        <source>select output path</source>
        <translation>選擇輸出路徑</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The current U Disk is empty, please insert U Disk first!</source>
        <translation>目前沒有隨身碟，請先插入隨身碟！</translation>
    </message>
    <message>
        <source>The output file is empty, please amend!</source>
        <translation>輸出檔案為空，請修改！</translation>
    </message>
    <message>
        <source>The output file %1 is not existed, please amend!</source>
        <translation>輸出檔案 %1 不存在，請修改！</translation>
    </message>
    <message>
        <source>The backup successful!</source>
        <translation>備份成功！</translation>
    </message>
    <message>
        <source>Backup failed! To test whether U disk capacity is enough!</source>
        <translation>備份失敗！請檢查隨身碟容量是否足夠！</translation>
    </message>
    <message>
        <source>The backup failed!</source>
        <translation>備份失敗！</translation>
    </message>
</context>
<context>
    <name>Externaldisk</name>
    <message>
        <source>External Disk</source>
        <translation>外部磁碟</translation>
    </message>
    <message>
        <source>Backup Mode:</source>
        <translation>備份模式:</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>磁碟機:</translation>
    </message>
    <message>
        <source>File select:</source>
        <translation>選擇檔案:</translation>
    </message>
    <message>
        <source>Verify Time:</source>
        <translation>校驗時間:</translation>
    </message>
    <message>
        <source>UpdateTime</source>
        <translation>更新時間</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>更新節目</translation>
    </message>
    <message>
        <source>Update Project</source>
        <translation>更新專案</translation>
    </message>
    <message>
        <source>Spots Program</source>
        <translation>插播節目</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please insert the usb flash drive!</source>
        <translation>請插入隨身碟！</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>KV_P7 File (*.bp)</source>
        <translation>KV_P7 檔案 (*.bp)</translation>
    </message>
</context>
<context>
    <name>BackupProgressDialog</name>
    <message>
        <source>BackUp</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source> is backuping </source>
        <translation> 正在備份 </translation>
    </message>
</context>
<context>
    <name>PlayerBkPro</name>
    <message>
        <source> is a backup, please wait!</source>
        <translation> 正在備份，請稍候！</translation>
    </message>
    <message>
        <source> backup to complete!</source>
        <translation> 備份完成！</translation>
    </message>
    <message>
        <source> backup to error!</source>
        <translation> 備份出錯！</translation>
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
        <translation>儲存</translation>
    </message>
    <message>
        <source>TextDlg</source>
        <translation>文字窗</translation>
    </message>
    <message>
        <source>ColorDlg</source>
        <translation>炫彩字窗</translation>
    </message>
    <message>
        <source>ComonDlg</source>
        <translation>檔案窗</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一節目</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一節目</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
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
        <translation>插入檔案</translation>
    </message>
</context>
<context>
    <name>HotkeysMessage</name>
    <message>
        <source>HotkeysMessage</source>
        <translation>熱鍵提示</translation>
    </message>
    <message>
        <source>CurrentFragment:</source>
        <translation>當前節目:</translation>
    </message>
    <message>
        <source>FileWindow:</source>
        <translation>檔案窗:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案:</translation>
    </message>
    <message>
        <source>HotKeys: Global play time effect!</source>
        <translation>熱鍵：播放時全域有效！</translation>
    </message>
    <message>
        <source>Ctr+F12:</source>
        <translation>Ctr+F12:</translation>
    </message>
    <message>
        <source>Show/Hide this message box</source>
        <translation>顯示/隱藏本提示框</translation>
    </message>
    <message>
        <source>Ctr+Up/Down:</source>
        <translation>Ctr+Up/Down:</translation>
    </message>
    <message>
        <source>Switch item in same window</source>
        <translation>切換同一視窗中的素材</translation>
    </message>
    <message>
        <source>Ctr+PageUp/Down:</source>
        <translation>Ctr+PageUp/Down:</translation>
    </message>
    <message>
        <source>Switch to the previous/next fragment</source>
        <translation>切換到上一個/下一個節目</translation>
    </message>
    <message>
        <source>Pause: </source>
        <translation>Pause: </translation>
    </message>
    <message>
        <source>Pause/Play</source>
        <translation>暫停/播放</translation>
    </message>
    <message>
        <source>Ctr+1~9:</source>
        <translation>Ctr+1~9:</translation>
    </message>
    <message>
        <source>Switch to the appropriate fragment</source>
        <translation>切換到對應的節目</translation>
    </message>
    <message>
        <source>Ctr+F1~F8</source>
        <translation>Ctr+F1~F8</translation>
    </message>
    <message>
        <source>Display extended screen(1~8)</source>
        <translation>在延伸螢幕(1~8)上顯示</translation>
    </message>
</context>
</TS>
