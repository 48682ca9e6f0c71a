/*
 * Checks how the main window writes and reads projects, templates, the screen layout, the path
 * file and the assistant screens, and what must stay untouched when one of them fails. The fixture
 * joins the window to a device manager, a project state and recorded dialogs under a temporary
 * home. A test queues the dialog answers, calls the window, then compares file bytes, screens, the
 * state's path and the dialogs shown. The recorded dialogs pile up, so a test clears them before a
 * step whose messages it counts. State that must come back from a file is first changed or emptied
 * in memory.
 */
#include "AppStartLogo.h"
#include "AssistantTestHost.h"
#include "ColorLedScreen.h"
#include "DisplayScreenWidget.h"
#include "LedScreenManager.h"
#include "LedScreenProcess.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "MessageLog.h"
#include "ProjectState.h"
#include "RecordingDialogs.h"
#include "RecordMediaWidget.h"
#include "RefusedFileAccess.h"
#include "RecordingHost.h"
#include "ScreenAssitant.h"
#include "ScreenSettingCallBack.h"
#include "ScreenSettingDialog.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "controlEditWidget.h"
#include "menuWidget.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "project/TempletActFile.h"
#include "records/LEDGlobalData.h"
#include "records/RECORD_INFO.h"
#include "runtime/ElementWalk.h"
#include "system/DisplayDeviceManager.h"
#include "topMainWidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// Looks the text up in the window's own translation context, so an expectation built with it
// matches whichever translation is installed, or the source text when none is.
QString hubText(const char* source)
{
    return QCoreApplication::translate("topMainWidget", source);
}

// Stands in for the screen settings dialog: keeps its table and count, runs at once.
class StandInSettingDialog : public ScreenSettingDialog {
public:
    // Counts its calls, because an empty table alone would not show whether it was cleared or
    // never filled.
    void clearScreenTable() override
    {
        table.clear();
        ++clears;
    }
    void setScreenTable(const QList<LedScreenInfo>& screens) override { table = screens; }
    void setLedScreenCount(int value) override { count = value; }
    int ledScreenCount() const override { return count; }
    // Returns without an event loop, as a modal dialog would block the test. The signals a user
    // would cause are emitted by the test afterwards.
    int exec() override
    {
        ++runs;
        return QDialog::Rejected;
    }

    QList<LedScreenInfo> table;
    int count = 1;
    int clears = 0;
    int runs = 0;
};

// A fresh main window under a fresh temporary home for each test, with a program
// model on a manual clock, recorded dialogs and a project state.
class ProjectFilesFixture : public ::testing::Test {
protected:
    // The hub gets its dialogs, manager and state before a test calls it. The state starts as
    // saved, so a test about unsaved work has to say so with setSaved(false).
    ProjectFilesFixture() : engine(clock)
    {
        manager.init(nullptr, &engine);
        hub = topMainWidget::instance();
        hub->setDialogs(dialogs);
        hub->attachLedSystem(&manager);
        state = std::make_unique<ProjectState>();
        state->setSaved(true);
        hub->setProjectState(state.get());
    }

    // Takes the window apart while the manager and the state, both members, are still alive; they
    // go only after this body has ended.
    ~ProjectFilesFixture() override
    {
        // Without an output window the views the main window made have no parent to go with.
        qDeleteAll(*hub->screenWidgetList());
        // qDeleteAll frees the views but leaves their pointers in the list, so the list is emptied
        // before anything can walk it again.
        hub->screenWidgetList()->clear();
        hub->selectScreenAndWindow(nullptr, -1, false);
        // The hub is told to forget the state and the manager before its own release, so that its
        // teardown has no pointer to either.
        hub->setProjectState(nullptr);
        hub->attachLedSystem(nullptr);
        topMainWidget::releaseInstance();
        AppStartLogo::release();
        // These objects are shared by the whole process. Without their release the next test would
        // start with the screens and records of this one, read under a home that no longer exists.
        ScreenSettingCallBack::destroyInstance();
        LedScreenProcess::destroyInstance();
        ScreenAssitant::destroyInstance();
    }

    // Ends in a slash, so that a file name can be appended directly. It is worked out at each call
    // from the current home: with /tmp/h as home it gives /tmp/h/Documents/KVLEDDataV5/.
    static QString dataFolder() { return QDir::homePath() + QStringLiteral("/Documents/KVLEDDataV5/"); }
    static QString unnamedFolder() { return dataFolder() + QStringLiteral("unnamed/"); }

    // Makes a screen and selects it as the hub's current one. The uid doubles as the name, so a
    // test can recognise the screen by either after a load.
    DisplayDevice* addScreen(const std::string& uid, int width)
    {
        DisplayDevice* screen = manager.createDisplayDevice(nullptr);
        screen->data().uid = uid;
        screen->data().name = uid;
        // Read after the creation, when the new screen is already counted: the first screen gets
        // 1, the second 2.
        screen->data().screenId = manager.count();
        screen->data().screenWidth = width;
        hub->selectScreenByIndex(-1);
        hub->setCurrentDevice(screen);
        return screen;
    }

    // Gives the act the type that fits its kind, 5 for a global act and 4 for a plain one. The
    // flag also goes to createAct, so the two have to be changed together.
    static Act* addAct(DisplayDevice& screen, bool global, const std::string& uid)
    {
        Act* act = screen.createAct(global);
        act->data().uid = uid;
        act->data().name = uid;
        act->data().type = global ? 5 : 4;
        return act;
    }

    // Creates the folders on the way, so a test may name a file in a folder that is not there yet.
    // Empty content still leaves a file of zero bytes.
    static void writeBytes(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // ASSERT_TRUE returns from this helper only: a file that cannot be opened is recorded as a
        // failure, but the calling test runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A missing file, a folder and an unreadable file all give the same empty array as an empty
    // file. Where the difference matters, a test has to ask QFileInfo as well.
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Bytes of no kind of text, as a damaged copy holds.
    static QByteArray noise(int size)
    {
        QByteArray bytes(size, '\0');
        // The bytes are the same in each run: 13, then 7932 & 0xFF = 252, then 15851 & 0xFF = 235.
        // The factor is odd, so 256 steps pass through all byte values, zero included, before the
        // pattern repeats. A size much above 271,000 would overflow the int product.
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 7919 + 13) & 0xFF);
        return bytes;
    }

    // The warning of a project not opened names the file, then why.
    static bool isLoadFailure(const QString& warning, const QString& path)
    {
        // The start has the shape warnings() gives a dialog: title, a bar, then the text. The size
        // check after it refuses a warning that ends at the colon without a reason.
        const QString start = hubText("warning") + '|' + hubText("Loaded failed!") + '\n'
            + QDir::toNativeSeparators(path) + QStringLiteral(": ");
        return warning.startsWith(start) && warning.size() > start.size();
    }

    // Whether every warning shown so far closes with Yes, as the load failures' do.
    bool allCloseWithYes() const
    {
        // Dialogs of other kinds pass, and so does an empty list. The callers therefore check
        // first that the warning they expect was shown.
        return std::all_of(dialogs.shown.cbegin(), dialogs.shown.cend(), [](const auto& shown) {
            return shown.kind != ::dialogs::RecordingDialogs::Kind::Warning
                || shown.button == ::dialogs::IDialogs::Button::Yes;
        });
    }

    // Despite the name, it lists the dialogs of all kinds in the order they were shown, file
    // dialogs and questions included. A test that opens such a dialog has to count it or look at
    // the last entry.
    QStringList warnings() const
    {
        QStringList texts;
        for (const auto& shown : dialogs.shown)
            texts << shown.title + QLatin1Char('|') + shown.text;
        return texts;
    }

    // The order of the members matters, as they are built from top to bottom and destroyed in
    // reverse. The temporary home stands before the manager and the state exist and goes after
    // them, and the clock is there before the engine that is built on it.
    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    ManualClock clock{2'200'000'000};
    MessageEngine engine;
    DisplayDeviceManager manager;
    dialogs::RecordingDialogs dialogs;
    std::unique_ptr<ProjectState> state;
    // Not owned through this pointer: it is the shared instance, which the destructor gives back
    // with releaseInstance().
    topMainWidget* hub = nullptr;
};


TEST_F(ProjectFilesFixture, ScreenFileGoesToTheDefaultFolderOnlyUnderItsName)
{
    DisplayDevice* screen = addScreen("s1", 640);
    // An empty path stands for the screen file's default place in the unnamed project's folder.
    hub->saveLedScreenConfig(QString(), screen->data());
    EXPECT_TRUE(QFileInfo(unnamedFolder() + "led.kvcfg").isFile());

    hub->saveLedScreenConfig(dataFolder() + "screen.cfg", screen->data());
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "screen.cfg"));

    // The width is spoilt in memory first, so the 640 checked below can only have come from the
    // file.
    screen->data().screenWidth = 1;
    hub->loadLedScreenConfig(unnamedFolder() + "led.kvcfg");
    EXPECT_EQ(screen->data().screenWidth, 640);
}

TEST_F(ProjectFilesFixture, StartupProjectComesFromThePathFileOrTheDefaultProject)
{
    LEDGlobalData& settings = hub->startSettings();
    // Set to a value other than zero before each load that finds no program, so that the 0
    // afterwards shows the load switched recording off.
    settings.recordInfo.recordType = 2;
    // The result tells three outcomes apart: 0 for a loaded project, -1 for a file that is there
    // but cannot be read, and -2 when there is no file to load.
    EXPECT_EQ(hub->loadStartupProject(), -2) << "no path file, no default project";
    EXPECT_EQ(settings.recordInfo.recordType, 0);

    // XML that breaks off at the default project's path. The file exists, so the load must give -1
    // and a message, not the silent -2 from before.
    writeBytes(unnamedFolder() + "unnamed.kvpro", "<LedFile><broken");
    settings.recordInfo.recordType = 2;
    EXPECT_EQ(hub->loadStartupProject(), -1);
    EXPECT_EQ(settings.recordInfo.recordType, 0);
    EXPECT_EQ(hub->startupProjectPath(), unnamedFolder() + "unnamed.kvpro");
    ASSERT_EQ(dialogs.shown.size(), 1) << "a start-up project that cannot be read is said";
    EXPECT_TRUE(dialogs.shown[0].text.contains(hub->startupProjectPath()));
    dialogs.shown.clear();

    // A project saved elsewhere, named by the path file with another language.
    addScreen("saved", 320);
    const QString saved = dataFolder() + QStringLiteral("shows/晚上.kvpro");
    QDir().mkpath(QFileInfo(saved).absolutePath());
    ASSERT_TRUE(hub->saveProject(saved));
    hub->savePathConfig(saved);
    // Both the screens and the path are emptied, so whatever the next load brings back was found
    // through the path file.
    manager.clear();
    state->setProjectPath(QString());
    // Changes just the language digit and keeps the saved path, so one load shows that both values
    // are taken from the file.
    writeBytes(dataFolder() + "kvcolorled.kvpth",
               bytes(dataFolder() + "kvcolorled.kvpth").replace("<Language>1<", "<Language>0<"));
    EXPECT_EQ(hub->loadStartupProject(), 0);
    EXPECT_EQ(hub->languageId(), topMainWidget::English);
    EXPECT_EQ(state->projectPath(), saved);
    ASSERT_EQ(manager.count(), 1);
    EXPECT_EQ(manager.at(0)->data().screenWidth, 320);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Opening a project gives the screen configuration one rectangle per screen.
    ScreenSettingCallBack::instance()->addScreen(QStringLiteral("LED2"));
    manager.clear();
    hub->loadProject(saved);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    ASSERT_EQ(manager.count(), 1);
    EXPECT_EQ(hub->currentDevice(), manager.at(0));
    const QList<ColorLedScreen*>* rectangles = LedScreenProcess::instance()->ledScreenManager()->screenList();
    ASSERT_EQ(rectangles->size(), 1);
    EXPECT_EQ(rectangles->at(0)->screenWidth(), 320);
    EXPECT_EQ(rectangles->at(0)->ledName(), QStringLiteral("saved"));

    // The pointer is kept because a failed load must leave this very object in place. Comparing
    // the width or the name would also accept an equal screen that had been loaded anew.
    DisplayDevice* shown = manager.at(0);
    EXPECT_FALSE(hub->loadProject(unnamedFolder() + "unnamed.kvpro"));
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(isLoadFailure(warnings()[0], unnamedFolder() + "unnamed.kvpro")) << warnings()[0].toStdString();
    EXPECT_TRUE(allCloseWithYes());
    ASSERT_EQ(manager.count(), 1) << "nothing was cleared";
    EXPECT_EQ(manager.at(0), shown);
    EXPECT_EQ(hub->currentDevice(), shown);
    EXPECT_EQ(state->projectPath(), QDir::toNativeSeparators(saved));
}

// Save Project As "wall1", Open Project of it, exit, start again: the player starts
// with "wall1". A suffix typed in capitals is the project's suffix all the same.
TEST_F(ProjectFilesFixture, AProjectSavedAsANameWithoutSuffixIsTheStartUpProjectNextTime)
{
    struct Case {
        const char* typed;
        const char* saved;
    };
    // Two names as typed and as they must end up on disk: one without a suffix, which gets it
    // appended, and one with a suffix in capitals, which must not get a second one.
    const Case cases[] = {{"wall1", "wall1.kvpro"}, {"WALL1.KVPRO", "WALL1.KVPRO"}};
    for (const Case& c : cases) {
        manager.clear();
        // The screen is named after the file, so the uid checked at the end of a round cannot
        // belong to a screen left over from the round before.
        addScreen(c.saved, 640);
        const QString wall = QDir::toNativeSeparators(dataFolder() + QString::fromUtf8(c.saved));
        // Queued before saveas() is called, as the recorded file dialog takes its answer from this
        // queue.
        dialogs.fileAnswers.enqueue(QDir::toNativeSeparators(dataFolder() + QString::fromUtf8(c.typed)));
        hub->menu()->saveas();
        ASSERT_TRUE(QFileInfo(wall).isFile()) << c.typed;
        ASSERT_TRUE(hub->loadProject(wall)) << c.typed;
        // This save records the project's path in the path file, which is all the next start has
        // to go by once the memory is cleared below.
        hub->saveBeforeExit(true);

        manager.clear();
        state->setProjectPath(QString());
        EXPECT_EQ(hub->loadStartupProject(), 0) << c.typed;
        EXPECT_EQ(state->projectPath(), wall) << c.typed;
        EXPECT_EQ(hub->startupProjectPath(), wall) << c.typed;
        ASSERT_EQ(manager.count(), 1) << c.typed;
        EXPECT_EQ(manager.at(0)->data().uid, c.saved) << c.typed;
    }
}

// Every load empties the screen configuration's rectangles before it makes one per
// screen: the old ones go, the configuration's own single-screen entry stays.
TEST_F(ProjectFilesFixture, EachLoadReplacesTheScreenRectanglesAndDropsTheOldOnes)
{
    addScreen("s1", 320);
    const QString saved = dataFolder() + QStringLiteral("show.kvpro");
    ASSERT_TRUE(hub->saveProject(saved));
    // With LED2 the configuration holds more than the project's one screen, so the first load
    // already has something to replace.
    ScreenSettingCallBack::instance()->addScreen(QStringLiteral("LED2"));
    LedScreenManager* configuration = LedScreenProcess::instance()->ledScreenManager();
    ASSERT_TRUE(configuration && configuration->screenList());
    // Puts the configuration's own screen at the head of the list. That one is a part of the
    // configuration and not a separately created rectangle, so emptying the list must take it out
    // without deleting it.
    configuration->setSingleScreen(&manager.at(0)->data());
    ASSERT_EQ(configuration->screenList()->value(0), &configuration->ownScreen());

    // A QPointer turns null when its object is deleted. A rectangle that was merely dropped from
    // the list and leaked would still be set here and fail the check.
    QList<QPointer<ColorLedScreen>> earlier;
    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(hub->loadProject(saved));
        for (const QPointer<ColorLedScreen>& old : qAsConst(earlier))
            EXPECT_TRUE(old.isNull()) << "load " << load;
        // Filled anew after each load. The list is empty in round 0, so the check for deleted
        // rectangles begins with round 1.
        earlier.clear();
        for (ColorLedScreen* rectangle : *configuration->screenList())
            earlier << rectangle;
        ASSERT_EQ(earlier.size(), 1);
        EXPECT_EQ(earlier[0]->screenWidth(), 320);
    }
    EXPECT_EQ(configuration->ownScreen().screenWidth(), 320) << "kept, never deleted";
}

TEST_F(ProjectFilesFixture, EveryLoadGivesTheRecordingWindowTheRecordingSettings)
{
    RECORD_INFO& recording = hub->startSettings().recordInfo;
    recording.recordType = 2;
    // Emptied before each of the two loads, so a path with the expected prefix must have been made
    // by the load itself.
    recording.outputPath.clear();
    ASSERT_EQ(hub->recordMediaWidget()->recordType(), 0) << "not bound before its window was opened";
    EXPECT_EQ(hub->loadStartupProject(), -2);
    EXPECT_EQ(hub->recordMediaWidget()->recordType(), 0) << "no program: recording switched off";
    EXPECT_TRUE(QString::fromStdString(recording.outputPath).contains(QStringLiteral("KV_P7_")));

    addScreen("s1", 320);
    const QString saved = dataFolder() + QStringLiteral("show.kvpro");
    ASSERT_TRUE(hub->saveProject(saved));
    // The counterpart to the start without a program: there type 2 was switched to 0, here a
    // project is loaded and type 1 must be kept.
    recording.recordType = 1;
    recording.outputPath.clear();
    ASSERT_TRUE(hub->loadProject(saved));
    EXPECT_EQ(hub->recordMediaWidget()->recordType(), 1);
    EXPECT_TRUE(QString::fromStdString(recording.outputPath).contains(QStringLiteral("KV_P7_")));
}

// The path file that cannot be read is said once; the start goes on with the
// default project, whose exit save leaves the path file as it was.
TEST_F(ProjectFilesFixture, UnreadablePathFileIsReportedAndChangesNothing)
{
    // This is the menu's own state, used in place of the fixture's so that the menu and the hub
    // work on one object. As it is a reference, assigning a new ProjectState below resets that
    // object in place and the hub's pointer stays valid.
    ProjectState& session = hub->menu()->projectState();
    hub->setProjectState(&session);
    hub->startSettings().NeedToSavePro = true;
    addScreen("shown", 320);
    const QString unnamed = QDir::toNativeSeparators(unnamedFolder() + "unnamed.kvpro");
    QDir().mkpath(unnamedFolder());
    ASSERT_TRUE(hub->saveProject(unnamed));
    manager.clear();
    const QString pathFile = dataFolder() + "kvcolorled.kvpth";
    hub->savePathConfig(unnamed);
    // A complete path file, kept to cut the damaged one from. Its first half begins like a real
    // one, so it fails only part of the way through.
    const QByteArray good = bytes(pathFile);
    ASSERT_TRUE(QFile::remove(pathFile));

    // No value means that a folder stands in the file's place; an empty array means a real file of
    // zero bytes. The two must stay apart, as the checks after the exit save differ.
    const std::pair<const char*, std::optional<QByteArray>> cases[] = {
        {"a folder", std::nullopt}, {"an empty file", QByteArray()}, {"a cut file", good.left(good.size() / 2)}};
    for (const auto& [what, content] : cases) {
        // The round before may have left a folder or a file at this path. Each call removes just
        // one of the two kinds, so both are needed.
        QDir(pathFile).removeRecursively();
        QFile::remove(pathFile);
        if (content)
            writeBytes(pathFile, *content);
        else
            ASSERT_TRUE(QDir().mkpath(pathFile));
        session = ProjectState();
        dialogs.shown.clear();
        EXPECT_EQ(hub->loadStartupProject(), 0) << what << ": the default project";
        ASSERT_EQ(dialogs.shown.size(), 1) << what;
        EXPECT_EQ(dialogs.shown[0].title, hubText("hint"));
        // The @ holds the place of the system's reason, which is not known here. The text is
        // compared up to that mark, and the size check further down then demands a reason longer
        // than the mark's one character.
        const QString expected = hubText("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(pathFile), "@");
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(expected.section('@', 0, 0)))
            << dialogs.shown[0].text.toStdString();
        EXPECT_GT(dialogs.shown[0].text.size(), expected.size()) << what << ": with the file's error";
        EXPECT_EQ(session.projectPath(), ProjectState::defaultProjectPath()) << what;

        dialogs.shown.clear();
        // The exit save would normally write the path file too. Here it must leave it alone, or a
        // file that was only unreadable for a moment would lose the project it names.
        hub->saveBeforeExit(true);
        EXPECT_TRUE(dialogs.shown.isEmpty()) << what;
        EXPECT_EQ(QFileInfo(pathFile).isDir(), !content) << what;
        if (content) {
            EXPECT_EQ(bytes(pathFile), *content) << what << ": kept by the exit save";
        }
        manager.clear();
    }
}

TEST_F(ProjectFilesFixture, GlobalTemplateLoadsOnlyWhereNoGlobalActIs)
{
    DisplayDevice* screen = addScreen("s1", 512);
    Act* top = addAct(*screen, true, "top");
    Act* plain = addAct(*screen, false, "plain");
    const QString templet = dataFolder() + "top.kvtempl";
    {
        // The template is written straight from the global act and not through the hub, whose
        // saveTemplet takes the editor's current act. A result of 0 means it was saved.
        TempletActFile file;
        file.setOwner(screen);
        file.setAct(top);
        ASSERT_EQ(file.save(templet), 0);
    }

    EXPECT_FALSE(hub->loadTemplet(templet));
    EXPECT_EQ(warnings(), QStringList(hubText("warning") + '|' + hubText("Loaded failed! Another global act exists!")));
    EXPECT_TRUE(allCloseWithYes());
    // The same pointers in the same order: the refused load neither replaced the global act nor
    // added another behind it.
    EXPECT_EQ(childrenOf<Act>(*screen), (std::vector<Act*>{top, plain}));

    dialogs.shown.clear();
    // From here on the screen has no global act, the one thing that stood in the template's way.
    // The pointer top is not used again.
    screen->removeAct(top);
    EXPECT_TRUE(hub->loadTemplet(templet));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    const std::vector<Act*> acts = childrenOf<Act>(*screen);
    ASSERT_EQ(acts.size(), 2u);
    // The loaded global act stands before the plain one although it was added later. A change that
    // appended it would alter the order of the acts.
    EXPECT_TRUE(acts[0]->data().bGlobal);
    EXPECT_EQ(acts[0]->data().uid, "top");
    EXPECT_EQ(acts[1], plain);

    // The editor's current act is what a template saves.
    hub->editWidget()->setCurrentAct(plain);
    hub->saveTemplet(dataFolder() + "plain.kvtempl", 0);
    EXPECT_TRUE(hub->loadTemplet(dataFolder() + "plain.kvtempl"));
    // Top, plain and the loaded copy make three. A plain template is accepted beside a global act
    // and goes to the end, at index 2.
    EXPECT_EQ(screen->count(), 3);
    EXPECT_EQ(screen->at(2)->data().uid, "plain");

    dialogs.shown.clear();
    EXPECT_FALSE(hub->loadTemplet(dataFolder() + "missing.kvtempl"));
    EXPECT_EQ(warnings(), QStringList(hubText("warning") + '|' + hubText("Loaded failed!")));
    EXPECT_TRUE(allCloseWithYes());
}

// A save that fails leaves the project unsaved under its old path and the old file as it was.
TEST_F(ProjectFilesFixture, FailedSaveIsReportedAndMarksNothing)
{
    addScreen("s1", 512);
    state->setSaved(false);
    const QString keptPath = state->projectPath();
    struct Case {
        const char* what;
        QString target;
        QString oldFile;
    };
    // Each case has a target that cannot be written and an older file whose bytes prove that
    // nothing was harmed. In the first case that file lies inside the folder that blocks the
    // target.
    QList<Case> cases;
    // Root writes into any folder; a folder in the file's place refuses everybody.
    cases.append({"a folder in its place", dataFolder() + "taken.kvpro", dataFolder() + "taken.kvpro/inside"});
    if (::geteuid() != 0)
        cases.append({"a read-only folder", dataFolder() + "locked/old.kvpro", dataFolder() + "locked/old.kvpro"});
    for (const Case& c : cases) {
        // Written before the folder loses its write permission, since the file could not be
        // created afterwards. In the first case the nested path also creates the folder that bears
        // the project's name.
        writeBytes(c.oldFile, "old");
        // Only the second case has this folder; in the first it does not exist yet and the call
        // has no effect.
        QFile::setPermissions(dataFolder() + "locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        dialogs.shown.clear();
        EXPECT_FALSE(hub->saveProject(c.target)) << c.what;
        ASSERT_EQ(dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Warning);
        const QString said = hubText("The project could not be saved to %1.").arg(QDir::toNativeSeparators(c.target));
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(said + '\n')) << c.what;
        // The text has to go on after the line break. The 1 stands for that break, so a message
        // without a reason would be exactly this long and fail.
        EXPECT_GT(dialogs.shown[0].text.size(), said.size() + 1) << c.what << ": with the file's error";
        EXPECT_FALSE(state->isSaved()) << c.what;
        EXPECT_EQ(state->projectPath(), keptPath) << c.what;
        EXPECT_EQ(bytes(c.oldFile), "old") << c.what;
    }

    // On the silent exit the log alone tells it, and no path file names the project.
    ASSERT_TRUE(QDir().mkpath(unnamedFolder() + "unnamed.kvpro"));
    dialogs.shown.clear();
    hub->saveBeforeExit(true);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(state->isSaved());
    // Had the path file been written all the same, the next start would look for a project that
    // was never saved.
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "kvcolorled.kvpth"));
}

TEST_F(ProjectFilesFixture, ExitSaveWritesTheProjectAndThePathFile)
{
    addScreen("s1", 512);
    state->setSaved(false);
    hub->saveBeforeExit(true);
    // The flag, the project and the path file are checked together, because a start finds the
    // project only if the path file names what was really written.
    EXPECT_TRUE(state->isSaved());
    EXPECT_TRUE(QFileInfo(unnamedFolder() + "unnamed.kvpro").isFile());
    EXPECT_TRUE(bytes(dataFolder() + "kvcolorled.kvpth").contains("unnamed.kvpro</LoadPath>"));
}

TEST_F(ProjectFilesFixture, ExitQuestionAnsweredYesSavesTheAssistantScreensToo)
{
    RecordingHost screens;
    AssistantTestHost host(screens);
    // Called with the host before the hub saves, so that the assistant's shared instance is
    // created on this test's recording host.
    ScreenAssitant::instance(host);
    addScreen("s1", 512);
    state->setSaved(false);
    const QString assistants = dataFolder() + "assistants.kvascfg";

    // The answers are button positions: 1 declines the save and 0 accepts it. The declined round
    // comes first, while no assistant file can exist from an earlier save.
    dialogs.choiceAnswers.enqueue(1);
    hub->saveBeforeExit(false);
    EXPECT_FALSE(QFileInfo::exists(assistants)) << "No saves nothing";
    EXPECT_FALSE(state->isSaved());

    dialogs.choiceAnswers.enqueue(0);
    hub->saveBeforeExit(false);
    EXPECT_TRUE(QFileInfo(assistants).isFile());
    EXPECT_TRUE(state->isSaved());
    EXPECT_TRUE(QFileInfo(unnamedFolder() + "unnamed.kvpro").isFile());
}

TEST_F(ProjectFilesFixture, ClosingWithSaveSavesTheAssistantScreensToo)
{
    RecordingHost screens;
    AssistantTestHost host(screens);
    ScreenAssitant::instance(host);
    addScreen("s1", 512);
    hub->startSettings().NeedToSavePro = false;
    state->setSaved(false);
    // Position 0 accepts the save. The window counts as closing only once the question has been
    // answered and the save is done.
    dialogs.choiceAnswers.enqueue(0);
    hub->slotPlayerClose();
    EXPECT_TRUE(hub->isClosing());
    EXPECT_TRUE(QFileInfo(dataFolder() + "assistants.kvascfg").isFile());
    EXPECT_TRUE(QFileInfo(unnamedFolder() + "unnamed.kvpro").isFile());
}

TEST_F(ProjectFilesFixture, TimedProjectChangeOpensTheFileAndPlaysItsFirstAct)
{
    DisplayDevice* screen = addScreen("s1", 320);
    addAct(*screen, false, "first");
    addAct(*screen, false, "second");
    const QString next = dataFolder() + QStringLiteral("shows/next.kvpro");
    QDir().mkpath(QFileInfo(next).absolutePath());
    ASSERT_TRUE(hub->saveProject(next));
    // Added after the save, so it exists in memory alone. It has to be gone after the switch,
    // which shows that the acts were read from the file.
    addAct(*screen, false, "unsaved");

    // The signal is emitted in place of the timer. Its slot has done its work when emit returns,
    // so the checks can follow at once without an event loop.
    emit hub->resetProject(next);
    ASSERT_EQ(manager.count(), 1);
    DisplayDevice* loaded = manager.at(0);
    EXPECT_EQ(hub->currentDevice(), loaded);
    QStringList acts;
    for (Act* act : childrenOf(*loaded))
        acts << QString::fromStdString(act->data().uid);
    EXPECT_EQ(acts, QStringList({"first", "second"}));
    ASSERT_TRUE(hub->editWidget()->currentAct());
    EXPECT_EQ(hub->editWidget()->currentAct()->data().uid, "first");
    // The menu's state is asked here and not the fixture's, as these are two objects in this test.
    EXPECT_EQ(hub->menu()->projectState().lastLoadedPath(), next);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The exit save ("Save Project When Exit") after a timed switch to another project
// writes the program on the screens to its own file: the project that was open
// keeps its bytes whether the other could be read or not.
TEST_F(ProjectFilesFixture, ATimedSwitchNeverWritesOverTheProjectThatWasOpen)
{
    hub->setProjectState(&hub->menu()->projectState());
    hub->startSettings().NeedToSavePro = true;
    DisplayDevice* screen = addScreen("s1", 320);
    Act* otherAct = addAct(*screen, false, "other");
    const QString other = dataFolder() + QStringLiteral("shows/other.kvpro");
    QDir().mkpath(QFileInfo(other).absolutePath());
    ASSERT_TRUE(hub->saveProject(other));
    // Exchanges the only act between the two saves. The files then hold the same screen with a
    // different act, so the act's uid tells which project is open.
    screen->removeAct(otherAct);
    addAct(*screen, false, "kept");
    const QString kept = dataFolder() + QStringLiteral("wall1.kvpro");
    ASSERT_TRUE(hub->saveProject(kept));
    // Taken right after the save. Saving an unchanged program again must give the same bytes, so
    // the comparisons below find any other program written into the file.
    const QByteArray keptBytes = bytes(kept);
    const QString damaged = dataFolder() + QStringLiteral("shows/damaged.kvpro");
    writeBytes(damaged, "<LedFile><broken");

    emit hub->resetProject(damaged);
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(isLoadFailure(warnings()[0], damaged)) << warnings()[0].toStdString();
    ASSERT_EQ(manager.count(), 1);
    EXPECT_EQ(manager.at(0), screen) << "the open program plays on";
    ASSERT_EQ(screen->count(), 1);
    EXPECT_EQ(screen->at(0)->data().uid, "kept");
    // The path must not move to the file that failed, or the exit save that follows would write
    // this program over it.
    EXPECT_EQ(hub->projectState()->projectPath(), kept);
    hub->saveBeforeExit(true);
    EXPECT_EQ(bytes(kept), keptBytes);
    EXPECT_EQ(bytes(damaged), QByteArray("<LedFile><broken"));

    emit hub->resetProject(other);
    ASSERT_EQ(manager.count(), 1);
    ASSERT_EQ(manager.at(0)->count(), 1);
    EXPECT_EQ(manager.at(0)->at(0)->data().uid, "other");
    // After a switch that worked, the path has to follow the program. If it stayed behind, the
    // next exit save would put the other program into the kept file.
    EXPECT_EQ(hub->projectState()->projectPath(), other);
    hub->saveBeforeExit(true);
    EXPECT_EQ(bytes(kept), keptBytes);
    EXPECT_TRUE(bytes(dataFolder() + "kvcolorled.kvpth").contains(other.toUtf8() + "</LoadPath>"));
}

// Open Project of a file that is no project: the warning and the log name the file
// and say why, and the program on the screens stays.
TEST_F(ProjectFilesFixture, AFileThatIsNoProjectIsReportedWithItsNameAndWhy)
{
    static const char* const kNoXml = "it is no XML file: nothing in it is XML";
    DisplayDevice* screen = addScreen("s1", 320);
    // Most rows give a reason in the XML reader's translation context, while the default serves
    // the window's own texts. The picture's bytes carry an explicit length of 16 (8 of signature,
    // 4 before the name and the 4 letters), because a plain string would end at its first zero
    // byte.
    const struct {
        const char* name;
        QByteArray content; // none: the file does not exist
        const char* reason;
        const char* context = "topMainWidget"; // whose translation the warning shows
    } cases[] = {
        {"picture.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), kNoXml, "ArchiveXML"},
        {"notes.kvpro", "Monday: wall 2 dark\n", kNoXml, "ArchiveXML"},
        {"page.kvpro", "<html><body>a page</body></html>",
         "it holds no project of version 1.03 (no record \"DisplayDeviceManager\" of it)"},
        {"empty.kvpro", "", kNoXml, "ArchiveXML"},
        {"gone.kvpro", QByteArray(), "No such file or directory"},
        {"noise.kvpro", noise(5000), kNoXml, "ArchiveXML"},
    };
    for (const auto& c : cases) {
        const QString path = dataFolder() + QString::fromLatin1(c.name);
        // Null and empty differ here: the row with "" is not null and writes a file of zero bytes,
        // while the row with QByteArray() is null and leaves the file missing.
        if (!c.content.isNull())
            writeBytes(path, c.content);
        dialogs.shown.clear();
        // Created anew for each row, so the single line demanded below belongs to this load and
        // not to an earlier one.
        MessageLog log;
        EXPECT_FALSE(hub->loadProject(path)) << c.name;
        ASSERT_EQ(warnings().size(), 1) << c.name;
        EXPECT_TRUE(isLoadFailure(warnings()[0], path)) << warnings()[0].toStdString();
        // In the operator's language where it is the program's own.
        EXPECT_TRUE(warnings()[0].contains(QCoreApplication::translate(c.context, c.reason)))
            << warnings()[0].toStdString();
        // The log keeps the reason as it stands in the source, untranslated, whereas the warning
        // shows it in the current language. That is why the two are compared with different texts.
        const QStringList logged = log.lines().filter(QDir::toNativeSeparators(path));
        ASSERT_EQ(logged.size(), 1) << c.name;
        EXPECT_TRUE(logged[0].contains(QString::fromLatin1(c.reason))) << logged[0].toStdString();
        ASSERT_EQ(manager.count(), 1) << c.name;
        EXPECT_EQ(manager.at(0), screen) << c.name;
    }
}

// File, Open Project of a damaged file, then File, Exit with "Save Project When Exit" on.
TEST_F(ProjectFilesFixture, AFailedOpenKeepsTheProgramAndItsFileThroughTheExitSave)
{
    hub->setProjectState(&hub->menu()->projectState());
    hub->startSettings().NeedToSavePro = true;
    DisplayDevice* screen = addScreen("s1", 320);
    // The act gets a window of its own, so the check after the failed open reaches one level
    // deeper than the list of acts.
    ActContent* window = addAct(*screen, false, "picture")->createActContent();
    window->data().uid = "w1";
    const QString kept = unnamedFolder() + QStringLiteral("unnamed.kvpro");
    QDir().mkpath(unnamedFolder());
    ASSERT_TRUE(hub->saveProject(kept));
    const QByteArray keptBytes = bytes(kept);
    const QString damaged = dataFolder() + QStringLiteral("damaged.kvpro");
    // Half of a valid project starts like a good file and breaks off later. An open that cleared
    // the screens before it had read to the end would lose the program here.
    writeBytes(damaged, keptBytes.left(keptBytes.size() / 2));

    dialogs.fileAnswers.enqueue(damaged);
    hub->menu()->openPro();
    ASSERT_EQ(dialogs.shown.size(), 2) << "the file dialog and the warning";
    // The first entry is the file dialog itself, so the warning is the last one.
    EXPECT_TRUE(isLoadFailure(warnings().last(), damaged)) << warnings().last().toStdString();
    ASSERT_EQ(manager.count(), 1);
    EXPECT_EQ(manager.at(0), screen);
    ASSERT_EQ(screen->count(), 1);
    EXPECT_EQ(screen->at(0)->count(), 1) << "the window is still there";
    EXPECT_EQ(hub->projectState()->projectPath(), kept);

    hub->saveBeforeExit(true);
    // The exit save may write the kept file again, but with the same program. Had the failed open
    // emptied the screens, the bytes would differ.
    EXPECT_EQ(bytes(kept), keptBytes);
    EXPECT_EQ(bytes(damaged), keptBytes.left(keptBytes.size() / 2));
}

// A start-up project that cannot be loaded leaves the editor with a program no file
// was chosen for. The saves nobody is asked about (the exit save with "Save Project
// When Exit" on, the daemon's exit order, the periodic backup, the save before the
// configuration program's first page) write over neither the
// file that failed nor the default project; at a first start, with nothing to write
// over, the program becomes the default project as before.
TEST_F(ProjectFilesFixture, AStartUpProjectThatCannotBeLoadedIsNeverWrittenOverUnasked)
{
    ProjectState& session = hub->menu()->projectState();
    hub->setProjectState(&session);
    hub->startSettings().NeedToSavePro = true;
    addScreen("shown", 320);
    const QString unnamed = QDir::toNativeSeparators(unnamedFolder() + "unnamed.kvpro");
    const QString wall = QDir::toNativeSeparators(dataFolder() + "wall1.kvpro");
    QDir().mkpath(unnamedFolder());
    ASSERT_TRUE(hub->saveProject(unnamed));
    const QByteArray good = bytes(unnamed);
    // Cut from a real project, so it passes a first look at the file and fails only when it is
    // read through.
    const QByteArray damaged = good.left(good.size() / 2);
    manager.clear();

    // Describes the disk before a start and the expected result of the load. An optional without a
    // value means there is no such file, which is not the same as one of zero bytes.
    struct Case {
        const char* what;
        QString pathFileNames;                 // none when empty
        std::optional<QByteArray> wallBytes;   // no such file without
        std::optional<QByteArray> unnamedBytes;
        int loaded;
    };
    // The rows with -1 have a file that is there and unreadable, those with -2 have none. A path
    // file that names a lost project gives -2 although a good default project exists: the default
    // is not loaded in its stead, and must not be overwritten either.
    const Case cases[] = {
        {"a damaged project named by the path file", wall, damaged, good, -1},
        {"an empty project named by the path file", wall, QByteArray(), good, -1},
        {"the path file names a project that is gone", wall, {}, good, -2},
        {"a damaged default project", {}, {}, damaged, -1},
        {"an empty default project", {}, {}, QByteArray(), -1},
        {"a first start", {}, {}, {}, -2},
    };
    for (const Case& c : cases) {
        // The whole data folder goes, so no project or path file of the row before can decide this
        // one.
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        if (!c.pathFileNames.isEmpty())
            hub->savePathConfig(c.pathFileNames);
        if (c.wallBytes)
            writeBytes(wall, *c.wallBytes);
        if (c.unnamedBytes)
            writeBytes(unnamed, *c.unnamedBytes);
        // Read before the start, to compare with after the saves. It is empty in the rows that
        // have no path file.
        const QByteArray pathFile = bytes(dataFolder() + "kvcolorled.kvpth");
        session = ProjectState();
        dialogs.shown.clear();
        EXPECT_EQ(hub->loadStartupProject(), c.loaded) << c.what;
        // Only an unreadable file is worth a message. A project that is missing, even one the path
        // file names, starts the editor without a dialog.
        ASSERT_EQ(dialogs.shown.size(), c.loaded == -1 ? 1 : 0) << c.what << ": said once, when it cannot be read";
        if (c.loaded == -1) {
            EXPECT_TRUE(dialogs.shown[0].text.contains(c.pathFileNames.isEmpty() ? unnamed : wall)) << c.what;
        }
        dialogs.shown.clear();
        // The program counts as saved, and yet the row of the first start must still end with a
        // default project on disk.
        session.setSaved(true);

        // The unasked saves run one after the other, and the files are compared once behind them.
        // A single one that wrote to the wrong file is enough to fail the row.
        EXPECT_TRUE(hub->runPeriodicBackup()) << c.what;
        hub->defaultSaveForAttrs();
        hub->saveBeforeExit(true);
        // Asked in addition to the bytes, because a missing file and an empty one both read as an
        // empty array.
        EXPECT_EQ(QFileInfo::exists(wall), c.wallBytes.has_value()) << c.what;
        EXPECT_EQ(bytes(wall), c.wallBytes.value_or(QByteArray())) << c.what;
        EXPECT_TRUE(dialogs.shown.isEmpty()) << c.what;
        // Only the first start has no default project beforehand. There the program may take its
        // place and the path file names it; in the other rows both files must keep their bytes.
        if (!c.unnamedBytes) {
            EXPECT_TRUE(QFileInfo(unnamed).isFile()) << c.what;
            EXPECT_TRUE(bytes(dataFolder() + "kvcolorled.kvpth").contains(unnamed.toUtf8() + "</LoadPath>")) << c.what;
        } else {
            EXPECT_EQ(bytes(unnamed), *c.unnamedBytes) << c.what;
            EXPECT_EQ(bytes(dataFolder() + "kvcolorled.kvpth"), pathFile) << c.what;
        }
    }
}

// After a start-up project that could not be loaded, the saves a user asks for ask
// where the program goes: closing the window with "Save Project When Exit" on once
// the program changed, and Save Project. The file chosen is then the project's own.
TEST_F(ProjectFilesFixture, AfterAFailedStartUpASaveTheUserAsksForAsksForTheFile)
{
    ProjectState& session = hub->menu()->projectState();
    hub->setProjectState(&session);
    hub->startSettings().NeedToSavePro = true;
    DisplayDevice* screen = addScreen("shown", 320);
    const QString unnamed = QDir::toNativeSeparators(unnamedFolder() + "unnamed.kvpro");
    const QString wall = QDir::toNativeSeparators(dataFolder() + "wall1.kvpro");
    QDir().mkpath(unnamedFolder());
    ASSERT_TRUE(hub->saveProject(unnamed));
    const QByteArray good = bytes(unnamed);
    writeBytes(wall, good.left(good.size() / 2));
    // Points the next start at the damaged file, although the default project beside it is good.
    hub->savePathConfig(wall);
    manager.clear();
    session = ProjectState();
    ASSERT_EQ(hub->loadStartupProject(), -1);
    ASSERT_EQ(dialogs.shown.size(), 1) << "the project that cannot be read is said";
    dialogs.shown.clear();
    session.setSaved(true);

    // The earlier screen went with manager.clear(), so the variable is given a new one. Its name
    // is what the saved file is searched for later.
    screen = addScreen("made after the start", 640);
    session.setSaved(false);
    // The first answer accepts the save, the second leaves the file dialog without a name, which
    // counts as a cancel.
    dialogs.choiceAnswers.enqueue(0);
    dialogs.fileAnswers.enqueue(QString());
    hub->slotPlayerClose();
    // With nowhere to save to, the close has to be called off; closing regardless would lose the
    // changed program.
    EXPECT_FALSE(hub->isClosing()) << "the file dialog was cancelled";
    // The order is part of the check: first the question whether to save, then the dialog for the
    // file.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, hubText("Whether to save and exit?"));
    EXPECT_EQ(dialogs.shown[1].kind, dialogs::RecordingDialogs::Kind::SaveFile);

    const QString chosen = QDir::toNativeSeparators(dataFolder() + "evening.kvpro");
    dialogs.shown.clear();
    dialogs.fileAnswers.enqueue(chosen);
    // The session still has no file of its own after the cancelled close, so a plain Save Project
    // must ask again.
    hub->menu()->slotDefaultSave();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::SaveFile);
    EXPECT_EQ(session.projectPath(), chosen);
    EXPECT_TRUE(bytes(chosen).contains("made after the start"));

    // Now that a file has been chosen the exit save may write without asking, and the path file
    // moves from the damaged project to the chosen one. The two older files keep their bytes.
    hub->saveBeforeExit(true);
    EXPECT_EQ(bytes(unnamed), good);
    EXPECT_EQ(bytes(wall), good.left(good.size() / 2));
    EXPECT_TRUE(bytes(dataFolder() + "kvcolorled.kvpth").contains(chosen.toUtf8() + "</LoadPath>"));
    EXPECT_EQ(screen->data().uid, "made after the start");
}

// A start-up project that cannot be opened is said with the reason the system
// gives; one that was read but holds no project keeps the text that says so.
TEST_F(ProjectFilesFixture, AStartUpProjectThatCannotBeOpenedIsSaidWithTheReason)
{
    addScreen("s1", 320);
    const QString unnamed = QDir::toNativeSeparators(unnamedFolder() + "unnamed.kvpro");
    QDir().mkpath(unnamedFolder());
    ASSERT_TRUE(hub->saveProject(unnamed));
    const QByteArray good = bytes(unnamed);
    manager.clear();
    dialogs.shown.clear();
    {
        // Reading is refused only while this object lives. It ends with the block, so the bytes
        // can be read again for the comparison further down.
        const RefusedFileAccess refused(unnamed);
        // Root, for one, can read a file without permissions. The load would then succeed and
        // prove nothing, so the test is skipped.
        if (!refused.refuses())
            GTEST_SKIP() << "this file system lets the test read a file without permissions";
        EXPECT_EQ(hub->loadStartupProject(), -1);
    }
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, hubText("Cannot read file %1:\n%2.").arg(unnamed, "Permission denied"));
    EXPECT_EQ(bytes(unnamed), good);

    // The same file and the same result of -1, but now it can be opened and ends too early. Only
    // the reason in the message tells the two failures apart.
    writeBytes(unnamed, good.left(good.size() / 2));
    dialogs.shown.clear();
    EXPECT_EQ(hub->loadStartupProject(), -1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text,
              hubText("Cannot read file %1:\n%2.").arg(unnamed, hubText("it is empty, cut short or no project")));
}

TEST_F(ProjectFilesFixture, LayoutIsWrittenFromTheProjectAndReadBackIntoIt)
{
    const QString layout = dataFolder() + "ledScreen.kvrctcfg";
    // Both values are set first so that the written file can be searched for them: the mark as 1
    // and the path in the system's own notation.
    state->setBackuped(true);
    state->setProjectPath(dataFolder() + "shows/a.kvpro");
    hub->saveSettingsAndLayout(true, 0);
    EXPECT_TRUE(QFileInfo(dataFolder() + "startcfg.kvsetting").isFile());
    EXPECT_TRUE(QFileInfo(dataFolder() + "Resource").isDir());
    const QByteArray written = bytes(layout);
    EXPECT_TRUE(written.contains("<backuped>1</backuped>"));
    EXPECT_TRUE(written.contains("<profilepath>" + QDir::toNativeSeparators(dataFolder() + "shows/a.kvpro").toUtf8()
                                 + "</profilepath>"));

    struct Case {
        const char* what;
        QByteArray content;
        bool backuped;
        QString projectPath;
    };
    const QString before = dataFolder() + "shows/a.kvpro";
    // In the first row the mark 2 is read as false and a path that is no project is ignored. The
    // second has another root element, so its 0 is not taken. The third has no mark, which leaves
    // it true, and an empty path, which leads to the unnamed project's folder.
    const Case cases[] = {
        {"backuped 2, a path that is no project",
         "<RectConfig version=\"1.0\"><GrabCointerPosition><backuped>2</backuped></GrabCointerPosition>"
         "<ColorLedScreen><profilepath>/etc/passwd</profilepath></ColorLedScreen></RectConfig>",
         false, before},
        {"the configuration library's file",
         "<config version=\"1.0\"><GrabCointerPosition><backuped>0</backuped></GrabCointerPosition></config>", true,
         before},
        {"an empty path", "<RectConfig version=\"1.0\"><ColorLedScreen><profilepath/></ColorLedScreen></RectConfig>",
         true, unnamedFolder()},
    };
    for (const Case& c : cases) {
        // Both values are set back in each round, so the result depends on this row's content
        // alone.
        state->setBackuped(true);
        state->setProjectPath(before);
        writeBytes(layout, c.content);
        hub->loadScreenGermotrylist(layout);
        EXPECT_EQ(state->backuped(), c.backuped) << c.what;
        EXPECT_EQ(state->projectPath(), c.projectPath) << c.what;
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // A file that is missing is said to the user, while the odd contents above were passed over
    // without a dialog.
    hub->loadScreenGermotrylist(dataFolder() + "missing.kvrctcfg");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, hubText("hint"));
}

TEST_F(ProjectFilesFixture, ScreenSettingDialogIsFilledWhenTheCountsAgree)
{
    StandInSettingDialog* dialog = nullptr;
    // The factory also keeps the new dialog in the local pointer, so the test can look into it
    // after the slot has returned. Each call makes a new one, which is why its counters are 1 in
    // each round.
    hub->setScreenSettingDialogFactory([&] { return dialog = new StandInSettingDialog; });
    // The screen configuration holds one 512 × 512 screen when it has no file.
    struct Case {
        const char* what;
        int screens;
        int records;
        int rows;
        int width;
    };
    // The screens are 800 wide and the configuration's own is 512, so the width shows where a row
    // came from. With two screens against one record the table stays empty.
    const Case cases[] = {
        {"one screen, one record", 1, 1, 1, 512},
        {"two screens, one record", 2, 1, 0, 0},
        {"one screen, two records: the screen's own", 1, 2, 1, 800},
    };
    for (const Case& c : cases) {
        manager.clear();
        for (int i = 0; i < c.screens; ++i)
            addScreen("s" + std::to_string(i), 800);
        // Discards the records of the round before; the next use begins again with the
        // configuration's single default screen.
        ScreenSettingCallBack::destroyInstance();
        // Starts at 1 because one record is already there: for two records the loop runs once and
        // adds LED2.
        for (int i = 1; i < c.records; ++i)
            ScreenSettingCallBack::instance()->addScreen(QStringLiteral("LED%1").arg(i + 1));
        hub->slotScreenSetting();
        ASSERT_TRUE(dialog) << c.what;
        EXPECT_EQ(dialog->runs, 1) << c.what;
        EXPECT_EQ(dialog->clears, 1) << c.what;
        ASSERT_EQ(dialog->table.size(), c.rows) << c.what;
        if (c.rows) {
            EXPECT_EQ(dialog->table[0].width, c.width) << c.what;
        }
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint) << c.what;
    }

    // A count changed without being applied goes back; a save reaches the project.
    dialog->count = 3;
    // Count and table are both altered as if by a user, so the restore has to put back 1 and empty
    // the list, not just one of the two.
    dialog->table = {LedScreenInfo()};
    emit dialog->signalRestoreScreenList();
    EXPECT_EQ(dialog->count, 1);
    EXPECT_TRUE(dialog->table.isEmpty());
    QSignalSpy saveFlag(hub, &topMainWidget::changeSaveFlag);
    // Set to unsaved first, so that the flag found afterwards was changed by the dialog's signal.
    state->setSaved(false);
    emit dialog->signalHasSaved(true);
    EXPECT_TRUE(state->isSaved());
    ASSERT_EQ(saveFlag.size(), 1);
    EXPECT_EQ(saveFlag[0][0].toBool(), true);
}

// The screen settings read the layout they saved last, as the player wrote it: its
// backup mark is taken, the program open now keeps its own path.
TEST_F(ProjectFilesFixture, TheScreenSettingsReadTheLayoutTheySavedLast)
{
    hub->setScreenSettingDialogFactory([] { return new StandInSettingDialog; });
    const QString saved = dataFolder() + "shows/a.kvpro";
    const QString open = dataFolder() + "shows/b.kvpro";
    state->setBackuped(true);
    state->setProjectPath(saved);
    hub->saveSettingsAndLayout(true, 0);
    // Mark and path now both differ from the file. After the dialog has read it, the mark must be
    // the file's and the path the one set here.
    state->setBackuped(false);
    state->setProjectPath(open);

    // Created after the layout was written, so that it holds only what the reading reports.
    MessageLog log;
    hub->slotScreenSetting();
    EXPECT_FALSE(log.mentions(QStringLiteral("Screen layout not read"))) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(state->backuped());
    EXPECT_EQ(state->projectPath(), open);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Applying a screen size writes the start settings and the layout; one the disk
// cannot take (here a folder stands where it goes) is said once, naming the file.
TEST_F(ProjectFilesFixture, ASettingsFileTheApplyCannotWriteIsSaidOnce)
{
    for (const char* name : {"startcfg.kvsetting", "ledScreen.kvrctcfg"}) {
        SCOPED_TRACE(name);
        const QString blocked = dataFolder() + name;
        // A folder cannot be made where a file stands. The first round writes the layout file as
        // usual, so it has to be cleared away before the second one.
        QFile::remove(blocked);
        ASSERT_TRUE(QDir().mkpath(blocked));
        dialogs.shown.clear();
        hub->saveSettingsAndLayout(true, 0);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].title, hubText("hint"));
        // The @ marks where the reason goes: the text before it is compared, and the size check
        // then asks for more than that one character.
        const QString expected = hubText("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(blocked), "@");
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(expected.section('@', 0, 0)))
            << dialogs.shown[0].text.toStdString();
        EXPECT_GT(dialogs.shown[0].text.size(), expected.size()) << "with the file's error";
        // Removed so that the next round has a single blocked file; two would bring two dialogs
        // and fail the count.
        ASSERT_TRUE(QDir(blocked).removeRecursively());
    }
}

// The files the player keeps beside a project (the screen layout, the path and
// language file and the assistant screens) that cannot be written are each said
// once, naming the file and why; the earlier file is not touched.
TEST_F(ProjectFilesFixture, ASideFileThatCannotBeWrittenIsSaidOnce)
{
    RecordingHost screens;
    AssistantTestHost host(screens);
    ScreenAssitant::instance(host);
    DisplayDevice* screen = addScreen("s1", 512);
    // Pairs each file with the call that writes it, so that the same steps run for all three. The
    // calls are kept as functions because each is made twice, once blocked and once free.
    const struct {
        QString path;
        std::function<void()> write;
    } cases[] = {
        {unnamedFolder() + "led.kvcfg", [&] { hub->saveDefaultLedScreenConfig(screen->data()); }},
        {dataFolder() + "kvcolorled.kvpth", [&] { hub->savePathConfig(unnamedFolder() + "unnamed.kvpro"); }},
        {dataFolder() + "assistants.kvascfg", [&] { hub->saveAssistants(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QFile::remove(c.path);
        ASSERT_TRUE(QDir().mkpath(c.path));
        dialogs.shown.clear();
        c.write();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].title, hubText("hint"));
        const QString expected = hubText("Cannot write file %1:\n%2.").arg(c.path, "@");
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(expected.section('@', 0, 0))) << dialogs.shown[0].text.toStdString();
        EXPECT_GT(dialogs.shown[0].text.size(), expected.size()) << "with the file's error";
        EXPECT_TRUE(QFileInfo(c.path).isDir());
        ASSERT_TRUE(QDir(c.path).removeRecursively());
        // The same call again with the path free. It must now write without a word, so a failure
        // may not leave anything behind that stops the next save.
        dialogs.shown.clear();
        c.write();
        EXPECT_TRUE(dialogs.shown.isEmpty());
        EXPECT_TRUE(QFileInfo(c.path).isFile());
    }
}

// Screen names applied with Screen Size are the names of the next start, and of
// each start after it that applies them again: the layout read back is the layout
// written.
TEST_F(ProjectFilesFixture, AppliedScreenNamesStayTheSameFromStartToStart)
{
    // One name follows the usual pattern without being complete, one goes beyond Latin letters and
    // ends in a digit, and one is a bare prefix. A reader that rebuilt names from a number would
    // change them.
    const QStringList names{QStringLiteral("L1"), QStringLiteral("大屏幕2"), QStringLiteral("LED")};
    QList<LedScreenInfo> records;
    for (int i = 0; i < names.size(); ++i) {
        LedScreenInfo record;
        // Ids count from 1 and the left edges are 0, 100 and 200, so the three records differ in
        // more than their names.
        record.screenId = i + 1;
        record.ledName = names[i].toStdString();
        record.startX = 100 * i;
        records.append(record);
    }
    ScreenSettingCallBack::instance()->applyScreenInfoList(records);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        hub->saveSettingsAndLayout(true, 0);
        // Stands for a restart: the next use builds the configuration again, from the layout file
        // just written. Each round then writes what the one before has read, so a name that
        // changes a little each time is found out.
        ScreenSettingCallBack::destroyInstance();
        QStringList read;
        for (const LedScreenInfo& record : *ScreenSettingCallBack::instance()->ledScreenInfoList())
            read << QString::fromStdString(record.ledName);
        EXPECT_EQ(read, names);
    }
}

TEST_F(ProjectFilesFixture, RemovedTreeLeavesItsAttributeFilesInTheDataFolder)
{
    // The two files lie at different depths of the tree, and only the first has the attribute
    // suffix. It must arrive directly in the data folder, without the folders it lay in.
    writeBytes(home.path("export/Program/a/LED.kvattr"), "attributes");
    writeBytes(home.path("export/Program/b.txt"), "other");
    EXPECT_TRUE(hub->removeDirKeepingAttrFiles(home.path("export")));
    // The tree is gone as a whole, so keeping the attribute file must not leave its old folders
    // standing.
    EXPECT_FALSE(QFileInfo::exists(home.path("export")));
    EXPECT_EQ(bytes(dataFolder() + "LED.kvattr"), "attributes");
}

} // namespace
