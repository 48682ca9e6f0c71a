#pragma once

#include <QWidget>

// The sending-board page of the receiving-card panel.
class SendingBoardSetting : public QWidget {
    Q_OBJECT
public:
    explicit SendingBoardSetting(QWidget* parent = nullptr);

    // Sends the page's settings to every sending card; false when a check
    // stopped it. Without settings on the page there is nothing to send.
    bool sendParameterToCards();
    // Shows the sending cards' output areas again.
    void refreshScreenArea();

signals:
    void signalChangeSendCardAddr(int oldAddress, int newAddress);
};
