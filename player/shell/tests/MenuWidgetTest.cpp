/*
 * Drives a real menuWidget whose surroundings are replaced: a recording host takes the project and
 * screen commands, recording dialogs give answers queued beforehand, and a fake probe names the
 * renderer version. A test sets the saved or unsaved state, queues its answers, runs a command and
 * then compares the host's calls, the dialogs shown and the files left in a temporary folder.
 * Answers must be queued before the command, because the command asks for them while it runs. The
 * menu texts are compared in the source language except where a test installs a translator.
 */
#include "FakeRenderer.h"
#include "MaterialKinds.h"
#include "PixelForgeProbe.h"
#include "RecordingDialogs.h"
#include "RecordingMenuHost.h"
#include "ShellResources.h"
#include "ShownTexts.h"
#include "TemporaryHome.h"
#include "archive/DataFolder.h"
#include "menuWidget.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The menu tree as texts: "Menu/Entry", "Menu/Submenu/Entry", "Menu/-" for a
// separator, with " [shortcut]" when there is one.
void collect(const QMenu* menu, const QString& prefix, QStringList& out)
{
    // An action that opens a submenu is not listed itself; its text becomes part of the prefix for
    // the entries below it. "Screen Test" under "Tools/" gives "Tools/Screen Test/Global Test".
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            out << prefix + QStringLiteral("-");
        else if (action->menu())
            collect(action->menu(), prefix + action->text() + QLatin1Char('/'), out);
        else if (action->shortcut().isEmpty())
            out << prefix + action->text();
        else
            out << prefix + action->text() + QStringLiteral(" [") + action->shortcut().toString() + QLatin1Char(']');
    }
}

// Each action of the bar must carry a menu, because collect reads it without a check.
QStringList menuTree(const menuWidget& menu)
{
    QStringList out;
    for (QAction* top : menu.menuBar()->actions())
        collect(top->menu(), top->text() + QLatin1Char('/'), out);
    return out;
}

// Lists compare element by element, so this fixes the order, the separators and the shortcuts as
// well as the texts. A new or moved entry has to be entered here at its exact place.
const QStringList kFullTree = {
    "File/New Project [Ctrl+N]", "File/Open Project [Ctrl+O]", "File/-", "File/Save Project [Ctrl+S]",
    "File/Save Project as", "File/-", "File/Add Templet File", "File/-", "File/Backup Current Project",
    "File/Export Current Project to USB", "File/-", "File/Exit",
    "New/Episodes", "New/Multimedias Window", "New/SimpleText Window", "New/ColoredText Window", "New/-",
    "New/TopEpisodes", "New/TopMultipleMediaWindow", "New/TopSimpleText Window", "New/TopColoredText Window",
    "Resources/Single Line Text", "Resources/Dynamic Text", "Resources/Multiple Line Text", "Resources/-",
    "Resources/Image File", "Resources/Video File", "Resources/FLASH File", "Resources/Gif File", "Resources/-",
    "Resources/Clock", "Resources/Timing", "Resources/Weather", "Resources/Camera", "Resources/Add Window Print",
    "Resources/-", "Resources/Document", "Resources/Table", "Resources/PPt",
    "Control/Running Environment Detection", "Control/Remote Control/Remote control", "Control/-",
    "Control/Adjust Brightness/Power Management", "Control/Timing Command Management", "Control/-",
    "Control/Play FullScreen", "Control/Play PowerPoint...", "Control/Play Sport Score", "Control/-",
    "Control/Play Log",
    "Settings/Display Settings", "Settings/Soft Settings", "Settings/Display Refresh Settings",
    "Settings/Display Background Pix", "Settings/Screen Size", "Settings/-", "Settings/Language/English",
    "Settings/Language/Chinese(Simplified)", "Settings/Language/Chinese(Traditional)",
    "Settings/From Color/From Color Default",
    "Tools/Screen Test/Global Test", "Tools/Screen Test/Gray Level Setting",
    "Tools/Screen Test/Gray Level Increase Progressively", "Tools/Screen Test/Dalm Testing",
    "Tools/Screen Test/Grid Testing", "Tools/Screen Test/Dot Array Testing",
    "Helps/Specification", "Helps/About...",
};

// What remains when the renderer is too old. Separators and order stay as in the full tree; only
// these four entries go.
QStringList withoutOpenGLEntries()
{
    QStringList tree = kFullTree;
    for (const char* entry :
         {"New/ColoredText Window", "New/TopColoredText Window", "Resources/Dynamic Text", "Resources/Clock"})
        tree.removeOne(QLatin1String(entry));
    return tree;
}

// The entries of the Resources menu without separators, by the source text that action() looks
// them up with.
const QStringList kResourceEntries = {"Single Line Text", "Dynamic Text", "Multiple Line Text", "Image File",
                                      "Video File",       "FLASH File",   "Gif File",           "Clock",
                                      "Timing",           "Weather",      "Camera",             "Add Window Print",
                                      "Document",         "Table",        "PPt"};

// Menus are locals of the test bodies, so they are destroyed before the host and dialogs they were
// built on.
class MenuWidgetTest : public ::testing::Test {
protected:
    // The probe is a local and is gone when this returns, so the renderer version has to be
    // settled while the menu is built. connectMenus follows because the tests trigger entries and
    // expect them to reach their commands.
    std::unique_ptr<menuWidget> makeMenu(int version = 330)
    {
        FakeRendererProbe probe;
        probe.version = version;
        auto menu = std::make_unique<menuWidget>(nullptr, host, dialogs, probe);
        menu->connectMenus(nullptr);
        return menu;
    }

    // Returns the path with native separators, the form the tests later compare with the project
    // path. The file is closed when the function returns, so its content is on disk before a
    // command opens it.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = QDir::toNativeSeparators(folder.filePath(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // A missing file and an empty one both give an empty array, so a match with some text also
    // proves that the file exists.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared first, so it is in place before the other members are built and goes away after
    // them.
    TemporaryHome home;
    QTemporaryDir folder;
    RecordingMenuHost host;
    dialogs::RecordingDialogs dialogs;
};

TEST_F(MenuWidgetTest, MenuTreeFollowsTheRendererVersion)
{
    // 120 and 119 sit on either side of the limit: 1.20 still gets the OpenGL entries.
    EXPECT_EQ(menuTree(*makeMenu(330)), kFullTree);
    EXPECT_EQ(menuTree(*makeMenu(120)), kFullTree);
    EXPECT_EQ(menuTree(*makeMenu(119)), withoutOpenGLEntries());

    // A renderer library that cannot be loaded counts as below 1.20.
    PixelForgeProbe missing(folder.filePath(QStringLiteral("libPixelForge.so")));
    // Built without connectMenus, which shows that the constructor alone decides which entries
    // exist.
    menuWidget menu(nullptr, host, dialogs, missing);
    EXPECT_FALSE(menu.openGLEntries());
    EXPECT_EQ(menuTree(menu), withoutOpenGLEntries());
}

TEST_F(MenuWidgetTest, TitleBarButtonsRaiseTheirSignals)
{
    auto menu = makeMenu();
    QSignalSpy minimize(menu.get(), &menuWidget::signalPlayerMinimize);
    QSignalSpy close(menu.get(), &menuWidget::signalPlayerClose);
    menu->minimizeButton()->click();
    menu->closeButton()->click();
    menu->action(QStringLiteral("Exit"))->trigger();
    EXPECT_EQ(minimize.count(), 1);
    // Two closes: one from the title bar button and one from the Exit entry, which raises the same
    // signal.
    EXPECT_EQ(close.count(), 2);

    menu->setCloseDisabled(true);
    EXPECT_FALSE(menu->closeButton()->isEnabled());
}

// The frameless window's only way to be minimised or closed: each button shows a
// picture and names what it does.
TEST_F(MenuWidgetTest, TitleBarButtonsShowAPictureAndATip)
{
    auto menu = makeMenu();
    for (QPushButton* button : {menu->minimizeButton(), menu->closeButton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->toolTip().isEmpty());
        // Asks for the picture at the button's own icon size, so what is checked is what the
        // button would draw.
        const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
        ASSERT_FALSE(picture.isNull()) << "no picture";
        // A fully transparent image is not null, so the check above would pass it. Counting pixels
        // more than half opaque shows that something can be seen.
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
        EXPECT_GT(drawn, 10) << "a transparent picture";
    }
    // Both pictures are taken at 24 by 24, so a difference comes from what is drawn rather than
    // from the buttons' icon sizes.
    const QImage minimize = menu->minimizeButton()->icon().pixmap(24, 24).toImage();
    EXPECT_NE(minimize, menu->closeButton()->icon().pixmap(24, 24).toImage());
}

// The title shows whole, in Chinese too, where it is longer than the product's name.
TEST_F(MenuWidgetTest, TheTitleShowsWholeInEveryLanguage)
{
    auto menu = makeMenu();
    // The translations are loaded from ":/" paths below, so the resources must be registered
    // first.
    ensureShellResources();
    menu->resize(800, 50);
    // The widths measured below come from the layout, so the menu gets a fixed size and is shown
    // before anything is measured.
    menu->show();
    auto* title = menu->findChild<QLabel*>(QStringLiteral("label_title"));
    ASSERT_TRUE(title);
    // The application hands the change on to its windows, whose layouts then follow.
    const auto changeLanguage = [&] {
        // Three steps in order: deliver the posted language change so the texts are renewed, let
        // the events that follow from it run, then make the layout apply its new widths at once.
        // Measuring earlier would see the old widths.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        menu->layout()->activate();
    };
    for (const char* file : {":/qm_page/orvexa_en.qm", ":/qm_page/orvexa_zh.qm", ":/qm_page/orvexa_zh_t.qm"}) {
        SCOPED_TRACE(file);
        // The translator lives for one round only and is removed before it goes out of scope, so
        // each language starts from the source texts.
        QTranslator language;
        ASSERT_TRUE(language.load(QLatin1String(file)));
        QCoreApplication::installTranslator(&language);
        changeLanguage();
        EXPECT_EQ(clippedTextsIn(menu.get()).toStdString(), "");
        // The text is whole when the label is at least as wide as the text drawn in its own font.
        EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text())) << title->text().toStdString();
        EXPECT_GE(title->width(), 80);
        QCoreApplication::removeTranslator(&language);
        changeLanguage();
    }
    // Checked after the last translator is gone: a label widened for a longer title has to shrink
    // back to 80.
    EXPECT_EQ(title->width(), 80) << "the source title keeps its place";
}

TEST_F(MenuWidgetTest, NodeKindDecidesTheResourceEntries)
{
    struct Case {
        int kind;
        QStringList enabled;
    };
    // One menu goes through all the kinds in this order, so each call must enable entries as well
    // as disable them. Kind 34 comes after 5, which left none enabled, and the picture kind has to
    // bring back all fifteen after 37 left only one.
    const Case cases[] = {
        {4, {}},
        {5, {}},
        {34, {"Single Line Text"}},
        {36, {"Single Line Text"}},
        {35, {"Dynamic Text"}},
        {37, {"Dynamic Text"}},
        {MaterialKinds::PictureKind, kResourceEntries},
    };
    auto menu = makeMenu();
    for (const Case& c : cases) {
        menu->slotEnableMenuByItemType(ItemType(c.kind));
        for (const QString& entry : kResourceEntries)
            EXPECT_EQ(menu->action(entry)->isEnabled(), c.enabled.contains(entry)) << c.kind << " " << entry.toStdString();
    }
}

TEST_F(MenuWidgetTest, WithoutOpenGLTheRulesApplyToTheEntriesThatExist)
{
    auto menu = makeMenu(119);
    // Kind 35 allows only "Dynamic Text", which does not exist below 1.20. The rule must cope with
    // the absent entry and still disable the others.
    menu->slotEnableMenuByItemType(ItemType(35));
    EXPECT_EQ(menu->action(QStringLiteral("Dynamic Text")), nullptr);
    EXPECT_FALSE(menu->action(QStringLiteral("Single Line Text"))->isEnabled());
    menu->slotEnableMenuByItemType(ItemType(MaterialKinds::PictureKind));
    EXPECT_TRUE(menu->action(QStringLiteral("Timing"))->isEnabled());
}

TEST_F(MenuWidgetTest, NewProjectWithoutChangesAsksNothing)
{
    auto menu = makeMenu();
    const QString path = writeFile(QStringLiteral("show.kvpro"), "old program");
    menu->setProjectPath(path);
    // Marks the project as saved. Without this newProject would ask first, and the empty dialog
    // list below would not hold.
    menu->slotExistNewest(true);
    QSignalSpy addWindow(menu.get(), &menuWidget::signalAddNewCommonActWindow);

    menu->newProject();

    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The old content is removed before the screens are reset and their lists refreshed; the exact
    // sequence is compared.
    EXPECT_EQ(host.calls, QStringList({"removeAll", "resetScreens", "refreshScreenLists", "clearSelection"}));
    EXPECT_EQ(addWindow.count(), 1);
    EXPECT_TRUE(menu->projectState().isUntitled());
    // The new project has not been written anywhere yet, so it counts as unsaved although the old
    // one was saved.
    EXPECT_TRUE(menu->needsSaving());
}

TEST_F(MenuWidgetTest, NewProjectAnsweredNoThenSaveWritesTheDefaultProject)
{
    auto menu = makeMenu();
    const QString previous = writeFile(QStringLiteral("show.kvpro"), "old program");
    menu->setProjectPath(previous);
    menu->slotSetProjectNewest();
    // Answers are positions in the button list: 0 is Yes, 1 is No and 2 is Cancel. This one drops
    // the changes without saving.
    dialogs.choiceAnswers.enqueue(1);

    menu->newProject();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].buttons, QStringList({"Yes", "No", "Cancel"}));
    menu->slotDefaultSave();

    // After a new project the default save goes to the unnamed file in its own folder. The former
    // project's path must no longer be the target, or its file would be overwritten.
    const QString unnamed = getUnnamedDirPath() + QStringLiteral("unnamed.kvpro");
    EXPECT_EQ(contentOf(unnamed), QByteArray("new program"));
    EXPECT_EQ(contentOf(previous), QByteArray("old program"));
    EXPECT_EQ(menu->projectPath(), unnamed);
    EXPECT_FALSE(menu->needsSaving());
    EXPECT_TRUE(host.calls.contains(QStringLiteral("pathConfig ") + unnamed));
}

TEST_F(MenuWidgetTest, CancellingTheSaveQuestionKeepsTheProject)
{
    auto menu = makeMenu();
    // A freshly made menu already counts as unsaved, so the question comes up without any flag
    // being set. Both Cancel and -1, which is no button at all, must stop the command before the
    // host is called.
    dialogs.choiceAnswers.enqueue(2);
    menu->newProject();
    dialogs.choiceAnswers.enqueue(-1);
    menu->openPro();
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(menu->projectPath(), ProjectState::defaultProjectPath());
}

TEST_F(MenuWidgetTest, OpenLoadsAChosenProjectButNotAnEmptyFile)
{
    auto menu = makeMenu();
    menu->slotExistNewest(true);
    const QString empty = writeFile(QStringLiteral("empty.kvpro"), QByteArray());
    dialogs.fileAnswers.enqueue(empty);
    menu->openPro();
    // The empty file is turned down before the host is asked to load it, so not even a failed load
    // is recorded.
    EXPECT_TRUE(host.calls.isEmpty());

    const QString show = writeFile(QStringLiteral("show.kvpro"), "program");
    dialogs.fileAnswers.enqueue(show);
    // When the first act does not play, a fragment is added after the attempt, hence the last call
    // in the list below.
    host.firstActPlays = false;
    menu->openPro();
    EXPECT_EQ(host.calls, QStringList({"load " + show, "reloadScreens", "playFirstAct", "addFragment"}));
    EXPECT_EQ(menu->projectPath(), show);
    EXPECT_EQ(menu->lastLoadedPath(), show);
    EXPECT_FALSE(menu->needsSaving());
}

TEST_F(MenuWidgetTest, AnOpenedFileThatCannotBeReadChangesNeitherTheProjectNorItsSaveTarget)
{
    auto menu = makeMenu();
    const QString current = writeFile(QStringLiteral("current.kvpro"), "current program");
    const QString unreadable = writeFile(QStringLiteral("unreadable.kvpro"), "not a program");
    menu->setProjectPath(current);
    menu->slotSetProjectNewest();
    // Kept for comparison, because a failed load must leave this path as it was too.
    const QString lastLoaded = menu->lastLoadedPath();
    host.failLoads = true;
    // No to saving the current changes, so the command goes on to the file chooser and the load.
    dialogs.choiceAnswers.enqueue(1);
    dialogs.fileAnswers.enqueue(unreadable);

    menu->openPro();
    EXPECT_EQ(host.calls, QStringList({"load " + unreadable}));
    EXPECT_EQ(menu->projectPath(), current);
    EXPECT_FALSE(menu->projectState().isUntitled());
    EXPECT_EQ(menu->lastLoadedPath(), lastLoaded);
    EXPECT_TRUE(menu->needsSaving()) << "the changes on the screens are still unsaved";

    // The save target shows which path really survived: the program must go to current.kvpro, and
    // neither the unreadable file nor the default project may be written.
    menu->slotDefaultSave();
    EXPECT_EQ(contentOf(unreadable), QByteArray("not a program"));
    EXPECT_EQ(contentOf(current), QByteArray("new program")) << "the program on the screens, to its own file";
    EXPECT_FALSE(QFileInfo::exists(ProjectState::defaultProjectPath()));

    // A new project that was never saved stays one.
    menu->projectState().setUntitled(true);
    // Marked as saved so that openPro goes straight to the chooser; only a file answer is queued
    // for this round.
    menu->slotExistNewest(true);
    dialogs.fileAnswers.enqueue(unreadable);
    menu->openPro();
    EXPECT_TRUE(menu->projectState().isUntitled());
    EXPECT_EQ(menu->projectPath(), current);
}

TEST_F(MenuWidgetTest, AProjectWhoseSaveFailsIsNotDropped)
{
    auto menu = makeMenu();
    // Both commands ask about saving only while there are unsaved changes. The failed save leaves
    // that mark set, so the second round is asked again without setting it anew.
    menu->slotSetProjectNewest();
    host.failSaves = true;
    for (auto command : {&menuWidget::newProject, &menuWidget::openPro}) {
        host.calls.clear();
        dialogs.choiceAnswers.enqueue(0);
        ((*menu).*command)();
        // The save attempt is the only call: nothing is removed or loaded once it has failed.
        EXPECT_EQ(host.calls, QStringList({"save " + ProjectState::defaultProjectPath()}));
        EXPECT_TRUE(menu->needsSaving());
        EXPECT_EQ(dialogs.shown.last().kind, dialogs::RecordingDialogs::Kind::Warning);
    }
}

TEST_F(MenuWidgetTest, CancellingSaveAsKeepsThePath)
{
    auto menu = makeMenu();
    const QString path = writeFile(QStringLiteral("show.kvpro"), "program");
    menu->setProjectPath(path);
    // No file answer is queued, which stands for a chooser closed without a choice.
    menu->saveas();
    EXPECT_EQ(menu->projectPath(), path);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MenuWidgetTest, SaveAsWritesTheProjectAndItsScreenFile)
{
    // A name typed without the project suffix gets it, as the filter says.
    for (const char* typed : {"new.kvpro", "wall1"}) {
        auto menu = makeMenu();
        const QString target = QDir::toNativeSeparators(folder.filePath(QStringLiteral("%1").arg(typed)));
        // The path the project should end up at: "new.kvpro" stays as typed, while "wall1" becomes
        // "wall1.kvpro".
        const QString saved = target.endsWith(QLatin1String(".kvpro")) ? target : target + QStringLiteral(".kvpro");
        dialogs.fileAnswers.enqueue(target);
        menu->saveas();
        EXPECT_EQ(contentOf(saved), QByteArray("new program")) << typed;
        // Cuts the six characters of ".kvpro" to make sure that no file was written under the bare
        // name.
        EXPECT_FALSE(QFileInfo::exists(saved.chopped(6))) << typed;
        EXPECT_EQ(menu->projectPath(), saved) << typed;
        EXPECT_FALSE(menu->needsSaving()) << typed;
        EXPECT_TRUE(host.calls.contains(QStringLiteral("pathConfig ") + saved)) << typed;
        EXPECT_TRUE(host.calls.contains(QStringLiteral("screenConfig ") + folder.path())) << typed;
    }
}

TEST_F(MenuWidgetTest, AFailedSaveAsKeepsTheOldFileAndTheFlags)
{
    auto menu = makeMenu();
    const QString current = writeFile(QStringLiteral("current.kvpro"), "current program");
    const QString existing = writeFile(QStringLiteral("existing.kvpro"), "existing program");
    menu->setProjectPath(current);
    menu->slotSetProjectNewest();
    host.failSaves = true;
    dialogs.fileAnswers.enqueue(existing);

    menu->saveas();

    // The chosen file already has content, so this shows that a failed save does not empty or cut
    // it.
    EXPECT_EQ(contentOf(existing), QByteArray("existing program"));
    EXPECT_EQ(menu->projectPath(), current);
    EXPECT_TRUE(menu->needsSaving());
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.last().kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_TRUE(dialogs.shown.last().text.contains(existing));
    // The calls are joined because the recorded entry carries a path after the word; no path
    // configuration may be written for a save that failed.
    EXPECT_FALSE(host.calls.join(' ').contains(QStringLiteral("pathConfig")));
}

TEST_F(MenuWidgetTest, AnUnwritableSaveAsTargetOffersAnotherPath)
{
    auto menu = makeMenu();
    // The folders in this path do not exist, so the file cannot be created there.
    const QString unwritable = folder.filePath(QStringLiteral("missing/folder/new.kvpro"));
    const QString good = QDir::toNativeSeparators(folder.filePath(QStringLiteral("good.kvpro")));
    dialogs.fileAnswers.enqueue(unwritable);
    // The answer to the question that follows the failed write; button 0 leads back to the
    // chooser, which then takes the second path.
    dialogs.choiceAnswers.enqueue(0);
    dialogs.fileAnswers.enqueue(good);

    menu->saveas();

    EXPECT_EQ(menu->projectPath(), good);
    EXPECT_EQ(contentOf(good), QByteArray("new program"));
    // Choosers are recorded as well, so entry 0 is the first chooser and entry 1 the question
    // about the path.
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("hint"));
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}

TEST_F(MenuWidgetTest, LanguageChoiceFixesTheMenuWidthAndMarksAChange)
{
    auto menu = makeMenu();
    menu->slotExistNewest(true);
    QSignalSpy language(menu.get(), &menuWidget::signalChangeLanguage);
    menu->action(QStringLiteral("Chinese(Traditional)"))->trigger();
    EXPECT_EQ(menu->menuArea()->maximumWidth(), 340);
    EXPECT_EQ(menu->menuArea()->minimumWidth(), 340);
    ASSERT_EQ(language.count(), 1);
    // 2 is the entry's place in the Language submenu counted from 0: English, simplified,
    // traditional.
    EXPECT_EQ(language[0][0].toInt(), 2);
    EXPECT_TRUE(menu->needsSaving());

    // 7 is not one of the three languages, and the width set before stays.
    menu->setMenuBarWidth(7);
    EXPECT_EQ(menu->menuArea()->maximumWidth(), 340);
}

TEST_F(MenuWidgetTest, SkinAndScreenTestEntriesUseTheirSender)
{
    auto menu = makeMenu();
    QSignalSpy skin(menu.get(), &menuWidget::signalChangeSkin);
    menu->action(QStringLiteral("From Color Default"))->trigger();
    menu->action(QStringLiteral("Grid Testing"))->trigger();
    // Called directly, the slot has no sending action, so it must add no call. The single
    // "screenTest 4" comes from "Grid Testing", the fifth entry of its submenu counted from 0.
    menu->slotScreenDisplayTest();
    EXPECT_EQ(skin.count(), 1);
    EXPECT_EQ(host.calls, QStringList({"screenTest 4"}));
}

TEST_F(MenuWidgetTest, SettingsAndLayoutGoToTheDataFolder)
{
    auto menu = makeMenu();
    const QString path = menu->projectPath();
    menu->saveSettingsAndLayout(true, 3);
    const QString data = getDataDirPath();
    // The start settings are written before the layout, both into the data folder. The project
    // path is compared at the end because this save must not redirect later project saves.
    EXPECT_EQ(host.calls, QStringList({"startSettings " + data + "startcfg.kvsetting",
                                       "layout " + data + "ledScreen.kvrctcfg"}));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("Resource")).isDir());
    EXPECT_EQ(menu->projectPath(), path);
}

TEST_F(MenuWidgetTest, AboutBoxNamesBothVersionsAndTheConfigurator)
{
    auto menu = makeMenu();
    menu->action(QStringLiteral("About..."))->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("About Led Software"));
    // The whole text is compared, so a change to a version number in the box has to be made here
    // as well.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Orvexa Expert.\nEditor Version: 5.005.005D34\n"
                                                    "Player Version: 5.005.005D34\nParameter Software Version: V3.2.1"));
}

TEST_F(MenuWidgetTest, TempletThatDoesNotStartIsReported)
{
    auto menu = makeMenu();
    // Starts as saved, so the unsaved mark checked at the end can only come from opening the
    // template.
    menu->slotExistNewest(true);
    dialogs.fileAnswers.enqueue(QStringLiteral("templets/a.kvtempl"));
    host.firstActPlays = false;
    menu->open();
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("loadTemplet ") + QDir::toNativeSeparators("templets/a.kvtempl"),
                                       QStringLiteral("playFirstTempletAct")}))
        << "the first template act, not the program's first act";
    EXPECT_TRUE(menu->needsSaving());
    // The chooser comes first and the report second.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, home.path(QStringLiteral("Documents/KVLEDDataV5/templets/")))
        << "the chooser starts where the user's templates are saved";
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("The templet act has not been played normally!"));
}

TEST_F(MenuWidgetTest, ALanguageChangeRenewsEveryMenuAndEntry)
{
    auto menu = makeMenu();
    ensureShellResources();
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(":/qm_page/orvexa_zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    // Delivers the posted change now; the menu is never shown here and no event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Texts and tips are copied while the translator is installed, since removing it turns them
    // back.
    const QStringList translated = menuTree(*menu);
    const QStringList tips{menu->minimizeButton()->toolTip(), menu->closeButton()->toolTip()};
    QCoreApplication::removeTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    EXPECT_TRUE(translated.contains(QStringLiteral("文件/新建工程 [Ctrl+N]")));
    EXPECT_TRUE(translated.contains(QStringLiteral("设置/语言/繁體中文")));
    EXPECT_EQ(tips, QStringList({QStringLiteral("最小化"), QStringLiteral("关闭")}));
    // Going back works only if the texts are looked up again from their source, not from the
    // translated ones; shortcuts and order must survive both changes too.
    EXPECT_EQ(menuTree(*menu), kFullTree);
    EXPECT_EQ(menu->closeButton()->toolTip(), QStringLiteral("Close"));
}

} // namespace
