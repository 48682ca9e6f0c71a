/*
 * Keeps its own copy of the card list and draws it over black at each paint event; a new list
 * shows at the next repaint.
 */
#include "BoxConnectWindow.h"

#include "CardListPainter.h"

#include <QPainter>

BoxConnectWindow::BoxConnectWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
}

void BoxConnectWindow::setCardMessages(const QList<CardMessage>& cards)
{
    m_cards = cards;
}

void BoxConnectWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    paintCardList(painter, m_cards);
}

#include "moc_BoxConnectWindow.cpp"
