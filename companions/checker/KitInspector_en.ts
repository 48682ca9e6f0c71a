<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Domain network: Enabled  </source>
        <translation>Domain network: Enabled </translation>
    </message>
    <message>
        <source>Domain network: Disabled  </source>
        <translation>Domain network: Disabled </translation>
    </message>
    <message>
        <source>Public network: Enabled  </source>
        <translation>Public network: Enabled </translation>
    </message>
    <message>
        <source>Public network: Disabled  </source>
        <translation>Public network: Disabled </translation>
    </message>
    <message>
        <source>Word: Installed  </source>
        <translation>Word: Installed </translation>
    </message>
    <message>
        <source>Word: Not installed  </source>
        <translation>Word: Not installed </translation>
    </message>
    <message>
        <source>Excel: Installed  </source>
        <translation>Excel: Installed </translation>
    </message>
    <message>
        <source>Excel: Not installed  </source>
        <translation>Excel: Not installed </translation>
    </message>
    <message>
        <source>PowerPoint: Installed  </source>
        <translation>PowerPoint: Installed </translation>
    </message>
    <message>
        <source>PowerPoint: Not installed  </source>
        <translation>PowerPoint: Not installed </translation>
    </message>
</context>
</TS>
