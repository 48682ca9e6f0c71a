#pragma once

#include "CentralHub.h"
#include "FixedDisplayList.h"
#include "InterprocessCommunication.h"
#include "LocalServer.h"
#include "PlayerLinkFrame.h"
#include "RecordingDialogs.h"
#include "ScreenTestControler.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "TestWidget.h"
#include "TimerTicks.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <sys/ioctl.h>

// The PatternStage test window that is open, null when none or more than one is.
inline TestWidget* openTestWindow()
{
    TestWidget* found = nullptr;
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TestWidget*>(widget)) {
            found = window;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

// A temporary home and runtime folder, the hub with scripted dialogs and the
// monitors given, and a stand-in player on "LedScreenServer" that the link has
// joined. The link writes synchronously, so what the player has received right
// after a call is all that call sent.
class ScreenTestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        useMonitors({QRect(0, 0, 1920, 1080)});
        ASSERT_TRUE(player.listenOn("LedScreenServer"));
        InterprocessCommunication::instance()->waitForServer();
        ASSERT_TRUE(waitUntil([this] { return player.hasPendingConnections(); }));
        link = player.nextPendingConnection();
    }

    void TearDown() override
    {
        ScreenTestControler::destroyInstance();
        InterprocessCommunication::destroyInstance();
        CentralHub::destroyInstance();
        CentralHub::setDisplayListMaker({});
    }

    // A fresh hub whose test windows and display tests see these monitors.
    void useMonitors(QList<QRect> monitors)
    {
        ScreenTestControler::destroyInstance();
        CentralHub::destroyInstance();
        CentralHub::setDisplayListMaker([monitors] { return makeDisplays(monitors); });
        CentralHub::instance()->setDialogs(&dialogs);
        ScreenTestControler::instance()->setDisplayTestPlatform(makeDisplays(monitors));
    }

    static std::unique_ptr<IDisplayList> makeDisplays(const QList<QRect>& monitors)
    {
        if (monitors.size() == 1)
            return std::make_unique<FixedDisplayList>(std::initializer_list<QRect>{monitors.at(0)});
        return std::make_unique<FixedDisplayList>(std::initializer_list<QRect>{monitors.at(0), monitors.at(1)});
    }

    // Bytes the player has received so far: Qt's buffer and what waits in the socket.
    qint64 receivedBytes() const
    {
        int pending = 0;
        ::ioctl(static_cast<int>(link->socketDescriptor()), FIONREAD, &pending);
        return link->bytesAvailable() + pending;
    }

    // Exactly one screen-test-ended notice has reached the player, and nothing else.
    ::testing::AssertionResult playerGotOneFinishNotice()
    {
        const qint64 bytes = receivedBytes();
        if (bytes != PlayerLinkFrame::kSize)
            return ::testing::AssertionFailure() << bytes << " bytes received";
        if (!waitUntil([this] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }))
            return ::testing::AssertionFailure() << "the frame was not read";
        const QByteArray frame = link->read(PlayerLinkFrame::kSize);
        QByteArray expected(PlayerLinkFrame::kSize, '\0');
        expected[0] = char(0x20);
        expected[1] = char(0xFF);
        if (frame != expected)
            return ::testing::AssertionFailure() << "frame " << frame.toHex().constData();
        return ::testing::AssertionSuccess();
    }

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    dialogs::RecordingDialogs dialogs;
    localsocket::LocalServer player;
    QLocalSocket* link = nullptr;
};
