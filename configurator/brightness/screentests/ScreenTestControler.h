#pragma once

#include "DisplayTesting.h"
#include "TestMode.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <memory>

class DalmTestDlg;
class GraylevelTestPanel;
class GridTestSettingPanel;
class IDisplayList;
class PatternStage;

// The one entry point for screen tests, from the main window's actions and the
// player's command 0x20. Kind 0 is the display-test window; kinds 1 to 5 put a
// pattern of the hub's test-pattern stage over the test rectangle and open a
// panel (1, 3, 4) or a notice (2, 5) beside it. However a test ends, the player
// is sent the screen-test-ended notice. The panels and the display-test window
// are top-level widgets the controller owns; one controller for the program,
// GUI thread only.
class ScreenTestControler : public QObject {
    Q_OBJECT
public:
    static ScreenTestControler* instance();
    static void destroyInstance();
    ~ScreenTestControler() override;

    // The first rectangle becomes the test area; an empty list keeps the one there is.
    void setTestRects(const QList<QRect>& rects);
    QRect testRect() const { return m_testRect; }
    // 0 display test, 1 grey-level setting, 2 grey-level increase, 3 Dalm test,
    // 4 grid test, 5 dot array; other kinds do nothing. Kinds 2 and 5 return only
    // once their notice is closed.
    void startTest(int kind);

    // Where the display-test windows made afterwards find the monitors: Qt's screens unless set.
    void setDisplayTestPlatform(std::unique_ptr<IDisplayList> displays);

    GraylevelTestPanel* grayLevelPanel() const { return m_grayLevelPanel; }
    GridTestSettingPanel* gridPanel() const { return m_gridPanel; }
    DalmTestDlg* dalmDialog() const { return m_dalmDialog; }
    DisplayTesting* displayTest() const { return m_displayTest; }

signals:
    void testFinish();

public slots:
    void stopTest();
    // Qt's global colour numbers 7 red, 8 green, 9 blue; others are ignored.
    void changeColor(int color);
    void screenTestFinish();
    void displayTestClose();

private:
    ScreenTestControler();

    PatternStage* patternStage() const;
    void placeTestWindow(TestMode mode);
    void startDisplayTest();
    void startGrayLevelTest();
    void startNoticeTest(TestMode mode);
    void startDalmTest();
    void startGridTest();
    void showTestNotice(const QString& text, const QString& buttonText);

    GraylevelTestPanel* m_grayLevelPanel = nullptr;
    GridTestSettingPanel* m_gridPanel = nullptr;
    DalmTestDlg* m_dalmDialog = nullptr;
    DisplayTesting* m_displayTest = nullptr;
    QRect m_testRect{0, 0, 256, 256};
    std::unique_ptr<IDisplayList> m_displays;
};
