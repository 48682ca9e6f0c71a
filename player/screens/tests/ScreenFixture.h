/*
 * Builds a player window with its views and playback devices, and gives tests helpers to add
 * windows and send mouse events. A frame travels from a device to the frame sink of its view, so
 * the devices have to be cleared and released while the views still exist. The engine works when
 * runPending is called, which keeps the tests in one thread of control. The helpers for windows
 * act on the first screen only.
 */
#pragma once

#include "DisplayScreenWidget.h"
#include "FixedDisplayList.h"
#include "GlobalPlayerWidget.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "RecordingHost.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>
#include <vector>

// The global player window with one view per screen (200 x 100 each, side by
// side), each screen a real DisplayDevice with one act on a manual engine.
class ScreenFixture : public ::testing::Test {
protected:
    static constexpr int kViewWidth = 200;
    static constexpr int kViewHeight = 100;

    // Needs at least one screen, because the act is created on the first device. Screen numbers
    // start at 1: number 2 gets its view at x 200.
    explicit ScreenFixture(int screens = 1)
        : displays{QRect(0, 0, 1920, 1080)}, global(host, displays), engine(clock)
    {
        engine.init(0);
        global.setGeometry(100, 100, kViewWidth * screens, kViewHeight);
        for (int n = 1; n <= screens; ++n) {
            // The global window is the parent and deletes the view; the list in the fixture only
            // points to it.
            auto* view = new DisplayScreenWidget(host, &global);
            view->setScreenNumber(n);
            view->setScreenRect(QRect((n - 1) * kViewWidth, 0, kViewWidth, kViewHeight));
            views.append(view);
            auto* device = new DisplayDevice();
            // The fixture's own reference, given back by release() in the destructor.
            device->addRef();
            device->data().screenId = n;
            device->data().screenWidth = kViewWidth;
            device->data().screenHeight = kViewHeight;
            device->init(&engine, view->frameSink());
            host.devices.append(device);
        }
        // Lets the engine work off what setting up the devices has queued before the window is
        // shown and the act is created.
        engine.runPending();
        global.setScreenWidgetList(&views);
        global.initContextMenu();
        global.show();
        act = host.devices[0]->createAct(false);
    }
    ~ScreenFixture() override
    {
        for (DisplayDevice* device : host.devices)
            device->clear();
        // Runs the work that clearing has queued while the devices still exist; only then are the
        // references dropped and the engine shut down.
        engine.runPending();
        for (DisplayDevice* device : host.devices)
            device->release();
        engine.shutdown();
    }

    DisplayScreenWidget& view(int n = 1) { return *views[n - 1]; }

    // A window of the first screen, listed on its view with the rectangles shown.
    ActContent* addWindow(const QRect& rect)
    {
        ActContent* window = act->createActContent();
        WindowData& data = window->data();
        // Position and border are set to the same value, so the window starts exactly at the
        // rectangle's corner.
        data.LeftBorder = data.x = rect.left();
        data.TopBorder = data.y = rect.top();
        data.width = rect.width();
        data.height = rect.height();
        host.windows.append(window);
        view().addActContent(window);
        view().setWindowsShown(true);
        return window;
    }

    // Back to a view that lists no window, for the next case of a table.
    void forgetWindows()
    {
        // Empties the view's list, its current window and the host's list, which all point to the
        // same windows. The windows themselves are not deleted here.
        view().clearActContents();
        view().setCurrentActContent(nullptr);
        host.windows.clear();
    }

    static void mouse(QWidget& target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // Follows Qt's rules for the two button arguments: a release names its button but holds
        // none, while a move names none but holds the button, so moveTo() acts as a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        const QPoint screenPos = target.mapToGlobal(pos);
        QMouseEvent event(type, pos, pos, screenPos, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    static void press(QWidget& target, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(target, QEvent::MouseButtonPress, pos, button);
    }
    static void moveTo(QWidget& target, const QPoint& pos) { mouse(target, QEvent::MouseMove, pos); }
    static void release(QWidget& target, const QPoint& pos) { mouse(target, QEvent::MouseButtonRelease, pos); }

    RecordingHost host;
    FixedDisplayList displays;
    GlobalPlayerWidget global;
    QList<DisplayScreenWidget*> views;
    // Declared before the engine, which is constructed with it and destroyed first.
    ManualClock clock;
    MessageEngine engine;
    Act* act = nullptr;
};
