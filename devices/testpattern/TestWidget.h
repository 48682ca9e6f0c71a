#pragma once

#include "ColorChangeMode.h"
#include "LineType.h"
#include "TestMode.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <array>

class IDisplayList;

// The frameless test window over the LED output area: paints one test pattern
// and runs the pattern's own timers (grey scan, colour change, blink, moving
// lines), which act only while the window is running and in their mode. F1 to
// F8 move it onto the display of that number; the left button drags it.
// GUI thread only. The display list is not owned and must outlive the window.
class TestWidget : public QWidget {
    Q_OBJECT
public:
    explicit TestWidget(const IDisplayList& displays);

    // Stops the pattern timers, sets the mode running and starts its timer.
    void startMode(TestMode mode);
    void testModeChange(TestMode mode);
    void changeColor(int type);
    void changeRGB(int value);
    void setBackgroundColor(const QColor& colour);
    // which is 1, 2 or 3; colour 4 stays white.
    void setColor(int which, const QColor& colour);
    void setColorMode(ColorChangeMode mode);
    void setGridChangeTime(int ms);
    void setGridSpace(int px);
    void setLineType(bool on, LineType type);
    void startStepTimer();
    void stopStepTimer();
    void moveToDisplay(int index);

    // The caption patterns 1 and 2 draw, empty for the others.
    QString caption() const;
    // What the pattern is set to, as the last calls left it.
    TestMode mode() const { return static_cast<TestMode>(m_mode); }
    QColor currentColour() const { return m_current; }
    // which is 1 to 4.
    QColor gridColour(int which) const { return m_colours.at(which - 1); }
    QColor backgroundColour() const { return m_background; }
    ColorChangeMode colourChangeMode() const { return static_cast<ColorChangeMode>(m_colourChangeMode); }
    int gridSpace() const { return m_gridSpace; }
    int lineTypes() const { return m_lineTypes; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr int kGreyScanStepMs = 300;
    static constexpr int kColourStepMs = 2000;
    static constexpr int kBlinkMs = 1000;

    void restartTimer(int& timerId, int ms);
    void stopTimer(int& timerId);
    void stopPatternTimers();
    bool isPatternTimer(int timerId) const;
    void stepPattern(int timerId);
    void nextGreyLevel();
    void nextColour();
    QColor channelColour(int value, int other) const;

    void paintCaption(QPainter& painter);
    void paintGreyRamp(QPainter& painter);
    void paintMovingLines(QPainter& painter);
    void paintChecker(QPainter& painter);
    void paintColourBars(QPainter& painter);
    void paintColourDiagonals(QPainter& painter);

    const IDisplayList& m_displays;
    int m_mode = 0;
    QColor m_background{5, 5, 5};
    QColor m_current{255, 0, 0};
    int m_channel = 1;
    int m_level = 255;
    bool m_blinkPhase = true;
    int m_gridSpace = 8;
    bool m_running = false;
    int m_linePeriodMs = 200;
    int m_colourChangeMode = ColorFixed;
    int m_colourIndex = 1;
    std::array<QColor, 4> m_colours{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::white)};
    int m_lineOffset = 0;
    int m_columnOffset = 0;
    int m_lineTypes = LineRising | LineFalling;
    QPoint m_dragStart;
    bool m_dragging = false;
    int m_greyTimer = 0;
    int m_colourTimer = 0;
    int m_blinkTimer = 0;
    int m_lineTimer = 0;
    int m_stepTimer = 0;
};
