#pragma once

#include <QByteArray>
#include <QString>

// A plain AF_PACKET socket on one interface, made in the calling thread's network
// namespace: the far end of a raw-Ethernet test link. Sees every frame that
// arrives at the interface, none that leave it.
class PacketSocket {
public:
    explicit PacketSocket(const QString& interfaceName);
    ~PacketSocket();
    PacketSocket(const PacketSocket&) = delete;
    PacketSocket& operator=(const PacketSocket&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    QString error() const { return m_error; }

    // Sends one whole frame; false when it did not go out whole.
    bool send(const void* frame, int length);
    bool send(const QByteArray& frame) { return send(frame.constData(), frame.size()); }

    // The next frame that arrived, waiting up to timeoutMs; empty on time-out.
    QByteArray receive(int timeoutMs);

    // The interface's hardware address (6 bytes).
    QByteArray hardwareAddress() const { return m_address; }

private:
    int m_fd = -1;
    int m_ifindex = 0;
    QByteArray m_address;
    QString m_error;
};
