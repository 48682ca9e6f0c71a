/*
 * Drives the controller with the calls that the player and the operator cause, and checks the
 * windows, texts and link frames that result. Most tests share a fixture that makes a fresh
 * controller over a temporary documents folder and destroys it afterwards; tests with a player add
 * a local server that the controller joins, and exchange frames of a fixed size with it. A modal
 * box would block a test, so its answer is prepared before the call that raises it, or a recording
 * object takes its place. Windows that are released later are followed by QPointer, and the
 * deferred deletions are delivered before the pointer is expected to be null.
 */
#include "AcceptorSettingPanel.h"
#include "BrighManage.h"
#include "Calibrex.h"
#include "CardwareUpdateDialogForm.h"
#include "CentralHub.h"
#include "ClusterManagement.h"
#include "ClusterRelevance.h"
#include "GraylevelTestPanel.h"
#include "GridTestSettingPanel.h"
#include "HardwareSetting.h"
#include "InterprocessCommunication.h"
#include "LedScreenManager.h"
#include "LocalServer.h"
#include "ManualSingleShotTimer.h"
#include "MediaCrate.h"
#include "PassWordCheck.h"
#include "PassWordInputBox.h"
#include "PlayerLinkFrame.h"
#include "PlayWinPrint.h"
#include "Quenmar.h"
#include "ScreenTestControler.h"
#include "ScreenTestQueryDlg.h"
#include "SendCardInfo.h"
#include "SocketLink.h"
#include "TestWidget.h"
#include "WiteProgress.h"

#include "IsolatedNetwork.h"

#include "ModalAnswer.h"
#include "RecordingDialogs.h"
#include "TemporaryRuntimeDir.h"
#include "WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A stand-in player in a runtime folder of the test's own: the controller, run
// as the player's service, joins its "LedScreenServer".
class StandInPlayer {
public:
    // The body runs before the members are destroyed, so the controller's end of the link goes
    // while the server and its folder still exist.
    ~StandInPlayer() { InterprocessCommunication::destroyInstance(); }

    // The player's end of the link, or null when the link did not come.
    QLocalSocket* join(Calibrex& controller)
    {
        // The server has to listen before the run mode is set, because the start mode is what
        // makes the controller connect.
        if (!runtime.isValid() || !server.listenOn("LedScreenServer"))
            return nullptr;
        controller.setRunMode("start");
        if (!waitUntil([this] { return server.hasPendingConnections(); }))
            return nullptr;
        return server.nextPendingConnection();
    }

private:
    // Declared before the server, so it is destroyed after it: the runtime folder outlasts the
    // socket made in it.
    TemporaryRuntimeDir runtime;
    localsocket::LocalServer server;
};

class CalibrexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        // The folder and the settings path are set before the controller is made, so what it reads
        // while starting already comes from the temporary directory.
        CentralHub::setDocumentsFolder(documents.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, documents.path());
        controller = Calibrex::instance();
    }
    void TearDown() override
    {
        // The controller goes here, while the temporary folder still exists; the fixture's members
        // are destroyed after TearDown().
        Calibrex::destroyInstance();
        // The style sheet belongs to the application and outlives the controller, so a theme would
        // otherwise carry over into the next test.
        qApp->setStyleSheet(QString());
    }

    QTemporaryDir documents;
    // Points to the singleton and does not own it. A test that destroys the instance has to fetch
    // it again, or TearDown() and the lambdas that read this member would work on a stale pointer.
    Calibrex* controller = nullptr;
};

TEST_F(CalibrexTest, WindowedModesShowTheMainWindowWithTheFirstTheme)
{
    for (const char* mode : {"", "Start", "end"}) {
        Calibrex::destroyInstance();
        qApp->setStyleSheet(QString());
        controller = Calibrex::instance();
        // A theme other than the first is set beforehand, so the 1 expected below shows that
        // setting the run mode replaced it and was not just a starting value.
        controller->setTheme(4);
        controller->setRunMode(mode);
        ASSERT_NE(controller->mainWindow(), nullptr) << mode;
        EXPECT_TRUE(controller->mainWindow()->isVisible()) << mode;
        EXPECT_EQ(controller->theme(), 1) << mode;
        EXPECT_TRUE(qApp->styleSheet().contains("Theme 1")) << mode;
        EXPECT_TRUE(controller->getLoadArrPath().startsWith(documents.path())) << mode;
    }
}

TEST_F(CalibrexTest, ThemesOutOfRangeAreRememberedWithoutChangingTheStyle)
{
    controller->setTheme(3);
    const QString third = qApp->styleSheet();
    EXPECT_TRUE(third.contains("Theme 3"));
    // Both numbers are stored as given, so theme() returns 0 and then 6, while the style sheet
    // stays the one that theme 3 installed.
    for (int theme : {0, 6}) {
        controller->setTheme(theme);
        EXPECT_EQ(controller->theme(), theme);
        EXPECT_EQ(qApp->styleSheet(), third);
    }
}

TEST_F(CalibrexTest, UnknownLanguageChangesNothingAndTraditionalChineseUsesTheChineseFile)
{
    controller->slotChangeCurrentLanguage(0);
    EXPECT_EQ(controller->language(), 0);
    EXPECT_EQ(QCoreApplication::translate("PassWordInputBox", "Confirm"), "Confirm");
    QDialog* wait = WiteProgress::instance()->dialog();
    EXPECT_EQ(wait->windowTitle(), "Please Wait");
    // 3 is no known language. The number kept must still be 0 afterwards, which shows that the
    // request was dropped before anything was stored.
    controller->slotChangeCurrentLanguage(3);
    EXPECT_EQ(controller->language(), 0);
    controller->slotChangeCurrentLanguage(2);
    EXPECT_EQ(controller->language(), 2);
    EXPECT_EQ(QCoreApplication::translate("PassWordInputBox", "Confirm"), QString::fromUtf8("确认"));
    // translate() sees a new translator at once, but a window changes its texts when it handles
    // the LanguageChange event. That event is posted, so it has to be delivered before the title
    // is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(wait->windowTitle(), QString::fromUtf8("请稍候"));
    // The waiting dialog is a singleton that this test made, so it is released here and does not
    // carry its texts into another test.
    WiteProgress::destroyInstance();
}

TEST_F(CalibrexTest, QtOwnDialogTextsFollowTheLanguage)
{
    // Both lookups are lambdas, so each call asks the translators installed at that moment and not
    // those present when the test began.
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const auto qtLookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    controller->slotChangeCurrentLanguage(1);
    EXPECT_EQ(qtCancel(), QString::fromUtf8("取消"));
    EXPECT_EQ(qtLookIn(), QString::fromUtf8("查找范围："));
    // For Qt's own texts, language 2 has traditional characters, unlike the program's texts, where
    // it reads the simplified ones. The two expected strings for "Look in:" therefore differ
    // between 1 and 2.
    controller->slotChangeCurrentLanguage(2);
    EXPECT_EQ(qtLookIn(), QString::fromUtf8("尋找於："));
    controller->slotChangeCurrentLanguage(0);
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(qtLookIn(), QStringLiteral("Look in:"));
}

// The brightness window, the output-area picker and the overlay it opens, the
// receiving-card panel and the links' notices read in Chinese.
TEST_F(CalibrexTest, InChineseTheBrightnessWindowAndTheOutputAreaPickerHaveTheirTexts)
{
    controller->slotChangeCurrentLanguage(1);
    // Context and source must match the program's strings letter for letter, line breaks and %1
    // marks included. For a text it does not find, translate() returns the source, so a changed
    // source string fails here with its English text.
    const struct {
        const char* context;
        const char* source;
        const char* chinese;
    } cases[] = {{"BrighManage", "Open", "开屏"},
                 {"PlayWinPrint", "Select Area", "选择区域"},
                 {"ImageWidget", "Start Pos: X:%1 Y:%2 ;End Pos: X:%3 Y:%4;", "起点: X:%1 Y:%2 ;终点: X:%3 Y:%4;"},
                 {"HardwareSetting", "Network anomalies, please check the network!", "网络异常，请检查网络！"},
                 {"HardwareSendSettingDialog", "Find\nSendingCard", "查找\n发送卡"},
                 {"cardUpdateDialog", "Stop", "停止"},
                 {"DisplayAllList", "Detect", "检测"},
                 // The receiving-card panel's Scan Board page and its tab titles.
                 {"SelectedScreenSettingForm", "Scan Board", "接收卡"},
                 {"SelectedScreenSettingForm", "Screen Connection", "屏幕连接"},
                 {"SelectedScreenSettingForm", "Scan Board Size", "接收卡尺寸"},
                 {"StandardSetting", "Scan Board Columns:", "接收卡列数："},
                 // What the links tell: a serial line lost, a player box silent.
                 {"SerialLink", "Zerur", "提示"},
                 {"ComSend",
                  "The connection to the sending card was lost. Plug it in again: the next command looks for the card.",
                  "与发送卡的连接已断开。请重新插上：下一条命令会重新查找发送卡。"},
                 {"SocketLink", "Zerur", "提示"},
                 {"SocketLink", "The player box %1 did not answer!", "播放盒 %1 没有应答！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.chinese));
    }
    controller->slotChangeCurrentLanguage(0);
}

// Types a code into a box of the given mode and confirms it; true when the box
// took it and hid.
bool codeAccepted(PasswordMode mode, const QString& code)
{
    // Suited to codes that are expected to be accepted: a refusal raises a modal message inside
    // click(), and nothing here is prepared to answer it.
    PassWordInputBox box(nullptr, mode);
    box.show();
    box.lineEdit()->setText(code);
    box.confirmButton()->click();
    return !box.isVisible();
}

// The same for a code that is refused: the text of the refusal, with the input emptied.
QString refusalOf(PasswordMode mode, const QString& code)
{
    PassWordInputBox box(nullptr, mode);
    QString refusal;
    // The answer is prepared before the click, because the message runs its own loop inside
    // click() and control comes back once it is closed.
    answerNextModal<QMessageBox>([&refusal](QMessageBox* message) {
        refusal = message->text();
        message->buttons().first()->click();
    });
    box.show();
    box.lineEdit()->setText(code);
    box.confirmButton()->click();
    // A refused box stays open with an empty field, so the operator can type again at once.
    EXPECT_TRUE(box.lineEdit()->text().isEmpty());
    EXPECT_TRUE(box.isVisible());
    return refusal;
}

TEST_F(CalibrexTest, AccessCodesOpenTheControllersPanels)
{
    // Looks at the pointers and not at visibility, so a window that was made but left hidden
    // counts as open too.
    const std::function<bool()> nothingOpen = [this] {
        return !controller->brightnessWindow() && !controller->cardWareUpdateDialog() && !controller->clusterRelevance();
    };
    // The mode decides what a code does: "361" opens the brightness window for the buttons and the
    // settings dialog for the hardware mode. In the next-step mode it is accepted but opens
    // nothing here, since there is no settings dialog to go on from.
    const struct {
        PasswordMode mode;
        const char* code;
        std::function<bool()> opened;
    } cases[] = {
        {PasswordModeButtons, "361", [this] { return controller->brightnessWindow()->isVisible(); }},
        {PasswordModeButtons, ":QW", [this] { return controller->cardWareUpdateDialog()->isVisible(); }},
        {PasswordModeClusterRelevance, "735", [this] { return controller->clusterRelevance()->isVisible(); }},
        {PasswordModeHardware, "361", [this] { return controller->hardwareSettingDialog()->isVisible(); }},
        {PasswordModeHardwareNext, "361", nothingOpen},
    };
    for (const auto& c : cases) {
        // A fresh controller for each case keeps a window opened by the case before from
        // satisfying this one. The lambdas capture this and not the pointer, so they see the new
        // instance.
        Calibrex::destroyInstance();
        controller = Calibrex::instance();
        EXPECT_TRUE(codeAccepted(c.mode, c.code)) << c.mode << c.code;
        EXPECT_TRUE(c.opened()) << c.mode << c.code;
    }
    Calibrex::destroyInstance();
    controller = Calibrex::instance();
    // The refusal is compared with its English source text, so the language is set after the new
    // controller is made.
    controller->slotChangeCurrentLanguage(0);
    // "361" and "735" are both accepted above in other modes; they are refused here because the
    // code does not belong to the mode.
    for (const auto& [mode, code] : {std::pair{PasswordModeClusterRelevance, "361"}, {PasswordModeLocked, "361"},
                                     {PasswordModeButtons, "735"}}) {
        EXPECT_EQ(refusalOf(mode, code), "Your Password is wrong !") << mode << code;
    }
    EXPECT_TRUE(nothingOpen());
}

TEST_F(CalibrexTest, TheHardwareSettingDialogIsMadeOnceAndOpensInTheHubsMode)
{
    dialogs::RecordingDialogs recorded;
    CentralHub* hub = CentralHub::instance();
    // The hub keeps a pointer to this local object and outlives it, so the pointer has to be taken
    // back before the test ends.
    hub->setDialogs(&recorded);
    hub->setWorkingMode(WorkingPlayerBox, CommMode(0));
    controller->slotEnterHardwareSettingMode();
    HardwareSetting* dialog = controller->hardwareSettingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->form().MediaCrateRadioButton->isChecked());

    // The mode changes while the dialog is closed. Opening it again must give the same object with
    // the other radio button checked, so the mode has to be read on each opening and not just when
    // the dialog is made.
    dialog->close();
    hub->setWorkingMode(WorkingSendingCard, CommMode(0));
    controller->slotOpenHardwareSettingPanel(PasswordModeHardware);
    EXPECT_EQ(controller->hardwareSettingDialog(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->form().SendCardRadioButton->isChecked());

    // The value is set in the manager behind the dialog's back; the field follows when the refresh
    // copies it over.
    hub->getLedScreenManager()->setScreenPrintX(24);
    controller->refreshHardwarePrintArea();
    EXPECT_EQ(dialog->form().spinBox_StartX->value(), 24);

    const QString listFile = documents.filePath("screens.kvprj");
    // The recording object hands out this path as the operator's choice, so no file dialog opens
    // and saveAsAllCard() does not wait for one.
    recorded.fileAnswers << listFile;
    dialog->saveAsAllCard();
    EXPECT_FALSE(QFile::exists(listFile)) << "a list file is chosen, not written";
    hub->setDialogs(nullptr);
}

// The next-step code "361" opens the parameter panel; the panel copies its saved
// parameters to the player's arrangement path, also one that comes while it is
// open, and a changed print area reaches the dialog's fields.
TEST_F(CalibrexTest, TheNextStepCodeOpensAParameterPanelBoundToTheController)
{
    dialogs::RecordingDialogs recorded;
    CentralHub* hub = CentralHub::instance();
    hub->setDialogs(&recorded);
    hub->setWorkingMode(WorkingPlayerBox, CommMode(0));
    // The folders are made first because the panel is to write into them. Both paths are passed
    // with a final slash, and the file then appears as "first/LED.kvattr" and "second/LED.kvattr".
    QDir(documents.path()).mkpath("first");
    QDir(documents.path()).mkpath("second");
    controller->readLoadArrPath(documents.filePath("first") + "/");
    controller->slotEnterHardwareSettingMode();
    HardwareSetting* dialog = controller->hardwareSettingDialog();
    // The click returns with the prompt on screen, so the code can be typed from here without
    // preparing an answer beforehand.
    dialog->form().pBtnScreenSetting->click();
    PassWordInputBox* prompt = dialog->accessPrompt();
    prompt->lineEdit()->setText("361");
    prompt->confirmButton()->click();

    AcceptorSettingPanel* panel = dialog->parameterPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    panel->saveAllParameters();
    EXPECT_TRUE(QFile::exists(documents.filePath("first/LED.kvattr")));
    // The new path arrives while the panel is open. The second save must land in "second", which
    // would fail if the panel had kept the path it was opened with.
    controller->readLoadArrPath(documents.filePath("second") + "/");
    panel->saveAllParameters();
    EXPECT_TRUE(QFile::exists(documents.filePath("second/LED.kvattr")));

    hub->getLedScreenManager()->setScreenPrintX(24);
    // The signal is emitted by hand in place of an edit in the panel. The field is read right
    // after it with no event loop between, so the dialog must be updated within the emission.
    emit panel->printAreaChanged();
    EXPECT_EQ(dialog->form().spinBox_StartX->value(), 24);
    // The panel is a singleton of its own and is released while the recording dialogs are still in
    // place.
    AcceptorSettingPanel::destroyInstance();
    hub->setDialogs(nullptr);
}

// The player's "Display Settings" in working mode 1 (a sending card on the serial
// link), then "Screen Setting" with the next-step code: the dialog and the
// parameter panel stay on screen, the panel in the sending-card face.
TEST_F(CalibrexTest, DisplaySettingsOfThePlayerInSendingCardModeOpenTheParameterPanel)
{
    dialogs::RecordingDialogs recorded;
    CentralHub* hub = CentralHub::instance();
    hub->setDialogs(&recorded);
    hub->setWorkingMode(WorkingSendingCard, CommMode(0));
    // Page 1 is the player's way to the settings dialog; no hardware code is asked on this path,
    // in contrast to the next step below.
    controller->readOpenUI(1);
    HardwareSetting* dialog = controller->hardwareSettingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->form().SendCardRadioButton->isChecked());
    dialog->form().pBtnScreenSetting->click();
    PassWordInputBox* prompt = dialog->accessPrompt();
    ASSERT_NE(prompt, nullptr);
    prompt->lineEdit()->setText("361");
    prompt->confirmButton()->click();
    // Runs what the confirmation may have queued. A panel or dialog that closes itself just after
    // opening would be missed without this pass.
    QCoreApplication::processEvents();

    AcceptorSettingPanel* panel = dialog->parameterPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(prompt->isVisible());
    // An empty record means that no message was raised on the way, for instance about a device
    // that is not there.
    EXPECT_TRUE(recorded.shown.isEmpty());
    AcceptorSettingPanel::destroyInstance();
    hub->setDialogs(nullptr);
}

TEST_F(CalibrexTest, TheHardwareSettingDialogReadsInTheChosenLanguage)
{
    controller->slotChangeCurrentLanguage(0);
    controller->slotEnterHardwareSettingMode();
    HardwareSetting* dialog = controller->hardwareSettingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Screen Setting");
    // The texts the dialog adds to its form: the refresh rates and the card table's header.
    const auto addedTexts = [dialog] {
        QStringList texts;
        QComboBox* rates = dialog->form().comboBox_RefreshRate;
        for (int i = 0; i < rates->count(); ++i)
            texts << rates->itemText(i);
        for (int column = 0; column < dialog->cardModel()->columnCount(); ++column)
            texts << dialog->cardModel()->horizontalHeaderItem(column)->text();
        return texts.join(QLatin1Char('|')).toStdString();
    };
    // The seven refresh rates come first, then the eight column headers, joined with a bar. One
    // comparison thus covers the wording, the order and the number of entries.
    const std::string english = "Low(10)|15|20|Standard(25)|30|35|High(40)|Number|X|Y|Width|Height|ScanMode(1/x)|ModuleType|Version";
    EXPECT_EQ(addedTexts(), english);
    controller->slotChangeCurrentLanguage(1);
    // The dialog renews its texts on the LanguageChange event, which is still waiting in the queue
    // after the slot returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("显示屏设置"));
    EXPECT_EQ(dialog->form().btnClose->text(), QString::fromUtf8("关闭"));
    EXPECT_EQ(addedTexts(), "低(10)|15|20|标准(25)|30|35|高(40)|序号|X|Y|宽度|高度|扫描方式(1/x)|模组类型|版本");
    // Renewing the texts of the combo box must not move its selection: the entry with the value 25
    // is still current, although its label is now Chinese.
    EXPECT_EQ(dialog->form().comboBox_RefreshRate->currentData().toInt(), 25) << "the choice stays";
    controller->slotChangeCurrentLanguage(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Going back to English shows that the texts are made from their sources each time;
    // translating the shown Chinese labels again would leave them Chinese.
    EXPECT_EQ(addedTexts(), english);
}

// What the configurator says before and beside its windows reads in the language it
// starts in: a refused start, whose message comes before any window, the links'
// and the search's messages, a batch's account and the device managers' refusals;
// English reads its source texts, Qt's own included.
TEST(CalibrexTranslations, TheStartLanguageCoversTheRefusalAndTheLinksMessages)
{
    struct Text {
        const char* context;
        const char* source;
        const char* chinese;
    };
    const Text texts[] = {
        {"PresenceLock", "%1 cannot start: %2", "%1 无法启动：%2"},
        {"HardwareSendSetting", "No player box answered!", "没有播放盒应答！"},
        {"SocketLink", "The player box %1 did not answer!", "播放盒 %1 没有应答！"},
        {"SocketLink", "Zerur", "提示"},
        {"SerialLink", "Zerur", "提示"},
        // A batch's one account, and the refusals of the device layers.
        {"ReplySupervisor", "Sent in full to sending card %1.", "已全部发送到发送卡 %1。"},
        {"ReplySupervisor", "Not sent to sending card %1: %2", "未发送到发送卡 %1：%2"},
        {"ReplySupervisor", "Not answered by sending card %1: %2", "发送卡 %1 没有应答：%2"},
        {"ReplySupervisor", "The batch was cut short.", "本次发送被中断。"},
        {"TransmitterDeck", "Zerur", "提示"},
        {"AuxBoard", "Zerur", "提示"},
        {"FirmwareUpdateBusy",
         "A card firmware update is running: nothing else is sent to the cards until it ends. Try again then.",
         "正在升级卡的固件：升级结束之前不向卡发送其他任何数据。请在升级结束后再试。"},
        {"UnitBoxScanGeometry",
         "The parameters were not sent: the scan width or height of the %1 x %2 receiving card works out at 0 "
         "with this scan type. Read the parameters back from a card, or load a parameter file, that holds them.",
         "参数未发送：按此扫描方式，%1 x %2 接收卡的扫描宽度或高度算得为 0。"
         "请从接收卡回读参数，或加载含有这些参数的参数文件。"},
        {"QPlatformTheme", "&Yes", "是(&Y)"},
    };
    // The expected texts below are simplified Chinese, so the table holds just as long as the
    // program starts in language 1.
    ASSERT_EQ(Calibrex::kStartLanguage, 1);
    const QStringList files = Calibrex::translationFiles(Calibrex::kStartLanguage);
    ASSERT_EQ(files.size(), 2);
    // The translators are loaded but not installed. Each is asked directly, so the test needs no
    // controller and leaves the application's language as it was.
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString& file : files) {
        translators.push_back(std::make_unique<QTranslator>());
        ASSERT_TRUE(translators.back()->load(file)) << file.toStdString();
    }
    for (const Text& text : texts) {
        QString found;
        // Takes the first translation that is not empty. QTranslator returns an empty string for a
        // text it does not have, so one missing from both files stays empty and fails, where
        // QCoreApplication::translate() would have returned the source.
        for (const auto& translator : translators)
            found = found.isEmpty() ? translator->translate(text.context, text.source) : found;
        EXPECT_EQ(found, QString::fromUtf8(text.chinese)) << text.source;
    }
    // English still has one file, for the program's own texts; the second file that Chinese has is
    // the one for Qt's. An unknown language such as 3 gives an empty list.
    EXPECT_EQ(Calibrex::translationFiles(0).size(), 1) << "English needs no translation of Qt's texts";
    EXPECT_TRUE(Calibrex::translationFiles(3).isEmpty());
}

TEST_F(CalibrexTest, ThePlayerBoxListOfTheClusterDialogTakesItsScreens)
{
    if (!IsolatedNetwork::isolated())
        GTEST_SKIP() << "needs root for a network namespace of its own";
    const QList<ClusterScreenInfo> screens{{"Front", 1, 0, 0}, {"Side", 2, 64, 32}};
    controller->readClusterManage(screens);
    ClusterManagement* cluster = controller->clusterManagement();
    ASSERT_NE(cluster, nullptr);
    EXPECT_TRUE(cluster->isVisible());
    // Opening cluster management also switches the hub to the player-box mode, although the test
    // never set a mode.
    EXPECT_EQ(CentralHub::instance()->getWorkingMode(), WorkingPlayerBox);
    // The path comes as a command of its own after the screens and has to reach the dialog that is
    // already open.
    controller->readClusterManagePath("/srv/projects/show");
    EXPECT_EQ(cluster->loadPath(), "/srv/projects/show");

    EXPECT_TRUE(codeAccepted(PasswordModeClusterRelevance, "735"));
    ASSERT_NE(controller->clusterRelevance(), nullptr);
    // The settings dialog takes its screens from the last cluster command; the lists are compared
    // element by element, so the order counts as well.
    EXPECT_EQ(controller->clusterRelevance()->screenList(), screens);
}

// The player's cluster command can put a new cluster window above the settings
// dialog while that dialog waits on a box's password: the access code taken there
// replaces the dialog, which goes only once its password check is over.
TEST_F(CalibrexTest, AClusterSettingsDialogReplacedDuringItsPasswordCheckOutlivesTheCheck)
{
    if (!IsolatedNetwork::isolated())
        GTEST_SKIP() << "needs root for a network namespace of its own";
    const QList<ClusterScreenInfo> screens{{"Front", 1, 0, 0}};
    controller->readClusterManage(screens);
    controller->OpenClusterRelevance();
    // Follows the first settings dialog through its replacement; after that the controller's
    // accessor returns the second one.
    const QPointer<ClusterRelevance> first = controller->clusterRelevance();
    ASSERT_FALSE(first.isNull());
    first->slotLoadPlayer();
    // One card in the list is enough to give the table a row. With that row selected, applying a
    // name raises the password check on which the rest of the test depends.
    auto* card = new SendCardInfo;
    card->playerBox.Pmac_addr = QStringLiteral("0123456789ABCDEF");
    card->playerBox.Ppassword = QStringLiteral("90906161");
    card->playerBox.PlocalPwd = QStringLiteral("not proved");
    CentralHub::instance()->getMediaCrateManager()->setSendCardList(new QList<SendCardInfo*>{card}, false);
    first->slotLoadSendCard();
    first->table()->selectRow(0);

    bool aliveAfterReplacement = false;
    // This runs inside the check's modal loop, while slotBtnApplyNameClicked() of the first dialog
    // is still on the stack. If the replacement deleted that dialog here, the slot would return
    // into a destroyed object, so the deletions are delivered at this very moment to provoke it.
    answerNextModal<PassWordCheck>([&](PassWordCheck* check) {
        controller->readClusterManage(screens);
        controller->OpenClusterRelevance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterReplacement = !first.isNull();
        // Ends the modal loop without a password, so the slot below can return.
        check->reject();
    });
    first->slotBtnApplyNameClicked();

    EXPECT_TRUE(aliveAfterReplacement);
    // The check is over and the old dialog is hidden, but its deletion is still in the queue; the
    // next delivery of deferred deletions removes it.
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    EXPECT_NE(controller->clusterRelevance(), first.data());
    EXPECT_TRUE(controller->clusterRelevance()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "gone once its check is over";
}

// The player asks for cluster management with its screens (command 0x18): the
// dialog lists them, checked by the mask the player-box manager keeps, all when none.
TEST_F(CalibrexTest, AStandInPlayersScreenListOpensTheClusterDialogCheckedByTheStoredMask)
{
    if (!IsolatedNetwork::isolated())
        GTEST_SKIP() << "needs root for a network namespace of its own";
    StandInPlayer standIn;
    QLocalSocket* player = standIn.join(*controller);
    ASSERT_NE(player, nullptr);

    // Byte 0 is the command and byte 1 the number of screens. The records follow from byte 2 in
    // steps of 15 bytes, each beginning with the name, so the third one, "S3", starts at 2 + 2 *
    // 15 = 32. The other bytes stay zero.
    QByteArray screens(PlayerLinkFrame::kSize, '\0');
    screens[0] = 0x18;
    screens[1] = 3;
    for (int n = 0; n < 3; ++n)
        screens.replace(2 + n * 15, 2, QByteArray("S") + char('1' + n));
    // Bit n of the mask stands for screen n, counted from 0: 5 is binary 101, which checks the
    // first and the third box and leaves the second. The mask 0 checks all three.
    const struct {
        int mask;
        QList<bool> checked;
    } cases[] = {{5, {true, false, true}}, {0, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const QPointer<ClusterManagement> before = controller->clusterManagement();
        // Remembered because the QPointer becomes null when the dialog goes. In the second round
        // the wait must last until the old dialog is gone, or the boxes of the first round could
        // be read again.
        const bool hadOne = !before.isNull();
        CentralHub::instance()->getMediaCrateManager()->setPlayerBoxScreens(c.mask);
        player->write(screens);
        player->flush();
        ASSERT_TRUE(
            waitUntil([&] { return controller->clusterManagement() && (!hadOne || before.isNull()); }));
        QList<bool> checked;
        // The comparison goes by position, so the dialog has to make its boxes in the order of the
        // screens and must hold no other check box.
        for (const QCheckBox* box : controller->clusterManagement()->findChildren<QCheckBox*>())
            checked << box->isChecked();
        EXPECT_EQ(checked, c.checked);
        EXPECT_TRUE(controller->clusterManagement()->isVisible());
    }
}

// Each player command gets a fresh hidden brightness window (the previous one goes
// from the event loop), also a screen command whose value asks for nothing; the
// open page 4 gets the output-area picker, on top.
TEST_F(CalibrexTest, PlayerCommandsUseAFreshHiddenBrightnessWindowAndPageFourOpensThePicker)
{
    // Opening, closing and brightness commands are mixed, with 0 as well as 1 as the value, so the
    // rule is tried for each of them on the window that the one before left behind.
    for (const std::function<void()>& command : std::vector<std::function<void()>>{
             [this] { controller->readOpenDevice(1); }, [this] { controller->readCloseDevice(0); },
             [this] { controller->readBrightness(0x7FF); }, [this] { controller->readOpenDevice(0); },
             [this] { controller->readCloseDevice(1); }}) {
        // Null in the first round, where there is no window yet; from the second round on it
        // follows the window that the command has to replace.
        const QPointer<BrighManage> previous = controller->brightnessWindow();
        command();
        ASSERT_NE(controller->brightnessWindow(), nullptr);
        EXPECT_FALSE(controller->brightnessWindow()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(previous.isNull()) << "the previous window is gone";
    }

    // Page 5 opens nothing and must leave the picker's pointer null, so the picker found after the
    // next call comes from page 4.
    controller->readOpenUI(5);
    EXPECT_EQ(controller->outputAreaPicker(), nullptr);
    controller->readOpenUI(4);
    ASSERT_NE(controller->outputAreaPicker(), nullptr);
    EXPECT_TRUE(controller->outputAreaPicker()->isVisible());
    EXPECT_TRUE(controller->outputAreaPicker()->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Message boxes that run a hook while the first one is up, as a real box runs a
// nested event loop in which the player's next command can arrive.
class HookedDialogs : public dialogs::RecordingDialogs {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override
    {
        RecordingDialogs::information(parent, title, text);
        // The hook is taken out before it is called. A message raised while it runs finds none and
        // cannot start it again, and the empty member tells the waiting test that the first box
        // has come.
        if (std::function<void()> hook = std::exchange(whileFirstIsUp, nullptr))
            hook();
    }
    std::function<void()> whileFirstIsUp;
};

// The player's command replaces the operator's brightness window whose box still
// runs: the window must outlive the box, then go.
TEST_F(CalibrexTest, ABrightnessWindowReplacedWhileItsMessageBoxRunsOutlivesTheBox)
{
    HookedDialogs messages;
    CentralHub* hub = CentralHub::instance();
    hub->setDialogs(&messages);
    hub->setWorkingMode(WorkingPlayerBoxW1, CommNetwork);

    controller->settingBrightnessAction();
    const QPointer<BrighManage> first = controller->brightnessWindow();
    // The click returns before the result is known; the message comes later from the event loop,
    // so there is still time to set the hook below.
    first->btnOpenClicked();
    bool aliveAfterNestedLoop = false;
    messages.whileFirstIsUp = [&] {
        controller->readBrightness(100);
        // The zero timer ends this loop after a short turn. A window that was released too early
        // could be deleted in that turn, while its own message is still on the stack.
        QEventLoop nested;
        QTimer::singleShot(0, &nested, &QEventLoop::quit);
        nested.exec();
        aliveAfterNestedLoop = !first.isNull();
    };
    ASSERT_TRUE(waitUntil([&] { return !messages.whileFirstIsUp; })) << "no box was found, so the window tells";
    // Compared through translate(), so the check holds in whichever language the controller
    // started.
    EXPECT_EQ(messages.shown.first().text, QCoreApplication::translate("BrighManage", "The list is empty!"));
    EXPECT_TRUE(aliveAfterNestedLoop);
    EXPECT_NE(controller->brightnessWindow(), first.data());
    // Once the message has returned, nothing holds the old window any more and the running event
    // loop may delete it.
    EXPECT_TRUE(waitUntil([&] { return first.isNull(); }));
    hub->setDialogs(nullptr);
}

// The player's screen-test command: kind, then one rectangle per screen.
QByteArray screenTestCommand(int kind, const QList<QRect>& rects)
{
    QByteArray frame(PlayerLinkFrame::kSize, '\0');
    // Writes a 16-bit number with the low byte first: 320 is 0x0140 and goes out as 40 01.
    const auto put = [&frame](int at, int value) {
        frame[at] = char(value & 0xFF);
        frame[at + 1] = char((value >> 8) & 0xFF);
    };
    frame[0] = char(0x20);
    put(1, kind);
    // The kind takes bytes 1 and 2, the number of rectangles bytes 3 and 4. Each rectangle then
    // fills eight bytes from 5 + i * 8, so a second one would begin at byte 13.
    put(3, rects.size());
    for (int i = 0; i < rects.size(); ++i) {
        const QRect& r = rects.at(i);
        for (int v = 0; v < 4; ++v)
            put(5 + i * 8 + v * 2, QList<int>{r.x(), r.y(), r.width(), r.height()}.at(v));
    }
    return frame;
}

TestWidget* shownTestWindow()
{
    // Looks for a window that exists, visible or not, and returns the first one found. A null
    // result therefore means that the test window was destroyed and not merely hidden.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TestWidget*>(widget))
            return window;
    }
    return nullptr;
}

// A stand-in player starts a screen test; the test window lies over its first
// screen and hiding the panel sends the player the test's end. A notice test
// waits in its own loop while the player's next command is still carried out.
TEST_F(CalibrexTest, AStandInPlayersScreenTestOpensThePanelAndHearsOfItsEnd)
{
    StandInPlayer standIn;
    QLocalSocket* player = standIn.join(*controller);
    ASSERT_NE(player, nullptr);
    // The bytes are checked against a fixed string first, so a mistake in the helper shows here
    // and not as a test window in the wrong place: 100 is 64 00, 50 is 32 00, 320 is 40 01 and 160
    // is a0 00.
    const QByteArray command = screenTestCommand(1, {QRect(100, 50, 320, 160)});
    EXPECT_EQ(command.left(13).toHex(' '), "20 01 00 01 00 64 00 32 00 40 01 a0 00");

    player->write(command);
    player->flush();
    ScreenTestControler* tests = ScreenTestControler::instance();
    // The command travels through a socket, so the panel appears after some turns of the event
    // loop and not right after the write.
    ASSERT_TRUE(waitUntil([tests] { return tests->grayLevelPanel() && tests->grayLevelPanel()->isVisible(); }));
    ASSERT_NE(shownTestWindow(), nullptr);
    EXPECT_EQ(shownTestWindow()->geometry(), QRect(100, 50, 320, 160));
    EXPECT_EQ(shownTestWindow()->caption(), "R[255]");

    // Kind 2 holds the controller in its notice; the grey-level command after it still arrives.
    player->write(screenTestCommand(2, {QRect(0, 0, 64, 32)}));
    player->write(screenTestCommand(1, {QRect(10, 20, 30, 40)}));
    player->flush();
    // Taken before the event loop runs again, so it still points to the first test's panel; it
    // becomes null when the last command has replaced that panel.
    const QPointer<GraylevelTestPanel> first = tests->grayLevelPanel();
    // Answered from inside the notice's loop, once the grey-level command has replaced the panel.
    bool answered = false;
    // The notice runs its own loop inside waitUntil(), which cannot act while that lasts. A timer
    // keeps firing in the nested loop and can answer from there.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* notice = qobject_cast<ScreenTestQueryDlg*>(widget);
            // Waits for both signs: the notice is visible and the first panel is gone. Accepting
            // earlier would end the notice before the following command had shown that it gets
            // through.
            if (!notice || !notice->isVisible() || !first.isNull())
                continue;
            // Stopped before the answer, so no later tick can accept the notice or hide the panel
            // a second time.
            poll.stop();
            EXPECT_EQ(shownTestWindow()->geometry(), QRect(10, 20, 30, 40));
            tests->grayLevelPanel()->hide();
            answered = true;
            notice->accept();
            return;
        }
    });
    poll.start(1);
    QList<QByteArray> ends;
    ASSERT_TRUE(waitUntil([&] {
        // Reads whole frames; part of a frame stays in the socket until the rest has come. Frames
        // with another first byte, such as the working mode sent on connecting, are dropped.
        while (player->bytesAvailable() >= PlayerLinkFrame::kSize) {
            const QByteArray frame = player->read(PlayerLinkFrame::kSize);
            if (frame.at(0) == char(0x20))
                ends << frame;
        }
        return ends.size() == 2;
    }));
    EXPECT_TRUE(answered);
    QByteArray expected(PlayerLinkFrame::kSize, '\0');
    // The end has the same command byte as the start, with 0xFF where the start carries its kind
    // and zeros in all the rest. Two such frames are expected, one for each end the player has to
    // hear of.
    expected[0] = char(0x20);
    expected[1] = char(0xFF);
    EXPECT_EQ(ends, (QList<QByteArray>{expected, expected}));
    EXPECT_EQ(shownTestWindow(), nullptr);
}

// A panel that is up refuses the panels that conflict with it: one box asks the
// operator to close it, and while that box is open a repeated request does nothing.
TEST_F(CalibrexTest, AVisiblePanelRefusesAConflictingOneWithOneBoxAtATime)
{
    const QString display = "Please close \"Display Settings\" interface!";
    const QString brightness = "Please close \"Adjust Brightness/Power Management\" interface!";
    // Each case puts one panel up with openBusy and then asks for a conflicting one with request.
    // The text names the panel to be closed, and requestedOpened tells whether the refused panel
    // was made all the same.
    const struct {
        const char* name;
        std::function<void()> openBusy;
        std::function<void()> request;
        Calibrex::BusyPanel busy;
        QString text;
        std::function<bool()> requestedOpened;
    } cases[] = {
        {"cluster over the display settings", [this] { controller->slotEnterHardwareSettingMode(); },
         [this] { controller->readClusterManage({{"Front", 1, 0, 0}}); }, Calibrex::DisplayPanel, display,
         [this] { return controller->clusterManagement() != nullptr; }},
        {"brightness over the display settings", [this] { controller->slotEnterHardwareSettingMode(); },
         [this] { controller->readOpenUI(2); }, Calibrex::DisplayPanel, display,
         [this] { return controller->brightnessWindow() != nullptr; }},
        {"display settings over the brightness", [this] { controller->settingBrightnessAction(); },
         [this] { controller->readOpenUI(1); }, Calibrex::BrightnessPanel, brightness,
         [this] { return controller->hardwareSettingDialog() != nullptr; }},
        {"cluster over the brightness", [this] { controller->screenOperation(); },
         [this] { controller->readClusterManage({}); }, Calibrex::BrightnessPanel, brightness,
         [this] { return controller->clusterManagement() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without panels, so the one opened next is the sole reason for a
        // refusal.
        Calibrex::destroyInstance();
        controller = Calibrex::instance();
        controller->slotChangeCurrentLanguage(0);
        c.openBusy();
        QStringList texts;
        bool repeatOpenedAnother = true;
        answerNextModal<QMessageBox>([&](QMessageBox* box) {
            texts << box->windowTitle() + ": " + box->text();
            // The player's next command arrives while the box runs.
            c.request();
            // A second box would become the active modal widget. As long as the first one still
            // is, the repeated request has opened nothing on top of it.
            repeatOpenedAnother = QApplication::activeModalWidget() != box;
            EXPECT_EQ(controller->busyBox(c.busy), box);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->buttons().first()->text(), "Yes");
            box->buttons().first()->click();
        });
        // Returns after the prepared answer has closed the box, so the lines below see the state
        // after the refusal.
        c.request();
        // Exactly one entry: the title and the text of the one box that was shown.
        EXPECT_EQ(texts, QStringList{"Zerur: " + c.text});
        EXPECT_FALSE(repeatOpenedAnother);
        // The controller must forget the box once it is closed; if it kept the pointer, a later
        // request could be taken for a repeat and get no message.
        EXPECT_EQ(controller->busyBox(c.busy), nullptr);
        EXPECT_FALSE(c.requestedOpened());
    }
}

TEST_F(CalibrexTest, HiddenPanelsRefuseNothingAndRequestsForMissingPanelsDoNothing)
{
    controller->slotEnterHardwareSettingMode();
    // The dialog still exists but is hidden, so it must not stand in the way of the brightness
    // page requested below.
    controller->hardwareSettingDialog()->hide();
    controller->readBrightness(100); // the player's hidden window
    // A hidden brightness window exists by now from the player's command. Page 2 must still end
    // with a visible one.
    controller->readOpenUI(2);
    ASSERT_NE(controller->brightnessWindow(), nullptr);
    EXPECT_TRUE(controller->brightnessWindow()->isVisible());

    // There is no cluster dialog to take this path, so the command has to pass without making one.
    controller->readClusterManagePath("/srv/projects/show");
    // Finishing clears the controller's pointer at once, even for a dialog that was hidden. The
    // next-step call after it finds no dialog and must not make one.
    controller->slotHardwareSettingFinished();
    EXPECT_EQ(controller->hardwareSettingDialog(), nullptr);
    controller->slotHardwareSkipNext(PasswordModeHardwareNext);
    controller->readOpenUI(0);
    controller->readOpenUI(5);
    EXPECT_EQ(controller->clusterManagement(), nullptr);
    EXPECT_EQ(controller->outputAreaPicker(), nullptr);
    EXPECT_EQ(controller->hardwareSettingDialog(), nullptr);
}

TEST_F(CalibrexTest, PageFourTwiceLeavesOneOutputAreaPickerOnTop)
{
    controller->readOpenUI(4);
    const QPointer<PlayWinPrint> first = controller->outputAreaPicker();
    controller->readOpenUI(4);
    // The replaced picker goes with its deferred deletion, so the events are delivered before it
    // is expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(controller->outputAreaPicker(), nullptr);
    EXPECT_TRUE(controller->outputAreaPicker()->windowFlags() & Qt::WindowStaysOnTopHint);
    // Counts the visible pickers among the top-level widgets. The controller's accessor knows just
    // its current one and could not show a second that was left on screen.
    int pickers = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        pickers += qobject_cast<PlayWinPrint*>(window) && window->isVisible();
    EXPECT_EQ(pickers, 1);
}

// The card firmware dialog: the search starts with it, Find/Stop flips, Browse
// keeps the chosen image, Close releases dialog and form.
TEST_F(CalibrexTest, TheCardFirmwareDialogSearchesKeepsItsImageAndIsReleasedOnClose)
{
    dialogs::RecordingDialogs recorded;
    CentralHub::instance()->setDialogs(&recorded);
    controller->slotChangeCurrentLanguage(0);
    controller->slotShowCardWareUpdateDialog(PasswordModeButtons);
    // The form is released together with the dialog, so this pointer must not be used after the
    // Close click below.
    const CardwareUpdateDialogForm* form = controller->cardWareUpdateForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(controller->cardWareUpdateDialog()->objectName(), "cardwareUpdateDialog");
    EXPECT_TRUE(controller->cardWareUpdateDialog()->isVisible());
    EXPECT_EQ(form->cardUpdateProgressBar->maximum(), 8);
    EXPECT_EQ(form->reatchButton->text(), "Stop");
    // The label names what the next click will do: "Stop" while the search runs, "Find" when it is
    // halted. Two clicks lead back to the running search with which the dialog opened.
    form->reatchButton->click();
    EXPECT_EQ(form->reatchButton->text(), "Find");
    form->reatchButton->click();
    EXPECT_EQ(form->reatchButton->text(), "Stop");

    // Prepared before the click on Browse, which asks for the file and takes this path as the
    // answer.
    recorded.fileAnswers << "/srv/images/card.kvcode";
    form->chackButton->click();
    ASSERT_FALSE(recorded.shown.isEmpty());
    EXPECT_EQ(recorded.shown.last().title, "Open Image File");
    EXPECT_EQ(form->lineEdit->text(), "/srv/images/card.kvcode");
    form->updateButton->click(); // the transfer is the firmware window's

    // Taken before the click, because the accessor returns null as soon as the dialog closes,
    // while the object itself lives until its deferred deletion.
    const QPointer<QDialog> dialog = controller->cardWareUpdateDialog();
    form->closeButton->click();
    EXPECT_EQ(controller->cardWareUpdateDialog(), nullptr);
    EXPECT_EQ(controller->cardWareUpdateForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());

    // This is a new dialog with a new form, so the path in its field must have been kept outside
    // the one that was released.
    controller->slotShowCardWareUpdateDialog(PasswordModeButtons);
    EXPECT_EQ(controller->cardWareUpdateForm()->lineEdit->text(), "/srv/images/card.kvcode") << "kept";
    // Leaving through reject() has to release the dialog in the same way as the Close button does.
    controller->cardWareUpdateDialog()->reject();
    EXPECT_EQ(controller->cardWareUpdateDialog(), nullptr);
    CentralHub::instance()->setDialogs(nullptr);
}

// The controller in the start mode, linked to a player of the test's own.
class CalibrexLinkTest : public CalibrexTest {
protected:
    // Extends the base set-up, which has to run first because it makes the controller that joins
    // the player. The frame sent on connecting is read away at the end, so a test that reads from
    // the link starts with what its own commands cause.
    void SetUp() override
    {
        CalibrexTest::SetUp();
        standIn = std::make_unique<StandInPlayer>();
        player = standIn->join(*controller);
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(waitUntil([this] { return player->bytesAvailable() >= PlayerLinkFrame::kSize; }));
        player->read(PlayerLinkFrame::kSize); // the working mode, unasked
    }
    void TearDown() override
    {
        // The link is taken down before the controller, which is destroyed in the base class.
        standIn.reset();
        CalibrexTest::TearDown();
    }

    // Pads the given bytes with zeros to a full frame. The head may be at most kSize bytes long; a
    // longer one would make the frame grow and shift the start of the frames after it.
    void command(const QByteArray& head)
    {
        QByteArray frame(PlayerLinkFrame::kSize, '\0');
        frame.replace(0, head.size(), head);
        player->write(frame);
        player->flush();
    }

    std::unique_ptr<StandInPlayer> standIn;
    QLocalSocket* player = nullptr;
};

TEST_F(CalibrexLinkTest, PlayModeReachesTheRawEthernetManagerWhateverTheMode)
{
    CentralHub::instance()->setWorkingMode(WorkingSendingCard, CommMode(0));
    // Command 1f with the type 1 in a single byte, then four numbers of two bytes, low byte first:
    // 0a 00 is 10, 14 00 is 20, 40 01 is 320 and f0 00 is 240.
    command(QByteArray::fromHex("1f01000a0014004001f000"));
    LedScreenManager* raw = CentralHub::instance()->getLedScreenManager();
    ASSERT_TRUE(waitUntil([raw] { return raw->getPlayWinMode().type == 1; }));
    const PlayWinMode mode = raw->getPlayWinMode();
    EXPECT_EQ(QRect(mode.x, mode.y, mode.width, mode.height), QRect(10, 20, 320, 240));
}

// A screen test without a rectangle starts nothing, not even on the area an
// earlier test left; the grey-level test after it still starts on its own.
TEST_F(CalibrexLinkTest, AScreenTestWithoutARectangleStartsNothing)
{
    // Kind 4 with a count of 0. The second command follows on the same link, so once its panel is
    // up the first has been dealt with too, and the missing grid panel is a real result and not
    // one looked at too early.
    command(QByteArray::fromHex("20040000000000"));
    command(screenTestCommand(1, {QRect(8, 16, 64, 32)}));
    ScreenTestControler* tests = ScreenTestControler::instance();
    ASSERT_TRUE(waitUntil([tests] { return tests->grayLevelPanel() && tests->grayLevelPanel()->isVisible(); }));
    EXPECT_EQ(tests->gridPanel(), nullptr) << "no rectangle, no grid test";
    ASSERT_NE(shownTestWindow(), nullptr);
    EXPECT_EQ(shownTestWindow()->geometry(), QRect(8, 16, 64, 32));
}

// The Language menu switches the whole program; traditional Chinese reads the
// simplified Chinese texts.
TEST_F(CalibrexTest, TheLanguageMenuRetranslatesTheMainWindow)
{
    controller->setRunMode("end");
    Quenmar* window = controller->mainWindow();
    // English comes twice, so the way back from a Chinese text is tried as well as the way to it.
    // The last entry leaves the window in simplified Chinese for the two checks after the loop.
    const struct {
        QAction* entry;
        int language;
        const char* screenConfig;
    } cases[] = {{window->form().actionEnglish, 0, "Screen Config"},
                 {window->form().actionChineseTraditional, 2, "显示屏配置"},
                 {window->form().actionEnglish, 0, "Screen Config"},
                 {window->form().actionChineseSimple, 1, "显示屏配置"}};
    for (const auto& c : cases) {
        c.entry->trigger();
        // Delivers the event on which the main window renews its texts; the language number alone
        // would be right without it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(controller->language(), c.language);
        EXPECT_EQ(window->form().toolButton_ScreenConfig->text(), QString::fromUtf8(c.screenConfig));
    }
    EXPECT_EQ(window->form().tableWidget->horizontalHeaderItem(0)->text(), QString::fromUtf8("通讯端口"));
    EXPECT_EQ(window->form().actionChineseTraditional->text(), QString::fromUtf8("繁体中文"));
    controller->slotChangeCurrentLanguage(0);
}

// A player box that does not answer keeps the close-display frame unwritten: the
// quit request waits for it, but not longer than 10 s.
TEST_F(CalibrexTest, TheQuitRequestWaitsForAnUnwrittenCloseDisplayFrameTenSecondsAtMost)
{
    if (!IsolatedNetwork::isolated() || geteuid() != 0)
        GTEST_SKIP() << "needs root for a network namespace of its own, and its routes";
    // Connections to this network are routed into loopback, where nobody answers them.
    ASSERT_EQ(QProcess::execute("ip", {"link", "set", "lo", "up"}), 0);
    ASSERT_EQ(QProcess::execute("ip", {"route", "replace", "198.51.100.0/24", "dev", "lo"}), 0);
    // The fixture has already made a controller without the manual timer, so it is destroyed and
    // made again once the timer is set.
    Calibrex::destroyInstance();
    // Time moves here when advance() is called, so ten seconds pass without waiting and the limit
    // can be approached to the millisecond.
    ManualSingleShotTimer timer;
    Calibrex::setTimer(&timer);
    controller = Calibrex::instance();
    CentralHub* hub = CentralHub::instance();
    hub->setWorkingMode(WorkingPlayerBox, CommNetwork);
    hub->getSocketLink()->setCurrectIpAddr("198.51.100.7");

    QEventLoop loop;
    bool unwritten = false;
    bool waitedWhileUnwritten = false;
    // The request is made from inside the running loop, because an exit asked for before exec()
    // would have no loop to end.
    QTimer::singleShot(0, &loop, [&] {
        controller->readOpenUI(3);
        unwritten = hub->getSocketLink()->hasUnwrittenFrames();
        // 9980 ms leaves 20 ms to the limit of 10000. An exit that came too early would end the
        // loop, and the inner timer, which records that it is still running, would not confirm the
        // wait.
        timer.advance(9980);
        QTimer::singleShot(0, &loop, [&] {
            waitedWhileUnwritten = loop.isRunning();
            timer.advance(20);
        });
    });
    // A guard against hanging: if the quit never comes, the loop ends with 1, while the
    // controller's own exit gives the expected 0.
    QTimer::singleShot(hangDeadlineMs(), &loop, [&loop] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_TRUE(unwritten);
    EXPECT_TRUE(waitedWhileUnwritten);
    // The controller's exit ended the test's loop and would end every later one (a
    // modal dialog's) at once: the application's own loop, run once, takes it back.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // The controller goes before the timer is taken back, since the timer is local to this test. A
    // new instance is then made, so the fixture's pointer is valid again for TearDown().
    Calibrex::destroyInstance();
    Calibrex::setTimer(nullptr);
    controller = Calibrex::instance();
}

} // namespace
