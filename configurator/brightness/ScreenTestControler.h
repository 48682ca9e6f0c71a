#pragma once

#include <QList>
#include <QObject>
#include <QRect>

// Runs the screen tests the player asks for on a screen rectangle. One for the
// program. The player learns of a test's end through the link.
class ScreenTestControler : public QObject {
    Q_OBJECT
public:
    static ScreenTestControler* instance();
    static void destroyInstance();

    // Keeps the first rectangle as the test area; the list holds at least one.
    void setTestRects(const QList<QRect>& rects);
    QRect testRect() const { return m_testRect; }
    // 0 display test, 1 grey-level setting, 2 grey-level increase, 3 Dalm
    // test, 4 grid test, 5 dot-array test; other kinds do nothing.
    void startTest(int kind);
    // The kind of the test running, -1 when none.
    int runningTest() const { return m_runningTest; }
    // Called by a test when it ends: tells the player.
    void testEnded();

private:
    ScreenTestControler() = default;

    QRect m_testRect;
    int m_runningTest = -1;
};
