#pragma once

class IScreenHost;

namespace dialogs {
class IDialogs;
}

// What the assistant screens and the sub-screen dialog ask of the main window
// beyond the screen views' own host. The player shell implements it.
class IAssistantHost {
public:
    virtual ~IAssistantHost() = default;

    // The screens (deviceList) and "the project changed" (changeSaveFlag); the
    // assistant frames are screen views of this host.
    virtual IScreenHost& screenHost() = 0;
    virtual dialogs::IDialogs& dialogs() = 0;
    // New assistants are placed to the right of the global player window.
    virtual int globalPlayerWidth() = 0;
};
