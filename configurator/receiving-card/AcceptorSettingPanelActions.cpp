// The panel's controls that reach the cards at once, and the send dialog.
#include "AcceptorSettingPanel.h"

#include "AdvancedSetup.h"
#include "BoxPhonyTypeTable.h"
#include "CentralHub.h"
#include "ClockTimer.h"
#include "ColourTemperature.h"
#include "CustomUnitBox.h"
#include "DataGroupSwapDlg.h"
#include "FirmwareUpdateRefusal.h"
#include "GuideMainPanel.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "MutilConnectCSetting.h"
#include "SendCardInfo.h"
#include "SendParaDlg.h"
#include "SendSelectMode.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"
#include "WorkingMode.h"

#include <QDebug>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int kGammaMinimum = 10;
constexpr int kGammaMaximum = 100;
constexpr int kFullBrightness = 255;
// Presses on a marked label count while each follows the last within this time.
constexpr int kClickWindowMs = 1000;
constexpr int kPressesToMark = 2;
// lastSendKind: sent to the cards, not yet stored in them.
constexpr int kSentNotStored = 1;

// Every card of every sending card and port, card by card.
constexpr SendSelectMode kEveryCard{1, 255, 255, 255, 0, 0, 0};

} // namespace

void AcceptorSettingPanel::lightLevelSliderValueChanged(int value)
{
    if (isW1Guarded())
        return;
    if (refusedWhileFirmwareUpdates()) {
        showBrightness(ui.pScrollBar_Luminance->value());
        return;
    }
    if (LedScreenBase* base = screenBase())
        base->setBrightness(value);
    showBrightness(value);
    showWarning();
}

// While a card firmware update runs on the panel's transport its senders send
// nothing and say why; a slider or list that asked goes back to what it showed before.
bool AcceptorSettingPanel::refusedWhileFirmwareUpdates()
{
    return FirmwareUpdateRefusal::refused(m_hub->firmwareUpdateRuns(), sender(), m_hub->dialogs(), this, tr("Zerur"));
}

void AcceptorSettingPanel::showBrightness(int value)
{
    if (!isW1Guarded())
        ui.lineEdit_Luminance->setText(ColourTemperature::percentText(value));
}

// Shown, not sent: the cards hold it.
void AcceptorSettingPanel::showHeldBrightness(int value)
{
    const QSignalBlocker quiet(ui.pScrollBar_Luminance);
    ui.pScrollBar_Luminance->setValue(value);
    showBrightness(value);
}

void AcceptorSettingPanel::gammaSliderValueChanged(int value)
{
    if (isW1Guarded())
        return;
    if (refusedWhileFirmwareUpdates()) {
        showGamma(ui.pScrollBar_gamma->value());
        return;
    }
    const int gamma = std::clamp(value, kGammaMinimum, kGammaMaximum);
    if (LedScreenBase* base = screenBase()) {
        // The raw-Ethernet cards take the gamma table from whatever the last send addressed.
        if (workingMode() == WorkingRawEthernet)
            base->setSendSelectmode(kEveryCard);
        base->setGammaValue(gamma);
    }
    showGamma(gamma);
    showWarning();
}

void AcceptorSettingPanel::showGamma(int value)
{
    if (!isW1Guarded())
        ui.lineEdit_gamma->setText(ColourTemperature::gammaText(std::clamp(value, kGammaMinimum, kGammaMaximum)));
}

void AcceptorSettingPanel::isCustomWidthHeight(bool isCheck)
{
    ui.editloadW->setEnabled(isCheck);
    ui.editloadH->setEnabled(isCheck);
    if (!isCheck) {
        const QSize largest = getMaxLoadSize();
        ui.editloadW->setValue(largest.width());
        ui.editloadH->setValue(largest.height());
    }
    m_isCustomLoadSize = isCheck;
}

void AcceptorSettingPanel::sendDataGroupSwap(QString order)
{
    m_dataGroupSwapPending = true;
    m_dataGroupOrder = order;
    openSendParaDlg();
}

// Every sending card's address, whatever the working mode: the send and read-back dialogs list them.
QStringList AcceptorSettingPanel::sendCardAddresses() const
{
    QStringList addresses;
    if (const QList<SendCardInfo*>* cards = m_hub->getTransmitterDeck()->getSendCardList()) {
        for (const SendCardInfo* card : *cards)
            addresses << QString::number(card->card_addr);
    }
    return addresses;
}

void AcceptorSettingPanel::openSendParaDlg()
{
    LedScreenBase* base = screenBase();
    if (!base || refusedWhileFirmwareUpdates()) {
        m_dataGroupSwapPending = false;
        return;
    }
    SendParaDlg dialog(workingMode());
    dialog.setParaGroups(m_dataGroupSwapPending);
    dialog.fillSendCards(sendCardAddresses());
    SendSelectMode selection = base->getSendSelectMode();
    dialog.setSelectRecord(&selection);
    // An update may have started while the dialog was open: the record stays as it was.
    if (dialog.exec() == QDialog::Accepted && !refusedWhileFirmwareUpdates()) {
        m_hub->getTransmitterDeck()->setCustomUnitBoxPara(m_customUnitBox.enableCustomUnitBox,
                                                           m_customUnitBox.pointList);
        base->setSendSelectmode(selection);
        sendChosenGroup(selection.paraType);
    }
    m_dataGroupSwapPending = false;
}

void AcceptorSettingPanel::sendChosenGroup(int kind)
{
    LedScreenBase* base = screenBase();
    switch (kind) {
    case SendParaDlg::AllParameters:
        sendParameter();
        ui.pScrollBar_Luminance->setValue(kFullBrightness);
        sendToOtherListedCards();
        break;
    case SendParaDlg::ScreenParameters:
        setParaFromUI();
        fixGreyAndRefresh();
        base->setBasicScreenParameters();
        ui.pScrollBar_Luminance->setValue(kFullBrightness);
        break;
    case SendParaDlg::ReceiveCardPosition:
        base->clearUnitBoxInfoList();
        applyConnection();
        base->setRecvCardPosition();
        break;
    case SendParaDlg::RoutingType:
        setParaFromUI();
        fixGreyAndRefresh();
        base->SetRowPythonTable(&m_customUnitBox.pointList, m_customUnitBox.scanModeIndex, 2);
        break;
    case SendParaDlg::PortAndScreenParameters:
        setParaFromUI();
        fixGreyAndRefresh();
        base->setPortDataGroup(portDataGroupText());
        ui.pScrollBar_Luminance->setValue(kFullBrightness);
        break;
    default:
        sendParameter();
        sendToOtherListedCards();
        break;
    }
}

// The dialog edits the current record in place; only an accepted one refreshes the figures.
void AcceptorSettingPanel::openAdvancedSetup()
{
    LedScreenBase* base = screenBase();
    UnitBoxPara* record = base ? base->getCurrentUnitboxPara() : nullptr;
    if (!record)
        return;
    AdvancedSetup dialog;
    dialog.setAdvanceValue(record);
    if (dialog.exec() == QDialog::Accepted)
        slotLoadSizeChange(0);
}

// The dialog edits the panel's custom unit-box record in place; an accepted trace
// selects its scan mode and the custom scan type of that mode.
void AcceptorSettingPanel::openCustomUnitBoxDlg()
{
    CustomUnitBox dialog(this);
    dialog.setDialogs(m_hub->dialogs());
    for (int item = 0; item < ui.ScanModeComboBox->count(); ++item)
        dialog.addScanMode(ui.ScanModeComboBox->itemText(item));
    dialog.setCustomUnitBox(&m_customUnitBox);
    if (dialog.exec() != QDialog::Accepted || !m_customUnitBox.enableCustomUnitBox)
        return;
    ui.ScanModeComboBox->setCurrentIndex(m_customUnitBox.scanModeIndex);
    selectLineTypeById(BoxPhonyTypeTable::kCustomScanTable);
}

// The dialog's send button sends at once, to every card; the operator's own
// selection comes back afterwards.
void AcceptorSettingPanel::openDataGroupSwapSetup()
{
    LedScreenBase* base = screenBase();
    if (!base)
        return;
    const SendSelectMode saved = base->getSendSelectMode();
    base->setSendSelectmode(kEveryCard);
    DataGroupSwapDlg dialog(this);
    dialog.setDialogs(m_hub->dialogs());
    dialog.setSwapEnabled(m_dataGroupSwapEnable);
    dialog.loadSequence(m_dataGrpArry);
    connect(&dialog, &DataGroupSwapDlg::sendData, this, &AcceptorSettingPanel::sendDataGroupSwap);
    if (dialog.exec() == QDialog::Accepted) {
        m_dataGroupSwapEnable = dialog.isSwapEnabled();
        m_dataGrpArry = dialog.sequenceText();
    }
    base->setSendSelectmode(saved);
}

void AcceptorSettingPanel::openIntelligentSettingGuidePanel()
{
    runGuide(GuideMainPanel::Intelligent);
}

void AcceptorSettingPanel::openQuicklySettingGuidePanel()
{
    LedScreenBase* base = screenBase();
    const QList<UnitBoxPara*>* cards = base ? base->getUniboxList() : nullptr;
    if (!cards || cards->isEmpty()) {
        m_hub->dialogs().information(nullptr, tr("Zerur"),
                                     workingMode() == WorkingPlayerBoxW1
                                         ? tr("Found no W1 card, can not be set!")
                                         : tr("Found no receiving card, can not be set!"));
        return;
    }
    runGuide(GuideMainPanel::Quick);
}

// The wizard edits the manager's current record; the scan settings are shown
// again from it afterwards.
void AcceptorSettingPanel::runGuide(int guideKind)
{
    {
        GuideMainPanel guide(this, guideKind);
        if (workingMode() == WorkingPlayerBoxW1)
            guide.m_recvCardId = m_recvIdW1;
        guide.exec();
    }
    if (guideKind == GuideMainPanel::Quick)
        m_hub->getMediaCrateManager()->setSmartSettingFlas(false);
    setScanFromPara();
}

void AcceptorSettingPanel::setClock(const IClock& clock)
{
    m_clock = &clock;
    if (m_clickTimer)
        m_clickTimer->setClock(clock);
}

bool AcceptorSettingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.btnSendCard) {
        // A W1 send that finishes while "SendToHW" has the focus refreshes the box list.
        MediaCrate* boxes = m_hub->getMediaCrateManager();
        if (event->type() == QEvent::FocusIn)
            connect(boxes, &MediaCrate::signalSendNetDataOKW1, this, &AcceptorSettingPanel::slotSendParaOKW1,
                    Qt::UniqueConnection);
        else if (event->type() == QEvent::FocusOut)
            disconnect(boxes, &MediaCrate::signalSendNetDataOKW1, this, &AcceptorSettingPanel::slotSendParaOKW1);
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui.label_2)
            countClick(ui.label_2, m_clickCountE);
        else if (watched == ui.label_4)
            countClick(ui.label_4, m_clickCountC);
    }
    return false;
}

void AcceptorSettingPanel::countClick(QLabel* label, int& count)
{
    if (++count == kPressesToMark) {
        count = 0;
        label->setStyleSheet(QStringLiteral("color:red;"));
    }
    if (!m_clickTimer) {
        m_clickTimer = new ClockTimer(*m_clock, this);
        connect(m_clickTimer, &ClockTimer::timeout, this, &AcceptorSettingPanel::checkMouseClick);
    }
    m_clickTimer->start(kClickWindowMs);
}

void AcceptorSettingPanel::checkMouseClick()
{
    m_clickCountE = 0;
    m_clickCountC = 0;
    if (m_clickTimer)
        m_clickTimer->stop();
    ui.label_2->setStyleSheet(QStringLiteral("color:black;"));
    ui.label_4->setStyleSheet(QStringLiteral("color:black;"));
}

void AcceptorSettingPanel::closeEvent(QCloseEvent* event)
{
    if (m_lastSendKind == kSentNotStored) {
        enum Answer { Yes, No, Cancel };
        const int answer = m_hub->dialogs().choice(
            nullptr, tr("WARAING"), tr("Parameter is not saved to the hardware, you want to save now?"),
            {tr("Yes"), tr("No"), tr("Cancel")}, Yes, dialogs::IDialogs::Icon::Warning);
        if (answer == Yes) {
            // Refused during a card firmware update: the panel stays open to store them after it.
            // Saved once: a parameter file that cannot be written is told once.
            if (storeRefusedWhileFirmwareUpdates())
                event->ignore();
            else if (!sendSettingToAcceptor())
                saveAllParameters();
        } else if (answer != No) {
            // Cancel, or the box closed without an answer: the panel stays open.
            event->ignore();
        }
    }
    emit stopCheckConnect();
}
