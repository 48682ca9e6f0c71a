/*
 * Draws the current pattern from the state the timers and setters leave behind; painting changes
 * none of it. paintEvent lays the background over the whole window, then m_mode picks the fill or
 * the helper that draws on top, so a mode without a case shows plain background. The moving lines
 * and the checkerboard advance when m_lineOffset, m_columnOffset or m_blinkPhase has changed
 * before the next repaint.
 */
#include "TestWidget.h"

#include "PatternOffset.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kCaptionWeight = 75;

// Built once, on the first call. Both bar patterns index it with k % 4, so its size and that
// modulus must change together.
const std::array<QColor, 4>& barColours()
{
    static const std::array<QColor, 4> colours{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue),
                                               QColor(Qt::white)};
    return colours;
}

QString channelPrefix(int channel, bool whiteNamed)
{
    switch (channel) {
    case 1:
        return QStringLiteral("R[");
    case 2:
        return QStringLiteral("G[");
    case 3:
        return QStringLiteral("B[");
    case 4:
        return whiteNamed ? QStringLiteral("White[") : QString();
    default:
        return QString();
    }
}

} // namespace

QString TestWidget::caption() const
{
    if (m_mode != TestSolidColor && m_mode != TestGrayScan)
        return QString();
    // Channel 2 at level 255 reads G[255].
    return channelPrefix(m_channel, m_mode == TestSolidColor) + QString::number(m_level) + QLatin1Char(']');
}

void TestWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    switch (m_mode) {
    case TestSolidColor:
    case TestGrayScan:
        painter.fillRect(rect(), m_current);
        paintCaption(painter);
        break;
    case TestGrayRamp:
        paintGreyRamp(painter);
        break;
    case TestMovingLines:
        paintMovingLines(painter);
        break;
    case TestCheckerBlink:
        paintChecker(painter);
        break;
    case TestFullColor:
        painter.fillRect(rect(), m_current);
        break;
    case TestColorBars:
        paintColourBars(painter);
        break;
    case TestColorDiagonals:
        paintColourDiagonals(painter);
        break;
    default:
        break;
    }
}

void TestWidget::paintCaption(QPainter& painter)
{
    QFont font(QStringLiteral("Arial"));
    font.setWeight(kCaptionWeight);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // drawText takes the baseline, not the top edge: the grey scan's letters stand on the middle
    // row, those of a solid colour half a line height above it.
    const int baselineY = m_mode == TestSolidColor ? height() / 2 - metrics.height() / 2 : height() / 2;
    const QString text = caption();
    const bool whiteCaption = m_mode == TestSolidColor && m_channel == 4;
    // White text would vanish on the white fill, so that one case is drawn in red.
    painter.setPen(whiteCaption ? QColor(Qt::red) : QColor(Qt::white));
    painter.drawText(QPoint(width() / 2 - metrics.horizontalAdvance(text) / 2, baselineY), text);
}

void TestWidget::paintGreyRamp(QPainter& painter)
{
    if (m_channel < 1 || m_channel > 4)
        return;
    const int h = height();
    for (int x = 0; x < width(); ++x) {
        // The ramp starts again every 256 columns: column 260 has level 4.
        painter.setPen(channelColour(x % 256, 0));
        painter.drawLine(x, 0, x, h);
    }
}

void TestWidget::paintMovingLines(QPainter& painter)
{
    painter.setPen(QPen(m_current, 1));
    const int w = width();
    const int h = height();
    const int s = m_gridSpace;
    if (m_lineTypes & LineRising) {
        // Line q joins (q, 0) to (0, q), so the range has to be w + h to reach the far corner: at
        // 100 by 40, pixel (99, 39) lies on q = 138.
        for (int p = 0; p < w + h; p += s) {
            const int q = foldPatternOffset(p + m_lineOffset, w + h);
            painter.drawLine(q, 0, 0, q);
        }
    }
    if (m_lineTypes & LineFalling) {
        for (int p = 0; p < w + h; p += s) {
            const int q = foldPatternOffset(p + m_lineOffset, w + h);
            painter.drawLine(w - q, 0, w, q);
        }
    }
    if (m_lineTypes & LineHorizontal) {
        for (int p = 0; p < h; p += s) {
            const int y = foldPatternOffset(p + m_lineOffset, h);
            painter.drawLine(0, y, w, y);
        }
    }
    if (m_lineTypes & LineVertical) {
        for (int p = 0; p < w; p += s) {
            // Vertical lines shift by their own offset, independent of the one the other three
            // families share.
            const int x = foldPatternOffset(p + m_columnOffset, w);
            painter.drawLine(x, 0, x, h);
        }
    }
}

void TestWidget::paintChecker(QPainter& painter)
{
    QImage checker(size(), QImage::Format_RGB32);
    const QRgb grey = QColor(Qt::gray).rgb();
    const QRgb background = m_background.rgb();
    for (int y = 0; y < checker.height(); ++y) {
        // Format_RGB32 keeps one QRgb per pixel, which this cast relies on.
        auto* row = reinterpret_cast<QRgb*>(checker.scanLine(y));
        for (int x = 0; x < checker.width(); ++x) {
            // With the phase true, row 0 starts grey and row 1 starts with the background; false
            // swaps every pixel.
            const bool greyFirst = (y % 2 == 0) == m_blinkPhase;
            row[x] = ((x % 2 == 0) == greyFirst) ? grey : background;
        }
    }
    painter.drawImage(0, 0, checker);
}

void TestWidget::paintColourBars(QPainter& painter)
{
    const int s = m_gridSpace;
    // Rounds up so that a cut bar fills the right edge: 100 pixels at spacing 8 give 107 / 8 = 13
    // bars, the last 4 pixels wide.
    const int bars = (width() + s - 1) / s;
    for (int k = 0; k < bars; ++k)
        painter.fillRect(k * s, 0, s, height(), barColours()[k % 4]);
}

void TestWidget::paintColourDiagonals(QPainter& painter)
{
    const int w = width();
    const int h = height();
    int k = 0;
    for (int d = 0; d < w + h; d += m_gridSpace, ++k) {
        painter.setPen(barColours()[k % 4]);
        painter.drawLine(d, 0, 0, d);
    }
    // Counting restarts so that falling line k has the colour of rising line k.
    k = 0;
    for (int d = 0; d < w + h; d += m_gridSpace, ++k) {
        painter.setPen(barColours()[k % 4]);
        painter.drawLine(w - d, 0, w, d);
    }
}
