/*
 * Answers the score board's questions straight from the main window, keeping no copy.
 */
#include "HubScoreBoardHost.h"

#include "DisplayScreenWidget.h"
#include "topMainWidget.h"

QStringList HubScoreBoardHost::screenNameList()
{
    return hub_.screenNameList();
}

QSize HubScoreBoardHost::screenSize(int number)
{
    return {hub_.screenWidth(number), hub_.screenHeight(number)};
}

QSize HubScoreBoardHost::currentViewSize()
{
    // Without a current view the size is invalid (-1 x -1).
    const DisplayScreenWidget* view = hub_.currentScreenWidget();
    return view ? view->screenSize() : QSize();
}
