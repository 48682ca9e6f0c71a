/*
 * Drives the hotkey pop-up through its wait, fade and hiding without real waiting, and checks the
 * texts it shows. Time comes from a hand-moved clock for the wait and from setting the animation's
 * position for the fade, so each test picks the exact millisecond it looks at.
 */
#include "ClockTimer.h"
#include "DlgHotkeysAwoke.h"
#include "ManualClock.h"
#include "ShownTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPropertyAnimation>

#include <gtest/gtest.h>

namespace {

class HotkeyPopupTest : public ::testing::Test {
protected:
    // Moves the pop-up's clock on and lets its timer look.
    void advance(int ms)
    {
        clock.advance(ms);
        popup.fadeTimer()->checkDue();
    }
    bool fading() const { return popup.fadeAnimation()->state() == QAbstractAnimation::Running; }

    ManualClock clock;
    // Must stay below the clock: members are built in order, and the pop-up's constructor is given
    // the clock.
    DlgHotkeysAwoke popup{nullptr, clock};
};

TEST_F(HotkeyPopupTest, ASecondPopUpKeepsItOpaqueForTenSecondsMore)
{
    popup.popUp();
    advance(9000);
    popup.popUp();
    // The second pop-up at 9000 moves the start of the fade from 10000 to 19000. This stops at
    // 18999, one millisecond short, and the next step reaches it.
    advance(9999);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_FALSE(fading());
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 1.0);
    advance(1);
    EXPECT_TRUE(fading());
}

TEST_F(HotkeyPopupTest, TheFadeRunsFromOneToZeroOverThreeSecondsAndHides)
{
    popup.popUp();
    advance(DlgHotkeysAwoke::kShownMs);
    ASSERT_TRUE(fading());
    // Halfway through the 3000 ms fade gives half the opacity; the tolerance leaves room for
    // rounding.
    popup.fadeAnimation()->setCurrentTime(1500);
    EXPECT_NEAR(popup.windowOpacity(), 0.5, 0.01);
    EXPECT_TRUE(popup.isVisible());
    popup.fadeAnimation()->setCurrentTime(3000);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(fading());
    // A further full wait after hiding would start a second fade if the timer were still armed.
    advance(DlgHotkeysAwoke::kShownMs);
    EXPECT_FALSE(fading()) << "the wait fires once";
}

TEST_F(HotkeyPopupTest, APopUpDuringTheFadeShowsItOpaqueAtOnce)
{
    popup.popUp();
    advance(DlgHotkeysAwoke::kShownMs);
    // Two thirds through, well below half opacity, so the return to 1.0 below can only come from
    // the second pop-up.
    popup.fadeAnimation()->setCurrentTime(2000);
    ASSERT_LT(popup.windowOpacity(), 0.5);
    popup.popUp();
    EXPECT_FALSE(fading());
    EXPECT_TRUE(popup.isVisible());
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 1.0);
}

TEST_F(HotkeyPopupTest, TheNamesAndTheKeyTable)
{
    const HotkeysMessageForm& form = popup.form();
    popup.setPlayInfo({"Morning", "Window 1", "clip.mp4"});
    EXPECT_EQ(form.curplayingFraglab_name->text(), QStringLiteral("Morning"));
    EXPECT_EQ(form.curplayingWinlab_name->text(), QStringLiteral("Window 1"));
    EXPECT_EQ(form.curplayingFilelab_name->text(), QStringLiteral("clip.mp4"));
    popup.setPlayInfo({});
    EXPECT_TRUE(form.curplayingFraglab_name->text().isEmpty());
    EXPECT_TRUE(form.curplayingFilelab_name->text().isEmpty());
    EXPECT_EQ(form.SpaceUse_label->text(), QStringLiteral("Pause/Play"));
    // As large as its texts need, each shown whole.
    popup.show();
    EXPECT_EQ(popup.size(), popup.sizeHint());
    EXPECT_EQ(clippedTextsIn(&popup).toStdString(), "");

    // A language change renews every text.
    form.label_f1->clear();
    popup.setWindowTitle(QString());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&popup, &change);
    EXPECT_EQ(form.label_f1->text(), QStringLiteral("Ctr+F1~F8"));
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("HotkeysMessage"));
}

TEST_F(HotkeyPopupTest, NamesFromTheProgramShowAsTheyAreNotAsMarkup)
{
    // A QLabel left to detect the format itself would take this as rich text and lay out a large
    // heading.
    const char* const markup = "<h1>Big</h1><img src=\":/main_page/images/P7_Icon/logo_icon.png\">";
    popup.setPlayInfo({markup, markup, markup});
    const HotkeysMessageForm& form = popup.form();
    for (const QLabel* name : {form.curplayingFraglab_name, form.curplayingWinlab_name, form.curplayingFilelab_name}) {
        SCOPED_TRACE(name->objectName().toStdString());
        // The yardstick is a label with the same font, forced to plain text. Equal size hints mean
        // the name takes the room of the literal characters, tags included.
        QLabel plain;
        plain.setFont(name->font());
        plain.setTextFormat(Qt::PlainText);
        plain.setText(QLatin1String(markup));
        EXPECT_EQ(name->sizeHint(), plain.sizeHint()) << "drawn as the literal text";
    }
}

} // namespace
