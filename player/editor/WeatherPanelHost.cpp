/*
 * Forwards the weather panel's requests to the main window, its edit pane and the window editor; a
 * restart is skipped while there is no pane.
 */
#include "WeatherPanelHost.h"

#include "CommonDlgAttrWidget.h"
#include "controlEditWidget.h"
#include "topMainWidget.h"

void WeatherPanelHost::restartWeatherItem()
{
    if (controlEditWidget* pane = topMainWidget::instance()->editWidget())
        pane->restartWeatherItem();
}

void WeatherPanelHost::changeSaveFlag()
{
    emit editor_.changeSaveFlag();
}

void WeatherPanelHost::setEditControlsDisabled(bool disabled)
{
    topMainWidget::instance()->setEditControlsDisabled(disabled);
}
