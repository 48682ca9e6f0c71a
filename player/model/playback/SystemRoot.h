#pragma once

class DisplayDevice;
class UIControlPanel;
struct LedSysConfig;

// The root of the running system as the playback objects see it: the host window
// and the system configuration. The one root registers itself when it is built.
class ISystemRoot {
public:
    virtual ~ISystemRoot() = default;
    virtual UIControlPanel* host() = 0;
    virtual LedSysConfig& config() = 0;
    // Whether what plays now on the screen (none for a material on no screen)
    // plays for the audience rather than in the editor's preview. A root without
    // screens counts every play.
    virtual bool playsOnScreen(DisplayDevice*) { return true; }
};

void setSystemRoot(ISystemRoot* root);
ISystemRoot* systemRoot();

// The configured frame period: 0 to 60 ms as set, any other value 30 ms.
int framePeriodMs();
bool playLogEnabled();
// A finished play on the screen goes into the play log: logging is on and the
// play was for the audience.
bool playIsLogged(DisplayDevice* screen);
// 2 makes a screen open its recorder whenever it switches to an act.
int recordType();
// The host, or null when none is set.
UIControlPanel* systemHost();
