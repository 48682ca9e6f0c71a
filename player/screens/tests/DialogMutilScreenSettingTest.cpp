/*
 * Drives the screen settings dialog and its area panels with keys, clicks and page changes, then
 * checks what they show and what reaches the host. open() stores the list the host will answer
 * with and builds the dialog on the Synchro page; turning a page can send its mode to the host,
 * which answers with that list. Edits travel the other way: typing in a panel arrives as a
 * geometry, and the rename button as a call. The host's records grow through a test, so a test
 * that measures one step clears them first.
 */
#include "DialogMutilScreenSetting.h"
#include "NewTab.h"
#include "RecordingHost.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Tests that check which screen is addressed pass an id; those concerned with areas alone can
// leave it out.
ScreenData screen(int x, int y, int width, int height, const char* id = "")
{
    return ScreenData{id, "", x, y, width, height};
}

// Reads the fields as the operator sees them. An empty field counts as 0, since toInt() gives 0
// for text that is no number.
QRect fieldsOf(const NewTab& panel)
{
    return QRect(panel.xField()->text().toInt(), panel.yField()->text().toInt(), panel.widthField()->text().toInt(),
                 panel.heightField()->text().toInt());
}

class MutilScreenTest : public ::testing::Test {
protected:
    // QSignalSpy keeps signal arguments as QVariants, so the enum must be a registered type before
    // a test spies on signalGroupChanged.
    static void SetUpTestSuite() { qRegisterMetaType<MutilScreenProcess>("MutilScreenProcess"); }

    // As the main window makes it: Synchro first. The stand-in answers every mode with the same list.
    DialogMutilScreenSetting& open(const QList<ScreenData>& screens)
    {
        // Set before the dialog exists, because its constructor already sends Synchro and the host
        // answers at once.
        host.regroupedList = screens;
        // When a loop calls open() again, the new dialog is built first and the old one deleted
        // after, so references and panels taken from the old one are dead from here on.
        dialog = std::make_unique<DialogMutilScreenSetting>(host, nullptr, Synchro, screens);
        return *dialog;
    }

    // Null when the page has no tab at the index, so check the tab count before using the result
    // where that is in doubt. The dialog owns the panel.
    NewTab* panel(MutilScreenProcess page, int index = 0) const
    {
        return qobject_cast<NewTab*>(dialog->panelTabs(page)->widget(index));
    }

    // Types as the operator would, so that the field's input checks and edit signals take part.
    // Selecting all first makes the first key replace the old text in one change. Typing an empty
    // string would press no key and leave the old text, hence the Backspace.
    static void replaceText(QLineEdit* field, const QString& text)
    {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    // Declared before the dialog so that it is destroyed after it: the dialog reports to this
    // host.
    RecordingHost host;
    std::unique_ptr<DialogMutilScreenSetting> dialog;
};

// The expected panel starts at the first listed screen, not at the topmost: the bands case gives y
// 600 although another screen lies at 0. Its height of 400 is two rows of 200. In the last case
// three rows of 50 give 150, the screen of height 0 counting as a full row.
struct CombinationCase {
    const char* what;
    QList<ScreenData> screens;
    QRect panel;
};

TEST_F(MutilScreenTest, TheCombinationPanelShowsTheWholeArea)
{
    const std::vector<CombinationCase> cases = {
        {"four squares: a whole root",
         {screen(10, 20, 512, 512), screen(522, 20, 512, 512), screen(10, 532, 512, 512), screen(522, 532, 512, 512)},
         QRect(10, 20, 1024, 1024)},
        {"two side by side", {screen(0, 0, 512, 512), screen(512, 0, 512, 512)}, QRect(0, 0, 1024, 512)},
        {"two rows", {screen(0, 0, 512, 512), screen(512, 0, 512, 512), screen(0, 512, 512, 512)},
         QRect(0, 0, 1024, 1024)},
        {"one oblong", {screen(0, 0, 512, 256)}, QRect(0, 0, 512, 256)},
        {"bands by each screen's height",
         {screen(0, 600, 100, 200), screen(0, 0, 100, 200), screen(100, 100, 100, 200)},
         QRect(0, 600, 200, 400)},
        {"a screen of no height makes a row of its own",
         {screen(0, 0, 100, 50), screen(0, 10, 100, 0), screen(0, 200, 100, 50)}, QRect(0, 0, 100, 150)},
    };
    for (const CombinationCase& c : cases) {
        SCOPED_TRACE(c.what);
        DialogMutilScreenSetting& dialog = open(c.screens);
        // Building the dialog has already recorded Synchro; without this the exact comparison of
        // modes below would fail.
        host.modes.clear();
        dialog.pages()->setCurrentIndex(Combination);
        ASSERT_EQ(dialog.panelTabs(Combination)->count(), 1);
        EXPECT_EQ(fieldsOf(*panel(Combination)), c.panel);
        EXPECT_EQ(dialog.panelTabs(Combination)->tabText(0), QStringLiteral("LED Screen1"));
        EXPECT_EQ(host.modes, QList<MutilScreenProcess>({Combination}));
    }
}

TEST_F(MutilScreenTest, AnEmptyListShowsNoPanelsAndOnlyTheFirstTwoPagesSendTheirMode)
{
    DialogMutilScreenSetting& dialog = open({});
    dialog.pages()->setCurrentIndex(Independent);
    dialog.pages()->setCurrentIndex(Combination);

    EXPECT_EQ(host.modes, QList<MutilScreenProcess>({Synchro, Independent}));
    for (MutilScreenProcess page : {Synchro, Independent, Combination})
        EXPECT_EQ(dialog.panelTabs(page)->count(), 0);
    // With no tab there is no screen to name, so the click must send nothing even though the name
    // is not blank.
    dialog.nameEdit()->setText(QStringLiteral("Front"));
    QTest::mouseClick(dialog.renameButton(), Qt::LeftButton);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MutilScreenTest, PagesBuildFromTheListTheMainWindowSentBackAfterConstruction)
{
    const QList<ScreenData> given = {screen(0, 0, 64, 32), screen(64, 0, 64, 32)};
    DialogMutilScreenSetting& dialog = open(given);
    // The answer to later modes is changed along with the list sent now. Otherwise turning to
    // Independent would bring back the list without ids that open() stored.
    host.regroupedList = {screen(5, 6, 70, 80, "first"), screen(75, 6, 70, 80, "second")};
    host.resendScreenList(host.regroupedList);
    EXPECT_EQ(dialog.screenList().size(), 2);
    EXPECT_EQ(dialog.screenList().first().id, "first");

    dialog.pages()->setCurrentIndex(Independent);
    ASSERT_EQ(dialog.panelTabs(Independent)->count(), 2);
    EXPECT_EQ(fieldsOf(*panel(Independent, 1)), QRect(75, 6, 70, 80));
    EXPECT_EQ(panel(Independent, 1)->screenId(), QStringLiteral("second"));
    EXPECT_EQ(dialog.panelTabs(Independent)->tabText(1), QStringLiteral("LED Screen2"));
}

TEST_F(MutilScreenTest, TheReplyToTheFirstPageDoesNotReachTheDialog)
{
    const QList<ScreenData> given = {screen(0, 0, 64, 32)};
    host.regroupedList = {screen(9, 9, 9, 9, "other")};
    // Built without open(), which would make the host's answer equal to the given list and so hide
    // which of the two the dialog kept.
    dialog = std::make_unique<DialogMutilScreenSetting>(host, nullptr, Synchro, given);
    EXPECT_EQ(host.modes, QList<MutilScreenProcess>({Synchro}));
    EXPECT_EQ(dialog->screenList().first().x, 0);
    EXPECT_EQ(fieldsOf(*panel(Synchro)), QRect(0, 0, 64, 32));
}

struct RenameCase {
    const char* what;
    MutilScreenProcess page;
    // Also the index of the screen in the list. Combination has a single tab, which stands for
    // screen 0.
    int tab;
    QString typed;
    QString call; // empty: none
    QString tabText;
    // What remains in the name field: a name that was sent is cleared from it, a refused one stays
    // as typed.
    QString left;
};

TEST_F(MutilScreenTest, ChangeNameSendsTheTrimmedNameForTheScreenOfTheCurrentTab)
{
    const QList<ScreenData> screens = {screen(0, 0, 64, 32, "a"), screen(64, 0, 64, 32, "b")};
    const std::vector<RenameCase> cases = {
        {"Synchro, spaces around", Synchro, 0, "  Front ", "setScreenName a Front", "Front", ""},
        {"Independent, second tab", Independent, 1, "Side", "setScreenName b Side", "Side", ""},
        {"Combination names the first screen", Combination, 0, "All", "setScreenName a All", "All", ""},
        {"spaces only", Synchro, 0, "   ", "", "LED Screen1", "   "},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.what);
        DialogMutilScreenSetting& dialog = open(screens);
        dialog.pages()->setCurrentIndex(c.page);
        dialog.panelTabs(c.page)->setCurrentIndex(c.tab);
        // Cleared after the page and tab are chosen, so the comparison sees nothing but what the
        // click sends.
        host.calls.clear();
        dialog.nameEdit()->setText(c.typed);
        QTest::mouseClick(dialog.renameButton(), Qt::LeftButton);

        EXPECT_EQ(host.calls, c.call.isEmpty() ? QStringList() : QStringList(c.call));
        EXPECT_EQ(dialog.panelTabs(c.page)->tabText(c.tab), c.tabText);
        EXPECT_EQ(dialog.nameEdit()->text(), c.left);
        EXPECT_EQ(dialog.screenList().at(c.tab).name, "") << "the list itself keeps its names";
        // A new language renames the numbered tabs only.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        EXPECT_EQ(dialog.panelTabs(c.page)->tabText(c.tab), c.tabText);
    }
}

TEST_F(MutilScreenTest, TypingInAPanelMovesTheScreenAndFillingDoesNot)
{
    // The fields start at 10, 20, 300, 40, and each edit below builds on the one before.
    open({screen(10, 20, 300, 40, "a")});
    NewTab& synchro = *panel(Synchro);
    QSignalSpy sent(&synchro, &NewTab::sendRect);

    synchro.setArea(QRect(10, 20, 300, 40));
    EXPECT_EQ(sent.count(), 0);

    replaceText(synchro.widthField(), QStringLiteral("5"));
    replaceText(synchro.heightField(), QString());
    replaceText(synchro.xField(), QString());
    QTest::keyClicks(synchro.xField(), QStringLiteral("a7b"));
    EXPECT_EQ(synchro.xField()->text(), QStringLiteral("7")) << "letters are refused";

    // One entry for each change of text. Replacing 300 by 5 is a single change, an emptied field
    // is sent as 0, and of "a7b" only the 7 gets through, so x goes from 0 to 7 in one step.
    const QList<QPair<QString, QRect>> expected = {
        {"a", QRect(10, 20, 5, 40)}, {"a", QRect(10, 20, 5, 0)}, {"a", QRect(0, 20, 5, 0)}, {"a", QRect(7, 20, 5, 0)}};
    EXPECT_EQ(host.geometries, expected);
}

TEST(NewTabTest, TheFieldsStandBesideTheirLabels)
{
    NewTab panel(nullptr, true);
    // The fields have their final places only once the panel has a size and is shown, so both come
    // before any geometry is read.
    panel.resize(panel.sizeHint());
    panel.show();
    QLineEdit* const fields[] = {panel.xField(), panel.yField(), panel.widthField(), panel.heightField()};
    // X above Y, Width above Height, Width and Height on the right.
    const QRect at[] = {QRect(0, 0, 1, 1), QRect(0, 1, 1, 1), QRect(1, 0, 1, 1), QRect(1, 1, 1, 1)};
    // Each pair is met in both orders, so testing "less than" is enough. X against Width, for
    // example, must lie to the left and have the same top.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const QRect a = fields[i]->geometry();
            const QRect b = fields[j]->geometry();
            if (at[i].x() < at[j].x()) {
                EXPECT_LT(a.right(), b.left()) << i << " left of " << j;
            }
            if (at[i].y() < at[j].y()) {
                EXPECT_LT(a.bottom(), b.top()) << i << " above " << j;
            }
            if (at[i].y() == at[j].y()) {
                EXPECT_EQ(a.top(), b.top()) << i << " in the row of " << j;
            }
        }
    }
}

TEST_F(MutilScreenTest, APositionPanelReportsOnlyItsPosition)
{
    // The second constructor argument decides the kind of panel: false makes the size read-only
    // and reports through sendPos instead of sendRect.
    NewTab position(nullptr, false);
    QSignalSpy moved(&position, &NewTab::sendPos);
    QSignalSpy sized(&position, &NewTab::sendRect);
    position.setArea(QRect(1, 2, 3, 4));
    replaceText(position.yField(), QStringLiteral("9"));

    EXPECT_TRUE(position.widthField()->isReadOnly());
    // Filling the panel sent nothing, so the single report is the typed 9, sent together with the
    // x of 1 already there.
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(1, 9));
    EXPECT_EQ(sized.count(), 0);
}

TEST_F(MutilScreenTest, ShowingAgainAfterExitTurnsToSynchroAndSendsIt)
{
    DialogMutilScreenSetting& dialog = open({screen(0, 0, 64, 32), screen(64, 0, 64, 32)});
    QSignalSpy groups(&dialog, &DialogMutilScreenSetting::signalGroupChanged);
    dialog.show();
    dialog.pages()->setCurrentIndex(Independent);
    QTest::mouseClick(dialog.exitButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());

    // Drops the modes sent by building and by the turn to Independent, leaving those that showing
    // again causes.
    host.modes.clear();
    dialog.show();
    EXPECT_EQ(dialog.pages()->currentIndex(), int(Synchro));
    EXPECT_EQ(host.modes, QList<MutilScreenProcess>({Synchro}));
    // Must stop the test on failure, as the next line reads the second entry. That entry is the
    // return to Synchro.
    ASSERT_EQ(groups.count(), 2);
    EXPECT_EQ(groups.at(1).at(0).value<MutilScreenProcess>(), Synchro);
    EXPECT_EQ(dialog.panelTabs(Synchro)->count(), 1);
}

} // namespace
