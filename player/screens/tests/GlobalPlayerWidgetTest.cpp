/*
 * Drives one GlobalPlayerWidget, held by the screen fixture as global, against a recording host: a
 * test triggers a menu entry or sends mouse presses and moves, then reads the host's call list,
 * the emitted signals, the window's position or its flags. The host's fields playing, minimized
 * and draggable are the state that the widget consults, so the tests set them before acting.
 * Coordinates given to press and moveTo belong to the widget that receives them, which matters
 * once a drag has moved it. The monitor tests at the end build their own host and display list.
 */
#include "ScreenFixture.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTranslator>

namespace {

class GlobalPlayerTest : public ScreenFixture {};

// Views are numbered from 1 and devices from 0, so view(2) belongs to host.devices[1].
class TwoScreensTest : public ScreenFixture {
protected:
    TwoScreensTest() : ScreenFixture(2) {}
};

// The menu's entries, a separator as "-".
QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Looks an entry up by its visible text, so the text must be in the language that is current. It
// gives null when nothing matches, and the callers use the result unchecked. "Hide" stands in both
// menus, so the menu passed decides which command runs.
QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

TEST_F(GlobalPlayerTest, MenusAreBuiltOnceAndConnectedOnce)
{
    // A second build would list the entries twice if it appended, and a second connection would
    // make one trigger emit twice; the exact lists and the counts below catch both.
    global.initContextMenu(); // the fixture built them already
    EXPECT_EQ(entries(global.playMenu()), QStringList({"Stop", "Hide", "ShowMainPanel"}));
    EXPECT_EQ(entries(global.editMenu()),
              QStringList({"Create a plain Episodes", "Create a plain File Window", "Create a simple text Window",
                           "Create a colored text Window", "-", "Create a Top Episodes", "Create a Top File Window",
                           "Create a Top Simple text Window", "Create a Top Colored text Window", "-",
                           "Sub Screen Management ...", "-", "Play", "Hide"}));

    QSignalSpy adds(&global, &GlobalPlayerWidget::stopGlobalPlayAndAddByType);
    entry(global.editMenu(), "Create a Top Colored text Window")->trigger();
    ASSERT_EQ(adds.count(), 1);
    EXPECT_EQ(adds[0][0].value<GlobalPlayerWidget::ItemType>(), 37);

    entry(global.playMenu(), "Stop")->trigger();
    entry(global.editMenu(), "Sub Screen Management ...")->trigger();
    entry(global.editMenu(), "Play")->trigger();
    entry(global.editMenu(), "Hide")->trigger();
    EXPECT_EQ(host.calls, QStringList({"stopCurrentScreen", "openSubScreenSetting", "playCurrentScreen", "hideAllScreen"}));
}

// A language whose every word of the screen view's menus is marked, so a text left in
// the former language shows.
class MarkingTranslator : public QTranslator {
public:
    // A null string makes Qt go on to the next translator and finally to the source text, so texts
    // of other contexts stay unmarked.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String("GlobalPlayerWidget")
            ? QStringLiteral("[%1]").arg(QLatin1String(source))
            : QString();
    }
    // The base class reports empty while no file is loaded, and installTranslator() then returns
    // false without announcing a language change.
    bool isEmpty() const override { return false; }
};

TEST_F(GlobalPlayerTest, TheMenusFollowAChangeOfLanguage)
{
    const QStringList playSource = entries(global.playMenu());
    const QStringList editSource = entries(global.editMenu());
    MarkingTranslator marking;
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    // The application only posts the change to its windows; without this flush the menus would be
    // read before the event arrives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(entries(global.playMenu()), QStringList({"[Stop]", "[Hide]", "[ShowMainPanel]"}));
    const QStringList edit = entries(global.editMenu());
    ASSERT_EQ(edit.size(), editSource.size());
    for (int i = 0; i < edit.size(); ++i)
        EXPECT_EQ(edit[i], editSource[i] == "-" ? editSource[i] : "[" + editSource[i] + "]");

    // Still one command per entry.
    QSignalSpy adds(&global, &GlobalPlayerWidget::stopGlobalPlayAndAddByType);
    entry(global.editMenu(), "[Create a plain Episodes]")->trigger();
    EXPECT_EQ(adds.count(), 1);

    // Removing the translator announces a language change too, so it needs the same flush before
    // the source texts can be back.
    QCoreApplication::removeTranslator(&marking);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(entries(global.playMenu()), playSource);
    EXPECT_EQ(entries(global.editMenu()), editSource);
}

TEST_F(GlobalPlayerTest, TheLayoutFilePlacesTheWindow)
{
    IScreenContainer& container = global;
    container.placeAt({70, -80});
    EXPECT_EQ(global.pos(), QPoint(70, -80));
}

TEST_F(GlobalPlayerTest, ARightPressOpensTheMenuOfThePlayState)
{
    press(global, {150, 50}, Qt::RightButton);
    EXPECT_TRUE(global.editMenu()->isVisible());
    EXPECT_FALSE(global.playMenu()->isVisible());
    // Hidden again so that the second press starts with no menu open.
    global.editMenu()->hide();

    host.playing = true;
    press(view(), {150, 50}, Qt::RightButton);
    EXPECT_TRUE(global.playMenu()->isVisible());
    global.playMenu()->hide();
}

TEST_F(GlobalPlayerTest, ShowMainPanelActsOnlyOnAMinimisedMainWindow)
{
    QAction* show = entry(global.playMenu(), "ShowMainPanel");
    show->trigger();
    EXPECT_TRUE(host.calls.isEmpty());
    host.minimized = true;
    show->trigger();
    EXPECT_EQ(host.calls, QStringList({"showMainPanel"}));
}

// Qt marks every window without a parent with Qt::Window itself.
int flagsBesideWindow(const QWidget& widget)
{
    return int(widget.windowFlags() & ~Qt::WindowFlags(Qt::Window));
}

TEST_F(GlobalPlayerTest, TheWindowStaysOnTopOnlyWhilePlaying)
{
    // Changing the flags of a visible window hides it in Qt, hence the visibility check after each
    // call. The two expected values differ in one bit, 0x40000, present only while host.playing is
    // true.
    global.applyTopMost();
    EXPECT_EQ(flagsBesideWindow(global), 0x812);
    EXPECT_EQ(int(view().windowFlags()), 0x812);
    EXPECT_TRUE(global.isVisible());
    host.playing = true;
    global.applyTopMost();
    EXPECT_EQ(flagsBesideWindow(global), 0x40812);
    EXPECT_TRUE(global.isVisible());
}

TEST_F(GlobalPlayerTest, ALockedDragMovesNothing)
{
    host.draggable = false;
    view().setUnlocked(false);
    const QPoint before = global.pos();
    press(view(), {50, 50});
    moveTo(view(), {90, 70});
    release(view(), {90, 70});
    EXPECT_EQ(global.pos(), before);
}

TEST_F(GlobalPlayerTest, ADragFromWhereNoViewLiesDoesNotJump)
{
    global.resize(2 * kViewWidth, kViewHeight); // the right half holds no view
    // A screen is already current although the press at x = 300 misses its view. The window must
    // still move by the pointer's own difference, (310 - 300, 55 - 50) = (10, 5).
    host.selectScreen(&view(), 0);
    const QPoint before = global.pos();
    press(global, {300, 50});
    moveTo(global, {310, 55});
    EXPECT_EQ(global.pos(), before + QPoint(10, 5));
}

TEST_F(TwoScreensTest, ADragOnTheSecondViewKeepsTheGrabbedPointUnderThePointer)
{
    const QPoint grabbedInView(50, 50);
    // Taken before the drag starts, as a fixed point: the view travels with the window, so its own
    // coordinates shift under the pointer.
    const QPoint grabbedOnDesktop = view(2).mapToGlobal(grabbedInView);
    press(view(2), grabbedInView);
    ASSERT_EQ(host.current, host.devices[1]);

    // Both steps count from the first grab, not from each other, so the second move is (-100, 25)
    // on the desktop. An error that adds up from move to move would show there.
    for (const QPoint& step : {QPoint(30, 20), QPoint(-70, 45)}) {
        const QPoint pointer = grabbedOnDesktop + step;
        // Each move arrives in the view's coordinates as they stand after the last move.
        moveTo(view(2), pointer - view(2).mapToGlobal(QPoint(0, 0)));
        EXPECT_EQ(view(2).mapToGlobal(grabbedInView), pointer);
    }
}

TEST_F(TwoScreensTest, ABackgroundPictureReachesEveryScreenAndView)
{
    // With no view list the call has no effect: neither the widget's own path nor the device's
    // record takes the new picture.
    global.setScreenWidgetList(nullptr);
    global.setBackPixPath("/pictures/ignored.png");
    EXPECT_NE(global.backPixPath(), "/pictures/ignored.png");
    EXPECT_TRUE(host.devices[0]->data().BackPixPath.empty());

    global.setScreenWidgetList(&views);
    global.setBackPixPath("/pictures/一.png");
    // Applying hands the picture to the devices and views but leaves the widget's own path as set
    // before, which is why the last check still finds the first picture.
    global.applyBackPixPath("/pictures/two.png");
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(host.devices[n]->data().BackPixPath, "/pictures/two.png");
        EXPECT_EQ(views[n]->backPixPath(), "/pictures/two.png");
    }
    EXPECT_EQ(global.backPixPath(), "/pictures/一.png");
}

TEST(GlobalPlayerMonitors, AreListedOnceInTheirOrder)
{
    RecordingHost host;
    FixedDisplayList one{QRect(0, 0, 1920, 1080)};
    // The widget is a temporary, gone at the end of this line; the list is a copy that outlives
    // it.
    const QList<MonitorInfo> single = GlobalPlayerWidget(host, one).monitorList();
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single[0].index, 0);
    EXPECT_TRUE(single[0].primary);
    EXPECT_EQ(QRect(single[0].x, single[0].y, single[0].width, single[0].height), QRect(0, 0, 1920, 1080));

    // The primary monitor, at the origin, comes second here, so index follows the order of the
    // list and not the primary flag.
    FixedDisplayList two{QRect(-1280, 0, 1280, 1024), QRect(0, 0, 1920, 1080)};
    const QList<MonitorInfo> pair = GlobalPlayerWidget(host, two).monitorList();
    ASSERT_EQ(pair.size(), 2);
    EXPECT_EQ(pair[0].index, 0);
    EXPECT_FALSE(pair[0].primary);
    EXPECT_EQ(pair[1].index, 1);
    EXPECT_TRUE(pair[1].primary);
}

} // namespace
