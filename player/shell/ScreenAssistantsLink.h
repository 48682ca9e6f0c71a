#pragma once

#include "IAssistantScreens.h"

class IAssistantHost;

// The assistant screens as the main window drives them; the manager of the
// assistant screens is made on first use and dropped by release().
class ScreenAssistantsLink : public IAssistantScreens {
public:
    explicit ScreenAssistantsLink(IAssistantHost& host) : host_(host) {}

    void loadAssistants() override;
    void moveAssistants(int x, int y) override;
    void showAssistants() override;
    void updateAssistants() override;
    void setAssistantsVisible(bool visible) override;
    void release() override;

private:
    IAssistantHost& host_;
};
