/*
 * Writes layout files into a temporary data folder, starts the screen singletons on them and
 * compares the resulting screens with expected values. Each file has to be in place before a test
 * first calls screens(), callBack() or parameters(), because those calls reach the singletons
 * through their instances. The screen list is shared: LedScreenManager and ScreenParameters refer
 * to one and the same object, while LedScreenProcess hands its listeners a copy. Table tests call
 * TearDown and SetUp by hand after each row, so that the next row starts with new singletons in
 * the same folder. The remaining tests change the list through the singletons and check the
 * signals, records and play time that follow.
 */
#include "ColorLedScreen.h"
#include "LedScreenManager.h"
#include "LedScreenProcess.h"
#include "ScreenContainer.h"
#include "ScreenParameters.h"
#include "ScreenSettingCallBack.h"
#include "TestApplication.h"
#include "archive/DataFolder.h"
#include "records/LEDScreenData.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Stands in for the global player window the layout file places.
struct RecordingContainer : IScreenContainer {
    // Empty until placeAt is called, so a test can tell "never placed" from "placed at 0,0".
    std::optional<QPoint> placedAt;
    void placeAt(const QPoint& position) override { placedAt = position; }
};

struct Screen {
    QString name;
    int id;
    QRect rect;
    // Rows that leave the path out expect this default, as kFallback does; a row that expects an
    // empty path has to spell it out as "".
    QString backPix = QStringLiteral("/root/meigui.png");
};

// Copies the values out of the screens, so the comparison no longer depends on the live objects.
// The order of the list is kept, because expectScreens compares by index.
std::vector<Screen> screensOf(const QList<ColorLedScreen*>& list)
{
    std::vector<Screen> screens;
    for (const ColorLedScreen* s : list) {
        screens.push_back({s->ledName(), s->screenId,
                           QRect(s->screenStartX(), s->screenStartY(), s->screenWidth(), s->screenHeight()),
                           s->backPixPath()});
    }
    return screens;
}

void expectScreens(const QList<ColorLedScreen*>& list, const std::vector<Screen>& expected)
{
    const std::vector<Screen> actual = screensOf(list);
    // Guards the indexing below. A failed ASSERT leaves only this helper, so the calling test goes
    // on with its next statement.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].id, expected[i].id);
        EXPECT_EQ(actual[i].rect, expected[i].rect);
        EXPECT_EQ(actual[i].backPix, expected[i].backPix);
    }
}

const Screen kFallback{QStringLiteral("LED1"), 1, QRect(0, 0, 512, 512)};

// A temporary HOME holds the data folder; teardown destroys the singletons in
// the main window's order, so AddressSanitizer sees every screen freed once.
class ScreenConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(home_.isValid());
        // Saved before HOME is replaced. A table test may call SetUp again only after TearDown has
        // put the old value back, or the temporary path would be saved as the original one.
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        // The manager gets a plain pointer to a member of this fixture, so TearDown has to take it
        // back before the fixture goes.
        LedScreenManager::setGlobalContainer(&container);
    }
    void TearDown() override
    {
        LedScreenProcess::destroyInstance();
        ScreenSettingCallBack::destroyInstance();
        LedScreenManager::setGlobalContainer(nullptr);
        qputenv("HOME", oldHome_);
    }

    // Without a name it writes the start layout. The name is appended directly to the data
    // folder's path, and an existing file of that name is replaced whole. HOME must already point
    // to the temporary folder.
    static void writeLayout(const QByteArray& bytes, const QString& name = QStringLiteral("ledconfig.kvprj"))
    {
        QFile file(getDataDirPath() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static ScreenSettingCallBack& callBack() { return *ScreenSettingCallBack::instance(); }
    static ScreenParameters& parameters() { return *callBack().screenParameters(); }
    // A reference to the live list, not a copy: it shows later changes, and it must be fetched
    // again after TearDown has destroyed the singletons.
    static QList<ColorLedScreen*>& screens() { return parameters().screenList(); }

    RecordingContainer container;

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
};

// The children go in as raw XML, so a caller can pass an empty element or several screens joined
// together. The version is a parameter so that a row can ask for one that is refused.
QByteArray rectConfig(const QByteArray& children, const QByteArray& version = "1.0")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE configuration>\n<RectConfig version=\"" + version
           + "\">" + children + "</RectConfig>\n";
}

// Puts screenId before ledName on purpose: the name is completed with the number read up to that
// point, so id 2 with name "B" gives "B2". Height 64, start y 0 and the picture path /p.png are
// fixed, and the expected rows repeat them.
QByteArray screenXml(int id, int x, int width, const QByteArray& name)
{
    return "<ColorLedScreen><screenId>" + QByteArray::number(id) + "</screenId><screenWidth>"
           + QByteArray::number(width) + "</screenWidth><screenHeight>64</screenHeight><screenStartX>"
           + QByteArray::number(x) + "</screenStartX><screenStartY>0</screenStartY><ledName>" + name
           + "</ledName><BackPixPath>/p.png</BackPixPath><profilepath>/ignored</profilepath></ColorLedScreen>";
}

// One row: the file's bytes and the state expected after loading it. An empty placedAt means that
// the window must not be placed at all, which is not the same as QPoint(0, 0).
struct LayoutCase {
    const char* what;
    QByteArray file;
    std::vector<Screen> screens;
    bool moveFlag;
    std::optional<QPoint> placedAt;
};

// A refused file and an accepted but sparse one both give the fallback screen, and the window
// position tells them apart: the hub file and version 1.1 leave the window alone, while a
// RectConfig without a position places it at 0,0.
TEST_F(ScreenConfigTest, TheLayoutFileGivesTheScreensTheMoveFlagAndTheWindowPosition)
{
    const QByteArray position = "<GrabCointerPosition><containerX>30</containerX><containerY>-40</containerY>"
                                "<backuped>1</backuped></GrabCointerPosition>";
    const QByteArray two = screenXml(1, 0, 128, "A") + screenXml(2, 128, 128, "B");
    // In the row on names, the first screen reads its name while the number is still 1 and becomes
    // "A1", although its id ends as 3; the second reads the number first and becomes "B3". Sizes
    // of 0 or "abc" give 512, yet a start of -20 is kept. The broken file keeps the position and
    // the two finished screens and drops the third.
    const std::vector<LayoutCase> cases = {
        {"three screens, then the move flag",
         rectConfig(position + two + screenXml(3, 256, 100, "C") + "<screenIsMove>0</screenIsMove>"),
         {{"A1", 1, QRect(0, 0, 128, 64), "/p.png"},
          {"B2", 2, QRect(128, 0, 128, 64), "/p.png"},
          {"C3", 3, QRect(256, 0, 100, 64), "/p.png"}},
         false,
         QPoint(30, -40)},
        {"the configurator's hub file",
         "<?xml version=\"1.0\"?><config><device><ip>10.0.0.2</ip></device></config>", {kFallback}, true,
         std::nullopt},
        {"another version", rectConfig(two, "1.1"), {kFallback}, true, std::nullopt},
        {"an empty screen", rectConfig("<ColorLedScreen/>"), {kFallback}, true, QPoint(0, 0)},
        {"sizes of 0 or not numbers, a negative start",
         rectConfig("<ColorLedScreen><screenWidth>0</screenWidth><screenHeight>abc</screenHeight>"
                    "<screenStartX>-20</screenStartX></ColorLedScreen>"),
         {{"LED1", 1, QRect(-20, 0, 512, 512)}},
         true,
         QPoint(0, 0)},
        {"the name takes the number read so far",
         rectConfig("<ColorLedScreen><ledName>A</ledName><screenId>3</screenId></ColorLedScreen>"
                    "<ColorLedScreen><screenId>3</screenId><ledName>B</ledName></ColorLedScreen>"),
         {{"A1", 3, QRect(0, 0, 512, 512)}, {"B3", 3, QRect(0, 0, 512, 512)}},
         true,
         QPoint(0, 0)},
        {"broken after the second screen",
         "<RectConfig version=\"1.0\">" + position + two + "<ColorLedScreen><screenId>3</screenId><ledName>C</oops>",
         {{"A1", 1, QRect(0, 0, 128, 64), "/p.png"}, {"B2", 2, QRect(128, 0, 128, 64), "/p.png"}},
         true,
         QPoint(30, -40)},
        {"a CJK name", rectConfig(screenXml(2, 0, 128, "大屏幕")), {{"大屏幕2", 2, QRect(0, 0, 128, 64), "/p.png"}},
         true, QPoint(0, 0)},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeLayout(c.file);
        // The container outlives the restart between rows. Without the reset, the 30,-40 of the
        // first row would still be there when the hub file's row expects no placement.
        container.placedAt.reset();

        expectScreens(screens(), c.screens);
        // Compares addresses: the manager has to work on the very list that the parameters own,
        // not on an equal one.
        EXPECT_EQ(LedScreenManager::instance()->screenList(), &screens());
        EXPECT_EQ(LedScreenManager::instance()->screenMoveFlag(), c.moveFlag);
        EXPECT_EQ(container.placedAt, c.placedAt);
        // Restarts the singletons, so the next row's file is read from scratch. The SetUp after
        // the last row pairs with the TearDown that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

// The layout the player writes when screen sizes are applied is what it starts
// with next, before the start layout, with the names as it wrote them; the start
// layout, whose names the screen numbers complete, serves while it has none.
TEST_F(ScreenConfigTest, ThePlayersOwnLayoutComesBeforeTheStartLayout)
{
    // The two files differ in how names are treated: "A1" with number 1 stays "A1" and does not
    // become "A11", whereas "S" with number 1 in the start layout becomes "S1".
    const QByteArray own = rectConfig(screenXml(1, 300, 128, "A1") + screenXml(2, 428, 64, "B2"));
    const QByteArray start = rectConfig(screenXml(1, 0, 256, "S"));
    const std::vector<Screen> ownScreens{{"A1", 1, QRect(300, 0, 128, 64), "/p.png"},
                                         {"B2", 2, QRect(428, 0, 64, 64), "/p.png"}};
    const struct {
        const char* what;
        bool ownFile;
        bool startFile;
        std::vector<Screen> screens;
    } cases[] = {
        {"both", true, true, ownScreens},
        {"the player's own", true, false, ownScreens},
        {"the start layout", false, true, {{"S1", 1, QRect(0, 0, 256, 64), "/p.png"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ownFile)
            writeLayout(own, QStringLiteral("ledScreen.kvrctcfg"));
        if (c.startFile)
            writeLayout(start);
        expectScreens(screens(), c.screens);
        // The temporary folder stays the same for all rows, so both files have to go: a player's
        // own layout left behind would win in the row that expects the start layout.
        QFile::remove(getDataDirPath() + QStringLiteral("ledScreen.kvrctcfg"));
        QFile::remove(getDataDirPath() + QStringLiteral("ledconfig.kvprj"));
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenConfigTest, TheHubFileIsRefusedOnTheReaderOnly)
{
    writeLayout("<?xml version=\"1.0\"?><config/>");
    // Comes before the error check, because the file has to be read first. A refused file still
    // leaves one usable screen.
    expectScreens(screens(), {kFallback});
    EXPECT_EQ(LedScreenManager::instance()->errorString(), "The file is not an led version 1.0 file.");
}

TEST_F(ScreenConfigTest, WithoutAFileOneScreenAndSetSingleScreenLeavesOnlyTheOwnScreen)
{
    expectScreens(screens(), {kFallback});
    // Compares pointers: the fallback screen is itself the entry in the list.
    EXPECT_EQ(parameters().fallbackScreen(), screens().first());
    EXPECT_FALSE(container.placedAt);

    LedScreenManager* manager = LedScreenManager::instance();
    // Null data changes nothing, so the fallback screen stays.
    manager->setSingleScreen(nullptr);
    expectScreens(screens(), {kFallback});

    // Makes the list two screens long, so the check for a size of 1 proves that setSingleScreen
    // replaces the list and does not just edit its first entry.
    callBack().addScreen("Second");
    LEDScreenData data;
    data.screenId = 4;
    data.name = "单屏";
    data.BackPixPath = "/b.png";
    data.screenStartX = 10;
    data.screenStartY = 20;
    data.screenWidth = 300;
    data.screenHeight = 0; // ignored, as every size of 0 or less
    manager->setSingleScreen(&data);
    ASSERT_EQ(screens().size(), 1);
    EXPECT_EQ(screens().first(), &manager->ownScreen());
    // The name is taken as given, without the number 4 appended. The width becomes 300, while the
    // height of 0 leaves 512 in place.
    expectScreens(screens(), {{"单屏", 4, QRect(10, 20, 300, 512), "/b.png"}});
    // The records follow the manager's list; the own screen survives teardown.
    const QList<LedScreenInfo> infos = *callBack().ledScreenInfoList();
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0].ledName, "单屏");
}

TEST_F(ScreenConfigTest, AddedScreensFillAGridOfCellsTheSizeOfTheFirst)
{
    // Takes the fallback screen away, so that the next one is added to an empty list. It then
    // measures 256 x 128 rather than the fallback's 512 x 512, and its empty name becomes "LED1".
    callBack().removeLastScreen();
    ASSERT_TRUE(screens().isEmpty());
    const QList<LedScreenInfo> first = *callBack().addScreen(QString());
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].ledName, "LED1");
    EXPECT_EQ(first[0].screenId, 1);
    EXPECT_EQ(QRect(first[0].startX, first[0].startY, first[0].width, first[0].height), QRect(0, 0, 256, 128));
    EXPECT_EQ(first[0].paraSavePath, " ");

    for (int n = 2; n <= 9; ++n)
        callBack().addScreen(QStringLiteral("S%1").arg(n));
    const QList<LedScreenInfo> infos = *callBack().ledScreenInfoList();
    // Cells in the order they are filled, growing a square: column k and row k take turns, then
    // their corner closes the square. The fifth screen, index 4, opens column 2 at cell 2,0, which
    // is x 512, y 0 for cells of 256 x 128.
    const std::vector<QPoint> cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 1}, {1, 2}, {2, 2}};
    ASSERT_EQ(infos.size(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QRect(infos[i].startX, infos[i].startY, infos[i].width, infos[i].height),
                  QRect(cells[i].x() * 256, cells[i].y() * 128, 256, 128));
        EXPECT_EQ(infos[i].screenId, i + 1);
    }
    EXPECT_EQ(infos[4].ledName, "S5");
    EXPECT_EQ(infos[4].BackPixPath, "/root/meigui.png");
}

TEST_F(ScreenConfigTest, ApplyingRecordsTellsTheMainWindowInOrderBeforeReturning)
{
    LedScreenProcess* relay = LedScreenProcess::instance();
    ScreenParameters& params = parameters();
    QStringList log;
    QList<QRect> resizedViews;
    // The context object of the connections. It is declared after the log and the rectangles that
    // the lambdas write to, so it is destroyed first and its connections go with it.
    QObject mainWindow;
    QObject::connect(&callBack(), &ScreenSettingCallBack::signalGlobalContainerSizeChanged, &mainWindow,
                     [&](const QRect& rect) { log << QStringLiteral("geometry %1,%2").arg(rect.x()).arg(rect.width()); });
    QObject::connect(relay, &LedScreenProcess::signalResizeWindowSize, &mainWindow,
                     [&](QList<ColorLedScreen*>* list) {
                         // Reads the sizes while the signal is being delivered, which proves that
                         // the records are already applied to the screens by then.
                         log << "resize";
                         for (const ColorLedScreen* s : *list)
                             resizedViews << QRect(s->screenStartX(), s->screenStartY(), s->screenWidth(),
                                                   s->screenHeight());
                     });
    QObject::connect(relay, &LedScreenProcess::signalCalculateScreenPosition, &mainWindow,
                     [&](QList<ColorLedScreen*>* list) { log << QStringLiteral("place %1").arg(list->size()); });

    LedScreenInfo a;
    a.screenId = 1;
    a.width = 640;
    a.height = 0;
    a.startX = 5;
    a.ledName = "Front";
    // Copies the width of 640 from the first record. Its own height of 96 is taken, whereas the
    // first record's 0 leaves 512.
    LedScreenInfo b = a;
    b.screenId = 2;
    b.startX = 645;
    b.height = 96;
    b.ledName = "";
    callBack().applyScreenInfoList({a, b});
    // No events are processed in between, so all three signals arrived within the call. The
    // geometry has the first screen's width of 640, not the 1280 that both screens span.
    EXPECT_EQ(log, QStringList({"geometry 5,640", "resize", "place 2"}));
    EXPECT_EQ(resizedViews, QList<QRect>({QRect(5, 0, 640, 512), QRect(645, 0, 640, 96)}));
    // An empty name becomes "LED1" even for screen number 2.
    expectScreens(screens(), {{"Front", 1, QRect(5, 0, 640, 512), ""}, {"LED1", 2, QRect(645, 0, 640, 96), ""}});
    EXPECT_EQ(screens()[0]->paraSavePath(), getDataDirPath() + "new.kvattr");

    log.clear();
    // Created after the first call, so it counts only what the empty list causes: the screens go
    // and no signal is sent.
    QSignalSpy geometry(&params, &ScreenParameters::signalGlobalContainerGeometryChanged);
    callBack().applyScreenInfoList({});
    EXPECT_TRUE(screens().isEmpty());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(geometry.count(), 0);
}

TEST_F(ScreenConfigTest, TheRelayAsksForScreensOnlyWithAListAndTheMoveFlagIsReadDuringTheCall)
{
    LedScreenProcess* relay = LedScreenProcess::instance();
    QObject mainWindow;
    std::vector<std::pair<int, QList<ColorLedScreen*>*>> modified;
    QObject::connect(relay, &LedScreenProcess::signalModifyScreen, &mainWindow,
                     [&](int count, QList<ColorLedScreen*>* list) { modified.emplace_back(count, list); });
    // Neither a null list nor an empty one may reach the main window as a request.
    relay->modifyScreens(nullptr);
    const QList<ColorLedScreen*> none;
    relay->modifyScreens(&none);
    EXPECT_TRUE(modified.empty());
    callBack().addScreen("Two");
    callBack().slotModifyScreens();
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified[0].first, 2);
    EXPECT_EQ(*modified[0].second, screens());
    EXPECT_NE(modified[0].second, &screens()); // the relay's own copy

    EXPECT_TRUE(callBack().screenMoveFlag());
    bool draggable = false;
    // The flag is asked for by signal: the slot runs inside screenMoveFlag() and sets the answer
    // that the call then returns. It captures draggable by reference, so changing the variable is
    // enough to change the next answer. With no slot connected the flag was true.
    QObject::connect(&callBack(), &ScreenSettingCallBack::screenCanMovedFlag, &mainWindow,
                     [&] { relay->setScreenMoveFlag(draggable); });
    EXPECT_FALSE(callBack().screenMoveFlag());
    draggable = true;
    EXPECT_TRUE(callBack().screenMoveFlag());
}

TEST_F(ScreenConfigTest, PlayTimeCountsSecondsWithoutALimitOnHours)
{
    ScreenParameters& params = parameters();
    EXPECT_EQ(params.getTime(), "00:00:00");
    // 3661 ticks are one hour, one minute and one second. The second loop goes on from there to
    // 360000 ticks, exactly 100 hours, where the hours need a third digit.
    for (int i = 0; i < 3661; ++i)
        params.recordTiming();
    EXPECT_EQ(params.getTime(), "01:01:01");
    for (int i = 3661; i < 360000; ++i)
        params.recordTiming();
    EXPECT_EQ(params.getTime(), "100:00:00");
    params.afondStopTimer();
    EXPECT_EQ(params.getTime(), "00:00:00");

    // Restarting before any start still ticks once a second.
    const auto* timer = params.findChild<QTimer*>();
    ASSERT_TRUE(timer);
    params.pauseTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    // Gives a timer with too short an interval the chance to tick; at 1000 ms the time still reads
    // zero.
    QCoreApplication::processEvents();
    EXPECT_EQ(params.getTime(), "00:00:00");
    params.stopTimer();

    EXPECT_EQ(callBack().styleSheet(0), QString());
    EXPECT_EQ(callBack().styleSheet(1), QString());
    EXPECT_EQ(callBack().styleSheet(2), QString());
}

TEST_F(ScreenConfigTest, DroppedScreensLiveUntilTheParametersGo)
{
    writeLayout(rectConfig(screenXml(1, 0, 128, "A") + screenXml(2, 128, 128, "B")));
    // Copies the pointers, not the screens, so the checks below read the very objects that were
    // dropped from the list.
    const QList<ColorLedScreen*> copy = screens();
    callBack().removeLastScreen();
    callBack().applyScreenInfoList({});
    // A copy taken before still reads its screens.
    EXPECT_EQ(copy[1]->ledName(), "B2");
    // The parameters remain the parent of a dropped screen, and a QObject deletes its children
    // when it is destroyed.
    EXPECT_EQ(copy[0]->parent(), &parameters());
}

} // namespace
