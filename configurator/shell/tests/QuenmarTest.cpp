/*
 * Drives the main window in process, on a hub whose transports find no device. Each test gets its
 * own window from the fixture, acts on it through form entries, slots or hub signals, and reads
 * back widget state, table cells or the hub's working mode. The documents folder, settings path
 * and transport makers are set process-wide, so they are in place before the window is made.
 * Teardown runs the other way: window, then hub, then the overrides. A modal box blocks the call
 * that opens it, so its answer is arranged before its entry is triggered.
 */
#include "Quenmar.h"

#include "AuxBoard.h"
#include "CentralHub.h"
#include "DalmTestDlg.h"
#include "DisplayTesting.h"
#include "FakeAdapters.h"
#include "FirmwareUpdate.h"
#include "FixedDisplayList.h"
#include "GraylevelTestPanel.h"
#include "GridTestSettingPanel.h"
#include "MultiFuncCardDiaLog.h"
#include "PassWordInputBox.h"
#include "RawEtherLink.h"
#include "ScreenTestControler.h"
#include "ScreenTestQueryDlg.h"
#include "SendCardInfo.h"
#include "SerialLink.h"
#include "TransmitterDeck.h"

#include "MarkingTranslator.h"
#include "ModalAnswer.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The main window on a hub whose transports see no adapter and no serial port.
class QuenmarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here skips the test body but not TearDown, which then finds a null window.
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        // Redirects QSettings objects constructed after this call, so it comes before the window,
        // whose settings then stay out of the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, documents.path());
        CentralHub::TransportMakers makers;
        makers.serial = [] { return std::make_unique<SerialLink>(SerialPortProvider({}, false)); };
        // Both fakes read the one FakeSystem, so the interface table and the capture list agree
        // that there is nothing. The lambda holds this fixture's pointer, so the maker must not
        // outlive the fixture; TearDown replaces it.
        makers.rawEther = [this] {
            return std::make_unique<RawEtherLink>(std::make_unique<FakeInterfaceTable>(nothing),
                                                  std::make_unique<FakeCaptureDeviceList>(nothing));
        };
        CentralHub::setTransportMakers(makers);
        window = std::make_unique<Quenmar>();
    }

    void TearDown() override
    {
        // The window works on the hub, so it goes first. Destroying the hub gives the next test
        // one without this test's working mode or card manager.
        window.reset();
        CentralHub::destroyInstance();
        CentralHub::setTransportMakers({});
        CentralHub::setDocumentsFolder(QString());
    }

    // Enters the code as a user would, through the box's line edit and confirm button. The box
    // must already have been requested. The assertion ends only this helper, so a calling test
    // carries on after a failure here.
    void giveCode(const QString& code) const
    {
        PassWordInputBox* box = window->passwordBox();
        ASSERT_NE(box, nullptr);
        box->lineEdit()->setText(code);
        box->confirmButton()->click();
    }

    QTemporaryDir documents;
    std::shared_ptr<FakeSystem> nothing = std::make_shared<FakeSystem>();
    std::unique_ptr<Quenmar> window;
};

TEST_F(QuenmarTest, TheFunctionCardCodeOpensTheCardDialogOnceAndReopensIt)
{
    CentralHub* hub = CentralHub::instance();
    // A known starting mode, different from the one the dialog sets, so that the switch and the
    // return below can both be seen.
    hub->setWorkingMode(WorkingSendingCard, CommRawEthernet);
    window->m_slotCheckFuncCardPassword();
    ASSERT_TRUE(window->passwordBox()->isVisible());
    EXPECT_EQ(window->passwordBox()->mode(), PasswordModeFunctionCard);
    EXPECT_EQ(window->multiFuncCardDialog(), nullptr) << "nothing before the code";

    giveCode("361");
    MultiFuncCardDiaLog* dialog = window->multiFuncCardDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed size";
    // A plain QDialog supplies the expected default flags, so the check follows the platform's
    // defaults and names only the one hint that is removed.
    EXPECT_EQ(dialog->windowFlags(), QDialog().windowFlags() & ~Qt::WindowContextHelpButtonHint)
        << "its own flags, not the main window's";
    EXPECT_EQ(hub->getWorkingMode(), WorkingAuxCard);
    EXPECT_EQ(hub->getMultiFuncCardManager()->getOldWorkingMode(), WorkingSendingCard)
        << "the mode to return to";

    // Closing is what gives the hub its earlier mode back, here from WorkingAuxCard to
    // WorkingSendingCard. The dialog object stays, and the second pass through the code finds the
    // same pointer.
    dialog->close();
    EXPECT_EQ(hub->getWorkingMode(), WorkingSendingCard);
    window->m_slotCheckFuncCardPassword();
    giveCode("361");
    EXPECT_EQ(window->multiFuncCardDialog(), dialog) << "kept and shown again";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(hub->getWorkingMode(), WorkingAuxCard);
}

// Calls the slot directly with the other password modes, without the box. The absent card manager
// shows that a refused mode leaves the hub untouched as well as opening no dialog.
TEST_F(QuenmarTest, OnlyTheFunctionCardModeOpensTheCardDialog)
{
    for (PasswordMode mode : {PasswordModeButtons, PasswordModeHardware, PasswordModeClusterRelevance})
        window->slotOpenMultiFuncCardPanel(mode);
    EXPECT_EQ(window->multiFuncCardDialog(), nullptr);
    EXPECT_EQ(CentralHub::instance()->getMultiFuncCardManager(), nullptr);
}

// The texts of a table's cells, row by row, an empty cell as "".
QList<QStringList> cells(const QTableWidget* table)
{
    // A cell without an item and an item with empty text both come out as "", so comparisons do
    // not depend on which of the two the window uses.
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << texts;
    }
    return rows;
}

// Class names of the visible top-level widgets. They are sorted because Qt promises no order for
// that list, and duplicates stay, so a second window of the same class changes the result.
QStringList visibleWindows()
{
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names << widget->metaObject()->className();
    names.sort();
    return names;
}

TEST_F(QuenmarTest, TheFormShowsFourToolButtonsOverTheDeviceTable)
{
    // Child widgets report isVisible() only once their window is shown, so the button checks below
    // need this.
    window->show();
    const QuenmarForm& form = window->form();
    EXPECT_EQ(window->size(), QSize(605, 315));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    EXPECT_EQ(window->windowTitle(), "Quenmar");
    // Listed in the expected left-to-right order: the texts and the x positions are both checked
    // against it.
    const QList<QToolButton*> shown{form.toolButton_ScreenConfig, form.toolButton_Brightness,
                                    form.toolButton_DisplayControl, form.toolButton_FunctionCard};
    QStringList texts;
    for (QToolButton* button : shown) {
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        texts << button->text();
    }
    EXPECT_EQ(texts, QStringList({"Screen Config", "Brightness", "Display Control", "Function Card"}));
    EXPECT_FALSE(form.toolButton_testBtn->isVisible());
    // Left to right in that order, and above the table.
    for (int i = 1; i < shown.size(); ++i)
        EXPECT_LT(shown[i - 1]->x(), shown[i]->x());
    EXPECT_LT(form.toolButton_ScreenConfig->geometry().bottom(), form.groupBox_Screen_Info->y());
    EXPECT_EQ(form.groupBox_Screen_Info->title(), "LED Screen Info");
    QStringList headers;
    for (int column = 0; column < form.tableWidget->columnCount(); ++column)
        headers << form.tableWidget->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, QStringList({"Communicate Port", "Device", "Count", "Version"}));
    EXPECT_FALSE(form.tableWidget->verticalHeader()->isVisible());
    EXPECT_EQ(form.tableWidget->editTriggers(), QAbstractItemView::NoEditTriggers);
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"System", "Screen Test", "Language", "Help"}));
}

TEST_F(QuenmarTest, SummaryLinesFillOneRowEachSplitAtCommas)
{
    CentralHub* hub = CentralHub::instance();
    // In the third case " ,ReceiveCard,8," keeps its leading blank and ends in an empty fourth
    // cell, while "a,,c,d,e" keeps its empty second part and loses "e", as the table has four
    // columns. The table must equal the rows exactly, so rows of an earlier case may not linger.
    const struct {
        QList<QString> lines;
        QList<QStringList> rows;
    } cases[] = {
        {{"a,b,c,d"}, {{"a", "b", "c", "d"}}},
        {{"abc"}, {{"abc", "", "", ""}}},
        {{"Com3,SendCard,2,1.0.0", " ,ReceiveCard,8,", "a,,c,d,e"},
         {{"Com3", "SendCard", "2", "1.0.0"}, {" ", "ReceiveCard", "8", ""}, {"a", "", "c", "d"}}},
        {{}, {{"a", "b", "c", "d"}}}, // an empty list leaves what is shown
    };
    for (const auto& c : cases) {
        // Puts a known row in place first; otherwise the empty list would leave the three rows of
        // the case before it.
        if (c.lines.isEmpty()) {
            QList<QString> first{"a,b,c,d"};
            emit hub->signalLoadConfigToInterface(first);
        }
        QList<QString> lines = c.lines;
        emit hub->signalLoadConfigToInterface(lines);
        EXPECT_EQ(cells(window->form().tableWidget), c.rows) << c.lines.join('|').toStdString();
    }
}

// A search that finds cards, and a change of language, give the summary anew: its
// counts and versions are the search's, its words the language's.
TEST_F(QuenmarTest, TheSummaryFollowsASearchAndTheLanguage)
{
    CentralHub* hub = CentralHub::instance();
    TransmitterDeck* deck = hub->getTransmitterDeck();
    // The expected rows come from this deck's cards, so the test stops if the hub works with
    // another manager.
    ASSERT_EQ(hub->getLedScreenBase(), deck);
    SendCardInfo first;
    SendCardInfo second;
    // Two cards alike in port and version share one row: port 3 gives "Com3", the count is 2, and
    // main 2, hardware 1, firmware 7 read "2.1.7".
    for (SendCardInfo* card : {&first, &second}) {
        card->comPort = 3;
        card->main_version = 2;
        card->hardware_version = 1;
        card->firmware_version = 7;
    }
    QList<SendCardInfo*> found{&first, &second};
    deck->setSendCardList(&found);
    emit deck->signalFoundSendCard(found.size());
    EXPECT_EQ(cells(window->form().tableWidget), QList<QStringList>({{"Com3", "SendCard", "2", "2.1.7"}}));

    // The words a translation gives for the managers' captions.
    {
        // The translator puts translated words in angle brackets, so the count and version stay
        // bare. Widgets get their language change as a posted event, and with no event loop
        // running it has to be delivered by hand.
        const MarkingTranslator marking("TransmitterDeck");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(cells(window->form().tableWidget), QList<QStringList>({{"<Com3>", "<SendCard>", "2", "2.1.7"}}));
    }
    // The list and its cards are locals that end with this body, while the hub and its deck live
    // until TearDown.
    deck->setSendCardList(nullptr);
}

TEST_F(QuenmarTest, TheUnsettledEntriesOpenNothing)
{
    window->show();
    // Taken after show(), so the main window is in both lists and any further visible window makes
    // them differ.
    const QStringList before = visibleWindows();
    const QuenmarForm& form = window->form();
    form.toolButton_Brightness->click();
    form.toolButton_DisplayControl->click();
    form.actionReconnect->trigger();
    form.actionUserManual->trigger();
    window->openCommunicationTesting();
    EXPECT_EQ(visibleWindows(), before);
    // The two getters would also reveal a window that was made but not shown.
    EXPECT_EQ(window->firmwareUpdateWindow(), nullptr);
    EXPECT_EQ(window->multiFuncCardDialog(), nullptr);
}

// Each entry of the Screen Test menu opens its own test: a window or panel that
// stays up, or a notice the entry returns from once it is closed.
TEST_F(QuenmarTest, TheScreenTestMenuStartsItsTestKinds)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    // One fixed display at the origin, so the tests do not depend on the desktop they run on.
    tests->setDisplayTestPlatform(std::make_unique<FixedDisplayList>(std::initializer_list<QRect>{{0, 0, 1920, 1080}}));
    const auto shown = [](QWidget* window) { return window && window->isVisible(); };
    const QuenmarForm& form = window->form();
    // The getters are called inside the lambdas, after the entry is triggered, because the window
    // they look for is made by that entry.
    const struct {
        QAction* entry;
        std::function<bool()> started; // null for the tests that wait on a notice
    } entries[] = {
        {form.actionGlobal_Testing, [&] { return shown(tests->displayTest()); }},
        {form.actionGrayLevelSetting, [&] { return shown(tests->grayLevelPanel()); }},
        {form.actionGrayLevelIncrease, nullptr},
        {form.actionDalmTesting, [&] { return shown(tests->dalmDialog()); }},
        {form.actionGridTesting, [&] { return shown(tests->gridPanel()); }},
        {form.actionDotArrayTesting, nullptr},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry->text().toStdString());
        bool noticed = false;
        // Arranged before the trigger, which does not return until the notice is closed; the flag
        // proves that a notice really came up.
        if (!e.started) {
            answerNextModal<ScreenTestQueryDlg>([&noticed](ScreenTestQueryDlg* notice) {
                noticed = true;
                notice->accept();
            });
        }
        e.entry->trigger();
        EXPECT_TRUE(e.started ? e.started() : noticed);
    }
    // The fixture destroys only the hub, so this singleton, with its test windows and the fixed
    // display list, has to go here.
    ScreenTestControler::destroyInstance();
}

TEST_F(QuenmarTest, OneFirmwareWindowAtATimeAndTheAboutBoxTellsTheVersion)
{
    window->form().actionFirmware_Update->trigger();
    const QPointer<FirmwareUpdate> first = window->firmwareUpdateWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    window->form().actionFirmware_Update->trigger();
    EXPECT_EQ(window->firmwareUpdateWindow(), first.data()) << "a second request opens nothing new";
    // Counts the real top-level widgets, since the getter names just one window and would not show
    // a second.
    int windows = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        windows += qobject_cast<const FirmwareUpdate*>(widget) != nullptr;
    EXPECT_EQ(windows, 1);

    first->close();
    // The window is forgotten at once on closing, but its deletion is deferred. Delivering the
    // DeferredDelete events completes it, and the QPointer then turns null.
    EXPECT_EQ(window->firmwareUpdateWindow(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    window->form().actionFirmware_Update->trigger();
    EXPECT_NE(window->firmwareUpdateWindow(), nullptr) << "a closed window is made anew";

    QString title;
    QString text;
    // The texts are copied while the box is open, since it need not exist any more once trigger()
    // returns.
    answerNextModal<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    window->form().actionAboutInfo->trigger();
    EXPECT_EQ(title, "About Quenmar");
    EXPECT_EQ(text, "Quenmar Version:5.01.10T1");
}

} // namespace
