#pragma once

#include "MulFuncCardCMD.h"

#include <QObject>

class AuxBoard;
class PowerManagementWidget;

// Joins the power panel to the card manager: the manager's status records go to
// the panel, the card's answers to power commands are handed on by their
// command, and confirmed channel names go back to the manager.
class PowerPanelCardLink : public QObject {
    Q_OBJECT
public:
    PowerPanelCardLink(AuxBoard* board, PowerManagementWidget* panel, QObject* parent = nullptr);

    // The panel has channels 0 to 6; an answer naming another channel is ignored.
    static constexpr int kHighestChannel = 6;

private:
    void handOn(MulFuncCardCMD code, const unsigned char* data, int count);

    PowerManagementWidget* m_panel;
};
