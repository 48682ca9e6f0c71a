/*
 * Drives the pane's menus, removal, moves and level list, then compares the model, the tree's
 * current node, the panels and the emitted signals with what each command should leave behind.
 * Tests fill the model first and call choose() before using the pane, and they name acts and
 * windows by uid. The removal tests share a screen with three acts, and the move tests build on
 * that same screen. List order and Level are checked together, because a window's level follows
 * from its place in its act.
 */
#include "EditingFixture.h"

#include "CommonDlgAttrWidget.h"
#include "FragmentAttrWidget.h"
#include "WindowLevels.h"
#include "MaterialFactory.h"
#include "playback/Material.h"
#include "FakeRenderer.h"
#include "project/CopyAndPaste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The screen starts without acts, so each test adds the ones it needs before choose().
class ProgramStructureTest : public EditingFixture {};

TEST_F(ProgramStructureTest, ANewProgramComesLastSelectedAndShown)
{
    addAct(*led, false, "a1", "One");
    addAct(*led, false, "a2", "Two");
    choose();
    QSignalSpy changed(pane, &controlEditWidget::changeSaveFlag);
    trigger("createMenu", "New Fragment");

    const std::vector<Act*> acts = childrenOf(*led);
    // A fatal check, because acts[2] is read right after it.
    ASSERT_EQ(acts.size(), 3u);
    const FragmentData& data = acts[2]->data();
    EXPECT_EQ(data.name, "Act");
    EXPECT_EQ(data.type, 4);
    EXPECT_EQ(data.playMode, 5);
    EXPECT_EQ(data.duration, 20);
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(data.uid.size(), 36u);
    EXPECT_FALSE(data.bGlobal);
    EXPECT_EQ(pane->currentAct(), acts[2]);
    EXPECT_EQ(currentUid(), QString::fromStdString(data.uid));
    EXPECT_FALSE(pane->fragmentAttrWidget()->isHidden());
    EXPECT_TRUE(pane->commonDlgAttrWidget()->isHidden());
    // Making a program emits changeSaveFlag once, while removing one marks the project unsaved
    // without this signal.
    EXPECT_EQ(changed.count(), 1);
}

// A screen holds at most one top act through this menu: with "top" already there, the command
// changes neither the list nor the selection and emits no change signal.
TEST_F(ProgramStructureTest, ASecondTopActIsNotMadeAndTheSelectionStays)
{
    addAct(*led, true, "top", "Top");
    addAct(*led, false, "a1", "One");
    choose();
    select({"a1"});
    QSignalSpy changed(pane, &controlEditWidget::changeSaveFlag);
    trigger("createMenu", "TopEpisodes");
    EXPECT_THAT(actUids(), ElementsAre("top", "a1"));
    EXPECT_EQ(currentUid(), QStringLiteral("a1"));
    EXPECT_EQ(changed.count(), 0);
}

// One command makes both objects when the screen has no top act yet, and leaves the new window
// current in the pane, the editor and the view.
TEST_F(ProgramStructureTest, ATopWindowBringsItsTopActAlong)
{
    addAct(*led, false, "a1", "One");
    choose();
    trigger("createMenu", "TopMultipleMediaWindow");

    Act* top = led->globalAct();
    ASSERT_NE(top, nullptr);
    // The top act goes in front of "a1", although that program was there earlier.
    EXPECT_EQ(childrenOf(*led).front(), top);
    EXPECT_EQ(top->data().type, 5);
    EXPECT_EQ(top->data().name, "GlobalAct");
    EXPECT_TRUE(top->data().bGlobal);
    const std::vector<ActContent*> windows = childrenOf(*top);
    ASSERT_EQ(windows.size(), 1u);
    const WindowData& data = windows[0]->data();
    // The rectangle is stored twice and both copies must agree: the border fields with width and
    // height, and x and y with orbWidth and orbHeight.
    EXPECT_EQ(QRect(data.LeftBorder, data.TopBorder, data.width, data.height), QRect(25, 27, 512, 256));
    EXPECT_EQ(QPoint(data.x, data.y), QPoint(25, 27));
    EXPECT_EQ(QSize(data.orbWidth, data.orbHeight), QSize(512, 256));
    EXPECT_EQ(data.Level, 2);
    EXPECT_EQ(data.type, 8);
    EXPECT_EQ(data.name, "GlobalFileWindow");
    EXPECT_TRUE(data.bGlobal && data.isTopWindow && data.IsTransparent);
    EXPECT_EQ(data.BorderColor, 65535);
    EXPECT_EQ(pane->currentTopWindow(), windows[0]);
    EXPECT_EQ(currentUid(), QString::fromStdString(data.uid));
    EXPECT_EQ(pane->commonDlgAttrWidget()->actContent(), windows[0]);
    EXPECT_EQ(view(0)->currentActContent(), windows[0]);
    EXPECT_TRUE(view(0)->actContents().contains(windows[0]));
}

// List order runs from back to front, and level 1 is the front. The new window is appended and
// takes level 1, which pushes the two older ones to 3 and 2.
TEST_F(ProgramStructureTest, WindowsOfAProgramStackTheNewestOnTop)
{
    Act* act = addAct(*led, false, "a1", "One");
    addWindow(*act, "w1", "First", 7);
    addWindow(*act, "w2", "Second", 7);
    choose();
    // The target program is set directly, so this test needs no click on a tree node.
    pane->setCurrentAct(act);
    trigger("createMenu", "Multimedias Window");

    const std::vector<ActContent*> windows = childrenOf(*act);
    ASSERT_EQ(windows.size(), 3u);
    const WindowData& data = windows[2]->data();
    EXPECT_EQ(QRect(data.LeftBorder, data.TopBorder, data.width, data.height), QRect(30, 32, 512, 256));
    EXPECT_THAT(levels(*act), ElementsAre(3, 2, 1));
    EXPECT_EQ(data.name, "FileWindow");
    EXPECT_EQ(data.winType, 0);
    EXPECT_EQ(QVector<int>({data.BorderWidth, data.BorderHeight, data.BorderSpeed}), QVector<int>({5, 5, 5}));
}

// With no other window in the program, the text window starts at the origin, is 1024 wide and 16
// high, and gets level 1.
TEST_F(ProgramStructureTest, AFirstTextWindowRunsAlongTheTop)
{
    Act* act = addAct(*led, false, "a1", "One");
    choose();
    pane->setCurrentAct(act);
    trigger("createMenu", "SimpleText Window");

    const std::vector<ActContent*> windows = childrenOf(*act);
    ASSERT_EQ(windows.size(), 1u);
    const WindowData& data = windows[0]->data();
    EXPECT_EQ(QRect(data.LeftBorder, data.TopBorder, data.width, data.height), QRect(0, 0, 1024, 16));
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.BorderColor, 16758465);
    EXPECT_EQ(data.type, 34);
    EXPECT_EQ(data.winType, 2);
    EXPECT_FALSE(data.bGlobal);
}

// Levels in a top act end at 2 instead of 1, so a window's level is count - index + 1: with two
// windows the first gets 2 - 0 + 1 = 3 and the second 2 - 1 + 1 = 2.
TEST_F(ProgramStructureTest, TopTextWindowsLeaveLevelOneFree)
{
    Act* top = addAct(*led, true, "top", "Top");
    addWindow(*top, "tw1", "Banner", 8);
    choose();
    pane->setCurrentAct(top);
    trigger("createMenu", "TopSimpleTextWindow");
    const std::vector<ActContent*> windows = childrenOf(*top);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_THAT(levels(*top), ElementsAre(3, 2));
    EXPECT_EQ(QPoint(windows[1]->data().LeftBorder, windows[1]->data().TopBorder), QPoint(0, 2));
    EXPECT_EQ(windows[1]->data().type, 36);
}

// With no program on the screen, the window command first creates an ordinary act of type 4 and
// then puts the window into it, so a single command is enough on an empty screen.
TEST_F(ProgramStructureTest, AWindowWithoutAProgramMakesOneFirst)
{
    choose();
    trigger("createMenu", "Multimedias Window");
    const std::vector<Act*> acts = childrenOf(*led);
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0]->data().type, 4);
    ASSERT_EQ(acts[0]->count(), 1);
    EXPECT_EQ(pane->currentWindow(), acts[0]->first());
    EXPECT_EQ(acts[0]->first()->data().Level, 1);
}

// The pane takes the OpenGL version from the probe, so both sides of the 120 limit can be tested
// whatever the machine offers.
TEST(ProgramMenusTest, EffectEntriesNeedOpenGL120)
{
    const QStringList effectEntries{"ColoredText Window", "TopColoredTextWindow", "Add DynamicText"};
    for (const int version : {110, 120}) {
        SCOPED_TRACE(version);
        // Declared before the pane, so it is destroyed after it.
        FakeRendererProbe probe;
        probe.version = version;
        controlEditWidget pane(nullptr, probe);
        QStringList all;
        // coloredTextMenu is left out here and checked separately below: it has "Add DynamicText"
        // at both versions, which would make the search for that entry succeed at 110 too.
        for (const char* name : {"createMenu", "actMenu", "topActMenu", "elementMenu", "simpleTextMenu"})
            all << menuEntries(pane.findChild<QMenu*>(QLatin1String(name)));
        for (const QString& entry : effectEntries)
            EXPECT_EQ(all.contains(entry), version >= 120) << entry.toStdString();
        // The difference is five entries for three distinct texts, so some of them stand in more
        // than one menu.
        EXPECT_EQ(all.size(), version >= 120 ? 39 : 34);
        EXPECT_EQ(menuEntries(pane.findChild<QMenu*>(QStringLiteral("coloredTextMenu"))),
                  (QStringList{"Add DynamicText", "Copy", "paste"}));
    }
}

// The menus are built with "paste" in lower case, and the retranslation replaces it with "Paste".
// QStringList::contains compares case-sensitively, so the two spellings are told apart.
TEST(ProgramMenusTest, ALanguageChangeCapitalisesPaste)
{
    FakeRendererProbe probe;
    controlEditWidget pane(nullptr, probe);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the menus can be read without running an event loop.
    QCoreApplication::sendEvent(&pane, &change);
    for (const char* name : {"actMenu", "elementMenu", "simpleTextMenu", "coloredTextMenu"}) {
        const QStringList texts = menuEntries(pane.findChild<QMenu*>(QLatin1String(name)));
        EXPECT_TRUE(texts.contains("Paste")) << name;
        EXPECT_FALSE(texts.contains("paste")) << name;
        EXPECT_TRUE(texts.contains("Copy")) << name;
    }
}

// Screen "LED": a top act with two windows, then programs A (windows a-w1, a-w2)
// and B (window b-w1).
class RemovalTest : public EditingFixture {
protected:
    // choose() comes last, when all acts and windows are in the model.
    RemovalTest()
    {
        top = addAct(*led, true, "top", "Top");
        topWindow = addWindow(*top, "tw1", "Banner", 8);
        addWindow(*top, "tw2", "Ticker", 37);
        a = addAct(*led, false, "a", "A");
        first = addWindow(*a, "a-w1", "First", 7);
        second = addWindow(*a, "a-w2", "Second", 7);
        b = addAct(*led, false, "b", "B");
        addWindow(*b, "b-w1", "Other", 7);
        choose();
    }

    // Calls the click slot directly. Removal works on the tree's selection instead, so tests that
    // remove something also call select().
    void click(const QString& uid) { pane->slotClickedNode(node(uid), 0); }

    Act* top;
    ActContent* topWindow;
    Act* a;
    ActContent* first;
    ActContent* second;
    Act* b;
};

// The walk removes the window "tw2", goes on to program "a", removes it with its windows and stops
// there. "b-w1" is selected as well but comes later, so it stays.
TEST_F(RemovalTest, AProgramEndsTheWalkOverTheSelection)
{
    QSignalSpy changed(pane, &controlEditWidget::changeSaveFlag);
    select({"tw2", "a", "b-w1"});
    pane->deleteProject();
    EXPECT_THAT(windowUids(*top), ElementsAre("tw1"));
    EXPECT_THAT(actUids(), ElementsAre("top", "b"));
    EXPECT_THAT(windowUids(*b), ElementsAre("b-w1"));
    EXPECT_EQ(node("a"), nullptr);
    EXPECT_NE(node("b-w1"), nullptr);
    // Removal marks the project unsaved directly and does not emit changeSaveFlag.
    EXPECT_FALSE(project.isSaved());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(pane->currentAct(), nullptr);
    EXPECT_EQ(view(0)->currentActContent(), nullptr);
}

// Removing the second of two windows selects the first one. Removing that last window leaves no
// sibling, so the program itself is selected and its panel is shown.
TEST_F(RemovalTest, TheWindowBeforeOrElseTheProgramIsSelectedAfterwards)
{
    QSignalSpy changed(pane, &controlEditWidget::changeSaveFlag);
    click("a-w2");
    select({"a-w2"});
    pane->deleteProject();
    EXPECT_THAT(windowUids(*a), ElementsAre("a-w1"));
    // The remaining window is the only one, so its level is 1.
    EXPECT_EQ(a->first()->data().Level, 1);
    EXPECT_EQ(currentUid(), QStringLiteral("a-w1"));
    EXPECT_EQ(pane->commonDlgAttrWidget()->actContent(), first);
    EXPECT_FALSE(project.isSaved());

    // No click is needed: the previous removal already made "a-w1" current and loaded it into the
    // editor.
    select({"a-w1"});
    pane->deleteProject();
    EXPECT_EQ(a->count(), 0);
    EXPECT_EQ(currentUid(), QStringLiteral("a"));
    EXPECT_FALSE(pane->fragmentAttrWidget()->isHidden());
    EXPECT_EQ(changed.count(), 0);
}

// Run under AddressSanitizer: edits after a removal must not reach the removed window.
TEST_F(RemovalTest, TheWindowEditorKeepsNothingOfARemovedWindow)
{
    // Each case loads one window into the editor and then removes the listed nodes one at a time,
    // in order.
    const struct {
        const char* loaded;
        std::vector<QString> removed;
    } cases[] = {
        {"a-w2", {"a-w2"}},         // the loaded window alone
        {"a-w1", {"a"}},            // with its program
        {"a-w2", {"a-w1", "a-w2"}}, // after a sibling's removal left only its record
    };
    CommonDlgAttrWidget* editor = pane->commonDlgAttrWidget();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        // Each round works on a program A with its two windows.
        if (!node("a") || a->count() < 2) {
            // The first round leaves the old A with one window, so the second round appends
            // another program with the same uid. From here on the member a refers to the new one.
            a = addAct(*led, false, "a", "A");
            addWindow(*a, "a-w1", "First", 7);
            addWindow(*a, "a-w2", "Second", 7);
            // The new acts and windows have no nodes until the tree is rebuilt, and click() and
            // select() look for nodes.
            pane->slotRefershTree();
        }
        click(c.loaded);
        // Without a loaded window the rest of the round would prove nothing.
        ASSERT_NE(editor->windowData(), nullptr);
        for (const QString& uid : c.removed) {
            select({uid});
            pane->deleteProject();
        }
        if (editor->windowData()) {
            // What stays with the editor is a window that still exists.
            bool alive = false;
            // The record's address is compared with those of all windows still in the model, so a
            // stale pointer is found without being dereferenced.
            for (Act* act : childrenOf(*led))
                for (ActContent* window : childrenOf(*act))
                    alive = alive || &window->data() == editor->windowData();
            EXPECT_TRUE(alive);
        }
        // Both edits write through whatever the editor still holds. No expectation follows them: a
        // write into a removed window shows up as a sanitizer error.
        editor->modifyArea(QRect(1, 2, 30, 40));
        editor->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("renamed"));
    }
}

// Run under AddressSanitizer: a language change redraws the hidden program panel.
TEST_F(RemovalTest, TheProgramPanelKeepsNothingOfARemovedProgram)
{
    a->data().bgImagePath = "/pictures/morning.png";
    click("a");
    FragmentAttrWidget* panel = pane->fragmentAttrWidget();
    ASSERT_EQ(panel->fragment(), &a->data());
    select({"b"});
    pane->deleteProject();
    // Removing another program must leave the loaded one in the panel, so the reset is tied to the
    // removed program and does not happen on every removal.
    EXPECT_EQ(panel->fragment(), &a->data());
    select({"a"});
    pane->deleteProject();
    // From here a is no longer dereferenced, as its program is gone.
    EXPECT_EQ(panel->fragment(), nullptr);
    QEvent change(QEvent::LanguageChange);
    // Sent straight to the panel. Had it kept the old record, this redraw would read from the
    // removed program.
    QCoreApplication::sendEvent(panel, &change);
}

// The current material belongs to "a-w2". Removing its sibling keeps it current, and removing
// "a-w2" itself resets it to null.
TEST_F(RemovalTest, TheCurrentMaterialGoesWithItsWindow)
{
    Material* picture = createMaterial(11);
    second->addMaterial(picture);
    // The pane is handed the data record but gives back the Material that holds it.
    pane->setCurrentMaterial(&picture->data());
    ASSERT_EQ(pane->currentMaterial(), picture);
    select({"a-w1"});
    pane->deleteProject();
    EXPECT_EQ(pane->currentMaterial(), picture);
    select({"a-w2"});
    pane->deleteProject();
    EXPECT_EQ(pane->currentMaterial(), nullptr);
}

// The pane keeps a top act and window apart from the ordinary pair. The two clicks fill both
// pairs, and removing the top act may clear only the first.
TEST_F(RemovalTest, RemovingTheTopActForgetsTheTopPair)
{
    click("tw1");
    click("a-w1");
    select({"top"});
    pane->deleteProject();
    EXPECT_EQ(led->globalAct(), nullptr);
    EXPECT_EQ(pane->currentTopAct(), nullptr);
    EXPECT_EQ(pane->currentTopWindow(), nullptr);
    EXPECT_EQ(pane->currentWindow(), first);
    EXPECT_EQ(pane->commonDlgAttrWidget()->actContent(), first);
    // topWindow is used here only as an address to search for.
    EXPECT_FALSE(view(0)->actContents().contains(topWindow));
}

// Adds one step to the removal fixture: select a node, then move it up or down.
class MoveTest : public RemovalTest {
protected:
    // Takes a uid and selects anew for each move, so no node pointer is kept while the tree
    // changes.
    void move(const QString& uid, bool up)
    {
        select({uid});
        if (up)
            pane->slotMoveUp();
        else
            pane->slotMoveDown();
    }
};

// With a top act at index 0, programs can move only between index 1 and the end. So "a" cannot go
// up, "b" cannot go down, and the top act cannot move at all.
TEST_F(MoveTest, ProgramsStayBelowTheTopActAndInsideTheList)
{
    QSignalSpy changed(pane, &controlEditWidget::changeSaveFlag);
    QSignalSpy sorted(pane, &controlEditWidget::signalSorted);
    const struct {
        const char* uid;
        bool up;
    } stays[] = {{"a", true}, {"b", false}, {"top", true}, {"top", false}};
    for (const auto& c : stays) {
        SCOPED_TRACE(c.uid);
        move(c.uid, c.up);
        EXPECT_THAT(actUids(), ElementsAre("top", "a", "b"));
        EXPECT_EQ(currentUid(), QLatin1String(c.uid));
    }
    // changeSaveFlag comes once for each of the four refused moves, although the order stays the
    // same. signalSorted does not come for programs.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(sorted.count(), 0);

    move("a", false);
    EXPECT_THAT(actUids(), ElementsAre("top", "b", "a"));
    EXPECT_EQ(currentUid(), QStringLiteral("a"));
}

// Without a top act the upper limit is index 0 instead of 1, and "a" is already there.
TEST_F(MoveTest, TheFirstProgramStaysFirstWithoutATopAct)
{
    select({"top"});
    pane->deleteProject();
    move("a", true);
    EXPECT_THAT(actUids(), ElementsAre("a", "b"));
}

// A window move swaps places in the list and renumbers the levels to match. signalSorted carries
// the moved window.
TEST_F(MoveTest, WindowMovesRenumberAndTellTheWindowEditor)
{
    QSignalSpy sorted(pane, &controlEditWidget::signalSorted);
    move("a-w2", true);
    EXPECT_THAT(windowUids(*a), ElementsAre("a-w2", "a-w1"));
    EXPECT_THAT(levels(*a), ElementsAre(2, 1));
    ASSERT_EQ(sorted.count(), 1);
    EXPECT_EQ(sorted.at(0).at(0).value<ActContent*>(), second);
    EXPECT_EQ(currentUid(), QStringLiteral("a-w2"));
    // The window is already first, so a further move up leaves the order alone.
    move("a-w2", true);
    EXPECT_THAT(windowUids(*a), ElementsAre("a-w2", "a-w1"));
}

// An entry's index in the level list is a place in the window list. With two windows, index 0
// means the first place and level 2 - 0 = 2.
TEST_F(MoveTest, TheLevelListPutsTheEditedWindowInItsPlace)
{
    // Sets the levels that fit the list order, back window first.
    a->first()->data().Level = 2;
    second->data().Level = 1;
    click("a-w2");
    QComboBox* levelList = pane->commonDlgAttrWidget()->findChild<QComboBox*>(QStringLiteral("comboBox_level"));
    ASSERT_EQ(levelList->count(), 2);
    // The level the window has: nothing moves.
    pane->changeSpacialWindowLevel(0);
    EXPECT_THAT(windowUids(*a), ElementsAre("a-w1", "a-w2"));
    // The first place, chosen in the list.
    levelList->setCurrentIndex(0);
    EXPECT_THAT(windowUids(*a), ElementsAre("a-w2", "a-w1"));
    EXPECT_THAT(levels(*a), ElementsAre(2, 1));
}

// With three windows, index 2 means the last place and level 3 - 2 = 1, the front. "c-w1" starts
// at the first place with level 3 and so passes both siblings.
TEST_F(MoveTest, TheLevelListRaisesABottomWindowToTheTop)
{
    Act* c = addAct(*led, false, "c", "C");
    for (const char* uid : {"c-w1", "c-w2", "c-w3"})
        addWindow(*c, uid, uid, 7);
    // Levels must match the list order before the editor loads a window, and the rebuild then
    // gives the new windows their nodes.
    renumberWindowLevels(*c);
    pane->slotRefershTree();
    click("c-w1");
    QComboBox* levelList = pane->commonDlgAttrWidget()->findChild<QComboBox*>(QStringLiteral("comboBox_level"));
    ASSERT_EQ(levelList->count(), 3);
    levelList->setCurrentIndex(2); // "1: TopLevel"
    EXPECT_THAT(windowUids(*c), ElementsAre("c-w2", "c-w3", "c-w1"));
    EXPECT_THAT(levels(*c), ElementsAre(3, 2, 1));
    // Loads the window again from its new place before the next choice. Index 1 then puts it
    // between the other two.
    click("c-w1");
    levelList->setCurrentIndex(1); // the middle level
    EXPECT_THAT(windowUids(*c), ElementsAre("c-w2", "c-w1", "c-w3"));
}

// The owner is found from the address of the window's record, and the list includes the window
// itself. A record that belongs to no act gives null, as does a null pointer.
TEST_F(MoveTest, SiblingWindowsAreThoseOfTheOwningProgram)
{
    QList<ActContent*>* siblings = pane->findSiblingWindows(&second->data());
    ASSERT_NE(siblings, nullptr);
    EXPECT_EQ(*siblings, (QList<ActContent*>{first, second}));
    WindowData stranger;
    EXPECT_EQ(pane->findSiblingWindows(&stranger), nullptr);
    EXPECT_EQ(pane->findSiblingWindows(nullptr), nullptr);
}

// The copy is appended after "b", which makes it the fourth act. It keeps the name but needs a uid
// of its own, since nodes are looked up by uid and two equal ones could not be told apart.
TEST_F(MoveTest, CopyAndPasteDuplicateTheSelectedProgram)
{
    select({"b"});
    trigger("actMenu", "Copy");
    trigger("actMenu", "paste");
    const std::vector<Act*> acts = childrenOf(*led);
    ASSERT_EQ(acts.size(), 4u);
    EXPECT_EQ(acts[3]->data().name, "B");
    EXPECT_NE(acts[3]->data().uid, "b");
}

} // namespace
