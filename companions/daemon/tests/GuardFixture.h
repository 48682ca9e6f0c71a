#pragma once

#include "GuardProcess.h"
#include "ManualGuardClock.h"
#include "PlayerRecords.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace process {
class IProcessControl;
}

// A daemon in this process, on a manual clock, with its own runtime folder, and a
// player connection driven by the test. Sending waits until the daemon has read
// the bytes, and the daemon writes its frames at once, so "no frame" can be
// checked right after a send or a step of the clock.
class GuardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void startGuard(QTime at, process::IProcessControl& processes);
    // Connects as the player; the connection becomes the daemon's current client.
    void connectPlayer();
    void send(const QByteArray& bytes);
    // The values of the frames that have arrived so far; each frame must be 128
    // bytes of code 0x10 and zeros after the value.
    QVector<quint16> takeFrames();

    QString folderPath(const QString& name) const { return folder_.filePath(name); }
    QString runtimePath(const QString& name) const { return runtime_.filePath(name); }
    QString playerPath() const { return setup.playerPath; }
    QString startSettingsPath() const { return setup.startSettingsPath; }

    GuardSetup setup; // the player "Orvexa" and its start settings in a folder of the test's own
    std::unique_ptr<ManualGuardClock> clock;
    std::unique_ptr<GuardProcess> guard;
    std::unique_ptr<QLocalSocket> player;

private:
    QTemporaryDir folder_;
    QTemporaryDir runtime_;
    QByteArray previousRuntime_;
    QPointer<QLocalSocket> playerAtDaemon_;
};
