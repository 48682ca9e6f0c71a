#pragma once

#include "LedScreenManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class ColorLedScreen;

// Carries screen-list changes to the main window, and holds two values the main
// window writes: whether screens may be dragged and the global player window's rectangle.
class LedScreenProcess : public QObject {
    Q_OBJECT
public:
    static LedScreenProcess* instance();
    static void destroyInstance();

    bool screenMoveFlag() const { return screenMoveFlag_; }
    void setScreenMoveFlag(bool movable) { screenMoveFlag_ = movable; }
    QRect containerRect() const { return containerRect_; }
    void setContainerRect(const QRect& rect) { containerRect_ = rect; }

    void setLedScreenManager(LedScreenManager* manager) { manager_ = manager; }
    LedScreenManager* ledScreenManager() const { return manager_; }

    // Ignores a null or empty list, so the main window is never asked for zero screens.
    void modifyScreens(const QList<ColorLedScreen*>* list);
    void resizeWindowSize(QList<ColorLedScreen*>* list) { emit signalResizeWindowSize(list); }
    void calculateScreenPosition(QList<ColorLedScreen*>* list) { emit signalCalculateScreenPosition(list); }

signals:
    void signalModifyScreen(int count, QList<ColorLedScreen*>* list);
    void signalResizeWindowSize(QList<ColorLedScreen*>* list);
    void signalCalculateScreenPosition(QList<ColorLedScreen*>* list);

private:
    LedScreenProcess() = default;

    bool screenMoveFlag_ = true;
    QRect containerRect_{0, 0, 512, 512};
    // The manager may go first; the pointer then reads null.
    QPointer<LedScreenManager> manager_;
    QList<ColorLedScreen*> screens_;
};
