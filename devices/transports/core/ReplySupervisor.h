#pragma once

#include "SupervisorPeriods.h"

#include <QBasicTimer>
#include <QObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

// Supervises a batch of device frames, one frame outstanding at a time: asks
// for the next frame when the answer to the current one arrives, re-sends a
// frame that gets no answer four times, then gives up. Every batch ends with
// signalProcessFinished, one given up after signalSendErr, so that whoever
// shows its progress stops waiting. A card that acknowledges with 0x98 gets a
// longer wait and no re-send. Only an answer to the last supervised command
// (and, where the link tells it, from the addressed card) moves the batch on,
// even once it is idle. A send or save batch is reported as such when it ends,
// also when short commands queued behind its closing frame went out after it.
// A batch started unattended has no operator waiting in this program: it shows
// no progress. A transport that passes over a card that did not answer goes on
// with the next frame.
//
// Where the sending cards on the line are listed, a frame to every card is
// answered only once each listed card answered or acknowledged it; the first
// acknowledgement already ends its re-sends. Given up on with some of them heard,
// the batch goes on past the others, each named in its account. With no list,
// any card's answer counts.
//
// Every batch ends with one true account, whoever waits on it: a batch in which
// a card did not answer never reports success, and its account says the cards
// that got all of theirs, each card that did not answer and the commands it
// missed, and each card gone on without that did not answer a frame to every
// card that went out after. The operator's batch tells it in a message; a quiet
// batch hands it to its caller (signalBatchFailed) and an unattended one logs it
// as well.
class ReplySupervisor : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxResends = 4;
    static constexpr int kAcknowledge = 0x98;
    static constexpr int kAnyAddress = -1;

    explicit ReplySupervisor(const SupervisorPeriods& periods = {}, QObject* parent = nullptr);

    void setUnitBoxCount(int count) { m_unitBoxCount = count; }
    int unitBoxCount() const { return m_unitBoxCount; }
    bool isSupervising() const { return m_timer.isActive(); }
    // While set, the batches that start are unattended (the player's commands).
    void setUnattended(bool unattended) { m_unattended = unattended; }
    bool unattended() const { return m_unattended; }

    // Whether a reply from reply address comes from the card a request to
    // request address went to: the low nibble names the sending card, 0xF every
    // card; kAnyAddress on either side matches.
    static bool addressAnswers(int request, int reply);

    // The sending cards on the line, by their nibbles (empty: not known).
    void setListedCards(const QList<int>& cards);
    // The listed cards not yet heard from on the frame to every card out now, when
    // another listed card was: those the batch goes on without.
    QList<int> unheardCards() const;

public slots:
    // A supervised frame went out: its offset, length, (unused) time, command
    // byte, first payload byte and address byte (kAnyAddress when not known).
    void slotStartTime(int start, int pageLen, int time, int cmd, int mode, int address);
    // An answer came in: its command, sub-code, total length and address byte
    // (kAnyAddress when the link does not tell).
    void slotReceEnter(int enter, int par, int len, int address);
    // No frame follows in the batch.
    void slotReceFinish();
    // The link is gone, for the reason why: a batch still supervised ends as failed
    // at once, without a message of its own. Returns what the link tells the
    // operator: why, and what the operator's batch was cut short of; empty when
    // nobody here waits on the batch (an unattended one: logged and handed to its
    // caller instead).
    QString abandon(const QString& why);
    // Told by the transport before it passes over or drops a card's frames: the
    // commands of the batch that this card (the low nibble of its address byte)
    // does not get. Those that count are told with the batch's account.
    void missed(int card, const QList<int>& commands);
    // Called by the transport while it handles signalSendErr: it passes over the
    // card the frame went to, and the batch goes on with the next frame.
    void goOn() { m_goesOn = true; }
    // The wait for an answer to the frame out now ends as when its time has passed:
    // what a test does in place of waiting out a silent peer.
    void runOutWait();

signals:
    void signalSendPagea(int start, int mode);
    void signalSendErr(int err);
    void signalProcessRatio(int done, int total);
    void signalProcessFinished();
    void signalSendOK();
    void signalSaveOK();
    // A quiet or unattended batch ended without a card's answer: its account.
    void signalBatchFailed(const QString& account);
    // Every batch's end, with the commands some card did not take (empty: none).
    void signalBatchEnded(const QList<int>& missedCommands);
    // What the operator is told in a message box; the application shows it.
    void signalInformation(const QString& title, const QString& text);

protected:
    void timerEvent(QTimerEvent* event) override;

    // Quiet: the ends of send and save batches are signalled, not told.
    void setQuietMode(bool quiet) { m_quiet = quiet; }
    bool isQuiet() const { return m_quiet; }

    // Every answer naming the last supervised command, also after its batch ended.
    virtual void answerArrived(int /*par*/) {}
    // Whether a card given up on in cmd is named in the batch's account: here in
    // a send alone. A transport that names its silent peers itself says no.
    virtual bool failureCounts(int cmd) const;
    // How the account names it.
    virtual QString failureText(int cmd) const;
    // Whether a batch given up on is over, so that the progress window stops
    // waiting; a transport that goes on to other peers tells the end itself.
    virtual bool giveUpEndsBatch() const { return true; }
    // The address byte of the frame supervised now (kAnyAddress when not known).
    int supervisedAddress() const { return m_address; }

    int m_resendCount = 0;
    int m_cmd = 0;
    int m_mode = 0;

private:
    bool reportsProgress() const;
    int acknowledgedWaitMs() const;
    void acknowledged();
    void answered(int len);
    // Notes a listed card's answer to a frame to every card; whether others are still awaited.
    bool othersAwaited(int enter, int address);
    void resendOrGiveUp();
    void giveUp();
    void passOver(int cmd, bool counts);
    void noteSilent(int cmd);
    // Adds command to card's list in byCard, where a failure in it counts.
    void noteCommand(QMap<int, QList<int>>& byCard, int card, int command) const;
    // Notes a card's answer or acknowledgement to the frame to every card out now.
    void noteHeard(int enter, int address);
    // The frame to every card out now is done with: names the cards gone on without
    // that did not answer it.
    void settleEveryCardFrame();
    static QString commandList(const QList<int>& commands);
    // The end of a batch: its success, or the account of what went through, then
    // each card that did not answer and what it did not get.
    void tellAccount(int closing);
    // Where a failed batch's account goes: a message, or the caller and the log.
    void reportFailure(const QString& account);
    // Where a lost link's why and the account of the batch it cut short go; what the link tells.
    QString tellLoss(const QString& why, const QString& account);
    bool toldInAMessage() const { return !m_quiet && !m_batchUnattended; }
    QString silentAccount() const;
    QString wentThrough(int closing) const;
    void reportClose(int closing);
    // Tells the batch's end with what was missed in it, and forgets that.
    void forgetBatch();
    void restartTimer(int periodMs);

    SupervisorPeriods m_periods;
    QBasicTimer m_timer;
    int m_start = 0;
    int m_pageLen = 0;
    int m_address = kAnyAddress;
    // The send or save command met in the batch now written, reported at its end,
    // and whether its frame was answered.
    int m_batchClose = 0;
    bool m_closeAnswered = false;
    bool m_unattended = false;
    bool m_batchUnattended = false;
    bool m_resendAllowed = true;
    int m_unitBoxCount = 1;
    bool m_quiet = false;
    bool m_goesOn = false;
    // What the account says of the cards passed over in the batch, with the card
    // each names (kAnyAddress: none).
    struct Silent {
        QString text;
        int card;
    };
    QList<Silent> m_silentCards;
    // The commands each card did not get, by the card's nibble.
    QMap<int, QList<int>> m_missed;
    // The commands to every card that went out and that each card gone on without
    // did not answer, by the card's nibble.
    QMap<int, QList<int>> m_unconfirmed;
    // The commands given up on in the batch.
    QList<int> m_silentCommands;
    // The sending cards that answered a frame of the batch, by their nibble.
    QSet<int> m_answeredCards;
    QSet<int> m_listedCards;
    // On a frame to every card: the listed cards not heard from, whether one was, and
    // the cards the batch went on without (no longer awaited in it).
    QSet<int> m_unheard;
    bool m_heardOne = false;
    QSet<int> m_goneOnWithout;
    // Whether the frame out now goes to every card, and the cards heard on it.
    bool m_everyCardFrame = false;
    QSet<int> m_heardOnFrame;
};
