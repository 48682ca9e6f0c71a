#pragma once

#include "BoxConnectWindow.h"
#include "CardMessage.h"
#include "ColorChangeMode.h"
#include "IDisplayList.h"
#include "LineType.h"
#include "ParamSettingDisplayWindow.h"
#include "TestMode.h"
#include "TestWidget.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>

#include <memory>

// Shows test patterns and the set-up windows over the part of the desktop that
// feeds the LED screen. Owns at most one test window, one connection-order window
// and one parameter-setting wizard window; opening a pattern replaces the test
// window, and every operation on it does nothing while none is shown. The display
// list decides where F1 to F8 and the wizard window go (Qt's screens unless a
// caller passes another). GUI thread only.
class PatternStage : public QObject {
    Q_OBJECT
public:
    explicit PatternStage(QObject* parent, std::unique_ptr<IDisplayList> displays = nullptr);
    ~PatternStage() override;

    void setTestWindowGeometry(QRect rect);

    void testModeChange(TestMode mode);
    void testSetBackgroundColor(QColor colour);
    void testSetColor1(QColor colour);
    void testSetColor2(QColor colour);
    void testSetColor3(QColor colour);
    void testSetColorMode(ColorChangeMode mode);
    void testSetGridChangeTime(int ms);
    void testSetGridSpace(int px);
    void testSetLineType(bool on, LineType type);
    void startTestTimer();
    void stopTestTimer();

    void openParamSettingWindow(QRect rect);
    void closeParamSettingWindow();
    ParamSettingDisplayWindow* getParaSettingWindow() const;
    void openBoxConnectWindow(QList<CardMessage> cards, QRect rect);
    void closeBoxConnectWindow();

public slots:
    void slotAddTestWindow(TestMode mode);
    void changeColor(int type);
    void changeRGB(int value);
    void removeTestWindow();
    void moveTestWidget(int key);

private:
    static constexpr int kDefaultTestSide = 256;

    // Declared first so the windows that read it go before it.
    std::unique_ptr<IDisplayList> m_displays;
    std::unique_ptr<ParamSettingDisplayWindow> m_paramWindow;
    std::unique_ptr<BoxConnectWindow> m_boxConnectWindow;
    std::unique_ptr<TestWidget> m_testWidget;
    QRect m_testRect;
};
