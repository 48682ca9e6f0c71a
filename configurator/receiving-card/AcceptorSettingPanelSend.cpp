/*
 * Sends the panel's settings to the receiving cards, stores them, and reads them back. Sending and
 * storing first write the panel into the current record through prepareRecordToSend, then judge
 * the refresh rate, and only then call the screen base. Raw Ethernet storing skips that path and
 * saves files alone. A read-back runs the other way: the operator picks cards in a dialog, the
 * manager announces the end by a signal, and loadReadbackPara shows the record in the panel.
 * m_lastSendKind and m_readbackKind remember which operation was started last.
 */
#include "AcceptorSettingPanel.h"
#include "CentralHub.h"
#include "GreyTiming.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "LedScreenManager.h"
#include "MediaCrate.h"
#include "MutilConnectCSetting.h"
#include "ReadbackScreenParaDlg.h"
#include "RecvCardPosInoListInSend.h"
#include "SendCardInfo.h"
#include "SendSelectMode.h"
#include "SendingBoardSetting.h"
#include "TransmitterDeck.h"
#include "WorkingMode.h"

#include <QSpinBox>

namespace {

// Below this refresh rate the picture flickers to the eye.
constexpr int kLowestRefresh = 120;

// Each name is translated with its quotation marks, as translators see it.
QString quotedSettingNames()
{
    return QObject::tr("\"Serial rate\"") + QObject::tr("\"Gray Mode\"") + QObject::tr("\"Load Width\"");
}

} // namespace

bool AcceptorSettingPanel::hasW1Cards() const
{
    // A missing list and an empty one both count as no cards.
    const QList<UnitBoxPara*>* cards = m_hub->getMediaCrateManager()->getUniboxList();
    return cards && !cards->isEmpty();
}

void AcceptorSettingPanel::showW1WidthRefused()
{
    m_hub->dialogs().information(this, tr("WARAING"),
                                 QObject::tr("It's not support this width, please amend") + quotedSettingNames()
                                     + QObject::tr("to the appropriate value!"));
}

// Runs before the record is touched, so a refused width leaves the record as it was. Each refusal
// has already been told to the operator when false comes back.
bool AcceptorSettingPanel::checkW1LoadWidth()
{
    if (!hasW1Cards()) {
        m_hub->dialogs().information(nullptr, QObject::tr("Zerur"),
                                     QObject::tr("Found no W1 card, can not send parameter!"));
        return false;
    }
    // A static scan has no line groups to divide the width between.
    const int lines = getScanLineCount();
    // This return also keeps the division below from dividing by zero.
    if (lines <= 0) {
        showW1WidthRefused();
        return false;
    }
    // Whole groups only: a line height of 32 at 16 scan lines gives 2 groups, and a height of 40
    // would also give 2.
    const uint groups = uint(getLineHeight()) / uint(lines);
    const auto width = quint16(ui.spinBoxScreenWidth->text().toInt());
    // The typed width becomes a width class first, which is then fitted to the number of groups.
    // Class 0 means nothing fits; any other class must still pass the timing check.
    const quint16 widthClass = GreyTiming::fittingWidthClassW1(GreyTiming::sendWidthClassW1(width), groups);
    if (widthClass == 0 || !checkTimingW1(widthClass, uchar(groups))) {
        showW1WidthRefused();
        return false;
    }
    return true;
}

bool AcceptorSettingPanel::checkResolutionFitsPc()
{
    // Only the sending card mode is judged here. Other modes pass, and so does a screen whose port
    // or card list is missing.
    if (workingMode() != WorkingSendingCard)
        return true;
    LedScreenBase* base = screenBase();
    const QList<RecvCardPosInoListInSend>* ports = base ? base->getRecvCardPosInoListInSend() : nullptr;
    const QList<SendCardInfo*>* sendCards = base ? base->getSendCardList() : nullptr;
    if (!ports || !sendCards)
        return true;
    for (const RecvCardPosInoListInSend& port : *ports) {
        for (const SendCardInfo* sendCard : *sendCards) {
            // A port is compared with the sending card of its own address; a port whose address is
            // not in the list is not judged.
            if (sendCard->card_addr != port.sendNum)
                continue;
            // The room is what remains right of and below the sending card's start. With a PC
            // width of 1920 and a start x of 100, 1820 remain: a receiving card at 1700 that is
            // 128 wide ends at 1828 and is refused, while one ending exactly at 1820 passes.
            const int width = int(sendCard->pc_screen_width) - int(sendCard->screen_xpos);
            const int height = int(sendCard->pc_screen_height) - int(sendCard->screen_ypos);
            for (const RecvCardPosInfo& card : port.recvCardList) {
                if (card.startX + card.width > width || card.startY + card.height > height) {
                    m_hub->dialogs().information(
                        this, tr("WARAING"),
                        QObject::tr("LED Screen resolution is bigger than PC resolution(%1*%2), please amend")
                            .arg(width)
                            .arg(height));
                    return false;
                }
            }
        }
    }
    return true;
}

// Common first step of sending and storing. The panel goes into the record before the connection
// is applied and the load figures are worked out again, so the checks that follow judge the new
// values.
void AcceptorSettingPanel::prepareRecordToSend()
{
    setParaFromUI();
    if (LedScreenBase* base = screenBase())
        base->clearUnitBoxInfoList();
    applyConnection();
    slotLoadSizeChange();
}

bool AcceptorSettingPanel::refreshHighEnough()
{
    // W1 has no refresh figure to pass here; sendParameter judges its timing through
    // checkW1LoadWidth instead.
    if (workingMode() == WorkingPlayerBoxW1)
        return true;
    // The argument 1 asks for the refresh rate as the result. Exactly 120 passes, 119 is refused.
    if (slotLoadSizeChange(1) >= kLowestRefresh)
        return true;
    m_hub->dialogs().information(this, tr("WARAING"),
                                 QObject::tr("Visual refresh rate is too low, please amend") + quotedSettingNames()
                                     + QObject::tr("to the appropriate value!"));
    return false;
}

void AcceptorSettingPanel::hideWarningUnlessFailed(int result)
{
    // A result of -1 means the call failed, so the warning stays up as long as the cards lack the
    // panel's values.
    if (ui.label_warning->isVisible() && result != -1)
        setWarningVisible(false);
}

void AcceptorSettingPanel::sendParameter()
{
    const int mode = workingMode();
    if (mode == WorkingPlayerBoxW1 && !checkW1LoadWidth())
        return;
    prepareRecordToSend();
    // The refresh rate is asked first, so at most one message appears. A refusal here comes after
    // the record has taken the panel's values, but before anything goes to the cards.
    if (!refreshHighEnough() || !checkResolutionFitsPc())
        return;
    m_lastSendKind = 1;
    LedScreenBase* base = screenBase();
    // The sending cards get their own parameters first; if that step returns false, the receiving
    // cards are sent nothing.
    if (mode == WorkingSendingCard && m_sendingBoardPage) {
        const int selected = base ? base->getSendSelectMode().sendCardIndex : SendSelectMode::kEvery;
        if (!m_sendingBoardPage->sendParameterToCards(selected))
            return;
    } else if (mode == WorkingRawEthernet) {
        // The print size is updated before the signal, so that listeners find the new area.
        m_hub->getLedScreenManager()->updatePrintSize();
        emit printAreaChanged();
    }
    if (!base)
        return;
    // The custom box points are handed over before SetUnitBoxPara, in whose result the warning is
    // then judged.
    base->setCustomUnitBoxPara(m_customUnitBox.enableCustomUnitBox, m_customUnitBox.pointList);
    hideWarningUnlessFailed(base->SetUnitBoxPara());
}

void AcceptorSettingPanel::sendToOtherListedCards()
{
    if (workingMode() == WorkingSendingCard && m_sendingBoardPage)
        m_sendingBoardPage->sendParameterToOtherCards();
}

// Returns true exactly where saveAllParameters has run: raw Ethernet, and the sending card mode
// after its store. Player boxes get false even after SaveUnitBoxPara, so false does not prove that
// nothing was stored.
bool AcceptorSettingPanel::sendSettingToAcceptor()
{
    const int mode = workingMode();
    if (mode == WorkingPlayerBoxW1 && !hasW1Cards()) {
        m_hub->dialogs().information(nullptr, QObject::tr("Zerur"),
                                     QObject::tr("Found no W1 card, can not save parameter!"));
        return false;
    }
    // Returns before the firmware and refresh checks, since no card is written in this mode.
    if (mode == WorkingRawEthernet) {
        applyConnection();
        saveAllParameters();
        m_lastSendKind = 2;
        return true;
    }
    if (storeRefusedWhileFirmwareUpdates())
        return false;
    prepareRecordToSend();
    if (!refreshHighEnough())
        return false;
    m_lastSendKind = 2;
    LedScreenBase* base = screenBase();
    if (!base)
        return false;
    // The result decides only about the warning; in the sending card mode the files are saved
    // whatever it was.
    hideWarningUnlessFailed(base->SaveUnitBoxPara());
    if (mode != WorkingSendingCard)
        return false;
    saveAllParameters();
    return true;
}

// Raw Ethernet's "SaveToHW" writes the files alone: nothing reaches the cards.
bool AcceptorSettingPanel::storeRefusedWhileFirmwareUpdates()
{
    return workingMode() != WorkingRawEthernet && refusedWhileFirmwareUpdates();
}

void AcceptorSettingPanel::screenParaReadback()
{
    if (refusedWhileFirmwareUpdates())
        return;
    const int mode = workingMode();
    // The player boxes answer no read-back: said, rather than a dialog that reads nothing.
    if (mode == WorkingPlayerBox || mode == WorkingPlayerBoxW1) {
        m_hub->dialogs().information(nullptr, QObject::tr("Zerur"),
                                     QObject::tr("The receiving cards behind player boxes are not read back."));
        return;
    }
    auto* dialog = new ReadbackScreenParaDlg(mode);
    dialog->fillSendCards(sendCardAddresses());
    LedScreenBase* base = screenBase();
    // A local copy that the dialog works on. It reaches the manager only after acceptance, so
    // cancelling leaves the previous selection in force.
    SendSelectMode selection = base ? base->getSendSelectMode() : SendSelectMode();
    dialog->setSelectRecord(&selection);
    // An update may have started while the dialog was open.
    if (dialog->exec() == QDialog::Accepted && base && !refusedWhileFirmwareUpdates()) {
        base->setSendSelectmode(selection);
        // Kind 2 is what lets loadReadbackPara go on from its message to showing the record.
        m_readbackKind = 2;
        // The managers end a read-back inside a frame tick or a reply: the operator
        // is told after it, while the pictures go on.
        const auto afterTheStep = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        // The unique connection matters because this runs at each read-back: without it a second
        // one would report its success twice.
        if (mode == WorkingSendingCard)
            connect(m_hub->getTransmitterDeck(), &TransmitterDeck::readbackParaFinish, this,
                    &AcceptorSettingPanel::loadReadbackPara, afterTheStep);
        else if (mode == WorkingRawEthernet) {
            LedScreenManager* manager = m_hub->getLedScreenManager();
            connect(manager, &LedScreenManager::readbackParaFinish, this, &AcceptorSettingPanel::loadReadbackPara,
                    afterTheStep);
            connect(manager, &LedScreenManager::readbackParaFailed, this, &AcceptorSettingPanel::readbackFailed,
                    afterTheStep);
        }
        // Comes after the connections, so that a read-back ending at once is still heard.
        base->readScreenParaBack(uchar(m_readbackKind));
    }
    // Reached whether the dialog was accepted or cancelled, so it is freed in both cases.
    dialog->deleteLater();
}

void AcceptorSettingPanel::readbackFailed()
{
    m_hub->dialogs().information(nullptr, QObject::tr("Zerur"),
                                 QObject::tr("Read back Error: the receiving card did not answer!"));
}

void AcceptorSettingPanel::loadReadbackPara()
{
    m_hub->dialogs().information(nullptr, QObject::tr("Zerur"), QObject::tr("Read back success!"));
    if (m_readbackKind != 2)
        return;
    // The custom box is switched off in the panel and in the manager before the record is fetched,
    // as the record read back now describes the box.
    m_customUnitBox.enableCustomUnitBox = false;
    const UnitBoxPara* record = nullptr;
    if (workingMode() == WorkingSendingCard) {
        TransmitterDeck* deck = m_hub->getTransmitterDeck();
        deck->setCustomUnitBoxPara(false, m_customUnitBox.pointList);
        // The sending card mode takes its record from the transmitter deck, raw Ethernet from the
        // screen manager. Either may be null, and then the panel keeps what it shows.
        record = deck->getSendUnitBox();
    } else {
        LedScreenManager* manager = m_hub->getLedScreenManager();
        manager->setCustomUnitBoxPara(false, m_customUnitBox.pointList);
        record = manager->getCurrentUnitboxPara();
    }
    if (record) {
        // Set before setUIFromPara, which works out the load size on its way through
        // showScanAndClock.
        m_loadSizeFromRecord = true;
        setUIFromPara(record);
        update();
    }
}
