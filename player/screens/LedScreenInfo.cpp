/*
 * Converts screens between the live object, the program model's record and the plain copy that
 * dialogs pass around. Each conversion copies field by field, so the results share nothing with
 * their source, and a field added to LedScreenInfo must be added here too.
 */
#include "LedScreenInfo.h"

#include "ColorLedScreen.h"
#include "records/LEDScreenData.h"

LedScreenInfo toLedScreenInfo(const ColorLedScreen& screen)
{
    LedScreenInfo info;
    info.screenId = screen.screenId;
    info.width = screen.screenWidth();
    info.height = screen.screenHeight();
    info.startX = screen.screenStartX();
    info.startY = screen.screenStartY();
    // Any direction other than zero becomes 1 here, while the overload below copies the number as
    // it is.
    info.direction = screen.screenDirection() ? 1 : 0;
    info.paraSavePath = screen.paraSavePath().toStdString();
    info.BackPixPath = screen.backPixPath().toStdString();
    info.ledName = screen.ledName().toStdString();
    return info;
}

LedScreenInfo toLedScreenInfo(const LEDScreenData& screen)
{
    LedScreenInfo info;
    info.screenId = screen.screenId;
    info.width = screen.screenWidth;
    info.height = screen.screenHeight;
    info.startX = screen.screenStartX;
    info.startY = screen.screenStartY;
    info.direction = screen.screenDirection;
    info.BackPixPath = screen.BackPixPath;
    info.ledName = screen.name;
    return info;
}

// The parent given owns the new screen; with a null parent the caller must delete it.
ColorLedScreen* newColorLedScreen(const LedScreenInfo& info, QObject* parent)
{
    auto* screen = new ColorLedScreen(parent);
    screen->setLedName(QString::fromStdString(info.ledName));
    screen->setScreenWidth(info.width);
    screen->setScreenHeight(info.height);
    screen->setScreenStartX(info.startX);
    screen->setScreenStartY(info.startY);
    screen->setScreenDirection(info.direction);
    screen->setBackPixPath(QString::fromStdString(info.BackPixPath));
    screen->setParaSavePath(QString::fromStdString(info.paraSavePath));
    screen->screenId = info.screenId;
    return screen;
}
