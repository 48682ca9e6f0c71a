/*
 * Checks the screen settings dialog from its table and spin boxes down to the stored
 * configuration, the host's calls and, in the last test, the bytes sent to the configuration
 * program. The configuration lives in the ScreenSettingCallBack singleton: a test fills it first,
 * then opens the dialog, which shows a copy of it in its table. Edits change the selected row at
 * once, while the configuration takes typed geometry at the apply button; a new screen count goes
 * through as soon as the count box is left. Both singletons are destroyed after each test, so no
 * test inherits another's screens.
 */
#include "ConfiguratorLink.h"
#include "ConfiguratorPeer.h"
#include "DialogMutilScreenSetting.h"
#include "FixedDisplayList.h"
#include "GlobalPlayerWidget.h"
#include "HardwareSetting.h"
#include "LedScreenProcess.h"
#include "LinkRecords.h"
#include "RecordingHost.h"
#include "ScreenSettingCallBack.h"
#include "ShellResources.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window as the dialog reaches it, with two monitors side by side.
class HardwareSettingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.global = &global;
        // The receiver is the connection's context object, so the connection ends with the fixture
        // and the lambda cannot run on a dead one. Each signal adds one entry, which lets tests
        // tell one rebuild from several.
        QObject::connect(LedScreenProcess::instance(), &LedScreenProcess::signalModifyScreen, &receiver,
                         [this](int count, QList<ColorLedScreen*>*) { modifiedCounts << count; });
    }
    void TearDown() override
    {
        // The dialog goes first, while the singletons whose data it was opened on still exist. The
        // fixture's members, the temporary home among them, outlive this function.
        dialog.reset();
        LedScreenProcess::destroyInstance();
        ScreenSettingCallBack::destroyInstance();
    }

    static ScreenSettingCallBack& callBack() { return *ScreenSettingCallBack::instance(); }

    // The start screen (LED1, 512 x 512 at 0, 0) and more on the configuration's grid.
    static void configure(int screens)
    {
        // Counting begins at 2 because LED1 is already there; configure(1) adds nothing.
        for (int n = 2; n <= screens; ++n)
            callBack().addScreen(QStringLiteral("LED%1").arg(n));
    }

    // As the main window opens it while its screens match the configuration.
    HardwareSetting& open()
    {
        // A second call destroys the dialog of the first, so references returned earlier are then
        // invalid.
        dialog = std::make_unique<HardwareSetting>(host);
        dialog->clearScreenTable();
        dialog->setScreenTable(*callBack().ledScreenInfoList());
        dialog->show();
        return *dialog;
    }

    // An index outside the model gives an empty string rather than a failure, so a wrong row shows
    // up as a text mismatch.
    QString cell(int row, int column) const { return dialog->model()->index(row, column).data().toString(); }
    // The columns are the name, start x, start y, width and height, in this order.
    QStringList row(int number) const
    {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << cell(number, column);
        return cells;
    }

    void clickRow(int number)
    {
        QTableView* table = dialog->table();
        // visualRect() is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the table. The dialog must be open by then.
        const QRect rect = table->visualRect(dialog->model()->index(number, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // Return would also press the default button, "Applay": the operator leaves the box.
    void setCount(int count)
    {
        dialog->countBox()->setValue(count);
        // setValue() does not emit this signal, so it is sent by hand to stand for leaving the
        // box.
        emit dialog->countBox()->editingFinished();
    }

    static void typeInto(QSpinBox* box, const QString& text)
    {
        // Selecting everything first makes the typed text replace the old value instead of joining
        // it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // Members are destroyed in reverse order: home is there before all others and goes last, and
    // host and displays outlive the widget that was built on them.
    TemporaryHome home;
    RecordingHost host;
    FixedDisplayList displays{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    GlobalPlayerWidget global{host, displays};
    QObject receiver;
    QList<int> modifiedCounts;
    std::unique_ptr<HardwareSetting> dialog;
};

TEST_F(HardwareSettingTest, OpensWithOneRowPerScreenAndTheFirstScreensGeometry)
{
    configure(3);
    HardwareSetting& dialog = open();

    EXPECT_EQ(dialog.model()->rowCount(), 3);
    EXPECT_EQ(dialog.ledScreenCount(), 3);
    EXPECT_EQ(row(0), QStringList({"LED1", "0", "0", "512", "512"}));
    // The grid holds two screens of 512 to a row, so the third starts a new row at (0, 512).
    EXPECT_EQ(row(2), QStringList({"LED3", "0", "512", "512", "512"}));
    EXPECT_EQ(dialog.startXBox()->value(), 0);
    EXPECT_EQ(dialog.startYBox()->value(), 0);
    EXPECT_EQ(dialog.widthBox()->value(), 512);
    EXPECT_EQ(dialog.heightBox()->value(), 512);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Multi Screen"));
    EXPECT_EQ(dialog.size(), QSize(560, 330));
}

TEST_F(HardwareSettingTest, TheCountAddsScreensOnTheGridAndRemovesTheLastOnes)
{
    HardwareSetting& dialog = open();
    QSignalSpy saved(&dialog, &HardwareSetting::signalHasSaved);

    setCount(3);
    EXPECT_EQ(row(1), QStringList({"LED2", "512", "0", "512", "512"}));
    EXPECT_EQ(row(2), QStringList({"LED3", "0", "512", "512", "512"}));
    // Going from one screen to three gives one signal with the final count, not one per added
    // screen.
    EXPECT_EQ(modifiedCounts, QList<int>({3}));
    EXPECT_EQ(callBack().ledScreenInfoList()->size(), 3);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved.at(0).at(0).toBool());
    EXPECT_EQ(dialog.table()->currentIndex().row(), 2) << "the last row is selected";
    // The fields follow the selection: LED3 lies at y = 512.
    EXPECT_EQ(dialog.startYBox()->value(), 512);

    setCount(1);
    EXPECT_EQ(dialog.model()->rowCount(), 1);
    EXPECT_EQ(row(0), QStringList({"LED1", "0", "0", "512", "512"}));
    ASSERT_EQ(callBack().ledScreenInfoList()->size(), 1);
    EXPECT_EQ(callBack().ledScreenInfoList()->first().ledName, "LED1");
    EXPECT_EQ(modifiedCounts, QList<int>({3, 1}));
    // LED3, whose values the fields showed, is gone, so they must fall back to LED1's.
    EXPECT_EQ(dialog.startXBox()->value(), 0);
    EXPECT_EQ(dialog.startYBox()->value(), 0);

    setCount(1);
    EXPECT_EQ(modifiedCounts, QList<int>({3, 1})) << "an unchanged count leaves the screens";
    EXPECT_EQ(saved.count(), 3) << "but still marks the project unsaved";
}

TEST_F(HardwareSettingTest, TypingInAFieldRewritesTheSelectedRowAtOnceWithinTheMonitors)
{
    configure(2);
    HardwareSetting& dialog = open();
    clickRow(0);

    typeInto(dialog.startXBox(), QStringLiteral("7"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("7"));
    // Typed without selecting first, so the digit is appended: 7 becomes 70, and the cell follows
    // each key.
    QTest::keyClicks(dialog.startXBox(), QStringLiteral("0"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("70"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("512")) << "other rows stay";

    dialog.startXBox()->setValue(100000);
    dialog.startYBox()->setValue(100000);
    // The limits are the sums over both monitors, 1920 + 1280 = 3200 across and 1080 + 1024 = 2104
    // down, even though the monitors stand side by side.
    EXPECT_EQ(dialog.startXBox()->value(), 1920 + 1280);
    EXPECT_EQ(dialog.startYBox()->value(), 1080 + 1024);
    EXPECT_EQ(cell(0, 1), QStringLiteral("3200"));
    EXPECT_EQ(callBack().ledScreenInfoList()->first().startX, 0) << "nothing applies before Applay";
}

// One round of the apply test: typed is the x, y, width and height entered for the row, and calls
// is the host's complete call list after one click.
struct ApplyCase {
    const char* what;
    int row;
    QRect typed;
    QStringList calls;
};

TEST_F(HardwareSettingTest, ApplayAppliesAndSavesOnlyWhatChanged)
{
    configure(2);
    // The rounds build on each other, as the configuration is kept between them: LED2 remains 640
    // wide when the third one moves LED1. In both saving rounds the two numbers of
    // saveScreenConfig equal the changed row.
    const ApplyCase cases[] = {
        {"nothing changed", 1, QRect(512, 0, 512, 512), {"refreshProgramTree"}},
        {"a new size", 1, QRect(512, 0, 640, 512), {"saveScreenConfig 1 1", "refreshProgramTree"}},
        {"a new position", 0, QRect(40, 30, 512, 512), {"saveScreenConfig 0 0", "refreshProgramTree"}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening afresh reloads the table from what the last round applied. The records are
        // cleared only afterwards, so calls made while opening do not count.
        HardwareSetting& dialog = open();
        host.calls.clear();
        modifiedCounts.clear();
        // Must come before the values, because the fields write into whichever row is selected.
        clickRow(c.row);
        dialog.startXBox()->setValue(c.typed.x());
        dialog.startYBox()->setValue(c.typed.y());
        dialog.widthBox()->setValue(c.typed.width());
        dialog.heightBox()->setValue(c.typed.height());
        QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);

        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(modifiedCounts, QList<int>({2})) << "the screens are rebuilt in every case";
        const LedScreenInfo applied = callBack().ledScreenInfoList()->at(c.row);
        EXPECT_EQ(QRect(applied.startX, applied.startY, applied.width, applied.height), c.typed);
    }
}

TEST_F(HardwareSettingTest, BothDialogsSpeakChinese)
{
    // The translation is loaded from a ":/" path, so the resources have to be registered first.
    ensureShellResources();
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(":/qm_page/orvexa_zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    HardwareSetting& dialog = open();
    DialogMutilScreenSetting synchronism(host, nullptr, Synchro, {ScreenData{}});
    // Both dialogs took their texts while the translator was installed. Qt only posts the language
    // change to windows, and no events are processed before the checks, so the Chinese texts are
    // still there.
    QCoreApplication::removeTranslator(&chinese);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("多屏设置"));
    EXPECT_EQ(dialog.applyButton()->text(), QStringLiteral("应用"));
    EXPECT_EQ(dialog.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("编号"));
    EXPECT_EQ(synchronism.windowTitle(), QStringLiteral("多屏同步设置"));
    EXPECT_EQ(synchronism.pages()->tabText(Independent), QStringLiteral("独立"));
    EXPECT_EQ(synchronism.panelTabs(Synchro)->tabText(0), QStringLiteral("LED 屏幕1"));
    EXPECT_EQ(synchronism.exitButton()->text(), QStringLiteral("退出"));
}

// The main window's link to the configuration program, with that program running.
class LinkedHost : public RecordingHost {
public:
    // The link starts within the constructor, so a test only has to provide the peer and wait for
    // the connection.
    LinkedHost() : link(ConfiguratorLink::Hooks{[] { return true; }, [] {}, {}}) { link.startConfigurator(); }
    void sendScreenSize(quint16 x, quint16 y) override { link.send(LinkRecords::screenSize(x, y)); }

    ConfiguratorLink link;
};

TEST_F(HardwareSettingTest, OkHandsBackTheOptionsAndSendsTheFirstScreensStart)
{
    // Declared before the link and its peer, so it exists when they start and is removed after
    // them.
    TemporaryRuntimeDir runtime;
    ASSERT_TRUE(runtime.isValid());
    LinkedHost linked;
    ConfiguratorPeer configurator;
    ASSERT_TRUE(waitUntil([&] { return linked.link.isConnected(); }));
    // Waiting for this record first fixes the order: the one sent by OK is then the second, at
    // index 1.
    ASSERT_TRUE(configurator.waitForRecords(1)); // the version request of every new connection

    configure(2);
    // The list is copied, changed and applied as a whole. Both values exceed 255, so each needs
    // its high byte too.
    QList<LedScreenInfo> records = *callBack().ledScreenInfoList();
    records[0].startX = 300;
    records[0].startY = 1000;
    callBack().applyScreenInfoList(records);
    // Built directly because open() always uses the fixture's plain host, which has no link.
    HardwareSetting dialog(linked);
    dialog.clearScreenTable();
    dialog.setScreenTable(*callBack().ledScreenInfoList());
    dialog.show();
    dialog.lockBox()->setChecked(true);
    dialog.topBox()->setChecked(true);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    // The lock box has the opposite sense of the host's field: checked means not draggable.
    EXPECT_FALSE(linked.draggable);
    EXPECT_TRUE(linked.topMost);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(configurator.waitForRecords(2));
    const QList<QByteArray> received = configurator.records();
    ASSERT_EQ(received.size(), 2);
    // The record has a fixed length of 128 bytes, zero after the fifth. The numbers go low byte
    // first: 300 is 0x012C, giving 2C 01, and 1000 is 0x03E8, giving E8 03.
    QByteArray expected(128, '\0');
    expected[0] = 0x11;
    expected[1] = char(300 & 0xFF);
    expected[2] = char(300 >> 8);
    expected[3] = char(1000 & 0xFF);
    expected[4] = char(1000 >> 8);
    EXPECT_EQ(received.at(1), expected);
}

} // namespace
