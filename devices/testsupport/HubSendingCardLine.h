#pragma once

#include "CentralHub.h"
#include "FrameLog.h"
#include "PtyPair.h"
#include "SendingCardSimulator.h"
#include "SerialLink.h"

#include <QStandardPaths>
#include <QString>

#include <memory>

// The hub's serial transport on the host end of a pty pair and simulated sending
// cards on the device end, with a log of the frames the cards got. Waits are long
// enough that nothing is sent twice within a test unless a test shortens them.
// For tests that link CentralHub.
class HubSendingCardLine {
public:
    ~HubSendingCardLine() { CentralHub::setTransportMakers({}); }

    // Why the line cannot be made here; empty when it can.
    QString unavailableReason() const
    {
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
            return QStringLiteral("socat is missing");
        return m_pty.isUp() ? QString() : m_pty.error();
    }

    // The hub makes its serial transport on the line from now on; the cards
    // answer at its far end: one at the simulator's address, or those given.
    // False when they cannot open it.
    bool connectHub(const QList<SendingCardSimulator::Card>& cards = {})
    {
        CentralHub::TransportMakers makers;
        makers.serial = [this] {
            return std::make_unique<SerialLink>(SerialPortProvider({{4, m_pty.hostEnd()}}, false), periods,
                                                AckWaits{1000, 1000, 1000});
        };
        CentralHub::setTransportMakers(makers);
        m_cards = cards.isEmpty() ? std::make_unique<SendingCardSimulator>(m_pty.deviceEnd())
                                  : std::make_unique<SendingCardSimulator>(m_pty.deviceEnd(), cards);
        QObject::connect(m_cards.get(), &SendingCardSimulator::frameReceived, &got, &FrameLog::add);
        return m_cards->isOpen();
    }

    // The payloads of the frames with this command that the cards got.
    QList<QByteArray> payloadsOf(uchar command) const { return payloadsWith(got.frames, command); }

    // The cards, to change how they answer; null before connectHub.
    SendingCardSimulator* cards() const { return m_cards.get(); }

    FrameLog got;
    // The supervisor's waits of the transports made from now on.
    SupervisorPeriods periods{60000, 120000, 1000};

private:
    PtyPair m_pty;
    std::unique_ptr<SendingCardSimulator> m_cards;
};
