/*
 * Drives the HardwareSetting dialog through its form and slots and checks what reaches the hub,
 * the screen manager and the Ethernet link. Adapters are entries in a fake system's lists, so a
 * case can take a link down or change its speed at will. Timed work, such as the look at the link
 * state and the steps of a card search, moves on when a case advances the manual timer, and
 * messages or file requests land in a recorder. The adapter cases depend on order: adapters first,
 * then the working mode, the saved name and the load, and the dialog last. Cases that loop end the
 * dialog before they destroy the hub.
 */
#include "HardwareSetting.h"

#include "HardwareSendSetting.h"
#include "HubOnFakeAdapters.h"
#include "LedScreenManager.h"
#include "ManualSingleShotTimer.h"
#include "MarkingTranslator.h"
#include "ProductTest.h"
#include "MediaCrate.h"
#include "PassWordInputBox.h"
#include "RecordingDialogs.h"
#include "SearchProgress.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>
#include <QApplication>
#include <QEvent>
#include <QXmlStreamWriter>

#include <utility>

namespace {

// In bits per second; the dialog shows this speed as "100M".
constexpr qint64 kFastEthernet = 100000000;

class HardwareSettingTest : public HubOnFakeAdapters {
protected:
    void SetUp() override
    {
        HubOnFakeAdapters::SetUp();
        hub()->setDialogs(&recorded);
    }

    void TearDown() override
    {
        // The dialog works on the hub and the fake system, so it ends before the base fixture's
        // part.
        dialog.reset();
        HubOnFakeAdapters::TearDown();
    }

    // Up Ethernet adapters enp1s0, enp2s0, ... at the given speeds.
    void giveAdapters(const QList<qint64>& speeds)
    {
        // List positions start at 0 but names at 1, so enp2s0 is interfaces[1]. An adapter is
        // entered under one name in both the interface list and the capture list. Entries are
        // appended, so a loop must clear both lists before it calls this again.
        for (int i = 0; i < speeds.size(); ++i) {
            const QString name = QStringLiteral("enp%1s0").arg(i + 1);
            system->interfaces << ethernet(name, uchar(i + 1), speeds[i]);
            system->devices << CaptureDevice{name, QStringLiteral("wired")};
        }
    }

    void open(WorkingMode mode = WorkingRawEthernet)
    {
        // The mode is set before the dialog is built, so the dialog finds it in place. The dialog
        // is not shown here; cases that need it visible call show() themselves.
        hub()->setWorkingMode(mode, CommMode(0));
        dialog = std::make_unique<HardwareSetting>(nullptr, &timer);
    }

    // The dialog on three gigabit adapters, enp1s0 chosen as a load chose it.
    RawEtherLink* openOnThreeAdaptersFirstChosen()
    {
        giveAdapters({kGigabit, kGigabit, kGigabit});
        hub()->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
        RawEtherLink* link = hub()->getRawEtherLink();
        // The name must be set before the load: with three linked adapters and no saved name, none
        // would be chosen.
        link->setLoadNetDevName(QStringLiteral("enp1s0"));
        link->initNetWorkLoad(0);
        open();
        return link;
    }

    QByteArray savedScreen()
    {
        // The writer fills this array in memory, so a case can look for elements of a saved
        // configuration without a file.
        QByteArray saved;
        QXmlStreamWriter writer(&saved);
        hub()->getLedScreenManager()->SaveToFile(&writer);
        return saved;
    }

    // The user picks entry index of list in its popup, the one shown or another.
    static void pick(QComboBox* list, int index)
    {
        // Return in the popup counts as the user's choice even when the entry is the one already
        // shown. A plain setCurrentIndex would not do: it sends no activated signal, and it
        // changes nothing when the index is the same.
        list->showPopup();
        list->view()->setCurrentIndex(list->model()->index(index, list->modelColumn()));
        QTest::keyClick(list->view(), Qt::Key_Return);
    }

    QString findButton() const { return dialog->sendSearch()->form().btnFindSending->text(); }
    // Null until a search has built the progress dialog, so cases check it before the first use.
    CardUpdateDialogForm* progressForm() const { return dialog->progress().form(); }

    dialogs::RecordingDialogs recorded;
    ManualSingleShotTimer timer;
    // Declared after the timer and the recorder, so it is destroyed before them; it holds a
    // pointer to the timer.
    std::unique_ptr<HardwareSetting> dialog;
};

TEST_F(HardwareSettingTest, TheSendModeSwitchesTheHubAndThePage)
{
    open();
    // isVisible() is false for a child of a hidden window, so the page checks below need the
    // dialog shown.
    dialog->show();
    struct Case {
        int asked;
        WorkingMode mode;
        bool networkPage;
        QString findText;
    };
    // The third row asks for one mode and gets another: WorkingAuxCard ends in WorkingRawEthernet.
    // It is also the one that shows the network page, where the find button's text is not checked.
    const Case cases[] = {
        {WorkingPlayerBox, WorkingPlayerBox, false, "Find\nMediaCrate"},
        {WorkingPlayerBoxW1, WorkingPlayerBoxW1, false, "Find W1"},
        {WorkingAuxCard, WorkingRawEthernet, true, ""},
        {WorkingSendingCard, WorkingSendingCard, false, "Find\nSendingCard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        dialog->setSendModeByWorkingMode(c.asked);
        EXPECT_EQ(hub()->getWorkingMode(), c.mode);
        EXPECT_EQ(dialog->form().groupBox_networkSetting->isVisible(), c.networkPage);
        EXPECT_EQ(dialog->form().groupBox_SendSetting->isVisible(), !c.networkPage);
        if (!c.networkPage) {
            EXPECT_EQ(findButton(), c.findText);
        }
    }
    dialog->setSendModeByWorkingMode(WorkingPlayerBoxW1);
    EXPECT_TRUE(dialog->form().W1RadioButton->isChecked());
    EXPECT_FALSE(dialog->form().networkRadioButton->isChecked());
    EXPECT_TRUE(dialog->sendSearch()->form().widget_recvCard->isHidden());
}

// The form's own text names the sending cards' search: after a change of
// language the find button still names the mode's.
TEST_F(HardwareSettingTest, TheFindButtonKeepsTheModesTextOverALanguageChange)
{
    open();
    dialog->show();
    for (const auto& [mode, text] : {std::pair{WorkingPlayerBox, "Find\nMediaCrate"}, std::pair{WorkingPlayerBoxW1, "Find W1"},
                                     std::pair{WorkingSendingCard, "Find\nSendingCard"}}) {
        dialog->setSendModeByWorkingMode(mode);
        // No translator is installed, so the texts stay English; the event makes the form set its
        // own texts again, which would put the sending cards' text on the button in the other
        // modes.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(dialog.get(), &change);
        EXPECT_EQ(findButton(), QString::fromLatin1(text)) << mode;
    }
}

TEST_F(HardwareSettingTest, RefreshRateIndexSixSendsFortyAndNoIndexSendsNothing)
{
    open();
    LedScreenManager* manager = hub()->getLedScreenManager();
    dialog->form().comboBox_RefreshRate->setCurrentIndex(6);
    EXPECT_EQ(manager->getFrameRate(), 40);
    // Neither the 40 sent before nor a likely default, so any write caused by index -1 would show.
    manager->setFrameRate(17);
    dialog->slotFrameComboModified(-1);
    EXPECT_EQ(manager->getFrameRate(), 17);
}

TEST_F(HardwareSettingTest, AShorterCardListLeavesOnlyItsRows)
{
    open();
    QList<UnitBoxPara*> five;
    for (int i = 0; i < 5; ++i) {
        five << blankRecord();
        five.last()->boxNum = uint16_t(i);
    }
    dialog->recvUnitBox(&five);
    EXPECT_EQ(dialog->cardModel()->rowCount(), 5);
    // Copies the pointers and not the records: five still owns them, and the single qDeleteAll at
    // the end must not be repeated for this list.
    const QList<UnitBoxPara*> three = five.mid(0, 3);
    dialog->recvUnitBox(const_cast<QList<UnitBoxPara*>*>(&three));
    EXPECT_EQ(dialog->cardModel()->rowCount(), 3);
    // The row at index 2 holds the record with boxNum 2 and shows "3": the numbers on show start
    // at 1.
    EXPECT_EQ(dialog->cardModel()->index(2, 0).data().toString(), "3");
    dialog->recvUnitBox(nullptr);
    EXPECT_EQ(dialog->cardModel()->rowCount(), 3) << "no list changes nothing";
    qDeleteAll(five);
}

TEST_F(HardwareSettingTest, AClickedRowSelectsTheCardOfItsNumber)
{
    open();
    QList<UnitBoxPara*> records{blankRecord(), blankRecord()};
    // Numbers 4 and 7 differ from the row indexes 0 and 1, so the result tells whether the card's
    // number or its row was taken.
    records[0]->boxNum = 4;
    records[1]->boxNum = 7;
    dialog->recvUnitBox(&records);
    QStandardItemModel* model = dialog->cardModel();
    // The click is in column 3, yet the row's card is found: the number does not come from the
    // clicked cell.
    dialog->markCurrentStandradItem(model->index(1, 3));
    EXPECT_EQ(dialog->selectedRecvIndex(), 7);
    // Spoils the first column of the other row, where the number is read from; the earlier choice,
    // 7, has to survive the click.
    model->item(0, 0)->setText("x");
    dialog->markCurrentStandradItem(model->index(0, 0));
    EXPECT_EQ(dialog->selectedRecvIndex(), 7) << "a row without a number selects nothing";
    qDeleteAll(records);
}

TEST_F(HardwareSettingTest, ScreenSettingAsksForTheNextStepCodeWithOnePrompt)
{
    open();
    dialog->form().pBtnScreenSetting->click();
    EXPECT_TRUE(dialog->isVisible());
    PassWordInputBox* prompt = dialog->accessPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->mode(), PasswordModeHardwareNext);
    EXPECT_TRUE(prompt->isVisible());
    // Text left over from a first try: the second click must bring back the same prompt, but
    // emptied.
    prompt->lineEdit()->setText("12");
    prompt->hide();
    dialog->form().pBtnScreenSetting->click();
    EXPECT_EQ(dialog->accessPrompt(), prompt);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_TRUE(prompt->lineEdit()->text().isEmpty());
}

TEST_F(HardwareSettingTest, AListFileIsProposedAsLedConfigInTheDocumentsFolder)
{
    open();
    dialog->saveAsAllCard();
    ASSERT_EQ(recorded.shown.size(), 1);
    EXPECT_EQ(recorded.shown[0].kind, dialogs::RecordingDialogs::Kind::SaveFile);
    EXPECT_EQ(recorded.shown[0].title, "Save led list file");
    // For a file request the recorder's text is the proposed path. The name carries no extension;
    // the filter names it.
    EXPECT_EQ(recorded.shown[0].text,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Led Config");
    EXPECT_EQ(recorded.shown[0].filter, "Screen Parameter Files (*.kvprj)");
}

TEST_F(HardwareSettingTest, EscapeAndEnterLeaveTheDialogOpen)
{
    open();
    dialog->show();
    // A QDialog by default closes on Escape and presses its default button on Return or Enter, so
    // the dialog has to hold these keys back. Return and Enter are separate keys in Qt, and both
    // are tried.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    EXPECT_TRUE(dialog->isVisible());
}

// One start of the dialog: the adapters present and the saved name go in; the list's index and
// text and the link label's text come out.
struct AdapterCase {
    const char* what;
    QList<qint64> speeds;
    QString saved; // the configuration's adapter name; empty: none was ever chosen
    int shown;     // -1: nothing selected
    QString text;
    QString state;
};

// The dialog shows the adapter the transport keeps, by its interface name, and
// opening it chooses nothing: a saved adapter that is not there is shown missing.
TEST_F(HardwareSettingTest, TheDialogShowsTheChosenAdapterAndOpeningItMovesNothing)
{
    // The number in front of a name is its index in the list. A saved adapter that is not there
    // gets an entry after the real ones: with two adapters, wlan0 stands at index 2, with none,
    // enp1s0 stands at index 0. Without a saved name a single linked adapter is taken and marked
    // as such, while with several nothing is selected.
    const AdapterCase cases[] = {
        {"the saved adapter, listed second", {kGigabit, kFastEthernet}, "enp2s0", 1, "1. enp2s0 (wired)", "100M"},
        {"a saved adapter not there", {kFastEthernet, kGigabit}, "wlan0", 2, "wlan0 (missing)", "OFF"},
        {"a saved adapter, no adapter at all", {}, "enp1s0", 0, "enp1s0 (missing)", "OFF"},
        {"none ever chosen, several with a link: none", {kFastEthernet, kGigabit, kGigabit}, "", -1, "", "OFF"},
        {"none ever chosen, one with a link: the one the transport took, as taken", {kFastEthernet}, "", 0,
         "0. enp1s0 (wired) (taken: the only adapter with a link)",
         "100M"},
        {"none ever chosen, no adapter", {}, "", -1, "", "OFF"},
    };
    for (const AdapterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake system outlives the hub of a round, so its adapters are cleared by hand.
        system->interfaces.clear();
        system->devices.clear();
        giveAdapters(c.speeds);
        hub()->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
        RawEtherLink* link = hub()->getRawEtherLink();
        link->setLoadNetDevName(c.saved);
        link->initNetWorkLoad(0);
        // Read after the load and before the dialog exists, so a difference found later can come
        // from the dialog alone.
        const QString before = link->getCurrectNetDevName();
        dialog = std::make_unique<HardwareSetting>(nullptr, &timer);
        dialog->updateNetworkDeviceInfo(true);
        QComboBox* adapters = dialog->form().netwrokSelectComboBox;
        EXPECT_EQ(adapters->currentIndex(), c.shown);
        EXPECT_EQ(adapters->currentText(), c.text);
        EXPECT_EQ(dialog->form().label_4->text(), c.state);
        EXPECT_EQ(link->getCurrectNetDevName(), before) << "opening the dialog moved the adapter";
        // The placeholder matters where there are adapters to choose from but none is selected.
        if (c.shown < 0 && !c.speeds.isEmpty()) {
            EXPECT_EQ(adapters->placeholderText(), "Choose the adapter of the LED hardware");
        }
        EXPECT_TRUE(hub()->getLedScreenManager()->isGigoNet()) << "frames resume";
        dialog.reset();
        CentralHub::destroyInstance();
    }
}

// What the list shows is what a save writes, whatever the link watch sees meanwhile.
TEST_F(HardwareSettingTest, ASaveAfterAChoiceWritesThatChoice)
{
    RawEtherLink* link = openOnThreeAdaptersFirstChosen();
    QComboBox* adapters = dialog->form().netwrokSelectComboBox;
    // Index 2 is enp3s0. Once enp1s0 has lost its link the choice is still known by its name, and
    // the save writes that name along with the picked number, 2.
    pick(adapters, 2);
    // The first adapter loses its link and the list's numbers move: the choice stays.
    system->interfaces[0].operStatus = NetIfRecord::OperDisconnected;
    link->refreshNetDevice();
    dialog->updateNetworkDeviceInfo(true);
    // The entry's data is the bare interface name, so this check holds whatever number or remark
    // the text carries.
    EXPECT_EQ(adapters->currentData().toString(), "enp3s0");

    const QByteArray saved = savedScreen();
    EXPECT_TRUE(saved.contains("<netdevname>enp3s0</netdevname>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<netdevnum>2</netdevnum>")) << saved.toStdString();
}

// While a card firmware update runs its blocks go where its start went: a pick in
// the list is refused and told, the list shows the adapter in use again, and a
// load or a reopening moves nothing either. Once it ended a pick chooses.
TEST_F(HardwareSettingTest, AnAdapterPickedWhileACardFirmwareUpdateRunsIsRefusedAndTold)
{
    RawEtherLink* link = openOnThreeAdaptersFirstChosen();
    QComboBox* adapters = dialog->form().netwrokSelectComboBox;
    // Kept to compare later: closing or reopening the adapter during the update would show as a
    // change of this state.
    const QString stateBefore = link->adapterProblem();
    link->setFirmwareUpdateRuns(true);

    pick(adapters, 2);
    EXPECT_EQ(link->getCurrectNetDevName(), "enp1s0");
    EXPECT_EQ(adapters->currentData().toString(), "enp1s0") << "the list shows the adapter in use";
    EXPECT_EQ(recorded.texts(), QStringList{"A card firmware update is running: the network adapter stays enp1s0 "
                                            "until it ends. Try again then."});
    // Three further ways to move the adapter during the update: a load naming enp2s0, an opening
    // with index -1 and an opening with index 1. The save below must also write enp1s0, neither
    // the refused enp3s0 nor the enp2s0 of the load.
    link->setLoadNetDevName(QStringLiteral("enp2s0"));
    link->networkDevicesOpen(-1);
    link->networkDevicesOpen(1);
    EXPECT_EQ(link->getCurrectNetDevName(), "enp1s0") << "a load or another window moved it";
    EXPECT_EQ(link->adapterProblem(), stateBefore) << "neither closed nor opened anew";
    const QByteArray saved = savedScreen();
    EXPECT_TRUE(saved.contains("<netdevname>enp1s0</netdevname>")) << saved.toStdString();

    link->setFirmwareUpdateRuns(false);
    // The same pick as the refused one, now let through; the count of one message shows that the
    // refusal is not told a second time.
    pick(adapters, 2);
    EXPECT_EQ(link->getCurrectNetDevName(), "enp3s0");
    EXPECT_EQ(recorded.shown.size(), 1) << "nothing more told";
}

// The adapter taken as the only one with a link, picked by the user, is the user's
// choice as any other picked; the dialog setting the entry shown picks nothing.
TEST_F(HardwareSettingTest, PickingTheTakenAdapterMakesItTheChoice)
{
    giveAdapters({kFastEthernet});
    hub()->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    RawEtherLink* link = hub()->getRawEtherLink();
    // No saved name was set, so the load takes the only adapter with a link and marks it as taken.
    link->initNetWorkLoad(0);
    open();
    dialog->show();
    dialog->updateNetworkDeviceInfo(true);
    QComboBox* adapters = dialog->form().netwrokSelectComboBox;
    ASSERT_TRUE(link->adapterWasTaken());
    ASSERT_EQ(adapters->currentText(), "0. enp1s0 (wired) (taken: the only adapter with a link)");

    // Going to -1 and back makes the index really change twice, so change signals are sent; still
    // this is code at work and must not count as a choice.
    adapters->setCurrentIndex(-1);
    adapters->setCurrentIndex(0);
    EXPECT_TRUE(link->adapterWasTaken()) << "no pick of the user's";

    // Index 0 is already shown, so the list does not change; the pick alone turns the taken
    // adapter into the chosen one and removes the remark from its text.
    pick(adapters, 0);
    EXPECT_FALSE(link->adapterWasTaken());
    EXPECT_EQ(link->getCurrectNetDevName(), "enp1s0");
    EXPECT_EQ(adapters->currentText(), "0. enp1s0 (wired)");
    const QByteArray saved = savedScreen();
    EXPECT_TRUE(saved.contains("<netdevname>enp1s0</netdevname>")) << saved.toStdString();
}

// While the dialog shows, its link state follows the chosen adapter's link as it
// is now: lost, back, at a speed not reported, and back from down at the opening.
TEST_F(HardwareSettingTest, TheLinkStateFollowsTheChosenAdapterWhileTheDialogShows)
{
    giveAdapters({kGigabit, kGigabit});
    // Index 1 is enp2s0, the saved adapter: it is down during the load, so the dialog opens with
    // it shown as missing.
    system->interfaces[1].operStatus = NetIfRecord::OperNonOperational;
    hub()->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    RawEtherLink* link = hub()->getRawEtherLink();
    link->setLoadNetDevName(QStringLiteral("enp2s0"));
    link->initNetWorkLoad(0);
    open();
    dialog->show();
    EXPECT_EQ(dialog->form().netwrokSelectComboBox->currentText(), "enp2s0 (missing)");
    const struct {
        const char* what;
        int operStatus;
        qint64 speed;
        const char* state;
    } steps[] = {
        {"down at the opening, then up", NetIfRecord::OperOperational, kGigabit, "1G"},
        {"its link lost", NetIfRecord::OperDisconnected, kGigabit, "OFF"},
        {"back at a slower speed", NetIfRecord::OperOperational, kFastEthernet, "100M"},
        {"at a speed not reported", NetIfRecord::OperOperational, 0, "unknown"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        system->interfaces[1].operStatus = step.operStatus;
        system->interfaces[1].speed = step.speed;
        // Nothing tells the dialog of the change; it sees it at its next look, one interval later.
        timer.advance(HardwareSetting::kLinkLookMs);
        EXPECT_EQ(dialog->form().label_4->text(), step.state);
    }
    EXPECT_EQ(link->getCurrectNetDevName(), "enp2s0") << "the dialog moved the adapter";

    dialog->close();
    // Lets a look that was still waiting at the close run out; with none pending afterwards, it
    // was not set up again.
    timer.advance(HardwareSetting::kLinkLookMs);
    EXPECT_EQ(timer.pending(), 0) << "a hidden dialog stops following";
    dialog->show();
    // The last step left the label at "unknown", so "OFF" can come from a new look alone.
    system->interfaces[1].operStatus = NetIfRecord::OperDisconnected;
    timer.advance(HardwareSetting::kLinkLookMs);
    EXPECT_EQ(dialog->form().label_4->text(), "OFF") << "shown again, it follows again";
}

// A change of language shows the chosen adapter's link state in the new language,
// not the form's "OFF" again.
TEST_F(HardwareSettingTest, TheLinkStateStaysOverALanguageChange)
{
    const struct {
        QList<qint64> speeds;
        // The marking translator puts texts in angle brackets, so "<1G>" is both the right state
        // and a translated one; a bare "1G" would be the old language and "<OFF>" the form's own
        // text.
        const char* state;
    } cases[] = {{{kGigabit}, "<1G>"}, {{kFastEthernet}, "<100M>"}, {{}, "<OFF>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        system->interfaces.clear();
        system->devices.clear();
        giveAdapters(c.speeds);
        open();
        dialog->updateNetworkDeviceInfo(true);
        const MarkingTranslator marking("HardwareSetting");
        // Delivers the language change events waiting in the queue, since no event loop runs here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(dialog->form().label_4->text(), c.state);
        dialog.reset();
        CentralHub::destroyInstance();
    }
}

TEST_F(HardwareSettingTest, AnAdapterWithoutGigabitLinkRefusesTheNetworkSearch)
{
    giveAdapters({kFastEthernet});
    open();
    // The one adapter has a link, but at 100M: the search is refused with a single message before
    // any progress dialog is built.
    dialog->findAllCard();
    ASSERT_EQ(recorded.shown.size(), 1);
    EXPECT_EQ(recorded.shown[0].kind, dialogs::RecordingDialogs::Kind::Information);
    EXPECT_EQ(recorded.shown[0].title, "Zerur");
    EXPECT_EQ(recorded.shown[0].text, "Network anomalies, please check the network!");
    EXPECT_FALSE(dialog->progress().exists()) << "nothing searched";
    EXPECT_EQ(dialog->form().label_4->text(), "100M");
}

TEST_F(HardwareSettingTest, StopAtSecondThreeThenFindStartsAFreshFiveSecondSearch)
{
    giveAdapters({kGigabit});
    open();
    dialog->findAllCard();
    ASSERT_NE(progressForm(), nullptr);
    EXPECT_EQ(hub()->getLedScreenManager()->getWorkMode(), LedScreenQueryRunning);
    // The bar starts at 1 when the search starts, so two steps bring it to 3.
    timer.advance(2 * SearchProgress::kStepMs);
    progressForm()->reatchButton->click();
    EXPECT_EQ(progressForm()->cardUpdateProgressBar->value(), 3);
    EXPECT_EQ(progressForm()->reatchButton->text(), "Find");
    // More than the rest of the search would have needed: the bar staying at 3 shows that Stop
    // ended the steps.
    timer.advance(5 * SearchProgress::kStepMs);
    EXPECT_EQ(progressForm()->cardUpdateProgressBar->value(), 3);

    // The same button now starts anew from 1, not from the 3 where it stopped. Four steps lead
    // from 1 to 5, so one millisecond before the fourth the button still says "Stop", and at the
    // fourth it says "Find".
    progressForm()->reatchButton->click();
    EXPECT_EQ(progressForm()->reatchButton->text(), "Stop");
    EXPECT_EQ(progressForm()->cardUpdateProgressBar->value(), 1);
    timer.advance(4 * SearchProgress::kStepMs - 1);
    EXPECT_EQ(progressForm()->reatchButton->text(), "Stop");
    timer.advance(1);
    EXPECT_EQ(progressForm()->cardUpdateProgressBar->value(), 5);
    EXPECT_EQ(progressForm()->reatchButton->text(), "Find");

    progressForm()->closeButton->click();
    EXPECT_FALSE(dialog->progress().dialog()->isVisible()) << "Close only hides it";
}

// The progress dialog is kept once closed: a search after a change of language
// shows it in the new language.
TEST_F(HardwareSettingTest, ASearchAfterALanguageChangeShowsItsProgressInTheNewLanguage)
{
    giveAdapters({kGigabit});
    open();
    dialog->findAllCard();
    ASSERT_NE(progressForm(), nullptr);
    // Closing hides the dialog and keeps it, so the second search shows the same one, whose texts
    // were set in the old language.
    progressForm()->closeButton->click();
    {
        const MarkingTranslator marking("cardUpdateDialog");
        // Delivers the language change while the translator is in place; the search then runs
        // inside the same block, so its texts are set in the marked language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        dialog->findAllCard();
    }
    EXPECT_TRUE(dialog->progress().dialog()->isVisible());
    EXPECT_EQ(dialog->progress().dialog()->windowTitle(), "<Search Progress>");
    EXPECT_EQ(progressForm()->closeButton->text(), "<Close>");
}

TEST_F(HardwareSettingTest, ColourOrdersAndThePrintAreaGoToTheActiveManager)
{
    open();
    LedScreenManager* manager = hub()->getLedScreenManager();
    // Each pair is an order and the four colour indexes it must give: order 1 swaps the middle
    // two, orders 0 and 6 both keep 0, 1, 2, 3. Index 3 stays last in the orders tried here.
    const std::pair<int, QList<int>> orders[] = {{1, {0, 2, 1, 3}}, {3, {1, 2, 0, 3}}, {5, {2, 0, 1, 3}},
                                                 {0, {0, 1, 2, 3}}, {6, {0, 1, 2, 3}}};
    for (const auto& [order, sequence] : orders) {
        dialog->slotColorChange(order);
        const Step4ColorData data = manager->getStep4ColorData();
        EXPECT_EQ((QList<int>{data.color[0], data.color[1], data.color[2], data.color[3]}), sequence) << order;
    }
    dialog->form().spinBox_StartX->setValue(16);
    dialog->form().spinBox_Height->setValue(96);
    EXPECT_EQ(manager->getScreenPrintX(), 16);
    EXPECT_EQ(manager->getScreenPrintHeight(), 96);
    // The width was not edited: setting the start and the height leaves it as it was.
    EXPECT_EQ(manager->getScreenPrintWidth(), 1024);

    // Set in the manager behind the form's back, so the spin box can show 40 only if ticking the
    // box reads the area again.
    manager->setScreenPrintY(40);
    dialog->form().checkBox_AdvanceParas->setChecked(true);
    EXPECT_FALSE(dialog->form().groupBox_printSetting->isHidden());
    EXPECT_EQ(dialog->form().spinBox_StartY->value(), 40) << "the print area is read again when shown";
}

TEST_F(HardwareSettingTest, ControlShiftWShowsTheProductionTestPanel)
{
    open();
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(ProductTest::instance()->isVisible()) << "both modifiers are needed";
    QTest::keyClick(dialog.get(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(ProductTest::instance()->isVisible());
    // The panel is a shared instance that the fixture does not hold; it is ended here so that it
    // does not stay visible into a later case.
    ProductTest::destroyInstance();
}

} // namespace
