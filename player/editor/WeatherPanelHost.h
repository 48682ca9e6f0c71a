#pragma once

#include "IWeatherPanelHost.h"

class CommonDlgAttrWidget;

// The weather settings panel's host in the player: the program tree pane restarts
// the current weather material, the window attribute editor that holds the panel
// announces the project change, and the main window switches its editing controls
// off while the panel waits for the weather service.
class WeatherPanelHost : public IWeatherPanelHost {
public:
    explicit WeatherPanelHost(CommonDlgAttrWidget& editor) : editor_(editor) {}

    void restartWeatherItem() override;
    void changeSaveFlag() override;
    void setEditControlsDisabled(bool disabled) override;

private:
    CommonDlgAttrWidget& editor_;
};
