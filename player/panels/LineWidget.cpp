/*
 * Marks page ends over whatever lies beneath. The setters only change sizes and ask for a repaint;
 * paintEvent then works out the lines afresh from the page size and the current height.
 */
#include "LineWidget.h"

#include <QPainter>

#include <algorithm>

LineWidget::LineWidget(QWidget* parent)
    : QWidget(parent)
{
}

void LineWidget::setPageSize(int width, int height)
{
    pageWidth_ = width;
    pageHeight_ = height;
    update();
}

void LineWidget::setLineGeometry(int x, int y, int width, int height)
{
    setGeometry(x, y, std::max(width, pageWidth_), std::max(height, pageHeight_));
    update();
}

void LineWidget::paintEvent(QPaintEvent*)
{
    if (pageHeight_ == 0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2, Qt::DotLine));
    painter.fillRect(rect(), QBrush(Qt::transparent));
    const int right = pageWidth_ - 2;
    // Height 300 with 128-pixel pages gives 300 / 128 + 1 = 3 pages.
    const int pages = height() / pageHeight_ + 1;
    for (int page = 1; page <= pages; ++page) {
        const int bottom = page * pageHeight_ - 2;
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
    }
}
