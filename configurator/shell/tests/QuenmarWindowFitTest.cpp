// The configurator's windows, in each language at their default sizes: each text
// shows whole, on every page of its tabs, each window opens within the desktop's
// available area and is titled by what it is, and in English none shows a Chinese text,
// in Chinese no caption in English.
#include "AcceptorSettingPanel.h"
#include "AuxBoard.h"
#include "Calibrex.h"
#include "CentralHub.h"
#include "ClusterRelevance.h"
#include "ComplexConnectSetting.h"
#include "FolderDrives.h"
#include "GuideMainPanel.h"
#include "HardwareSendSetting.h"
#include "HardwareSetting.h"
#include "MediaCrate.h"
#include "MultiFuncCardAudioWidget.h"
#include "MultiFuncCardDiaLog.h"
#include "MultiFuncCardMonitorWidget.h"
#include "PowerCustomEditDialog.h"
#include "PowerCustomTable.h"
#include "PowerManagementWidget.h"
#include "ProductTest.h"
#include "Quenmar.h"
#include "ScreenDisplayList.h"
#include "ScreenTestControler.h"
#include "Step2Widget.h"
#include "Step3Widget.h"
#include "Step5Widget.h"
#include "SwitchButton.h"
#include "TipsDialog.h"
#include "VaryDialog.h"
#include "WindowPlacement.h"

#include "FunctionCardWindows.h"
#include "RecordingDialogs.h"
#include "SilentSerialLine.h"
#include "ToolWindowOpenings.h"
#include "WaitUntil.h"
#include "WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// The multi-function card dialog opened as its access code opens it, with its
// panel number panel (power, monitor, audio) on show as its panel buttons show it.
void openCardPanel(Quenmar& window, int panel)
{
    window.slotOpenMultiFuncCardPanel(PasswordModeFunctionCard);
    const MultiFuncCardDiaLog& dialog = *window.multiFuncCardDialog();
    QWidget* const panels[] = {dialog.powerPanel(), dialog.monitorPanel(), dialog.audioPanel()};
    for (QWidget* each : panels)
        each->setVisible(each == panels[panel]);
}

void switchLanguage(Calibrex& controller, int language)
{
    controller.slotChangeCurrentLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The production test panel, its search cut short: it finds nothing here. Its making
// switches the hub to a sending card on the serial line; the hub's modes are given
// back, so that the windows opened later find them as before.
// The read-back dialog of the sending cards: the player boxes a window opened before
// left the hub on read back nothing, and the panel only says so. The hub's modes are
// given back after it.
void openScreenParaReadback()
{
    CentralHub* hub = CentralHub::instance();
    const WorkingMode working = hub->getWorkingMode();
    const CommMode link = hub->getCommunicationMode();
    hub->setWorkingMode(WorkingSendingCard, CommMode(0));
    AcceptorSettingPanel::instance()->screenParaReadback();
    hub->setWorkingMode(working, link);
}

void openProductTest()
{
    CentralHub* hub = CentralHub::instance();
    const WorkingMode working = hub->getWorkingMode();
    const CommMode link = hub->getCommunicationMode();
    ProductTest* panel = ProductTest::instance();
    hub->setWorkingMode(working, link);
    ProductTest::Periods quick;
    quick.search = 0;
    panel->setPeriods(quick);
    panel->show();
}

int otherLanguage(const Calibrex& controller)
{
    return controller.language() == 0 ? 1 : 0;
}

// The hardware settings shown, and the language switched to the other one and back
// while they show.
void openHardwareSettingsAcrossSwitches(Calibrex& controller)
{
    const int language = controller.language();
    controller.slotOpenHardwareSettingPanel(PasswordModeHardware);
    switchLanguage(controller, otherLanguage(controller));
    switchLanguage(controller, language);
}

// The hardware settings shown in the other language, closed, and opened again in
// the language now chosen.
void reopenHardwareSettingsAfterSwitch(Calibrex& controller)
{
    const int language = controller.language();
    switchLanguage(controller, otherLanguage(controller));
    controller.slotOpenHardwareSettingPanel(PasswordModeHardware);
    controller.hardwareSettingDialog()->reject();
    switchLanguage(controller, language);
    controller.slotOpenHardwareSettingPanel(PasswordModeHardware);
}

class QuenmarWindowFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        stick.insert(documents.path());
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        // Windows placed and sized as the program's own placement does.
        static const bool placed = (WindowPlacement::install(*qApp), true);
        Q_UNUSED(placed);
        CentralHub::setDocumentsFolder(documents.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, documents.path());
        // The windows' searches reach no real device: the serial line's far end answers nothing.
        CentralHub::TransportMakers makers;
        makers.serial = [this] { return serialLine.link(); };
        CentralHub::setTransportMakers(makers);
        controller = Calibrex::instance();
        CentralHub::instance()->setDialogs(&recorded);
        CentralHub::instance()->setWorkingMode(WorkingSendingCard, CommMode(0));
    }
    void TearDown() override
    {
        CentralHub::instance()->setDialogs(nullptr);
        AcceptorSettingPanel::destroyInstance();
        // The windows replaced meanwhile (a cluster relevance window by the next) go
        // before the hub their pending loads would reach.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Calibrex::destroyInstance();
        CentralHub::setTransportMakers({});
        qApp->setStyleSheet(QString());
    }

    // The card list an earlier search left: one multi-function card on the serial
    // line, its record written by the card manager's own writer. No card is asked.
    static void keepOneFoundCard()
    {
        const QString folder = CentralHub::instance()->getMultiFuncCardDir();
        MulFuncCardInfo record{};
        const uchar mac[] = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x03};
        std::copy(std::begin(mac), std::end(mac), record.mac);
        record.code = 0xC1;
        record.version[0] = 1;
        AuxBoard::instance()->saveFuncCardParaToFile(&record, folder + QStringLiteral("0a35123.mfcpara"));
        // The hub makes its own card manager, which reads the list, as the window opens.
        AuxBoard::destroyInstance();
        QFile list(folder + QStringLiteral("mfc.kvcxml"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(QStringLiteral("<?xml version=\"1.0\"?><config version=\"1.0\"><WorkingMode>%1</WorkingMode>"
                                  "<CommMode>%2</CommMode><FunctionCardList><MulFuncCardInfo>"
                                  "<mCardMac>0a35123</mCardMac><otherName>0a35123</otherName>"
                                  "</MulFuncCardInfo></FunctionCardList></config>")
                       .arg(WorkingAuxCard)
                       .arg(CommSerialDirect)
                       .toUtf8());
    }

    // The multi-function card window as its password box opens it, the known card
    // chosen in its tree and its power page switched to manual or auto control.
    PowerManagementWidget* showPowerPanel(bool autoControl)
    {
        controller->mainWindow()->slotOpenMultiFuncCardPanel(PasswordModeFunctionCard);
        MultiFuncCardDiaLog* dialog = controller->mainWindow()->multiFuncCardDialog();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        QTreeWidgetItem* card = tree->topLevelItem(0)->child(0);
        tree->setCurrentItem(card);
        emit tree->itemClicked(card, 0);
        PowerManagementWidget* panel = dialog->powerPanel();
        (autoControl ? panel->form().radioBtn_auto : panel->form().radioBtn_manual)->click();
        return panel;
    }

    // The power panel's "Edit Task", and step as soon as the editor runs.
    void editTasks(void (*step)(PowerCustomEditDialog&))
    {
        PowerCustomTable* table = showPowerPanel(true)->taskTable();
        if (step)
            whenRunning([table, step] { step(*table->editor()); });
        table->form().pBtn_editTask->click();
    }

    // A task on power channel 1 in the editor's controls, limited to a date range or not.
    static void composeTask(PowerCustomEditDialog& editor, bool dateRange)
    {
        editor.form().checkBox_power1->setChecked(true);
        if ((editor.dateSwitch()->state() != 0) != dateRange)
            editor.dateSwitch()->click();
    }

    // "Add Task" with a date range that ends before it starts: refused.
    static void refuseDateRange(PowerCustomEditDialog& editor)
    {
        const PowerCustomEditDialogForm& form = editor.form();
        composeTask(editor, true);
        form.dateEdit_start->setDate(form.dateEdit_end->date().addDays(1));
        form.pBtnAddTask->click();
        EXPECT_TRUE(editor.taskList().isEmpty()) << "refused";
    }

    // A task added, then "Clear Task", whose question stays unanswered.
    static void askToClear(PowerCustomEditDialog& editor)
    {
        composeTask(editor, false);
        editor.form().pBtnAddTask->click();
        editor.form().pBtn_clear->click();
        EXPECT_EQ(editor.taskList().size(), 1) << "kept: the question was not answered";
    }

    // A button of the cluster settings window, clicked with one box listed as a search
    // leaves it (its password proved), as the calibrex tests list one, and a folder
    // standing in for a USB drive.
    void clickWithOneBoxListed(const char* button)
    {
        controller->OpenClusterRelevance();
        ClusterRelevance* relevance = controller->clusterRelevance();
        relevance->setDriveList(stick);
        relevance->slotLoadPlayer();
        auto* card = new SendCardInfo;
        card->playerBox.Pmac_addr = QStringLiteral("0123456789ABCDEF");
        card->playerBox.Ppassword = card->playerBox.PlocalPwd = QStringLiteral("90906161");
        card->playerBox.model = QStringLiteral("KV-WX2");
        CentralHub::instance()->getMediaCrateManager()->setSendCardList(new QList<SendCardInfo*>{card}, false);
        relevance->slotLoadSendCard();
        relevance->findChild<QPushButton*>(QLatin1String(button))->click();
    }

    // A search started by start, which goes out on the serial line and stays unanswered.
    void searchOnTheLine(const std::function<void()>& start)
    {
        const int sent = serialLine.frames();
        start();
        if (serialLine.reachesPeer()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return serialLine.frames() > sent; }, hangDeadlineMs()))
                << "the search went out";
        }
    }

    // What a modal window's loop does first, before the test looks at the window.
    static void whenRunning(std::function<void()> step)
    {
        QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
    }

    // The receiving-card panel on its screen connection page, in complex mode.
    static ComplexConnectSetting* showComplexConnection()
    {
        AcceptorSettingPanel* panel = AcceptorSettingPanel::instance();
        panel->show();
        panel->form().tabWidget->setCurrentWidget(panel->form().screenConnection_tab);
        panel->findChild<QRadioButton*>(QStringLiteral("radioButton_complex"))->click();
        return panel->findChild<ComplexConnectSetting*>();
    }

    // The display test with its information window, shown again by Tab where an
    // earlier test hid it.
    static void showDisplayTestTips()
    {
        ScreenTestControler* tests = ScreenTestControler::instance();
        tests->startTest(0);
        DisplayTesting* display = tests->displayTest();
        if (display->tipsDialog()->isVisible())
            return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(display, &tab);
    }

    SilentSerialLine serialLine;
    QTemporaryDir documents;
    FolderDrives stick;
    dialogs::RecordingDialogs recorded;
    Calibrex* controller = nullptr;
};

TEST_F(QuenmarWindowFitTest, TheWindowsShowTheirTextsWholeWithinTheDesktopInEachLanguage)
{
    ASSERT_NO_FATAL_FAILURE(keepOneFoundCard());
    struct Opening {
        const char* name;
        std::function<void()> open;
        // Shown through exec(): looked at from within its own loop.
        bool modal = false;
    };
    const ScreenDisplayList displays;
    tool_windows::FunctionCardWindows functionCards;
    std::vector<std::unique_ptr<QWidget>> made;
    const auto showMade = [&made](QWidget* window) {
        made.emplace_back(window);
        window->show();
    };
    const Opening openings[] = {
        {"set-up wizard", [&] { showMade(new GuideMainPanel(nullptr, GuideMainPanel::Intelligent)); }},
        {"data polarity step", [&] { showMade(new Step2Widget(nullptr)); }},
        {"OE polarity step", [&] { showMade(new Step3Widget(nullptr)); }},
        {"colour order step", [&] { showMade(new VaryDialog(nullptr, Qt::Dialog)); }},
        {"tracing step", [&] { showMade(new Step5Widget(nullptr)); }},
        {"receiving-card panel",
         [] {
             AcceptorSettingPanel* panel = AcceptorSettingPanel::instance();
             panel->initSendingBoardSetting();
             panel->show();
             // The colour temperature's blue slider as long as the red and green ones.
             const SelectedScreenSettingForm& form = panel->form();
             form.tabWidget->setCurrentWidget(form.scanBoard_tab);
             QApplication::processEvents();
             EXPECT_GE(form.pScrollBar_blue->width(),
                       std::min(form.pScrollBar_red->width(), form.pScrollBar_green->width()))
                 << "blue slider";
         }},
        // With its card information list.
        {"hardware settings",
         [&] {
             controller->slotOpenHardwareSettingPanel(PasswordModeHardware);
             controller->hardwareSettingDialog()->slotShowCardInfo();
         }},
        {"cluster window", [&] { controller->openClusterManagement(); }},
        {"cluster relevance", [&] { controller->OpenClusterRelevance(); }},
        // A new one, its advanced view shown.
        {"cluster relevance, advanced",
         [&] {
             controller->OpenClusterRelevance();
             controller->clusterRelevance()->slotAdvancedClicked(QStringLiteral("Advance"));
         }},
        {"brightness window", [&] { controller->settingBrightnessAction(); }},
        {"grid test", [] { ScreenTestControler::instance()->startTest(4); }},
        {"grey-level test", [] { ScreenTestControler::instance()->startTest(1); }},
        {"display test", [] { ScreenTestControler::instance()->startTest(0); }},
        {"Dalm test", [] { ScreenTestControler::instance()->startTest(3); }},
        // Power, Wi-Fi, external disk, tips, test queries.
        {"power panel, auto control", [&] { showPowerPanel(true); }},
        {"power task editor", [&] { editTasks(nullptr); }, true},
        // Manual control again, as the card window first shows it.
        {"power panel, manual control", [&] { showPowerPanel(false); }},
        {"player box WiFi", [&] { clickWithOneBoxListed("btnWifiManage"); }, true},
        {"USB network file", [&] { clickWithOneBoxListed("btnUChangeNet"); }, true},
        {"display test tips", [] { showDisplayTestTips(); }},
        {"notice test", [] { ScreenTestControler::instance()->startTest(2); }, true},
        // Windows no other group opens: box password change, card firmware update, wait
        // indicator, about box, the task editor's refusal and question, unit box.
        {"player box password change", [&] { clickWithOneBoxListed("btnPw"); }, true},
        // Its "Retrieve password" link followed as soon as the window runs.
        {"player box password change, retrieve",
         [&] {
             whenRunning([this] {
                 ClusterRelevance* relevance = controller->clusterRelevance();
                 ASSERT_NE(relevance->passwordWindow(), nullptr);
                 emit relevance->passwordForm().labeRetrieve->linkActivated(QString());
             });
             clickWithOneBoxListed("btnPw");
         },
         true},
        {"card firmware update", [&] { controller->slotShowCardWareUpdateDialog(PasswordModeButtons); }},
        {"wait indicator", [&] { clickWithOneBoxListed("btnLoad"); }},
        {"about box", [&] { controller->mainWindow()->slotShowVersionInfo(); }, true},
        // The longest refusal the editor shows, and its question before it clears.
        {"power task editor's refusal", [&] { editTasks(refuseDateRange); }, true},
        {"power task editor's clear question", [&] { editTasks(askToClear); }, true},
        // The receiving-card panel as its own entry above left it.
        {"complex connection's unit box", [] { showComplexConnection()->form().btnAdd->click(); }},
        // A unit box added first, then chosen and edited.
        {"complex connection's unit box, edit",
         [] {
             ComplexConnectSetting* complex = showComplexConnection();
             complex->form().btnAdd->click();
             complex->addForm()->btnOK->click();
             complex->addForm()->btnCancel->click();
             complex->form().tableWidget->selectRow(complex->form().tableWidget->rowCount() - 1);
             complex->form().btnEdit->click();
         },
         true},
        {"firmware update", [&] { controller->mainWindow()->slotOpenFirmwareUpdateWindow(); }},
        {"output area picker", [&] { controller->openPlayWinPrint(); }},
        {"function card password", [&] { controller->mainWindow()->m_slotCheckFuncCardPassword(); }},
        // Brightness schedule, test properties, passwords, setup, search, names.
        {"brightness map", [&] { tool_windows::openBrightnessMap(made); }, true},
        {"display test options", [&] { tool_windows::openDisplayTestOptions(made, displays); }, true},
        {"player box password", [&] { tool_windows::askPlayerBoxPassword(made); }, true},
        {"advanced receiving-card setup", [] { AcceptorSettingPanel::instance()->form().btnAdvanced->click(); }, true},
        {"function card search, sending cards", [&] { functionCards.openSearch("pRadioBtn_sendCard"); }},
        {"function card search, network", [&] { functionCards.openSearch("pRadioBtn_network"); }},
        {"function card search, serial port", [&] { functionCards.openSearch("pRadioBtn_serialPort"); }},
        {"function card name", [&] { functionCards.rename(); }, true},
        {"power channel names", [&] { functionCards.nameChannels(); }, true},
        {"send parameters", [] { AcceptorSettingPanel::instance()->openSendParaDlg(); }, true},
        {"data group swap", [] { AcceptorSettingPanel::instance()->openDataGroupSwapSetup(); }, true},
        {"screen parameter readback", [] { openScreenParaReadback(); }, true},
        // Multi-function card, custom unit box, product test.
        {"custom unit box", [] { AcceptorSettingPanel::instance()->openCustomUnitBoxDlg(); }, true},
        {"product test", [] { openProductTest(); }},
        {"hardware settings, the language switched and back as they show",
         [&] { openHardwareSettingsAcrossSwitches(*controller); }},
        {"hardware settings, opened again after a language switch",
         [&] { reopenHardwareSettingsAfterSwitch(*controller); }},
        // Search progress: a search in flight, which no device on the serial line answers.
        {"function card search progress", [&] { searchOnTheLine([&] { functionCards.startSearch(); }); }},
        {"hardware settings' search progress",
         [&] {
             controller->slotOpenHardwareSettingPanel(PasswordModeHardware);
             QPushButton* find = controller->hardwareSettingDialog()->sendSearch()->form().btnFindSending;
             searchOnTheLine([find] { find->click(); });
         }},
        // Last: each switches the hub to the multi-function cards' working mode.
        {"multi-function cards, power", [&] { openCardPanel(*controller->mainWindow(), 0); }},
        {"multi-function cards, monitor", [&] { openCardPanel(*controller->mainWindow(), 1); }},
        {"multi-function cards, audio", [&] { openCardPanel(*controller->mainWindow(), 2); }},
    };
    controller->setRunMode(QString());
    for (const int language : {1, 0}) {
        controller->slotChangeCurrentLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const char* const languageName = language ? "Chinese" : "English";
        SCOPED_TRACE(languageName);
        // The device table as a search leaves it.
        CentralHub::instance()->showLoadConfig();
        // In English no Chinese text, in Chinese no caption left in English.
        const auto expectLanguageAlone = [&](QWidget* window, const char* name) {
            EXPECT_EQ(shownTextsWhere(window, language ? looksLikeEnglishCaption : hasChinese).toStdString(), "")
                << name;
        };
        expectLanguageAlone(controller->mainWindow(), "main window");
        EXPECT_EQ(window_fit::placeholderTitle(controller->mainWindow()).toStdString(), "");
        EXPECT_EQ(window_fit::problemsOf(controller->mainWindow()).toStdString(), "") << languageName << ", main window";
        for (const Opening& opening : openings) {
            const QSet<QWidget*> before = window_fit::shownWindows();
            QString problems;
            bool opened = false;
            const auto lookAtNewWindows = [&] {
                const QSet<QWidget*> added = window_fit::shownWindows() - before;
                opened = !added.isEmpty();
                for (QWidget* window : added) {
                    expectLanguageAlone(window, opening.name);
                    EXPECT_EQ(window_fit::placeholderTitle(window).toStdString(), "") << opening.name;
                }
                problems = window_fit::problemsOfNewWindows(before);
            };
            // A modal one is looked at from within its own loop, once it shows.
            QPointer<QTimer> poll;
            if (opening.modal) {
                poll = new QTimer;
                QObject::connect(poll, &QTimer::timeout, [&] {
                    if ((window_fit::shownWindows() - before).isEmpty())
                        return;
                    delete poll;
                    lookAtNewWindows();
                });
                poll->start(1);
            }
            opening.open();
            delete poll;
            QApplication::processEvents();
            if (!opening.modal)
                lookAtNewWindows();
            EXPECT_TRUE(opened) << languageName << ", " << opening.name;
            EXPECT_EQ(problems.toStdString(), "") << languageName << ", " << opening.name;
        }
        made.clear();
        AcceptorSettingPanel::destroyInstance();
    }
}

// The wizard's pages read in the chosen language, their window titled by what it is.
TEST_F(QuenmarWindowFitTest, TheWizardsPagesReadInTheChosenLanguage)
{
    const struct {
        int language;
        const char* title;
        const char* next;
        const char* previous;
    } cases[] = {{1, "设置向导", "下一步", "上一步"}, {0, "Setting Guide", "Next", "Previous"}};
    for (const auto& c : cases) {
        controller->slotChangeCurrentLanguage(c.language);
        GuideMainPanel first(nullptr, GuideMainPanel::Intelligent);
        Step2Widget step(nullptr);
        EXPECT_EQ(first.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(step.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(step.form().btnDown->text(), QString::fromUtf8(c.next));
        EXPECT_EQ(step.form().btnUp->text(), QString::fromUtf8(c.previous));
    }
}

} // namespace
