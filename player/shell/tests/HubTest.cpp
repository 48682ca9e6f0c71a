/*
 * Drives the hub window, the topMainWidget singleton, through its layout, languages, tray, exits
 * and settings, and through the records it exchanges with the configuration program and the daemon
 * over local sockets. A test queues answers in the fixture's dialogs, triggers an action on the
 * hub, then reads dialogs.shown, the project's saved state, a settings file or a socket to see
 * what came of it. Exits run inside an event loop whose result tells the outcome: 0 when the
 * player ended, 42 when it stayed. Tests that call releaseInstance() do so to watch the destructor
 * or to time and observe a new construction; in the second case the new hub must be given its
 * settings, dialogs and saved state again.
 */
#include "CpuTime.h"
#include "AppStartLogo.h"
#include "DisplayScreenWidget.h"
#include "HubFixture.h"
#include "HubPlayFixture.h"
#include "RecordingHost.h"
#include "LinkRecords.h"
#include "LocalServer.h"
#include "LocalSocketPath.h"
#include "LockFile.h"
#include "MessageLog.h"
#include "PathConfigFile.h"
#include "PlayLogWidget.h"
#include "ProjectState.h"
#include "RecordingDialogs.h"
#include "StartSettingPanel.h"
#include "StartSettingsFile.h"
#include "TemporaryRuntimeDir.h"
#include "LocalHttpServer.h"
#include "weather/WeatherDataTransfer.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"
#include "records/LEDGlobalData.h"
#include "records/LedSysConfig.h"
#include "menuWidget.h"
#include "topMainWidget.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTreeWidget>
#include <QLocalSocket>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Looks the text up in the hub's own translation context at the moment of the call, so the same
// source gives another result after changeLanguage. Without a translation Qt returns the source
// itself, which is why "Tip" stands for itself in English.
QString hubText(const char* source)
{
    return QCoreApplication::translate("topMainWidget", source);
}

// A Qt text that Qt's translator gives in Chinese.
QString qtCancel()
{
    // The context is one of Qt's own, so this shows whether Qt's catalogue was switched too, apart
    // from the hub's texts.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Renders the widget off screen and reads its centre pixel. The flags choose what is drawn: with
// DrawWindowBackground alone, children are left out, so an area covered by a child still shows its
// own background.
QColor pixelOf(QWidget* area, QWidget::RenderFlags flags)
{
    QImage image(area->size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without this fill, a spot the widget does not paint would
    // read as a random colour.
    image.fill(Qt::transparent);
    area->render(&image, QPoint(), QRegion(), flags);
    return image.pixelColor(area->width() / 2, area->height() / 2);
}

// Chooses the exit once more while the first question shows, as the tray's menu
// lets a user do.
class ExitChosenWhileAsked : public dialogs::RecordingDialogs {
public:
    // Keeps a reference to the action, so the action has to outlive this object.
    explicit ExitChosenWhileAsked(QAction& exit) : exit_(exit) {}

    int choice(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
               int defaultButton, Icon icon) override
    {
        if (!chosen_) {
            // Set before the trigger, because trigger() runs the exit at once. Should that exit
            // ask again, this method is entered a second time and must go on to record the
            // question instead of triggering without end.
            chosen_ = true;
            exit_.trigger();
        }
        // The question goes to the base after the second exit was chosen, so an extra question
        // would appear as a second entry in shown.
        return RecordingDialogs::choice(parent, title, text, buttons, defaultButton, icon);
    }

private:
    QAction& exit_;
    bool chosen_ = false;
};

} // namespace

TEST_F(HubFixture, BuildsAFramelessFixedFrameOfThreeAreas)
{
    // The heights 45 + 80 + 475 add up to the window's 600, and each area begins where the one
    // above ends: at 0, 45 and 125.
    hub->show();
    EXPECT_EQ(hub->size(), QSize(800, 600));
    // Equal minimum and maximum sizes are what keep the frame from being resized.
    EXPECT_EQ(hub->minimumSize(), hub->maximumSize());
    EXPECT_TRUE(hub->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(hub->testAttribute(Qt::WA_TranslucentBackground));

    auto* menu = hub->findChild<QWidget*>(QStringLiteral("widget_menu"));
    auto* play = hub->findChild<QWidget*>(QStringLiteral("widget_play"));
    auto* edit = hub->findChild<QWidget*>(QStringLiteral("widget_edit"));
    ASSERT_TRUE(menu && play && edit);
    EXPECT_EQ(menu->geometry(), QRect(0, 0, 800, 45));
    EXPECT_EQ(play->geometry(), QRect(0, 45, 800, 80));
    EXPECT_EQ(edit->geometry(), QRect(0, 125, 800, 475));

    const QImage shot = hub->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(800, 600));
    // Right of the P7 bar's buttons, which sits on the play area in its colour.
    EXPECT_EQ(shot.pixelColor(780, 85), QColor(0x93, 0xD4, 0xDA));
    // In a translucent window a spot that nothing paints keeps alpha 0, so any other value shows
    // that something was drawn.
    EXPECT_NE(shot.pixelColor(400, 20).alpha(), 0) << "the menu area shows its picture";
    // The program editor covers the edit area; its own background is the form's.
    EXPECT_EQ(pixelOf(edit, QWidget::DrawWindowBackground), QColor(226, 241, 244));
}

// The play log's calendar names months and days in the player's language, from the
// start and after each switch, also in a viewer opened before the switch.
TEST_F(HubFixture, ThePlayLogCalendarFollowsThePlayersLanguage)
{
    // Opened before the switches and kept open, so the same calendar object has to follow both of
    // them.
    hub->slotOpenPlayLogWidget();
    auto* calendar = hub->playLogWidget()->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->locale().monthName(1), QStringLiteral("一月"));
    EXPECT_EQ(calendar->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("周一"));
    hub->changeLanguage(topMainWidget::English);
    // Qt posts the language change to top-level windows, so an open widget learns of it once
    // events have run, not inside changeLanguage.
    QApplication::processEvents();
    EXPECT_EQ(calendar->locale().monthName(1), QStringLiteral("January"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    hub->changeLanguage(topMainWidget::TraditionalChinese);
    QApplication::processEvents();
    // Qt's traditional locale writes the month with a digit where the simplified one writes a
    // word, so this check tells the two Chinese locales apart.
    EXPECT_EQ(calendar->locale().monthName(1), QStringLiteral("1月"));
    // The language is Chinese for both scripts; the script is what separates them.
    EXPECT_EQ(QLocale().script(), QLocale::TraditionalChineseScript);
    hub->slotOpenPlayLogWidget();
    hub->playLogWidget()->close();
}

TEST_F(HubFixture, StartsInChineseAndSwitchesLanguagesAndThemes)
{
    EXPECT_EQ(hub->languageCode(), QStringLiteral("CN"));
    EXPECT_EQ(hub->languageId(), topMainWidget::Chinese);
    EXPECT_EQ(hubText("Tip"), QStringLiteral("提示"));
    EXPECT_EQ(qtCancel(), QStringLiteral("取消"));
    QApplication::processEvents();
    EXPECT_EQ(hub->windowTitle(), hubText("Orvexa"));
    EXPECT_EQ(hub->defaultScreenName(), QStringLiteral("屏幕1"));

    hub->changeLanguage(topMainWidget::TraditionalChinese);
    EXPECT_EQ(hub->languageCode(), QStringLiteral("CN_T"));
    EXPECT_EQ(hubText("Connecting..."), QStringLiteral("正在連接..."));
    // Kept now, because the switch to English below replaces Qt's translation before the text is
    // compared.
    const QString traditionalCancel = qtCancel();

    // The value 3 is no language the hub accepts: the call must leave the current one in place,
    // not fall back to a default.
    hub->changeLanguage(static_cast<topMainWidget::CFG_SYSTEM_UI_LANGUAGE>(3));
    EXPECT_EQ(hub->languageCode(), QStringLiteral("CN_T"));

    // As applied from the saved settings: English stays, and Qt's dialogs speak it too.
    hub->changeLanguage(topMainWidget::English);
    EXPECT_EQ(hub->languageCode(), QStringLiteral("EN"));
    EXPECT_EQ(hub->languageId(), topMainWidget::English);
    EXPECT_EQ(hubText("Tip"), QStringLiteral("Tip"));
    EXPECT_EQ(traditionalCancel, QString::fromUtf8("取消"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
    QApplication::processEvents();
    EXPECT_EQ(hub->defaultScreenName(), QStringLiteral("LED1"));

    EXPECT_TRUE(hub->styleSheet().contains(QStringLiteral("Theme 2")));
    // The slot counts themes from 0 and the style sheet names them from 1, so 3 gives "Theme 4".
    // Numbers out of range, on either side, leave the sheet as it was.
    hub->slotChangeTheme(3);
    EXPECT_TRUE(hub->styleSheet().contains(QStringLiteral("Theme 4")));
    for (int outside : {7, -1, 5}) {
        hub->slotChangeTheme(outside);
        EXPECT_TRUE(hub->styleSheet().contains(QStringLiteral("Theme 4"))) << outside;
    }
}

TEST_F(HubFixture, TrayMenuMinimisesRestoresAndExits)
{
    hub->changeLanguage(topMainWidget::English);
    hub->buildTrayIcon();
    ASSERT_TRUE(hub->trayIcon());
    EXPECT_EQ(hub->trayIcon()->toolTip(), QStringLiteral("Orvexa"));
    // The entries are addressed by position below: 0 minimises, 1 restores, 2 is the separator and
    // 3 exits. A new entry in the menu shifts these numbers.
    const QList<QAction*> actions = hub->trayIcon()->contextMenu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Minimized (&I)"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Restore (&R)"));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Exit (&Q)"));

    hub->show();
    actions[0]->trigger();
    EXPECT_FALSE(hub->isVisible());
    actions[1]->trigger();
    EXPECT_TRUE(hub->isVisible());
    hub->hide();
    // A single click on the icon must leave a hidden window hidden; the double click after it
    // brings the window back.
    hub->trayiconActivated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(hub->isVisible());
    hub->trayiconActivated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(hub->isVisible());

    // Exit asks as File -> Exit does, before the player ends: Cancel stays, Yes
    // saves and exits, and the destructor has nothing left to ask. Chosen again
    // while it asks, it asks nothing more.
    hub->startSettings().NeedToSavePro = false;
    // An unsaved project selects the question with three buttons, whose answers are indexes: 0 for
    // Yes, 1 for No, 2 for Cancel.
    session->setSaved(false);
    ExitChosenWhileAsked twice(*actions[3]);
    hub->setDialogs(twice);
    twice.choiceAnswers.enqueue(2);
    // The action is triggered twice here, once by the test and once from within the question. One
    // entry in shown proves that the nested exit was ignored.
    EXPECT_EQ(runLoopWith([&] { actions[3]->trigger(); }), 42);
    EXPECT_EQ(twice.shown.size(), 1);
    // Back to the fixture's recorder, so that the questions from here on land in dialogs.shown,
    // whose count is checked at the end.
    hub->setDialogs(dialogs);
    dialogs.choiceAnswers.enqueue(2);
    EXPECT_EQ(runLoopWith([&] { actions[3]->trigger(); }), 42);
    // Neither of the two cancelled exits may have written the project.
    EXPECT_FALSE(takeSavedProject());
    dialogs.choiceAnswers.enqueue(0);
    EXPECT_EQ(runLoopWith([&] { actions[3]->trigger(); }), 0);
    EXPECT_TRUE(takeSavedProject());
    // Runs the destructor. The two questions counted next are the Cancel and the Yes above, so a
    // question from the destructor would make three.
    topMainWidget::releaseInstance();
    ASSERT_EQ(dialogs.shown.size(), 2);
    for (const dialogs::RecordingDialogs::Shown& asked : dialogs.shown) {
        EXPECT_EQ(asked.text, QStringLiteral("Whether to save and exit?"));
        EXPECT_EQ(asked.buttons, QStringList({"Yes", "No", "Cancel"}));
    }
}

TEST_F(HubFixture, CloseWithSaveSettingSavesWithoutAsking)
{
    // With this setting on, the exit saves by itself; with it off, the exit asks first.
    hub->startSettings().NeedToSavePro = true;
    EXPECT_EQ(runLoopWith([&] { hub->slotPlayerClose(); }), 0);
    EXPECT_TRUE(hub->isClosing());
    EXPECT_TRUE(takeSavedProject());
    topMainWidget::releaseInstance();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The check before the release took the saved project away, so a file found now would be a
    // second save made by the destructor.
    EXPECT_FALSE(takeSavedProject());
}

TEST_F(HubFixture, CloseQuestionAnswers)
{
    hub->changeLanguage(topMainWidget::English);
    hub->startSettings().NeedToSavePro = false;
    // The answer is the index of the pressed button, or -1 for a closed box, and its meaning
    // depends on the question. Answer 1 is No when the project is unsaved and ends the loop with
    // 0, but it is Cancel when nothing is unsaved and gives 42.
    struct Case {
        bool unsaved;
        int answer;
        QString text;
        int loopCode;
        bool saves;
    };
    const Case cases[] = {
        {true, 2, QStringLiteral("Whether to save and exit?"), 42, false}, // Cancel stays
        {true, -1, QStringLiteral("Whether to save and exit?"), 42, false}, // the box closed stays
        {true, 1, QStringLiteral("Whether to save and exit?"), 0, false}, // No exits unsaved
        {true, 0, QStringLiteral("Whether to save and exit?"), 0, true}, // Yes saves
        {false, 1, QStringLiteral("Exit or not?"), 42, false}, // Cancel stays
        {false, 0, QStringLiteral("Exit or not?"), 0, false},
    };
    // One hub serves all the cases, so an exit that ended with 0 must leave it able to ask again:
    // the third case exits and the fourth is asked afresh.
    for (const Case& c : cases) {
        session->setSaved(!c.unsaved);
        dialogs.shown.clear();
        // An answer left over from one case would be taken by the next and shift the rest of the
        // table.
        dialogs.choiceAnswers.clear();
        dialogs.choiceAnswers.enqueue(c.answer);
        EXPECT_EQ(runLoopWith([&] { hub->slotPlayerClose(); }), c.loopCode) << c.answer;
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Tip"));
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        EXPECT_EQ(dialogs.shown[0].buttons.size(), c.unsaved ? 3 : 2);
        EXPECT_EQ(takeSavedProject(), c.saves) << c.answer;
        // Exiting without saving leaves nothing for the destructor to ask about.
        EXPECT_EQ(session->needsSaving(), c.unsaved && c.loopCode == 42) << c.answer;
    }
}

// The project's file cannot be written: the operator's own exit, from the menu
// or the tray, says why and asks whether to exit unsaved; Cancel, or closing the
// box, keeps the player open with the edits unsaved. An exit the daemon orders,
// or a quit signal (both end through saveAndExit), still ends, saying nothing.
TEST_F(HubFixture, AFailedSaveAtTheOperatorsExitOffersToStay)
{
    hub->changeLanguage(topMainWidget::English);
    hub->buildTrayIcon();
    // As the start connects them.
    hub->menu()->connectMenus(hub);
    hub->startSettings().NeedToSavePro = true;
    const QString project = QDir::toNativeSeparators(home() + "/Documents/KVLEDDataV5/unnamed/unnamed.kvpro");
    // A folder in its place refuses root too.
    ASSERT_TRUE(QDir().mkpath(project + "/inside"));
    session->setSaved(false);
    // The expected message is built in the interface language just chosen, from three parts: this
    // sentence with its line break, the file's error, and the question on a line of its own.
    const QString said = hubText("The project could not be saved to %1.").arg(project) + '\n';
    const QString question = hubText("Exit without saving?");
    const struct {
        const char* name;
        // Null when the menu has no such entry, since value(3) returns a null pointer for a
        // shorter list. The loop below checks it before use.
        QAction* action;
    } exits[] = {
        {"File -> Exit", hub->menu()->action(QStringLiteral("Exit"))},
        {"the tray's Exit", hub->trayIcon()->contextMenu()->actions().value(3)},
    };
    // Triggers one exit with the given answer, checks the box it shows and returns the loop's
    // code, so that the callers need to judge only whether the player stayed.
    const auto operatorsExit = [&](QAction* exit, int answer) {
        dialogs.shown.clear();
        dialogs.choiceAnswers.enqueue(answer);
        const int loopCode = runLoopWith([&] { exit->trigger(); });
        EXPECT_EQ(dialogs.shown.size(), 1);
        // ASSERT macros cannot be used in a lambda that returns a value, so this plain return is
        // what keeps shown[0] from being read in an empty list.
        if (dialogs.shown.size() != 1)
            return loopCode;
        const dialogs::RecordingDialogs::Shown& asked = dialogs.shown[0];
        EXPECT_EQ(asked.kind, dialogs::RecordingDialogs::Kind::Choice);
        EXPECT_EQ(asked.title, QStringLiteral("warning"));
        EXPECT_TRUE(asked.text.startsWith(said)) << asked.text.toStdString();
        // The 1 is the line break before the question. With an empty error the text would have
        // exactly this length, so a longer one proves that the reason is given.
        EXPECT_GT(asked.text.size(), said.size() + question.size() + 1) << "with the file's error";
        EXPECT_TRUE(asked.text.endsWith('\n' + question)) << asked.text.toStdString();
        // This question has no No button, so Cancel is answer 1 here, not 2 as in the question
        // about saving.
        EXPECT_EQ(asked.buttons, QStringList({"Yes", "Cancel"}));
        EXPECT_TRUE(session->needsSaving()) << "the edit is kept";
        EXPECT_TRUE(QFileInfo(project).isDir());
        return loopCode;
    };
    // The answers that stay are tried before an exit that ends the player, as isClosing() is
    // expected to be false here and true after saveAndExit.
    for (const auto& exit : exits) {
        ASSERT_TRUE(exit.action) << exit.name;
        EXPECT_EQ(operatorsExit(exit.action, 1), 42) << exit.name << ": Cancel stays";
        EXPECT_FALSE(hub->isClosing()) << exit.name;
        EXPECT_EQ(operatorsExit(exit.action, -1), 42) << exit.name << ": the box closed stays";
        EXPECT_FALSE(hub->isClosing()) << exit.name;
    }

    // The same failure on an exit nobody watches ends the player.
    dialogs.shown.clear();
    EXPECT_EQ(runLoopWith([&] { hub->saveAndExit(); }), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(hub->isClosing());

    for (const auto& exit : exits)
        EXPECT_EQ(operatorsExit(exit.action, 0), 0) << exit.name << ": Yes exits unsaved";
}

// Settings that cannot be written at the exit are said as the project's are; an
// exit nobody watches (the daemon's order, a quit signal) only logs it.
TEST_F(HubFixture, SettingsThatCannotBeWrittenAtTheExitAreSaid)
{
    hub->changeLanguage(topMainWidget::English);
    hub->startSettings().NeedToSavePro = true;
    const QString settings = LedSysConfig::filePath();
    // A file where the settings' folder should be.
    QDir().mkpath(QFileInfo(QFileInfo(settings).absolutePath()).absolutePath());
    // Takes the folder's own path for a plain file: for settings at P/dir/name, P is created above
    // and "dir" becomes a file, so nothing can be written below it.
    QFile folder(QFileInfo(settings).absolutePath());
    ASSERT_TRUE(folder.open(QIODevice::WriteOnly));
    folder.close();

    // The exit nobody watches comes first, while shown is still empty, so the single box counted
    // after the second exit belongs to the operator's.
    EXPECT_EQ(runLoopWith([&] { hub->saveAndExit(); }), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    EXPECT_EQ(runLoopWith([&] { hub->slotPlayerClose(); }), 0);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[0].title, hubText("hint"));
    // The second argument is empty, so the text ends in a line break and a full stop. Dropping
    // that last character leaves the part before the error, which must open the shown text; a size
    // above the whole proves that an error follows.
    const QString said = hubText("Cannot write file %1:\n%2.").arg(settings, QString());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(said.chopped(1))) << dialogs.shown[0].text.toStdString();
    EXPECT_GT(dialogs.shown[0].text.size(), said.size()) << "with the file's error";
    EXPECT_TRUE(takeSavedProject()) << "the project is saved all the same";
}

// The project is saved but the file naming it cannot be written: an exit nobody
// watches (the daemon's order, a quit signal, the display gone) only logs it; the
// operator's own exit says it.
TEST_F(HubFixture, AProjectPathThatCannotBeWrittenIsSaidOnlyAtTheOperatorsExit)
{
    hub->changeLanguage(topMainWidget::English);
    hub->startSettings().NeedToSavePro = true;
    // The path of the file that names the project, not of the project itself, which stays writable
    // throughout this test.
    const QString pathFile = getDataDirPath() + QLatin1String(PathConfigFile::kFileName);
    // A folder in its place refuses root too.
    ASSERT_TRUE(QDir().mkpath(pathFile + "/inside"));

    EXPECT_EQ(runLoopWith([&] { hub->saveAndExit(); }), 0);
    // Taken after each of the three exits, so that a save by one of them cannot hide that another
    // did not save.
    EXPECT_TRUE(takeSavedProject());
    // The way out when the display is gone is called directly, with no event loop around it.
    hub->saveWithoutDisplay();
    EXPECT_TRUE(takeSavedProject());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join('|').toStdString();

    EXPECT_EQ(runLoopWith([&] { hub->slotPlayerClose(); }), 0);
    EXPECT_TRUE(takeSavedProject());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_TRUE(dialogs.shown[0].text.contains(pathFile)) << dialogs.shown[0].text.toStdString();
}

// The daemon or a signal orders the exit while the operator is asked whether to
// exit without saving: the order ends the question's loop, which reads as "stay",
// but the player ends and its screens do not start again.
TEST_F(HubPlayTest, AnExitOrderedWhileTheOperatorIsAskedToExitUnsavedEnds)
{
    hub->changeLanguage(topMainWidget::English);
    hub->startSettings().NeedToSavePro = true;
    addScreens(1);
    addAct(screens[0], true);
    // Playing has to be under way before the exit, or the last check, that nothing plays, would
    // hold without proving anything.
    hub->allScreenPlay();
    engine.runPending();
    ASSERT_TRUE(hub->isPlaying());
    const QString project = QDir::toNativeSeparators(home() + "/Documents/KVLEDDataV5/unnamed/unnamed.kvpro");
    // The folder makes the save fail, which is what brings up the question during which the order
    // arrives.
    ASSERT_TRUE(QDir().mkpath(project + "/inside"));
    session->setSaved(false);
    bool ordered = false;
    // Called while the box is up. The exchange lets the order through once; a further box would
    // otherwise order the exit again.
    dialogs.whileShown = [&] {
        if (!std::exchange(ordered, true))
            hub->saveAndExit();
    };
    EXPECT_EQ(runLoopWith([&] { hub->slotPlayerClose(); }), 0);
    // The callback refers to a local variable, while dialogs belongs to the fixture and outlives
    // this body, so it must not stay set.
    dialogs.whileShown = nullptr;
    ASSERT_TRUE(ordered);
    EXPECT_EQ(dialogs.shown.size(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(hub->isClosing());
    EXPECT_FALSE(hub->isPlaying());
}

TEST_F(HubFixture, VersionReplyBringsTheLanguageAndOnlyTheFirstOpenPanelMinimises)
{
    QLocalSocket configurator;
    // A fatal failure inside a helper ends only the helper; this macro ends the test as well, so
    // nothing runs on an unconnected socket.
    ASSERT_NO_FATAL_FAILURE(connectRunningConfigurator(configurator));
    QByteArray received;
    // Gathers what has arrived and counts whole records of 128 bytes. The division drops a record
    // still on its way: 300 bytes count as 2.
    const auto recordCount = [&] {
        received += configurator.readAll();
        return received.size() / 128;
    };

    QByteArray reply = LinkRecords::withValue(LinkRecords::kVersionReply, 0);
    // The version text fills bytes 1 to 4 and the working mode is in byte 42. The replacement has
    // the length of what it replaces, so the mode's offset and the record's size stay right.
    reply.replace(1, 4, "5.01");
    reply[42] = 1;
    configurator.write(reply);
    configurator.flush();
    ASSERT_TRUE(waitUntil([&] { return recordCount() >= 1; }));
    EXPECT_EQ(hub->versionText(), "5.01");
    EXPECT_EQ(hub->workingMode(), 1);
    // The hub answers the version reply with its language, so this record comes before the two
    // that open panels, at 128 and 256.
    EXPECT_EQ(received.left(128), LinkRecords::withValue(LinkRecords::kLanguage, topMainWidget::Chinese));

    hub->show();
    hub->sendOpenUIToCalibrex2();
    EXPECT_TRUE(hub->windowState() & Qt::WindowMinimized);
    // Undoes the first minimising, without which the second open could not show that it leaves the
    // window alone.
    hub->showNormal();
    hub->sendOpenUIToCalibrex4();
    EXPECT_FALSE(hub->windowState() & Qt::WindowMinimized) << "only the first open minimises";
    ASSERT_TRUE(waitUntil([&] { return recordCount() >= 3; }));
    EXPECT_EQ(received.mid(128, 128), LinkRecords::withValue(LinkRecords::kOpenUI, 2));
    EXPECT_EQ(received.mid(256, 128), LinkRecords::withValue(LinkRecords::kOpenUI, 4));
}

TEST_F(HubFixture, EveryExitTellsTheConfigurationProgramToQuitTwice)
{
    QLocalSocket configurator;
    ASSERT_NO_FATAL_FAILURE(connectRunningConfigurator(configurator));

    // The quit goes out from the destructor, so the socket is read after the instance is gone: 256
    // bytes, two equal records.
    topMainWidget::releaseInstance();
    const QByteArray quit = LinkRecords::withValue(LinkRecords::kOpenUI, LinkRecords::kQuit);
    ASSERT_TRUE(waitUntil([&] { return configurator.bytesAvailable() >= 256; }));
    EXPECT_EQ(configurator.readAll(), quit + quit);
}

TEST_F(HubFixture, TheDaemonsExitOrderQuitsTheConfigurationProgramEndsNormallyAndExitsWithZero)
{
    QLocalSocket configurator;
    ASSERT_NO_FATAL_FAILURE(connectRunningConfigurator(configurator));

    localsocket::LocalServer daemon;
    QLocalSocket* player = linkDaemon(daemon);
    ASSERT_TRUE(player);

    player->write(LinkRecords::withValue(LinkRecords::kDaemonCommand, LinkRecords::kDaemonOrdersExit, 128));
    player->flush();
    // Ends the loop with 42 should the order have no effect, so that the test fails instead of
    // hanging.
    QTimer::singleShot(kLongWaitMs, [] { QCoreApplication::exit(42); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(hub->isClosing());
    // Waits for one record on each connection, the quit to the configuration program and the
    // normal close to the daemon. They travel over separate sockets, so neither may be assumed to
    // arrive first.
    ASSERT_TRUE(waitUntil([&] { return configurator.bytesAvailable() >= 128 && player->bytesAvailable() >= 128; }));
    EXPECT_EQ(configurator.read(128), LinkRecords::withValue(LinkRecords::kOpenUI, LinkRecords::kQuit));
    EXPECT_EQ(player->read(128), LinkRecords::withValue(LinkRecords::kNormalClose, 1, 128));
}

TEST_F(HubFixture, SoftSettingsReadTheFileFirstAndEachOpeningReplacesThePanel)
{
    // Written before the panel opens: the values checked below can reach the live record only if
    // opening reads the file.
    QFile file(hub->startSettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<StartSettingPanel version=\"1.0\"><StartSetting>"
               "<AutoStart>1</AutoStart><backupInterval>12</backupInterval></StartSetting></StartSettingPanel>\n");
    file.close();

    hub->openSoftSettingPanel();
    // A QPointer turns null when its object is deleted, which is how the test sees the first panel
    // go. A plain pointer would dangle.
    QPointer<StartSettingPanel> first = hub->startSettingPanel();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->startSetting(), &hub->startSettings()) << "the panel edits the live record";
    EXPECT_TRUE(hub->startSettings().AutoStart);
    EXPECT_TRUE(first->findChild<QCheckBox*>(QStringLiteral("checkBox_runBySystem"))->isChecked());
    EXPECT_EQ(hub->startSettings().backupInterval, 12);

    hub->openSoftSettingPanel();
    EXPECT_FALSE(first) << "the earlier panel is gone";
    ASSERT_TRUE(hub->startSettingPanel());
    EXPECT_TRUE(hub->startSettingPanel()->isVisible());
}

TEST_F(HubFixture, ClosingTheSettingsAppliesThemSavesTheFileAndTellsARunningDaemon)
{
    ipc::LockFile daemonKey("OrvexaDeamonV5"); // the daemon runs
    ASSERT_TRUE(daemonKey.tryLock());
    localsocket::LocalServer daemon;
    QLocalSocket* player = linkDaemon(daemon);
    ASSERT_TRUE(player);

    // Opens the panel, clicks the named boxes and closes it, which applies the settings. A click
    // toggles, so naming a box in a second call turns it back. The panel is fetched after each
    // opening because an opening replaces the one before.
    const auto closeWithTicks = [&](std::initializer_list<const char*> boxes) {
        hub->openSoftSettingPanel();
        StartSettingPanel* panel = hub->startSettingPanel();
        for (const char* name : boxes)
            panel->findChild<QCheckBox*>(QLatin1String(name))->click();
        panel->close();
    };
    closeWithTicks({"checkBox_topMost", "checkBox_hideMouse", "checkBox_crashRestart", "checkBox_allowDrag"});

    EXPECT_TRUE(hub->screensTopMost());
    // The box for dragging starts ticked, so the click above switched it off while the other boxes
    // were switched on.
    EXPECT_FALSE(hub->screensDraggable());
    QFile file(hub->startSettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("<topMost>1</topMost>")) << saved.constData();
    EXPECT_TRUE(saved.contains("<hideMouse>1</hideMouse>"));
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // The settings record is 256 bytes long, twice the length of the other records; its kind is in
    // byte 0.
    ASSERT_TRUE(waitUntil([&] { return player->bytesAvailable() >= 256; }));
    const QByteArray record = player->read(256);
    EXPECT_EQ(record.at(0), LinkRecords::kStartSettings);
    EXPECT_EQ(record.at(213), 1) << "CrashAutoStart";

    // Applying again changes the pointer in place: one override, now the arrow.
    closeWithTicks({"checkBox_hideMouse", "checkBox_allowDrag"});
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_TRUE(hub->screensDraggable());
    // Qt stacks override cursors. One restore leaves none, which proves that the second closing
    // changed the existing override and did not push another.
    QApplication::restoreOverrideCursor();
    EXPECT_FALSE(QApplication::overrideCursor());
    QApplication::setOverrideCursor(Qt::WaitCursor); // given back by the destructor
}

// The player quits (a quit signal, the daemon's order) while Soft Settings are open:
// what was changed in them is saved as their close would save it.
TEST_F(HubFixture, SoftSettingsOpenAtTheExitAreSaved)
{
    hub->openSoftSettingPanel();
    StartSettingPanel* panel = hub->startSettingPanel();
    panel->findChild<QCheckBox*>(QStringLiteral("checkBox_crashRestart"))->click();
    // The panel is read again after this, so its closing at the exit must hide it and not delete
    // it at once.
    hub->saveBeforeExit(true);
    EXPECT_FALSE(panel->isVisible());
    LEDGlobalData saved;
    // Loaded from the file into a fresh record, so the tick is proved to be on disk and not just
    // in the hub's memory.
    StartSettingsFile::load(hub->startSettingsPath(), saved);
    EXPECT_TRUE(saved.CrashAutoStart);
}

// Soft Settings open at an exit nobody watches, their file not writable: the exit
// ends without a box and the log says it; the operator's own exit says it.
TEST_F(HubFixture, SoftSettingsNotWritableAtAnExitNobodyWatchesAreOnlyLogged)
{
    hub->changeLanguage(topMainWidget::English);
    const QString file = hub->startSettingsPath();
    // A folder in the file's place refuses root too.
    ASSERT_TRUE(QDir().mkpath(file + "/inside"));
    // Counts the boxes that name the file and no others, so the result does not depend on what
    // else the operator's exit may ask.
    const auto boxesNamingTheFile = [&] {
        return std::count_if(dialogs.shown.cbegin(), dialogs.shown.cend(),
                             [&](const dialogs::RecordingDialogs::Shown& shown) { return shown.text.contains(file); });
    };

    hub->openSoftSettingPanel();
    MessageLog log;
    EXPECT_EQ(runLoopWith([&] { hub->saveAndExit(); }), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(log.mentions("Start settings not saved to")) << log.lines().join('|').toStdString();

    // Opened again so that the second exit, too, finds a panel whose settings it has to save.
    hub->openSoftSettingPanel();
    EXPECT_EQ(runLoopWith([&] { hub->slotPlayerClose(); }), 0);
    EXPECT_EQ(boxesNamingTheFile(), 1) << dialogs.texts().join('|').toStdString();
}

TEST_F(HubFixture, TopMostSwitchWritesTheFileEachTime)
{
    hub->setScreenTopMost(true);
    EXPECT_TRUE(hub->screensTopMost());
    EXPECT_TRUE(hub->startSettings().topMost);
    LEDGlobalData saved;
    StartSettingsFile::load(hub->startSettingsPath(), saved);
    EXPECT_TRUE(saved.topMost);
    hub->setScreenTopMost(false);
    // The record still holds true from the first load, so the false checked next has to come from
    // the second writing of the file.
    StartSettingsFile::load(hub->startSettingsPath(), saved);
    EXPECT_FALSE(saved.topMost);
}

TEST_F(HubFixture, PlayModeGoesOutOnlyInWorkingModeZeroWithTheCurrentViewsGeometry)
{
    QLocalSocket configurator;
    ASSERT_NO_FATAL_FAILURE(connectRunningConfigurator(configurator));
    QByteArray received;
    // Cuts the next 128 bytes off what has arrived and keeps the rest for the following call, as
    // several records may come in one read. On a timeout it returns an empty array, which equals
    // no record.
    const auto nextRecord = [&] {
        if (!waitUntil([&] { return (received += configurator.readAll()).size() >= 128; }))
            return QByteArray();
        const QByteArray record = received.left(128);
        received.remove(0, 128);
        return record;
    };
    // A brightness record after each try shows whether the try sent anything.
    const QByteArray marker = LinkRecords::withValue(LinkRecords::kBrightness, 7);
    // The two kinds of reply carry the working mode at different places, byte 42 in the version
    // reply and byte 1 in the working mode reply, hence the offset.
    const auto reply = [&](quint8 code, int offset, char mode) {
        QByteArray record = LinkRecords::withValue(code, 0);
        record[offset] = mode;
        configurator.write(record);
        configurator.flush();
    };

    reply(LinkRecords::kVersionReply, 42, 3);
    // The language record sent in answer to the version must be taken off first, or the comparison
    // with the marker would read it.
    EXPECT_EQ(nextRecord().at(0), LinkRecords::kLanguage);
    ASSERT_EQ(hub->workingMode(), 3);
    hub->sendPlayModeGeometry(2);
    hub->sendBrightness(7);
    EXPECT_EQ(nextRecord(), marker) << "another working mode: nothing";

    reply(LinkRecords::kWorkingModeReply, 1, 0);
    ASSERT_TRUE(waitUntil([&] { return hub->workingMode() == 0; }));
    hub->sendPlayModeGeometry(2);
    hub->sendBrightness(7);
    EXPECT_EQ(nextRecord(), marker) << "no current view: nothing";

    RecordingHost host;
    // Declared before the view, so it is destroyed after it. In the other order the parent would
    // delete a child that lives on the stack.
    QWidget container;
    DisplayScreenWidget view(host, &container);
    view.setGeometry(10, 20, 300, 40);
    hub->selectScreenAndWindow(&view, -1, false);
    hub->sendPlayModeGeometry(2);
    EXPECT_EQ(nextRecord(), LinkRecords::playModeGeometry(2, QRect(10, 20, 300, 40)));
    // The view is a local object and the hub outlives this body, so the hub must not keep it as
    // its current view.
    hub->selectScreenAndWindow(nullptr, -1, false);
}

TEST_F(HubFixture, TheDaemonsExitOrderOverTheConfigurationProgramsConnectionChangesNothing)
{
    QLocalSocket configurator;
    ASSERT_NO_FATAL_FAILURE(connectRunningConfigurator(configurator));

    configurator.write(LinkRecords::withValue(LinkRecords::kDaemonCommand, LinkRecords::kDaemonOrdersExit, 128));
    // Records are handled in order: once the working mode is in, the order was seen.
    QByteArray workingMode = LinkRecords::withValue(LinkRecords::kWorkingModeReply, 0);
    // The mode is in byte 1, and 5 is just a value to recognise the record by.
    workingMode[1] = 5;
    configurator.write(workingMode);
    configurator.flush();
    ASSERT_TRUE(waitUntil([&] { return hub->workingMode() == 5; }));
    EXPECT_FALSE(hub->isClosing());
    EXPECT_EQ(configurator.bytesAvailable(), 0) << "no quit was sent";
}

TEST_F(HubFixture, TheSettingsPanelSpeaksTheInterfaceLanguageAndFollowsItsChanges)
{
    hub->openSoftSettingPanel();
    StartSettingPanel* panel = hub->startSettingPanel();
    // These pointers are taken before the switch and read after it, so the open panel has to
    // change its texts in place, without rebuilding its tree or boxes.
    auto* tree = panel->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    auto* topMost = panel->findChild<QCheckBox*>(QStringLiteral("checkBox_topMost"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("启动设置"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("  播放设置"));
    EXPECT_EQ(topMost->text(), QStringLiteral("置顶"));

    hub->changeLanguage(topMainWidget::English);
    QApplication::processEvents();
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Start Setting"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("  Play Setting"));
    EXPECT_EQ(topMost->text(), QStringLiteral("Topmost"));
}

// At its start the hub gives the configuration program a second to come up and runs
// the events that arrive meanwhile; between them the GUI thread sleeps.
TEST_F(HubFixture, TheStartUpSecondLeavesTheProcessorIdleBetweenEvents)
{
    // The fixture's hub is already built, so it is released and a new one constructed between the
    // two readings of the clocks.
    topMainWidget::releaseInstance();
    QElapsedTimer wall;
    wall.start();
    const qint64 cpuBefore = threadCpuMs();
    hub = topMainWidget::instance();
    const qint64 busyMs = threadCpuMs() - cpuBefore;
    const qint64 wallMs = wall.elapsed();
    // The new hub has none of what the fixture gave the first: without these lines it would keep
    // its own settings and would not ask through the recorder.
    hub->startSettings() = LEDGlobalData();
    hub->setDialogs(dialogs);
    hub->projectState()->setSaved(true);
    EXPECT_GE(wallMs, 1000);
    // Wall time less the thread's processor time is the time it slept. With 1050 ms passed and 200
    // busy, 850 remain and the check holds; a loop that polls without sleeping, busy for 1040 of
    // them, leaves 10 and fails.
    EXPECT_GE(wallMs - busyMs, 700) << "busy for " << busyMs << " of " << wallMs << " ms";
}

TEST_F(HubFixture, ConstructionAsksTheWeatherServiceForItsCityList)
{
    LocalHttpServer service;
    // Port 0 means that the local server is not listening.
    ASSERT_NE(service.port(), 0);
    WeatherWebClient& client = WeatherDataTransfer::instance()->webClient();
    // The client belongs to a singleton that outlives the hub, so its service is remembered here
    // and put back once the new hub is built.
    const WeatherService standard = client.service();
    // The service is where the user's settings say.
    QSettings().setValue(QStringLiteral("weather/port"), service.port());
    // Runs however the test is left, so the port of a server that is gone does not stay in the
    // settings for later tests.
    const auto forget = qScopeGuard([] { QSettings().remove(QStringLiteral("weather")); });

    topMainWidget::releaseInstance();
    hub = topMainWidget::instance();
    client.setService(standard);
    hub->startSettings() = LEDGlobalData();
    hub->setDialogs(dialogs);
    hub->projectState()->setSaved(true);
    // Asked without waiting for the answer.
    EXPECT_TRUE(waitUntil([&] { return !service.targets().isEmpty(); }));
    EXPECT_EQ(service.targets().value(0), QStringLiteral("/cws//api/1.0/weather/citylist"));
}
