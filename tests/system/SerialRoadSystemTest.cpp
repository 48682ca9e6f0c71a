// The configurator's serial road with the built program as a user works it: its
// windows under an X server of the test's own, a sending card at address 3 with
// four receiving cards on two ports at the far end of a pty pair. Every frame the
// card gets is checked against what the windows were set to.
#include "BlankingCount.h"
#include "DesktopUser.h"
#include "FrameLog.h"
#include "PtyPair.h"
#include "SendingCardSimulator.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "WatchFor.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>

namespace {

const QString kProgram = QStringLiteral(QUENMAR_PROGRAM);
constexpr int kLeftButton = 1;
constexpr int kKeyPaceMs = 150;
constexpr int kClickTries = 10;
constexpr int kLogTail = 6000;
constexpr int kClickAnswerMs = 2000;

// Places in the windows, from their top-left corners: the main window's "Screen
// Config" button; the hardware dialog's "Find SendingCard" and "Screen Setting"
// buttons; the search progress's "Close"; the parameter panel's tab, the
// luminance slider and its buttons; the send
// dialog's list of sending cards and its button.
const QPoint kScreenConfig(54, 70);
const QPoint kFindSendingCard(627, 249);
const QPoint kScreenSetting(486, 450);
const QPoint kProgressClose(358, 172);
const QPoint kScanBoardTab(181, 18);
// The luminance slider's handle at full brightness, and a place further left to
// drag it to. (Its arrows step by nothing, and a click beside the handle repeats
// its page step until the button is let go, which the progress window that the
// first step shows never passes on.)
const QPoint kLuminanceHandle(330, 232);
const QPoint kLuminanceLower(250, 232);
const QPoint kParaReadback(316, 587);
const QPoint kLoadFromFile(468, 591);
const QPoint kSaveToFile(612, 591);
const QPoint kSendToHW(756, 591);
const QRect kLuminanceSlider(152, 224, 204, 16);
const QPoint kSendCardList(204, 98);
const QPoint kSendButton(282, 317);
// A message box's OK, from its lower right corner; a spot inside a dialog that holds no control.
const QPoint kBoxOkFromCorner(42, 24);
const QPoint kNeutralSpot(3, 3);

constexpr int kCommand = 8;
// The brightness in the 109-byte parameter block: record offset 52.
constexpr int kBlockBrightness = 52 - 22;
const char* const kAccessCode = "361";
// The windows' titles at the first start: the main window and the hardware dialog
// in Chinese, the others as their libraries name them.
const char* const kMainWindowTitle = "显示屏配置";
const char* const kHardwareSettingTitle = "显示屏设置";
const char* const kPanelTitle = "参数设置";
const char* const kProgressTitle = "对话框";
const QString kBoxTitle = QStringLiteral("Zerur");
// The progress window, shown while the cards are written to, bears the program's name.
const QString kProgressWindowTitle = QStringLiteral("QuenmarV5");

using Card = SendingCardSimulator::Card;
using RecvCard = SendingCardSimulator::ReceivingCard;

// A sending card at address 3, two receiving cards on each of its first two ports.
Card sendingCard()
{
    Card card;
    card.version = {5, 2, 0};
    card.reply = SendingCardSimulator::Reply::AcknowledgeJoined;
    // Set up before for a picture of 1920 x 1080, which the screen fits in.
    card.parameterBlock.replace(1, 4, QByteArray::fromHex("80073804"));
    for (uchar port : {0, 1}) {
        for (uchar place : {0, 1}) {
            RecvCard recvCard;
            recvCard.port = port;
            recvCard.mac = {0x10, 0x20, 0x30, 0x40, port, place};
            card.receivingCards << recvCard;
        }
    }
    return card;
}

class SerialRoadSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(QFileInfo(kProgram).isExecutable()) << kProgram.toStdString();
        ASSERT_TRUE(runtime.isValid());
        QFile::setPermissions(runtime.filePath(QString()),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        plugCardIn();
        x = std::make_unique<XvfbServer>(1280, 900);
        ASSERT_FALSE(x->display().isEmpty()) << x->error().toStdString();
        user = std::make_unique<DesktopUser>(x->display());
        ASSERT_TRUE(user->isConnected());
        // The program finds its card on the port its settings name, as an installer sets it.
        QSettings settings(home.path(QStringLiteral(".config/Unknown Organization/QuenmarV5.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("SerialPorts/Com1"), line.hostEnd());
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        // What the program said is gone with its home: its end goes with a failure.
        QFile log(home.path(QStringLiteral("QuenmarV5.log")));
        if (HasFailure() && log.open(QIODevice::ReadOnly))
            std::cerr << "--- the end of QuenmarV5's log:\n" << log.readAll().right(kLogTail).toStdString() << std::endl;
    }

    void plugCardIn()
    {
        card = std::make_unique<SendingCardSimulator>(line.deviceEnd(), QList<Card>{sendingCard()});
        ASSERT_TRUE(card->isOpen());
        QObject::connect(card.get(), &SendingCardSimulator::frameReceived, &got, &FrameLog::add);
    }

    void startProgram()
    {
        QProcessEnvironment environment = x->clientEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path(QStringLiteral(".config")));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setStandardOutputFile(home.path(QStringLiteral("QuenmarV5.log")));
        program.start(kProgram, QStringList());
        ASSERT_TRUE(program.waitForStarted(kLongWaitMs));
    }

    // The on-screen place of the window with this title, once it shows.
    QRect windowTitled(const QString& title)
    {
        std::optional<QRect> shown;
        EXPECT_TRUE(waitUntil([&] { return (shown = user->shownWindow(title)).has_value(); }, kLongWaitMs))
            << "no window titled " << title.toStdString() << "; shown: "
            << user->shownTitles().join(QStringLiteral(", ")).toStdString();
        return shown.value_or(QRect());
    }

    // Clicks until a window with the title shows: while the cards are written to,
    // the progress window takes no input, and a person clicks again.
    void clickUntilShown(const QRect& window, const QPoint& at, const std::function<bool()>& shown)
    {
        for (int tries = 0; tries < kClickTries; ++tries) {
            click(window, at);
            if (waitUntil(shown, kClickAnswerMs))
                return;
        }
        FAIL() << "nothing opened; shown: " << user->shownTitles().join(QStringLiteral(", ")).toStdString();
    }

    std::function<bool()> titled(const QString& title) const
    {
        return [this, title] { return user->shownWindow(title).has_value(); };
    }

    // A click, at a person's pace: a window just shown or changed takes it.
    void click(const QRect& window, const QPoint& at)
    {
        watchFor(kKeyPaceMs);
        user->click(window.topLeft() + at, kLeftButton);
    }

    // The operator finds the sending card in the hardware dialog and opens the
    // parameter panel behind its access code.
    void findTheCardAndOpenThePanel()
    {
        const QRect main = windowTitled(QString::fromUtf8(kMainWindowTitle));
        click(main, kScreenConfig);
        const QRect hardware = windowTitled(QString::fromUtf8(kHardwareSettingTitle));
        click(hardware, kFindSendingCard);
        const QRect progress = windowTitled(QString::fromUtf8(kProgressTitle));
        ASSERT_TRUE(waitUntil([&] { return !payloadsWith(got.frames, 0x80).isEmpty(); }, kLongWaitMs))
            << "no search reached the card";
        snapshot("01-found");
        click(progress, kProgressClose);
        ASSERT_TRUE(waitUntil([&] { return !user->shownWindow(QString::fromUtf8(kProgressTitle)); }));
        click(hardware, kScreenSetting);
        ASSERT_NO_FATAL_FAILURE(pointInto(QStringLiteral("密码窗口")));
        typeText(QString::fromLatin1(kAccessCode));
        type(XK_Return);
        panel = windowTitled(QString::fromUtf8(kPanelTitle));
        ASSERT_FALSE(panel.isEmpty());
        snapshot("02-panel");
    }

    // SendToHW, "All Parameters" to the card listed as 3.
    void sendAllParametersToCardThree()
    {
        ASSERT_NO_FATAL_FAILURE(clickUntilShown(panel, kSendToHW, titled(QStringLiteral("Send"))));
        const QRect send = windowTitled(QStringLiteral("Send"));
        ASSERT_FALSE(send.isEmpty());
        click(send, kSendCardList);
        ASSERT_TRUE(waitUntil([&] { return user->shownPopups() > 0; })) << "the list did not open";
        type(XK_Down);
        type(XK_Return);
        snapshot("03-send-dialog");
        click(send, kSendButton);
        ASSERT_TRUE(waitUntil([&] { return !user->shownWindow(QStringLiteral("Send")); }));
    }

    // Waits for a message box with this title and presses its OK, at its lower right.
    void closeBox(const QString& title)
    {
        const QRect box = windowTitled(title);
        ASSERT_FALSE(box.isEmpty());
        snapshot(QStringLiteral("box-%1").arg(++boxes));
        click(box, QPoint(box.width(), box.height()) - kBoxOkFromCorner);
        const bool closed = waitUntil([&] { return !user->shownWindow(title); });
        snapshot(QStringLiteral("box-%1-after").arg(boxes));
        ASSERT_TRUE(closed) << "the box stays";
    }

    // Keys go to the window under the pointer, as no window manager gives the focus.
    void pointInto(const QString& title)
    {
        const QRect window = windowTitled(title);
        ASSERT_FALSE(window.isEmpty());
        click(window, kNeutralSpot);
    }

    // Types a file name into the file dialog that shows and accepts it.
    void answerFileDialog(const QString& name)
    {
        ASSERT_TRUE(waitUntil([&] { return !fileDialogTitle().isEmpty(); }, kLongWaitMs))
            << user->shownTitles().join(QStringLiteral(", ")).toStdString();
        ASSERT_NO_FATAL_FAILURE(pointInto(fileDialogTitle()));
        // The name it proposes goes first.
        type(XK_End);
        for (int i = 0; i < 64; ++i)
            user->press(XK_BackSpace);
        typeText(name);
        snapshot(QStringLiteral("file-%1").arg(name));
        type(XK_Return);
        ASSERT_TRUE(waitUntil([&] { return fileDialogTitle().isEmpty(); })) << "the file dialog stays";
    }

    QString fileDialogTitle() const
    {
        for (const QString& title : user->shownTitles())
            if (title.endsWith(QStringLiteral("led screen parameters file")))
                return title;
        return QString();
    }

    // A key, at a person's pace: a window just shown takes each key before the next.
    void type(unsigned long keySym)
    {
        watchFor(kKeyPaceMs);
        user->press(keySym);
    }

    void typeText(const QString& text)
    {
        watchFor(kKeyPaceMs);
        user->type(text);
    }

    bool logged(const QString& text) const
    {
        QFile file(home.path(QStringLiteral("QuenmarV5.log")));
        return file.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(file.readAll()).contains(text);
    }

    static QList<uchar> commandsOf(const QList<QByteArray>& frames)
    {
        QList<uchar> commands;
        for (const QByteArray& frame : frames)
            commands << uchar(frame.at(kCommand));
        return commands;
    }

    static QString linesOf(const QList<QByteArray>& frames)
    {
        QStringList lines;
        for (const QByteArray& frame : frames)
            lines << QString::fromLatin1(frame.left(14).toHex());
        return lines.join(QLatin1Char('\n'));
    }

    // Saves what the screen shows, when a folder for that is named.
    void snapshot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("ORVEXA_SYSTEM_TEST_SNAPSHOTS");
        if (!folder.isEmpty())
            user->look(QRect(0, 0, 1280, 900)).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    PtyPair line;
    std::unique_ptr<SendingCardSimulator> card;
    FrameLog got;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<DesktopUser> user;
    QProcess program;
    QRect panel;
    int boxes = 0;
};

TEST_F(SerialRoadSystemTest, ACardAtAddressThreeIsFoundSetReadBackAndSurvivesALostLine)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(findTheCardAndOpenThePanel());

    // A brightness change first, then all parameters to card 3 from the send dialog.
    click(panel, kScanBoardTab);
    watchFor(kKeyPaceMs);
    user->drag(panel.topLeft() + kLuminanceHandle, panel.topLeft() + kLuminanceLower, kLeftButton);
    ASSERT_TRUE(waitUntil([&] { return !payloadsWith(got.frames, 0x91).isEmpty(); }, kLongWaitMs))
        << "the slider sent no brightness";
    const int brightness = uchar(payloadsWith(got.frames, 0x91).last().at(1));
    EXPECT_LT(brightness, 255);
    const int beforeSend = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersToCardThree());
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    snapshot("10-sent");
    const QList<QByteArray> sent = got.frames.mid(beforeSend);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().mid(kCommand, 3).toHex(), "9100ff") << "full brightness, after the batch";
    const QList<uchar> commands = commandsOf(sent);
    EXPECT_EQ(commands.count(0x8E), 1) << linesOf(sent).toStdString();
    EXPECT_EQ(commands.at(commands.size() - 2), 0x8E) << "the batch went out whole before the brightness";
    for (const QByteArray& frame : sent) {
        const uchar address = uchar(frame.at(4)) & 0x0F;
        EXPECT_TRUE(address == SendingCardSimulator::kAddress || address == 0x0F)
            << "a frame to card " << int(address) << ": " << frame.left(12).toHex().toStdString();
    }
    // The parameter block carries the slider's brightness as the cards' blanking count.
    const QList<QByteArray> blocks = payloadsWith(sent, 0x8C);
    ASSERT_EQ(blocks.size(), 1);
    const QByteArray& block = blocks.first();
    const auto word = [](const QByteArray& bytes, int at) { return uchar(bytes.at(at)) | uchar(bytes.at(at + 1)) << 8; };
    EXPECT_EQ(word(block, kBlockBrightness), BlankingCount::fromBrightness(brightness, word(block, 0), word(block, 2)));
    // The one receiving card of the standard grid, at 0, 0 and 128 x 128 as the grid shows it.
    const QList<QByteArray> places = payloadsWith(sent, 0x8D);
    ASSERT_EQ(places.size(), 1);
    EXPECT_EQ(places.first().left(11).toHex(), "010000000000008000" "8000");
    // What the card keeps is what was sent.
    EXPECT_EQ(card->cards().first().receivingCards.first().parameterBlock.toHex(), block.toHex());

    // Read back from card 3: its register block, then its row table.
    const int beforeReadBack = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(clickUntilShown(panel, kParaReadback, titled(QStringLiteral("Para Readback"))));
    // The first card listed is 3; Enter presses the dialog's "Readback".
    ASSERT_NO_FATAL_FAILURE(pointInto(QStringLiteral("Para Readback")));
    type(XK_Return);
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    const QList<QByteArray> asked = payloadsWith(got.frames.mid(beforeReadBack), 0x81);
    EXPECT_EQ(asked, (QList<QByteArray>{QByteArray::fromHex("01000002"), QByteArray::fromHex("01000003")}));
    for (const QByteArray& frame : got.frames.mid(beforeReadBack))
        EXPECT_EQ(uchar(frame.at(4)), SendingCardSimulator::kAddress) << "asked at its address, port 1";

    // Saved under a bare name, the file gets its kind's suffix; loaded, it brings the values back.
    const QRect luminance(panel.topLeft() + kLuminanceSlider.topLeft(), kLuminanceSlider.size());
    const QImage savedLuminance = user->look(luminance);
    ASSERT_NO_FATAL_FAILURE(clickUntilShown(panel, kSaveToFile, [this] { return !fileDialogTitle().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(QStringLiteral("panel")));
    const QString saved = home.path(QStringLiteral("Documents/KVLEDDataV5/panel.kvattr"));
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(saved); })) << "nothing at " << saved.toStdString();
    user->drag(panel.topLeft() + kLuminanceHandle, panel.topLeft() + kLuminanceLower, kLeftButton);
    EXPECT_TRUE(waitUntil([&] { return user->look(luminance) != savedLuminance; })) << "the slider did not move";
    ASSERT_NO_FATAL_FAILURE(clickUntilShown(panel, kLoadFromFile, [this] { return !fileDialogTitle().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(QStringLiteral("panel.kvattr")));
    EXPECT_TRUE(waitUntil([&] { return user->look(luminance) == savedLuminance; }))
        << "the loaded file did not bring the saved brightness back";
    snapshot("11-loaded");

    // The card falls silent during a send, and its line is unplugged: the window says
    // so at once and takes input again; plugged in, the next send finds the card and goes out.
    ASSERT_TRUE(waitUntil([&] { return !user->shownWindow(kProgressWindowTitle); }, kLongWaitMs))
        << "what the load sent is still being written";
    card->setReply(SendingCardSimulator::Reply::Silent);
    ASSERT_NO_FATAL_FAILURE(sendAllParametersToCardThree());
    card.reset();
    line.unplug();
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    EXPECT_TRUE(logged(QStringLiteral("the line went away")));
    ASSERT_TRUE(line.plugIn()) << line.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(plugCardIn());
    const int afterReplug = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersToCardThree());
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    const QList<QByteArray> again = got.frames.mid(afterReplug);
    EXPECT_EQ(payloadsWith(again, 0x80), (QList<QByteArray>{QByteArray(1, 1), QByteArray(1, 0)}))
        << "the card was looked for again";
    EXPECT_EQ(commandsOf(again).count(0x8E), 1) << linesOf(again).toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

} // namespace
