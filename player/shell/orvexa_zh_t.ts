<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ArchiveXML</name>
    <message>
        <source>it holds no XML element</source>
        <translation>它不含任何 XML 元素</translation>
    </message>
    <message>
        <source>it is no XML file: its XML is broken off or damaged at line %1</source>
        <translation>它不是 XML 文件：其 XML 在第 %1 行中斷或損壞</translation>
    </message>
    <message>
        <source>it is no XML file: nothing in it is XML</source>
        <translation>它不是 XML 文件：其中沒有任何 XML 內容</translation>
    </message>
    <message>
        <source>it nests its elements more than %1 levels deep</source>
        <translation>它的元素嵌套超過 %1 層</translation>
    </message>
</context>
<context>
    <name>topMainWidget</name>
    <message>
        <source>Exit without saving?</source>
        <translation>不儲存並退出？</translation>
    </message>
    <message>
        <source>; it is kept as it is</source>
        <translation>；該檔案保持原樣</translation>
    </message>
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
        <source>Cannot write file %1:
%2.</source>
        <translation>無法寫入檔案 %1:
%2.</translation>
    </message>
    <message>
        <source>it is empty, cut short or no project</source>
        <translation>檔案為空、被截斷或不是工程</translation>
    </message>
    <message>
        <source>it is empty, cut short or no settings file; it is kept as it is</source>
        <translation>檔案為空、被截斷或不是設定檔；該檔案保持原樣</translation>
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
        <source>it holds no project of version 1.03 (no record &quot;DisplayDeviceManager&quot; of it)</source>
        <translation>其中沒有1.03版的工程（沒有其&quot;DisplayDeviceManager&quot;記錄）</translation>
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
    <message>
        <source>Korvane LED Control System</source>
        <translation>Korvane LED 控製系統</translation>
    </message>
    <message>
        <source>Text can&apos;t be inserted now.</source>
        <translation>現在不能插入文本。</translation>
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
    <message>
        <source>888 Days 08:08:08</source>
        <translation>888天 08:08:08</translation>
    </message>
    <message>
        <source>888 Days 88 Hours 08 Minutes 08 Seconds</source>
        <translation>888天88小時08分08秒</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>BackgroundPixSelection</source>
        <translation>背景圖片選擇</translation>
    </message>
    <message>
        <source>BeiJing Time</source>
        <translation>北京時間</translation>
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
        <translation>清除圖片</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定義</translation>
    </message>
    <message>
        <source>Customize background picture:</source>
        <translation>自定義背景圖片：</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自定義</translation>
    </message>
    <message>
        <source>Default background picture:</source>
        <translation>預設背景圖片：</translation>
    </message>
    <message>
        <source>Dynamic Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>Image Files (*.jpeg *.jpg *.bmp *.png)</source>
        <translation>圖片檔案 (*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>New Simple Text</source>
        <translation>新建單行文本</translation>
    </message>
    <message>
        <source>Notice Text Edit</source>
        <translation>通知文本編輯</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Open failed!The music cannot be played normally!</source>
        <translation>打開失敗！音樂無法正常播放！</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.png *.tif *.bmp)</source>
        <translation>圖片 (*.jpg *.png *.tif *.bmp)</translation>
    </message>
    <message>
        <source>Please select the row or column you want to delete first!</source>
        <translation>請先選擇要刪除的行或列！</translation>
    </message>
    <message>
        <source>Please select the row or column you want to insert first!</source>
        <translation>請先選擇要插入的行或列！</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Select PPT</source>
        <translation>選擇PPT</translation>
    </message>
    <message>
        <source>Select your media file</source>
        <translation>選擇媒體檔案</translation>
    </message>
    <message>
        <source>Select your picture:</source>
        <translation>選擇圖片：</translation>
    </message>
    <message>
        <source>Sigle Text Edit</source>
        <translation>單行文本編輯</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>計時</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>使用預設</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source>WinPrint</source>
        <translation>螢幕截取</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>no log record to export!</source>
        <translation>沒有可導出的日志記錄！</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>螢幕</translation>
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
        <translation>關閉</translation>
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
    <message>
        <source> is a link, nothing is exported there!</source>
        <translation> 是一個鏈接，不會導出到那里！</translation>
    </message>
    <message>
        <source> keeps a link that could not be removed, nothing is exported there!</source>
        <translation> 中有無法刪除的鏈接，不會導出到那里！</translation>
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
<context>
    <name>AddSimpleAnimationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>圖片：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Simple Animation</source>
        <translation>簡單動畫</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>System Animation</source>
        <translation>系統動畫</translation>
    </message>
</context>
<context>
    <name>BackupPathDlg</name>
    <message>
        <source>Backup Name:</source>
        <translation>備份名稱：</translation>
    </message>
    <message>
        <source>Backup Path:</source>
        <translation>備份路徑：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>備份資料夾</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Select play log path:</source>
        <translation>選擇播放日志路徑：</translation>
    </message>
    <message>
        <source>The backup path is not existed,please amend!</source>
        <translation>備份路徑不存在，請修改！</translation>
    </message>
    <message>
        <source>When the file name is same as the existing file,
please add prefix to avoid repetition:</source>
        <translation>當檔案名與已有檔案相同時，
請添加前綴以避免重複：</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Execute Time</source>
        <translation>執行時間</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Brightness Curve</source>
        <translation>亮度曲線</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>Add Camera</source>
        <translation>添加攝像頭</translation>
    </message>
    <message>
        <source>Please check whether the video input device is normal.</source>
        <translation>請檢查視訊輸入設備是否正常。</translation>
    </message>
    <message>
        <source>The camera can not be added repeatedly in the file window.</source>
        <translation>檔案視窗中不能重複添加攝像頭。</translation>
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
        <translation>攝像頭設備資訊：</translation>
    </message>
    <message>
        <source>CameraInfoDialog</source>
        <translation>攝像頭資訊</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Note: When using this function, please exit the video input device 
manufacturers own software.</source>
        <translation>注意：使用本功能時，請先退出視訊輸入設備
廠商自帶的軟體。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>時鐘形狀：</translation>
    </message>
    <message>
        <source>Clock Style:</source>
        <translation>時鐘樣式：</translation>
    </message>
    <message>
        <source>Date Text:</source>
        <translation>日期文本：</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>Digital clock</source>
        <translation>數字時鐘</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Hour scale:</source>
        <translation>時刻度：</translation>
    </message>
    <message>
        <source>Hour12</source>
        <translation>12小時製</translation>
    </message>
    <message>
        <source>Hour24</source>
        <translation>24小時製</translation>
    </message>
    <message>
        <source>LMNumber</source>
        <translation>羅馬數字</translation>
    </message>
    <message>
        <source>Lunar Date:</source>
        <translation>農曆日期：</translation>
    </message>
    <message>
        <source>Mimetic Clock</source>
        <translation>模擬時鐘</translation>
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
        <translation>數字</translation>
    </message>
    <message>
        <source>OvalShaped</source>
        <translation>橢圓形</translation>
    </message>
    <message>
        <source>Pointer color:</source>
        <translation>指針顏色：</translation>
    </message>
    <message>
        <source>RetangleShaped</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Signal Row</source>
        <translation>單行</translation>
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
        <translation>靜態文本：</translation>
    </message>
    <message>
        <source>Time Difference:</source>
        <translation>時差：</translation>
    </message>
    <message>
        <source>Time Text:</source>
        <translation>時間文本：</translation>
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
        <translation>時：</translation>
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
        <translation>寬度：</translation>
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
        <translation>命令編輯</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>End   Date:</source>
        <translation>結束日期：</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Execute File:</source>
        <translation>執行檔案：</translation>
    </message>
    <message>
        <source>Execute Time:</source>
        <translation>執行時間：</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Project File(*.kvpro)</source>
        <translation>工程檔案(*.kvpro)</translation>
    </message>
    <message>
        <source>Select Project</source>
        <translation>選擇工程</translation>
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
        <translation>開始日期：</translation>
    </message>
    <message>
        <source>The program file is invalid, please check it again.</source>
        <translation>節目檔案無效，請重新檢查。</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Power On LED</source>
        <translation>打開螢幕</translation>
    </message>
    <message>
        <source>Power Off LED</source>
        <translation>關閉螢幕</translation>
    </message>
    <message>
        <source>Play Program</source>
        <translation>播放節目</translation>
    </message>
    <message>
        <source>Set Brightness</source>
        <translation>設定亮度</translation>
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
        <translation>暫不支持 %1。</translation>
    </message>
    <message>
        <source>0.1s</source>
        <translation>0.1秒</translation>
    </message>
    <message>
        <source>3DRotateDown</source>
        <translation>3D向下旋轉</translation>
    </message>
    <message>
        <source>3DRotateFlyin</source>
        <translation>3D旋轉飛入</translation>
    </message>
    <message>
        <source>3DRotateLeft</source>
        <translation>3D向左旋轉</translation>
    </message>
    <message>
        <source>3DRotateRight</source>
        <translation>3D向右旋轉</translation>
    </message>
    <message>
        <source>3DRotateUp</source>
        <translation>3D向上旋轉</translation>
    </message>
    <message>
        <source>: BottomLevel</source>
        <translation>：底層</translation>
    </message>
    <message>
        <source>: TopLevel</source>
        <translation>：頂層</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加攝像頭</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>添加時鐘</translation>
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
        <translation>添加GIF動畫</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加圖片</translation>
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
        <translation>添加單行文本</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>添加表格</translation>
    </message>
    <message>
        <source>Add Timing</source>
        <translation>添加計時</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>添加視訊</translation>
    </message>
    <message>
        <source>Add WinPrint</source>
        <translation>添加螢幕截取</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>添加Word文檔</translation>
    </message>
    <message>
        <source>Add file animation</source>
        <translation>添加檔案動畫</translation>
    </message>
    <message>
        <source>Add system animation</source>
        <translation>添加系統動畫</translation>
    </message>
    <message>
        <source>Add system image</source>
        <translation>添加系統圖片</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>所有檔案 (%1)</translation>
    </message>
    <message>
        <source>All Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>AnimationColor2</source>
        <translation>動畫雙色</translation>
    </message>
    <message>
        <source>AnimationColor3</source>
        <translation>動畫三色</translation>
    </message>
    <message>
        <source>AnimationColor4</source>
        <translation>動畫四色</translation>
    </message>
    <message>
        <source>AnimationColor5</source>
        <translation>動畫五色</translation>
    </message>
    <message>
        <source>AnimationColor6</source>
        <translation>動畫六色</translation>
    </message>
    <message>
        <source>AntiSlantColor2</source>
        <translation>反斜雙色</translation>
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
        <translation>應用到同類素材</translation>
    </message>
    <message>
        <source>Approach Effects:</source>
        <translation>進場特效：</translation>
    </message>
    <message>
        <source>Approach Speed:</source>
        <translation>進場速度：</translation>
    </message>
    <message>
        <source>Area Name:</source>
        <translation>區域名稱：</translation>
    </message>
    <message>
        <source>Area Option</source>
        <translation>區域選項</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>背景顏色：</translation>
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
        <translation>邊框</translation>
    </message>
    <message>
        <source>Border Effect:</source>
        <translation>邊框特效：</translation>
    </message>
    <message>
        <source>Border Left:</source>
        <translation>左邊距：</translation>
    </message>
    <message>
        <source>Border Speed:</source>
        <translation>邊框速度：</translation>
    </message>
    <message>
        <source>Border Style:</source>
        <translation>邊框樣式：</translation>
    </message>
    <message>
        <source>Border Top:</source>
        <translation>上邊距：</translation>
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
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Color Text Edit</source>
        <translation>炫彩文字編輯</translation>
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
        <translation>彩色煙花1</translation>
    </message>
    <message>
        <source>Colorful Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定義</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>刪除素材</translation>
    </message>
    <message>
        <source>Do you want to apply current attribute to all the same media?</source>
        <translation>是否將當前屬性應用到所有同類素材？</translation>
    </message>
    <message>
        <source>Do you want to clear all the item?</source>
        <translation>是否清空所有素材？</translation>
    </message>
    <message>
        <source>Do you want to delete the selected item?</source>
        <translation>是否刪除選中的素材？</translation>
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
        <translation>逐字雙色</translation>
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
        <translation>編輯</translation>
    </message>
    <message>
        <source>Enable Background</source>
        <translation>啟用背景</translation>
    </message>
    <message>
        <source>Enable Border</source>
        <translation>啟用邊框</translation>
    </message>
    <message>
        <source>Exit Effects:</source>
        <translation>退場特效：</translation>
    </message>
    <message>
        <source>Exit Speed:</source>
        <translation>退場速度：</translation>
    </message>
    <message>
        <source>File Option</source>
        <translation>檔案選項</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Flash Files(*.swf *.SWF *.Swf)</source>
        <translation>Flash 檔案(*.swf *.SWF *.Swf)</translation>
    </message>
    <message>
        <source>FlashColor2</source>
        <translation>閃爍雙色</translation>
    </message>
    <message>
        <source>FlashColor3</source>
        <translation>閃爍三色</translation>
    </message>
    <message>
        <source>FlashColor4</source>
        <translation>閃爍四色</translation>
    </message>
    <message>
        <source>FlashColor5</source>
        <translation>閃爍五色</translation>
    </message>
    <message>
        <source>FlashColor6</source>
        <translation>閃爍六色</translation>
    </message>
    <message>
        <source>Flashes</source>
        <translation>閃爍</translation>
    </message>
    <message>
        <source>Font Effects:</source>
        <translation>字型特效：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>FontSize:</source>
        <translation>字號：</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Gif Files(*.gif *.GIF *.Gif)</source>
        <translation>GIF 檔案(*.gif *.GIF *.Gif)</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>轉到</translation>
    </message>
    <message>
        <source>GradientFade</source>
        <translation>漸變淡入淡出</translation>
    </message>
    <message>
        <source>GradientRainBow1</source>
        <translation>彩虹漸變1</translation>
    </message>
    <message>
        <source>GradientRainBow2</source>
        <translation>彩虹漸變2</translation>
    </message>
    <message>
        <source>GradientRainBow3</source>
        <translation>彩虹漸變3</translation>
    </message>
    <message>
        <source>GradientRainBow4</source>
        <translation>彩虹漸變4</translation>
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
        <translation>水平雙色</translation>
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
        <translation>圖片檔案(*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>LetterSpace:</source>
        <translation>字間距：</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>New Simple Text</source>
        <translation>新建單行文本</translation>
    </message>
    <message>
        <source>No Zoom</source>
        <translation>不縮放</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Remain Time:</source>
        <translation>停留時間：</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>旋轉：</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Shade:</source>
        <translation>漸變：</translation>
    </message>
    <message>
        <source>Show Time:</source>
        <translation>顯示時間：</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert multiple line text!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入多行文本！</translation>
    </message>
    <message>
        <source>Single Text</source>
        <translation>單行文本</translation>
    </message>
    <message>
        <source>Single Text Edit</source>
        <translation>單行文本編輯</translation>
    </message>
    <message>
        <source>SlantColor2</source>
        <translation>斜向雙色</translation>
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
        <translation>起點 X：</translation>
    </message>
    <message>
        <source>Start Y:</source>
        <translation>起點 Y：</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>靜止</translation>
    </message>
    <message>
        <source>Text Effects:</source>
        <translation>文字特效：</translation>
    </message>
    <message>
        <source>The pix file had been damaged!</source>
        <translation>圖片檔案已損壞！</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Times:</source>
        <translation>次數：</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>計時</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>頂部：</translation>
    </message>
    <message>
        <source>TransitionColor2</source>
        <translation>過渡雙色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>TxtColorFlash</source>
        <translation>閃爍</translation>
    </message>
    <message>
        <source>TxtColorLoopCCW</source>
        <translation>逆時針循環</translation>
    </message>
    <message>
        <source>TxtColorLoopCW</source>
        <translation>順時針循環</translation>
    </message>
    <message>
        <source>TxtColorRollLeft</source>
        <translation>向左滾動</translation>
    </message>
    <message>
        <source>TxtColorRollRight</source>
        <translation>向右滾動</translation>
    </message>
    <message>
        <source>TxtColorRotateX</source>
        <translation>X軸旋轉</translation>
    </message>
    <message>
        <source>TxtColorRotateY</source>
        <translation>Y軸旋轉</translation>
    </message>
    <message>
        <source>TxtColorRotateZ</source>
        <translation>Z軸旋轉</translation>
    </message>
    <message>
        <source>TxtColorTypeWrite</source>
        <translation>打字機</translation>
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
        <translation>垂直雙色</translation>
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
        <translation>視訊檔案(</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>網頁</translation>
    </message>
    <message>
        <source>WebPage:</source>
        <translation>網頁：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>WinPrint</source>
        <translation>螢幕截取</translation>
    </message>
    <message>
        <source>WindowLevel:</source>
        <translation>視窗層級：</translation>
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
        <translation>水平百葉窗</translation>
    </message>
    <message>
        <source>BliendsVertical</source>
        <translation>垂直百葉窗</translation>
    </message>
    <message>
        <source>ColorBomb2</source>
        <translation>彩色爆炸2</translation>
    </message>
    <message>
        <source>ColorFireWork2</source>
        <translation>彩色煙花2</translation>
    </message>
    <message>
        <source>CoverBottom</source>
        <translation>從下覆蓋</translation>
    </message>
    <message>
        <source>FitHeight</source>
        <translation>適應高度</translation>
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
        <translation>適應寬度</translation>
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
        <translation>連續上移</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>TextMoveDown</source>
        <translation>向下移動</translation>
    </message>
    <message>
        <source>TextMoveLeft</source>
        <translation>向左移動</translation>
    </message>
    <message>
        <source>TextMoveRight</source>
        <translation>向右移動</translation>
    </message>
    <message>
        <source>TextMoveUp</source>
        <translation>向上移動</translation>
    </message>
    <message>
        <source>TextStatic</source>
        <translation>靜止</translation>
    </message>
    <message>
        <source>TxtColor3DRotateUpMove</source>
        <translation>3D旋轉上移</translation>
    </message>
    <message>
        <source>TxtColorBlur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>TxtColorBorder1</source>
        <translation>描邊</translation>
    </message>
    <message>
        <source>TxtColorComein</source>
        <translation>進入</translation>
    </message>
    <message>
        <source>TxtColorDivision</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>TxtColorExpand</source>
        <translation>展開</translation>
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
        <translation>放大鏡</translation>
    </message>
    <message>
        <source>TxtColorMirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>TxtColorRingLeft</source>
        <translation>向左環绕</translation>
    </message>
    <message>
        <source>TxtColorRingRight</source>
        <translation>向右環绕</translation>
    </message>
    <message>
        <source>TxtColorScan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>TxtColorSearchLight</source>
        <translation>探照燈</translation>
    </message>
    <message>
        <source>TxtColorSplit</source>
        <translation>分裂</translation>
    </message>
    <message>
        <source>TxtColorSpot</source>
        <translation>光點</translation>
    </message>
    <message>
        <source>TxtColorStatic</source>
        <translation>靜止</translation>
    </message>
    <message>
        <source>TxtColorWaterRipple</source>
        <translation>水波纹</translation>
    </message>
    <message>
        <source>TxtEffect3D</source>
        <translation>立體</translation>
    </message>
    <message>
        <source>TxtEffectPath</source>
        <translation>描邊</translation>
    </message>
    <message>
        <source>TxtEffectShadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Waitting</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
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
        <translation>顯示刷新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>所有螢幕</translation>
    </message>
    <message>
        <source>BG Transparent</source>
        <translation>背景透明</translation>
    </message>
    <message>
        <source>Image Files (*.jpeg *.jpg *.bmp *.png)</source>
        <translation>圖片檔案 (*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>選擇圖片</translation>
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
        <translation>添加任務出錯</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>添加出錯</translation>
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
        <translation>清空任務</translation>
    </message>
    <message>
        <source>Custom Edit</source>
        <translation>自定義編輯</translation>
    </message>
    <message>
        <source>CustomEditDialog</source>
        <translation>自定義編輯</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>刪除任務</translation>
    </message>
    <message>
        <source>Do you want to clear the task list?</source>
        <translation>是否清空任務列表？</translation>
    </message>
    <message>
        <source>Do you want to delete the selected task?</source>
        <translation>是否刪除選中的任務？</translation>
    </message>
    <message>
        <source>End   Date:</source>
        <translation>結束日期：</translation>
    </message>
    <message>
        <source>End   Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Fragment Custom List</source>
        <translation>節目自定義列表</translation>
    </message>
    <message>
        <source>New task is conflict with the exist task (%1),
 please set again.</source>
        <translation>新任務與已有任務 (%1) 衝突，
請重新設置。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>開始日期：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Start date can&apos;t be less than the end date,
 please set again.</source>
        <translation>開始日期不能晚於結束日期，
請重新設置。</translation>
    </message>
    <message>
        <source>Start time must be greater than the end time,
 please set again.</source>
        <translation>開始時間必須早於結束時間，
請重新設置。</translation>
    </message>
    <message>
        <source>The maximum of the timing task is %1, please amend!</source>
        <translation>定時任務最多 %1 個，請修改！</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Weekday is empty, please set again.</source>
        <translation>未選擇星期，請重新設置。</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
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
        <translation>背景顏色：</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>背景圖片：</translation>
    </message>
    <message>
        <source>Background Music:</source>
        <translation>背景音樂：</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete Music</source>
        <translation>刪除音樂</translation>
    </message>
    <message>
        <source>Do you want to delete the selected music?</source>
        <translation>是否刪除選中的音樂？</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>編輯任務</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Music Files(*.mp3 *.wav *.wma *.acc)</source>
        <translation>音樂檔案(*.mp3 *.wav *.wma *.acc)</translation>
    </message>
    <message>
        <source>No Background Picture</source>
        <translation>無背景圖片</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Open failed!The music cannot be played normally!</source>
        <translation>打開失敗！音樂無法正常播放！</translation>
    </message>
    <message>
        <source>Play Option</source>
        <translation>播放選項</translation>
    </message>
    <message>
        <source>Playback Duration:</source>
        <translation>播放時長：</translation>
    </message>
    <message>
        <source>Program Attributes</source>
        <translation>節目屬性</translation>
    </message>
    <message>
        <source>Program Name:</source>
        <translation>節目名稱：</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>輪數</translation>
    </message>
    <message>
        <source>Rounds:</source>
        <translation>輪數：</translation>
    </message>
    <message>
        <source>Select Background Picture ...</source>
        <translation>選擇背景圖片...</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>選擇音樂</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>計時</translation>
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
        <translation>時間</translation>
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
        <translation>新建頂層炫彩文字視窗</translation>
    </message>
    <message>
        <source>Create a Top Episodes</source>
        <translation>新建頂層節目</translation>
    </message>
    <message>
        <source>Create a Top File Window</source>
        <translation>新建頂層檔案視窗</translation>
    </message>
    <message>
        <source>Create a Top Simple text Window</source>
        <translation>新建頂層單行文本視窗</translation>
    </message>
    <message>
        <source>Create a colored text Window</source>
        <translation>新建炫彩文字視窗</translation>
    </message>
    <message>
        <source>Create a plain Episodes</source>
        <translation>新建普通節目</translation>
    </message>
    <message>
        <source>Create a plain File Window</source>
        <translation>新建普通檔案視窗</translation>
    </message>
    <message>
        <source>Create a simple text Window</source>
        <translation>新建單行文本視窗</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>ShowMainPanel</source>
        <translation>顯示主界面</translation>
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
        <translation>當前節目：</translation>
    </message>
    <message>
        <source>Display extended screen(1~8)</source>
        <translation>顯示到擴展屏(1~8)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>FileWindow:</source>
        <translation>檔案視窗：</translation>
    </message>
    <message>
        <source>HotKeys: Global play time effect!</source>
        <translation>熱鍵：播放時全局有效！</translation>
    </message>
    <message>
        <source>HotkeysMessage</source>
        <translation>熱鍵提示</translation>
    </message>
    <message>
        <source>Pause/Play</source>
        <translation>暫停/播放</translation>
    </message>
    <message>
        <source>Pause: </source>
        <translation>暫停：</translation>
    </message>
    <message>
        <source>Show/Hide this message box</source>
        <translation>顯示/隱藏此消息框</translation>
    </message>
    <message>
        <source>Switch item in same window</source>
        <translation>切換同一視窗的素材</translation>
    </message>
    <message>
        <source>Switch to the appropriate fragment</source>
        <translation>切換到對應節目</translation>
    </message>
    <message>
        <source>Switch to the previous/next fragment</source>
        <translation>切換到上一個/下一個節目</translation>
    </message>
</context>
<context>
    <name>InsertFileDialog</name>
    <message>
        <source>Add Image</source>
        <translation>添加圖片</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>添加視訊</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>所有螢幕</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>刪除素材</translation>
    </message>
    <message>
        <source>Do you want to delete the selected item?</source>
        <translation>是否刪除選中的素材？</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>檔案列表</translation>
    </message>
    <message>
        <source>Image Files(*.jpeg *.jpg *.bmp *.png)</source>
        <translation>圖片檔案(*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>Video Files(*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG *.mpeg *.MPEG *.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv *.AVI *.MTV *.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV)</source>
        <translation>視訊檔案(*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG *.mpeg *.MPEG *.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv *.AVI *.MTV *.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>螢幕：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>插入檔案</translation>
    </message>
</context>
<context>
    <name>LedScreenManager</name>
    <message>
        <source>The file is not an led version 1.0 file.</source>
        <translation>此檔案不是 1.0 版本的 LED 檔案。</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>The starting coordinate can not be less than(%1,%2), the width and height of the load can not be greater than %3 and %4 respectively, please amend.</source>
        <translation>起點座標不能小於(%1,%2)，帶載寬度和高度分別不能大於 %3 和 %4，請修改。</translation>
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
        <translation>時長</translation>
    </message>
    <message>
        <source>Failed Times</source>
        <translation>失敗次數</translation>
    </message>
    <message>
        <source>Make Time: %1</source>
        <translation>製作時間：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Play Date: %1</source>
        <translation>播放日期：%1</translation>
    </message>
    <message>
        <source>Play Result</source>
        <translation>播放結果</translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation>播放時間</translation>
    </message>
    <message>
        <source>Play_Log_Data</source>
        <translation>播放日志數據</translation>
    </message>
    <message>
        <source>Play_Statistic_Log</source>
        <translation>播放統計日志</translation>
    </message>
    <message>
        <source>Played Times</source>
        <translation>已播放次數</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>停止時間</translation>
    </message>
    <message>
        <source>Success Times</source>
        <translation>成功次數</translation>
    </message>
</context>
<context>
    <name>MonitorOutputWidget</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>監視器</translation>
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
        <translation>所有螢幕</translation>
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
        <translation>自定義</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Font Effects:</source>
        <translation>字型特效：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>FontSize:</source>
        <translation>字號：</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>來自檔案</translation>
    </message>
    <message>
        <source>From Input</source>
        <translation>來自輸入</translation>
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
        <translation>LED 螢幕：</translation>
    </message>
    <message>
        <source>LetterSpace:</source>
        <translation>字間距：</translation>
    </message>
    <message>
        <source>Notice Setting</source>
        <translation>通知設置</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation>播放設置</translation>
    </message>
    <message>
        <source>Remain Time:</source>
        <translation>停留時間：</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>旋轉：</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Shade:</source>
        <translation>漸變：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>StartX:</source>
        <translation>起點X：</translation>
    </message>
    <message>
        <source>StartY:</source>
        <translation>起點Y：</translation>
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
        <translation>文字設置</translation>
    </message>
    <message>
        <source>Times:</source>
        <translation>次數：</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>頂部：</translation>
    </message>
    <message>
        <source>Txt File(*.txt)</source>
        <translation>文本檔案(*.txt)</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>AnimationColor2</source>
        <translation>動畫雙色</translation>
    </message>
    <message>
        <source>AnimationColor3</source>
        <translation>動畫三色</translation>
    </message>
    <message>
        <source>AnimationColor4</source>
        <translation>動畫四色</translation>
    </message>
    <message>
        <source>AnimationColor5</source>
        <translation>動畫五色</translation>
    </message>
    <message>
        <source>AnimationColor6</source>
        <translation>動畫六色</translation>
    </message>
    <message>
        <source>AntiSlantColor2</source>
        <translation>反斜雙色</translation>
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
        <translation>彩色煙花1</translation>
    </message>
    <message>
        <source>EachColor2</source>
        <translation>逐字雙色</translation>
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
        <translation>閃爍雙色</translation>
    </message>
    <message>
        <source>FlashColor3</source>
        <translation>閃爍三色</translation>
    </message>
    <message>
        <source>FlashColor4</source>
        <translation>閃爍四色</translation>
    </message>
    <message>
        <source>FlashColor5</source>
        <translation>閃爍五色</translation>
    </message>
    <message>
        <source>FlashColor6</source>
        <translation>閃爍六色</translation>
    </message>
    <message>
        <source>GradientFade</source>
        <translation>漸變淡入淡出</translation>
    </message>
    <message>
        <source>GradientRainBow1</source>
        <translation>彩虹漸變1</translation>
    </message>
    <message>
        <source>GradientRainBow2</source>
        <translation>彩虹漸變2</translation>
    </message>
    <message>
        <source>GradientRainBow3</source>
        <translation>彩虹漸變3</translation>
    </message>
    <message>
        <source>GradientRainBow4</source>
        <translation>彩虹漸變4</translation>
    </message>
    <message>
        <source>HorizontalColor2</source>
        <translation>水平雙色</translation>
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
        <translation>無</translation>
    </message>
    <message>
        <source>SlantColor2</source>
        <translation>斜向雙色</translation>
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
        <translation>向下移動</translation>
    </message>
    <message>
        <source>TextMoveLeft</source>
        <translation>向左移動</translation>
    </message>
    <message>
        <source>TextMoveRight</source>
        <translation>向右移動</translation>
    </message>
    <message>
        <source>TextMoveUp</source>
        <translation>向上移動</translation>
    </message>
    <message>
        <source>TextStatic</source>
        <translation>靜止</translation>
    </message>
    <message>
        <source>TransitionColor2</source>
        <translation>過渡雙色</translation>
    </message>
    <message>
        <source>TxtColorBlur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>TxtColorBorder1</source>
        <translation>描邊</translation>
    </message>
    <message>
        <source>TxtColorComein</source>
        <translation>進入</translation>
    </message>
    <message>
        <source>TxtColorDivision</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>TxtColorExpand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>TxtColorFlag</source>
        <translation>旗帜</translation>
    </message>
    <message>
        <source>TxtColorFlash</source>
        <translation>閃爍</translation>
    </message>
    <message>
        <source>TxtColorLight</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>TxtColorLoopCCW</source>
        <translation>逆時針循環</translation>
    </message>
    <message>
        <source>TxtColorLoopCW</source>
        <translation>順時針循環</translation>
    </message>
    <message>
        <source>TxtColorMagnifier</source>
        <translation>放大鏡</translation>
    </message>
    <message>
        <source>TxtColorMirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>TxtColorRingLeft</source>
        <translation>向左環绕</translation>
    </message>
    <message>
        <source>TxtColorRingRight</source>
        <translation>向右環绕</translation>
    </message>
    <message>
        <source>TxtColorRollLeft</source>
        <translation>向左滾動</translation>
    </message>
    <message>
        <source>TxtColorRollRight</source>
        <translation>向右滾動</translation>
    </message>
    <message>
        <source>TxtColorScan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>TxtColorSearchLight</source>
        <translation>探照燈</translation>
    </message>
    <message>
        <source>TxtColorSplit</source>
        <translation>分裂</translation>
    </message>
    <message>
        <source>TxtColorSpot</source>
        <translation>光點</translation>
    </message>
    <message>
        <source>TxtColorTypeWrite</source>
        <translation>打字機</translation>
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
        <translation>立體</translation>
    </message>
    <message>
        <source>TxtEffectPath</source>
        <translation>描邊</translation>
    </message>
    <message>
        <source>TxtEffectShadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>VerticalColor2</source>
        <translation>垂直雙色</translation>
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
        <translation>所有媒體</translation>
    </message>
    <message>
        <source>Create excel environment ...</source>
        <translation>正在創建 Excel 環境...</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>導出</translation>
    </message>
    <message>
        <source>Exporting log failed!</source>
        <translation>導出日志失敗！</translation>
    </message>
    <message>
        <source>Exporting log item ...</source>
        <translation>正在導出日志項...</translation>
    </message>
    <message>
        <source>Exporting log succeed!</source>
        <translation>導出日志成功！</translation>
    </message>
    <message>
        <source>Failed Times</source>
        <translation>失敗次數</translation>
    </message>
    <message>
        <source>Filling sheet header ...</source>
        <translation>正在填寫表頭...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>Key Word:</source>
        <translation>關鍵字：</translation>
    </message>
    <message>
        <source>Load File: 2017-4-5.playlog is not existed!</source>
        <translation>加載檔案：2017-4-5.playlog 不存在！</translation>
    </message>
    <message>
        <source>Load log file: %1.log is not existed!</source>
        <translation>加載日志檔案：%1.log 不存在！</translation>
    </message>
    <message>
        <source>Load log file: %1.log succeed!</source>
        <translation>加載日志檔案：%1.log 成功！</translation>
    </message>
    <message>
        <source>Log Path:</source>
        <translation>日志路徑：</translation>
    </message>
    <message>
        <source>Log Statistic</source>
        <translation>日志統計</translation>
    </message>
    <message>
        <source>Log file(*.xlsx)</source>
        <translation>日志檔案(*.xlsx)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Play Times</source>
        <translation>播放次數</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>保存日志</translation>
    </message>
    <message>
        <source>Select play log path:</source>
        <translation>選擇播放日志路徑：</translation>
    </message>
    <message>
        <source>Specific Media</source>
        <translation>指定媒體</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Statistics data range:</source>
        <translation>統計數據範圍：</translation>
    </message>
    <message>
        <source>Succeed Times</source>
        <translation>成功次數</translation>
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
        <translation>失敗</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Play Log</source>
        <translation>播放日誌</translation>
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
        <translation>適應視窗大小</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>自動播放</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Loop, Press ESC to stop</source>
        <translation>循環，按 ESC 停止</translation>
    </message>
    <message>
        <source>Manual Play</source>
        <translation>手動播放</translation>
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
        <translation>幻燈片時間：</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>PopupDialog</source>
        <translation>彈出對話框</translation>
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
        <translation>倒計時</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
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
        <translation>播放內容</translation>
    </message>
    <message>
        <source>PlayScore</source>
        <translation>播放比分</translation>
    </message>
    <message>
        <source>PlayTime</source>
        <translation>播放時間</translation>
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
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Symmetry with master</source>
        <translation>與主屏對稱</translation>
    </message>
    <message>
        <source>Time Management</source>
        <translation>時間管理</translation>
    </message>
    <message>
        <source>Visting</source>
        <translation>訪問</translation>
    </message>
    <message>
        <source>Yard Interchange</source>
        <translation>場地交換</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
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
        <translation>寬度</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符號</translation>
    </message>
    <message>
        <source>Text 1</source>
        <translation>文字 1</translation>
    </message>
    <message>
        <source>Text 2</source>
        <translation>文字 2</translation>
    </message>
    <message>
        <source>Toyal</source>
        <translation>總時間</translation>
    </message>
</context>
<context>
    <name>ScreenAssitant</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>無法讀取檔案 %1：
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
        <translation>此檔案不是 1.0 版本的 LED 檔案。</translation>
    </message>
</context>
<context>
    <name>SelectComboBox</name>
    <message>
        <source>No Background Picture</source>
        <translation>無背景圖片</translation>
    </message>
    <message>
        <source>Select Background Picture ...</source>
        <translation>選擇背景圖片...</translation>
    </message>
</context>
<context>
    <name>StartSettingForm</name>
    <message>
        <source>Allow drag to change the size</source>
        <translation>允許拖動改變大小</translation>
    </message>
    <message>
        <source>Auto Hide the Mouse</source>
        <translation>自動隱藏滑鼠</translation>
    </message>
    <message>
        <source>Auto Play When Soft Starts</source>
        <translation>軟體啟動時自動播放</translation>
    </message>
    <message>
        <source>Auto Reboot On Exception</source>
        <translation>異常時自動重啟</translation>
    </message>
    <message>
        <source>Backup Regularly</source>
        <translation>定時備份</translation>
    </message>
    <message>
        <source>Copy The Program Into</source>
        <translation>複製節目到</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Exit Everyday Regularly</source>
        <translation>每天定時退出</translation>
    </message>
    <message>
        <source>Hide on Start</source>
        <translation>啟動時隱藏</translation>
    </message>
    <message>
        <source>Led Play Screen</source>
        <translation>LED 播放螢幕</translation>
    </message>
    <message>
        <source>Log Path:</source>
        <translation>日志路徑：</translation>
    </message>
    <message>
        <source>Minimize After Starts</source>
        <translation>啟動後最小化</translation>
    </message>
    <message>
        <source>Minimize Operation</source>
        <translation>最小化操作</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Move out of LED Play Screen</source>
        <translation>可移出 LED 播放螢幕</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他設置</translation>
    </message>
    <message>
        <source>Permit be Dragged</source>
        <translation>允許拖動</translation>
    </message>
    <message>
        <source>Play Settings</source>
        <translation>播放設置</translation>
    </message>
    <message>
        <source>Record Play Log</source>
        <translation>記錄播放日志</translation>
    </message>
    <message>
        <source>Remember Position</source>
        <translation>記住位置</translation>
    </message>
    <message>
        <source>Restart Regularly</source>
        <translation>定時重啟</translation>
    </message>
    <message>
        <source>Run When System Starts</source>
        <translation>開機自動運行</translation>
    </message>
    <message>
        <source>Save Project When Exit</source>
        <translation>退出時保存工程</translation>
    </message>
    <message>
        <source>Show in the System Tray</source>
        <translation>顯示在系統托盤</translation>
    </message>
    <message>
        <source>Start Everyday Regularly</source>
        <translation>每天定時啟動</translation>
    </message>
    <message>
        <source>Start Setting</source>
        <translation>啟動設置</translation>
    </message>
    <message>
        <source>Start or Quit Regularly</source>
        <translation>定時啟動或退出</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>啟動設置</translation>
    </message>
    <message>
        <source>The Interval must be longer than 30s</source>
        <translation>間隔必須大於30秒</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>定時設置</translation>
    </message>
    <message>
        <source>Topmost</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>USB Disk Play</source>
        <translation>隨身碟播放</translation>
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
        <translation>應用</translation>
    </message>
    <message>
        <source>DiscountByHeight</source>
        <translation>按高度縮放</translation>
    </message>
    <message>
        <source>DiscountByWidth</source>
        <translation>按寬度縮放</translation>
    </message>
    <message>
        <source>Discounted</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Left45</source>
        <translation>左轉45度</translation>
    </message>
    <message>
        <source>Left90</source>
        <translation>左轉90度</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Right45</source>
        <translation>右轉45度</translation>
    </message>
    <message>
        <source>Right90</source>
        <translation>右轉90度</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Source LED</source>
        <translation>源螢幕</translation>
    </message>
    <message>
        <source>SubScreen Count:</source>
        <translation>子屏數量：</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>Access Files (*.mdb *.accdb)</source>
        <translation>Access 檔案 (*.mdb *.accdb)</translation>
    </message>
    <message>
        <source>Create failed!</source>
        <translation>創建失敗！</translation>
    </message>
    <message>
        <source>Generating the table&apos;s pictures...</source>
        <translation>正在生成表格的圖片...</translation>
    </message>
    <message>
        <source>Writing the table file...</source>
        <translation>正在寫入表格文件...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Database Failture</source>
        <translation>數據庫錯誤</translation>
    </message>
    <message>
        <source>Excel Files (*.xls *.xlsx )</source>
        <translation>Excel 檔案 (*.xls *.xlsx )</translation>
    </message>
    <message>
        <source>Please install Microsoft Office first!</source>
        <translation>請先安裝 Microsoft Office！</translation>
    </message>
    <message>
        <source>Select your Access file</source>
        <translation>選擇 Access 檔案</translation>
    </message>
    <message>
        <source>Select your excel file</source>
        <translation>選擇 Excel 檔案</translation>
    </message>
    <message>
        <source>Table1</source>
        <translation>表格1</translation>
    </message>
    <message>
        <source>The Office program you installed exception !</source>
        <translation>您安裝的 Office 程式異常！</translation>
    </message>
    <message>
        <source>The Office you installed version don&apos;t support the operation and perhaps this file had been damaged.</source>
        <translation>您安裝的 Office 版本不支持此操作，或者此檔案已損壞。</translation>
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
        <translation>素材設置</translation>
    </message>
    <message>
        <source>ShowHeader：</source>
        <translation>顯示表頭：</translation>
    </message>
    <message>
        <source>Table Option</source>
        <translation>表格選項</translation>
    </message>
    <message>
        <source>Table Seeting</source>
        <translation>表格設置</translation>
    </message>
    <message>
        <source>TableEdit Window</source>
        <translation>表格編輯視窗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Back:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Column Width:</source>
        <translation>列寬：</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Generate Pr..</source>
        <translation>生成節目..</translation>
    </message>
    <message>
        <source>Load Access</source>
        <translation>匯入 Access</translation>
    </message>
    <message>
        <source>Load Excel...</source>
        <translation>匯入 Excel...</translation>
    </message>
    <message>
        <source>Load tbs...</source>
        <translation>匯入 tbs...</translation>
    </message>
    <message>
        <source>Row Height:</source>
        <translation>行高：</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存為...</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Table Grid:</source>
        <translation>表格線：</translation>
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
        <translation>表格檔案 (*.kvtbs )</translation>
    </message>
    <message>
        <source>Parameter Files (*.kvtbs)</source>
        <translation>參數檔案 (*.kvtbs)</translation>
    </message>
    <message>
        <source>Save Table file</source>
        <translation>保存表格檔案</translation>
    </message>
    <message>
        <source>Save as Table file</source>
        <translation>另存為表格檔案</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存失敗！</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>選擇表格</translation>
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
        <translation>刪除素材</translation>
    </message>
    <message>
        <source>Do you want to clear all the task?</source>
        <translation>是否清空所有任務？</translation>
    </message>
    <message>
        <source>Do you want to delete the selected task?</source>
        <translation>是否刪除選中的任務？</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>啟用：</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Timer command has not been enabled, Do you want to enable it?</source>
        <translation>定時命令尚未啟用，是否啟用？</translation>
    </message>
    <message>
        <source>TimingCommandWidget</source>
        <translation>定時命令</translation>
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
        <translation>打開螢幕</translation>
    </message>
    <message>
        <source>Power Off LED</source>
        <translation>關閉螢幕</translation>
    </message>
    <message>
        <source>Play Program</source>
        <translation>播放節目</translation>
    </message>
    <message>
        <source>Set Brightness</source>
        <translation>設定亮度</translation>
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
        <translation>目標時間：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Fixed Text:</source>
        <translation>固定文本：</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>時：</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>分：</translation>
    </message>
    <message>
        <source>Multi-Line Display</source>
        <translation>多行顯示</translation>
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
        <translation>樣式：</translation>
    </message>
    <message>
        <source>Text Font:</source>
        <translation>文字字型：</translation>
    </message>
    <message>
        <source>Time Font:</source>
        <translation>時間字型：</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
</context>
<context>
    <name>VideoOptionDialog</name>
    <message>
        <source> Rotate:</source>
        <translation> 旋轉：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Clip Region</source>
        <translation>裁剪區域</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>結束：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合計：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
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
        <translation>視頻選項</translation>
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
        <translation>天氣預報需要網路暢通，請檢查網路連接！</translation>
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
        <translation>空氣質量指數</translation>
    </message>
    <message>
        <source>AQI:</source>
        <translation>空氣質量：</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>城市：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <translation>濕度：</translation>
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
        <translation>溫度</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>溫度：</translation>
    </message>
    <message>
        <source>Wearing Index</source>
        <translation>穿衣指數</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source>Weather:</source>
        <translation>天氣：</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>風力</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>風力：</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>image mode</source>
        <translation>圖片模式</translation>
    </message>
    <message>
        <source>multi-line mode</source>
        <translation>多行模式</translation>
    </message>
    <message>
        <source>single-line mode</source>
        <translation>單行模式</translation>
    </message>
    <message>
        <source>Temp: </source>
        <translation>溫度：</translation>
    </message>
    <message>
        <source>Weather:  </source>
        <translation>天氣：</translation>
    </message>
    <message>
        <source>Wearing Index:</source>
        <translation>穿衣指數：</translation>
    </message>
</context>
<context>
    <name>controlEditWidget</name>
    <message>
        <source>Web Page</source>
        <translation>網頁</translation>
    </message>
    <message>
        <source>Act</source>
        <translation>節目</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加攝像頭</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>添加時鐘</translation>
    </message>
    <message>
        <source>Add Document</source>
        <translation>添加文檔</translation>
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
        <translation>添加GIF動畫</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加圖片</translation>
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
        <translation>添加單行文本</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>添加表格</translation>
    </message>
    <message>
        <source>Add Timing</source>
        <translation>添加計時</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>添加視訊</translation>
    </message>
    <message>
        <source>Add Weather</source>
        <translation>添加天氣</translation>
    </message>
    <message>
        <source>Add Web</source>
        <translation>添加網頁</translation>
    </message>
    <message>
        <source>Add Window Print</source>
        <translation>添加螢幕截取</translation>
    </message>
    <message>
        <source>Clock element only must to be inserted into the common file window !</source>
        <translation>時鐘只能插入到普通檔案視窗中！</translation>
    </message>
    <message>
        <source>Color Text Edit</source>
        <translation>炫彩文字編輯</translation>
    </message>
    <message>
        <source>Colored Text window can&apos;t insert simple text!</source>
        <translation>炫彩文字視窗不能插入單行文本！</translation>
    </message>
    <message>
        <source>ColoredText Window</source>
        <translation>炫彩文字視窗</translation>
    </message>
    <message>
        <source>ColoredTextFileWindow</source>
        <translation>炫彩文字視窗</translation>
    </message>
    <message>
        <source>Colorful Text</source>
        <translation>炫彩文字</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Documents (*.rtf *.doc *.docx *.docm)</source>
        <translation>文檔 (*.rtf *.doc *.docx *.docm)</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>FileWindow</source>
        <translation>檔案視窗</translation>
    </message>
    <message>
        <source>Flash Files(*.swf *.SWF *.Swf)</source>
        <translation>Flash 檔案(*.swf *.SWF *.Swf)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Gif Files(*.gif *.GIF *.Gif)</source>
        <translation>GIF 檔案(*.gif *.GIF *.Gif)</translation>
    </message>
    <message>
        <source>GlobalAct</source>
        <translation>頂層節目</translation>
    </message>
    <message>
        <source>GlobalColoredTextFileWindow</source>
        <translation>頂層炫彩文字視窗</translation>
    </message>
    <message>
        <source>GlobalFileWindow</source>
        <translation>頂層檔案視窗</translation>
    </message>
    <message>
        <source>GlobalSimpleTextFileWindow</source>
        <translation>頂層單行文本視窗</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Image Files(*.jpeg *.jpg *.bmp *.png)</source>
        <translation>圖片檔案(*.jpeg *.jpg *.bmp *.png)</translation>
    </message>
    <message>
        <source>Multimedias Window</source>
        <translation>多媒體視窗</translation>
    </message>
    <message>
        <source>New Fragment</source>
        <translation>新建節目</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>新建素材</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新建視窗</translation>
    </message>
    <message>
        <source>PPT (*.ppt *.pptx *.pptm)</source>
        <translation>PPT (*.ppt *.pptx *.pptm)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Please install Microsoft Office first!</source>
        <translation>請先安裝 Microsoft Office！</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Save The template</source>
        <translation>保存範本</translation>
    </message>
    <message>
        <source>SaveAsTempletAct</source>
        <translation>另存為範本</translation>
    </message>
    <message>
        <source>SaveAsTopTempletAct</source>
        <translation>另存為頂層範本</translation>
    </message>
    <message>
        <source>Select Documents</source>
        <translation>選擇文檔</translation>
    </message>
    <message>
        <source>Select your Flash file</source>
        <translation>選擇 Flash 檔案</translation>
    </message>
    <message>
        <source>Select your gif image</source>
        <translation>選擇 GIF 圖片</translation>
    </message>
    <message>
        <source>Select your media file</source>
        <translation>選擇媒體檔案</translation>
    </message>
    <message>
        <source>SimpleText Window</source>
        <translation>單行文本視窗</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t be inserted the Web Page item!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入網頁！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t be inserted the desktop screen shot item!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入螢幕截取！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert camera video!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入攝像頭視訊！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert document file!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入文檔！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert excel file!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入 Excel 檔案！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert flash file!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入 Flash 檔案！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert gif file!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入 GIF 檔案！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert image file!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入圖片！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert multiple text!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入多行文本！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert ppt file!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入 PPT 檔案！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert table file!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入表格！</translation>
    </message>
    <message>
        <source>SimpleText window and ColoredText Window can&apos;t insert video file!</source>
        <translation>單行文本視窗和炫彩文字視窗不能插入視訊！</translation>
    </message>
    <message>
        <source>SimpleText window can&apos;t insert colored text!</source>
        <translation>單行文本視窗不能插入炫彩文字！</translation>
    </message>
    <message>
        <source>SimpleTextFileWindow</source>
        <translation>單行文本視窗</translation>
    </message>
    <message>
        <source>Single Text</source>
        <translation>單行文本</translation>
    </message>
    <message>
        <source>Single Text Edit</source>
        <translation>單行文本編輯</translation>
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
        <translation>範本檔案 (*.kvtempl)</translation>
    </message>
    <message>
        <source>Templet act saved successful!</source>
        <translation>範本節目保存成功！</translation>
    </message>
    <message>
        <source>TempletAct</source>
        <translation>範本節目</translation>
    </message>
    <message>
        <source>TempletActContent</source>
        <translation>範本視窗</translation>
    </message>
    <message>
        <source>The pix file not exist!</source>
        <translation>圖片檔案不存在！</translation>
    </message>
    <message>
        <source>The template could not be written to %1.</source>
        <translation>範本無法寫入 %1。</translation>
    </message>
    <message>
        <source>The weather forecast requires a clear network. Please check your network connection!</source>
        <translation>天氣預報需要網路暢通，請檢查網路連接！</translation>
    </message>
    <message>
        <source>Timing element only must to be inserted into the common file window !</source>
        <translation>計時只能插入到普通檔案視窗中！</translation>
    </message>
    <message>
        <source>TopColoredTextWindow</source>
        <translation>頂層炫彩文字視窗</translation>
    </message>
    <message>
        <source>TopEpisodes</source>
        <translation>頂層節目</translation>
    </message>
    <message>
        <source>TopMultipleMediaWindow</source>
        <translation>頂層多媒體視窗</translation>
    </message>
    <message>
        <source>TopSimpleTextWindow</source>
        <translation>頂層單行文本視窗</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Video Files(</source>
        <translation>視訊檔案(</translation>
    </message>
    <message>
        <source>Wait please...</source>
        <translation>請稍候...</translation>
    </message>
    <message>
        <source>Weather element only must to be inserted into the common file window !</source>
        <translation>天氣只能插入到普通檔案視窗中！</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文檔</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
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
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source>WinPrint</source>
        <translation>螢幕截取</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>北京時間</translation>
    </message>
</context>
<context>
    <name>controlPlayWidget</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
</context>
<context>
    <name>deleteColumn</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Delete Column/Row</source>
        <translation>刪除行/列</translation>
    </message>
    <message>
        <source>Delete Selectd Column</source>
        <translation>刪除選中的列</translation>
    </message>
    <message>
        <source>Delete Selectd Row</source>
        <translation>刪除選中的行</translation>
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
        <translation>確定</translation>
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
        <translation>之後</translation>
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
        <translation>數量：</translation>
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
        <translation>間隔：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
</context>
<context>
    <name>selecttableitem</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>Access 資料庫：表名含有字元時，
需要設定 Access 的存取權限。
2010 以前版本的 Access 權限：
預設 admin 對 MSysObjects 沒有權限，
查詢也包括在內。開啟你的 ACCESS 資料庫，
然後在「工具 -&gt; 選項 -&gt; 檢視」中
勾選「隱藏物件」和「系統物件」；
在「工具 -&gt; 安全性 -&gt; 使用者與群組權限」中，
於物件名稱裡選取 MSysObjects，
再給它設定可以直接讀取的權限。
2010 版本的 Access 權限：
以滑鼠右鍵按一下導覽列中的表，選擇「導覽選項」，
勾選下方的「顯示系統物件」。
權限：在「檔案」的「資訊」中，
開啟「管理使用者和權限」，選擇使用者與群組權限，
在權限裡選擇物件名稱 MSysObjects，
然後勾選「讀取資料」。</translation>
    </message>
    <message>
        <source>Select Table Item</source>
        <translation>選擇表格項</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Select Table NDS</source>
        <translation>選擇數據源</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>SQL Edit</source>
        <translation>SQL 編輯</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>伺服器名稱</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
</context>
<context>
    <name>ColorLedScreen</name>
    <message>
        <source>LED1</source>
        <translation>螢幕1</translation>
    </message>
</context>
<context>
    <name>DisplayScreenWidget</name>
    <message>
        <source>LED</source>
        <translation>螢幕</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Start Pos: X:%1 Y:%2 ;End Pos: X:%3 Y:%4;</source>
        <translation>起點：X:%1 Y:%2；終點：X:%3 Y:%4；</translation>
    </message>
</context>
<context>
    <name>OdbcSourceDialog</name>
    <message>
        <source>Select Data Source</source>
        <translation>選擇資料來源</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>請稍候...</translation>
    </message>
    <message>
        <source>warning !</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Process exception!</source>
        <translation>處理程序異常！</translation>
    </message>
    <message>
        <source>Importing failed! The reason may be: this file is being editing now or the office version you installed don&apos;t support the operation and perhaps this file had been damaged.</source>
        <translation>匯入失敗！原因可能是：該檔案正在被編輯，或所安裝的 Office 版本不支援此操作，也可能該檔案已損壞。</translation>
    </message>
    <message>
        <source>Obtain workbooks has failed!</source>
        <translation>取得活頁簿失敗！</translation>
    </message>
    <message>
        <source>The worksheet is too large to show: it holds more than %L1 cells or %L2 characters of text.</source>
        <translation>工作表太大，無法顯示：超過 %L1 個儲存格或 %L2 個文字字元。</translation>
    </message>
</context>
<context>
    <name>PresenceLock</name>
    <message>
        <source>%1 cannot start: %2</source>
        <translation>%1 無法啟動：%2</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>user %1</source>
        <translation>使用者 %1</translation>
    </message>
    <message>
        <source>a save does not write through it</source>
        <translation>儲存不會經由它寫入</translation>
    </message>
    <message>
        <source>it is not read as this user&apos;s own</source>
        <translation>不會作為目前使用者自己的檔案讀取</translation>
    </message>
    <message>
        <source>a save does not replace it</source>
        <translation>儲存不會取代它</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to this user: %3</source>
        <translation>%1 是屬於%2而非目前使用者的符號連結：%3</translation>
    </message>
    <message>
        <source>%1 is a symbolic link in %2, a folder of %3 other users can write into: %4</source>
        <translation>%1 是資料夾 %2 中的符號連結，該資料夾屬於%3，其他使用者可寫入：%4</translation>
    </message>
    <message>
        <source>%1 belongs to %2, not to this user, in %3, a folder other users can write into: %4</source>
        <translation>%1 屬於%2，不屬於目前使用者，且位於其他使用者可寫入的資料夾 %3 中：%4</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written into: %2</source>
        <translation>無法寫入資料夾 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file: it is not read</source>
        <translation>%1 不是一般檔案：不會讀取它</translation>
    </message>
    <message>
        <source>%1 appeared at the name meanwhile: a save does not replace it</source>
        <translation>%1 在此期間出現在該名稱處：儲存不會取代它</translation>
    </message>
</context>
<context>
    <name>VideoOut</name>
    <message>
        <source>no message engine</source>
        <translation>沒有訊息引擎</translation>
    </message>
</context>
<context>
    <name>FileOut</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>DisplayDeviceManager</name>
    <message>
        <source>no message engine</source>
        <translation>沒有訊息引擎</translation>
    </message>
    <message>
        <source>no window holds the screens&apos; output windows</source>
        <translation>沒有承載各螢幕輸出視窗的視窗</translation>
    </message>
</context>
<context>
    <name>StyledTextEditor</name>
    <message>
        <source>Open</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>窗體</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
</TS>
