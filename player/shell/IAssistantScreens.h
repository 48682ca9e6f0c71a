#pragma once

// What the main window asks of the assistant screens.
class IAssistantScreens {
public:
    virtual ~IAssistantScreens() = default;
    // Makes the assistant screens the assistants' file lists.
    virtual void loadAssistants() = 0;
    virtual void moveAssistants(int x, int y) = 0;
    virtual void showAssistants() = 0;
    virtual void updateAssistants() = 0;
    virtual void setAssistantsVisible(bool visible) = 0;
    // Drops every assistant screen, as a new project does.
    virtual void release() = 0;
};
