/*
 * Runs GlobalShortcut against a real X server, where further clients on their own connections type
 * keys or hold grabs. A press travels through the server and back into Qt's event loop, so
 * arrivals are awaited with waitUntil rather than checked at once.
 */
#include "GlobalShortcut.h"
#include "WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// Last: Xlib's macros clash with Qt's names.
#include "OtherXClient.h"

using hotkeys::GlobalShortcut;

namespace {

class X11HotkeyBackendTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(keyboard.connected()); }

    OtherXClient keyboard;
};

TEST_F(X11HotkeyBackendTest, AGrabbedKeyFiresWhateverTheLocksAndStopsOnceReleased)
{
    auto shortcut = std::make_unique<GlobalShortcut>();
    QSignalSpy activated(shortcut.get(), &GlobalShortcut::activated);
    ASSERT_TRUE(shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+F5"))));

    keyboard.type({XK_Control_L, XK_F5});
    ASSERT_TRUE(waitUntil([&] { return activated.count() == 1; }));

    // Caps Lock on: the lock does not change the chord.
    keyboard.type({XK_Caps_Lock});
    keyboard.type({XK_Control_L, XK_F5});
    ASSERT_TRUE(waitUntil([&] { return activated.count() == 2; }));
    // Turns Caps Lock off again. It is state of the server, and the other client below grabs with
    // exactly ControlMask, which a press with the lock on would not match.
    keyboard.type({XK_Caps_Lock});

    // Once given back, the key is free for another client.
    shortcut.reset();
    OtherXClient other;
    other.grab(XK_F5, ControlMask);
    keyboard.type({XK_Control_L, XK_F5});
    EXPECT_TRUE(waitUntil([&] { return other.receivedKeyPress(); }));
}

TEST_F(X11HotkeyBackendTest, AKeyAnotherClientHoldsIsRefusedSilently)
{
    OtherXClient holder;
    holder.grab(XK_F6, ControlMask);

    GlobalShortcut shortcut;
    QSignalSpy activated(&shortcut, &GlobalShortcut::activated);
    EXPECT_FALSE(shortcut.setShortcut(QKeySequence(QStringLiteral("Ctrl+F6"))));
    EXPECT_FALSE(shortcut.isRegistered());

    keyboard.type({XK_Control_L, XK_F6});
    ASSERT_TRUE(waitUntil([&] { return holder.receivedKeyPress(); }));
    // The holder has its press by now; this delivers whatever is pending here, so a wrong
    // activation would be counted before the check for zero.
    QCoreApplication::processEvents();
    EXPECT_EQ(activated.count(), 0);

    // Other keys are still ours.
    EXPECT_TRUE(shortcut.setShortcut(QKeySequence(QStringLiteral("Ctrl+F7"))));
}

TEST_F(X11HotkeyBackendTest, OneChordIsGrabbedOncePerProcess)
{
    GlobalShortcut first;
    GlobalShortcut second;
    EXPECT_TRUE(first.setShortcut(QKeySequence(QStringLiteral("Pause"))));
    // Both shortcuts share the process-wide backend, which finds the chord in its own map and
    // refuses it without asking the server.
    EXPECT_FALSE(second.setShortcut(QKeySequence(QStringLiteral("Pause"))));
}

} // namespace
