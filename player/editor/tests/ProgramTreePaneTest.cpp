/*
 * Checks how the pane mirrors the model: tree nodes, screen combo, attribute panels, current
 * objects and clipboard. Most tests start from the program screen of the fixture, click a node or
 * choose a screen through the pane's slots, and compare the pane, the main window and the screen
 * view. Nodes are found by uid and fetched again after a rebuild, because a rebuild replaces them.
 * The main window is one shared instance, so a test that shows it or installs a translator undoes
 * that before it ends.
 */
#include "PaneFixture.h"

#include "ColorLedScreen.h"
#include "CommonDlgAttrWidget.h"
#include "FragmentAttrWidget.h"
#include "MaterialFactory.h"
#include "TreeNodeTypes.h"
#include "playback/Material.h"
#include "records/MaterialBase.h"

#include "project/CopyAndPaste.h"

#include <QApplication>
#include <QGroupBox>
#include <QTranslator>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Gives the first argument of each emission in order, so one comparison covers both how often a
// signal came and what it carried.
QList<bool> boolsOf(const QSignalSpy& spy)
{
    QList<bool> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toBool();
    return values;
}

// Does the same for signals that carry an ItemType, turned into int so that the lists compare with
// plain numbers.
QList<int> kindsOf(const QSignalSpy& spy)
{
    QList<int> kinds;
    for (const QList<QVariant>& call : spy)
        kinds << call.at(0).value<ItemType>();
    return kinds;
}

using ProgramTreeTest = ProgramFixture;

// The iterator goes depth first, so each act is followed by its windows. The model has eight acts
// and windows but the table seven rows: the window without a uid gets no node.
TEST_F(ProgramTreeTest, NodesFollowTheScreensActsAndWindows)
{
    struct Expected {
        QString parentUid; // empty for a program
        QString text;
        QString uid;
        int kind;
        QString storedName;
        void* object;
    };
    // The fallback names differ in what is stored. An unnamed act shows the translated "Act" but
    // keeps an empty name in column 2, while an unnamed window has the fallback in both places.
    const std::vector<Expected> expected{
        {"", "Top", "top", 5, "Top", top},
        {"top", "Banner", "tw1", 8, "Banner", banner},
        {"top", "Ticker", "tw2", 37, "Ticker", ticker},
        {"", "Evening", "a1", 4, "Evening", evening},
        {"", controlEditWidget::tr("Act"), "a2", 4, "", unnamed},
        {"a2", "Clock", "w1", 7, "Clock", clockWindow},
        {"a2", controlEditWidget::tr("FileWindow"), "w2", 34, controlEditWidget::tr("FileWindow"), plainWindow},
    };

    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        nodes.push_back(*it);
    // Checked before the loop, which uses the same index for both lists.
    ASSERT_EQ(nodes.size(), expected.size());
    EXPECT_EQ(tree()->topLevelItemCount(), 3);
    for (size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(expected[i].uid.toStdString());
        QTreeWidgetItem* item = nodes[i];
        const QString parentUid = item->parent() ? item->parent()->data(0, Qt::UserRole).toString() : QString();
        EXPECT_EQ(parentUid, expected[i].parentUid);
        EXPECT_EQ(item->text(0), expected[i].text);
        EXPECT_EQ(item->data(0, Qt::UserRole).toString(), expected[i].uid);
        EXPECT_EQ(item->data(1, Qt::UserRole).toInt(), expected[i].kind);
        EXPECT_EQ(item->data(2, Qt::UserRole).toString(), expected[i].storedName);
        const QVariant object = item->data(3, Qt::UserRole);
        // Column 3 holds an Act* for a top-level node and an ActContent* for a nested one.
        // value<T>() gives null for a pointer type it cannot convert, so the comparison checks the
        // stored type too.
        void* pointer = item->parent() ? static_cast<void*>(object.value<ActContent*>())
                                       : static_cast<void*>(object.value<Act*>());
        EXPECT_EQ(pointer, expected[i].object);
        // 35 is 1 + 2 + 32, in Qt's flags selectable, editable and enabled. Dragging, dropping and
        // check boxes are therefore off.
        EXPECT_EQ(static_cast<int>(item->flags()), 35);
        EXPECT_TRUE(item->isExpanded());
        EXPECT_FALSE(item->icon(0).isNull());
    }
    // Looks the types up by name, which works only if they were registered under exactly these
    // spellings.
    EXPECT_EQ(QMetaType::type("Act*"), qMetaTypeId<Act*>());
    EXPECT_EQ(QMetaType::type("ActContent*"), qMetaTypeId<ActContent*>());
    EXPECT_EQ(QMetaType::type("DisplayDevice*"), qMetaTypeId<DisplayDevice*>());
}

// The stray node is there so that the test fails if the rebuild returns early for a screen without
// programs and leaves the old tree standing.
TEST_F(PaneFixture, AScreenWithoutProgramsHasAnEmptyTree)
{
    addScreen("empty", "Empty", 1);
    tree()->addTopLevelItem(new QTreeWidgetItem(QStringList{"left over"}));
    mainWindow->selectScreenByIndex(0);
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
}

// Everything is selected beforehand, so a rebuild that only added to the old selection would fail.
TEST_F(ProgramTreeTest, ARebuildSelectsExactlyTheReselectedUid)
{
    for (const QString uid : {"w2", "a1", "tw1"}) {
        SCOPED_TRACE(uid.toStdString());
        tree()->selectAll();
        // This item never belongs to the tree and carries just a uid, which shows that the node is
        // matched by uid and not by address.
        QTreeWidgetItem wanted;
        wanted.setData(0, Qt::UserRole, uid);
        pane->slotRefershTree(&wanted);
        const QList<QTreeWidgetItem*> selected = tree()->selectedItems();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first()->data(0, Qt::UserRole).toString(), uid);
        ASSERT_NE(tree()->currentItem(), nullptr);
        EXPECT_EQ(tree()->currentItem()->data(0, Qt::UserRole).toString(), uid);
    }
    // A node of the tree itself may be passed: its uid is read before the tree is cleared.
    pane->slotRefershTree(node("a2"));
    EXPECT_EQ(tree()->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("a2"));
}

// An entry is the first three characters of the name followed by the screen's number: "Screen"
// with id 2 gives "Scr2". A shorter name is kept whole, so "TV" with id 4 gives "TV4".
TEST_F(PaneFixture, ComboEntriesAreShortNamesWithTheirNumber)
{
    QList<DisplayDevice*> screens{addScreen("s1", "LED", 1), addScreen("s2", "Screen", 2), addScreen("s3", "Abcd", 3),
                                  addScreen("s4", "TV", 4)};
    const QStringList expected{"LED1", "Scr2", "Abc3", "TV4"};
    // The list below stores pointers into this array, so the array has to outlive it.
    ColorLedScreen configured[4];
    QList<ColorLedScreen*> configuration;
    for (int i = 0; i < 4; ++i) {
        configured[i].setLedName(QString::fromStdString(screens[i]->data().name));
        configured[i].screenId = i + 1;
        configuration << &configured[i];
    }
    // Both overloads must give the same entries, whether the screens come from the model or from
    // the configuration.
    for (bool fromConfiguration : {false, true}) {
        SCOPED_TRACE(fromConfiguration);
        if (fromConfiguration)
            pane->insertComboxItem(&configuration);
        else
            pane->insertComboxItem(&screens);
        QStringList texts;
        for (int i = 0; i < combo()->count(); ++i)
            texts << combo()->itemText(i);
        EXPECT_EQ(texts, expected);
        // After filling, the last entry is chosen, and the main window's device and view follow
        // it.
        EXPECT_EQ(combo()->currentIndex(), 3);
        EXPECT_EQ(mainWindow->currentDevice(), screens[3]);
        EXPECT_EQ(mainWindow->currentScreenWidget(), view(3));
    }
    // Exactly one connection: choosing in the combo makes that screen current.
    combo()->setCurrentIndex(1);
    EXPECT_EQ(mainWindow->currentDevice(), screens[1]);

    // The cast picks the overload, as a bare nullptr would fit both. A null list empties the
    // combo.
    pane->insertComboxItem(static_cast<QList<DisplayDevice*>*>(nullptr));
    EXPECT_EQ(combo()->count(), 0);
}

// The player names a screen by its word for one and a number; in Chinese that word
// is shorter than the three characters the list keeps of other names. Each entry
// shows its own number, once.
TEST_F(PaneFixture, ScreensThePlayerNamedShowTheirNumberOnceInEveryLanguage)
{
    struct Case {
        const char* translation;
        QStringList names;
        QStringList entries;
    };
    // A number at the end of the name is dropped before the screen's own is added. The second
    // "屏幕1" has id 2 and becomes "屏幕2". Cutting to three characters alone would keep the old digit
    // and give "屏幕12".
    const Case cases[] = {
        {nullptr, {"LED1", "LED1", "LED3", "Hall"}, {"LED1", "LED2", "LED3", "Hal4"}},
        {":/qm_page/orvexa_zh.qm",
         {"屏幕1", "屏幕1", "屏幕3", "大厅"},
         {"屏幕1", "屏幕2", "屏幕3", "大厅4"}},
        {":/qm_page/orvexa_zh_t.qm",
         {"螢幕1", "螢幕", "螢幕12", "Hall"},
         {"螢幕1", "螢幕2", "螢幕3", "Hal4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.translation ? c.translation : "source texts");
        // Made anew for each case and removed again below, so one language does not carry over
        // into the next.
        QTranslator language;
        if (c.translation) {
            ASSERT_TRUE(language.load(QString::fromLatin1(c.translation)));
            QCoreApplication::installTranslator(&language);
        }
        QList<DisplayDevice*> screens;
        for (int i = 0; i < c.names.size(); ++i)
            screens << addScreen("s" + std::to_string(i), c.names[i].toStdString(), i + 1);
        // Runs after the translator is installed, because the entries depend on the translated
        // word for a screen.
        pane->insertComboxItem(&screens);
        QStringList texts;
        for (int i = 0; i < combo()->count(); ++i)
            texts << combo()->itemText(i);
        // Compared as joined std::string values, which gtest prints as readable text on a failure.
        EXPECT_EQ(texts.join(QStringLiteral(", ")).toStdString(), c.entries.join(QStringLiteral(", ")).toStdString());
        QCoreApplication::removeTranslator(&language);
        // The main window's list holds plain pointers to the views, so it is emptied before the
        // views are destroyed. The screens go last, and the next case starts without any.
        mainWindow->screenWidgetList()->clear();
        views.clear();
        for (DisplayDevice* screen : screens)
            manager.removeDisplayDevice(screen);
    }
}

// A lookup by uid changes no current screen; an unknown uid gives the current one.
TEST_F(ProgramTreeTest, AScreenIsFoundByItsUid)
{
    DisplayDevice* second = addScreen("second", "Second", 2);
    mainWindow->selectScreenByIndex(-1);
    DisplayDevice* current = mainWindow->currentDevice();
    // The lookup proves something only if the screen it should find is not the current one
    // already.
    ASSERT_NE(current, second);
    EXPECT_EQ(mainWindow->selectDeviceByUid(QStringLiteral("second")), second);
    EXPECT_EQ(mainWindow->currentDevice(), current);
    EXPECT_EQ(mainWindow->selectDeviceByUid(QStringLiteral("no-such-screen")), current);
    EXPECT_EQ(mainWindow->selectDeviceByUid(QString()), nullptr);
}

// Two screens make 0 and 1 the valid indices, so -1 and 2 are the nearest values outside on either
// side.
TEST_F(ProgramTreeTest, ScreenIndicesOutsideTheViewsChangeNothing)
{
    addScreen("second", "Second", 2);
    mainWindow->selectScreenByIndex(-1);
    // Gives the pane a current window that the ignored calls must leave in place.
    pane->slotClickedNode(node("w1"), 0);
    for (int index : {-1, 2}) {
        pane->slotComboxSelected(index);
        EXPECT_EQ(mainWindow->currentDevice(), led);
        EXPECT_EQ(pane->currentWindow(), clockWindow);
    }
}

// Choosing the screen that is already current still resets everything: both pairs are cleared and
// both panels are hidden.
TEST_F(ProgramTreeTest, ChoosingAScreenClearsTheSelectionAndShowsItsFirstProgram)
{
    pane->slotClickedNode(node("w1"), 0);
    // The second click fills the top pair as well, so that there are two pairs to clear.
    pane->slotClickedNode(node("tw1"), 0);
    ASSERT_EQ(pane->currentWindow(), clockWindow);

    pane->slotComboxSelected(0);

    EXPECT_EQ(pane->currentWindow(), nullptr);
    EXPECT_EQ(pane->currentTopWindow(), nullptr);
    EXPECT_EQ(pane->currentAct(), nullptr);
    EXPECT_TRUE(pane->fragmentAttrWidget()->isHidden());
    EXPECT_TRUE(pane->commonDlgAttrWidget()->isHidden());
    EXPECT_THAT(view(0)->actContents(), ElementsAre(banner, ticker));
    // The first program here is the top act. Choosing the screen makes its last window current in
    // the view, while a click on the act's node makes its first one current.
    EXPECT_EQ(view(0)->currentActContent(), ticker);
    EXPECT_TRUE(view(0)->showAllWindows());
    const QWidget* area = pane->findChild<QWidget*>(QStringLiteral("widget_AttributeSetting"));
    EXPECT_TRUE(area->styleSheet().contains(QStringLiteral("border-image:url(:/main_page/images/main.png)")));
}

// A click on a program shows all its windows in the view and loads the program panel. The top
// act's play options are disabled, and a later click on an ordinary program enables them again.
TEST_F(ProgramTreeTest, ClickingProgramsShowsTheProgramPanel)
{
    QSignalSpy menus(pane, &controlEditWidget::signalDisableResourceMenu);
    QSignalSpy kinds(pane, &controlEditWidget::signalClickTreeNodeType);
    const QGroupBox* playOptions = pane->fragmentAttrWidget()->findChild<QGroupBox*>(QStringLiteral("groupBox_option"));
    const QToolButton* addItem = pane->findChild<QToolButton*>(QStringLiteral("toolButton_addItem"));

    pane->slotClickedNode(node("top"), 0);
    // A program click emits the signal twice, first false and then true. The order matters, as the
    // last value is the one that stays.
    EXPECT_EQ(boolsOf(menus), (QList<bool>{false, true}));
    EXPECT_EQ(kindsOf(kinds), QList<int>{5});
    EXPECT_FALSE(playOptions->isEnabled());
    EXPECT_FALSE(addItem->isEnabled());
    EXPECT_FALSE(pane->fragmentAttrWidget()->isHidden());
    EXPECT_TRUE(pane->commonDlgAttrWidget()->isHidden());
    EXPECT_EQ(pane->fragmentAttrWidget()->fragment(), &top->data());
    EXPECT_EQ(pane->currentTopAct(), top);
    EXPECT_EQ(pane->currentAct(), nullptr);
    EXPECT_THAT(view(0)->actContents(), ElementsAre(banner, ticker));
    EXPECT_EQ(view(0)->currentActContent(), banner);
    EXPECT_TRUE(view(0)->showAllWindows());

    // Emptied so that the following checks count the second click alone.
    menus.clear();
    kinds.clear();
    pane->slotClickedNode(node("a2"), 0);
    EXPECT_EQ(boolsOf(menus), (QList<bool>{false, true}));
    EXPECT_EQ(kindsOf(kinds), QList<int>{4});
    EXPECT_TRUE(playOptions->isEnabled());
    EXPECT_EQ(pane->fragmentAttrWidget()->fragment(), &unnamed->data());
    EXPECT_EQ(pane->currentAct(), unnamed);
    // Clicking an ordinary program does not touch the top pair.
    EXPECT_EQ(pane->currentTopAct(), top);
    // The window without a uid has no node in the tree, but the view still gets it.
    EXPECT_THAT(view(0)->actContents(), ElementsAre(clockWindow, plainWindow, hiddenWindow));
}

// A click goes through the tree itself: loading the program's name into the
// program panel must not rebuild the tree under the node being clicked.
TEST_F(ProgramTreeTest, AClickedProgramStaysSelectedAndCurrent)
{
    // The mouse position comes from the laid-out tree, so the window has to be shown first.
    mainWindow->show();
    for (const QString& uid : {QStringLiteral("top"), QStringLiteral("a1"), QStringLiteral("a2")}) {
        SCOPED_TRACE(uid.toStdString());
        QTreeWidgetItem* clicked = node(uid);
        ASSERT_NE(clicked, nullptr);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree widget.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(clicked).center());
        // The same item is still in place, so the click did not rebuild the tree.
        EXPECT_EQ(node(uid), clicked);
        ASSERT_NE(tree()->currentItem(), nullptr);
        EXPECT_EQ(tree()->currentItem()->data(0, Qt::UserRole).toString(), uid);
        EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{clicked});
    }
    EXPECT_EQ(pane->currentAct(), unnamed);
    EXPECT_EQ(pane->currentTopAct(), top);
    // Loading the names of other programs into the panel has not written them back into this one.
    EXPECT_EQ(evening->data().name, "Evening");
    mainWindow->hide();
}

// A window click emits the menu signal once, with false, and the view stops showing all windows.
// Clicking a top window afterwards changes the top pair, the editor and the view, but leaves the
// ordinary pair as it was.
TEST_F(ProgramTreeTest, ClickingWindowsLoadsTheWindowEditorAndKeepsThePairsApart)
{
    QSignalSpy menus(pane, &controlEditWidget::signalDisableResourceMenu);
    QSignalSpy kinds(pane, &controlEditWidget::signalClickTreeNodeType);

    pane->slotClickedNode(node("w1"), 0);
    EXPECT_EQ(boolsOf(menus), QList<bool>{false});
    EXPECT_EQ(kindsOf(kinds), QList<int>{7});
    EXPECT_EQ(pane->commonDlgAttrWidget()->actContent(), clockWindow);
    EXPECT_FALSE(pane->commonDlgAttrWidget()->isHidden());
    EXPECT_TRUE(pane->fragmentAttrWidget()->isHidden());
    EXPECT_EQ(pane->currentWindow(), clockWindow);
    EXPECT_EQ(pane->currentAct(), unnamed);
    EXPECT_EQ(view(0)->currentActContent(), clockWindow);
    EXPECT_FALSE(view(0)->showAllWindows());

    pane->slotClickedNode(node("tw1"), 0);
    EXPECT_EQ(pane->currentTopWindow(), banner);
    EXPECT_EQ(pane->currentTopAct(), top);
    EXPECT_EQ(pane->currentWindow(), clockWindow);
    EXPECT_EQ(pane->currentAct(), unnamed);
    EXPECT_EQ(pane->commonDlgAttrWidget()->actContent(), banner);
    EXPECT_EQ(view(0)->currentActContent(), banner);

    // With both pairs set, the window editor's window is the edited one.
    EXPECT_EQ(pane->currentOrLastWindow(), banner);
    EXPECT_EQ(pane->currentWindowSize(), QSize(banner->data().width, banner->data().height));
}

// With both pairs set, the window loaded in the editor wins, even if it is in neither pair.
// Without one, the top window comes before the ordinary one.
TEST_F(ProgramTreeTest, TheEditedWindowFollowsTheSelectionPairs)
{
    CommonDlgAttrWidget* editor = pane->commonDlgAttrWidget();
    struct Case {
        const char* name;
        ActContent* editorWindow; // loaded first; loading also makes it current
        ActContent* top;
        ActContent* normal;
        ActContent* expected;
    };
    const Case cases[] = {
        {"top only", nullptr, banner, nullptr, banner},
        {"normal only", nullptr, nullptr, clockWindow, clockWindow},
        {"both, with an editor window", plainWindow, banner, clockWindow, plainWindow},
        {"both, without an editor window", nullptr, ticker, clockWindow, ticker},
        {"neither", nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case set, so the cases do not depend on their order.
        pane->clearAttributePanels();
        // Loading also changes the current window, so it has to come before the pairs are set.
        if (c.editorWindow)
            editor->setActContent(c.editorWindow);
        // Null must leave the other pair alone: in "top only" the second call passes null and the
        // banner is still the edited window.
        pane->setEditedWindow(c.top);
        pane->setEditedWindow(c.normal);
        EXPECT_EQ(pane->editedWindow(), c.expected);
        // Without an edited window the pane reports a default size of 256 by 128.
        const QSize expectedSize = c.expected ? QSize(c.expected->data().width, c.expected->data().height)
                                              : QSize(256, 128);
        EXPECT_EQ(pane->currentWindowSize(), expectedSize);
    }
    // Without an edited window: the last window of the last program.
    EXPECT_EQ(pane->currentOrLastWindow(), hiddenWindow);
}

// Kind 11 is accepted and kind 17 is not. A refused material leaves the earlier one current
// instead of resetting it to null.
TEST_F(ProgramTreeTest, OnlyEditedMaterialKindsBecomeCurrent)
{
    Material* picture = createMaterial(11);
    picture->data().itemtype = 11;
    Material* sheet = createMaterial(17);
    sheet->data().itemtype = 17;
    clockWindow->addMaterial(picture);
    clockWindow->addMaterial(sheet);

    pane->setCurrentMaterial(nullptr);
    EXPECT_EQ(pane->currentMaterial(), nullptr);
    pane->setCurrentMaterial(&picture->data());
    EXPECT_EQ(pane->currentMaterial(), picture);
    pane->setCurrentMaterial(&sheet->data());
    EXPECT_EQ(pane->currentMaterial(), picture);
}

// Takes a picture of the laid-out pane and checks each button in it, so a missing icon or a wrong
// position is noticed.
TEST_F(ProgramTreeTest, ThePaneShowsItsButtonsComboAndTree)
{
    mainWindow->show();
    const QImage shot = pane->grab().toImage();
    // The picture is written to disk only when this variable names a directory.
    if (qEnvironmentVariableIsSet("ORVEXA_SCREENSHOT_DIR"))
        shot.save(qEnvironmentVariable("ORVEXA_SCREENSHOT_DIR") + QStringLiteral("/program-tree-pane.png"));
    // The pane fills the edit area of the fixed-size main window.
    EXPECT_EQ(shot.size(), QSize(800, 475));

    const QList<QToolButton*> buttons =
        pane->findChild<QWidget*>(QStringLiteral("widget_editPanel"))->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 8);
    // Starts at -1 so that a first button at the very left edge passes. After that each button
    // must begin further right than the one before.
    int lastLeft = -1;
    for (QToolButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Mapped to the pane, because the button's own position is relative to its parent and the
        // picture covers the whole pane.
        const QRect inPane(button->mapTo(pane, QPoint(0, 0)), button->size());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(QRect(QPoint(0, 0), shot.size()).contains(inPane));
        EXPECT_GT(inPane.left(), lastLeft);
        lastLeft = inPane.left();
        EXPECT_FALSE(button->icon().isNull());
        // The icon is drawn: the button's face is not all one colour.
        const QImage face = shot.copy(inPane);
        bool drawn = false;
        // Each pixel is compared with the top left one, and both loops stop at the first
        // difference.
        for (int y = 0; y < face.height() && !drawn; ++y) {
            for (int x = 0; x < face.width() && !drawn; ++x)
                drawn = face.pixel(x, y) != face.pixel(0, 0);
        }
        EXPECT_TRUE(drawn);
    }
    EXPECT_TRUE(combo()->isVisible());
    EXPECT_TRUE(tree()->isVisible());
    EXPECT_LT(combo()->mapTo(pane, QPoint(0, 0)).y(), tree()->mapTo(pane, QPoint(0, 0)).y());
    EXPECT_GE(tree()->height(), 300);
    mainWindow->hide();
}

// Translates every text into upper case.
class UpperCaseTranslator : public QTranslator {
public:
    // Ignores context and plural count, so it changes each text that goes through translation and
    // no others.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(source).toUpper();
    }
    // A QTranslator without a loaded file counts as empty, and Qt sends no LanguageChange when an
    // empty one is installed.
    bool isEmpty() const override { return false; }
};

// The form's texts change with the event, but a node's fallback name is written when the tree is
// built and stays in the old language until the next rebuild.
TEST_F(ProgramTreeTest, ALanguageChangeRetranslatesTheFormAndTheNextRebuild)
{
    const QToolButton* addWindow = pane->findChild<QToolButton*>(QStringLiteral("toolButton_addWidget"));
    // In the language the player runs in before the test's translator comes.
    const QString act = controlEditWidget::tr("Act");
    const QString newWindow = controlEditWidget::tr("New Window");
    UpperCaseTranslator translator;
    QApplication::installTranslator(&translator);
    // Delivers the waiting language events now, as no event loop runs in the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(addWindow->toolTip(), QStringLiteral("NEW WINDOW"));
    EXPECT_EQ(node("a2")->text(0), act);
    pane->slotRefershTree();
    EXPECT_EQ(node("a2")->text(0), QStringLiteral("ACT"));
    EXPECT_EQ(node("w2")->text(0), QStringLiteral("FILEWINDOW"));

    // Removed before the local translator goes out of scope, then the events and the rebuild bring
    // the earlier texts back.
    QApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    pane->slotRefershTree();
    EXPECT_EQ(addWindow->toolTip(), newWindow);
    EXPECT_EQ(node("a2")->text(0), act);
}

// What is copied depends on the selected node: an act counts as a copied act and a window as a
// copied window. The second copy replaces the first, so the act count falls back to 0.
TEST_F(ProgramTreeTest, TheTreeSelectionIsWhatTheClipboardCopies)
{
    node("a1")->setSelected(true);
    pane->copyAndPaste()->copy();
    EXPECT_EQ(pane->copyAndPaste()->copiedActCount(), 1);
    EXPECT_EQ(pane->copyAndPaste()->copiedWindowCount(), 0);

    // A selected window copies the pane's current window.
    tree()->clearSelection();
    node("w1")->setSelected(true);
    // Selecting the node decides that a window is copied, and the click decides which one, so both
    // are needed.
    pane->slotClickedNode(node("w1"), 0);
    pane->copyAndPaste()->copy();
    EXPECT_EQ(pane->copyAndPaste()->copiedActCount(), 0);
    EXPECT_EQ(pane->copyAndPaste()->copiedWindowCount(), 1);
}

// clearAll removes the screens too, so afterwards only the pane and the manager are read and no
// act or window pointer of the fixture is used.
TEST_F(ProgramTreeTest, ClearingAllEmptiesTheModelAndThePanels)
{
    pane->slotClickedNode(node("a1"), 0);
    pane->clearAll();
    EXPECT_EQ(manager.count(), 0);
    EXPECT_EQ(pane->currentAct(), nullptr);
    EXPECT_EQ(pane->fragmentAttrWidget()->fragment(), nullptr);
    EXPECT_TRUE(pane->fragmentAttrWidget()->isHidden());
    EXPECT_TRUE(pane->commonDlgAttrWidget()->isHidden());
}

} // namespace
