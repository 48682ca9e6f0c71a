/*
 * Holds the wizard's counting state in one record and draws it. The slots change the counts and
 * ask for a repaint; paintEvent first recomputes the box geometry, then draws either the card
 * rectangles or the dots. Painting also changes state: paintDots closes a full line by adding it
 * to linesDone and restarting the dot count. While describeDot's timer runs, each tick flips the
 * blinking dot. Set the screen width, column width and line count before counting, as the limits
 * come from them.
 */
#include "ParamSettingDisplayWindow.h"

#include "CardListPainter.h"
#include "IDisplayList.h"
#include "UnitBoxPara.h"
#include "WorkingMode.h"

#include <QPainter>
#include <QTimer>

ParamSettingDisplayWindow::ParamSettingDisplayWindow(const IDisplayList& displays)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_displays(displays)
{
}

// With two or more displays just the size of rect is used; its position gives way to the origin of
// the first non-primary display. If every display is marked primary, the geometry stays as it was.
void ParamSettingDisplayWindow::setGeometry(const QRect& rect)
{
    const QList<MScreenInfo> screens = GetMScreenInfo();
    if (screens.size() < 2) {
        QWidget::setGeometry(rect);
        return;
    }
    for (const MScreenInfo& screen : screens) {
        if (!screen.isPrimary) {
            QWidget::setGeometry(screen.x, screen.y, rect.width(), rect.height());
            return;
        }
    }
}

QList<MScreenInfo> ParamSettingDisplayWindow::GetMScreenInfo() const
{
    QList<MScreenInfo> screens;
    const auto displays = m_displays.displays();
    for (int i = 0; i < displays.size(); ++i) {
        const QRect& geometry = displays[i].geometry;
        screens.append(MScreenInfo{i, displays[i].primary, geometry.x(), geometry.y(), geometry.width(),
                                   geometry.height()});
    }
    return screens;
}

// Keeps the pointer, not a copy: reSetParParam reads the record again at each paint, and null
// leaves the last geometry in place.
void ParamSettingDisplayWindow::setUnitBoxPara(UnitBoxPara* para)
{
    m_unitBox = para;
}

void ParamSettingDisplayWindow::setWorkingMode(int mode)
{
    m_workingMode = mode;
}

void ParamSettingDisplayWindow::setSendMode(CommMode mode)
{
    m_sendMode = mode;
}

void ParamSettingDisplayWindow::setDataReverse(bool reverse)
{
    m_dataReverse = reverse;
}

void ParamSettingDisplayWindow::setGuidValue(int value)
{
    m_para.guidValue = value;
}

void ParamSettingDisplayWindow::setColumnWidth(int width)
{
    m_para.columnWidth = width;
}

void ParamSettingDisplayWindow::setFactScreenWidth(int width)
{
    m_para.factScreenWidth = width;
}

void ParamSettingDisplayWindow::setDocCount(int count)
{
    m_para.dotIndex = count;
}

// Splits the columns missing from all n lines into whole screen widths and a rest: n 3, screen
// width 64 and column width 40 give v = 72, so quotient 1 and remainder 8. Both widths must be set
// first, and a dot-view paint clears both results.
void ParamSettingDisplayWindow::setBrokeLineCount(int n)
{
    m_para.brokeLineCount = n;
    if (m_para.factScreenWidth > 0) {
        const int v = n * (m_para.factScreenWidth - m_para.columnWidth);
        m_para.dotRemainder = v % m_para.factScreenWidth;
        m_para.dotQuotient = v / m_para.factScreenWidth;
    }
}

void ParamSettingDisplayWindow::setDescribeDot(bool shown)
{
    m_dotShown = shown;
}

void ParamSettingDisplayWindow::setBgColor(const QColor& colour)
{
    m_background = colour;
    update();
}

void ParamSettingDisplayWindow::setRects(const QList<CardMessage>& cards)
{
    m_cards = cards;
    m_rectView = true;
    show();
    update();
}

void ParamSettingDisplayWindow::describeDot()
{
    m_rectView = false;
    m_dotShown = true;
    m_para.lineIndex = 0;
    m_para.dotIndex = 0;
    m_para.linesDone = 0;
    m_para.twinkleStopped = 0;
    m_para.guidValue = 6;
    // Created and connected once, so a repeated call does not make one tick flip the dot twice.
    if (!m_twinkleTimer) {
        m_twinkleTimer = new QTimer(this);
        connect(m_twinkleTimer, &QTimer::timeout, this, &ParamSettingDisplayWindow::doSpaceDescrible);
    }
    m_twinkleTimer->stop();
    m_background = Qt::black;
    update();
    m_twinkleTimer->start(kTwinkleIntervalMs);
}

void ParamSettingDisplayWindow::stopDescribeDot()
{
    if (m_twinkleTimer) {
        m_twinkleTimer->stop();
        m_twinkleTimer->disconnect(this);
        delete m_twinkleTimer;
        m_twinkleTimer = nullptr;
    }
    m_dotShown = false;
    update();
}

void ParamSettingDisplayWindow::clearLine()
{
    m_para.linesDone = 0;
    // -1 switches the blinking dot off, since paintDots needs an index of at least 0; the next
    // increaseDots brings it to 0.
    m_para.dotIndex = -1;
    update();
}

int ParamSettingDisplayWindow::dotsCount() const
{
    return m_para.dotIndex;
}

ParSettingParam ParamSettingDisplayWindow::getParaWindow() const
{
    return m_para;
}

void ParamSettingDisplayWindow::getParaWindow(uchar* out) const
{
    m_para.toWire(out);
}

void ParamSettingDisplayWindow::increaseDots()
{
    m_para.twinkleStopped = 0;
    // A column width of 16 and 4 lines let the count reach 64 and no further.
    if (m_para.dotIndex < m_para.columnWidth * m_para.brokeLineCount)
        ++m_para.dotIndex;
    update();
}

void ParamSettingDisplayWindow::increaseLine()
{
    ++m_para.lineIndex;
    m_para.twinkleStopped = 0;
    m_para.dotIndex = 0;
    update();
}

// Keeps the stopped timer for slotReset; the flag also stops paintDots from drawing the dot and
// from closing a full line.
void ParamSettingDisplayWindow::slotStopTwinkle()
{
    if (m_twinkleTimer)
        m_twinkleTimer->stop();
    m_para.twinkleStopped = 1;
    update();
}

void ParamSettingDisplayWindow::slotReset()
{
    m_para.lineIndex = 0;
    m_para.dotIndex = 0;
    m_para.linesDone = 0;
    m_dotShown = true;
    m_para.twinkleStopped = 0;
    update();
    if (m_twinkleTimer)
        m_twinkleTimer->start(kTwinkleIntervalMs);
}

void ParamSettingDisplayWindow::slotDescreaseDot()
{
    // Stepping back past 0 reopens the previous line one dot short of full: with screen width 64
    // and remainder 0, linesDone 2 and index 0 become 1 and 63.
    if (--m_para.dotIndex < 0) {
        m_para.dotIndex = 0;
        if (m_para.linesDone > 0) {
            --m_para.linesDone;
            m_para.dotIndex = m_para.factScreenWidth - m_para.dotRemainder - 1;
        }
    }
    update();
}

void ParamSettingDisplayWindow::slotDescreaseLine()
{
    m_para.lineIndex = qMax(1, m_para.lineIndex - 1);
    m_para.dotIndex = 0;
    update();
}

void ParamSettingDisplayWindow::doSpaceDescrible()
{
    // A running timer therefore brings the dots back after setRects.
    m_rectView = false;
    m_dotShown = !m_dotShown;
    update();
}

void ParamSettingDisplayWindow::reSetParParam()
{
    const int m = m_para.brokeLineCount;
    // Without a record, or with a size or count of 0, the last geometry stays:
    // every field below divides by one of them.
    if (!m_unitBox || m_unitBox->boxWidth == 0 || m_unitBox->boxHeight == 0 || m_unitBox->moduleWidth == 0
        || m_unitBox->moduleHeight == 0 || m == 0)
        return;
    ParSettingParam& p = m_para;
    p.drawWidth = m_workingMode == WorkingPlayerBoxW1 ? m_unitBox->boxWidth * m : m_unitBox->boxWidth;
    p.drawHeight = m_unitBox->boxHeight;
    p.lineWidth = m_unitBox->boxWidth * m;
    p.lineHeight = m_unitBox->boxHeight;
    p.moduleHeight = m_unitBox->moduleHeight;
    p.moduleWidth = m_unitBox->moduleWidth;
    // Dividing by m undoes the widening of lineWidth: box width 128, module width 32 and m 2 give
    // 256 / 32 / 2 = 4 modules.
    p.modulesAcross = p.lineWidth / p.moduleWidth / m;
    p.modulesDown = p.lineHeight / p.moduleHeight;
    if (p.lineWidth != 0 && p.lineHeight != 0) {
        p.boxPerWidth = p.drawWidth / p.lineWidth;
        p.boxPerHeight = p.drawHeight / p.lineHeight;
        // Outside WorkingPlayerBoxW1 the line can be wider than the drawn box, as in 128 / 256 =
        // 0; counting one box keeps the paint loops running.
        if (p.boxPerWidth == 0 || p.boxPerHeight == 0) {
            p.boxPerWidth = 1;
            p.boxPerHeight = 1;
        }
    }
}

void ParamSettingDisplayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    reSetParParam();
    if (m_rectView) {
        painter.fillRect(rect(), Qt::black);
        paintCardList(painter, m_cards);
        return;
    }
    paintDots(painter);
}

void ParamSettingDisplayWindow::paintDots(QPainter& painter)
{
    ParSettingParam& p = m_para;
    p.dotRemainder = 0;
    p.dotQuotient = 0;
    painter.setPen(QPen(Qt::white, 1));

    const bool blinking = m_dotShown && p.twinkleStopped == 0 && p.dotIndex >= 0;
    const int nextDot = p.dotRemainder + p.dotIndex;
    // A line is closed only by a paint with the dot visible: at screen width 64, a count of 64
    // adds one to linesDone, stores 64 in lineDots and restarts at 0.
    if (blinking && nextDot == p.factScreenWidth && p.factScreenWidth != 0) {
        // The counted line is complete: the next count starts a new line.
        ++p.linesDone;
        p.lineDots = p.dotIndex;
        p.dotIndex = 0;
    }

    for (int r = 0; r < p.boxPerHeight; ++r) {
        for (int c = 0; c < p.boxPerWidth; ++c) {
            for (int a = 0; a < p.modulesAcross; ++a) {
                for (int d = 0; d < p.modulesDown; ++d) {
                    // Modules start brokeLineCount module widths apart: 2 lines, width 32 and a =
                    // 3 give t = 192, which is x0 = 192 in the first box of a 256-pixel line.
                    const int t = p.brokeLineCount * a * p.moduleWidth;
                    const int x0 = p.lineWidth * c + t % p.lineWidth;
                    const int y0 = p.moduleHeight * d + p.lineHeight * r + p.dotQuotient + t / p.lineWidth;
                    paintCompletedLines(painter, x0, y0);
                    paintCurrentLine(painter, x0, y0, c);
                    if (blinking)
                        paintBlinkingDot(painter, x0 + nextDot, y0);
                }
            }
        }
    }
}

void ParamSettingDisplayWindow::paintCompletedLines(QPainter& painter, int x0, int y0)
{
    const ParSettingParam& p = m_para;
    const int start = p.dotRemainder + x0;
    for (int line = 0; line < p.linesDone; ++line)
        painter.drawLine(start, y0 + line, p.lineDots - 1 + start, y0 + line);
}

void ParamSettingDisplayWindow::paintCurrentLine(QPainter& painter, int x0, int y0, int boxColumn)
{
    const ParSettingParam& p = m_para;
    if (p.dotIndex <= 0)
        return;
    const int start = x0 + p.dotRemainder;
    const int y = y0 + p.linesDone;
    painter.drawLine(start, y, start + p.dotIndex - 1, y);
    // A line longer than the box continues on the rows below, from the left edge.
    const int o = p.dotIndex - 1 + (x0 - p.lineWidth * boxColumn) + p.dotRemainder;
    // For lineWidth 128, x0 96 in box 0, remainder 0 and 40 dots, o is 135: the continuation sits
    // one row down and covers 0 to 7, the 8 dots past 127.
    if (o / p.lineWidth > 0) {
        const int yc = y + o / p.lineWidth;
        painter.drawLine(0, yc, o % p.lineWidth, yc);
        if (o % p.lineWidth == 0)
            painter.drawPoint(0, yc);
    }
    if (p.dotIndex == 1)
        painter.drawPoint(start, y);
}

void ParamSettingDisplayWindow::paintBlinkingDot(QPainter& painter, int x, int y0)
{
    const ParSettingParam& p = m_para;
    // With drawWidth and lineWidth both 128, x 135 lands at 7, one row down. An x at or above
    // drawWidth but below lineWidth draws nothing.
    if (x < p.drawWidth)
        painter.drawPoint(x, y0 + p.linesDone);
    else if (x / p.lineWidth > 0)
        painter.drawPoint(x % p.lineWidth, y0 + p.linesDone + x / p.lineWidth);
}

#include "moc_ParamSettingDisplayWindow.cpp"
