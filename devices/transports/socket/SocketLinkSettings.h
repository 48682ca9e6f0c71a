#pragma once

#include "SupervisorPeriods.h"

#include <QHostAddress>
#include <QList>
#include <QString>

class QSettings;

// Where the socket transport sends and listens. The defaults are the player
// boxes' own ports and a box's factory address.
struct SocketLinkSettings {
    quint16 commandPort = 20000; // UDP commands out
    quint16 replyPort = 20001;   // UDP answers in
    quint16 tcpPort = 20003;     // TCP batches
    quint16 ftpPort = 21;        // uploads of projects and images
    QString boxAddress = QStringLiteral("192.168.1.100");
    // Local IPv4 addresses whose networks commands are broadcast to (last
    // number replaced by 255); empty: the machine's own addresses.
    QList<QHostAddress> localAddresses;
    SupervisorPeriods periods;

    // The defaults, with how long a box is given to answer a frame from the
    // setting "playerBoxLink/replyMs" when it holds a positive number.
    static SocketLinkSettings fromSettings(QSettings& settings);
};
