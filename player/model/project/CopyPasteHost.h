#pragma once

class Act;
class ActContent;
class DisplayDevice;

// What copy and paste need of the program editor and the main window: where the
// operator is in the tree, and what to refresh after a paste.
class CopyPasteHost {
public:
    virtual ~CopyPasteHost() = default;
    // The screen current in the editor; pasted acts are made on it. Null when none.
    virtual DisplayDevice* currentDevice() = 0;
    // The current normal window, and the current top window; null when none.
    virtual ActContent* currentWindow() = 0;
    virtual ActContent* currentTopWindow() = 0;
    // The act that receives pasted windows, and the current screen's global act.
    virtual Act* currentAct() = 0;
    virtual Act* currentTopAct() = 0;
    // Rebuilds the program tree and marks the project as changed.
    virtual void refreshTree() = 0;
    virtual void setProjectNewest() = 0;
};
