/*
 * Stores chains of points and paints each as a line with arrows and marked ends. The owner looks
 * up a chain with findLine, starts one with addLine or extends one through addPoint, and
 * paintEvent later reads the same list. Changing the list does not schedule a repaint.
 */
#include "LineWidget.h"

#include <QPainter>

#include <cmath>

namespace {

// Ports 1 to 3 have colours of their own; every other number, 0 and 4 included, gets the green.
QColor portLineColor(int portNum)
{
    switch (portNum) {
    case 1:
        return QColor(0, 0, 128);
    case 2:
        return QColor(128, 0, 0);
    case 3:
        return QColor(128, 128, 128);
    default:
        return QColor(0, 128, 0);
    }
}

} // namespace

LineWidget::LineWidget(QWidget* parent)
    : QWidget(parent)
{
}

void LineWidget::clearLines()
{
    m_lines.clear();
}

int LineWidget::findLine(int sendNum, int portNum) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).sendNum == sendNum && m_lines.at(i).portNum == portNum)
            return i;
    return -1;
}

void LineWidget::addLine(int sendNum, int portNum, int x, int y)
{
    m_lines.append({sendNum, portNum, {QPoint(x, y)}});
}

void LineWidget::addPoint(int x, int y, int index)
{
    // An index outside the list, such as the -1 of a failed findLine, drops the point silently.
    if (index >= 0 && index < m_lines.size())
        m_lines[index].points.append(QPoint(x, y));
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), height(), QBrush(Qt::transparent, Qt::SolidPattern));
    for (const Chain& chain : m_lines) {
        const int n = chain.points.size();
        // A chain of n points has n - 1 segments, so a single point draws nothing, not even its
        // "S". With two points the one segment is both first and last and gets both markers.
        for (int i = 0; i + 1 < n; ++i) {
            const QPoint& from = chain.points.at(i);
            const QPoint& to = chain.points.at(i + 1);
            drawArrowLine(&painter, from.x(), from.y(), to.x(), to.y(), chain.portNum);
            // Markers come after their segment, so that the disc covers the end of the line.
            if (i == 0)
                drawMarker(&painter, from, QColor(0, 255, 0), QColor(255, 0, 0), QStringLiteral("S"));
            if (i == n - 2)
                drawMarker(&painter, to, QColor(255, 0, 0), QColor(0, 255, 0), QStringLiteral("E"));
        }
    }
}

// The disc keeps the pen in force (the arrow head's, or the letter's before it).
void LineWidget::drawMarker(QPainter* painter, const QPoint& at, const QColor& disc, const QColor& letter,
                            const QString& text)
{
    painter->setBrush(QBrush(disc, Qt::SolidPattern));
    painter->drawEllipse(at.x() - 10, at.y() - 10, 20, 20);
    QFont font(QStringLiteral("Arial"), 15, 75, false);
    painter->setFont(font);
    painter->setPen(letter);
    // drawText takes the left end of the baseline, hence the shift left and down to bring the
    // letter near the disc's centre.
    painter->drawText(at.x() - 7, at.y() + 7, text);
}

void LineWidget::drawArrowLine(QPainter* painter, int Px, int Py, int Qx, int Qy, int portNum)
{
    const QColor lineColor = portLineColor(portNum);
    painter->setBrush(QBrush(lineColor, Qt::SolidPattern));
    painter->setPen(QPen(lineColor, 3));
    painter->drawLine(Px, Py, Qx, Qy);

    // The arrow head has its tip at the middle of the segment and two corners 10 pixels behind it,
    // 0.5 radians to either side. From (0, 0) to (100, 0) the angle is 0, the tip is (50, 0) and
    // the corners, cut to whole pixels, are (41, 4) and (41, -4).
    const float mx = Px + (Qx - Px) * 0.5f;
    const float my = Py + (Qy - Py) * 0.5f;
    const float theta = std::atan2(my - Py, mx - Px);
    const QPoint a(int(mx - 10 * std::cos(theta - 0.5f)), int(my - 10 * std::sin(theta - 0.5f)));
    const QPoint b(int(mx - 10 * std::cos(theta + 0.5f)), int(my - 10 * std::sin(theta + 0.5f)));
    const QPoint tip{int(mx), int(my)};

    const QColor head(255, 0, 0, 127);
    painter->setBrush(QBrush(head, Qt::SolidPattern));
    painter->setPen(QPen(head, 1));
    const QPoint triangle[3] = {a, b, tip};
    painter->drawConvexPolygon(triangle, 3);
}
