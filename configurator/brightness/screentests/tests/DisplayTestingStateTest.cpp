/*
 * Checks how the display-test window saves its state to a file, and what a new window makes of the
 * file it finds. A case that reads writes its file first, because the window takes the state up
 * while it is being constructed. A case that saves goes through the exit question or calls
 * saveState, then looks at the file itself. Dialog answers are queued before the action that asks
 * for them, and the recording dialogs keep what was shown. The fixture is made anew for each test,
 * so queued answers and recorded dialogs don't carry over.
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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Wraps the given elements in the doctype, root element and version that the window accepts. A
// case can thus list just the elements it is about, in the order it wants them read.
QString stateFile(const QString& properties)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE led>\n"
                          "<ledDisplayTest version=\"1.0\">\n<DisplayProperty>\n%1</DisplayProperty>\n"
                          "</ledDisplayTest>\n")
        .arg(properties);
}

// Members are built in the order written and destroyed in reverse, so the temporary home is in
// place before the dialogs and displays and outlasts them. A window made in a test body is gone
// before any of them.
class DisplayTestingStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Puts the pointer far from the 400 by 200 display, so that it has no part in what the
        // window paints.
        QCursor::setPos(5000, 5000);
        // QFile creates a file but not its folder, so without this step writeState could not open
        // the path.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(DisplayTesting::statePath()).path()));
    }

    std::unique_ptr<DisplayTesting> makeWindow()
    {
        return std::make_unique<DisplayTesting>(dialogs, displays);
    }

    // Must run before makeWindow to have an effect on that window. The file is flushed and closed
    // when the function returns. A failed assertion here is recorded but ends this helper alone,
    // not the test that called it.
    static void writeState(const QString& text)
    {
        QFile file(DisplayTesting::statePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // A file that can't be opened gives a null string, which then fails a comparison with the
    // expected text.
    static QString readState()
    {
        QFile file(DisplayTesting::statePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Returns the ticked items of the menu's top level; submenus are not searched. The window is
    // sent a context menu event first, so that the menu reflects the present state. A tick is an
    // icon on the action, not Qt's checked flag.
    static QList<QAction*> tickedItems(DisplayTesting& window)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&window, &event);
        window.contextMenu()->hide();
        QList<QAction*> ticked;
        for (QAction* action : window.contextMenu()->actions()) {
            if (!action->icon().isNull())
                ticked << action;
        }
        return ticked;
    }

    TemporaryHome home;
    dialogs::RecordingDialogs dialogs;
    FixedDisplayList displays{QRect(0, 0, 400, 200)};
};

TEST_F(DisplayTestingStateTest, YesSavesTheStateInItsLayoutAndLeaves)
{
    auto window = makeWindow();
    window->doAction(DisplayTesting::KeyGrid);
    window->doAction(DisplayTesting::ActionHideTips);
    QSignalSpy closed(window.get(), &DisplayTesting::globalTestClosed);
    // Answers are indexes into the button list: 0 is Yes, 1 is No and 2 is Cancel.
    dialogs.choiceAnswers.enqueue(0);
    window->doAction(DisplayTesting::KeyExit);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.at(0).title, "Query");
    EXPECT_EQ(dialogs.shown.at(0).text, "Do you want to save the last state?");
    EXPECT_EQ(dialogs.shown.at(0).buttons, (QStringList{"Yes", "No", "Cancel"}));
    EXPECT_EQ(dialogs.shown.at(0).icon, dialogs::IDialogs::Icon::Question);
    // The whole text is compared, so element order, indentation and the empty bmpPath are part of
    // the format. The grid gives displayMode 26. Hiding the tip gives 4 both as actionMode and as
    // optionMode, which keeps that last action and not the exit. The four sizes are the defaults,
    // 8 by 8 and 32 by 16.
    EXPECT_EQ(readState(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE led>\n"
                           "<ledDisplayTest version=\"1.0\">\n"
                           "    <DisplayProperty>\n"
                           "        <displayMode>26</displayMode>\n"
                           "        <actionMode>4</actionMode>\n"
                           "        <optionMode>4</optionMode>\n"
                           "        <bmpPath></bmpPath>\n"
                           "        <WidthLines>8</WidthLines>\n"
                           "        <HeightLines>8</HeightLines>\n"
                           "        <WidthModule>32</WidthModule>\n"
                           "        <HeightModule>16</HeightModule>\n"
                           "    </DisplayProperty>\n"
                           "</ledDisplayTest>\n");
}

TEST_F(DisplayTestingStateTest, NoAndCancelWriteNothingAndOnlyNoLeaves)
{
    auto window = makeWindow();
    QSignalSpy closed(window.get(), &DisplayTesting::globalTestClosed);
    dialogs.choiceAnswers.enqueue(2);
    window->doAction(DisplayTesting::KeyExit);
    // The index -1 belongs to no button and must count as Cancel: the window stays open.
    dialogs.choiceAnswers.enqueue(-1);
    window->doAction(DisplayTesting::KeyExit);
    EXPECT_EQ(closed.count(), 0);
    dialogs.choiceAnswers.enqueue(1);
    window->doAction(DisplayTesting::KeyExit);
    EXPECT_EQ(closed.count(), 1);
    // SetUp makes the folder but no file, so a file found here could only come from one of the
    // three exits.
    EXPECT_FALSE(QFile::exists(DisplayTesting::statePath()));
}

TEST_F(DisplayTestingStateTest, AReadOnlyStateIsOverwrittenAndLeftWritableForItsOwnerOnly)
{
    writeState(stateFile("<displayMode>16</displayMode>\n"));
    ASSERT_TRUE(QFile::setPermissions(DisplayTesting::statePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                                      | QFileDevice::ReadOther));
    auto window = makeWindow();
    window->doAction(DisplayTesting::KeyBlue);
    // The first save meets the read-only file, the second the file that the first one left.
    for (int save = 0; save < 2; ++save)
        EXPECT_TRUE(window->saveState(DisplayTesting::statePath())) << save;
    // The file began with pattern 16, so finding 18, the blue one, shows that the old content was
    // replaced.
    EXPECT_TRUE(readState().contains("<displayMode>18</displayMode>"));
    const QFileDevice::Permissions permissions = QFile::permissions(DisplayTesting::statePath());
    EXPECT_TRUE(permissions & QFileDevice::WriteOwner);
    // The mask joins two bits, and the check fails if either of them is set.
    EXPECT_FALSE(permissions & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

TEST_F(DisplayTestingStateTest, AFailedSaveIsSilentAndTheWindowLeavesAllTheSame)
{
    auto window = makeWindow();
    // The folder goes after the window is made, so that just the saving is affected: the path has
    // no folder left to write in.
    ASSERT_TRUE(QDir(QFileInfo(DisplayTesting::statePath()).path()).removeRecursively());
    QSignalSpy closed(window.get(), &DisplayTesting::globalTestClosed);
    dialogs.choiceAnswers.enqueue(0);
    window->doAction(DisplayTesting::KeyExit);
    EXPECT_EQ(closed.count(), 1);
    // The one dialog counted is the question about saving.
    EXPECT_EQ(dialogs.shown.size(), 1) << "nothing is shown about it";
}

TEST_F(DisplayTestingStateTest, AutoSwitchAndAHiddenTipComeBackWithTheirTimerAndTicks)
{
    // An actionMode of 5 is 1 for auto switch plus 4 for the hidden tip, so both must come back.
    // The sizes all differ from the defaults, so a value that was not read would show.
    writeState(stateFile("<displayMode>19</displayMode>\n<actionMode>5</actionMode>\n<optionMode>19</optionMode>\n"
                         "<bmpPath></bmpPath>\n<WidthLines>4</WidthLines>\n<HeightLines>6</HeightLines>\n"
                         "<WidthModule>64</WidthModule>\n<HeightModule>32</HeightModule>\n"));
    auto window = makeWindow();
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyGrayRamp);
    EXPECT_EQ(window->actionMode(), 5);
    EXPECT_TRUE(hasTimer(window.get(), DisplayTesting::kAutoSwitchMs));
    EXPECT_FALSE(hasTimer(window.get(), DisplayTesting::kGradualChangeMs));
    EXPECT_FALSE(window->tipsDialog()->isVisible());
    EXPECT_EQ(window->lineSpacing(), QSize(4, 6));
    EXPECT_EQ(window->moduleSize(), QSize(64, 32));
    QStringList ticked;
    for (QAction* action : tickedItems(*window))
        ticked << action->text();
    // The pattern shown is ticked along with the two actions. The part after the tab character is
    // the key displayed beside the item.
    EXPECT_EQ(ticked, (QStringList{"Gray gradient", "Auto switch\tSpace", "Hide information window\tTab"}));
    // One tick by hand moves the pattern on from 19 to 20, which shows that the restored timer
    // does its work and is not merely running.
    ASSERT_TRUE(tickTimer(window.get(), DisplayTesting::kAutoSwitchMs));
    EXPECT_EQ(window->displayMode(), 20);
}

TEST_F(DisplayTestingStateTest, ForeignEmptyAndBrokenFilesChangeNothing)
{
    // The first file has another root element and the second another version, though both hold a
    // well-formed displayMode. The last two hold no XML document at all.
    const QString files[] = {
        "<?xml version=\"1.0\"?>\n<!DOCTYPE led>\n<led version=\"1.0\"><DisplayProperty><displayMode>16"
        "</displayMode></DisplayProperty></led>\n",
        "<?xml version=\"1.0\"?>\n<ledDisplayTest version=\"2.0\"><DisplayProperty><displayMode>16"
        "</displayMode></DisplayProperty></ledDisplayTest>\n",
        "",
        "not xml at all",
    };
    for (const QString& text : files) {
        SCOPED_TRACE(text.toStdString());
        writeState(text);
        auto window = makeWindow();
        EXPECT_EQ(window->displayMode(), DisplayTesting::KeyGray);
        EXPECT_EQ(window->colour(), QColor(Qt::black));
        EXPECT_TRUE(window->tipsDialog()->isVisible());
    }
}

TEST_F(DisplayTestingStateTest, ElementsApplyInFileOrderAndUnknownOnesAreSkipped)
{
    // Order matters here: 28 is the picture action, and it comes while no path has been read yet,
    // so it asks for one. The later displayMode 17 then sets green. The nested 99 must be skipped
    // together with the element around it.
    writeState(stateFile("<optionMode>28</optionMode>\n<extra><inner>99</inner></extra>\n"
                         "<bmpPath>/nowhere/picture.bmp</bmpPath>\n<displayMode>17</displayMode>\n"
                         "<WidthModule>40</WidthModule>\n"));
    auto window = makeWindow();
    ASSERT_EQ(dialogs.shown.size(), 1) << "optionMode 28 read before bmpPath opens the picture dialog";
    EXPECT_EQ(dialogs.shown.at(0).kind, dialogs::RecordingDialogs::Kind::OpenFile);
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyGreen);
    EXPECT_EQ(window->colour(), QColor(Qt::green));
    // Only the width was in the file, so the height keeps its default of 16.
    EXPECT_EQ(window->moduleSize(), QSize(40, 16));
}

TEST_F(DisplayTestingStateTest, HandEditedSizesAndPatternsCannotHangThePainting)
{
    // Pattern 99 doesn't exist and leaves gray in place. The sizes 0, -3 and the non-number x all
    // end up as 2, the least the window takes from a file. A loop that steps by a spacing of 0
    // would never reach the window's edge.
    writeState(stateFile("<displayMode>99</displayMode>\n<WidthLines>0</WidthLines>\n<HeightLines>-3</HeightLines>\n"
                         "<WidthModule>0</WidthModule>\n<HeightModule>x</HeightModule>\n"));
    auto window = makeWindow();
    EXPECT_EQ(window->displayMode(), DisplayTesting::KeyGray);
    EXPECT_EQ(window->lineSpacing(), QSize(2, 2));
    EXPECT_EQ(window->moduleSize(), QSize(2, 2));
    // These three patterns are drawn from the sizes just read, so painting them puts the lower
    // limit to use.
    for (int pattern : {DisplayTesting::KeyDecliningLines, DisplayTesting::KeyGrid, DisplayTesting::KeyModules}) {
        window->doAction(pattern);
        EXPECT_FALSE(window->grab().isNull()) << pattern;
    }
    // The answer is set up first because the options dialog is modal and doAction doesn't return
    // until it closes. Its box must open at 2, so that accepting it untouched leaves the spacing
    // as it was.
    answerNextModal<SetTestPropertyDlg>([](SetTestPropertyDlg* options) {
        EXPECT_EQ(options->findChild<QSpinBox*>("spinBox_widthGird")->value(), 2);
        options->accept();
    });
    window->doAction(DisplayTesting::KeyOptions);
    EXPECT_EQ(window->lineSpacing(), QSize(2, 2));
}

} // namespace
