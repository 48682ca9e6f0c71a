/*
 * Fills in the defaults that need the data folder or a translation, and guards the setters: a
 * rejected value leaves the earlier one in place, so width and height stay above 0.
 */
#include "ColorLedScreen.h"

#include "archive/DataFolder.h"

ColorLedScreen::ColorLedScreen(QObject* parent)
    : QObject(parent), paraSavePath_(getDataDirPath() + QStringLiteral("new.kvattr")), ledName_(tr("LED1"))
{
}

void ColorLedScreen::setScreenWidth(int width)
{
    if (width > 0)
        screenWidth_ = width;
}

void ColorLedScreen::setScreenHeight(int height)
{
    if (height > 0)
        screenHeight_ = height;
}

void ColorLedScreen::setParaSavePath(const QString& path)
{
    if (!path.isEmpty())
        paraSavePath_ = path;
}

void ColorLedScreen::setLedName(const QString& name)
{
    if (!name.isEmpty())
        ledName_ = name;
}

#include "moc_ColorLedScreen.cpp"
