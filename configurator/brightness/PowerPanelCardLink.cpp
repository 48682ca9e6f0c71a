/*
 * Status records go straight to the panel, while command answers pass through handOn, which picks
 * the panel's handler by command and unpacks the bytes it needs. Commands without a case are
 * ignored.
 */
#include "PowerPanelCardLink.h"

#include "AuxBoard.h"
#include "PowerManagementWidget.h"

PowerPanelCardLink::PowerPanelCardLink(AuxBoard* board, PowerManagementWidget* panel, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
{
    connect(board, &AuxBoard::signalRefreshcurrentFuncCard, panel, &PowerManagementWidget::m_slotGetRefreshData);
    // With this object as context, the connection ends when the link is destroyed.
    connect(board, &AuxBoard::signalReturnOperatorRet, this,
            [this](MulFuncCardCMD code, unsigned char* data, int count) { handOn(code, data, count); });
    connect(panel, &PowerManagementWidget::signalUpdateRemark, this,
            [board, panel] { board->updatePowerRemark(panel->powerRemark()); });
}

// data points into the manager's reply buffer, which is larger than any reply.
void PowerPanelCardLink::handOn(MulFuncCardCMD code, const unsigned char* data, int count)
{
    // An answer without bytes confirms nothing, whatever its command.
    if (count <= 0)
        return;
    switch (code) {
    case SingleRelayState:
        // Byte 0 must be nonzero, byte 1 is the new state and byte 2 the channel: 1, 0, 3 shows
        // channel 3 as off.
        if (data[0] != 0 && data[2] <= kHighestChannel)
            m_panel->setChannelState(data[2], data[1] != 0);
        break;
    case TimingTaskList:
        m_panel->sendTaskListOK();
        break;
    case TimingTaskSwitchClose:
        m_panel->taskSwitchCloseOK(data[1]);
        break;
    case TimingTaskSwitchReset:
        m_panel->taskSwitchResetOK();
        break;
    default:
        break;
    }
}

#include "moc_PowerPanelCardLink.cpp"
