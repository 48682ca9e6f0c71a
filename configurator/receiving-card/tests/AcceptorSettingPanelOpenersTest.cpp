/*
 * Drives the panel's buttons that open modal dialogs and checks what passes between the panel, the
 * dialog and the manager's record. Where a dialog is expected, its answer is registered with
 * answerNextModal before the click, because the dialog is opened and closed inside that click. The
 * answer copies what it saw into locals of the test, and the checks follow once the click has
 * returned. The refusal of the quick guide is read from the recorded message boxes instead.
 */
#include "PanelFixture.h"

#include "AdvancedSetup.h"
#include "CustomUnitBox.h"
#include "DataGroupSwapDlg.h"
#include "GuideMainPanel.h"
#include "ModalAnswer.h"
#include "UnitBoxPara.h"
#include "SendParaDlg.h"
#include "SendSelectMode.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool sameSelection(const SendSelectMode& a, const SendSelectMode& b)
{
    return a.bySendCard == b.bySendCard && a.sendCardIndex == b.sendCardIndex && a.portIndex == b.portIndex
           && a.recvCardIndex == b.recvCardIndex && a.screenIndex == b.screenIndex && a.screenCount == b.screenCount
           && a.paraType == b.paraType;
}

} // namespace

using AcceptorSettingPanelOpenersTest = PanelFixture;

// The dialog works on the manager's current record itself; only OK brings the
// panel's figures up to date with it.
TEST_F(AcceptorSettingPanelOpenersTest, TheAdvancedDialogEditsTheCurrentRecordAndOkRefreshesTheFigures)
{
    open(WorkingPlayerBox);
    // A stored 30 does not outlast the first opening: the dialog shows "2/7" and the record holds
    // 3 afterwards, although the dialog is left by Close.
    record().clkFrequency = 30;
    record().screen_output_mode = 1;
    // Brings the figures up to date for output mode 1, so that the text read next is a true
    // baseline for the two comparisons below.
    panel->slotLoadSizeChange(0);
    const QString singleOutputRefresh = ui().editRefreshRate->text();

    QString clockShown;
    bool parentless = false;
    answerNextModal<AdvancedSetup>([&](AdvancedSetup* dialog) {
        parentless = dialog->parent() == nullptr;
        clockShown = dialog->form().label_s_clock->text();
        dialog->form().cBoxPut->setCurrentIndex(dialog->form().cBoxPut->findText("8"));
        dialog->form().btnCancel->click();
    });
    ui().btnAdvanced->click();
    EXPECT_TRUE(parentless);
    EXPECT_EQ(clockShown, "2/7");
    EXPECT_EQ(record().clkFrequency, 3);
    EXPECT_EQ(record().screen_output_mode, 8) << "Close takes nothing back";
    // The record already says 8 here while the figure still belongs to output mode 1. The two
    // agree again only after OK.
    EXPECT_EQ(ui().editRefreshRate->text(), singleOutputRefresh);

    QString outputShown;
    // Nothing is edited in this second round, so the changed refresh rate can come only from
    // pressing OK.
    answerNextModal<AdvancedSetup>([&](AdvancedSetup* dialog) {
        outputShown = dialog->form().cBoxPut->currentText();
        dialog->form().btnOk->click();
    });
    ui().btnAdvanced->click();
    EXPECT_EQ(outputShown, "8");
    EXPECT_NE(ui().editRefreshRate->text(), singleOutputRefresh);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AcceptorSettingPanelOpenersTest, AnAcceptedTraceSelectsItsScanModeAndTheCustomScanType)
{
    open(WorkingPlayerBox);
    // The index is looked up in the panel's list but used in the dialog's. That works because both
    // lists hold the same entries, which is checked after the click.
    const int eightLines = ui().ScanModeComboBox->findText("1/8");
    ASSERT_GE(eightLines, 0);
    QStringList offered;
    answerNextModal<CustomUnitBox>([&](CustomUnitBox* dialog) {
        offered = comboItems(dialog->form().comboBoxScanMode);
        dialog->form().checkBox->setChecked(true);
        dialog->form().comboBoxScanMode->setCurrentIndex(eightLines);
        dialog->markCell(1, 1);
        dialog->form().btnOK->click();
    });
    ui().btnCustomUnitBox->click();

    EXPECT_EQ(offered, comboItems(ui().ScanModeComboBox));
    EXPECT_TRUE(panel->customUnitBox().enableCustomUnitBox);
    EXPECT_EQ(ui().ScanModeComboBox->currentIndex(), eightLines);
    // The number at the end of a scan type's text is the id that is stored, here 254.
    EXPECT_EQ(ui().comBox_lineType->currentText(), "Scan8-new-254");
    EXPECT_EQ(record().boxPhonyType, 254);
}

TEST_F(AcceptorSettingPanelOpenersTest, AnUntickedTraceLeavesTheScanSettings)
{
    open(WorkingPlayerBox);
    const int scanMode = ui().ScanModeComboBox->currentIndex();
    const QString scanType = ui().comBox_lineType->currentText();
    answerNextModal<CustomUnitBox>([](CustomUnitBox* dialog) {
        dialog->form().checkBox->setChecked(false);
        // A cell is marked and OK is pressed here too, so it is the missing tick that keeps the
        // scan settings as they were.
        dialog->markCell(1, 1);
        dialog->form().btnOK->click();
    });
    ui().btnCustomUnitBox->click();
    EXPECT_EQ(ui().ScanModeComboBox->currentIndex(), scanMode);
    EXPECT_EQ(ui().comBox_lineType->currentText(), scanType);
}

// The data-group dialog addresses every card while it is open, and its send
// button goes through the send dialog with the port parameters fixed.
TEST_F(AcceptorSettingPanelOpenersTest, TheDataGroupDialogSendsToEveryCardAndKeepsAnAppliedSwap)
{
    open(WorkingPlayerBox);
    // Differs from the every-card selection expected while the dialog is open, so both the switch
    // and the return can be seen.
    const SendSelectMode oneCard{1, 2, 3, 4, 0, 1, 2};
    base()->setSendSelectmode(oneCard);
    SendSelectMode whileOpen{};
    int sendKind = -1;
    // Starts as the opposite of what is expected, as the zeroed selection above does, so an answer
    // that did not run fails the test.
    bool kindChoosable = true;
    answerNextModal<DataGroupSwapDlg>([&](DataGroupSwapDlg* dialog) {
        whileOpen = base()->getSendSelectMode();
        // Must be registered before sendData is emitted, because the send dialog opens during that
        // emit, while the data-group dialog is still open.
        answerNextModal<SendParaDlg>([&](SendParaDlg* send) {
            sendKind = send->form().comboBox_ParaType->currentIndex();
            kindChoosable = send->form().comboBox_ParaType->isEnabled();
            send->reject();
        });
        emit dialog->sendData("2 1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 ");
        dialog->form().checkBox_enableSwap->setChecked(true);
        dialog->form().btn_applay->click();
    });
    ui().btnDataGroupSwap->click();

    EXPECT_TRUE(sameSelection(whileOpen, SendSelectMode{1, 255, 255, 255, 0, 0, 0}));
    EXPECT_EQ(sendKind, SendParaDlg::PortAndScreenParameters);
    EXPECT_FALSE(kindChoosable);
    EXPECT_TRUE(sameSelection(base()->getSendSelectMode(), oneCard)) << "the operator's selection comes back";
    panel->setParaFromUI();
    EXPECT_EQ(record().screen_output_table_valid, 1) << "the applied swap is gathered into the record";
}

TEST_F(AcceptorSettingPanelOpenersTest, TheQuickGuideNeedsReceivingCards)
{
    const struct {
        WorkingMode mode;
        const char* text;
    } cases[] = {{WorkingPlayerBox, "Found no receiving card, can not be set!"},
                 {WorkingPlayerBoxW1, "Found no W1 card, can not be set!"}};
    for (const auto& c : cases) {
        open(c.mode);
        // Drops messages recorded while the panel was opening, so the count of one belongs to the
        // button alone.
        boxes.shown.clear();
        ui().btnFleely->click();
        ASSERT_EQ(boxes.shown.size(), 1) << c.mode;
        EXPECT_EQ(boxes.shown[0].title, "Zerur");
        EXPECT_EQ(boxes.shown[0].text, c.text);
        AcceptorSettingPanel::destroyInstance();
        CentralHub::destroyInstance();
        // The new hub does not know the recorder of message boxes. Without this line the second
        // case would have nothing to read its message from.
        CentralHub::instance()->setDialogs(&boxes);
    }
}

// The wizard edits the manager's record; the panel shows its scan settings afterwards.
TEST_F(AcceptorSettingPanelOpenersTest, TheGuideWorksOnTheShownW1CardAndItsScanSettingsAreShownAfter)
{
    open(WorkingPlayerBoxW1);
    // A copy of the record is shown first, so that the panel has a W1 card whose identifier the
    // guide can be given.
    UnitBoxPara shown = record();
    panel->setUIFromPara(&shown);
    ASSERT_NE(ui().comBox_lineType->currentText(), "Scan8-H2-V8-Z1-13");
    QString guidedCard = "none";
    answerNextModal<GuideMainPanel>([&](GuideMainPanel* guide) {
        guidedCard = guide->m_recvCardId;
        // Stands in for the wizard's work: 7 means 8 lines, hence "1/8", and 13 picks the type
        // ending in -13. The guide is then rejected, so the panel must read the record again even
        // without an accepted end.
        record().boxModuleHeight = 7;
        record().boxPhonyType = 13;
        guide->reject();
    });
    ui().btnIntelligent->click();

    EXPECT_EQ(guidedCard, panel->recvIdW1());
    EXPECT_EQ(ui().ScanModeComboBox->currentText(), "1/8");
    EXPECT_EQ(ui().comBox_lineType->currentText(), "Scan8-H2-V8-Z1-13");
}
