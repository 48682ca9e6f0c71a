#pragma once

#include "AuxBoard.h"
#include "PowerManagementWidget.h"

#include <QObject>

// What the multi-function card dialog does for its power page, until that dialog
// exists: the card manager's status records go to the panel, the card's answers
// are handed on by their command, and confirmed channel names go to the manager.
class PowerPanelCardLink : public QObject {
public:
    PowerPanelCardLink(AuxBoard* board, PowerManagementWidget* panel)
    {
        connect(board, &AuxBoard::signalRefreshcurrentFuncCard, panel, &PowerManagementWidget::m_slotGetRefreshData);
        connect(board, &AuxBoard::signalReturnOperatorRet, this,
                [panel](MulFuncCardCMD code, unsigned char* data, int count) { handOn(panel, code, data, count); });
        connect(panel, &PowerManagementWidget::signalUpdateRemark, this,
                [board, panel] { board->updatePowerRemark(panel->powerRemark()); });
    }

private:
    static void handOn(PowerManagementWidget* panel, MulFuncCardCMD code, const unsigned char* data, int count)
    {
        if (count <= 0)
            return;
        switch (code) {
        case SingleRelayState:
            if (data[0] != 0)
                panel->setChannelState(data[2], data[1] != 0);
            break;
        case TimingTaskList:
            panel->sendTaskListOK();
            break;
        case TimingTaskSwitchClose:
            panel->taskSwitchCloseOK(data[1]);
            break;
        case TimingTaskSwitchReset:
            panel->taskSwitchResetOK();
            break;
        default:
            break;
        }
    }
};
