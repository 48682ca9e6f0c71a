/*
 * Redraws the test window on each paint event: first the pattern that m_displayMode selects, then
 * the crosshair over it unless the system cursor is in use. For line patterns and modules,
 * paintPattern clears the window to black and sets a white pen before handing over, while a ramp
 * covers the window column by column. The offsets move ramps and lines; solid colours and modules
 * ignore them.
 */
#include "DisplayTesting.h"

#include "PatternOffset.h"

#include <QCursor>
#include <QPainter>

namespace {

constexpr int kCoordinateWidth = 60;
constexpr int kCoordinateHeight = 20;

// Any mode but the first three comes out as blue, so callers must pass ramp keys only.
QColor rampColour(int mode, int level)
{
    switch (mode) {
    case DisplayTesting::KeyGrayRamp:
        return QColor(level, level, level);
    case DisplayTesting::KeyRedRamp:
        return QColor(level, 0, 0);
    case DisplayTesting::KeyGreenRamp:
        return QColor(0, level, 0);
    default:
        return QColor(0, 0, level);
    }
}

} // namespace

void DisplayTesting::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A chosen picture shows through the background until the next action.
    if (m_optionMode != KeyPicture)
        paintPattern(painter);
    if (!m_systemCursor)
        paintCrosshair(painter);
}

void DisplayTesting::paintPattern(QPainter& painter)
{
    const int mode = m_displayMode;
    if (isSolidPattern(mode)) {
        painter.fillRect(rect(), m_colour);
    } else if (isRamp(mode)) {
        paintRamp(painter);
    } else if (mode >= KeyDecliningLines && mode <= KeyGrid) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        paintLines(painter);
    } else if (mode == KeyModules) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        paintModules(painter);
    }
}

void DisplayTesting::paintRamp(QPainter& painter)
{
    for (int x = 0; x < width(); ++x) {
        const int n = x + m_offsetX;
        // The level repeats every 256 columns. Below zero it is mirrored so that it still rises to
        // the right: with offset -10, column 0 gives 255 - 10 = 245 and column 1 gives 246.
        int level = std::abs(n) % kLevelCount;
        if (n < 0)
            level = kLevelCount - 1 - level;
        painter.setPen(rampColour(m_displayMode, level));
        painter.drawLine(x, 0, x, height());
    }
}

void DisplayTesting::paintLines(QPainter& painter)
{
    const int w = width();
    const int h = height();
    if (m_displayMode == KeyDecliningLines) {
        // A line from (p, 0) to (0, p) cuts off the top left corner, so p has to range up to width
        // plus height to cover the window: 1920 by 1080 with step 8 takes 3000 / 8 = 375 lines.
        const int span = w + h;
        const int step = std::min(m_widthLines, m_heightLines);
        for (int k = 0; k < span; k += step) {
            const int p = foldPatternOffset(k + m_offsetY, span);
            painter.drawLine(p, 0, 0, p);
        }
        return;
    }
    // Column lines are spaced by the height setting and row lines by the width
    // setting, as the options have always worked.
    if (m_displayMode == KeyColumnLines || m_displayMode == KeyGrid) {
        for (int k = 0; k < w; k += m_heightLines) {
            const int x = foldPatternOffset(m_offsetX + k, w);
            painter.drawLine(x, 0, x, h);
        }
    }
    if (m_displayMode == KeyRowLines || m_displayMode == KeyGrid) {
        for (int k = 0; k < h; k += m_widthLines) {
            const int y = foldPatternOffset(m_offsetY + k, h);
            painter.drawLine(0, y, w, y);
        }
    }
}

void DisplayTesting::paintModules(QPainter& painter)
{
    // Both module sizes must be above 0, or these loops would not end. At 32 by 16, the module at
    // x 64, y 16 is labelled 3-2.
    for (int x = 0; x < width(); x += m_widthModule) {
        for (int y = 0; y < height(); y += m_heightModule) {
            const QRect module(x, y, m_widthModule, m_heightModule);
            painter.drawRect(module);
            painter.drawText(module, Qt::AlignCenter,
                             QStringLiteral("%1-%2").arg(x / m_widthModule + 1).arg(y / m_heightModule + 1));
        }
    }
}

void DisplayTesting::paintCrosshair(QPainter& painter)
{
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    // A ramp leaves the colour of its last column in the pen, so white is set again here.
    painter.setPen(Qt::white);
    painter.drawLine(pointer.x(), 0, pointer.x(), height());
    painter.drawLine(0, pointer.y(), width(), pointer.y());
    if (isSolidPattern(m_displayMode) || isRamp(m_displayMode)) {
        const QRect label(pointer.x(), pointer.y() - kCoordinateHeight, kCoordinateWidth, kCoordinateHeight);
        painter.drawText(label, Qt::AlignCenter, QStringLiteral("(%1,%2)").arg(pointer.x()).arg(pointer.y()));
    }
}
