#pragma once

#include "ReplySupervisor.h"

// The reply supervisor of the TCP link to a player box. A box that keeps
// answering the receiving-card search in mode 6 with another sub-code is
// asked to search again.
class TcpSendManager : public ReplySupervisor {
    Q_OBJECT
public:
    using ReplySupervisor::ReplySupervisor;

signals:
    void signalReApplyRecvCard(int mode);

protected:
    void answerArrived(int par) override;
};
