#pragma once

#include "AppStartLogo.h"
#include "DlgScoreManager.h"
#include "LinkRecords.h"
#include "LocalServer.h"
#include "LocalSocketPath.h"
#include "LockFile.h"
#include "ProjectState.h"
#include "RecordingDialogs.h"
#include "TemporaryRuntimeDir.h"
#include "WaitUntil.h"
#include "records/LEDGlobalData.h"
#include "topMainWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A fresh main window under a temporary home, with recorded dialogs.
class HubFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_.path()));
        hub = topMainWidget::instance();
        // The system configuration beside the test keeps what earlier tests left.
        hub->startSettings() = LEDGlobalData();
        hub->setDialogs(dialogs);
        session = hub->projectState();
        session->setSaved(true);
    }

    void TearDown() override
    {
        topMainWidget::releaseInstance();
        AppStartLogo::release();
        qputenv("HOME", savedHome_);
    }

    // Whether the project was saved, as the default project, since the last call.
    static bool takeSavedProject()
    {
        return QFile::remove(QDir(home()).filePath(QStringLiteral("Documents/KVLEDDataV5/unnamed/unnamed.kvpro")));
    }

    static QString home() { return QFile::decodeName(qgetenv("HOME")); }

    // Connects as the configuration program and takes the version request the
    // player sends to every new connection.
    static void connectConfigurator(QLocalSocket& configurator)
    {
        configurator.connectToServer(localsocket::localSocketPath(QStringLiteral("LedScreenServer")));
        ASSERT_TRUE(configurator.waitForConnected(hangDeadlineMs()));
        ASSERT_TRUE(waitUntil([&] { return configurator.bytesAvailable() >= 128; }));
        EXPECT_EQ(configurator.read(128), LinkRecords::withValue(LinkRecords::kVersionRequest, 1));
    }

    // The same, with the configuration program's presence key held as if it ran.
    void connectRunningConfigurator(QLocalSocket& configurator)
    {
        ASSERT_TRUE(configuratorKey_.tryLock());
        connectConfigurator(configurator);
    }

    // The score board the hub makes, as the menu's Score Board does.
    DlgScoreManager* openScoreBoard()
    {
        hub->CreateSportScore();
        DlgScoreManager* board = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            board = board ? board : qobject_cast<DlgScoreManager*>(window);
        return board;
    }

    // Serves as the daemon, lets the main window link to it and takes the start
    // settings it sends first; the main window's connection, or null.
    QLocalSocket* linkDaemon(localsocket::LocalServer& daemon)
    {
        if (!daemon.listenOn(QStringLiteral("DaemonServer")))
            return nullptr;
        hub->linkDaemonWithStartSettings();
        if (!waitUntil([&] { return daemon.hasPendingConnections(); }))
            return nullptr;
        QLocalSocket* player = daemon.nextPendingConnection();
        if (!waitUntil([&] { return player->bytesAvailable() >= 256; }))
            return nullptr;
        player->read(256);
        return player;
    }

    // Runs the event loop with action queued; the loop's code, or 42 when the loop
    // still ran after the action (a timer made while timers fire waits for the next pass).
    static int runLoopWith(const std::function<void()>& action)
    {
        QTimer::singleShot(0, [action] {
            action();
            QTimer::singleShot(0, [] { QCoreApplication::exit(42); });
        });
        return QApplication::exec();
    }

    int argc_ = 1;
    char name_[10] = "hub_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication application_{argc_, argv_};
    QTemporaryDir home_;
    QByteArray savedHome_;
    TemporaryRuntimeDir runtime_;
    ipc::LockFile configuratorKey_{"QuenmarV5"};
    dialogs::RecordingDialogs dialogs;
    // The main window's own, kept by its menu.
    ProjectState* session = nullptr;
    topMainWidget* hub = nullptr;
};
