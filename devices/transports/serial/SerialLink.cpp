/*
 * Passes frames, batches and mode changes to one ComSend port object and relays its supervisor's
 * progress and messages as the link's own signals. While a card firmware update runs, the calls
 * that send, open, close or reposition the batch turn back at refusedWhileFirmwareUpdates();
 * sendCmdPackage() stays open for the update's blocks, and a mode change is held until the update
 * ends.
 */
#include "SerialLink.h"

#include "FirmwareUpdateBusy.h"

#include <QDebug>
#include <QSettings>

// The port object is created as a child of this link, so Qt deletes it along with the link and the
// destructor has nothing to do.
SerialLink::SerialLink(const SerialPortProvider& ports, const SupervisorPeriods& periods, const AckWaits& ackWaits)
    : m_comSend(new ComSend(ports, periods, ackWaits, this))
{
    ComSendManager* supervisor = m_comSend->supervisor();
    connect(supervisor, &ReplySupervisor::signalProcessRatio, this, &SerialLink::signalProcessRatio);
    connect(supervisor, &ReplySupervisor::signalProcessFinished, this, &SerialLink::signalProcessFinished);
    connect(supervisor, &ReplySupervisor::signalInformation, this, &SerialLink::signalInformation);
    connect(m_comSend, &ComSend::signalLineLost, this, [this](const QString& told) {
        // An empty text means there is nothing to tell the operator, so no message goes out.
        if (!told.isEmpty())
            emit signalInformation(tr("Zerur"), told);
    });
}

SerialLink::~SerialLink() = default;

SerialPortProvider SerialLink::defaultPorts()
{
    QSettings settings;
    return SerialPortProvider::fromSettings(settings);
}

SupervisorPeriods SerialLink::defaultPeriods()
{
    QSettings settings;
    return SupervisorPeriods::fromSettings(settings, QStringLiteral("serialLink/replyMs"));
}

int SerialLink::sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint)
{
    if (refusedWhileFirmwareUpdates())
        return -1;
    if (selector)
        return m_comSend->writeAndWaitAck(data, int(length), command, true);
    return m_comSend->appendToBatch(data, int(length));
}

// Position 0 empties the batch; a batch emptied while it runs no longer counts as running.
void SerialLink::setStartPos(int position)
{
    if (refusedWhileFirmwareUpdates())
        return;
    m_comSend->setBatchLength(position);
}

bool SerialLink::isBatchRunning() const
{
    return m_comSend->isBatchRunning();
}

int SerialLink::multiFunction_sendPackage(const uchar* data, uint length, uchar command, uchar wait, uint)
{
    if (refusedWhileFirmwareUpdates())
        return -1;
    return m_comSend->writeMultiFunction(data, int(length), command, wait != 0);
}

void SerialLink::openCom()
{
    if (refusedWhileFirmwareUpdates())
        return;
    m_comSend->openCom();
}

void SerialLink::stopFind()
{
    if (refusedWhileFirmwareUpdates())
        return;
    m_comSend->stopFind();
}

int SerialLink::sendCmdPackage(uchar cmd, uchar* data, int len, bool sync, int address, int port, int cardIndex)
{
    // No refusal check here: the update's own blocks take this road, and a check would stop the
    // update itself.
    return m_comSend->sendCmdPackage(cmd, data, len, sync, address, port, cardIndex);
}

int SerialLink::sendCommTestPackage(const uchar* data, uint length, uchar command, uchar, uint)
{
    if (refusedWhileFirmwareUpdates())
        return -1;
    // With false as the last argument a successful call returns the frame's length, where a waited
    // sendPackage() returns the command.
    return m_comSend->writeAndWaitAck(data, int(length), command, false);
}

bool SerialLink::refusedWhileFirmwareUpdates()
{
    if (!firmwareUpdateRuns())
        return false;
    // Each call during the update is refused, but only the first one logs and tells the operator.
    if (firstRefusalOfUpdate()) {
        qWarning() << "SerialLink: nothing but the card firmware update goes out while it runs";
        emit signalInformation(tr("Zerur"), FirmwareUpdateBusy::refusal());
    }
    return true;
}

void SerialLink::setCurrentCommMode(WorkingMode workingMode, CommMode commMode)
{
    if (firmwareUpdateRuns()) {
        // A later request replaces an earlier one, so of two modes asked for during an update only
        // the second is applied.
        m_modeAfterUpdate = std::make_pair(workingMode, commMode);
        return;
    }
    m_comSend->setCurrentCommMode(workingMode, commMode);
}

void SerialLink::setFirmwareUpdateRuns(bool runs)
{
    ICommunication::setFirmwareUpdateRuns(runs);
    if (runs || !m_modeAfterUpdate)
        return;
    // The pair is copied out before the reset, and the reset keeps the end of a later update from
    // applying this mode again.
    const auto [workingMode, commMode] = *m_modeAfterUpdate;
    m_modeAfterUpdate.reset();
    m_comSend->setCurrentCommMode(workingMode, commMode);
}

void SerialLink::setUnitBoxCount(int count)
{
    m_comSend->supervisor()->setUnitBoxCount(count);
}

void SerialLink::setUnattended(bool unattended)
{
    m_comSend->supervisor()->setUnattended(unattended);
}

#include "moc_SerialLink.cpp"
