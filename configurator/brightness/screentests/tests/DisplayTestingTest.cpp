/*
 * Drives the display-test window as a user would, by keys, menu, pointer and timers, and checks
 * the picture, the tip window and the dialogs it asks for. Colours are read from a fresh rendering
 * of the window, so the cases test what is painted and not just the stored state. Timers are
 * ticked by hand, which spares the cases real waiting. Answers to dialogs are set up before the
 * action that opens them. The two monitors are supplied by the fixture, so geometry doesn't depend
 * on the machine's own screens.
 */
#include "DisplayTesting.h"
#include "FixedDisplayList.h"
#include "RecordingDialogs.h"
#include "SetTestPropertyDlg.h"
#include "TipsDialog.h"

#include "ModalAnswer.h"
#include "ScreenTestSupport.h"
#include "TemporaryHome.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The monitors stand side by side, the second starting at x 400 where the first ends. Their sizes
// differ, so a window's geometry tells which one it is on.
const QRect kFirstMonitor(0, 0, 400, 200);
const QRect kSecondMonitor(400, 0, 500, 300);

// Each test gets its own home, dialogs and displays. The window is made in the test body, so it is
// destroyed before the objects it was given.
class DisplayTestingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The crosshair follows the pointer: out of the way unless a case moves it.
        QCursor::setPos(5000, 5000);
    }

    std::unique_ptr<DisplayTesting> makeWindow()
    {
        return std::make_unique<DisplayTesting>(dialogs, displays);
    }

    // Each call renders the window anew, and this works without showing it. Coordinates are the
    // window's own, and the tip, a window of its own, is not in the picture.
    static QColor pixel(DisplayTesting& window, int x, int y) { return window.grab().toImage().pixelColor(x, y); }

    static void press(QWidget& widget, Qt::Key key) { QTest::keyClick(&widget, key); }

    // An item's text without the key shown beside it.
    static QString itemText(const QAction& action) { return action.text().section(QLatin1Char('\t'), 0, 0); }

    // Opens the context menu and triggers its item of that text.
    static bool chooseFromMenu(DisplayTesting& window, const QString& text)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&window, &event);
        QList<QAction*> actions = window.contextMenu()->actions();
        // Submenu items are appended to the list being walked, and the size is read again on each
        // pass, so deeper menus are reached as well. A range-based loop would not survive the list
        // growing under it.
        for (int i = 0; i < actions.size(); ++i) {
            if (actions.at(i)->menu())
                actions.append(actions.at(i)->menu()->actions());
        }
        // The menu is closed before the action is triggered, so that the action runs with no popup
        // open.
        window.contextMenu()->hide();
        for (QAction* action : actions) {
            if (itemText(*action) == text) {
                action->trigger();
                return true;
            }
        }
        return false;
    }

    // Looks at the top level of the menu only. An item that isn't there also gives false, so a
    // false result alone doesn't prove that the item exists unticked.
    static bool menuTicks(DisplayTesting& window, const QString& text)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&window, &event);
        window.contextMenu()->hide();
        for (QAction* action : window.contextMenu()->actions()) {
            if (itemText(*action) == text)
                return !action->icon().isNull();
        }
        return false;
    }

    TemporaryHome home;
    dialogs::RecordingDialogs dialogs;
    FixedDisplayList displays{kFirstMonitor, kSecondMonitor};
};

TEST_F(DisplayTestingTest, WithoutASavedStateTheWindowShowsBlackGrayWithTheTipAndNoTimers)
{
    auto window = makeWindow();
    EXPECT_EQ(window->geometry(), kFirstMonitor);
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyGray);
    EXPECT_EQ(pixel(*window, 50, 20), QColor(0, 0, 0));
    EXPECT_TRUE(window->tipsDialog()->isVisible());
    // The tip is 338 x 130 unless its texts need more.
    const QSize tips = window->tipsDialog()->size();
    // The larger of the two is taken for width and height separately, since fonts and translations
    // can make the texts need more room.
    EXPECT_EQ(tips, QSize(338, 130).expandedTo(window->tipsDialog()->sizeHint()));
    // The tip sits 20 pixels in from the right and bottom edges. At 338 by 130 that puts it at 400
    // - 338 - 20 = 42 and 200 - 130 - 20 = 50.
    EXPECT_EQ(window->tipsDialog()->pos(), QPoint(400 - tips.width() - 20, 200 - tips.height() - 20));
    EXPECT_EQ(window->cursor().shape(), Qt::BlankCursor);
    EXPECT_FALSE(hasTimer(window.get(), DisplayTesting::kAutoSwitchMs));
    EXPECT_FALSE(hasTimer(window.get(), DisplayTesting::kGradualChangeMs));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(DisplayTestingTest, PageKeysAndTheMenuStepThroughThePatternsInOppositeDirections)
{
    auto window = makeWindow();
    press(*window, Qt::Key_PageDown);
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyRed);
    EXPECT_EQ(pixel(*window, 50, 20), QColor(255, 0, 0));
    // The first PageUp undoes the PageDown and the second goes from Gray, the first pattern, round
    // to Modules, the last.
    press(*window, Qt::Key_PageUp);
    press(*window, Qt::Key_PageUp);
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyModules) << "PageUp on Gray goes round";
    // The menu's Up moves forward through the patterns, as PageDown does, so from the last one it
    // comes to the first.
    ASSERT_TRUE(chooseFromMenu(*window, "Up"));
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyGray) << "the menu's Up on the last goes round";
    ASSERT_TRUE(chooseFromMenu(*window, "Down"));
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyModules);
    ASSERT_TRUE(chooseFromMenu(*window, "Blue"));
    EXPECT_EQ(pixel(*window, 50, 20), QColor(0, 0, 255));
}

TEST_F(DisplayTestingTest, ArrowKeysStepTheLevelOfASolidPatternRound)
{
    auto window = makeWindow();
    window->doAction(DisplayTesting::KeyRed);
    // Red starts at full level, so one step up goes from 255 round to 0, and the step down brings
    // it back.
    press(*window, Qt::Key_Up);
    EXPECT_EQ(pixel(*window, 50, 20), QColor(0, 0, 0));
    press(*window, Qt::Key_Down);
    EXPECT_EQ(pixel(*window, 50, 20), QColor(255, 0, 0));
    // Choosing gray starts it at black again, whatever was shown before, so one step down goes
    // from 0 round to 255.
    window->doAction(DisplayTesting::KeyGray);
    press(*window, Qt::Key_Down);
    EXPECT_EQ(pixel(*window, 50, 20), QColor(255, 255, 255)) << "grey steps all three channels";
}

TEST_F(DisplayTestingTest, GradualChangeLowersTheGreyByTwoEachTickGoingRound)
{
    auto window = makeWindow();
    // Starting from 1 makes the first tick cross zero: 1 - 2 = -1 comes round to 255, and the next
    // tick gives 253. A start at an even level would not show that odd levels wrap properly.
    press(*window, Qt::Key_Up);
    EXPECT_EQ(window->colour(), QColor(1, 1, 1));
    press(*window, Qt::Key_Insert);
    ASSERT_TRUE(tickTimer(window.get(), DisplayTesting::kGradualChangeMs));
    EXPECT_EQ(pixel(*window, 50, 20), QColor(255, 255, 255));
    ASSERT_TRUE(tickTimer(window.get(), DisplayTesting::kGradualChangeMs));
    EXPECT_EQ(pixel(*window, 50, 20), QColor(253, 253, 253));
    // Insert is a toggle: the same key that started the timer stops it.
    press(*window, Qt::Key_Insert);
    EXPECT_FALSE(hasTimer(window.get(), DisplayTesting::kGradualChangeMs));
}

TEST_F(DisplayTestingTest, ARampShiftedBelowZeroCountsDownFromTheTop)
{
    auto window = makeWindow();
    window->doAction(DisplayTesting::KeyGrayRamp);
    // Right takes 1 from the offset. Column 0 then stands at -1 and shows 254, while column 1
    // stands at 1 - 1 = 0 and shows black.
    press(*window, Qt::Key_Right);
    EXPECT_EQ(window->offsetX(), -1);
    EXPECT_EQ(pixel(*window, 0, 20), QColor(254, 254, 254));
    EXPECT_EQ(pixel(*window, 1, 20), QColor(0, 0, 0));
    // Left brings the offset back to 0, so that the single tick below accounts for the whole shift
    // to 1.
    press(*window, Qt::Key_Left);
    press(*window, Qt::Key_Insert);
    ASSERT_TRUE(tickTimer(window.get(), DisplayTesting::kGradualChangeMs));
    EXPECT_EQ(window->offsetX(), 1) << "a tick moves the ramp as Left does";
    EXPECT_EQ(pixel(*window, 0, 20), QColor(1, 1, 1));
}

TEST_F(DisplayTestingTest, ModulesAreOutlinedAtTheirSizeInColumnsAndRows)
{
    auto window = makeWindow();
    // At the default 32 by 16, a window of 100 by 40 holds three whole columns and two whole rows,
    // with 4 pixels left over on the right and 8 at the bottom. The outlines of the cut-off
    // modules are still drawn, at x 96 and y 32.
    window->setGeometry(0, 0, 100, 40);
    window->doAction(DisplayTesting::KeyModules);
    const QImage picture = window->grab().toImage();
    for (int x : {0, 32, 64, 96})
        EXPECT_EQ(picture.pixelColor(x, 3), QColor(Qt::white)) << x;
    for (int y : {0, 16, 32})
        EXPECT_EQ(picture.pixelColor(3, y), QColor(Qt::white)) << y;
    EXPECT_EQ(picture.pixelColor(33, 3), QColor(Qt::black));
    // Each whole module carries its label.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row) {
            bool labelled = false;
            // The scan keeps inside the outlines: in the first module it covers x 2 to 30 and y 2
            // to 14. Any pixel there that isn't black must therefore belong to the label.
            for (int y = row * 16 + 2; y < row * 16 + 15; ++y) {
                for (int x = column * 32 + 2; x < column * 32 + 31; ++x)
                    labelled = labelled || picture.pixelColor(x, y) != QColor(Qt::black);
            }
            EXPECT_TRUE(labelled) << column + 1 << "-" << row + 1;
        }
    }
}

TEST_F(DisplayTestingTest, TheCrosshairFollowsThePointerUnlessTheSystemCursorIsUsed)
{
    auto window = makeWindow();
    window->doAction(DisplayTesting::KeyRed);
    QCursor::setPos(window->mapToGlobal(QPoint(50, 100)));
    // This point is on the vertical line through the pointer and the next is on the horizontal
    // one. Both are well away from the pointer itself, so they show that the lines extend across
    // the window.
    EXPECT_EQ(pixel(*window, 50, 150), QColor(Qt::white));
    EXPECT_EQ(pixel(*window, 10, 100), QColor(Qt::white));
    ASSERT_TRUE(chooseFromMenu(*window, "Use system cursor"));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(pixel(*window, 50, 150), QColor(255, 0, 0));
    // The action toggles, so calling it directly takes back what the menu item did.
    window->doAction(DisplayTesting::ActionSystemCursor);
    EXPECT_EQ(window->cursor().shape(), Qt::BlankCursor);
}

TEST_F(DisplayTestingTest, AChosenPictureShowsUntilTheNextActionAndACancelKeepsThePattern)
{
    // Declared before the window, so the folder and its picture are still there for as long as the
    // window may read them.
    QTemporaryDir folder;
    const QString picturePath = folder.filePath("blue.bmp");
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(blue.save(picturePath, "BMP"));

    auto window = makeWindow();
    window->doAction(DisplayTesting::KeyGrayRamp);
    // Moves the ramp to offset 1 first, so that the return to 0 below can be seen.
    press(*window, Qt::Key_Left);
    // No file answer is queued, which makes the dialog end as if cancelled. The pattern stays, but
    // the ramp's offset is reset all the same.
    press(*window, Qt::Key_Home);
    EXPECT_EQ(window->bmpPath(), QString());
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyGrayRamp);
    EXPECT_EQ(window->offsetX(), 0);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.at(0).title, "Open");
    EXPECT_EQ(dialogs.shown.at(0).filter, "Images (*.bmp)");

    dialogs.fileAnswers.enqueue(picturePath);
    press(*window, Qt::Key_Home);
    EXPECT_EQ(window->bmpPath(), picturePath);
    EXPECT_EQ(window->optionMode(), DisplayTesting::KeyPicture);
    // The picture is just 8 by 8, so blue at (50, 20) shows that it fills more of the window than
    // its own size.
    EXPECT_EQ(pixel(*window, 50, 20), QColor(0, 0, 255));
    press(*window, Qt::Key_Tab);
    // Tab only hides the tip, yet any action after the picture brings the pattern back. Column 50
    // of the unshifted ramp has level 50.
    EXPECT_EQ(pixel(*window, 50, 20), QColor(50, 50, 50)) << "the ramp is painted over the picture again";
}

// The menu shows the keys beside its items, but the keys stay the window's: with
// the menu open or closed, a key does what the key handler makes of it, once.
TEST_F(DisplayTestingTest, TheMenuShowsTheKeysButLeavesThemToTheWindow)
{
    auto window = makeWindow();
    window->show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window.get(), &event);
    QMenu* menu = window->contextMenu();
    QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->menu())
            actions.append(actions.at(i)->menu()->actions());
    }
    QStringList texts;
    for (QAction* action : actions) {
        // A real shortcut on the action would compete with the window's key handler, so the key is
        // just text after a tab character.
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        texts << action->text();
    }
    for (const char* shown : {"Other\tHome", "Up\tPage Up", "Down\tPage Down", "Auto switch\tSpace",
                              "Gradual change\tInsert", "Hide information window\tTab", "3\tF3", "Exit\tEscape"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(shown))) << shown;

    // Sent to the menu itself, where Home is a key for moving between items.
    QTest::keyClick(menu, Qt::Key_Home);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "Home chose no picture from the open menu";
    menu->hide();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Tab})
        press(*window, key);
    // Both actions toggle, so a key handled twice would cancel itself out and its bit would be
    // gone from the mode.
    EXPECT_EQ(window->actionMode(), DisplayTesting::ActionAutoSwitch | DisplayTesting::ActionHideTips)
        << "each key toggled its action once";
    EXPECT_FALSE(window->tipsDialog()->isVisible());
}

TEST_F(DisplayTestingTest, TheTipIsHiddenAndShownAgainWithTheMenuTickingItWhileHidden)
{
    auto window = makeWindow();
    EXPECT_FALSE(menuTicks(*window, "Hide information window"));
    ASSERT_TRUE(chooseFromMenu(*window, "Hide information window"));
    EXPECT_FALSE(window->tipsDialog()->isVisible());
    EXPECT_TRUE(menuTicks(*window, "Hide information window"));
    EXPECT_TRUE(menuTicks(*window, "Gray")) << "the pattern shown is marked";
    EXPECT_FALSE(menuTicks(*window, "Red"));
    // The key and the menu item work the same toggle: what the menu hid, Tab shows again, and the
    // mode is back at 0.
    press(*window, Qt::Key_Tab);
    EXPECT_TRUE(window->tipsDialog()->isVisible());
    EXPECT_FALSE(menuTicks(*window, "Hide information window"));
    EXPECT_EQ(window->actionMode(), 0);
}

TEST_F(DisplayTestingTest, FunctionKeysPutTheWindowOnAMonitorThereIsAndTheTipReadsThere)
{
    auto window = makeWindow();
    // There are two monitors, so F3 names none and the window must stay where it is.
    press(*window, Qt::Key_F3);
    EXPECT_EQ(window->geometry(), kFirstMonitor);
    press(*window, Qt::Key_F2);
    EXPECT_EQ(window->geometry(), kSecondMonitor);
    const QSize tips = window->tipsDialog()->size();
    // The tip moves along and keeps its 20 pixel distance, now measured on the second monitor,
    // whose left edge is at 400.
    EXPECT_EQ(window->tipsDialog()->pos(),
              kSecondMonitor.topLeft() + QPoint(500 - tips.width() - 20, 300 - tips.height() - 20));

    // On the red ramp each column's red is its own x.
    window->doAction(DisplayTesting::KeyRedRamp);
    const QPoint inside(30, 40);
    // The event holds both the window's own position and the one on the desktop, here (430, 40).
    // The tip must show the first, so its labels read 30 and 40 on either monitor.
    QMouseEvent move(QEvent::MouseMove, inside, window->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window.get(), &move);
    auto label = [&window](const char* name) { return window->tipsDialog()->findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(label("label_x"), "30");
    EXPECT_EQ(label("label_y"), "40");
    // The pixel one right of and one below the pointer.
    EXPECT_EQ(label("label_r"), "31");
    EXPECT_EQ(label("label_g"), "0");
    EXPECT_EQ(label("label_b"), "0");
}

// The tip names the colour on screen under the pointer also when the picture
// changes by key, menu or timer without the pointer moving.
TEST_F(DisplayTestingTest, TheTipNamesTheColourOnScreenWheneverThePictureChanges)
{
    auto window = makeWindow();
    window->show();
    QCursor::setPos(window->mapToGlobal(QPoint(100, 50)));
    auto rgb = [&window] { return window->tipsDialog()->findChild<QLabel*>("label_rgb")->text(); };
    // The steps run in order on one window, each starting from what the last one left. The pointer
    // stays at (100, 50) and the colour is taken one pixel to the right, so the ramp gives 101, or
    // 65 in hex. After Left it gives 102, or 66.
    const struct {
        std::function<void()> change;
        QString shown;
    } steps[] = {
        {[&] { press(*window, Qt::Key_PageDown); }, "ff0000"},               // Red
        {[&] { press(*window, Qt::Key_Down); }, "fe0000"},                   // a level down
        {[&] { ASSERT_TRUE(chooseFromMenu(*window, "Blue")); }, "0000ff"},   // from the menu
        {[&] { window->doAction(DisplayTesting::KeyGrayRamp); }, "656565"}, // column 101 of the ramp
        {[&] { press(*window, Qt::Key_Left); }, "666666"},                   // the ramp shifted
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(rgb(), step.shown);
    }
}

TEST_F(DisplayTestingTest, TheTipShowsColoursInHexDragsOnlyWithTheLeftButtonAndPassesKeysOn)
{
    auto window = makeWindow();
    TipsDialog* tips = window->tipsDialog();
    // Each channel takes two lower-case hex digits with a leading zero, so 0 gives 00 and 10 gives
    // 0a, while the single labels show plain decimals.
    tips->setColor(QColor(255, 0, 10));
    EXPECT_EQ(tips->findChild<QLabel*>("label_rgb")->text(), "ff000a");
    EXPECT_EQ(tips->findChild<QLabel*>("label_r")->text(), "255");
    EXPECT_EQ(tips->findChild<QLabel*>("label_g")->text(), "0");
    EXPECT_EQ(tips->findChild<QLabel*>("label_b")->text(), "10");

    const QPoint start = tips->pos();
    QTest::mousePress(tips, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    // The move event is built by hand so that it states which button is held down during the drag.
    QMouseEvent dragRight(QEvent::MouseMove, QPoint(40, 30), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(tips, &dragRight);
    QTest::mouseRelease(tips, Qt::RightButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_EQ(tips->pos(), start);
    QTest::mousePress(tips, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent dragLeft(QEvent::MouseMove, QPoint(40, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tips, &dragLeft);
    QTest::mouseRelease(tips, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    // The window moves by as much as the pointer did, from (10, 10) to (40, 30).
    EXPECT_EQ(tips->pos(), start + QPoint(30, 20));

    press(*tips, Qt::Key_PageDown);
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyRed);
    // Tab is the window's "Hide information window", not a focus move in the tip.
    press(*tips, Qt::Key_Tab);
    EXPECT_FALSE(tips->isVisible());
    EXPECT_EQ(window->actionMode(), DisplayTesting::ActionHideTips);
    // Tab has just hidden the tip, so it is shown again for the next key. A plain QDialog closes
    // on Escape, which would hide it here.
    tips->show();
    press(*tips, Qt::Key_Escape);
    EXPECT_TRUE(tips->isVisible()) << "Escape is the window's exit query, not the tip's";
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.at(0).title, "Query");
}

TEST_F(DisplayTestingTest, TheOptionsChangeTheSizesOnlyWhenAccepted)
{
    auto window = makeWindow();
    // Sets all the boxes to 64, a value that differs from the default of each size, so an accepted
    // change shows in all four.
    const auto typeInto = [](SetTestPropertyDlg* options) {
        for (QSpinBox* box : options->findChildren<QSpinBox*>())
            box->setValue(64);
    };
    // The handler must be in place before KeyOptions, as that action waits inside the modal dialog
    // until it is closed.
    answerNextModal<SetTestPropertyDlg>([&](SetTestPropertyDlg* options) {
        EXPECT_EQ(options->windowTitle(), "Options");
        typeInto(options);
        options->reject();
    });
    window->doAction(DisplayTesting::KeyOptions);
    // The boxes were changed before the dialog was rejected, so the old sizes here show that
    // nothing is applied while typing.
    EXPECT_EQ(window->lineSpacing(), QSize(8, 8));
    EXPECT_EQ(window->moduleSize(), QSize(32, 16));

    answerNextModal<SetTestPropertyDlg>([&](SetTestPropertyDlg* options) {
        typeInto(options);
        // Goes through the OK button and not accept(), so the button's connection is tested too.
        options->findChild<QPushButton*>("btn_ok")->click();
    });
    window->doAction(DisplayTesting::KeyOptions);
    EXPECT_EQ(window->lineSpacing(), QSize(64, 64));
    EXPECT_EQ(window->moduleSize(), QSize(64, 64));
}

} // namespace
