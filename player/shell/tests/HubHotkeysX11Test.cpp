#include "DlgHotkeysAwoke.h"
#include "HubPlayFixture.h"

#include <QLabel>

// Last: Xlib's macros clash with Qt's names.
#include "OtherXClient.h"

namespace {

// The main window's hot keys grabbed on the X server, typed by another client.
// That client stays connected until the process ends: each test makes an
// application of its own, and an X server whose last client goes resets, so the
// next test's application would find no display while it does.
class HubHotkeysX11Test : public HubPlayTest {
protected:
    void SetUp() override
    {
        HubPlayTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(keyboard.connected());
        addScreens(1);
        Act* act = addAct(screens[0], true);
        act->data().name = "Night";
        // Past the start-up play, which shows the pop-up by itself.
        hub->setSystemStarted(true);
    }

    bool popupVisible() const { return hub->hotkeyPopup() && hub->hotkeyPopup()->isVisible(); }

    static OtherXClient& keptClient()
    {
        static OtherXClient client;
        return client;
    }
    OtherXClient& keyboard = keptClient();
};

TEST_F(HubHotkeysX11Test, CtrlF12TypedTwiceShowsThePopUpWithTheActThenHidesIt)
{
    hub->registerGlobalHotkeys();
    hub->allScreenPlay();
    ASSERT_TRUE(hub->isPlaying());
    ASSERT_FALSE(popupVisible());

    keyboard.type({XK_Control_L, XK_F12});
    ASSERT_TRUE(waitUntil([&] { return popupVisible(); }));
    EXPECT_EQ(hub->hotkeyPopup()->form().curplayingFraglab_name->text(), QStringLiteral("Night"));

    keyboard.type({XK_Control_L, XK_F12});
    EXPECT_TRUE(waitUntil([&] { return !popupVisible(); }));
}

TEST_F(HubHotkeysX11Test, AKeyAnotherClientHoldsIsRefusedSilently)
{
    OtherXClient holder;
    holder.grab(XK_F12, ControlMask);
    hub->registerGlobalHotkeys();
    hub->allScreenPlay();

    keyboard.type({XK_Control_L, XK_F12});
    ASSERT_TRUE(waitUntil([&] { return holder.receivedKeyPress(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(hub->hotkeyPopup(), nullptr);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // The keys nobody else holds still work.
    keyboard.type({XK_Control_L, XK_Down});
    EXPECT_TRUE(waitUntil([&] { return hub->steppedAct() == screens[0]->currentAct(); }));
}

} // namespace
