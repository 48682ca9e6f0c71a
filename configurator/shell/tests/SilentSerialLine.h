#pragma once

#include "MultiFunctionCardSimulator.h"
#include "PtyPair.h"
#include "SerialLink.h"

#include <QObject>

#include <memory>

// A serial line whose far end (a pty pair) a simulated line holds open with no card
// on it: what the program sends there goes out and stays unanswered, so a search
// started on it is in flight for as long as its window counts. Where the pair
// cannot be made (socat missing), links made for it reach no port at all.
class SilentSerialLine {
public:
    SilentSerialLine()
    {
        if (!m_line.isUp())
            return;
        using NoCards = QList<MultiFunctionCardSimulator::Card>;
        m_peer = std::make_unique<MultiFunctionCardSimulator>(m_line.deviceEnd(), NoCards{});
        QObject::connect(m_peer.get(), &PtyDeviceSimulator::frameReceived, [this] { ++m_frames; });
    }

    // A link that reaches the line as port 2; it waits for no answer long.
    std::unique_ptr<SerialLink> link() const
    {
        const SerialPortProvider ports = m_peer ? SerialPortProvider({{2, m_line.hostEnd()}}, false)
                                                : SerialPortProvider({}, false);
        return std::make_unique<SerialLink>(ports, SupervisorPeriods{}, AckWaits{1, 1, 1});
    }
    bool reachesPeer() const { return m_peer != nullptr; }
    // The frames the far end got so far.
    int frames() const { return m_frames; }

private:
    PtyPair m_line;
    std::unique_ptr<MultiFunctionCardSimulator> m_peer;
    int m_frames = 0;
};
