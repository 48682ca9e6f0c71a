/*
 * Sets one small font, a white one-pixel pen and no fill, then draws the cards in list order, each
 * as an outline with three rows of text around its middle.
 */
#include "CardListPainter.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kCardFontPointSize = 7;

void paintCard(QPainter& painter, const QFontMetrics& metrics, const CardMessage& card)
{
    // Outline on the card's own pixels: right and bottom lie one past its edges.
    painter.drawRect(card.left, card.top, card.right - card.left - 1, card.bottom - card.top - 1);

    const int fh = metrics.height();
    // The text column sits two pixels right of the middle: left 0 and right 128 give 129 / 2 + 0 +
    // 2 = 66. Each x label is shifted left by its own width so that it ends there, where the y
    // label starts.
    const int cx = (card.right - card.left + 1) / 2 + card.left + 2;
    painter.drawText(QPoint(cx, card.top + fh), QString::number(card.order));

    const QString x1 = QStringLiteral("x1=%1,").arg(card.left);
    painter.drawText(QPoint(cx - metrics.horizontalAdvance(x1), card.top + 2 * fh), x1);
    painter.drawText(QPoint(cx, card.top + 2 * fh), QStringLiteral("y1=%1").arg(card.top));

    const QString x2 = QStringLiteral("x2=%1,").arg(card.right);
    painter.drawText(QPoint(cx - metrics.horizontalAdvance(x2), card.top + 3 * fh), x2);
    painter.drawText(QPoint(cx, card.top + 3 * fh), QStringLiteral("y2=%1").arg(card.bottom));
}

} // namespace

void paintCardList(QPainter& painter, const QList<CardMessage>& cards)
{
    QFont font;
    font.setPointSize(kCardFontPointSize);
    painter.setFont(font);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(font);
    for (const CardMessage& card : cards)
        paintCard(painter, metrics, card);
}
