#pragma once

class UIControlPanel;
struct LedSysConfig;

// The root of the running system as the playback objects see it: the host window
// and the system configuration. The one root registers itself when it is built.
class ISystemRoot {
public:
    virtual ~ISystemRoot() = default;
    virtual UIControlPanel* host() = 0;
    virtual LedSysConfig& config() = 0;
    // Whether what plays now plays on the screens rather than in the editor's
    // preview of a stopped player. A root without screens counts every play.
    virtual bool playsOnScreens() { return true; }
};

void setSystemRoot(ISystemRoot* root);
ISystemRoot* systemRoot();

// The configured frame period: 0 to 60 ms as set, any other value 30 ms.
int framePeriodMs();
bool playLogEnabled();
// A finished play goes into the play log: logging is on and the play was on the screens.
bool playIsLogged();
// 2 makes a screen open its recorder whenever it switches to an act.
int recordType();
// The host, or null when none is set.
UIControlPanel* systemHost();
