#include "AppStartLogo.h"
#include "IProjectSession.h"
#include "RecordingDialogs.h"
#include "records/LEDGlobalData.h"
#include "topMainWidget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString hubText(const char* source)
{
    return QCoreApplication::translate("topMainWidget", source);
}

// A Qt text that Qt's translator gives in Chinese.
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

struct FakeSession : IProjectSession {
    bool hasUnsavedChanges() const override { return unsaved; }
    bool needsSaving() const override { return unsaved || untitled; }
    void markSaved() override { unsaved = false; untitled = false; }
    void saveForExit() override
    {
        ++saves;
        markSaved();
    }

    bool unsaved = false;
    bool untitled = false;
    int saves = 0;
};

// A fresh main window under a temporary home, with recorded dialogs.
class HubFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_.path()));
        hub = topMainWidget::instance();
        hub->setDialogs(dialogs);
        hub->setProjectSession(&session);
    }

    void TearDown() override
    {
        topMainWidget::releaseInstance();
        AppStartLogo::release();
        qputenv("HOME", savedHome_);
    }

    // Runs the event loop with action queued; the loop's code, or 42 when the loop
    // still ran after the action (a timer made while timers fire waits for the next pass).
    static int runLoopWith(const std::function<void()>& action)
    {
        QTimer::singleShot(0, [action] {
            action();
            QTimer::singleShot(0, [] { QCoreApplication::exit(42); });
        });
        return QApplication::exec();
    }

    int argc_ = 1;
    char name_[12] = "shell_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication application_{argc_, argv_};
    QTemporaryDir home_;
    QByteArray savedHome_;
    dialogs::RecordingDialogs dialogs;
    FakeSession session;
    topMainWidget* hub = nullptr;
};

QColor pixelOf(QWidget* area, QWidget::RenderFlags flags)
{
    QImage image(area->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    area->render(&image, QPoint(), QRegion(), flags);
    return image.pixelColor(area->width() / 2, area->height() / 2);
}

} // namespace

TEST_F(HubFixture, BuildsAFramelessFixedFrameOfThreeAreas)
{
    hub->show();
    EXPECT_EQ(hub->size(), QSize(800, 600));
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
    EXPECT_EQ(shot.pixelColor(400, 85), QColor(0x93, 0xD4, 0xDA));
    EXPECT_NE(shot.pixelColor(400, 20).alpha(), 0) << "the menu area shows its picture";
    // The program editor covers the edit area; its own background is the form's.
    EXPECT_EQ(pixelOf(edit, QWidget::DrawWindowBackground), QColor(226, 241, 244));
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
    const QString traditionalCancel = qtCancel();

    hub->changeLanguage(static_cast<topMainWidget::CFG_SYSTEM_UI_LANGUAGE>(3));
    EXPECT_EQ(hub->languageCode(), QStringLiteral("CN_T"));

    // As applied from the saved settings: English stays, Qt's dialogs keep their language.
    hub->changeLanguage(topMainWidget::English);
    EXPECT_EQ(hub->languageCode(), QStringLiteral("EN"));
    EXPECT_EQ(hub->languageId(), topMainWidget::English);
    EXPECT_EQ(hubText("Tip"), QStringLiteral("Tip"));
    EXPECT_EQ(qtCancel(), traditionalCancel);
    QApplication::processEvents();
    EXPECT_EQ(hub->defaultScreenName(), QStringLiteral("LED1"));

    EXPECT_TRUE(hub->styleSheet().contains(QStringLiteral("Theme 2")));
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
    hub->trayiconActivated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(hub->isVisible());
    hub->trayiconActivated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(hub->isVisible());

    // Exit quits at once; the question comes from the destructor.
    session.unsaved = true;
    dialogs.choiceAnswers.enqueue(0);
    EXPECT_EQ(runLoopWith([&] { actions[3]->trigger(); }), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    topMainWidget::releaseInstance();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Whether to save and exit?"));
    EXPECT_EQ(dialogs.shown[0].buttons, QStringList({"Yes", "No"}));
    EXPECT_EQ(session.saves, 1);
}

TEST_F(HubFixture, CloseWithSaveSettingSavesWithoutAsking)
{
    hub->startSettings().NeedToSavePro = true;
    EXPECT_EQ(runLoopWith([&] { hub->slotPlayerClose(); }), 0);
    EXPECT_TRUE(hub->isClosing());
    EXPECT_EQ(session.saves, 1);
    topMainWidget::releaseInstance();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(session.saves, 1);
}

TEST_F(HubFixture, CloseQuestionAnswers)
{
    hub->changeLanguage(topMainWidget::English);
    hub->startSettings().NeedToSavePro = false;
    struct Case {
        bool unsaved;
        int answer;
        QString text;
        int loopCode;
        int saves;
    };
    const Case cases[] = {
        {true, 2, QStringLiteral("Whether to save and exit?"), 42, 0}, // Cancel stays
        {true, -1, QStringLiteral("Whether to save and exit?"), 42, 0}, // the box closed stays
        {true, 1, QStringLiteral("Whether to save and exit?"), 0, 0}, // No exits unsaved
        {true, 0, QStringLiteral("Whether to save and exit?"), 0, 1}, // Yes saves
        {false, 1, QStringLiteral("Exit or not?"), 42, 0}, // Cancel stays
        {false, 0, QStringLiteral("Exit or not?"), 0, 0},
    };
    for (const Case& c : cases) {
        session = FakeSession{};
        session.unsaved = c.unsaved;
        dialogs.shown.clear();
        dialogs.choiceAnswers.clear();
        dialogs.choiceAnswers.enqueue(c.answer);
        EXPECT_EQ(runLoopWith([&] { hub->slotPlayerClose(); }), c.loopCode) << c.answer;
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Tip"));
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        EXPECT_EQ(dialogs.shown[0].buttons.size(), c.unsaved ? 3 : 2);
        EXPECT_EQ(session.saves, c.saves) << c.answer;
        // Exiting without saving leaves nothing for the destructor to ask about.
        EXPECT_EQ(session.needsSaving(), c.unsaved && c.loopCode == 42) << c.answer;
    }
}
