#include "ColorLedScreen.h"
#include "ConfiguredRectangles.h"
#include "DisplayScreenWidget.h"
#include "HubFixture.h"
#include "LedScreenManager.h"
#include "LedScreenProcess.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "ModalAnswer.h"
#include "QtDialogs.h"
#include "ShownTexts.h"
#include "StartSettingPanel.h"
#include "WindowPlacement.h"
#include "menuWidget.h"
#include "system/DisplayDeviceManager.h"

#include <QFileDialog>
#include <QTreeWidget>

namespace {

// The main window started in Chinese, as at every first start, with one screen of
// the screen configuration; the operator then chooses Settings → Language → English.
class LanguageTest : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        WindowPlacement::install(application_);
        hub->setClock(clock);
        hub->deviceManager()->init(hub, &engine);
        hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080}});
        hub->connectScreenConfiguration();
        configuration() = rectangles({{0, 0, 256, 128}});
        hub->initLedSystem();
        engine.runPending();
    }

    void TearDown() override
    {
        configuration().clear();
        HubFixture::TearDown();
        engine.runPending();
        LedScreenProcess::destroyInstance();
        LedScreenManager::destroyInstance();
    }

    static QList<ColorLedScreen*>& configuration()
    {
        return *LedScreenProcess::instance()->ledScreenManager()->screenList();
    }

    void chooseEnglish()
    {
        hub->menu()->action(QStringLiteral("English"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    static std::string chineseIn(QWidget* window) { return shownTextsWhere(window, hasChinese).toStdString(); }
    static std::string objectNamesIn(QWidget* window) { return shownTextsWhere(window, looksLikeObjectName).toStdString(); }

    ManualClock clock;
    MessageEngine engine{clock};
    QWidget output;
    ConfiguredRectangles rectangles;
};

TEST_F(LanguageTest, EnglishLeavesNoChineseAndNoObjectNameInTheWindowsItTranslates)
{
    ASSERT_EQ(hub->screenWidgetList()->size(), 1);
    DisplayScreenWidget* view = hub->screenWidgetList()->first();
    ASSERT_TRUE(hasChinese(view->name())) << "the first start is in Chinese";
    ASSERT_NE(chineseIn(hub), "");

    chooseEnglish();

    // The main window with its title bar, play bar, program tree and screen choice.
    EXPECT_EQ(chineseIn(hub), "");
    EXPECT_EQ(objectNamesIn(hub), "");
    // The theme menu is named by the code's word for it.
    for (const ShownText& shown : shownTexts(hub))
        EXPECT_FALSE(shown.text.startsWith(QStringLiteral("From Color"))) << shown.where.toStdString();
    // The screen view draws its name.
    EXPECT_EQ(view->name(), QStringLiteral("LED1"));
    EXPECT_EQ(QString::fromStdString(hub->deviceList().first()->data().name), QStringLiteral("LED1"));

    // Settings → Soft Settings: at its size, over the main window, every text whole.
    hub->show();
    QApplication::setActiveWindow(hub);
    hub->openSoftSettingPanel();
    StartSettingPanel* settings = hub->startSettingPanel();
    ASSERT_TRUE(settings);
    QApplication::processEvents();
    EXPECT_EQ(chineseIn(settings), "");
    EXPECT_EQ(objectNamesIn(settings), "");
    // At the size its sections need, within the desktop.
    EXPECT_GE(settings->width(), 600);
    EXPECT_TRUE(settings->screen()->availableGeometry().contains(settings->frameGeometry()));
    // The window frame is the platform's: its margins may shift the centre a little.
    EXPECT_LE((settings->geometry().center() - hub->geometry().center()).manhattanLength(), 8);
    EXPECT_EQ(clippedTextsIn(settings).toStdString(), "");
    auto* sections = settings->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    for (int i = 0; i < sections->topLevelItemCount(); ++i) {
        const QString title = sections->topLevelItem(i)->text(0);
        EXPECT_LT(sections->fontMetrics().horizontalAdvance(title), sections->columnWidth(0)) << title.toStdString();
    }
    settings->close();

    // File → Open Project, through Qt's own file dialog.
    std::string fileDialogChinese = "no file dialog";
    std::string fileDialogObjectNames;
    answerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        fileDialogChinese = chineseIn(dialog);
        fileDialogObjectNames = objectNamesIn(dialog);
        dialog->reject();
    });
    dialogs::QtDialogs().openFileName(nullptr, QCoreApplication::translate("menuWidget", "Open Led Project File"),
                                      home(), QCoreApplication::translate("menuWidget", "Led Project file (*.kvpro)"));
    EXPECT_EQ(fileDialogChinese, "");
    EXPECT_EQ(fileDialogObjectNames, "");
}

} // namespace
