#pragma once

#include "ReplySupervisor.h"

// The reply supervisor of the serial link. The sending-card manager makes it
// quiet so that finished sends and saves arrive as signals, not as messages.
// Unless quiet, every batch the operator waits on that is given up is told, in
// words that say what failed, so that a card that fell silent never goes
// unnoticed; the player's commands are unattended and only logged.
class ComSendManager : public ReplySupervisor {
    Q_OBJECT
public:
    using ReplySupervisor::ReplySupervisor;

    void setQuiet(bool quiet) { setQuietMode(quiet); }
    bool quiet() const { return isQuiet(); }

protected:
    bool failureIsTold(int cmd) const override;
    // What failed, naming the sending card when the frame went to one.
    QString failureText(int cmd) const override;

private:
    QString whatFailed(int cmd) const;
};
