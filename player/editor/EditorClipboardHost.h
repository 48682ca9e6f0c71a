#pragma once

#include "project/CopyPasteHost.h"

class controlEditWidget;

// What copy and paste see of the editor: the pane's current objects, the main
// window's current screen, and the pane's tree and change signal.
class EditorClipboardHost : public CopyPasteHost {
public:
    explicit EditorClipboardHost(controlEditWidget& pane) : pane_(pane) {}

    DisplayDevice* currentDevice() override;
    ActContent* currentWindow() override;
    ActContent* currentTopWindow() override;
    Act* currentAct() override;
    Act* currentTopAct() override;
    void refreshTree() override;
    void setProjectNewest() override;

private:
    controlEditWidget& pane_;
};
