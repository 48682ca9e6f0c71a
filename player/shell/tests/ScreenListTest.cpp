/*
 * Checks that the hub keeps the screen views, the display devices of the program model and the
 * output window in step. The fixture gives the hub a plain widget as output window and starts the
 * engine before the manager that uses it. A test then adds views and devices in pairs, calls the
 * hub, and reads the outcome from the views' rectangles, the devices' records, the output window's
 * geometry or an emitted signal. Views and devices are tied together by a shared id and by their
 * equal order.
 */
#include "ColorLedScreen.h"
#include "ConfiguredRectangles.h"
#include "DisplayScreenWidget.h"
#include "FixedDisplayList.h"
#include "GlobalPlayerWidget.h"
#include "HubFixture.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "RecordingHost.h"
#include "playback/DisplayDevice.h"
#include "system/DisplayDeviceManager.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

// A main window with screens of the program model and one view per screen in an
// output window, the views' rectangles as given.
class ScreenListTest : public HubFixture {
protected:
    // The base set-up has to come first, because the next line already uses hub. The output window
    // starts at (300, 200) with 1000 by 1000 pixels, which later expectations rely on when they
    // show that a position was kept or changed.
    void SetUp() override
    {
        HubFixture::SetUp();
        hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080}});
        output.setGeometry(300, 200, 1000, 1000);
        output.show();
        engine.init(0);
        manager.init(hub, &engine);
    }

    // The manager is cleared only after the base has torn down its part. The engine then runs what
    // is still queued while the manager, the output window and the clock exist, since the members
    // are destroyed after this method.
    void TearDown() override
    {
        HubFixture::TearDown();
        manager.clear();
        engine.runPending();
    }

    // Adds one view and one device per rectangle, in the same order, so screens[i] belongs to the
    // view at position i. Numbers go on from the length of the view list: on an empty list the
    // first pair gets number 1 and id "view1". The views are children of the output window.
    void addScreens(const std::vector<QRect>& rects)
    {
        for (const QRect& rect : rects) {
            const int number = hub->screenWidgetList()->size() + 1;
            auto* view = new DisplayScreenWidget(screenHost_, &output);
            view->setScreenNumber(number);
            view->setScreenId(QStringLiteral("view%1").arg(number));
            view->setScreenRect(rect);
            hub->screenWidgetList()->append(view);
            DisplayDevice* screen = manager.createDisplayDevice(nullptr);
            // The device takes the view's id as its uid; this is the link by which a lookup of
            // "view2" ends at screens[1].
            screen->data().uid = view->screenId().toStdString();
            screen->data().screenId = number;
            screen->data().screenStartX = rect.x();
            screen->data().screenStartY = rect.y();
            screen->data().screenWidth = rect.width();
            screen->data().screenHeight = rect.height();
            screens.push_back(screen);
        }
        // Runs what creating the devices has queued before the hub is given the manager.
        engine.runPending();
        hub->attachLedSystem(&manager);
        hub->selectScreenByIndex(-1);
    }


    // Rectangles are relative to the output window, the views' parent, and come in list order.
    std::vector<QRect> viewRects() const
    {
        std::vector<QRect> rects;
        for (const DisplayScreenWidget* view : *hub->screenWidgetList())
            rects.push_back(view->geometry());
        return rects;
    }

    // Order matters here, as members are destroyed from the last to the first: the output window
    // takes its remaining views with it while the host they were built with is still there, and
    // the engine goes before its clock.
    RecordingHost screenHost_;
    ConfiguredRectangles configuration;
    ManualClock clock;
    MessageEngine engine{clock};
    DisplayDeviceManager manager;
    QWidget output;
    // Plain pointers to devices the manager created. A test that removes the devices must empty
    // this list too.
    std::vector<DisplayDevice*> screens;
};

// Two rectangles for three views change nothing at all, not even the first two views. With three
// rectangles the sizes and positions are taken over, except for the first view's position.
TEST_F(ScreenListTest, NewRectanglesReachTheViewsOnlyWhenThereIsOnePerView)
{
    addScreens({{0, 0, 100, 50}, {100, 0, 100, 50}, {200, 0, 100, 50}});
    QList<ColorLedScreen*> two = configuration({{5, 5, 80, 40}, {90, 5, 80, 40}});
    hub->resizeWindowSize(&two);
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 100, 50}, {100, 0, 100, 50}, {200, 0, 100, 50}}));

    QList<ColorLedScreen*> three = configuration({{5, 5, 80, 40}, {90, 5, 80, 40}, {180, 5, 80, 40}});
    hub->resizeWindowSize(&three);
    // The first view stays at the container's corner.
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 80, 40}, {90, 5, 80, 40}, {180, 5, 80, 40}}));
}

// The left edge comes from the first rectangle, 10. The expected width of 210 is where the second
// one ends, 110 + 100, not the 200 between the outer edges.
TEST_F(ScreenListTest, TheContainerFitsTheConfiguredRectangles)
{
    QList<ColorLedScreen*> list = configuration({{10, 0, 100, 50}, {110, 0, 100, 50}});
    hub->calculateScreenPosition(&list);
    EXPECT_EQ(output.geometry(), QRect(10, 0, 210, 50));

    // An empty list and a null one are both accepted and leave the container where the last fit
    // put it.
    QList<ColorLedScreen*> empty;
    hub->calculateScreenPosition(&empty);
    hub->calculateScreenPosition(nullptr);
    EXPECT_EQ(output.geometry(), QRect(10, 0, 210, 50));
}

// The views span x from 30 to 230, which gives the width 200, and the taller one gives the height
// 60. The container moves from (300, 200) to the first screen's start.
TEST_F(ScreenListTest, TheContainerFitsTheViewsAtTheFirstScreensStart)
{
    addScreens({{30, 40, 100, 50}, {130, 40, 100, 60}});
    hub->fitContainerToViews(*hub->screenWidgetList());
    EXPECT_EQ(output.geometry(), QRect(30, 40, 200, 60));
    EXPECT_EQ(hub->containerOrigin(), QPoint(30, 40));
}

TEST_F(ScreenListTest, ViewsAreFoundByNumberAndById)
{
    addScreens({{0, 0, 100, 50}, {100, 0, 120, 60}});
    // Position 0 gives the first view's height although numbers start at 1, while 2 gives the
    // width of the view numbered 2. A number without a view gives 0.
    EXPECT_EQ(hub->screenHeight(0), 50);
    EXPECT_EQ(hub->screenWidth(2), 120);
    EXPECT_EQ(hub->screenWidth(3), 0);

    // A known id renames both the view and the device behind it. An unknown id is ignored, so the
    // first view keeps its default name.
    hub->setScreenName(QStringLiteral("view2"), QStringLiteral("Stage"));
    hub->setScreenName(QStringLiteral("nobody"), QStringLiteral("Lost"));
    EXPECT_EQ(hub->screenWidgetList()->at(0)->name(), DisplayScreenWidget::tr("LED"));
    EXPECT_EQ(hub->screenWidgetList()->at(1)->name(), QStringLiteral("Stage"));
    EXPECT_EQ(screens[1]->data().name, "Stage");

    hub->setScreenGeometry(QStringLiteral("view1"), QRect(7, 8, 90, 45));
    EXPECT_EQ(hub->screenWidgetList()->at(0)->geometry(), QRect(7, 8, 90, 45));

    // With screens[0] current, an unknown id gives back screens[0], neither null nor the screen
    // found just before.
    hub->setCurrentDevice(screens[0]);
    EXPECT_EQ(hub->selectDeviceByUid(QStringLiteral("view2")), screens[1]);
    EXPECT_EQ(hub->selectDeviceByUid(QStringLiteral("nobody")), screens[0]);
}

TEST_F(ScreenListTest, AViewMakesItsScreenCurrentWhenTheIndexIsAScreen)
{
    addScreens({{0, 0, 100, 50}, {100, 0, 100, 50}});
    const QList<DisplayScreenWidget*>& views = *hub->screenWidgetList();
    hub->selectScreen(views[1], 1);
    EXPECT_EQ(hub->currentScreenWidget(), views[1]);
    EXPECT_EQ(hub->currentDevice(), screens[1]);

    // Index 5 is beyond the two devices: the view still becomes the current one, but the current
    // device stays at screens[1].
    hub->selectScreen(views[0], 5);
    EXPECT_EQ(hub->currentScreenWidget(), views[0]);
    EXPECT_EQ(hub->currentDevice(), screens[1]);
    EXPECT_EQ(hub->screenIdList(), (QStringList{"1", "2"}));
}

// The QPointer turns null when its view is destroyed, so the test tells a deleted view from one
// merely taken off the list. Selecting the view first makes sure that there is a current view and
// device to reset.
TEST_F(ScreenListTest, RemovingAllScreensEmptiesTheModelAndTheViews)
{
    addScreens({{0, 0, 640, 320}, {640, 0, 100, 50}});
    QPointer<DisplayScreenWidget> view = hub->screenWidgetList()->first();
    hub->selectScreen(view, 0);
    hub->removeAllScreens();
    EXPECT_EQ(manager.count(), 0);
    EXPECT_TRUE(hub->deviceList().isEmpty());
    EXPECT_TRUE(hub->screenWidgetList()->isEmpty());
    EXPECT_FALSE(view);
    EXPECT_EQ(hub->currentDevice(), nullptr);
    EXPECT_EQ(hub->currentScreenWidget(), nullptr);
    // The devices are gone by now, so the pointers to them must not be kept.
    screens.clear();
}

// With the fixture's plain widget as output window there is no global player to find, hence null
// and an empty path. Once a GlobalPlayerWidget is set as output window, the hub finds it and reads
// the path from it.
TEST_F(ScreenListTest, TheGlobalPlayerWindowIsReachedThroughTheOutputWindow)
{
    EXPECT_EQ(hub->globalPlayerWidget(), nullptr);
    EXPECT_TRUE(hub->globalPlayerBackPixPath().isEmpty());

    FixedDisplayList displays{QRect(0, 0, 1920, 1080)};
    GlobalPlayerWidget global(screenHost_, displays);
    global.setScreenWidgetList(hub->screenWidgetList());
    global.setBackPixPath(QStringLiteral("/no/such/back.png"));
    global.show();
    hub->setOutputWindow(&global, global.monitorList());
    EXPECT_EQ(hub->globalPlayerWidget(), &global);
    EXPECT_EQ(hub->globalPlayerBackPixPath(), QStringLiteral("/no/such/back.png"));

    // Qt hides a window when its flags change, so checking visibility next to the stay-on-top flag
    // shows that the window was shown again.
    screenHost_.playing = true;
    hub->slotGlobalContainerRaise();
    EXPECT_TRUE(global.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(global.isVisible());
    // The global window is a local that ends with this test, so the hub gets the fixture's window
    // back before the tear-down.
    hub->setOutputWindow(&output, {});
}

TEST_F(ScreenListTest, DraggingFollowsForEveryScreen)
{
    addScreens({{0, 0, 100, 50}, {100, 0, 100, 50}});
    hub->setScreensDraggable(true);
    EXPECT_TRUE(hub->screensDraggable());
    for (DisplayDevice* screen : screens)
        EXPECT_TRUE(screen->data().screenIsMove);
    // The slot goes the other way, from a change of the move state to the devices, and must reach
    // every one of them as well.
    hub->slotScreenMoveStateChanged(false);
    for (DisplayDevice* screen : screens)
        EXPECT_FALSE(screen->data().screenIsMove);
}

TEST_F(ScreenListTest, AnArrangementIsSentBackForEveryMode)
{
    // Each takeFirst empties the spy again, which is why the expected count is 1 after every
    // arrangement. With no views the signal is still sent, carrying an empty list.
    QSignalSpy sent(hub, &topMainWidget::resendScreenList);
    hub->slotMutilScreenGroup(Combination);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.takeFirst().at(0).value<QList<ScreenData>>().isEmpty());

    addScreens({{0, 0, 128, 64}, {300, 0, 128, 64}});
    // Combination stacks the views: the second moves from x 300 to (0, 64), right below the first.
    // The container keeps its corner and becomes 128 wide and 64 + 64 = 128 high.
    hub->slotMutilScreenGroup(Combination);
    ASSERT_EQ(sent.size(), 1);
    const auto list = sent.takeFirst().at(0).value<QList<ScreenData>>();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].id, "view2");
    EXPECT_EQ(QRect(list[1].x, list[1].y, list[1].width, list[1].height), QRect(0, 64, 128, 64));
    EXPECT_EQ(output.geometry(), QRect(300, 200, 128, 128));

    // Without an output window: still one record per view.
    hub->setOutputWindow(nullptr, {});
    hub->slotMutilScreenGroup(Synchro);
    ASSERT_EQ(sent.size(), 1);
    const auto alone = sent.takeFirst().at(0).value<QList<ScreenData>>();
    ASSERT_EQ(alone.size(), 2);
    EXPECT_EQ(QRect(alone[1].x, alone[1].y, alone[1].width, alone[1].height), QRect(0, 0, 128, 64));
    EXPECT_EQ(output.geometry(), QRect(300, 200, 128, 128)) << "no window, none fitted";
}

} // namespace
