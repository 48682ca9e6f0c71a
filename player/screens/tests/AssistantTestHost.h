#pragma once

#include "AssistantHost.h"
#include "RecordingDialogs.h"

#include <QWidget>

// The main window as the assistant screens see it: the given screen host,
// recorded message boxes, and the global player window's width (0 without one).
class AssistantTestHost : public IAssistantHost {
public:
    explicit AssistantTestHost(IScreenHost& screens, const QWidget* global = nullptr)
        : screens_(screens), global_(global)
    {
    }
    IScreenHost& screenHost() override { return screens_; }
    dialogs::IDialogs& dialogs() override { return recorded; }
    int globalPlayerWidth() override { return global_ ? global_->width() : 0; }

    dialogs::RecordingDialogs recorded;

private:
    IScreenHost& screens_;
    const QWidget* global_;
};
