// The configurator's multi-function card window with the built program as a user
// works it, under an X server of the test's own: a card behind sending card 2, then
// a card on the serial port itself, each at the far end of a pty pair. The user
// finds the card, switches a power channel and reads the monitor, closes the
// window, starts the program again and does the same with the card it kept; and
// switches a channel while the firmware window updates the sending card.
#include "ConfiguratorWindows.h"
#include "DesktopUser.h"
#include "FirmwareImage.h"
#include "FirmwareWindow.h"
#include "FrameLog.h"
#include "MultiFunctionCardSimulator.h"
#include "ProgramLog.h"
#include "PtyPair.h"
#include "ShownText.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtEndian>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QString kProgram = QStringLiteral(QUENMAR_PROGRAM);
// The X server's screen: message boxes without a parent show in its middle.
const QRect kScreen(0, 0, 1280, 900);
using ConfiguratorWindows::kMainWindowTitle;

// The windows and controls by their captions as the first start shows them (in
// Chinese): the main window's "Function Card"; the card window
// ("MultiFuncCardDiaLog"), its "Add" and its "Power" and "Monitor";
// the search window, its ways to the cards ("Send Card", "Serial ports"), its
// search buttons ("Search" above "SendingCard" or "MultiFuncCard") and "OK"; the
// search's progress window and its "Close".
const QString kFunctionCard = QString::fromUtf8("多功能卡");
const QString kCardWindowTitle = QString::fromUtf8("多功能卡");
const QString kAdd = QString::fromUtf8("添加");
const QString kMonitor = QString::fromUtf8("监控");
const QString kPower = QString::fromUtf8("电源");
const QString kSearchTitle = QString::fromUtf8("查找多功能卡");
const QString kViaSendCards = QString::fromUtf8("发送卡");
const QString kSerialPort = QString::fromUtf8("串口");
const QString kSearch = QString::fromUtf8("搜索");
const QString kOk = QString::fromUtf8("确定");
const QString kProgressTitle = QString::fromUtf8("查找升级");
const QString kProgressClose = QString::fromUtf8("关闭");
// The power panel's row of channel 3 and its "open" (the simulated card's
// record leaves channels 2 and 5 to its timed tasks).
const QString kChannelThree = QString::fromUtf8("通道 3：");
constexpr uchar kChannelThreeBit = 0x04;
const QString kOpen = QString::fromUtf8("打开");

// The firmware window's product "Send Card" and "Find Card"; its notice of a
// finished update.
// The refusal while an update runs; the power panel's status group and the
// choice of manual control below it.
const QString kProductSendCard = QString::fromUtf8("发送卡");
const QString kFindCard = QString::fromUtf8("查找卡");
const QString kUpdateSucceeded = QString::fromUtf8("升级成功");
const QString kRefusal = QString::fromUtf8("正在升级卡的固件");
const QString kNoticeTitle = QString::fromUtf8("提示");
const QString kPowerStatus = QString::fromUtf8("电源状态");
const QString kManualControl = QString::fromUtf8("手动控制");

constexpr uchar kSendCard = 2;
constexpr uchar kWrapped = 0xF2;
constexpr int kWrappedCommand = 11;
constexpr uchar kSwitchChannel = 0xC3;
constexpr uchar kReadSensors = 0xC9;
// The simulated card reads out 0x1413 as its humidity.
const QString kHumidity = QStringLiteral("5139");

using Card = MultiFunctionCardSimulator::Card;

class MultiFunctionCardRoadSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShownText::ensureApplication();
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(QFileInfo(kProgram).isExecutable()) << kProgram.toStdString();
        ASSERT_TRUE(runtime.isValid());
        const QString screen = DesktopUser::atNewScreen(kScreen.width(), kScreen.height(), x, user);
        ASSERT_TRUE(screen.isEmpty()) << screen.toStdString();
    }

    void TearDown() override
    {
        endProgram();
        if (HasFailure())
            printLogEnd(QStringLiteral("QuenmarV5"), home.path(QStringLiteral("QuenmarV5.log")));
    }

    // The cards at the far end of line; the program finds them on the port its
    // settings name, as an installer sets it.
    void connectCards(PtyPair& line, const QList<Card>& cards, const QList<uchar>& sendCards)
    {
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        sim.reset();
        sim = std::make_unique<MultiFunctionCardSimulator>(line.deviceEnd(), cards, sendCards);
        ASSERT_TRUE(sim->isOpen());
        simulatedSendCards = sendCards;
        got.frames.clear();
        QObject::connect(sim.get(), &MultiFunctionCardSimulator::frameReceived, &got, &FrameLog::add);
        QSettings settings(home.path(QStringLiteral(".config/Unknown Organization/QuenmarV5.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("SerialPorts/Com1"), line.hostEnd());
    }

    void startProgram()
    {
        QProcessEnvironment environment = x->clientEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path(QStringLiteral(".config")));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setStandardOutputFile(home.path(QStringLiteral("QuenmarV5.log")), QIODevice::Append);
        program.start(kProgram, QStringList());
        ASSERT_TRUE(program.waitForStarted(kLongWaitMs));
    }

    void endProgram()
    {
        if (program.state() == QProcess::NotRunning)
            return;
        program.terminate();
        if (!program.waitForFinished(kLongWaitMs)) {
            program.kill();
            program.waitForFinished(kLongWaitMs);
        }
    }

    // "Function Card" in the main window and its access code: the card window.
    void openCardWindow()
    {
        const std::optional<QRect> main = user->waitForWindow(kMainWindowTitle);
        ASSERT_TRUE(main);
        const QString failure = ConfiguratorWindows::giveAccessCodeFor(*user, *main, kFunctionCard);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        const std::optional<QRect> shown = user->waitForWindow(kCardWindowTitle);
        ASSERT_TRUE(shown);
        window = *shown;
    }

    // A search step in the search window: the progress window shows until the
    // cards answered (done), then it is closed.
    void searchWith(const QRect& search, int nth, const std::function<bool()>& done, const char* what)
    {
        ASSERT_TRUE(user->clickTextUntil(search, kSearch, [this] { return user->shownWindow(kProgressTitle).has_value(); },
                                         nth))
            << what;
        ASSERT_TRUE(waitUntil(done, kLongWaitMs)) << what;
        const std::optional<QRect> progress = user->waitForWindow(kProgressTitle);
        ASSERT_TRUE(progress);
        user->snapshot(QStringLiteral("search-%1").arg(QLatin1String(what)));
        ASSERT_TRUE(user->clickTextUntil(*progress, kProgressClose, [this] { return !user->shownWindow(kProgressTitle); }));
    }

    // "Add": the search window, with the way to the cards chosen by its caption.
    std::optional<QRect> openSearch(const QString& way, int nthWay)
    {
        if (!user->clickTextUntil(window, kAdd, [this] { return user->shownWindow(kSearchTitle).has_value(); }))
            return std::nullopt;
        std::optional<QRect> search = user->waitForWindow(kSearchTitle);
        if (!search)
            return std::nullopt;
        const std::optional<QRect> choice = user->waitForText(*search, way, nthWay);
        if (!choice)
            return std::nullopt;
        // The radio button's circle sits left of its caption.
        user->click(QPoint(choice->left() - 10, choice->center().y()), 1);
        user->snapshot(QStringLiteral("search-window"));
        return search;
    }

    // The sending cards' search, until the search window lists every sending card on
    // the line, each on a line of its own headed by its address. The cards behind them
    // are searched through the sending cards listed: a card search asked for before
    // any is listed is refused.
    void searchSendingCards(const QRect& search)
    {
        ASSERT_NO_FATAL_FAILURE(searchWith(search, 1, [&] {
            return std::all_of(simulatedSendCards.cbegin(), simulatedSendCards.cend(), [&](uchar address) {
                return user->shownText(search, QStringLiteral("Num:%1").arg(address)).has_value();
            });
        }, "sending-cards"));
    }

    // The search window through the sending cards: their search, then the cards'
    // until every MAC text shows, then "OK".
    void searchThroughSendingCards(const QStringList& macs, const char* what)
    {
        const std::optional<QRect> search = openSearch(kViaSendCards, 1);
        ASSERT_TRUE(search);
        ASSERT_NO_FATAL_FAILURE(searchSendingCards(*search));
        ASSERT_NO_FATAL_FAILURE(searchWith(*search, 2, [&] {
            return std::all_of(macs.cbegin(), macs.cend(),
                               [&](const QString& mac) { return user->shownText(*search, mac).has_value(); });
        }, what));
        ASSERT_TRUE(user->clickTextUntil(*search, kOk, [this] { return !user->shownWindow(kSearchTitle); }));
    }

    // Frames the cards got since since: the wrapped ones carrying command.
    QList<QByteArray> wrapped(int since, uchar command) const
    {
        QList<QByteArray> frames;
        for (const QByteArray& frame : got.frames.mid(since)) {
            if (uchar(frame.at(8)) == kWrapped && frame.size() > kWrappedCommand
                && uchar(frame.at(kWrappedCommand)) == command)
                frames << frame;
        }
        return frames;
    }

    // The card shown in the tree is chosen, its channel 3 opened and the monitor
    // read; every command carries address. The card is the simulator's card index.
    void useTheCard(const QString& mac, uchar address, int card = 0)
    {
        QRect row;
        ASSERT_NO_FATAL_FAILURE(chooseTheCard(mac, row));
        const int before = got.frames.size();
        ASSERT_TRUE(user->clickTextUntil(row, kOpen, [&] {
            QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
            return !wrapped(before, kSwitchChannel).isEmpty();
        })) << "no channel switched";
        ASSERT_TRUE(waitUntil([&] { return (sim->cards().at(card).powerStates & kChannelThreeBit) != 0; }, kLongWaitMs));
        const QByteArray switched = wrapped(before, kSwitchChannel).first();
        EXPECT_EQ(uchar(switched.at(4)), address);
        EXPECT_EQ(switched.mid(20, 3).toHex(), "c30201") << "channel index 2 (channel 3) on";
        user->snapshot(QStringLiteral("switched-%1").arg(mac));

        const int beforeMonitor = got.frames.size();
        ASSERT_TRUE(user->clickText(window, kMonitor));
        ASSERT_TRUE(user->waitForText(window, kHumidity)) << "the readings did not show";
        // The card's frames reach the log from the line's thread, which may post them
        // after the window showed the card's answer.
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
            return !wrapped(beforeMonitor, kReadSensors).isEmpty();
        })) << "no sensors read";
        const QList<QByteArray> asked = wrapped(beforeMonitor, kReadSensors);
        for (const QByteArray& frame : asked)
            EXPECT_EQ(uchar(frame.at(4)), address);
        user->snapshot(QStringLiteral("monitor-%1").arg(mac));
    }

    // The card shown in the tree is chosen: row is where channel 3's buttons show.
    void chooseTheCard(const QString& mac, QRect& row)
    {
        // A click the window took before its tree settled chooses nothing: it is clicked again.
        ASSERT_TRUE(user->clickTextUntil(window, mac, [&] { return user->shownText(window, kChannelThree).has_value(); }))
            << mac.toStdString();
        const std::optional<QRect> channel = user->waitForText(window, kChannelThree);
        ASSERT_TRUE(channel);
        row = QRect(QPoint(channel->right() + 1, channel->top() - channel->height()),
                    QPoint(window.right(), channel->bottom() + channel->height()));
    }

    // Where the power panel shows each channel on or off: below its group's title,
    // above the choice of manual control.
    std::optional<QRect> channelPictures() const
    {
        const std::optional<QRect> title = user->shownText(window, kPowerStatus);
        const std::optional<QRect> manual = user->shownText(window, kManualControl);
        if (!title || !manual)
            return std::nullopt;
        return QRect(QPoint(window.left(), title->bottom() + 1), QPoint(window.right(), manual->top() - 1));
    }

    // The firmware window from the main window's System menu.
    void openFirmwareWindow()
    {
        const std::optional<QRect> shown = FirmwareWindow::open(*user, kMainWindowTitle);
        ASSERT_TRUE(shown) << "no firmware window";
        firmware = *shown;
    }

    // In the firmware window: the sending cards as the product, found, and the image chosen.
    void prepareUpdate(const QString& image)
    {
        const std::optional<QRect> product = user->waitForText(firmware, kProductSendCard);
        ASSERT_TRUE(product);
        // The radio button's circle sits left of its caption.
        user->click(QPoint(product->left() - 10, product->center().y()), 1);
        const QString cardLine = QStringLiteral("Card Addr = %1").arg(kSendCard);
        ASSERT_TRUE(user->clickTextUntil(firmware, kFindCard, [&] { return user->shownText(firmware, cardLine).has_value(); }))
            << "the sending card was not found";
        ASSERT_TRUE(user->clickTextUntil(firmware, FirmwareWindow::kSelectFile,
                                         [this] { return user->shownWindow(FirmwareWindow::kOpenImageTitle).has_value(); }));
        ASSERT_TRUE(user->focusWindow(FirmwareWindow::kOpenImageTitle));
        user->type(image);
        user->press(XK_Return);
        ASSERT_TRUE(user->waitForNoWindow(FirmwareWindow::kOpenImageTitle));
    }

    // The firmware blocks the card holds from the frames that reached it since
    // since, by their index: a block the link wrote again, its acknowledgement
    // late, is written over itself, as a card does.
    QMap<quint32, QByteArray> firmwareBlocks(int since) const
    {
        QMap<quint32, QByteArray> blocks;
        for (const QByteArray& frame : got.frames.mid(since)) {
            if (uchar(frame.at(8)) == 0xA9)
                blocks.insert(qFromLittleEndian<quint32>(frame.constData() + 9), frame.mid(13, frame.size() - 15));
        }
        return blocks;
    }

    // Closes the card window as the window manager would: it writes its files.
    void closeCardWindow()
    {
        ASSERT_TRUE(user->closeWindow(kCardWindowTitle));
        ASSERT_TRUE(user->waitForNoWindow(kCardWindowTitle));
        ASSERT_TRUE(waitUntil([this] { return QFileInfo::exists(cardList()); }, kLongWaitMs));
    }

    QString cardList() const { return home.path(QStringLiteral("Documents/KVLEDDataV5/MultiFuncCard/mfc.kvcxml")); }
    QString cardListText() const
    {
        QFile file(cardList());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    PtyPair sendCardLine;
    PtyPair directLine;
    std::unique_ptr<MultiFunctionCardSimulator> sim;
    QList<uchar> simulatedSendCards;
    FrameLog got;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<DesktopUser> user;
    QProcess program;
    QRect window;
    QRect firmware;
};

TEST_F(MultiFunctionCardRoadSystemTest, ACardBehindSendingCardTwoAndOneOnThePortAreFoundUsedAndKept)
{
    // Behind sending card 2, answering on its port 1.
    const Card behind{{0x00, 0x0A, 0x35, 0x01, 0x02, 0x07}, kSendCard, 0, {1, 2, 3}, 0, 1};
    const QString behindMac = QStringLiteral("0a35127");
    ASSERT_NO_FATAL_FAILURE(connectCards(sendCardLine, {behind}, {1, kSendCard}));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openCardWindow());
    std::optional<QRect> search = openSearch(kViaSendCards, 1);
    ASSERT_TRUE(search);
    ASSERT_NO_FATAL_FAILURE(searchSendingCards(*search));
    const int beforeCards = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(searchWith(*search, 2, [&] {
        QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
        return !wrapped(beforeCards, 0xC1).isEmpty() && user->shownText(*search, behindMac).has_value();
    }, "cards"));
    QList<uchar> searched;
    for (const QByteArray& frame : wrapped(beforeCards, 0xC1))
        searched << uchar(frame.at(4));
    EXPECT_TRUE(searched.contains(0xF0 | kSendCard)) << "a search through sending card 2";
    ASSERT_TRUE(user->clickTextUntil(*search, kOk, [this] { return !user->shownWindow(kSearchTitle); }));
    ASSERT_TRUE(user->waitForText(window, QStringLiteral("SendCard%1").arg(kSendCard)));
    user->snapshot("tree-behind");
    ASSERT_NO_FATAL_FAILURE(useTheCard(behindMac, 0xF0 | kSendCard));
    ASSERT_NO_FATAL_FAILURE(closeCardWindow());
    EXPECT_TRUE(cardListText().contains(QStringLiteral("<mSendCardAddr>%1</mSendCardAddr>").arg(kSendCard)))
        << cardListText().toStdString();

    // Started again, the card is listed under its sending card and used with no search.
    endProgram();
    ASSERT_NO_FATAL_FAILURE(connectCards(sendCardLine, {behind}, {1, kSendCard}));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openCardWindow());
    ASSERT_TRUE(user->waitForText(window, QStringLiteral("SendCard%1").arg(kSendCard)));
    ASSERT_NO_FATAL_FAILURE(useTheCard(behindMac, 0xF0 | kSendCard));
    ASSERT_NO_FATAL_FAILURE(closeCardWindow());

    // A card on the port itself: the serial port is chosen in the search window.
    const Card direct{{0x00, 0x1A, 0x0B, 0x03, 0x04, 0x05}};
    const QString directMac = QStringLiteral("01ab345");
    endProgram();
    ASSERT_NO_FATAL_FAILURE(connectCards(directLine, {direct}, {}));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openCardWindow());
    search = openSearch(kSerialPort, 1);
    ASSERT_TRUE(search);
    const int beforeDirect = got.frames.size();
    ASSERT_NO_FATAL_FAILURE(searchWith(*search, 1, [&] {
        QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
        return !wrapped(beforeDirect, 0xC1).isEmpty() && user->shownText(*search, directMac).has_value();
    }, "direct"));
    ASSERT_TRUE(user->clickTextUntil(*search, kOk, [this] { return !user->shownWindow(kSearchTitle); }));
    ASSERT_TRUE(user->waitForText(window, QStringLiteral("COM")));
    ASSERT_NO_FATAL_FAILURE(useTheCard(directMac, 0xFF));
    ASSERT_NO_FATAL_FAILURE(closeCardWindow());

    endProgram();
    ASSERT_NO_FATAL_FAILURE(connectCards(directLine, {direct}, {}));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openCardWindow());
    ASSERT_TRUE(user->waitForText(window, QStringLiteral("COM")));
    ASSERT_NO_FATAL_FAILURE(useTheCard(directMac, 0xFF));
    EXPECT_EQ(program.state(), QProcess::Running);
}

// Two cards whose MACs read alike without padding ("0a3511a3"), behind sending
// cards 0 and 2: both are found and listed, each is chosen and gets its own
// commands, and each is kept in a file of its own, the second under its full MAC.
TEST_F(MultiFunctionCardRoadSystemTest, TwoCardsWhoseShortMacTextsCollideAreToldApart)
{
    const Card behindZero{{0x00, 0x0A, 0x35, 0x01, 0x1A, 0x03}, 0, 0, {1, 2, 3}, 0, 1};
    const Card behindTwo{{0x00, 0x0A, 0x35, 0x11, 0x0A, 0x03}, kSendCard, 0, {1, 2, 3}, 0, 1};
    const QString shortMac = QStringLiteral("0a3511a3");
    const QString fullMac = QStringLiteral("000a35110a03");
    ASSERT_NO_FATAL_FAILURE(connectCards(sendCardLine, {behindZero, behindTwo}, {0, kSendCard}));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openCardWindow());
    ASSERT_NO_FATAL_FAILURE(searchThroughSendingCards({shortMac, fullMac}, "colliding-cards"));
    ASSERT_TRUE(user->waitForText(window, QStringLiteral("SendCard%1").arg(kSendCard)));
    user->snapshot("tree-colliding");
    ASSERT_NO_FATAL_FAILURE(useTheCard(shortMac, 0xF0, 0));
    // Back from the monitor to the power channels.
    ASSERT_TRUE(user->clickText(window, kPower));
    // The first card's channel 3 is on and the second's off, so the channel pictures
    // show when the second is chosen: until then an "open" would go to the first.
    std::optional<QRect> pictures;
    ASSERT_TRUE(waitUntil([&] { return (pictures = channelPictures()).has_value(); }, kLongWaitMs));
    QImage firstCards;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage shown = user->look(*pictures);
            const bool settled = shown == firstCards;
            firstCards = shown;
            return settled;
        },
        kLongWaitMs));
    ASSERT_TRUE(user->clickTextUntil(window, fullMac, [&] { return user->look(*pictures) != firstCards; }))
        << "the second card was never chosen";
    ASSERT_NO_FATAL_FAILURE(useTheCard(fullMac, 0xF0 | kSendCard, 1));
    ASSERT_NO_FATAL_FAILURE(closeCardWindow());
    const QString folder = home.path(QStringLiteral("Documents/KVLEDDataV5/MultiFuncCard/"));
    for (const QString& mac : {shortMac, fullMac}) {
        EXPECT_TRUE(QFileInfo::exists(folder + mac + QStringLiteral(".mfcpara"))) << mac.toStdString();
        EXPECT_TRUE(cardListText().contains(QStringLiteral("<mCardMac>%1</mCardMac>").arg(mac)))
            << cardListText().toStdString();
    }
    EXPECT_EQ(program.state(), QProcess::Running);
}

// While the firmware window updates the sending card, the user opens the card
// window and switches a channel on: nothing but the update's frames reaches the
// line, the user is told once why, and the panel still shows the channel off.
// Once the update is over, the same click switches the channel, once.
TEST_F(MultiFunctionCardRoadSystemTest, AChannelSwitchedDuringAFirmwareUpdateIsRefusedAndGoesOutAfterIt)
{
    const Card behind{{0x00, 0x0A, 0x35, 0x01, 0x02, 0x07}, kSendCard, 0, {1, 2, 3}, 0, 1};
    const QString mac = QStringLiteral("0a35127");
    // Enough blocks, held back at the card's pace, for the user's steps below.
    constexpr int kBlocks = 3000;
    const QString image = home.path(QStringLiteral("card.kvcode"));
    {
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(firmwareImage(kBlocks)), kBlocks * 1024);
    }
    ASSERT_NO_FATAL_FAILURE(connectCards(sendCardLine, {behind}, {kSendCard}));
    ASSERT_NO_FATAL_FAILURE(startProgram());

    // The card found once through its sending card, and kept.
    ASSERT_NO_FATAL_FAILURE(openCardWindow());
    ASSERT_NO_FATAL_FAILURE(searchThroughSendingCards({mac}, "cards"));
    ASSERT_TRUE(user->waitForText(window, mac));
    ASSERT_NO_FATAL_FAILURE(closeCardWindow());

    // The update starts, its blocks held back.
    ASSERT_NO_FATAL_FAILURE(openFirmwareWindow());
    ASSERT_NO_FATAL_FAILURE(prepareUpdate(image));
    user->snapshot(QStringLiteral("firmware-ready"));
    sim->holdFirmwareBlocks(true);
    // Locked, its caption greyed, until the search is over.
    std::optional<QRect> update;
    ASSERT_TRUE(waitUntil([&] { return (update = FirmwareWindow::updateButton(*user, firmware)).has_value(); }, kLongWaitMs)) << "no Update button";
    QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
    const int beforeUpdate = got.frames.size();
    ASSERT_TRUE(user->clickUntil(update->center(), 1, [&] {
        QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
        return !firmwareBlocks(beforeUpdate).isEmpty();
    })) << "the update did not start";

    // The card window while it runs: channel 3 switched on. The main window lies
    // under the firmware window, and is brought to the front first.
    ASSERT_TRUE(user->raiseWindow(kMainWindowTitle));
    ASSERT_NO_FATAL_FAILURE(openCardWindow());
    QRect row;
    ASSERT_NO_FATAL_FAILURE(chooseTheCard(mac, row));
    const std::optional<QRect> pictures = channelPictures();
    ASSERT_TRUE(pictures) << "no channel pictures";
    const QImage shownBefore = user->look(*pictures);
    const std::optional<QRect> open = user->waitForText(row, kOpen);
    ASSERT_TRUE(open);
    user->click(open->center(), 1);
    const std::optional<QRect> refusal = user->waitForText(kScreen, kRefusal);
    ASSERT_TRUE(refusal) << "the user was not told";
    user->snapshot(QStringLiteral("refused-during-update"));
    QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
    EXPECT_LT(firmwareBlocks(beforeUpdate).size(), kBlocks) << "the update ended before the click was taken";
    ASSERT_TRUE(user->focusWindow(kNoticeTitle));
    user->press(XK_Return);
    ASSERT_TRUE(user->waitForNoWindow(kNoticeTitle));

    // Released, the update ends; nothing but its frames went out meanwhile.
    sim->holdFirmwareBlocks(false);
    ASSERT_TRUE(waitUntil([&] { return user->shownText(kScreen, kUpdateSucceeded).has_value(); },
                          kLongWaitMs))
        << "the update did not end";
    // An acknowledgement the link took for a block's may be that of an earlier block
    // written again: the last blocks may reach the card after the update ended.
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
        return firmwareBlocks(beforeUpdate).size() >= kBlocks;
    }, kLongWaitMs)) << "blocks missing";
    const QMap<quint32, QByteArray> blocks = firmwareBlocks(beforeUpdate);
    EXPECT_EQ(blocks.size(), kBlocks);
    EXPECT_EQ(blocks.lastKey(), quint32(kBlocks - 1));
    EXPECT_TRUE(blocks.values().join() == firmwareImage(kBlocks)) << "the card does not hold the file as it is";
    const QList<QByteArray> duringUpdate = got.frames.mid(beforeUpdate);
    for (const QByteArray& frame : duringUpdate)
        EXPECT_TRUE(uchar(frame.at(8)) == 0xA8 || uchar(frame.at(8)) == 0xA9)
            << "during the update: " << frame.toHex().toStdString();
    EXPECT_EQ(sim->cards().at(0).powerStates & kChannelThreeBit, 0) << "the channel was switched";
    EXPECT_FALSE(user->shownText(kScreen, kRefusal).has_value()) << "told twice";
    user->snapshot(QStringLiteral("update-ended"));
    ASSERT_TRUE(user->focusWindow(kNoticeTitle));
    user->press(XK_Return);
    ASSERT_TRUE(user->waitForNoWindow(kNoticeTitle));
    EXPECT_EQ(user->look(*pictures), shownBefore) << "the panel shows what the card did not get";

    // The same click now switches the channel, once.
    const int afterUpdate = got.frames.size();
    user->click(open->center(), 1);
    ASSERT_TRUE(waitUntil([&] { return (sim->cards().at(0).powerStates & kChannelThreeBit) != 0; }, kLongWaitMs))
        << "the channel was not switched after the update";
    ASSERT_TRUE(waitUntil([&] { return user->look(*pictures) != shownBefore; }, kLongWaitMs))
        << "the panel does not show the channel on";
    QCoreApplication::sendPostedEvents(&got, QEvent::MetaCall);
    const QList<QByteArray> switched = wrapped(afterUpdate, kSwitchChannel);
    ASSERT_EQ(switched.size(), 1);
    EXPECT_EQ(switched.first().mid(20, 3).toHex(), "c30201");
    EXPECT_EQ(uchar(switched.first().at(4)), 0xF0 | kSendCard);
    EXPECT_EQ(program.state(), QProcess::Running);
}

} // namespace
