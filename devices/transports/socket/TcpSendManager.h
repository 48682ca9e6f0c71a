#pragma once

#include "ReplySupervisor.h"

// The reply supervisor of the TCP link to a player box. A box that keeps
// answering the receiving-card search in mode 6 with another sub-code is
// asked to search again. A box given up on ends no batch here and is not told
// here either: the link passes over it to the next box of its route, and names the
// boxes that did not answer, a failed send among them, when the run ends.
class TcpSendManager : public ReplySupervisor {
    Q_OBJECT
public:
    using ReplySupervisor::ReplySupervisor;

signals:
    void signalReApplyRecvCard(int mode);

protected:
    void answerArrived(int par) override;
    bool failureCounts(int /*cmd*/) const override { return false; }
    bool giveUpEndsBatch() const override { return false; }
};
