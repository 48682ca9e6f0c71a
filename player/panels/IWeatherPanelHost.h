#pragma once

// What the weather settings panel asks of the program tree pane and the main window,
// so that the panel can be built and tested without them.
class IWeatherPanelHost {
public:
    virtual ~IWeatherPanelHost() = default;

    // Tree pane: restart the current weather material with its record as it is now.
    virtual void restartWeatherItem() = 0;
    // Tree pane: the project changed.
    virtual void changeSaveFlag() = 0;
    // Main window: disable (true) or enable (false) the editor's main controls.
    virtual void setEditControlsDisabled(bool disabled) = 0;
};
