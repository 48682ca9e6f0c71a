#pragma once

#include "CardMessage.h"

#include <QList>
#include <QWidget>

// A frameless window laid over the LED output area that shows the receiving
// cards' rectangles with their place in the connection order.
class BoxConnectWindow : public QWidget {
    Q_OBJECT
public:
    BoxConnectWindow();

    void setCardMessages(const QList<CardMessage>& cards);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CardMessage> m_cards;
};
