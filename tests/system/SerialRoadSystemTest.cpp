// The configurator's serial road with the built program as a user works it: its
// windows under an X server of the test's own, a sending card at address 3 with
// four receiving cards on two ports at the far end of a pty pair. Every frame the
// card gets is checked against what the windows were set to.
#include "BlankingCount.h"
#include "ConfiguratorWindows.h"
#include "DesktopUser.h"
#include "FrameLog.h"
#include "ProcessTable.h"
#include "ProgramLog.h"
#include "PtyPair.h"
#include "SendingCardSimulator.h"
#include "ShownText.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QVector>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

namespace {

const QString kProgram = QStringLiteral(QUENMAR_PROGRAM);
const QString kPlayer = QStringLiteral(ORVEXA_PROGRAM_DIR "/Orvexa");
constexpr int kLeftButton = 1;
constexpr int kWheelDown = 5;
constexpr int kLogTail = 6000;

using ConfiguratorWindows::kBoxTitle;
using ConfiguratorWindows::kHardwareSettingTitle;
using ConfiguratorWindows::kMainWindowTitle;
using ConfiguratorWindows::kOk;
using ConfiguratorWindows::kPanelTitle;
using ConfiguratorWindows::kParaReadback;
using ConfiguratorWindows::kReadbackTitle;
using ConfiguratorWindows::kScreenConfig;
using ConfiguratorWindows::kScreenSetting;
using ConfiguratorWindows::kSendTitle;
using ConfiguratorWindows::kSendToHW;

// The windows' titles and the controls clicked, by their captions, as the first
// start shows them (in Chinese): the hardware dialog's "Find SendingCard" (the
// first line); the search progress and its "Close".
const QString kFindSendingCard = QString::fromUtf8("查找");
const QString kProgressTitle = QString::fromUtf8("查找进度");
const QString kProgressClose = QString::fromUtf8("关闭");
// The parameter panel's "Scan Board" tab, the label of its luminance slider and
// its buttons.
const QString kScanBoardTab = QString::fromUtf8("接收卡");
const QString kLuminanceLabel = QString::fromUtf8("亮度等级");
const QString kLoadFromFile = QString::fromUtf8("从文件加载");
const QString kSaveToFile = QString::fromUtf8("保存到文件");
// The send dialog's label of its list of sending cards and the card chosen there;
// its button.
const QString kSendCardLabel = QString::fromUtf8("发送卡");
const QString kSendCardThree = QString::number(SendingCardSimulator::kAddress);
const QString kSendButton = QString::fromUtf8("发送");
// A lost line's account: the batch cut short, and what card 3 did not get.
const QString kCutShort = QString::fromUtf8("本次发送被中断。");
const QString kNotSentToCardThree = QString::fromUtf8("未发送到发送卡 3：");
// A batch's account when cards 0 and 7 took everything and card 3 missed the row
// table and the sending card's parameters.
const QString kSentInFullToZeroAndSeven = QString::fromUtf8("已全部发送到发送卡 0, 7。");
const QString kCardThreeMissedTableAndParameters = QString::fromUtf8("未发送到发送卡 3：0xAA, 0x82");
// A brightness to every card that cards 0 and 7 took and card 3 did not answer.
const QString kCardThreeMissedBrightness = QString::fromUtf8("发送卡 3 没有应答：0x91");
// What the panel shows while its values were not stored in the card, and how the
// box that refuses a file starts ("Cannot load file").
const QString kModifiedWarning = QString::fromUtf8("参数已修改，请保存！");
const QString kCannotLoad = QString::fromUtf8("无法加载文件");
// What a command where no port was opened says when no card answers on any port.
const QString kNoCardOnAnyPort = QString::fromUtf8("任何串口上都没有发送卡应答：未发送任何内容。");
// How the file dialogs' titles for the panel's files end ("Save ...", "Load ...").
const QString kParametersFileTitleEnd = QString::fromUtf8("LED 屏幕参数文件");
// The progress window, shown while the cards are written to, bears the program's name.
const QString kProgressWindowTitle = QStringLiteral("QuenmarV5");
// How far the luminance slider's handle is dragged.
constexpr int kLuminanceDrag = 80;

constexpr int kCommand = 8;
// The brightness in the 109-byte parameter block: record offset 52.
constexpr int kBlockBrightness = 52 - 22;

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
        ShownText::ensureApplication();
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(QFileInfo(kProgram).isExecutable()) << kProgram.toStdString();
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        plugCardIn(cardsOnLine());
        const QString screen = DesktopUser::atNewScreen(1280, 900, x, user);
        ASSERT_TRUE(screen.isEmpty()) << screen.toStdString();
        // The program finds its card on the port its settings name, as an installer sets it.
        setSetting(QStringLiteral("SerialPorts/Com1"), line.hostEnd());
    }

    void setSetting(const QString& key, const QVariant& value) const
    {
        QSettings settings(home.path(QStringLiteral(".config/Unknown Organization/QuenmarV5.conf")),
                           QSettings::IniFormat);
        settings.setValue(key, value);
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        // The daemon a player of the test started, in the test's session.
        for (const process::ProcessEntry& daemon : process::ProcessTable::findByName(QStringLiteral("OrvexaDeamonV5")))
            ::kill(static_cast<pid_t>(daemon.pid), SIGKILL);
        // What the program said is gone with its home: its end goes with a failure.
        if (HasFailure())
            printLogEnd(QStringLiteral("QuenmarV5"), home.path(QStringLiteral("QuenmarV5.log")));
    }

    // The cards at the far end of the line, in line order.
    virtual QList<Card> cardsOnLine() const { return {sendingCard()}; }

    void plugCardIn(const QList<Card>& cards = {sendingCard()})
    {
        card = std::make_unique<SendingCardSimulator>(line.deviceEnd(), cards);
        ASSERT_TRUE(card->isOpen());
        QObject::connect(card.get(), &SendingCardSimulator::frameReceived, &got, &FrameLog::add);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = x->clientEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path(QStringLiteral(".config")));
        return environment;
    }

    void startProgram()
    {
        program.setProcessEnvironment(environment());
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setStandardOutputFile(home.path(QStringLiteral("QuenmarV5.log")));
        program.start(kProgram, QStringList());
        ASSERT_TRUE(program.waitForStarted(kLongWaitMs));
    }

    std::function<bool()> titled(const QString& title) const
    {
        return [this, title] { return user->shownWindow(title).has_value(); };
    }

    // The operator finds the sending card in the hardware dialog and opens the
    // parameter panel behind its access code.
    void findTheCardAndOpenThePanel()
    {
        std::optional<QRect> hardware;
        ASSERT_NO_FATAL_FAILURE(openTheHardwareDialog(hardware));
        ASSERT_TRUE(user->clickText(*hardware, kFindSendingCard));
        const std::optional<QRect> progress = user->waitForWindow(kProgressTitle);
        ASSERT_TRUE(progress);
        ASSERT_TRUE(waitUntil([&] { return !payloadsWith(got.frames, 0x80).isEmpty(); }, kLongWaitMs))
            << "no search reached the card";
        user->snapshot("01-found");
        ASSERT_TRUE(user->clickText(*progress, kProgressClose));
        ASSERT_TRUE(user->waitForNoWindow(kProgressTitle));
        ASSERT_TRUE(user->clickText(*hardware, kScreenSetting));
        ASSERT_NO_FATAL_FAILURE(takeThePanel(ConfiguratorWindows::giveAccessCode(*user)));
        user->snapshot("02-panel");
    }

    // The operator opens the parameter panel from the hardware dialog, behind its
    // access code, without a search.
    void openThePanel()
    {
        std::optional<QRect> hardware;
        ASSERT_NO_FATAL_FAILURE(openTheHardwareDialog(hardware));
        ASSERT_NO_FATAL_FAILURE(takeThePanel(ConfiguratorWindows::giveAccessCodeFor(*user, *hardware, kScreenSetting)));
    }

    // "Screen Config" in the main window, which opens the hardware dialog.
    void openTheHardwareDialog(std::optional<QRect>& hardware)
    {
        const std::optional<QRect> main = user->waitForWindow(kMainWindowTitle);
        ASSERT_TRUE(main);
        ASSERT_TRUE(user->clickText(*main, kScreenConfig));
        hardware = user->waitForWindow(kHardwareSettingTitle);
        ASSERT_TRUE(hardware);
    }

    // "ParaReadback" in the panel; Enter presses the dialog's "Readback" for the
    // first card it lists. The frames sent until its closing box.
    void readBackTheFirstCardListed(QList<QByteArray>& readBack)
    {
        const int before = got.frames.size();
        ASSERT_TRUE(user->clickTextUntil(panel, kParaReadback, titled(kReadbackTitle)));
        ASSERT_TRUE(user->focusWindow(kReadbackTitle));
        user->press(XK_Return);
        ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
        readBack = framesUntilBox(before);
    }

    // The parameter panel, once the access code was given without a failure.
    void takeThePanel(const QString& accessFailure)
    {
        ASSERT_TRUE(accessFailure.isEmpty()) << accessFailure.toStdString();
        const std::optional<QRect> shown = user->waitForWindow(kPanelTitle);
        ASSERT_TRUE(shown);
        panel = *shown;
    }

    // The luminance slider on the Scan Board page: the row of its label, and its
    // handle there, once the page shows.
    void findLuminanceSlider()
    {
        const std::optional<QRect> label = user->waitForText(panel, kLuminanceLabel);
        ASSERT_TRUE(label);
        luminanceLabel = *label;
        std::optional<QRect> handle;
        ASSERT_TRUE(waitUntil([&] { return (handle = luminanceHandle()).has_value(); }))
            << "no handle right of the luminance slider's label";
        // At full brightness the handle ends the track.
        luminanceTrack = QRect(QPoint(luminanceLabel.right() + 1, luminanceLabel.top()),
                               QPoint(handle->right(), luminanceLabel.bottom()));
    }

    std::optional<QRect> luminanceHandle() const
    {
        const std::optional<DesktopUser::Handle> shown = user->shownHandleRightOf(luminanceLabel, panel.right());
        return shown ? std::optional<QRect>(shown->place) : std::nullopt;
    }

    // Drags the luminance slider's handle a stretch towards the far end of its track.
    // (Its arrows step by nothing, and a click beside the handle repeats its page
    // step until the button is let go, which the progress window that the first
    // step shows never passes on.)
    void dragLuminance()
    {
        std::optional<QRect> handle;
        ASSERT_TRUE(waitUntil([&] { return (handle = luminanceHandle()).has_value(); })) << "no luminance handle";
        const QPoint from = handle->center();
        const int towards = from.x() > luminanceTrack.center().x() ? -1 : 1;
        user->drag(from, from + QPoint(towards * kLuminanceDrag, 0), kLeftButton);
    }

    // SendToHW, "All Parameters" to the card listed as 3.
    void sendAllParametersToCardThree() { sendAllParametersTo(kSendCardThree); }

    // SendToHW, "All Parameters" to the card listed by this address.
    void sendAllParametersTo(const QString& address)
    {
        ASSERT_TRUE(user->clickTextUntil(panel, kSendToHW, titled(kSendTitle)));
        const std::optional<QRect> send = user->waitForWindow(kSendTitle);
        ASSERT_TRUE(send);
        const std::optional<QRect> label = user->waitForText(*send, kSendCardLabel);
        ASSERT_TRUE(label);
        // The list fills the label's row right of it and shows what was chosen last;
        // the wheel over it goes down the list, "All" and then the cards. (A progress
        // window that shows meanwhile takes the turn: the wheel turns again.)
        const QRect row(QPoint(label->right() + 1, label->top() - label->height()),
                        QPoint(send->right(), label->bottom() + label->height()));
        const auto chosen = [&] { return user->shownText(row, address).has_value(); };
        ASSERT_TRUE(user->clickUntil(row.center(), kWheelDown, chosen))
            << "card " << address.toStdString() << " is not chosen";
        user->snapshot("03-send-dialog");
        ASSERT_TRUE(user->clickTextUntil(*send, kSendButton, [&] { return !user->shownWindow(kSendTitle); }));
    }

    // Waits for a message box with this title and presses its OK.
    void closeBox(const QString& title)
    {
        const std::optional<QRect> box = user->waitForWindow(title);
        ASSERT_TRUE(box);
        const std::optional<QRect> ok = user->waitForText(*box, kOk);
        ASSERT_TRUE(ok);
        // The box tells that the card answered the last frame it asked for: every
        // frame it got before is queued to this thread already.
        QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
        framesAtBox = got.frames.size();
        user->snapshot(QStringLiteral("box-%1").arg(++boxes));
        user->click(ok->center(), kLeftButton);
        ASSERT_TRUE(user->waitForNoWindow(title)) << "the box stays";
    }

    // Until the program has the card's answers to what it sent: its progress window
    // is gone, and every frame the card got is here.
    void waitUntilWritten()
    {
        ASSERT_TRUE(user->waitForNoWindow(kProgressWindowTitle)) << "the card is still being written to";
        QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
    }

    // What the card got from the frame at since until the last box showed: what
    // the program sends once the box is answered belongs to the next step.
    QList<QByteArray> framesUntilBox(int since) const { return got.frames.mid(since, framesAtBox - since); }

    // What the cards got from the frame at since up to the brightness a drag of the
    // slider sends now: whatever the steps before sent is on the line before it.
    QList<QByteArray> framesBeforeNextBrightness(int since)
    {
        const int brightnessesBefore = payloadsWith(got.frames, 0x91).size();
        dragLuminance();
        if (!waitUntil([&] { return payloadsWith(got.frames, 0x91).size() > brightnessesBefore; }, kLongWaitMs)) {
            ADD_FAILURE() << "the slider sent no brightness";
            return {};
        }
        int brightnesses = 0;
        int fence = 0;
        while (uchar(got.frames.at(fence).at(kCommand)) != 0x91 || ++brightnesses <= brightnessesBefore)
            ++fence;
        return got.frames.mid(since, fence - since);
    }

    // Types a file name into the file dialog that shows and accepts it.
    void answerFileDialog(const QString& name)
    {
        ASSERT_TRUE(waitUntil([&] { return !fileDialogTitle().isEmpty(); }, kLongWaitMs))
            << user->shownTitles().join(QStringLiteral(", ")).toStdString();
        ASSERT_TRUE(user->focusWindow(fileDialogTitle()));
        // The name it proposes goes first.
        user->press(XK_End);
        for (int i = 0; i < 64; ++i)
            user->press(XK_BackSpace);
        user->type(name);
        user->snapshot(QStringLiteral("file-%1").arg(name));
        user->press(XK_Return);
        ASSERT_TRUE(waitUntil([&] { return fileDialogTitle().isEmpty(); })) << "the file dialog stays";
    }

    QString fileDialogTitle() const
    {
        for (const QString& title : user->shownTitles())
            if (title.endsWith(kParametersFileTitleEnd))
                return title;
        return QString();
    }

    QString logText() const
    {
        QFile file(home.path(QStringLiteral("QuenmarV5.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    bool logged(const QString& text) const { return logText().contains(text); }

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

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    PtyPair line;
    std::unique_ptr<SendingCardSimulator> card;
    FrameLog got;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<DesktopUser> user;
    QProcess program;
    QRect panel;
    QRect luminanceLabel;
    // The luminance slider's label to the right end of its track.
    QRect luminanceTrack;
    int boxes = 0;
    int framesAtBox = 0;
};

TEST_F(SerialRoadSystemTest, ACardAtAddressThreeIsFoundSetReadBackAndSurvivesALostLine)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(findTheCardAndOpenThePanel());

    // A brightness change first, then all parameters to card 3 from the send dialog.
    ASSERT_TRUE(user->clickText(panel, kScanBoardTab));
    ASSERT_NO_FATAL_FAILURE(findLuminanceSlider());
    user->snapshot("03-scan-board");
    ASSERT_NO_FATAL_FAILURE(dragLuminance());
    ASSERT_TRUE(waitUntil([&] { return !payloadsWith(got.frames, 0x91).isEmpty(); }, kLongWaitMs))
        << "the slider sent no brightness";
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten());
    const int brightness = uchar(payloadsWith(got.frames, 0x91).last().at(1));
    EXPECT_LT(brightness, 255);
    const int beforeSend = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersToCardThree());
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    user->snapshot("10-sent");
    const QList<QByteArray> sent = framesUntilBox(beforeSend);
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
    // The first card listed is 3.
    QList<QByteArray> readBack;
    ASSERT_NO_FATAL_FAILURE(readBackTheFirstCardListed(readBack));
    EXPECT_EQ(payloadsWith(readBack, 0x81),
              (QList<QByteArray>{QByteArray::fromHex("01000002"), QByteArray::fromHex("01000003")}));
    for (const QByteArray& frame : readBack)
        EXPECT_EQ(uchar(frame.at(4)), SendingCardSimulator::kAddress) << "asked at its address, port 1";

    // Saved under a bare name, the file gets its kind's suffix; loaded, it brings the values back.
    const QImage savedLuminance = user->look(luminanceTrack);
    ASSERT_TRUE(user->clickTextUntil(panel, kSaveToFile, [this] { return !fileDialogTitle().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(QStringLiteral("panel")));
    const QString saved = home.path(QStringLiteral("Documents/KVLEDDataV5/panel.kvattr"));
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(saved); })) << "nothing at " << saved.toStdString();
    ASSERT_NO_FATAL_FAILURE(dragLuminance());
    EXPECT_TRUE(waitUntil([&] { return user->look(luminanceTrack) != savedLuminance; })) << "the slider did not move";
    ASSERT_TRUE(user->clickTextUntil(panel, kLoadFromFile, [this] { return !fileDialogTitle().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(QStringLiteral("panel.kvattr")));
    EXPECT_TRUE(waitUntil([&] { return user->look(luminanceTrack) == savedLuminance; }))
        << "the loaded file did not bring the saved brightness back";
    user->snapshot("11-loaded");

    // All parameters after the read-back (which made the scan type the card's custom
    // scan table) and the load: the block carries the scan geometry the panel holds
    // as the first send did, never zeros.
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten()) << "what the load sent";
    const int afterLoad = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersToCardThree());
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    const QList<QByteArray> blocksAfterReadBack = payloadsWith(framesUntilBox(afterLoad), 0x8C);
    ASSERT_EQ(blocksAfterReadBack.size(), 1);
    const QByteArray& readBackBlock = blocksAfterReadBack.first();
    EXPECT_GT(word(readBackBlock, 0), 0) << "scan width";
    EXPECT_EQ(word(readBackBlock, 0), word(block, 0)) << "scan width";
    EXPECT_EQ(word(readBackBlock, 2), word(block, 2)) << "scan height";
    EXPECT_EQ(readBackBlock.mid(4, 4).toHex(), block.mid(4, 4).toHex()) << "channel offset";

    // The card falls silent during a send, and its line is unplugged: the window says
    // so at once and takes input again; plugged in, the next send finds the card and goes out.
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten()) << "what the load sent";
    card->setReply(SendingCardSimulator::Reply::Silent);
    const int beforeSilence = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersToCardThree());
    // The send's first frame, the card order of the connection map, goes unanswered.
    ASSERT_TRUE(waitUntil([&] { return commandsOf(got.frames.mid(beforeSilence)).contains(0x90); }, kLongWaitMs))
        << "the send did not start";
    card.reset();
    line.unplug();
    // One message: the line went, the batch was cut short, and what the card did not get.
    const std::optional<QRect> lost = user->waitForWindow(kBoxTitle);
    ASSERT_TRUE(lost);
    EXPECT_TRUE(user->waitForText(*lost, kCutShort));
    EXPECT_TRUE(user->shownText(*lost, kNotSentToCardThree))
        << "the card and the commands it missed";
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    EXPECT_TRUE(logged(QStringLiteral("the line went away")));
    ASSERT_TRUE(line.plugIn()) << line.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(plugCardIn());
    const int afterReplug = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersToCardThree());
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    const QList<QByteArray> again = framesUntilBox(afterReplug);
    // A search the card answered late, on a busy machine, goes out again.
    QList<QByteArray> searches = payloadsWith(again, 0x80);
    searches.erase(std::unique(searches.begin(), searches.end()), searches.end());
    EXPECT_EQ(searches, (QList<QByteArray>{QByteArray(1, 1), QByteArray(1, 0)})) << "the card was looked for again";
    EXPECT_EQ(commandsOf(again).count(0x8E), 1) << linesOf(again).toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

// The user starts the player beside the configurator they opened and quits it,
// twice, while the configurator sends all parameters to the card: the player
// leaves it to its work, says so, and the batch reaches the card whole.
TEST_F(SerialRoadSystemTest, ABatchGoesOutWholeWhileThePlayerStartsAndQuitsTwiceBesideIt)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(findTheCardAndOpenThePanel());
    ASSERT_TRUE(user->clickText(panel, kScanBoardTab));
    ASSERT_NO_FATAL_FAILURE(findLuminanceSlider());
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten());
    const int beforeSend = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersToCardThree());
    const QString playerLog = home.path(QStringLiteral("Orvexa.log"));
    const auto playerSaid = [&] {
        QFile file(playerLog);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        QProcess player;
        player.setProcessEnvironment(environment());
        player.setProcessChannelMode(QProcess::MergedChannels);
        player.setStandardOutputFile(playerLog, QIODevice::Append);
        player.start(kPlayer, QStringList());
        ASSERT_TRUE(player.waitForStarted(kLongWaitMs));
        ASSERT_TRUE(waitUntil([&] { return playerSaid().count("runs with its window in this session: left to its work")
                                           == run; }, kLongWaitMs))
            << playerSaid().right(kLogTail).constData();
        ASSERT_EQ(::kill(static_cast<pid_t>(player.processId()), SIGTERM), 0);
        ASSERT_TRUE(player.waitForFinished(kLongWaitMs));
        EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.state(), QProcess::Running) << "the configurator lives on";
    }
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    const QList<QByteArray> sent = framesUntilBox(beforeSend);
    EXPECT_EQ(commandsOf(sent).count(0x8E), 1) << linesOf(sent).toStdString();
    const QList<QByteArray> blocks = payloadsWith(sent, 0x8C);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(card->cards().first().receivingCards.first().parameterBlock.toHex(), blocks.first().toHex());
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_FALSE(logged(QStringLiteral("ends: signal"))) << "nobody signalled the configurator";
}

// A file named like a parameters file that is none (plain text): the box says
// why, and the panel shows what it showed, its unsent changes still marked.
TEST_F(SerialRoadSystemTest, AFileThatIsNoParametersFileSaysWhyAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(findTheCardAndOpenThePanel());
    ASSERT_TRUE(user->clickText(panel, kScanBoardTab));
    ASSERT_NO_FATAL_FAILURE(findLuminanceSlider());
    ASSERT_NO_FATAL_FAILURE(dragLuminance());
    ASSERT_TRUE(waitUntil([&] { return !payloadsWith(got.frames, 0x91).isEmpty(); }, kLongWaitMs))
        << "the slider sent no brightness";
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten());
    ASSERT_TRUE(user->waitForText(panel, kModifiedWarning));
    QFile notes(home.path(QStringLiteral("Documents/KVLEDDataV5/notes.kvattr")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("brightness=80\nrefresh=3840\n");
    notes.close();
    // The pointer off the slider it dragged, which it would show hovered.
    ASSERT_TRUE(user->focusWindow(kPanelTitle));
    // The settings and figures: the panel above its buttons.
    const std::optional<QRect> load = user->waitForText(panel, kLoadFromFile);
    ASSERT_TRUE(load);
    const QRect settings(panel.topLeft(), QPoint(panel.right(), load->top() - load->height()));
    const QImage before = user->look(settings);

    ASSERT_TRUE(user->clickTextUntil(panel, kLoadFromFile, [this] { return !fileDialogTitle().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(QStringLiteral("notes.kvattr")));
    const std::optional<QRect> box = user->waitForWindow(kBoxTitle);
    ASSERT_TRUE(box) << "nothing said of the file";
    EXPECT_TRUE(user->waitForText(*box, kCannotLoad)) << "the box does not say the file was not loaded";
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    // The pointer back where it was for the first look: the box's button lay over
    // the settings, which would show hovered where it was.
    ASSERT_TRUE(user->focusWindow(kPanelTitle));
    user->snapshot("20-not-loaded");
    // A blinking caret or a hover fading out may differ for a moment; a changed setting stays.
    EXPECT_TRUE(waitUntil([&] { return user->look(settings) == before; }, kLongWaitMs))
        << "the file changed what the panel shows";
    EXPECT_TRUE(user->shownText(panel, kModifiedWarning)) << "the unsent changes are no longer marked";
    EXPECT_TRUE(logged(QStringLiteral("notes.kvattr not loaded:")));
}

// Sending cards at 0, 3 and 7 on the line, in that order.
class SerialRoadWithThreeCards : public SerialRoadSystemTest {
protected:
    QList<Card> cardsOnLine() const override
    {
        QList<Card> cards;
        for (uchar address : {uchar(0), uchar(3), uchar(7)}) {
            Card one = sendingCard();
            one.address = address;
            cards << one;
        }
        return cards;
    }

    // The panel's Scan Board page, its slider found and the search written; a silent
    // card is given up on within seconds rather than minutes, yet an answering card's
    // acknowledgement on a loaded machine comes well within the wait.
    void openTheScanBoard()
    {
        setSetting(QStringLiteral("serialLink/replyMs"), static_cast<int>(8000 * testTimeScale()));
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(findTheCardAndOpenThePanel());
        ASSERT_TRUE(user->clickText(panel, kScanBoardTab));
        ASSERT_NO_FATAL_FAILURE(findLuminanceSlider());
        ASSERT_NO_FATAL_FAILURE(waitUntilWritten());
    }

    // The first box that shows, the account of a batch that cards 0 and 7 took whole.
    std::optional<QRect> accountOfZeroAndSeven()
    {
        const std::optional<QRect> told = user->waitForWindow(kBoxTitle);
        if (told) {
            EXPECT_TRUE(user->waitForText(*told, kSentInFullToZeroAndSeven)) << "what went through";
        }
        return told;
    }
};

// Card 3 falls silent before all parameters go to card 0, which sends every card
// the row table and, last, the sending cards' own parameters: the batch goes on
// past card 3, and one message at its end names the cards that took everything
// and what card 3 did not get. Counted at the cards: card 3 was asked five times
// for the row table and got nothing more, card 7 got the table and its parameters
// once, card 0 the whole batch once.
TEST_F(SerialRoadWithThreeCards, ASilentCardInABatchIsNamedOnceAtItsEndWithWhatItMissed)
{
    ASSERT_NO_FATAL_FAILURE(openTheScanBoard());
    const QByteArray keptByCardThree = card->cards().at(1).parameterBlock;
    card->setReply(1, SendingCardSimulator::Reply::Silent);
    const int beforeSend = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersTo(QStringLiteral("0")));

    // The first box that shows is the account.
    const std::optional<QRect> told = accountOfZeroAndSeven();
    ASSERT_TRUE(told);
    EXPECT_TRUE(user->shownText(*told, kCardThreeMissedTableAndParameters)) << "the silent card and what it missed";
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten());
    EXPECT_FALSE(user->shownWindow(kBoxTitle)) << "told once";

    const QList<QByteArray> sent = framesUntilBox(beforeSend);
    const auto commandsTo = [&sent](int address) {
        QList<uchar> commands;
        for (const QByteArray& frame : sent)
            if ((uchar(frame.at(4)) & 0x0F) == address)
                commands << uchar(frame.at(kCommand));
        return commands;
    };
    EXPECT_EQ(commandsTo(3), QVector<uchar>(5, 0xAA).toList()) << linesOf(sent).toStdString();
    EXPECT_EQ(commandsTo(7), (QList<uchar>{0xAA, 0x82})) << linesOf(sent).toStdString();
    const QList<uchar> toCardZero = commandsTo(0);
    EXPECT_EQ(toCardZero.count(0xAA), 1) << linesOf(sent).toStdString();
    EXPECT_EQ(toCardZero.count(0x82), 1) << linesOf(sent).toStdString();
    EXPECT_EQ(toCardZero.count(0x8E), 1) << linesOf(sent).toStdString();
    EXPECT_EQ(card->cards().at(1).parameterBlock, keptByCardThree) << "the silent card took nothing";
    EXPECT_EQ(program.state(), QProcess::Running);
}

// Showing a record is no gesture: the panel opened, a parameters file loaded and
// a read-back of card 0 alone send nothing to any card, counted at the cards up
// to the brightness the slider sends next; the read-back asks card 0 alone.
TEST_F(SerialRoadWithThreeCards, ShowingARecordSendsNothingToAnyCard)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(findTheCardAndOpenThePanel());
    ASSERT_TRUE(user->clickText(panel, kScanBoardTab));
    ASSERT_NO_FATAL_FAILURE(findLuminanceSlider());
    const QList<QByteArray> opened = framesBeforeNextBrightness(0);
    EXPECT_FALSE(commandsOf(opened).contains(0x88)) << linesOf(opened).toStdString();
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten());

    ASSERT_TRUE(user->clickTextUntil(panel, kSaveToFile, [this] { return !fileDialogTitle().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(QStringLiteral("shown")));
    const QString saved = home.path(QStringLiteral("Documents/KVLEDDataV5/shown.kvattr"));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(saved); })) << "nothing at " << saved.toStdString();
    const int beforeLoad = got.frames.size();
    ASSERT_TRUE(user->clickTextUntil(panel, kLoadFromFile, [this] { return !fileDialogTitle().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(answerFileDialog(QStringLiteral("shown.kvattr")));
    const QList<QByteArray> loaded = framesBeforeNextBrightness(beforeLoad);
    EXPECT_TRUE(loaded.isEmpty()) << "the load sent\n" << linesOf(loaded).toStdString();
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten());

    // The read-back dialog lists card 0 first.
    QList<QByteArray> readBack;
    ASSERT_NO_FATAL_FAILURE(readBackTheFirstCardListed(readBack));
    EXPECT_FALSE(readBack.isEmpty());
    for (const QByteArray& frame : readBack)
        EXPECT_EQ(uchar(frame.at(4)) & 0x0F, 0) << "the read-back asks card 0 alone: " << linesOf({frame}).toStdString();
    const QList<QByteArray> shown = framesBeforeNextBrightness(framesAtBox);
    EXPECT_TRUE(shown.isEmpty()) << "showing what card 0 holds sent\n" << linesOf(shown).toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

// Card 3 falls silent before the operator moves the brightness: the frame to every
// card goes out once, acknowledged and answered by cards 0 and 7 (a second would
// start it anew at them), and one message names card 3 and the brightness it did
// not answer; the slider goes back to what it showed.
TEST_F(SerialRoadWithThreeCards, ABrightnessACardDidNotTakeNamesItAndPutsTheSliderBack)
{
    ASSERT_NO_FATAL_FAILURE(openTheScanBoard());
    ASSERT_TRUE(user->focusWindow(kPanelTitle));
    const QImage held = user->look(luminanceTrack);
    card->setReply(1, SendingCardSimulator::Reply::Silent);
    const int beforeDrag = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(dragLuminance());

    const std::optional<QRect> told = accountOfZeroAndSeven();
    ASSERT_TRUE(told);
    EXPECT_TRUE(user->shownText(*told, kCardThreeMissedBrightness)) << "the silent card and what it missed";
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    const QList<QByteArray> sent = framesUntilBox(beforeDrag);
    EXPECT_EQ(commandsOf(sent), QList<uchar>{0x91}) << linesOf(sent).toStdString();
    for (const QByteArray& frame : sent)
        EXPECT_EQ(uchar(frame.at(4)) & 0x0F, 0x0F) << "a frame to every card";
    ASSERT_TRUE(user->focusWindow(kPanelTitle));
    EXPECT_TRUE(waitUntil([&] { return user->look(luminanceTrack) == held; }, kLongWaitMs))
        << "the slider shows a brightness card 3 never got";
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten());
    EXPECT_FALSE(user->shownWindow(kBoxTitle)) << "told once";
    EXPECT_EQ(program.state(), QProcess::Running);
}

// Card 3 falls silent before all parameters go to every card: its own frame goes
// out five times, then the rest goes out without it, no frame to every card
// waiting for it; one message names cards 0 and 7 as having taken everything and
// card 3 with the frame it fell silent at, not sent on, and the frames to every
// card after it, which it did not answer.
TEST_F(SerialRoadWithThreeCards, AllParametersToEveryCardNameTheCardThatMissedThem)
{
    ASSERT_NO_FATAL_FAILURE(openTheScanBoard());
    card->setReply(1, SendingCardSimulator::Reply::Silent);
    const int beforeSend = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(sendAllParametersTo(QString::fromUtf8("全部")));

    const std::optional<QRect> told = accountOfZeroAndSeven();
    ASSERT_TRUE(told);
    QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
    const QList<QByteArray> sent = got.frames.mid(beforeSend);
    const auto to = [](const QByteArray& frame) { return uchar(frame.at(4)) & 0x0F; };
    const auto hex = [](const QByteArray& frame) {
        return QStringLiteral("0x") + QString::number(uchar(frame.at(kCommand)), 16).rightJustified(2, QLatin1Char('0')).toUpper();
    };
    const auto givenUp = std::find_if(sent.cbegin(), sent.cend(), [&](const QByteArray& frame) { return to(frame) == 3; });
    ASSERT_NE(givenUp, sent.cend()) << linesOf(sent).toStdString();
    const auto toEvery = std::find_if(givenUp, sent.cend(), [&](const QByteArray& frame) { return to(frame) == 0x0F; });
    ASSERT_NE(toEvery, sent.cend()) << linesOf(sent).toStdString();
    QList<uchar> toCardThree;
    for (const QByteArray& frame : sent) {
        if (to(frame) == 3)
            toCardThree << uchar(frame.at(kCommand));
    }
    EXPECT_EQ(toCardThree, QVector<uchar>(5, uchar(givenUp->at(kCommand))).toList()) << linesOf(sent).toStdString();
    // Its own frame was not sent on; the frames to every card went out to it too.
    const QString notSent = QString::fromUtf8("未发送到发送卡 3：") + hex(*givenUp);
    const QString notAnswered = QString::fromUtf8("发送卡 3 没有应答：") + hex(*toEvery);
    for (const QString& named : {notSent, notAnswered})
        EXPECT_TRUE(user->shownText(*told, named)) << named.toStdString() << "\n" << linesOf(sent).toStdString();
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    ASSERT_NO_FATAL_FAILURE(waitUntilWritten());
    EXPECT_FALSE(user->shownWindow(kBoxTitle)) << "told once";
    EXPECT_EQ(program.state(), QProcess::Running);
}

// No search ran and no card is on the line: the first brightness the operator sets
// looks for the card on the port, finds none, says so once and puts the slider
// back; the next one looks again and says nothing more. Plugged in, the card is
// found by the next one and gets it.
TEST_F(SerialRoadSystemTest, APortNeverOpenedIsLookedForAndItsAbsenceToldOnce)
{
    card.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openThePanel());
    ASSERT_TRUE(user->clickText(panel, kScanBoardTab));
    ASSERT_NO_FATAL_FAILURE(findLuminanceSlider());
    ASSERT_TRUE(user->focusWindow(kPanelTitle));
    const QImage held = user->look(luminanceTrack);
    ASSERT_NO_FATAL_FAILURE(dragLuminance());
    const std::optional<QRect> told = user->waitForWindow(kBoxTitle);
    ASSERT_TRUE(told) << "nothing said";
    EXPECT_TRUE(user->waitForText(*told, kNoCardOnAnyPort));
    ASSERT_NO_FATAL_FAILURE(closeBox(kBoxTitle));
    ASSERT_TRUE(user->focusWindow(kPanelTitle));
    EXPECT_TRUE(waitUntil([&] { return user->look(luminanceTrack) == held; }, kLongWaitMs))
        << "the slider shows a brightness no card got";
    EXPECT_EQ(logText().count(QStringLiteral("no card answered the probe")), 1);

    ASSERT_NO_FATAL_FAILURE(dragLuminance());
    ASSERT_TRUE(waitUntil([&] { return logText().count(QStringLiteral("no card answered the probe")) == 2; },
                          kLongWaitMs))
        << "the second brightness did not look for the card";
    EXPECT_FALSE(user->shownWindow(kBoxTitle)) << "told once";

    ASSERT_NO_FATAL_FAILURE(plugCardIn());
    ASSERT_TRUE(user->focusWindow(kPanelTitle));
    ASSERT_NO_FATAL_FAILURE(dragLuminance());
    EXPECT_TRUE(waitUntil([&] { return !payloadsWith(got.frames, 0x91).isEmpty(); }, kLongWaitMs))
        << "the card found did not get the brightness";
    EXPECT_EQ(program.state(), QProcess::Running);
}

} // namespace
