#pragma once

#include "LedScreenInfo.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class ColorLedScreen;
class LedScreenManager;
class LedScreenProcess;
class QTimer;

// The (column, row) of the grid cell for the screen at that 1-based place:
// a square of k × k cells is filled, then a new column and row around it.
QPoint screenGridCell(int place);

// Owns the player's list of screens, built at construction from the screen layout
// file in the data folder or, without one, a single 512 × 512 screen. Converts it
// to and from records, places new screens on a grid, and counts play time.
class ScreenParameters : public QObject {
    Q_OBJECT
public:
    explicit ScreenParameters(QObject* parent = nullptr);
    ~ScreenParameters() override;

    QList<ColorLedScreen*>& screenList() { return screens_; }
    ColorLedScreen* fallbackScreen() const { return fallback_; }
    // Rebuilds the records from the manager's list; the next rebuild replaces them.
    QList<LedScreenInfo>* ledScreenInfoList();
    void addScreen(const QString& name);
    void removeLastScreen();
    void applyScreenInfoList(const QList<LedScreenInfo>& records);
    // Has the relay ask the main window for as many screens as the list holds.
    void modifyScreens();
    // Asks the main window, through a direct connection, whether screens may be dragged.
    bool screenMoveFlag();
    void setPoints(const QList<QPoint>& points) { points_ = points; }

signals:
    void updataTime(const QString& time);
    void signalRemoveProject();
    void signalStopSubMusic();
    void appendLedForHardware(ColorLedScreen* screen);
    void screenCanMovedFlag();
    void signalGlobalContainerRaise();
    void signalGlobalContainerGeometryChanged(const QRect& rect);
    void signalScreenMoveStateChanged(bool movable);
    void signalGrabContainerGeometry();

public slots:
    void timerStart();
    // Restarts the timer; the counts stay. Only stopTimer stops it.
    void pauseTimer();
    void recordTiming();
    void afondStopTimer();
    void stopTimer();
    void continueTimer();
    QString getTime() const;

private:
    void buildScreens();
    // Screens that left the list stay alive as children until this object goes,
    // since copies of the list may still point at them.
    void adopt(const QList<ColorLedScreen*>& screens);

    QPointer<LedScreenProcess> relay_;
    LedScreenManager* manager_;
    QTimer* timer_;
    QString playTime_;
    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
    int interval_ = 1000;
    QString dataFolder_;
    QList<LedScreenInfo> infoList_;
    QList<ColorLedScreen*> screens_;
    ColorLedScreen* fallback_ = nullptr;
    QList<QPoint> points_;
};
