<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>topMainWidget</name>
    <message>
        <source>Exit without saving?</source>
        <translation>Exit without saving?</translation>
    </message>
    <message>
        <source>; it is kept as it is</source>
        <translation>; it is kept as it is</translation>
    </message>
    <message>
        <source>Orvexa</source>
        <translation>Orvexa</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>The Orvexa Process</source>
        <translation>The Orvexa Process</translation>
    </message>
    <message>
        <source>Minimized (&amp;I)</source>
        <translation>Minimized (&amp;I)</translation>
    </message>
    <message>
        <source>Restore (&amp;R)</source>
        <translation>Restore (&amp;R)</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Exit (&amp;Q)</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Whether to save and exit?</source>
        <translation>Whether to save and exit?</translation>
    </message>
    <message>
        <source>Exit or not?</source>
        <translation>Exit or not?</translation>
    </message>
    <message>
        <source>Application Starting</source>
        <translation>Application Starting</translation>
    </message>
    <message>
        <source>Initialize screen process</source>
        <translation>Initialize screen process</translation>
    </message>
    <message>
        <source>Initialize language</source>
        <translation>Initialize language</translation>
    </message>
    <message>
        <source>Initialize Theme</source>
        <translation>Initialize Theme</translation>
    </message>
    <message>
        <source>Waitting process to complete start...</source>
        <translation>Waitting process to complete start...</translation>
    </message>
    <message>
        <source>Waitting the finger daemon finger starting...</source>
        <translation>Waitting the finger daemon finger starting...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Loading program...</source>
        <translation>Loading program...</translation>
    </message>
    <message>
        <source>Open the remote screen...</source>
        <translation>Open the remote screen...</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Cannot read file %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Cannot write file %1:
%2.</translation>
    </message>
    <message>
        <source>it is empty, cut short or no project</source>
        <translation>it is empty, cut short or no project</translation>
    </message>
    <message>
        <source>it is empty, cut short or no settings file; it is kept as it is</source>
        <translation>it is empty, cut short or no settings file; it is kept as it is</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>The frames for the LED screens cannot be published: %1</source>
        <translation>The frames for the LED screens cannot be published: %1</translation>
    </message>
    <message>
        <source>Loaded failed!</source>
        <translation>Loaded failed!</translation>
    </message>
    <message>
        <source>Loaded failed! Another global act exists!</source>
        <translation>Loaded failed! Another global act exists!</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>The project could not be saved to %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>The LED screen Record has been stopped!</source>
        <translation>The LED screen Record has been stopped!</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>Zerur</translation>
    </message>
    <message>
        <source>The backup successful!</source>
        <translation>The backup successful!</translation>
    </message>
    <message>
        <source>Backup failed! To test whether U disk capacity is enough!</source>
        <translation>Backup failed! To test whether U disk capacity is enough!</translation>
    </message>
</context>
<context>
    <name>StartSetting</name>
    <message>
        <source>Start Setting</source>
        <translation>Start Setting</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Startup Settings</translation>
    </message>
    <message>
        <source>Run When System Starts</source>
        <translation>Run When System Starts</translation>
    </message>
    <message>
        <source>Auto Play When Soft Starts</source>
        <translation>Auto Play When Soft Starts</translation>
    </message>
    <message>
        <source>Minimize After Starts</source>
        <translation>Minimize After Starts</translation>
    </message>
    <message>
        <source>Save Project When Exit</source>
        <translation>Save Project When Exit</translation>
    </message>
    <message>
        <source>Play Settings</source>
        <translation>Play Settings</translation>
    </message>
    <message>
        <source>USB Disk Play</source>
        <translation>USB Disk Play</translation>
    </message>
    <message>
        <source>Copy The Program Into</source>
        <translation>Copy The Program Into</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Record Play Log</source>
        <translation>Record Play Log</translation>
    </message>
    <message>
        <source>Log Path:</source>
        <translation>Log Path:</translation>
    </message>
    <message>
        <source>Led Play Screen</source>
        <translation>Led Play Screen</translation>
    </message>
    <message>
        <source>Topmost</source>
        <translation>Topmost</translation>
    </message>
    <message>
        <source>Hide on Start</source>
        <translation>Hide on Start</translation>
    </message>
    <message>
        <source>Move out of LED Play Screen</source>
        <translation>Move out of LED Play Screen</translation>
    </message>
    <message>
        <source>Permit be Dragged</source>
        <translation>Permit be Dragged</translation>
    </message>
    <message>
        <source>Remember Position</source>
        <translation>Remember Position</translation>
    </message>
    <message>
        <source>Allow drag to change the size</source>
        <translation>Allow drag to change the size</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Timer Settings</translation>
    </message>
    <message>
        <source>Restart Regularly</source>
        <translation>Restart Regularly</translation>
    </message>
    <message>
        <source>Backup Regularly</source>
        <translation>Backup Regularly</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Start or Quit Regularly</source>
        <translation>Start or Quit Regularly</translation>
    </message>
    <message>
        <source>Start Everyday Regularly</source>
        <translation>Start Everyday Regularly</translation>
    </message>
    <message>
        <source>Exit Everyday Regularly</source>
        <translation>Exit Everyday Regularly</translation>
    </message>
    <message>
        <source>The Interval must be longer than 30s</source>
        <translation>The Interval must be longer than 30s</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>Auto Reboot On Exception</source>
        <translation>Auto Reboot On Exception</translation>
    </message>
    <message>
        <source>Auto Hide the Mouse</source>
        <translation>Auto Hide the Mouse</translation>
    </message>
    <message>
        <source>Minimize Operation</source>
        <translation>Minimize Operation</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Show in the System Tray</source>
        <translation>Show in the System Tray</translation>
    </message>
</context>
<context>
    <name>StartSettingPanel</name>
    <message>
        <source>  Startup Settings</source>
        <translation>  Startup Settings</translation>
    </message>
    <message>
        <source>  Play Setting</source>
        <translation>  Play Setting</translation>
    </message>
    <message>
        <source>  Led Play Screen</source>
        <translation>  Led Play Screen</translation>
    </message>
    <message>
        <source>  Timing Setting</source>
        <translation>  Timing Setting</translation>
    </message>
    <message>
        <source>  Other Setting</source>
        <translation>  Other Setting</translation>
    </message>
    <message>
        <source>Select the copy USB file path:</source>
        <translation>Select the copy USB file path:</translation>
    </message>
    <message>
        <source>Select play log path:</source>
        <translation>Select play log path:</translation>
    </message>
</context>
<context>
    <name>HardwareSettingDialog</name>
    <message>
        <source>Multi Screen</source>
        <translation>Multi Screen</translation>
    </message>
    <message>
        <source>Control Area</source>
        <translation>Control Area</translation>
    </message>
    <message>
        <source>Screens:</source>
        <translation>Screens:</translation>
    </message>
    <message>
        <source>StartX:</source>
        <translation>StartX:</translation>
    </message>
    <message>
        <source>StartY:</source>
        <translation>StartY:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Lock Screen</translation>
    </message>
    <message>
        <source>Top Screen</source>
        <translation>Top Screen</translation>
    </message>
    <message>
        <source>Multi-Screen Combination / Sync</source>
        <translation>Multi-Screen Combination / Sync</translation>
    </message>
    <message>
        <source>Applay</source>
        <translation>Applay</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HardwareSetting</name>
    <message>
        <source>Number</source>
        <translation>Number</translation>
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
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>MutilScreenSynchSetting</name>
    <message>
        <source>Synchro</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>Independent</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Change Name</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Mutil-LED Synchronism Setting</source>
        <translation>Mutil-LED Synchronism Setting</translation>
    </message>
    <message>
        <source>LED Screen</source>
        <translation>LED Screen</translation>
    </message>
    <message>
        <source>StartX</source>
        <translation>Start X</translation>
    </message>
    <message>
        <source>StartY</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>HideScreen</source>
        <translation>Hide Screen</translation>
    </message>
    <message>
        <source>ShowScreen</source>
        <translation>Show Screen</translation>
    </message>
    <message>
        <source>BackgroundPixSelection</source>
        <translation>Background Picture</translation>
    </message>
    <message>
        <source>ClearImage</source>
        <translation>Clear Picture</translation>
    </message>
    <message>
        <source>WinPrint</source>
        <translation>Desktop Capture</translation>
    </message>
</context>
<context>
    <name>menuWidget</name>
    <message>
        <source>Orvexa</source>
        <translation>Orvexa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>Helps</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Save Project as</source>
        <translation>Save Project as</translation>
    </message>
    <message>
        <source>Add Templet File</source>
        <translation>Add Templet File</translation>
    </message>
    <message>
        <source>Backup Current Project</source>
        <translation>Backup Current Project</translation>
    </message>
    <message>
        <source>Export Current Project to USB</source>
        <translation>Export Current Project to USB</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message>
        <source>Multimedias Window</source>
        <translation>Multimedias Window</translation>
    </message>
    <message>
        <source>SimpleText Window</source>
        <translation>SimpleText Window</translation>
    </message>
    <message>
        <source>ColoredText Window</source>
        <translation>ColoredText Window</translation>
    </message>
    <message>
        <source>TopEpisodes</source>
        <translation>Top Episodes</translation>
    </message>
    <message>
        <source>TopMultipleMediaWindow</source>
        <translation>Top Multimedia Window</translation>
    </message>
    <message>
        <source>TopSimpleText Window</source>
        <translation>TopSimpleText Window</translation>
    </message>
    <message>
        <source>TopColoredText Window</source>
        <translation>TopColoredText Window</translation>
    </message>
    <message>
        <source>Single Line Text</source>
        <translation>Single Line Text</translation>
    </message>
    <message>
        <source>Dynamic Text</source>
        <translation>Dynamic Text</translation>
    </message>
    <message>
        <source>Multiple Line Text</source>
        <translation>Multiple Line Text</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Image File</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Video File</translation>
    </message>
    <message>
        <source>FLASH File</source>
        <translation>FLASH File</translation>
    </message>
    <message>
        <source>Gif File</source>
        <translation>Gif File</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Add Window Print</source>
        <translation>Add Window Print</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>PPt</source>
        <translation>PPt</translation>
    </message>
    <message>
        <source>Running Environment Detection</source>
        <translation>Running Environment Detection</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Adjust Brightness/Power Management</source>
        <translation>Adjust Brightness/Power Management</translation>
    </message>
    <message>
        <source>Timing Command Management</source>
        <translation>Timing Command Management</translation>
    </message>
    <message>
        <source>Play FullScreen</source>
        <translation>Play FullScreen</translation>
    </message>
    <message>
        <source>Play PowerPoint...</source>
        <translation>Play PowerPoint...</translation>
    </message>
    <message>
        <source>Play Sport Score</source>
        <translation>Play Sport Score</translation>
    </message>
    <message>
        <source>Play Log</source>
        <translation>Play Log</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>Soft Settings</source>
        <translation>Soft Settings</translation>
    </message>
    <message>
        <source>Display Refresh Settings</source>
        <translation>Display Refresh Settings</translation>
    </message>
    <message>
        <source>Display Background Pix</source>
        <translation>Display Background Pix</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>Chinese(Simplified)</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>Chinese(Traditional)</translation>
    </message>
    <message>
        <source>From Color</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>From Color Default</source>
        <translation>Default Theme</translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation>Screen Test</translation>
    </message>
    <message>
        <source>Global Test</source>
        <translation>Global Test</translation>
    </message>
    <message>
        <source>Gray Level Setting</source>
        <translation>Gray Level Setting</translation>
    </message>
    <message>
        <source>Gray Level Increase Progressively</source>
        <translation>Gray Level Increase Progressively</translation>
    </message>
    <message>
        <source>Dalm Testing</source>
        <translation>Dalm Testing</translation>
    </message>
    <message>
        <source>Grid Testing</source>
        <translation>Grid Testing</translation>
    </message>
    <message>
        <source>Dot Array Testing</source>
        <translation>Dot Array Testing</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>Zerur</translation>
    </message>
    <message>
        <source>Do you want to save current project ?</source>
        <translation>Do you want to save current project ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open Led Project File</source>
        <translation>Open Led Project File</translation>
    </message>
    <message>
        <source>Led Project file (*.kvpro)</source>
        <translation>Led Project file (*.kvpro)</translation>
    </message>
    <message>
        <source>Save The Project</source>
        <translation>Save The Project</translation>
    </message>
    <message>
        <source>Projects (*.kvpro)</source>
        <translation>Projects (*.kvpro)</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>The file or folder: %1; can't be written,
%2</source>
        <translation>The file or folder: %1; can't be written,
%2</translation>
    </message>
    <message>
        <source>Do you want to change a file path ?</source>
        <translation>Do you want to change a file path ?</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>The project could not be saved to %1.</translation>
    </message>
    <message>
        <source>Select Led Program File Please:</source>
        <translation>Select Led Program File Please:</translation>
    </message>
    <message>
        <source>Led Templet Programs (*.kvtempl)</source>
        <translation>Led Templet Programs (*.kvtempl)</translation>
    </message>
    <message>
        <source>The templet act has not been played normally!</source>
        <translation>The templet act has not been played normally!</translation>
    </message>
    <message>
        <source>Orvexa Expert.</source>
        <translation>Orvexa Expert.</translation>
    </message>
    <message>
        <source>Editor Version: </source>
        <translation>Editor Version: </translation>
    </message>
    <message>
        <source>Player Version: </source>
        <translation>Player Version: </translation>
    </message>
    <message>
        <source>Parameter Software Version: </source>
        <translation>Parameter Software Version: </translation>
    </message>
    <message>
        <source>About Led Software</source>
        <translation>About Led Software</translation>
    </message>
</context>
<context>
    <name>RecordMediaWidget</name>
    <message>
        <source>Record Setting</source>
        <translation>Record Setting</translation>
    </message>
    <message>
        <source>Record Option</source>
        <translation>Record Option</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Output File:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record Start&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Record Start&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Record Pause</source>
        <translation>Record Pause</translation>
    </message>
    <message>
        <source>Record Play</source>
        <translation>Record Play</translation>
    </message>
    <message>
        <source>Record Stop</source>
        <translation>Record Stop</translation>
    </message>
    <message>
        <source>Export Option</source>
        <translation>Export Option</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>There have nothing to be played! Can't to be recorded!</source>
        <translation>There have nothing to be played! Can't to be recorded!</translation>
    </message>
    <message>
        <source>select output path</source>
        <translation>select output path</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>Zerur</translation>
    </message>
    <message>
        <source>The current U Disk is empty, please insert U Disk first!</source>
        <translation>The current U Disk is empty, please insert U Disk first!</translation>
    </message>
    <message>
        <source>The output file is empty, please amend!</source>
        <translation>The output file is empty, please amend!</translation>
    </message>
    <message>
        <source>The output file %1 is not existed, please amend!</source>
        <translation>The output file %1 is not existed, please amend!</translation>
    </message>
    <message>
        <source>The backup successful!</source>
        <translation>The backup successful!</translation>
    </message>
    <message>
        <source>Backup failed! To test whether U disk capacity is enough!</source>
        <translation>Backup failed! To test whether U disk capacity is enough!</translation>
    </message>
    <message>
        <source>The backup failed!</source>
        <translation>The backup failed!</translation>
    </message>
</context>
<context>
    <name>Externaldisk</name>
    <message>
        <source>External Disk</source>
        <translation>External Disk</translation>
    </message>
    <message>
        <source>Backup Mode:</source>
        <translation>Backup Mode:</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Drive:</translation>
    </message>
    <message>
        <source>File select:</source>
        <translation>File select:</translation>
    </message>
    <message>
        <source>Verify Time:</source>
        <translation>Verify Time:</translation>
    </message>
    <message>
        <source>UpdateTime</source>
        <translation>Update Time</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Update Program</translation>
    </message>
    <message>
        <source>Update Project</source>
        <translation>Update Project</translation>
    </message>
    <message>
        <source>Spots Program</source>
        <translation>Spots Program</translation>
    </message>
    <message>
        <source>Zerur</source>
        <translation>Zerur</translation>
    </message>
    <message>
        <source>Please insert the usb flash drive!</source>
        <translation>Please insert the usb flash drive!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>KV_P7 File (*.bp)</source>
        <translation>KV_P7 File (*.bp)</translation>
    </message>
</context>
<context>
    <name>BackupProgressDialog</name>
    <message>
        <source>BackUp</source>
        <translation>Back Up</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> is backuping </source>
        <translation> is backuping </translation>
    </message>
</context>
<context>
    <name>PlayerBkPro</name>
    <message>
        <source> is a backup, please wait!</source>
        <translation> is a backup, please wait!</translation>
    </message>
    <message>
        <source> backup to complete!</source>
        <translation> backup to complete!</translation>
    </message>
    <message>
        <source> backup to error!</source>
        <translation> backup to error!</translation>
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
        <translation>New</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>TextDlg</source>
        <translation>Text Window</translation>
    </message>
    <message>
        <source>ColorDlg</source>
        <translation>Color Text Window</translation>
    </message>
    <message>
        <source>ComonDlg</source>
        <translation>File Window</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Insert Notify</source>
        <translation>Insert Notify</translation>
    </message>
    <message>
        <source>Insert PPT</source>
        <translation>Insert PPT</translation>
    </message>
    <message>
        <source>Insert Sport Score</source>
        <translation>Insert Sport Score</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>Insert File</translation>
    </message>
</context>
<context>
    <name>HotkeysMessage</name>
    <message>
        <source>HotkeysMessage</source>
        <translation>Hot Keys</translation>
    </message>
    <message>
        <source>CurrentFragment:</source>
        <translation>Current act:</translation>
    </message>
    <message>
        <source>FileWindow:</source>
        <translation>File window:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>HotKeys: Global play time effect!</source>
        <translation>HotKeys: Global play time effect!</translation>
    </message>
    <message>
        <source>Ctr+F12:</source>
        <translation>Ctr+F12:</translation>
    </message>
    <message>
        <source>Show/Hide this message box</source>
        <translation>Show/Hide this message box</translation>
    </message>
    <message>
        <source>Ctr+Up/Down:</source>
        <translation>Ctr+Up/Down:</translation>
    </message>
    <message>
        <source>Switch item in same window</source>
        <translation>Switch item in same window</translation>
    </message>
    <message>
        <source>Ctr+PageUp/Down:</source>
        <translation>Ctr+PageUp/Down:</translation>
    </message>
    <message>
        <source>Switch to the previous/next fragment</source>
        <translation>Switch to the previous/next fragment</translation>
    </message>
    <message>
        <source>Pause: </source>
        <translation>Pause: </translation>
    </message>
    <message>
        <source>Pause/Play</source>
        <translation>Pause/Play</translation>
    </message>
    <message>
        <source>Ctr+1~9:</source>
        <translation>Ctr+1~9:</translation>
    </message>
    <message>
        <source>Switch to the appropriate fragment</source>
        <translation>Switch to the appropriate fragment</translation>
    </message>
    <message>
        <source>Ctr+F1~F8</source>
        <translation>Ctr+F1~F8</translation>
    </message>
    <message>
        <source>Display extended screen(1~8)</source>
        <translation>Display extended screen(1~8)</translation>
    </message>
</context>
<context>
    <name>CameraInfoDialog</name>
    <message>
        <source>CameraInfoDialog</source>
        <translation>Camera Information</translation>
    </message>
</context>
<context>
    <name>ClockAttributeWindow</name>
    <message>
        <source>OvalShaped</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>RetangleShaped</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>SquareShaped</source>
        <translation>Square</translation>
    </message>
</context>
<context>
    <name>CommandEditDialog</name>
    <message>
        <source>CommandEditDialog</source>
        <translation>Edit Command</translation>
    </message>
</context>
<context>
    <name>CommonDlgAttrWidget</name>
    <message>
        <source>3DRotateDown</source>
        <translation>3D Rotate Down</translation>
    </message>
    <message>
        <source>3DRotateFlyin</source>
        <translation>3D Rotate Fly In</translation>
    </message>
    <message>
        <source>3DRotateLeft</source>
        <translation>3D Rotate Left</translation>
    </message>
    <message>
        <source>3DRotateRight</source>
        <translation>3D Rotate Right</translation>
    </message>
    <message>
        <source>3DRotateUp</source>
        <translation>3D Rotate Up</translation>
    </message>
    <message>
        <source>AnimationColor2</source>
        <translation>Animated, 2 Colors</translation>
    </message>
    <message>
        <source>AnimationColor3</source>
        <translation>Animated, 3 Colors</translation>
    </message>
    <message>
        <source>AnimationColor4</source>
        <translation>Animated, 4 Colors</translation>
    </message>
    <message>
        <source>AnimationColor5</source>
        <translation>Animated, 5 Colors</translation>
    </message>
    <message>
        <source>AnimationColor6</source>
        <translation>Animated, 6 Colors</translation>
    </message>
    <message>
        <source>AntiSlantColor2</source>
        <translation>Back Slant, 2 Colors</translation>
    </message>
    <message>
        <source>AntiSlantColor3</source>
        <translation>Back Slant, 3 Colors</translation>
    </message>
    <message>
        <source>AntiSlantColor4</source>
        <translation>Back Slant, 4 Colors</translation>
    </message>
    <message>
        <source>AntiSlantColor5</source>
        <translation>Back Slant, 5 Colors</translation>
    </message>
    <message>
        <source>AntiSlantColor6</source>
        <translation>Back Slant, 6 Colors</translation>
    </message>
    <message>
        <source>ColorBomb1</source>
        <translation>Color Burst 1</translation>
    </message>
    <message>
        <source>ColorFireWork1</source>
        <translation>Fireworks 1</translation>
    </message>
    <message>
        <source>EachColor2</source>
        <translation>Each Letter, 2 Colors</translation>
    </message>
    <message>
        <source>EachColor3</source>
        <translation>Each Letter, 3 Colors</translation>
    </message>
    <message>
        <source>EachColor4</source>
        <translation>Each Letter, 4 Colors</translation>
    </message>
    <message>
        <source>EachColor5</source>
        <translation>Each Letter, 5 Colors</translation>
    </message>
    <message>
        <source>EachColor6</source>
        <translation>Each Letter, 6 Colors</translation>
    </message>
    <message>
        <source>FlashColor2</source>
        <translation>Flashing, 2 Colors</translation>
    </message>
    <message>
        <source>FlashColor3</source>
        <translation>Flashing, 3 Colors</translation>
    </message>
    <message>
        <source>FlashColor4</source>
        <translation>Flashing, 4 Colors</translation>
    </message>
    <message>
        <source>FlashColor5</source>
        <translation>Flashing, 5 Colors</translation>
    </message>
    <message>
        <source>FlashColor6</source>
        <translation>Flashing, 6 Colors</translation>
    </message>
    <message>
        <source>GradientFade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>GradientRainBow1</source>
        <translation>Rainbow 1</translation>
    </message>
    <message>
        <source>GradientRainBow2</source>
        <translation>Rainbow 2</translation>
    </message>
    <message>
        <source>GradientRainBow3</source>
        <translation>Rainbow 3</translation>
    </message>
    <message>
        <source>GradientRainBow4</source>
        <translation>Rainbow 4</translation>
    </message>
    <message>
        <source>HorizontalColor2</source>
        <translation>Horizontal, 2 Colors</translation>
    </message>
    <message>
        <source>HorizontalColor3</source>
        <translation>Horizontal, 3 Colors</translation>
    </message>
    <message>
        <source>HorizontalColor4</source>
        <translation>Horizontal, 4 Colors</translation>
    </message>
    <message>
        <source>HorizontalColor5</source>
        <translation>Horizontal, 5 Colors</translation>
    </message>
    <message>
        <source>HorizontalColor6</source>
        <translation>Horizontal, 6 Colors</translation>
    </message>
    <message>
        <source>SlantColor2</source>
        <translation>Slant, 2 Colors</translation>
    </message>
    <message>
        <source>SlantColor3</source>
        <translation>Slant, 3 Colors</translation>
    </message>
    <message>
        <source>SlantColor4</source>
        <translation>Slant, 4 Colors</translation>
    </message>
    <message>
        <source>SlantColor5</source>
        <translation>Slant, 5 Colors</translation>
    </message>
    <message>
        <source>SlantColor6</source>
        <translation>Slant, 6 Colors</translation>
    </message>
    <message>
        <source>TransitionColor2</source>
        <translation>Transition, 2 Colors</translation>
    </message>
    <message>
        <source>TxtColorFlash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>TxtColorLoopCCW</source>
        <translation>Loop Counterclockwise</translation>
    </message>
    <message>
        <source>TxtColorLoopCW</source>
        <translation>Loop Clockwise</translation>
    </message>
    <message>
        <source>TxtColorRollLeft</source>
        <translation>Roll Left</translation>
    </message>
    <message>
        <source>TxtColorRollRight</source>
        <translation>Roll Right</translation>
    </message>
    <message>
        <source>TxtColorRotateX</source>
        <translation>Rotate X</translation>
    </message>
    <message>
        <source>TxtColorRotateY</source>
        <translation>Rotate Y</translation>
    </message>
    <message>
        <source>TxtColorRotateZ</source>
        <translation>Rotate Z</translation>
    </message>
    <message>
        <source>TxtColorTypeWrite</source>
        <translation>Typewriter</translation>
    </message>
    <message>
        <source>TxtColorWave1</source>
        <translation>Wave 1</translation>
    </message>
    <message>
        <source>TxtColorWave2</source>
        <translation>Wave 2</translation>
    </message>
    <message>
        <source>TxtColorWave3</source>
        <translation>Wave 3</translation>
    </message>
    <message>
        <source>VerticalColor2</source>
        <translation>Vertical, 2 Colors</translation>
    </message>
    <message>
        <source>VerticalColor3</source>
        <translation>Vertical, 3 Colors</translation>
    </message>
    <message>
        <source>VerticalColor4</source>
        <translation>Vertical, 4 Colors</translation>
    </message>
    <message>
        <source>VerticalColor5</source>
        <translation>Vertical, 5 Colors</translation>
    </message>
    <message>
        <source>VerticalColor6</source>
        <translation>Vertical, 6 Colors</translation>
    </message>
    <message>
        <source>WinPrint</source>
        <translation>Desktop Capture</translation>
    </message>
    <message>
        <source>BliendsHorizontal</source>
        <translation>Horizontal Blinds</translation>
    </message>
    <message>
        <source>BliendsVertical</source>
        <translation>Vertical Blinds</translation>
    </message>
    <message>
        <source>ColorBomb2</source>
        <translation>Color Burst 2</translation>
    </message>
    <message>
        <source>ColorFireWork2</source>
        <translation>Fireworks 2</translation>
    </message>
    <message>
        <source>CoverBottom</source>
        <translation>Cover from Bottom</translation>
    </message>
    <message>
        <source>FitHeight</source>
        <translation>Fit Height</translation>
    </message>
    <message>
        <source>FitOriginalSize</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>FitStretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>FitWidth</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>MoveDown</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>MoveLeft</source>
        <translation>Move Left</translation>
    </message>
    <message>
        <source>MoveRight</source>
        <translation>Move Right</translation>
    </message>
    <message>
        <source>MoveUp</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>MoveUpConnect</source>
        <translation>Move Up Continuously</translation>
    </message>
    <message>
        <source>TextMoveDown</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>TextMoveLeft</source>
        <translation>Move Left</translation>
    </message>
    <message>
        <source>TextMoveRight</source>
        <translation>Move Right</translation>
    </message>
    <message>
        <source>TextMoveUp</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>TextStatic</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>TxtColor3DRotateUpMove</source>
        <translation>3D Rotate Up</translation>
    </message>
    <message>
        <source>TxtColorBlur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>TxtColorBorder1</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>TxtColorComein</source>
        <translation>Come In</translation>
    </message>
    <message>
        <source>TxtColorDivision</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>TxtColorExpand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>TxtColorFlag</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>TxtColorLight</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>TxtColorMagnifier</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>TxtColorMirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>TxtColorRingLeft</source>
        <translation>Ring Left</translation>
    </message>
    <message>
        <source>TxtColorRingRight</source>
        <translation>Ring Right</translation>
    </message>
    <message>
        <source>TxtColorScan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>TxtColorSearchLight</source>
        <translation>Searchlight</translation>
    </message>
    <message>
        <source>TxtColorSplit</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>TxtColorSpot</source>
        <translation>Spotlight Dots</translation>
    </message>
    <message>
        <source>TxtColorStatic</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>TxtColorWaterRipple</source>
        <translation>Water Ripple</translation>
    </message>
    <message>
        <source>TxtEffect3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>TxtEffectPath</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>TxtEffectShadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>: TopLevel</source>
        <translation>: top level</translation>
    </message>
    <message>
        <source>: BottomLevel</source>
        <translation>: bottom level</translation>
    </message>
</context>
<context>
    <name>EditFragmentTimeDialog</name>
    <message>
        <source>CustomEditDialog</source>
        <translation>Custom Edit</translation>
    </message>
</context>
<context>
    <name>GlobalPlayerWidget</name>
    <message>
        <source>ShowMainPanel</source>
        <translation>Show Main Panel</translation>
    </message>
</context>
<context>
    <name>HotkeysMessageForm</name>
    <message>
        <source>HotkeysMessage</source>
        <translation>Hot Keys</translation>
    </message>
</context>
<context>
    <name>LogExportThread</name>
    <message>
        <source>Play_Log_Data</source>
        <translation>Play Log Data</translation>
    </message>
    <message>
        <source>Play_Statistic_Log</source>
        <translation>Play Statistics</translation>
    </message>
</context>
<context>
    <name>PlayPPTWidget</name>
    <message>
        <source>PlayPPTWidget</source>
        <translation>Play PowerPoint</translation>
    </message>
</context>
<context>
    <name>PopupDialog</name>
    <message>
        <source>PopupDialog</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ScoreManager</name>
    <message>
        <source>BackGround</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>PlayScore</source>
        <translation>Play Score</translation>
    </message>
    <message>
        <source>PlayTime</source>
        <translation>Play Time</translation>
    </message>
</context>
<context>
    <name>SubScreenManagement</name>
    <message>
        <source>DiscountByHeight</source>
        <translation>Scale by Height</translation>
    </message>
    <message>
        <source>DiscountByWidth</source>
        <translation>Scale by Width</translation>
    </message>
</context>
<context>
    <name>TimingCommandWidget</name>
    <message>
        <source>TimingCommandWidget</source>
        <translation>Timing Commands</translation>
    </message>
</context>
<context>
    <name>controlEditWidget</name>
    <message>
        <source>Web Page</source>
        <translation>Web Page</translation>
    </message>
    <message>
        <source>ColoredTextFileWindow</source>
        <translation>Colored Text Window</translation>
    </message>
    <message>
        <source>FileWindow</source>
        <translation>File Window</translation>
    </message>
    <message>
        <source>GlobalAct</source>
        <translation>Top Episode</translation>
    </message>
    <message>
        <source>GlobalColoredTextFileWindow</source>
        <translation>Top Colored Text Window</translation>
    </message>
    <message>
        <source>GlobalFileWindow</source>
        <translation>Top File Window</translation>
    </message>
    <message>
        <source>GlobalSimpleTextFileWindow</source>
        <translation>Top Simple Text Window</translation>
    </message>
    <message>
        <source>SaveAsTempletAct</source>
        <translation>Save as Template</translation>
    </message>
    <message>
        <source>SaveAsTopTempletAct</source>
        <translation>Save as Top Template</translation>
    </message>
    <message>
        <source>SimpleTextFileWindow</source>
        <translation>Simple Text Window</translation>
    </message>
    <message>
        <source>TempletAct</source>
        <translation>Template Episode</translation>
    </message>
    <message>
        <source>TempletActContent</source>
        <translation>Template Window</translation>
    </message>
    <message>
        <source>TopColoredTextWindow</source>
        <translation>Top Colored Text Window</translation>
    </message>
    <message>
        <source>TopEpisodes</source>
        <translation>Top Episodes</translation>
    </message>
    <message>
        <source>TopMultipleMediaWindow</source>
        <translation>Top Multimedia Window</translation>
    </message>
    <message>
        <source>TopSimpleTextWindow</source>
        <translation>Top Simple Text Window</translation>
    </message>
</context>
<context>
    <name>PlayLogWidget</name>
    <message>
        <source>Play Log</source>
        <translation>Play Log</translation>
    </message>
</context>
<context>
    <name>InsertFileDialog</name>
    <message>
        <source>Insert File</source>
        <translation>Insert File</translation>
    </message>
</context>
<context>
    <name>TableEditForm</name>
    <message>
        <source>Generate Pr..</source>
        <translation>Generate Program</translation>
    </message>
    <message>
        <source>Table Seeting</source>
        <translation>Table Setting</translation>
    </message>
    <message>
        <source>ShowHeader：</source>
        <translation>Show Header:</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Auto Size</translation>
    </message>
    <message>
        <source>TableEdit Window</source>
        <translation>Table Editor</translation>
    </message>
</context>
</TS>
