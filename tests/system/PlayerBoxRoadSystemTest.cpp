// The road of the configurator's commands to network player boxes, with the
// built configurator as a user drives it: started as the player starts it (the
// test is the player on the local socket), its windows under an X server of the
// test's own, in a network namespace whose veth end leads to two simulated
// player boxes (192.0.2.2 and 192.0.2.3; 192.0.2.23 free for a box to move to).
// The controls are found by the captions the windows show in English, and the
// test waits on what the windows and the boxes show, not on time.
#include "DesktopUser.h"
#include "FrameLog.h"
#include "LocalFtpServer.h"
#include "LocalServer.h"
#include "NetnsScope.h"
#include "PlayerBoxSimulator.h"
#include "PrivateNamespaces.h"
#include "ProgramInNamespace.h"
#include "ProgramLog.h"
#include "PtyPair.h"
#include "SendCardInfo.h"
#include "SendingCardSimulator.h"
#include "ShownText.h"
#include "StartedProcesses.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "VethTestbed.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);
constexpr int kLinkFrameSize = 128;
constexpr int kLeftButton = 1;
// A turn of the wheel up and down: over a scroll bar, a step towards its start
// and its end (a page with Ctrl held).
constexpr int kBrightnessDown = 4;
constexpr int kBrightnessUp = 5;
// Over a closed list, the turn down steps to its next item.
constexpr int kWheelDown = kBrightnessUp;
// The program's wait window while a batch is out: it takes every click.
const QString kWaitWindow = QStringLiteral("QuenmarV5");
// How long a box is given to answer a frame (the program's setting): five sends
// of a frame to a silent box take five times this.
constexpr int kReplyMs = 1500;
const int kSilenceMs = 6 * kReplyMs + kLongWaitMs;

constexpr uchar kSearch = 0x80;
// The search's sub-codes: the start and the end (when a window lists what answered).
constexpr char kSearchStart = 1;
constexpr char kSearchEnd = 0;
constexpr uchar kCardSearch = 0x81;
constexpr uchar kBoxParameters = 0x82;
constexpr uchar kColourMaxima = 0x87;
constexpr uchar kColourOrder = 0x88;
constexpr uchar kParameterBlock = 0x8C;
constexpr uchar kPlaces = 0x8D;
constexpr uchar kApply = 0x8E;
constexpr uchar kSave = 0x8F;
constexpr uchar kBrightness = 0x91;
constexpr uchar kScreenPower = 0x96;
constexpr uchar kSettings = 0xF1;
constexpr uchar kFullBrightness = 255;

// The windows' titles and the captions of the controls clicked, as the program
// shows them in English. Where a caption is also the first word of another one
// above it, the control's is the window's second showing of it.
const QString kPasswordTitle = QStringLiteral("Password Window");
namespace hardware {
const QString kTitle = QStringLiteral("Screen Setting");
// "Find MediaCrate" or "Find W1".
const QString kFind = QStringLiteral("Find");
const QString kScreenSetting = QStringLiteral("Screen Setting");
const QString kClose = QStringLiteral("Close");
} // namespace hardware
namespace search {
const QString kTitle = QStringLiteral("Search Progress");
const QString kClose = QStringLiteral("Close");
} // namespace search
namespace panel {
const QString kTitle = QStringLiteral("parameters setting");
const QString kScanBoardTab = QStringLiteral("Scan Board");
// Each box's row on the sending-board page shows its version.
const QString kBoxVersion = QStringLiteral("2:3:1");
const QString kScreenSize = QStringLiteral("Screen Size");
// The field with the width of the box's screen.
const QString kScreenWidth = QStringLiteral("320");
// The second: "Set the board display mode" is above it.
const QString kSet = QStringLiteral("Set");
const QString kLuminance = QStringLiteral("Luminance grade");
const QString kSendToHw = QStringLiteral("SendToHW");
const QString kSaveToHw = QStringLiteral("SaveToHW");
const QString kClose = QStringLiteral("Close");
} // namespace panel
// In working mode 13 the panel lists the W1 boxes, by their addresses, above its only tab.
namespace panelW1 {
const QString kScanMode = QStringLiteral("Scan mode");
// The first scan mode, and one the W1 card can drive, below "1/2" and "1/3".
const QString kStatic = QStringLiteral("Static");
const QString kQuarterScan = QStringLiteral("1/4");
constexpr int kItemsToQuarterScan = 3;
} // namespace panelW1
namespace sendDialog {
const QString kTitle = QStringLiteral("Send");
// The second: "Send Card" is above it.
const QString kSend = QStringLiteral("Send");
} // namespace sendDialog
namespace closeQuestion {
const QString kTitle = QStringLiteral("WARAING");
const QString kNo = QStringLiteral("No");
} // namespace closeQuestion
namespace management {
const QString kTitle = QStringLiteral("Cluster Management");
// The second line of "Facility Relevancy" ("Facility Refresh" is beside it).
const QString kRelevancy = QStringLiteral("Relevancy");
// The second line of "Facility Refresh".
const QString kRefresh = QStringLiteral("Refresh");
} // namespace management
namespace relevance {
const QString kTitle = QStringLiteral("Cluster Relevance");
// The fields' labels; the first "Apply" applies the name, the second the address.
const QString kName = QStringLiteral("Name");
const QString kAddress = QStringLiteral("IP");
const QString kApply = QStringLiteral("Apply");
const QString kAdvance = QStringLiteral("Advance");
} // namespace relevance
namespace brightness {
const QString kTitle = QStringLiteral("Brigh Manage");
const QString kBar = QStringLiteral("Brightness:");
const QString kRefresh = QStringLiteral("Refresh");
// The window takes no gesture while it walks the ticked boxes: its buttons show grey.
const QString kOpen = QStringLiteral("Open");
// The screen-off button beside it.
const QString kShutDown = QStringLiteral("ShutDown");
// How often "Refresh" is asked before a box missing from the list counts as a fault.
constexpr int kRefreshes = 10;
// How long a person looks at a list that misses a box before asking again: a busy
// program paints the rows some time after its search has ended.
const int kListedMs = hangDeadlineMs(1) / 2;
} // namespace brightness
namespace notice {
const QString kTitle = QStringLiteral("Zerur");
const QString kOk = QStringLiteral("OK");
// Where no sending card answers on the port the settings name.
const QString kNoSendingCard = QStringLiteral("No sending card answered on any serial port: nothing was sent.");
} // namespace notice

QList<uchar> commandsOf(const QList<QByteArray>& frames)
{
    QList<uchar> commands;
    for (const QByteArray& frame : frames)
        commands << uchar(frame.at(8));
    return commands;
}

// The payloads of the frames with this command.
QList<QByteArray> payloadsOf(const QList<QByteArray>& frames, uchar command)
{
    QList<QByteArray> payloads;
    for (const QByteArray& frame : frames)
        if (uchar(frame.at(8)) == command)
            payloads << frame.mid(9, frame.size() - 11);
    return payloads;
}

SendCardParameterBlock blockOf(const QByteArray& bytes)
{
    SendCardParameterBlock block;
    std::memcpy(&block, bytes.constData(), std::min(sizeof block, size_t(bytes.size())));
    return block;
}

class PlayerBoxRoadSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShownText::ensureApplication();
        const QString reason = systemTestUnavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(QFileInfo(kProgramDir + QStringLiteral("/QuenmarV5")).isExecutable());
        ASSERT_TRUE(runtime.isValid());
        const QString screen = DesktopUser::atNewScreen(1280, 800, x, user);
        ASSERT_TRUE(screen.isEmpty()) << screen.toStdString();
        bed = std::make_unique<VethTestbed>();
        ASSERT_TRUE(bed->isUp()) << bed->error().toStdString();
        for (const QHostAddress& address : {second, moved, third})
            ASSERT_TRUE(bed->addPeerAddress(address));
        ASSERT_TRUE(player.listenOn(QStringLiteral("LedScreenServer")));
    }

    void TearDown() override
    {
        if (!x)
            return;
        killProcessesStartedHere(static_cast<pid_t>(x->processId()));
        quenmar.waitForFinished(5000);
        // What the program said is gone with its home: its end goes with a failure.
        if (HasFailure())
            printLogEnd(QStringLiteral("QuenmarV5"), log());
    }

    // Two boxes of the model (three: a third at 192.0.2.4), whose passwords are the
    // ones the program proves itself.
    void makeBoxes(const QByteArray& model, int count)
    {
        QList<PlayerBoxSimulator::Box> made = PlayerBoxSimulator::twoBoxesAt(bed->peerAddress(), second);
        if (count > 2)
            made << PlayerBoxSimulator::boxAt(third, "0000000000000003", 2);
        for (int i = 0; i < made.size(); ++i) {
            made[i].record.model = model;
            if (i < screenNames.size())
                made[i].record.screenName = screenNames.at(i);
            made[i].record.password = "90906161";
            SendCardParameterBlock block;
            block.screen_xpos = quint16(16 * (i + 1));
            block.screen_ypos = 8;
            block.screen_width = 320;
            block.screen_height = 160;
            made[i].record.parameterBlock = QByteArray(reinterpret_cast<const char*>(&block), sizeof block);
        }
        boxes = PlayerBoxSimulator::madeIn(bed->peerNamespace(), made);
        ASSERT_NE(boxes, nullptr);
    }

    // The hub's configuration that chooses the working mode, and the link's short
    // wait for an answer, so that a silent box counts as such within seconds.
    void writeSettings(int workingMode)
    {
        const QString root = home.path(QStringLiteral("Documents/KVLEDDataV5"));
        ASSERT_TRUE(QDir().mkpath(root));
        QFile config(root + QStringLiteral("/ledconfig.kvprj"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // With a sending card, its manager's part as the program saves it: loaded, it opens the port.
        const QString manager =
            serialPort.isEmpty() || !sendingCardPart ? QString() : QStringLiteral("<DeviceInterface/>");
        config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE configuration>\n<config version=\"1.0\">"
                                    "<WorkingMode>%1</WorkingMode>%2</config>\n")
                         .arg(workingMode)
                         .arg(manager)
                         .toUtf8());
        const QString settings = home.path(QStringLiteral(".config/Unknown Organization"));
        ASSERT_TRUE(QDir().mkpath(settings));
        QFile program(settings + QStringLiteral("/QuenmarV5.conf"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        if (replyMs > 0)
            program.write(QStringLiteral("[playerBoxLink]\nreplyMs=%1\n").arg(replyMs).toLatin1());
        if (!serialPort.isEmpty())
            program.write(QStringLiteral("[SerialPorts]\nCom1=%1\n").arg(serialPort).toUtf8());
    }

    // Starts the program as the player does, in English, and opens its hardware setting window.
    void start(int workingMode, const QByteArray& model, int boxCount = 2)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram(workingMode, model, boxCount));
        command(QByteArray::fromHex("1501"));
        const std::optional<QRect> hardwareShown = user->waitForWindow(hardware::kTitle);
        ASSERT_TRUE(hardwareShown) << "no hardware setting window";
        hardwareWindow = *hardwareShown;
    }

    // Starts the program as the player does, in English, with its boxes.
    void startProgram(int workingMode, const QByteArray& model, int boxCount)
    {
        ASSERT_NO_FATAL_FAILURE(makeBoxes(model, boxCount));
        ASSERT_NO_FATAL_FAILURE(writeSettings(workingMode));
        const QString program = kProgramDir + QStringLiteral("/QuenmarV5");
        ASSERT_TRUE(
            ProgramInNamespace::start(quenmar, *x, bed->localNamespace(), program, log(), {QStringLiteral("start")}));
        ASSERT_TRUE(waitUntil([this] { return player.hasPendingConnections(); }, 2 * kLongWaitMs))
            << "the program did not join the player; its output:\n"
            << logText().toStdString();
        link = player.nextPendingConnection();
        command(QByteArray::fromHex("1200"));
    }

    // One 128-byte command of the player.
    void command(const QByteArray& head)
    {
        QByteArray frame(kLinkFrameSize, '\0');
        frame.replace(0, head.size(), head);
        link->write(frame);
        link->flush();
    }

    QString log() const { return home.path(QStringLiteral("quenmar.log")); }
    QString logText() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
    int logged(const QString& text) const { return logText().count(text); }

    // Until the program has taken the answers to what was sent: its wait window is gone.
    void settle()
    {
        ASSERT_TRUE(user->waitForNoWindow(kWaitWindow)) << "the program still waits for an answer";
    }
    // Replaces the text of the field at the place, in the window with the title, with text.
    void typeInto(const QString& title, const QPoint& field, const QString& text)
    {
        ASSERT_TRUE(user->focus(title, field));
        user->press(XK_a, XK_Control_L);
        user->type(text);
    }
    // Types the access code into the password window once it has the keys.
    void enterAccessCode(const QString& code)
    {
        ASSERT_TRUE(user->focusWindow(kPasswordTitle));
        user->type(code);
        user->press(XK_Return);
    }
    // One page of the brightness slider right of its label, down unless it is at
    // its lowest: the wheel over its handle with Ctrl held, which the panel takes
    // as one step even while its wait window shows (a click beside the handle steps
    // on until the button is let go, and the wait window may take that).
    void stepBrightness(const QRect& label)
    {
        std::optional<DesktopUser::Handle> handle;
        ASSERT_TRUE(
            waitUntil([&] { return (handle = user->shownHandleRightOf(label, panelWindow.right())).has_value(); }))
            << "no brightness slider";
        user->click(handle->place.center(), handle->roomBefore ? kBrightnessDown : kBrightnessUp, XK_Control_L);
    }
    // The notice about a silent box, answered.
    void answerNotice()
    {
        const std::optional<QRect> box = user->waitForWindow(notice::kTitle);
        ASSERT_TRUE(box) << "nothing said of the silent box";
        ASSERT_TRUE(user->clickText(*box, notice::kOk));
        ASSERT_TRUE(user->waitForNoWindow(notice::kTitle));
    }
    // The starts and ends of searches the box heard, in order.
    QList<char> searchesHeard(int box) const
    {
        QList<char> heard;
        for (const QByteArray& datagram : boxes->datagrams(box))
            if (uchar(datagram.at(8)) == kSearch)
                heard << datagram.at(9);
        return heard;
    }
    bool heardSearch(int box) const { return searchesHeard(box).contains(kSearchStart); }
    QList<uchar> commands(int box) const { return commandsOf(boxes->tcpFrames(box)); }
    int countOf(int box, uchar command) const { return commands(box).count(command); }

    // Find, the boxes listed and the progress window closed.
    void searchBoxes(bool w1)
    {
        ASSERT_TRUE(user->clickText(hardwareWindow, hardware::kFind));
        const std::optional<QRect> progress = user->waitForWindow(search::kTitle);
        ASSERT_TRUE(progress) << "no search progress";
        ASSERT_TRUE(waitUntil([this] { return everyBox([this](int box) { return heardSearch(box); }); },
                              kLongWaitMs));
        // A W1 search asks each box in turn for its receiving card.
        if (w1) {
            ASSERT_TRUE(waitUntil([this] { return everyBox([this](int box) { return countOf(box, kCardSearch) > 0; }); },
                                  kLongWaitMs));
        }
        // The progress lists each box it found by its address.
        for (const QHostAddress& address : boxAddresses())
            ASSERT_TRUE(user->waitForText(*progress, QStringLiteral("Com:") + address.toString()));
        ASSERT_TRUE(user->clickText(*progress, search::kClose));
        ASSERT_TRUE(user->waitForNoWindow(search::kTitle));
        // Each row of the list holds its box.
        for (const QHostAddress& address : boxAddresses())
            EXPECT_TRUE(user->waitForText(hardwareWindow, address.toString())) << address.toString().toStdString();
    }

    QList<QHostAddress> boxAddresses() const
    {
        QList<QHostAddress> addresses;
        for (int box = 0; box < boxes->count(); ++box)
            addresses << boxes->box(box).record.address;
        return addresses;
    }
    bool everyBox(const std::function<bool(int)>& holds) const
    {
        for (int box = 0; box < boxes->count(); ++box)
            if (!holds(box))
                return false;
        return true;
    }

    // A click on the brightness slider right of its label, beside its handle: one
    // step, down unless it is at its lowest.
    void clickBesideBrightnessHandle()
    {
        const std::optional<QRect> label = user->waitForText(panelWindow, panel::kLuminance);
        ASSERT_TRUE(label);
        std::optional<DesktopUser::Handle> handle;
        ASSERT_TRUE(
            waitUntil([&] { return (handle = user->shownHandleRightOf(*label, panelWindow.right())).has_value(); }))
            << "no brightness slider";
        const QPoint beside = handle->roomBefore ? QPoint(handle->place.left() - 4, handle->place.center().y())
                                                 : QPoint(handle->place.right() + 4, handle->place.center().y());
        user->click(beside, kLeftButton);
    }

    // After "All Parameters" or "SaveToHW" to every box: each box took its
    // own frames of the command, once, and the parameter block as the mode has it.
    void expectEachBoxsOwnFramesOnce(bool parametersToEveryBox, int chosen)
    {
        for (int box = 0; box < boxes->count(); ++box) {
            SCOPED_TRACE(testing::Message() << "box " << box);
            EXPECT_EQ(countOf(box, kParameterBlock), parametersToEveryBox || box == chosen ? 1 : 0);
            EXPECT_EQ(countOf(box, kApply), 1);
            EXPECT_EQ(countOf(box, kPlaces), countOf(0, kPlaces)) << "the same places to each box";
            EXPECT_GT(countOf(box, kPlaces), 0);
            for (const QByteArray& frame : boxes->tcpFrames(box)) {
                if (uchar(frame.at(8)) == kParameterBlock || uchar(frame.at(8)) == kApply) {
                    EXPECT_EQ(uchar(frame.at(4)) & 0x0F, boxes->box(box).cardAddress) << "another box's frame";
                }
            }
        }
    }

    // "Screen Setting" with its access code: the receiving-card panel, once it shows its pages.
    void openPanel()
    {
        ASSERT_TRUE(user->clickText(hardwareWindow, hardware::kScreenSetting));
        ASSERT_NO_FATAL_FAILURE(enterAccessCode(QStringLiteral("361")));
        const std::optional<QRect> shown = user->waitForWindow(panel::kTitle);
        ASSERT_TRUE(shown) << "no receiving-card panel";
        panelWindow = *shown;
        ASSERT_TRUE(user->waitForText(panelWindow, panel::kScanBoardTab));
    }

    // A page of the brightness slider, which the boxes reached take, then "SendToHW"
    // with "All Parameters".
    void brightnessThenAllParameters(const QList<int>& reached)
    {
        const std::optional<QRect> label = user->waitForText(panelWindow, panel::kLuminance);
        ASSERT_TRUE(label);
        ASSERT_NO_FATAL_FAILURE(stepBrightness(*label));
        const auto took = [&](int box) { return countOf(box, kBrightness) > 0; };
        ASSERT_TRUE(waitUntil([&] { return std::all_of(reached.cbegin(), reached.cend(), took); }, kLongWaitMs))
            << "no brightness";
        ASSERT_NO_FATAL_FAILURE(sendAllParameters());
    }

    // In working mode 13, "1/4" from the scan modes right of their label, which
    // start with "Static": the wheel steps through them, as a person may. (A list
    // opened by a click takes the click's release for a choice when the machine is
    // so busy that the release comes late, and closes at once.)
    void chooseQuarterScan()
    {
        const std::optional<QRect> label = user->waitForText(panelWindow, panelW1::kScanMode);
        ASSERT_TRUE(label);
        const QRect row(QPoint(label->right() + 1, label->top() - label->height()),
                        QPoint(panelWindow.right(), label->bottom() + label->height()));
        const std::optional<QRect> modes = user->waitForText(row, panelW1::kStatic);
        ASSERT_TRUE(modes);
        // A step at a time: turns that arrive together may reach the list as one.
        for (int item = 0; item < panelW1::kItemsToQuarterScan; ++item) {
            const QImage before = user->look(row);
            user->click(modes->center(), kWheelDown);
            ASSERT_TRUE(waitUntil([&] { return user->look(row) != before; })) << "the list stayed at step " << item;
        }
        ASSERT_TRUE(user->waitForText(row, panelW1::kQuarterScan));
    }

    // "SendToHW" and, in the send dialog as it opens, "Send".
    void sendAllParameters()
    {
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_TRUE(user->clickTextUntil(panelWindow, panel::kSendToHw,
                                         [this] { return user->shownWindow(sendDialog::kTitle).has_value(); }));
        const std::optional<QRect> send = user->waitForWindow(sendDialog::kTitle);
        ASSERT_TRUE(send);
        const std::optional<QRect> button = user->waitForText(*send, sendDialog::kSend, 2);
        ASSERT_TRUE(button);
        ASSERT_TRUE(user->clickUntil(button->center(), kLeftButton,
                                     [this] { return !user->shownWindow(sendDialog::kTitle).has_value(); }));
    }

    // The box took the brightness, then the parameters in one batch, then the full brightness.
    void expectParametersAfterTheBrightness(int box)
    {
        SCOPED_TRACE(box);
        const QList<uchar> got = commands(box);
        const int brightness = got.indexOf(kBrightness);
        ASSERT_GE(brightness, 0) << "no brightness";
        const int block = got.indexOf(kParameterBlock, brightness);
        ASSERT_GT(block, brightness) << "no parameter block after the brightness";
        EXPECT_TRUE(got.mid(brightness, block - brightness).contains(kColourOrder));
        EXPECT_TRUE(got.mid(brightness, block - brightness).contains(kColourMaxima));
        const int apply = got.indexOf(kApply, block);
        EXPECT_GT(apply, block) << "no apply after the parameter block";
        ASSERT_FALSE(payloadsOf(boxes->tcpFrames(box), kBrightness).isEmpty());
        EXPECT_EQ(uchar(payloadsOf(boxes->tcpFrames(box), kBrightness).last().at(1)), kFullBrightness);
        EXPECT_EQ(got.last(), kBrightness);
        EXPECT_GT(got.lastIndexOf(kBrightness), apply);
    }

    // The panel closed without saving, and the hardware window too.
    void closePanelAndHardware()
    {
        ASSERT_TRUE(user->clickText(panelWindow, panel::kClose));
        const std::optional<QRect> question = user->waitForWindow(closeQuestion::kTitle);
        ASSERT_TRUE(question);
        ASSERT_TRUE(user->clickText(*question, closeQuestion::kNo));
        ASSERT_TRUE(user->waitForNoWindow(panel::kTitle));
        ASSERT_TRUE(user->clickText(hardwareWindow, hardware::kClose));
        ASSERT_TRUE(user->waitForNoWindow(hardware::kTitle));
    }

    // The player's cluster command, "Facility Relevancy" and its access code.
    void openClusterRelevance()
    {
        command(QByteArray::fromHex("1801") + QByteArray("Front").leftJustified(10, '\0')
                + QByteArray::fromHex("0100000000"));
        const std::optional<QRect> managementWindow = user->waitForWindow(management::kTitle);
        ASSERT_TRUE(managementWindow);
        ASSERT_TRUE(user->clickText(*managementWindow, management::kRelevancy));
        ASSERT_NO_FATAL_FAILURE(enterAccessCode(QStringLiteral("735")));
        const std::optional<QRect> relevanceShown = user->waitForWindow(relevance::kTitle);
        ASSERT_TRUE(relevanceShown);
        relevanceWindow = *relevanceShown;
        ASSERT_TRUE(waitUntil([this] { return boxes->isLinked(0); }, kLongWaitMs)) << "the first box is linked";
    }

    // The middle of the field right of its label, the last showing of it in the
    // part of the window (the list's column of that name, when it shows, is above).
    std::optional<QPoint> fieldOf(const QRect& part, const QString& label) const
    {
        if (!user->waitForText(part, label))
            return std::nullopt;
        const QRect shown = user->shownTexts(part, label).last();
        return QPoint((shown.right() + relevanceWindow.right()) / 2, shown.center().y());
    }

    // The part of the relevance window above its nth "Apply", down from the one before.
    std::optional<QRect> partAboveApply(int nth) const
    {
        const std::optional<QRect> apply = user->waitForText(relevanceWindow, relevance::kApply, nth);
        if (!apply)
            return std::nullopt;
        const int top = nth > 1 ? user->shownTexts(relevanceWindow, relevance::kApply).at(nth - 2).bottom()
                                : relevanceWindow.top();
        return QRect(QPoint(relevanceWindow.left(), top), QPoint(relevanceWindow.right(), apply->top()));
    }

    // The row of the box at the address chosen, its name replaced and applied.
    void rename(const QHostAddress& address, const QString& name)
    {
        ASSERT_TRUE(user->clickText(relevanceWindow, address.toString()));
        const std::optional<QRect> form = partAboveApply(1);
        ASSERT_TRUE(form);
        const std::optional<QPoint> field = fieldOf(*form, relevance::kName);
        ASSERT_TRUE(field);
        ASSERT_NO_FATAL_FAILURE(typeInto(relevance::kTitle, *field, name));
        ASSERT_TRUE(user->clickText(relevanceWindow, relevance::kApply, 1));
    }

    // The chosen box's wired address, as typed, applied: the advanced view shows
    // it between the name's "Apply" and its own.
    void moveTo(const QString& typed)
    {
        ASSERT_TRUE(user->clickText(relevanceWindow, relevance::kAdvance));
        const std::optional<QRect> wired = partAboveApply(2);
        ASSERT_TRUE(wired) << "no wired address";
        const std::optional<QPoint> field = fieldOf(*wired, relevance::kAddress);
        ASSERT_TRUE(field);
        ASSERT_NO_FATAL_FAILURE(typeInto(relevance::kTitle, *field, typed));
        ASSERT_TRUE(user->clickText(relevanceWindow, relevance::kApply, 2));
    }

    const QHostAddress second{QStringLiteral("192.0.2.3")};
    const QHostAddress third{QStringLiteral("192.0.2.4")};
    const QHostAddress moved{QStringLiteral("192.0.2.23")};
    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<VethTestbed> bed;
    std::unique_ptr<PlayerBoxSimulator> boxes;
    // How long the program gives a box to answer; 0 leaves the program's own wait.
    int replyMs = kReplyMs;
    localsocket::LocalServer player;
    QLocalSocket* link = nullptr;
    std::unique_ptr<DesktopUser> user;
    QProcess quenmar;
    QRect hardwareWindow;
    QRect panelWindow;
    QRect relevanceWindow;
    // The serial port the program's settings name, when a test has a sending card on one.
    QString serialPort;
    // Whether the hardware configuration holds the sending cards' part, as the program
    // saves it; one written by hand or by an older program may not.
    bool sendingCardPart = true;
    // The boxes' screens, in box order, where a test names them ("Front" otherwise).
    QList<QByteArray> screenNames;
};

TEST_F(PlayerBoxRoadSystemTest, PlayerBoxesInWorkingMode2GetWhatTheWindowsSendEachTheirOwn)
{
    ASSERT_NO_FATAL_FAILURE(start(2, "KV-WX2"));
    ASSERT_NO_FATAL_FAILURE(searchBoxes(false));

    // The chosen box's link, and the panel.
    ASSERT_TRUE(user->clickText(hardwareWindow, second.toString()));
    ASSERT_TRUE(waitUntil([this] { return boxes->isLinked(1); }, kLongWaitMs)) << "the link follows the chosen row";
    ASSERT_NO_FATAL_FAILURE(openPanel());

    // The screen size on the sending-board page: the second box shows its own
    // screen, which "Set" sends back as it stands; then a new width.
    ASSERT_TRUE(user->clickText(panelWindow, panel::kBoxVersion, 2));
    ASSERT_TRUE(user->clickText(panelWindow, panel::kScreenSize));
    const std::optional<QRect> width = user->waitForText(panelWindow, panel::kScreenWidth);
    ASSERT_TRUE(width) << "the page does not show the box's screen";
    ASSERT_TRUE(user->clickText(panelWindow, panel::kSet, 2));
    ASSERT_TRUE(waitUntil([this] { return countOf(1, kBoxParameters) == 1 && countOf(0, kBoxParameters) == 1; },
                          kLongWaitMs));
    ASSERT_NO_FATAL_FAILURE(settle());
    SendCardParameterBlock shown = blockOf(boxes->box(1).record.parameterBlock);
    EXPECT_EQ((QList<int>{shown.screen_xpos, shown.screen_ypos, shown.screen_width, shown.screen_height}),
              (QList<int>{32, 8, 320, 160}))
        << "the page showed the box's screen";
    ASSERT_NO_FATAL_FAILURE(typeInto(panel::kTitle, width->center(), QStringLiteral("640")));
    user->press(XK_Tab);
    ASSERT_TRUE(user->waitForText(panelWindow, QStringLiteral("640")));
    ASSERT_TRUE(user->clickText(panelWindow, panel::kSet, 2));
    ASSERT_TRUE(waitUntil([this] { return countOf(1, kBoxParameters) == 2; }, kLongWaitMs));
    ASSERT_NO_FATAL_FAILURE(settle());
    shown = blockOf(boxes->box(1).record.parameterBlock);
    EXPECT_EQ(shown.screen_width, 640);
    EXPECT_EQ(shown.screen_height, 160);
    EXPECT_EQ(blockOf(boxes->box(0).record.parameterBlock).screen_xpos, 16) << "the first box keeps its own";

    // The brightness first, then "All Parameters" with "Send Card: All": both boxes.
    ASSERT_TRUE(user->clickText(panelWindow, panel::kScanBoardTab));
    boxes->forgetFrames();
    ASSERT_NO_FATAL_FAILURE(brightnessThenAllParameters({0, 1}));
    ASSERT_TRUE(waitUntil([this] { return commands(0).endsWith(kBrightness) && commands(1).endsWith(kBrightness)
                                          && countOf(0, kApply) > 0 && countOf(1, kApply) > 0; },
                          kLongWaitMs))
        << "box 1: " << commands(0).size() << " frames, box 2: " << commands(1).size();
    for (int box : {0, 1})
        expectParametersAfterTheBrightness(box);
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_NO_FATAL_FAILURE(closePanelAndHardware());

    // The cluster settings go to the box of the chosen row.
    ASSERT_NO_FATAL_FAILURE(openClusterRelevance());
    boxes->forgetFrames();
    ASSERT_NO_FATAL_FAILURE(rename(second, QStringLiteral("Lobby")));
    ASSERT_TRUE(waitUntil([this] { return boxes->box(1).record.playerName == "Lobby"; }, kLongWaitMs));
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(countOf(0, kSettings), 0) << "the first box got the second's name";
    EXPECT_EQ(boxes->box(0).record.playerName, QByteArray("Player 1"));

    // A wired address typed with the field's zeros: the box moves there and the
    // link follows it, in decimal.
    ASSERT_NO_FATAL_FAILURE(moveTo(QStringLiteral("192.000.002.023")));
    ASSERT_TRUE(waitUntil([this] { return boxes->box(1).record.address == moved; }, kLongWaitMs));
    ASSERT_TRUE(waitUntil([this] { return boxes->isLinked(1); }, kLongWaitMs)) << "not linked at 192.0.2.23";
    ASSERT_NO_FATAL_FAILURE(rename(moved, QStringLiteral("Moved")));
    ASSERT_TRUE(waitUntil([this] { return boxes->box(1).record.playerName == "Moved"; }, kLongWaitMs));
    ASSERT_NO_FATAL_FAILURE(settle());

    // A box that falls silent: the window says so and stays usable.
    boxes->setSilent(0, true);
    ASSERT_NO_FATAL_FAILURE(rename(bed->peerAddress(), QStringLiteral("Quiet")));
    ASSERT_NO_FATAL_FAILURE(answerNotice());
    EXPECT_EQ(logged(QStringLiteral("no answer from the player box (\"192.0.2.2\")")), 1);
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_NO_FATAL_FAILURE(rename(moved, QStringLiteral("Again")));
    EXPECT_TRUE(waitUntil([this] { return boxes->box(1).record.playerName == "Again"; }, kSilenceMs));
}

TEST_F(PlayerBoxRoadSystemTest, W1BoxesInWorkingMode13GetWhatTheWindowsSendToTheChosenOne)
{
    ASSERT_NO_FATAL_FAILURE(start(13, "KV-W1"));
    ASSERT_NO_FATAL_FAILURE(searchBoxes(true));
    ASSERT_TRUE(user->clickText(hardwareWindow, second.toString()));
    ASSERT_TRUE(waitUntil([this] { return boxes->isLinked(1); }, kLongWaitMs)) << "the link follows the chosen row";
    ASSERT_NO_FATAL_FAILURE(openPanel());

    // A scan mode the W1 card can drive, the brightness, then "All Parameters":
    // the chosen box's card takes them, the other box nothing.
    boxes->forgetFrames();
    ASSERT_NO_FATAL_FAILURE(chooseQuarterScan());
    ASSERT_NO_FATAL_FAILURE(brightnessThenAllParameters({1}));
    ASSERT_TRUE(waitUntil([this] { return countOf(1, kApply) > 0 && commands(1).endsWith(kBrightness); },
                          kLongWaitMs))
        << "box 2: " << commands(1).size() << " frames";
    expectParametersAfterTheBrightness(1);
    // The other box takes its own places and apply over its own link, not the parameters.
    EXPECT_EQ(countOf(0, kParameterBlock), 0) << "the other box";
    EXPECT_EQ(countOf(0, kApply), 1) << "the other box";
    EXPECT_EQ(countOf(1, kApply), 1) << "the chosen box, its own apply alone";
    ASSERT_NO_FATAL_FAILURE(settle());

    // "SaveToHW": the chosen box's card saves, once; the other box is not asked.
    boxes->forgetFrames();
    ASSERT_TRUE(user->clickTextUntil(panelWindow, panel::kSaveToHw, [this] { return countOf(1, kSave) > 0; }));
    const std::optional<QRect> saved = user->waitForWindow(notice::kTitle);
    ASSERT_TRUE(saved) << "the save is not reported";
    EXPECT_TRUE(user->waitForText(*saved, QStringLiteral("Save Succeed!")));
    ASSERT_NO_FATAL_FAILURE(answerNotice());
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(commands(1), QList<uchar>{kSave});
    EXPECT_TRUE(boxes->tcpFrames(0).isEmpty()) << "the other box";

    // The chosen box falls silent: the window says so, and the other box is
    // still reached once chosen in the panel.
    boxes->setSilent(1, true);
    boxes->forgetFrames();
    const std::optional<QRect> brightness = user->waitForText(panelWindow, panel::kLuminance);
    ASSERT_TRUE(brightness);
    ASSERT_NO_FATAL_FAILURE(stepBrightness(*brightness));
    ASSERT_NO_FATAL_FAILURE(answerNotice());
    EXPECT_EQ(logged(QStringLiteral("no answer from the player box (\"192.0.2.3\")")), 1);
    ASSERT_TRUE(user->clickText(panelWindow, bed->peerAddress().toString()));
    // The panel shows that box's card and sends it nothing for the showing; the
    // wait it shows meanwhile takes every click.
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(countOf(0, kColourOrder), 0) << "showing the box's card sent it its colour order";
    ASSERT_NO_FATAL_FAILURE(stepBrightness(*brightness));
    EXPECT_TRUE(waitUntil([this] { return countOf(0, kBrightness) > 0; }, kSilenceMs));
}

// Three boxes, "All" of them chosen: a click beside the brightness handle is one
// step, one frame per box; "All Parameters" and "SaveToHW" give each box
// its own frames, once.
TEST_F(PlayerBoxRoadSystemTest, ThreeBoxesInWorkingMode2EachGetTheirOwnFramesOnce)
{
    ASSERT_NO_FATAL_FAILURE(start(2, "KV-WX2", 3));
    ASSERT_NO_FATAL_FAILURE(searchBoxes(false));
    ASSERT_NO_FATAL_FAILURE(openPanel());
    ASSERT_TRUE(user->clickText(panelWindow, panel::kScanBoardTab));

    boxes->forgetFrames();
    ASSERT_NO_FATAL_FAILURE(clickBesideBrightnessHandle());
    ASSERT_TRUE(waitUntil([this] { return everyBox([this](int box) { return countOf(box, kBrightness) > 0; }); },
                          kLongWaitMs))
        << "no brightness";
    ASSERT_NO_FATAL_FAILURE(settle());
    for (int box = 0; box < boxes->count(); ++box)
        EXPECT_EQ(countOf(box, kBrightness), 1) << "box " << box << ": one click, one step";

    boxes->forgetFrames();
    ASSERT_NO_FATAL_FAILURE(sendAllParameters());
    ASSERT_TRUE(waitUntil([this] { return everyBox([this](int box) { return commands(box).endsWith(kBrightness); }); },
                          kLongWaitMs));
    ASSERT_NO_FATAL_FAILURE(settle());
    expectEachBoxsOwnFramesOnce(true, -1);

    boxes->forgetFrames();
    ASSERT_TRUE(user->clickTextUntil(panelWindow, panel::kSaveToHw, [this] { return countOf(0, kSave) > 0; }));
    ASSERT_TRUE(waitUntil([this] { return everyBox([this](int box) { return countOf(box, kSave) > 0; }); },
                          kLongWaitMs));
    const std::optional<QRect> saved = user->waitForWindow(notice::kTitle);
    ASSERT_TRUE(saved) << "the save is not reported";
    EXPECT_TRUE(user->waitForText(*saved, QStringLiteral("Save Succeed!")));
    ASSERT_NO_FATAL_FAILURE(answerNotice());
    ASSERT_NO_FATAL_FAILURE(settle());
    for (int box = 0; box < boxes->count(); ++box)
        EXPECT_EQ(commands(box), QList<uchar>{kSave}) << "box " << box;
}

// The player's project sent to three boxes from the cluster window (the player's
// commands 0x18 and 0x19): the first box's FTP takes it, the second's refuses the
// login, and the third box's screen has no folder in the project. Each failure is
// said once, naming its box and why; the first box is served and told, and the
// send ends with one message naming the two boxes that did not get their project.
TEST_F(PlayerBoxRoadSystemTest, AClusterSendTellsEachBoxThatDidNotGetItsProjectAndServesTheOthers)
{
    screenNames = {"Front", "Front", "Side"};
    ASSERT_NO_FATAL_FAILURE(startProgram(2, "KV-WX2", 3));
    const QString project = home.path(QStringLiteral("project"));
    ASSERT_TRUE(QDir().mkpath(project + QStringLiteral("/Front/KVLEDData_1")));
    QFile program(project + QStringLiteral("/Front/KVLEDData_1/program.xml"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly) && program.write("<program/>") == 10);
    program.close();
    QTemporaryDir served;
    QTemporaryDir refusing;
    ASSERT_TRUE(served.isValid() && refusing.isValid());
    std::unique_ptr<LocalFtpServer> ftp[2];
    {
        NetnsScope inPeer(bed->peerNamespace());
        ASSERT_TRUE(inPeer.entered());
        ftp[0] = std::make_unique<LocalFtpServer>(bed->peerAddress(), 21, QStringLiteral("root"),
                                                  QStringLiteral("quvrin586"), served.path());
        ftp[1] = std::make_unique<LocalFtpServer>(second, 21, QStringLiteral("root"),
                                                  QStringLiteral("changed-on-the-box"), refusing.path());
    }
    for (const auto& server : ftp)
        ASSERT_TRUE(server->isListening()) << server->error().toStdString();

    command(QByteArray::fromHex("1802") + QByteArray("Front").leftJustified(10, '\0')
            + QByteArray::fromHex("0100000000") + QByteArray("Side").leftJustified(10, '\0')
            + QByteArray::fromHex("0200000000"));
    const std::optional<QRect> window = user->waitForWindow(management::kTitle);
    ASSERT_TRUE(window) << "no cluster window";
    // The boxes that answered its search within a moment are listed; "Refresh" asks again.
    const auto listed = [&] {
        const QList<QHostAddress> addresses = boxAddresses();
        return std::all_of(addresses.cbegin(), addresses.cend(), [&](const QHostAddress& address) {
            return user->shownText(*window, address.toString()).has_value();
        });
    };
    for (int refreshes = 0; !waitUntil(listed, brightness::kListedMs); ++refreshes) {
        ASSERT_LT(refreshes, brightness::kRefreshes) << "the boxes are not listed";
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_TRUE(user->clickText(*window, management::kRefresh));
    }
    const QByteArray path = project.toUtf8();
    ASSERT_LT(path.size(), kLinkFrameSize - 1);
    command(QByteArray::fromHex("19") + path);

    const std::optional<QRect> account = user->waitForWindow(notice::kTitle);
    ASSERT_TRUE(account) << "the send's end is not told";
    for (const QHostAddress& missed : {second, third})
        EXPECT_TRUE(user->waitForText(*account, missed.toString())) << missed.toString().toStdString();
    EXPECT_FALSE(user->shownText(*account, QStringLiteral("Player 1")).has_value()) << "the served box is not named";
    user->snapshot(QStringLiteral("cluster-account"));
    ASSERT_NO_FATAL_FAILURE(answerNotice());

    QFile arrived(served.path() + QStringLiteral("/root/project/KVLEDData_1/program.xml"));
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly)) << "the first box did not get its project";
    EXPECT_EQ(arrived.readAll(), QByteArray("<program/>"));
    EXPECT_TRUE(waitUntil([this] { return boxes->box(0).ftpState == 1; }, kLongWaitMs)) << "the box is told";
    EXPECT_FALSE(QFileInfo::exists(refusing.path() + QStringLiteral("/root/project")));
    EXPECT_EQ(boxes->box(1).ftpState, -1);
    EXPECT_EQ(boxes->box(2).ftpState, -1);
    const QString missed = QStringLiteral("the project does not reach the player box");
    EXPECT_EQ(logged(missed), 2);
    EXPECT_EQ(logged(missed + QStringLiteral(" 192.0.2.3 (Player 2) - Login denied")), 1) << logText().toStdString();
    EXPECT_EQ(logged(missed + QStringLiteral(" 192.0.2.4 (Player 3) - no folder ") + project
                     + QStringLiteral("/Side/KVLEDData_1")),
              1);
    EXPECT_FALSE(logText().contains(QStringLiteral("quvrin586")));
    // The window is free again: its rows show where each box stands.
    EXPECT_TRUE(user->waitForText(*window, QStringLiteral("Finish")));
    EXPECT_EQ(user->shownTexts(*window, QStringLiteral("Error")).size(), 2);
}

// The player's brightness window (its command 0x15 02), in working mode 1 with a
// sending card on a serial line, in working mode 2 with three boxes, the second
// unticked, and in working mode 13 with two: a click
// beside the bar's handle, a turn of the wheel over it and a drag each send every
// ticked box, once, the brightness the bar settled at, and an unticked box
// nothing; each row then shows what its box got. Counted at the boxes. (The bar
// takes no keys: a scroll bar never has the focus.)
class BrightnessWindowTest : public PlayerBoxRoadSystemTest, public ::testing::WithParamInterface<int> {
protected:
    // Every box answers here: on a busy machine an answer later than the short wait
    // would bring a second send of the same frame, counted as a second gesture.
    BrightnessWindowTest() { replyMs = 0; }

    bool serial() const { return GetParam() == 1; }

    // Working mode 1: the sending card at the far end of a pty pair, named in the
    // program's settings. Without it the far end hears every frame and answers none.
    void plugCardIn(bool withCard = true)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        SendingCardSimulator::Card one;
        one.reply = SendingCardSimulator::Reply::AcknowledgeJoined;
        const QList<SendingCardSimulator::Card> cards = withCard ? QList<SendingCardSimulator::Card>{one}
                                                                 : QList<SendingCardSimulator::Card>{};
        card = std::make_unique<SendingCardSimulator>(line.deviceEnd(), cards);
        ASSERT_TRUE(card->isOpen());
        QObject::connect(card.get(), &SendingCardSimulator::frameReceived, &cardGot, &FrameLog::add);
        serialPort = line.hostEnd();
    }

    // Opens the window and waits until it lists the boxes. The window lists what
    // answered its search when the search ends, which the boxes hear: only then has
    // it taken a click on "Refresh". Before, the rows the search before listed still
    // show, and the click, once taken, clears them and puts up the wait window,
    // which takes the next click.
    void openBrightnessWindow()
    {
        command(QByteArray::fromHex("1502"));
        const std::optional<QRect> shown = user->waitForWindow(brightness::kTitle);
        ASSERT_TRUE(shown) << "no brightness window";
        window = *shown;
        const std::optional<QRect> label = user->waitForText(window, brightness::kBar);
        ASSERT_TRUE(label);
        bar = *label;
        if (serial())
            return;
        // The boxes that answered its search within a moment are listed; "Refresh" asks again.
        const auto listed = [this] {
            const QList<QHostAddress> addresses = boxAddresses();
            return std::all_of(addresses.cbegin(), addresses.cend(), [this](const QHostAddress& address) {
                return user->shownText(window, address.toString()).has_value();
            });
        };
        // Found before the pointer is over it: then it shows another colour.
        const std::optional<QRect> refresh = user->waitForText(window, brightness::kRefresh);
        ASSERT_TRUE(refresh);
        // The searches started before the one waited for: the window's own is the first.
        int before = 0;
        const auto started = [&] { return searchesHeard(0).count(kSearchStart) > before; };
        const auto ended = [&] { return started() && searchesHeard(0).last() == kSearchEnd; };
        for (int refreshes = 0;; ++refreshes) {
            ASSERT_TRUE(waitUntil(ended, kLongWaitMs)) << "the window's search does not end";
            ASSERT_NO_FATAL_FAILURE(settle());
            if (waitUntil(listed, brightness::kListedMs))
                return;
            user->snapshot(QStringLiteral("unlisted-%1").arg(refreshes));
            ASSERT_LT(refreshes, brightness::kRefreshes) << "the boxes are not listed";
            before = searchesHeard(0).count(kSearchStart);
            ASSERT_TRUE(user->clickUntil(refresh->center(), kLeftButton, started));
        }
    }

    // Unticks the box's row: its tick box is the row's first cell. The row is
    // clicked until the window has the keys.
    void untick(const QHostAddress& address)
    {
        const std::optional<QRect> row = user->waitForText(window, address.toString());
        ASSERT_TRUE(row);
        ASSERT_TRUE(user->focus(brightness::kTitle, row->center()));
        for (int column = 0; column < 3; ++column)
            user->press(XK_Left);
        user->press(XK_space);
    }

    std::optional<DesktopUser::Handle> handle() const
    {
        std::optional<DesktopUser::Handle> shown;
        waitUntil([&] { return (shown = user->shownHandleRightOf(bar, window.right())).has_value(); });
        return shown;
    }

    // A click beside the handle, up while the bar can go up: a page step.
    void clickBesideHandle()
    {
        const std::optional<DesktopUser::Handle> shown = handle();
        ASSERT_TRUE(shown) << "no brightness bar";
        const QPoint beside = shown->roomAfter ? QPoint(shown->place.right() + 4, shown->place.center().y())
                                               : QPoint(shown->place.left() - 4, shown->place.center().y());
        user->click(beside, kLeftButton);
    }

    // A drag of the handle a stretch along the bar, up while it can go up.
    void dragHandle()
    {
        const std::optional<DesktopUser::Handle> shown = handle();
        ASSERT_TRUE(shown) << "no brightness bar";
        const QPoint from = shown->place.center();
        user->drag(from, from + QPoint(shown->roomAfter ? 40 : -40, 0), kLeftButton);
    }

    // What each box (in working mode 1, the sending card) got of the brightness, in order.
    QList<int> brightnessOf(int box) const
    {
        QList<int> values;
        const QList<QByteArray> frames = serial() ? cardGot.frames : boxes->tcpFrames(box);
        for (const QByteArray& payload : payloadsOf(frames, kBrightness))
            values << uchar(payload.at(1));
        return values;
    }

    // After a gesture: every ticked box has got one brightness more, the same for
    // each, and an unticked box none; the gesture moved the bar. The value sent.
    void expectOneBrightnessEach(const QList<int>& ticked, int gestures, const char* gesture)
    {
        SCOPED_TRACE(gesture);
        const auto sent = [&] {
            return std::all_of(ticked.cbegin(), ticked.cend(),
                               [&](int box) { return brightnessOf(box).size() >= gestures; });
        };
        ASSERT_TRUE(waitUntil(sent, kLongWaitMs)) << "not every ticked box got the brightness";
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_TRUE(user->waitForText(window, brightness::kOpen)) << "the walk over the boxes does not end";
        user->snapshot(QStringLiteral("brightness-%1").arg(gestures));
        const int value = brightnessOf(ticked.first()).last();
        for (int box = 0; box < (serial() ? 1 : boxes->count()); ++box) {
            SCOPED_TRACE(testing::Message() << "box " << box);
            if (serial()) {
                EXPECT_EQ(brightnessOf(box).size(), gestures) << "one frame per gesture";
                continue;
            }
            if (!ticked.contains(box)) {
                EXPECT_TRUE(brightnessOf(box).isEmpty()) << "an unticked box";
                continue;
            }
            EXPECT_EQ(brightnessOf(box).size(), gestures) << "one frame per gesture";
            EXPECT_EQ(brightnessOf(box).last(), value) << "the same brightness to each box";
            const QString shownValue = QStringLiteral("%1%").arg(value * 100 / 255);
            EXPECT_TRUE(waitUntil([&] { return user->shownText(window, shownValue).has_value(); }))
                << "the rows show what the boxes got: " << shownValue.toStdString();
        }
        if (gestures > 1) {
            EXPECT_NE(value, brightnessOf(ticked.first()).at(gestures - 2)) << "the bar moved";
        }
    }

    QRect window;
    QRect bar;
    PtyPair line;
    std::unique_ptr<SendingCardSimulator> card;
    FrameLog cardGot;
};

TEST_P(BrightnessWindowTest, EachGestureSendsTheTickedBoxesOnceWhatTheBarSettledAt)
{
    const int workingMode = GetParam();
    const bool w1 = workingMode == 13;
    if (serial()) {
        ASSERT_NO_FATAL_FAILURE(plugCardIn());
    }
    ASSERT_NO_FATAL_FAILURE(startProgram(workingMode, w1 ? "KV-W1" : "KV-WX2", w1 ? 2 : 3));
    ASSERT_NO_FATAL_FAILURE(openBrightnessWindow());
    QList<int> ticked{0, 1};
    if (serial()) {
        ticked = {0};
        cardGot.frames.clear();
    } else if (!w1) {
        ASSERT_NO_FATAL_FAILURE(untick(second));
        ticked = {0, 2};
    }
    boxes->forgetFrames();

    // The gestures move the bar up while they can: below the lowest brightness the
    // boxes take, a step down sends what the step before did.
    ASSERT_NO_FATAL_FAILURE(clickBesideHandle());
    ASSERT_NO_FATAL_FAILURE(expectOneBrightnessEach(ticked, 1, "a click beside the handle"));

    // A turn of the wheel over the handle: a step.
    const std::optional<DesktopUser::Handle> shown = handle();
    ASSERT_TRUE(shown);
    user->click(shown->place.center(), shown->roomAfter ? kBrightnessUp : kBrightnessDown);
    ASSERT_NO_FATAL_FAILURE(expectOneBrightnessEach(ticked, 2, "a turn of the wheel"));

    ASSERT_NO_FATAL_FAILURE(dragHandle());
    ASSERT_NO_FATAL_FAILURE(expectOneBrightnessEach(ticked, 3, "a drag"));
}

std::string workingModeName(const ::testing::TestParamInfo<int>& mode)
{
    return QStringLiteral("WorkingMode%1").arg(mode.param).toStdString();
}

INSTANTIATE_TEST_SUITE_P(WorkingModes, BrightnessWindowTest, ::testing::Values(1, 2, 13),
                         workingModeName);

// Working mode 13 with three W1 boxes: the window's own search starts the boxes'
// W1 receiving-card flow again, which points the shared link at one box after the
// other on its own timers while the window walks the ticked rows. With the first
// row unticked, a click beside the handle and a drag each reach the second and
// third boxes once and the first nothing; the player's brightness command then
// reaches each box once.
class W1BrightnessWindowTest : public BrightnessWindowTest {};

TEST_P(W1BrightnessWindowTest, EachTickedBoxGetsEachValueOnceWhileTheW1FlowMovesTheLink)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(GetParam(), "KV-W1", 3));
    ASSERT_NO_FATAL_FAILURE(openBrightnessWindow());
    ASSERT_NO_FATAL_FAILURE(untick(bed->peerAddress()));
    const QList<int> ticked{1, 2};
    boxes->forgetFrames();

    ASSERT_NO_FATAL_FAILURE(clickBesideHandle());
    ASSERT_NO_FATAL_FAILURE(expectOneBrightnessEach(ticked, 1, "a click beside the handle"));
    ASSERT_NO_FATAL_FAILURE(dragHandle());
    ASSERT_NO_FATAL_FAILURE(expectOneBrightnessEach(ticked, 2, "a drag"));

    // The player's command walks every box through a window of its own.
    boxes->forgetFrames();
    constexpr int kPlayersValue = 100;
    command(QByteArray::fromHex("1E") + QByteArray(1, char(kPlayersValue)));
    ASSERT_TRUE(waitUntil([this] { return everyBox([this](int box) { return !brightnessOf(box).isEmpty(); }); },
                          kLongWaitMs))
        << "not every box got the player's brightness";
    ASSERT_NO_FATAL_FAILURE(settle());
    for (int box = 0; box < boxes->count(); ++box)
        EXPECT_EQ(brightnessOf(box), QList<int>{kPlayersValue}) << "box " << box;
}

INSTANTIATE_TEST_SUITE_P(WorkingMode13, W1BrightnessWindowTest, ::testing::Values(13), workingModeName);

// Working mode 1, the sending card at full brightness, as the program's record of it
// holds: the window opens with the bar at 100 %, and a click right of its handle
// sends a brightness near full, or nothing, never the floor that darkens the wall.
// A click left of the handle after it, a step down, ends what the first could send.
class BrightnessWindowOpensAtTheCardsTest : public BrightnessWindowTest {};

TEST_P(BrightnessWindowOpensAtTheCardsTest, AClickRightOfTheHandleSendsNearFullBrightnessOrNothing)
{
    ASSERT_NO_FATAL_FAILURE(plugCardIn());
    ASSERT_NO_FATAL_FAILURE(startProgram(GetParam(), "KV-WX2", 2));
    ASSERT_NO_FATAL_FAILURE(openBrightnessWindow());
    std::optional<DesktopUser::Handle> shown = handle();
    ASSERT_TRUE(shown) << "no brightness bar";
    user->snapshot(QStringLiteral("brightness-opened"));
    EXPECT_FALSE(shown->roomAfter) << "the bar does not open at 100 %";
    EXPECT_TRUE(shown->roomBefore);
    cardGot.frames.clear();

    user->click(QPoint(shown->place.right() + 4, shown->place.center().y()), kLeftButton);
    shown = handle();
    ASSERT_TRUE(shown);
    user->click(QPoint(shown->place.left() - 4, shown->place.center().y()), kLeftButton);
    ASSERT_TRUE(waitUntil([this] { return !brightnessOf(0).isEmpty(); }, kLongWaitMs)) << "the step down sent nothing";
    ASSERT_NO_FATAL_FAILURE(settle());
    const QList<int> sent = brightnessOf(0);
    EXPECT_LE(sent.size(), 2) << "one frame a gesture at most";
    for (const int value : sent)
        EXPECT_GT(value * 10, kFullBrightness * 9) << "a brightness far below what the card had: " << value;
}

INSTANTIATE_TEST_SUITE_P(WorkingMode1, BrightnessWindowOpensAtTheCardsTest, ::testing::Values(1),
                         workingModeName);

// Working mode 1 from a hardware configuration without the sending cards' part, as
// one written by hand or by an older program: no port was opened at the start, and
// each command looks for the card on the port the settings name. The player's
// commands are the player's own and the brightness window's gestures the operator's.
class NoSendingCardPartTest : public BrightnessWindowTest {
protected:
    NoSendingCardPartTest() { sendingCardPart = false; }

    // The player's brightness, screen-on and screen-off commands.
    void brightnessCommand(int value) { command(QByteArray::fromHex("1E") + QByteArray(1, char(value))); }
    void screenOnCommand() { command(QByteArray::fromHex("1C01")); }
    void screenOffCommand() { command(QByteArray::fromHex("1D00")); }

    // How often the program looked for the card on the port and found none.
    int probesUnanswered() const { return logged(QStringLiteral("no card answered the probe")); }
    // Waits until the program has looked for the card once more than before.
    void waitForProbe(int before)
    {
        ASSERT_TRUE(waitUntil([&] { return probesUnanswered() > before; }, kLongWaitMs))
            << "the command did not look for the card";
    }
    int absencesLogged() const { return logged(notice::kNoSendingCard); }

    QList<QByteArray> cardGotOf(uchar commandCode) const { return payloadsOf(cardGot.frames, commandCode); }

    // The brightness bar right of its label, as it shows with the pointer off it.
    QImage barLook()
    {
        if (!user->focusWindow(brightness::kTitle))
            return QImage();
        return user->look(QRect(QPoint(bar.right() + 1, bar.top()), QPoint(window.right(), bar.bottom())));
    }
};

// No card answers on the port. The player's brightness and screen commands send the
// card nothing and say nothing on screen; the absence is logged once. The window
// opened afterwards shows the brightness the cards had, not the player's; its first
// gesture tells the operator once (the log is not his) and puts the bar back, the
// next says nothing.
// A card plugged in then is found by the next command, which it takes once.
TEST_P(NoSendingCardPartTest, NothingIsSentTheAbsenceIsToldOnceAndAFoundCardTakesTheNextCommand)
{
    ASSERT_NO_FATAL_FAILURE(plugCardIn(false));
    ASSERT_NO_FATAL_FAILURE(startProgram(GetParam(), "KV-WX2", 2));
    ASSERT_NO_FATAL_FAILURE(openBrightnessWindow());
    const QImage held = barLook();
    ASSERT_FALSE(held.isNull());

    int probes = probesUnanswered();
    constexpr int kPlayersValue = 100;
    brightnessCommand(kPlayersValue);
    ASSERT_NO_FATAL_FAILURE(waitForProbe(probes));
    probes = probesUnanswered();
    screenOnCommand();
    ASSERT_NO_FATAL_FAILURE(waitForProbe(probes));
    probes = probesUnanswered();
    screenOffCommand();
    ASSERT_NO_FATAL_FAILURE(waitForProbe(probes));
    EXPECT_FALSE(user->shownWindow(notice::kTitle)) << "the player's commands are told on screen";
    EXPECT_EQ(absencesLogged(), 1) << logText().toStdString();

    ASSERT_NO_FATAL_FAILURE(openBrightnessWindow());
    EXPECT_TRUE(waitUntil([&] { return barLook() == held; }, kLongWaitMs))
        << "the bar shows a brightness no card got";
    ASSERT_NO_FATAL_FAILURE(clickBesideHandle());
    const std::optional<QRect> told = user->waitForWindow(notice::kTitle);
    ASSERT_TRUE(told) << "the operator is not told that nothing was sent";
    EXPECT_TRUE(user->waitForText(*told, notice::kNoSendingCard));
    user->snapshot(QStringLiteral("no-sending-card"));
    ASSERT_NO_FATAL_FAILURE(answerNotice());
    EXPECT_TRUE(waitUntil([&] { return barLook() == held; }, kLongWaitMs)) << "the bar does not go back";
    const int loggedWhenTold = absencesLogged();
    probes = probesUnanswered();
    ASSERT_TRUE(user->clickText(window, brightness::kShutDown));
    ASSERT_NO_FATAL_FAILURE(waitForProbe(probes));
    EXPECT_FALSE(user->shownWindow(notice::kTitle)) << "told once";
    EXPECT_EQ(absencesLogged(), loggedWhenTold) << "logged again";
    EXPECT_TRUE(cardGotOf(kBrightness).isEmpty()) << "a brightness went out";
    EXPECT_TRUE(cardGotOf(kScreenPower).isEmpty()) << "a screen command went out";

    card.reset();
    ASSERT_NO_FATAL_FAILURE(plugCardIn());
    brightnessCommand(kPlayersValue);
    ASSERT_TRUE(waitUntil([this] { return !cardGotOf(kBrightness).isEmpty(); }, kLongWaitMs))
        << "the card plugged in did not get the player's brightness";
    ASSERT_NO_FATAL_FAILURE(settle());
    const QList<QByteArray> brightnesses = cardGotOf(kBrightness);
    ASSERT_EQ(brightnesses.size(), 1) << "one frame a command";
    EXPECT_EQ(uchar(brightnesses.first().at(1)), kPlayersValue);
    EXPECT_FALSE(user->shownWindow(notice::kTitle));
}

// The card answers on the port: each command finds it and reaches it once, the
// player's brightness and screen-on as the operator's step of the bar, and nothing is told.
TEST_P(NoSendingCardPartTest, ACardOnThePortIsFoundAndTakesEachCommandOnce)
{
    ASSERT_NO_FATAL_FAILURE(plugCardIn());
    ASSERT_NO_FATAL_FAILURE(startProgram(GetParam(), "KV-WX2", 2));
    constexpr int kPlayersValue = 100;
    brightnessCommand(kPlayersValue);
    ASSERT_TRUE(waitUntil([this] { return cardGotOf(kBrightness).size() == 1; }, kLongWaitMs))
        << "the player's brightness did not reach the card";
    EXPECT_EQ(uchar(cardGotOf(kBrightness).first().at(1)), kPlayersValue);
    screenOnCommand();
    ASSERT_TRUE(waitUntil([this] { return cardGotOf(kScreenPower).size() == 1; }, kLongWaitMs))
        << "the player's screen-on did not reach the card";

    ASSERT_NO_FATAL_FAILURE(openBrightnessWindow());
    ASSERT_NO_FATAL_FAILURE(clickBesideHandle());
    ASSERT_TRUE(waitUntil([this] { return cardGotOf(kBrightness).size() == 2; }, kLongWaitMs))
        << "the operator's step did not reach the card";
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(cardGotOf(kBrightness).size(), 2) << "one frame a gesture";
    EXPECT_EQ(cardGotOf(kScreenPower).size(), 1);
    EXPECT_FALSE(user->shownWindow(notice::kTitle)) << "something was told";
    EXPECT_EQ(probesUnanswered(), 0);
    EXPECT_EQ(absencesLogged(), 0);
}

INSTANTIATE_TEST_SUITE_P(WorkingMode1, NoSendingCardPartTest, ::testing::Values(1), workingModeName);

} // namespace
