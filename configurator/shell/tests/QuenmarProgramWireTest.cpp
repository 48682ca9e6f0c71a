#include "FrameLog.h"
#include "LocalServer.h"
#include "NetnsScope.h"
#include "PlayerLinkFrame.h"
#include "RecvCardCommands.h"
#include "SimulatedPlayerBox.h"
#include "TemporaryRuntimeDir.h"
#include "VethFixture.h"
#include "WaitUntil.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const int kDeadlineMs = hangDeadlineMs();

// The payloads of the frames with this command that the box took over TCP.
QList<QByteArray> payloadsAt(const SimulatedPlayerBox& box, uchar command)
{
    return payloadsWith(box.tcpFrames, command);
}

// The real program started as the player starts it, in one namespace of a veth
// pair, a simulated player box in the other; the test is the player.
class QuenmarOnTheWire : public VethFixture {
protected:
    void SetUp() override
    {
        VethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(runtime.isValid());
        {
            NetnsScope inPeer(bed->peerNamespace());
            ASSERT_TRUE(inPeer.entered());
            SimulatedPlayerBox::Identity identity;
            identity.address = bed->peerAddress();
            box = std::make_unique<SimulatedPlayerBox>(identity);
            ASSERT_TRUE(box->isListening());
        }
        inLocal.emplace(bed->localNamespace());
        ASSERT_TRUE(inLocal->entered());
        ASSERT_TRUE(player.listenOn("LedScreenServer"));
    }

    void TearDown() override
    {
        if (quenmar) {
            quenmar->kill();
            quenmar->waitForFinished(kDeadlineMs);
        }
        box.reset();
        inLocal.reset();
    }

    // Starts the program in this namespace and takes its link.
    void start()
    {
        quenmar = std::make_unique<QProcess>();
        // XDG_RUNTIME_DIR is already the test's own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        quenmar->setProcessEnvironment(env);
        quenmar->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        quenmar->start(QUENMAR_PROGRAM, {"start"});
        ASSERT_TRUE(QTest::qWaitFor([this] { return player.hasPendingConnections(); }, kDeadlineMs));
        link = player.nextPendingConnection();
    }

    void command(const QByteArray& head)
    {
        QByteArray frame(PlayerLinkFrame::kSize, '\0');
        frame.replace(0, head.size(), head);
        link->write(frame);
        link->flush();
    }

    // Waits for the working-mode packet that names mode, dropping the others.
    bool reportsMode(int mode)
    {
        return QTest::qWaitFor(
            [&] {
                while (link->bytesAvailable() >= PlayerLinkFrame::kSize) {
                    const QByteArray packet = link->read(PlayerLinkFrame::kSize);
                    if (uchar(packet.at(0)) == PlayerLinkFrame::kWorkingModeReply && packet.at(1) == mode)
                        return true;
                }
                return false;
            },
            kDeadlineMs);
    }

    // The hub configuration that selects the working mode, for the player's 0x16.
    QString configSelecting(int mode)
    {
        const QString path = home.filePath("boxes.kvprj");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE configuration>\n<config version=\"1.0\">"
                           "<WorkingMode>%1</WorkingMode></config>\n")
                       .arg(mode)
                       .toUtf8());
        return path;
    }

    QTemporaryDir home;
    TemporaryRuntimeDir runtime;
    std::unique_ptr<SimulatedPlayerBox> box;
    std::optional<NetnsScope> inLocal;
    localsocket::LocalServer player;
    std::unique_ptr<QProcess> quenmar;
    QLocalSocket* link = nullptr;
};

// The brightness reaches the box once the hidden window has its list; the quit
// request leaves the program only after the close-display choice went out.
TEST_F(QuenmarOnTheWire, PlayerBoxesGetTheBrightnessAndTheCloseDisplayChoiceBeforeTheProgramEnds)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    command(QByteArray(1, '\x16') + configSelecting(2).toUtf8());
    ASSERT_TRUE(reportsMode(2));

    command(QByteArray::fromHex("1e7800"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !payloadsAt(*box, RecvCardCommands::kBrightness).isEmpty(); },
                                kDeadlineMs));
    EXPECT_EQ(payloadsAt(*box, RecvCardCommands::kBrightness), QList<QByteArray>{QByteArray::fromHex("0078")});

    command(QByteArray::fromHex("150300"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return quenmar->state() == QProcess::NotRunning; }, kDeadlineMs));
    EXPECT_EQ(quenmar->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quenmar->exitCode(), 0);
    // What the program wrote before it ended still reaches the box.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !payloadsAt(*box, RecvCardCommands::kShutDownBack).isEmpty(); }, kDeadlineMs));
    EXPECT_EQ(payloadsAt(*box, RecvCardCommands::kShutDownBack).size(), 1);
}

} // namespace
