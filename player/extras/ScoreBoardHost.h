#pragma once

#include <QSize>
#include <QStringList>

// What the score board asks of the main window: the screens' display names and the
// sizes of their screen views. The player shell implements it.
class IScoreBoardHost {
public:
    virtual ~IScoreBoardHost() = default;

    // One display name per screen, in screen order ("LED1", "LED2", ...).
    virtual QStringList screenNameList() = 0;
    // The size of the screen view with this number (the first view for 0); empty when
    // there is no view or none has that number.
    virtual QSize screenSize(int number) = 0;
    // The size of the main window's current screen view; empty when there is none.
    virtual QSize currentViewSize() = 0;
};
