/*
 * Keeps the state behind the test patterns and advances it by timers. startMode picks a pattern
 * and starts the timer it needs; a tick goes through timerEvent and stepPattern to change a level,
 * colour, phase or offset, then asks for a repaint. The step timer is separate, and stopStepTimer
 * makes one step by hand. A timer id of 0 means that none is running. Call setColorMode after
 * startMode, because startMode stops the colour timer.
 */
#include "TestWidget.h"

#include "IDisplayList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>

namespace {

constexpr int kMaxLevel = 255;
constexpr int kMoveKeyCount = 8; // F1 to F8

} // namespace

TestWidget::TestWidget(const IDisplayList& displays)
    : QWidget(nullptr, Qt::SubWindow | Qt::FramelessWindowHint)
    , m_displays(displays)
{
}

void TestWidget::restartTimer(int& timerId, int ms)
{
    // Without this the old id would be overwritten and its timer would tick on.
    stopTimer(timerId);
    timerId = startTimer(ms, Qt::CoarseTimer);
}

void TestWidget::stopTimer(int& timerId)
{
    if (timerId != 0)
        killTimer(timerId);
    timerId = 0;
}

void TestWidget::stopPatternTimers()
{
    stopTimer(m_greyTimer);
    stopTimer(m_colourTimer);
    stopTimer(m_blinkTimer);
    stopTimer(m_lineTimer);
}

void TestWidget::startMode(TestMode mode)
{
    stopPatternTimers();
    m_mode = mode;
    m_running = mode != TestNone;
    switch (mode) {
    case TestSolidColor:
        m_channel = 1;
        m_current = QColor(255, 0, 0);
        break;
    case TestGrayScan:
        m_level = 0;
        // A channel chosen earlier is kept; a scan without one starts on red, from black.
        if (m_channel < 1 || m_channel > 4) {
            m_channel = 1;
            m_current = Qt::black;
        }
        restartTimer(m_greyTimer, kGreyScanStepMs);
        break;
    case TestGrayRamp:
        m_channel = 1;
        m_current = QColor(m_level, 0, 0);
        break;
    case TestMovingLines:
        restartTimer(m_lineTimer, m_linePeriodMs);
        break;
    case TestCheckerBlink:
        m_blinkPhase = false;
        restartTimer(m_blinkTimer, kBlinkMs);
        break;
    default:
        break;
    }
    update();
}

void TestWidget::testModeChange(TestMode mode)
{
    m_mode = mode;
    update();
    // The other modes just change m_mode: running timers and m_running stay as they are, and
    // stepPattern drops ticks that do not belong to the mode.
    if (mode == TestMovingLines || mode == TestColorBars || mode == TestColorDiagonals)
        startMode(mode);
}

// value goes to the selected channel and other to the remaining two: channel 2 with 200 and 5
// gives (5, 200, 5). Channel 4 is grey and ignores other; an unknown channel keeps the current
// colour.
QColor TestWidget::channelColour(int value, int other) const
{
    switch (m_channel) {
    case 1:
        return QColor(value, other, other);
    case 2:
        return QColor(other, value, other);
    case 3:
        return QColor(other, other, value);
    case 4:
        return QColor(value, value, value);
    default:
        return m_current;
    }
}

void TestWidget::changeColor(int type)
{
    if (type < 0 || type > 3)
        return;
    m_channel = type + 1;
    m_current = channelColour(m_level, 0);
    update();
}

void TestWidget::changeRGB(int value)
{
    // Stored as well, so a running grey scan continues from here.
    m_level = value;
    m_current = channelColour(value, 5);
    update();
}

void TestWidget::setBackgroundColor(const QColor& colour)
{
    m_background = colour;
    update();
}

void TestWidget::setColor(int which, const QColor& colour)
{
    if (which >= 1 && which <= 3)
        m_colours[which - 1] = colour;
    update();
}

void TestWidget::setColorMode(ColorChangeMode mode)
{
    m_colourChangeMode = mode;
    stopTimer(m_colourTimer);
    if (mode > ColorFixed)
        restartTimer(m_colourTimer, kColourStepMs);
    // Makes the next step show colour 2; the other modes go on from the current index.
    if (mode == ColorTwo)
        m_colourIndex = 1;
}

void TestWidget::setGridChangeTime(int ms)
{
    // A period of 0 or less freezes the lines but keeps m_linePeriodMs for the next startMode.
    stopTimer(m_lineTimer);
    if (ms <= 0)
        return;
    m_linePeriodMs = ms;
    restartTimer(m_lineTimer, ms);
    update();
}

void TestWidget::setGridSpace(int px)
{
    // A negative spacing would never end the pattern loops: refused.
    if (px < 0)
        return;
    if (px == 0) {
        m_colourIndex = 0;
        return;
    }
    m_gridSpace = px;
    m_colourIndex = 1;
    update();
}

void TestWidget::setLineType(bool on, LineType type)
{
    if (on)
        m_lineTypes |= type;
    else
        m_lineTypes &= ~type;
    update();
}

void TestWidget::startStepTimer()
{
    if (!m_running)
        return;
    if (m_mode == TestGrayScan || m_mode == TestCheckerBlink)
        restartTimer(m_stepTimer, kGreyScanStepMs);
    else if (m_mode == TestMovingLines || m_mode == TestColorDiagonals)
        restartTimer(m_stepTimer, kColourStepMs);
}

// Takes one step at once and starts the timer again, so the pacing goes on in the modes that have
// one. In the moving-lines and diagonal modes it also switches to ColorFour, which stays set
// afterwards.
void TestWidget::stopStepTimer()
{
    stopTimer(m_stepTimer);
    if (!m_running)
        return;
    // One step by hand, as the pattern's own timer would take it.
    if (m_mode == TestGrayScan) {
        nextGreyLevel();
    } else if (m_mode == TestMovingLines || m_mode == TestColorDiagonals) {
        m_colourChangeMode = ColorFour;
        nextColour();
    } else if (m_mode == TestCheckerBlink) {
        m_blinkPhase = !m_blinkPhase;
    }
    update();
    startStepTimer();
}

void TestWidget::nextGreyLevel()
{
    if (++m_level > kMaxLevel) {
        m_level = 0;
        // Red, green and blue follow each other, with 3 % 3 + 1 = 1 leading back to red; channel 4
        // stays, and its m_current is not touched.
        if (m_channel >= 1 && m_channel <= 3)
            m_channel = m_channel % 3 + 1;
    }
    if (m_channel != 4)
        m_current = channelColour(m_level, 5);
}

void TestWidget::nextColour()
{
    // The sequence is colours 2, 3, … up to the mode's count, then colour 1. A mode
    // outside the four known ones has no sequence (and would index past the colours).
    if (m_colourChangeMode < ColorFixed || m_colourChangeMode > ColorFour)
        return;
    const int count = m_colourChangeMode + 1;
    if (m_colourChangeMode == ColorFixed)
        m_current = m_colours[0];
    else if (m_colourIndex >= 1 && m_colourIndex < count)
        m_current = m_colours[m_colourIndex];
    else if (m_colourIndex == count)
        m_current = m_colours[0];
    // ColorTwo has count 2: index 1 shows colour 2, index 2 shows colour 1, then 1 comes again. In
    // the stepping modes, index 0 or one above count keeps the colour for one step and leads to 1.
    m_colourIndex = m_colourIndex >= count ? 1 : m_colourIndex + 1;
}

bool TestWidget::isPatternTimer(int timerId) const
{
    return timerId == m_greyTimer || timerId == m_colourTimer || timerId == m_blinkTimer
        || timerId == m_lineTimer;
}

void TestWidget::stepPattern(int timerId)
{
    if (!m_running)
        return;
    if (timerId == m_greyTimer && m_mode == TestGrayScan) {
        nextGreyLevel();
    } else if (timerId == m_colourTimer && m_mode == TestMovingLines) {
        nextColour();
    } else if (timerId == m_blinkTimer && m_mode == TestCheckerBlink) {
        m_blinkPhase = !m_blinkPhase;
    } else if (timerId == m_lineTimer && m_mode == TestMovingLines) {
        ++m_columnOffset;
        ++m_lineOffset;
    }
}

// Id 0 is refused because a stopped timer's member is 0 and would match it.
void TestWidget::timerEvent(QTimerEvent* event)
{
    // The step timer only paces the by-hand steps; its ticks change nothing.
    if (event->timerId() == 0 || !isPatternTimer(event->timerId()))
        return;
    stepPattern(event->timerId());
    update();
}

void TestWidget::moveToDisplay(int index)
{
    const auto displays = m_displays.displays();
    if (index >= 0 && index < displays.size())
        move(displays[index].geometry.topLeft());
}

void TestWidget::keyPressEvent(QKeyEvent* event)
{
    const int index = event->key() - Qt::Key_F1;
    if (index >= 0 && index < kMoveKeyCount)
        moveToDisplay(index);
    QWidget::keyPressEvent(event);
}

void TestWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragStart = event->globalPos();
    }
}

void TestWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Global positions are used since the window itself moves under the pointer; resetting
    // m_dragStart keeps each move to the distance covered since the last event.
    move(pos() + event->globalPos() - m_dragStart);
    m_dragStart = event->globalPos();
}

void TestWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

#include "moc_TestWidget.cpp"
