<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>topMainWidget</name>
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
</context>
</TS>
