#pragma once

#include "ReplySupervisor.h"

// The reply supervisor of the serial link. The sending-card manager makes it
// quiet so that the ends of sends and saves arrive as signals, not as messages.
// Every batch in which a card did not answer ends with its account, in words
// that say what failed, so that a card that fell silent never goes unnoticed:
// told to the operator, handed to a quiet batch's caller, logged for the player's.
class ComSendManager : public ReplySupervisor {
    Q_OBJECT
public:
    using ReplySupervisor::ReplySupervisor;

    void setQuiet(bool quiet) { setQuietMode(quiet); }
    bool quiet() const { return isQuiet(); }

protected:
    bool failureCounts(int cmd) const override;
    // What failed, naming the sending card when the frame went to one.
    QString failureText(int cmd) const override;

private:
    QString whatFailed(int cmd) const;
};
