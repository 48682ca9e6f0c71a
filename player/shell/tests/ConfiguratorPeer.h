#pragma once

#include "ConfiguratorLink.h"
#include "LocalSocketPath.h"
#include "WaitUntil.h"

#include <QLocalSocket>

#include <gtest/gtest.h>

// The configuration program as the player sees it: a client of "LedScreenServer"
// that collects the 128-byte records it receives.
class ConfiguratorPeer {
public:
    ConfiguratorPeer()
    {
        socket.connectToServer(localsocket::localSocketPath(ConfiguratorLink::kServerName));
        EXPECT_TRUE(socket.waitForConnected(hangDeadlineMs()));
    }

    QList<QByteArray> records()
    {
        received += socket.readAll();
        QList<QByteArray> list;
        for (int at = 0; at + 128 <= received.size(); at += 128)
            list.append(received.mid(at, 128));
        return list;
    }

    bool waitForRecords(int count)
    {
        return waitUntil([&] { return records().size() >= count; });
    }

    QLocalSocket socket;
    QByteArray received;
};
