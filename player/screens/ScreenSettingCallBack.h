#pragma once

#include "LedScreenInfo.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

class ScreenParameters;

// The player's way to the screen configuration: screens as records, adding,
// removing and applying them, and relays of the screen parameters' signals.
class ScreenSettingCallBack : public QObject {
    Q_OBJECT
public:
    // The first call builds the screen parameters, which read the screen layout file.
    static ScreenSettingCallBack* instance();
    static void destroyInstance();

    ScreenParameters* screenParameters() const { return parameters_.get(); }
    // The list stays valid; the next rebuild replaces its contents, so callers copy it.
    QList<LedScreenInfo>* ledScreenInfoList();
    QList<LedScreenInfo>* addScreen(const QString& name);
    QList<LedScreenInfo>* removeLastScreen();
    void applyScreenInfoList(QList<LedScreenInfo> records);
    bool screenMoveFlag();
    // Empty for every index: nothing sets the two style sheets.
    QString styleSheet(int index) const;

signals:
    void updataTime(const QString& time);
    void detectedUnitBox();
    void screenCanMovedFlag();
    void signalGlobalContainerRaise();
    void screenMoveStateChanged(bool movable);
    void signalGlobalContainerSizeChanged(const QRect& rect);
    void signalGrabContainerGeometry();

public slots:
    void slotModifyScreens();
    void slotInitXML(const QByteArray& data);
    void slotScreenCanMovedFlag() { emit screenCanMovedFlag(); }
    void slotGlobalContainerSizeChanged(const QRect& rect) { emit signalGlobalContainerSizeChanged(rect); }
    void slotScreenMoveStateChanged(bool movable) { emit screenMoveStateChanged(movable); }
    void slotGlobalContainerRaise() { emit signalGlobalContainerRaise(); }
    void slotGrabContainerGeometry() { emit signalGrabContainerGeometry(); }
    void slotProcessPointsData(QList<QPoint>* points);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    ScreenSettingCallBack();
    ~ScreenSettingCallBack() override;

    QString styleSheets_[2];
    std::unique_ptr<ScreenParameters> parameters_;
    QList<LedScreenInfo>* lastInfoList_ = nullptr;
    int timerId_ = 0;
};
