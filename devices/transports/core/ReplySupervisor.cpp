#include "ReplySupervisor.h"

#include <QDebug>
#include <QTime>
#include <QTimerEvent>

#include <algorithm>

namespace {

enum Command {
    NoCommand = 0, // none yet, or a send or save batch was reported
    SearchSendCard = 0x80,
    SearchRecvCard = 0x81,
    LongWrite = 0x82,
    SendAll = 0x8E,
    SaveAll = 0x8F,
    Test = 0x95,
    LongTest = 0x96,
    Quiet = 0x97,
    LinkCheck = 0xF1
};

constexpr int kAnyCardNibble = 0x0F;

} // namespace

ReplySupervisor::ReplySupervisor(const SupervisorPeriods& periods, QObject* parent)
    : QObject(parent)
    , m_periods(periods)
{
}

void ReplySupervisor::slotStartTime(int start, int pageLen, int /*time*/, int cmd, int mode, int address)
{
    settleEveryCardFrame();
    m_cmd = cmd;
    m_mode = mode;
    if (start == 0) {
        m_batchClose = NoCommand;
        m_closeAnswered = false;
        m_batchUnattended = m_unattended;
        m_answeredCards.clear();
        m_goneOnWithout.clear();
    }
    if (cmd == SendAll || cmd == SaveAll) {
        m_batchClose = cmd;
        m_closeAnswered = false;
    }
    if (reportsProgress())
        emit signalProcessRatio(0, 0);
    m_start = start;
    m_pageLen = pageLen;
    m_address = address;
    const bool everyCard = address != kAnyAddress && (address & kAnyCardNibble) == kAnyCardNibble;
    m_everyCardFrame = everyCard;
    m_unheard = everyCard ? m_listedCards - m_goneOnWithout : QSet<int>();
    m_heardOne = false;
    m_heardOnFrame.clear();
    m_resendCount = 0;
    qDebug() << metaObject()->className() << "slotStartTime record:" << Qt::hex << cmd << mode;
    restartTimer(m_periods.replyMs);
    m_resendAllowed = true;
}

void ReplySupervisor::slotReceEnter(int enter, int par, int len, int address)
{
    qDebug() << metaObject()->className() << "slotReceEnter record:" << Qt::hex << m_cmd << m_mode
             << "return:" << enter << par;
    if (enter == m_cmd)
        answerArrived(par);
    if (!addressAnswers(m_address, address))
        return;
    noteHeard(enter, address);
    const bool awaited = othersAwaited(enter, address);
    // An acknowledgement names a command in its sub-code; whichever it names, the
    // card has the frame in hand, and sending it again would start it anew: also
    // on a frame to every card while other cards are still awaited.
    if (enter == kAcknowledge) {
        if (isSupervising())
            acknowledged();
    } else if (!awaited && enter == m_cmd && m_cmd != NoCommand) {
        // Also while idle: a late answer still asks for the frame behind the one it answers.
        answered(len);
    }
}

void ReplySupervisor::slotReceFinish()
{
    emit signalProcessFinished();
    m_timer.stop();
    if (m_cmd == SearchRecvCard)
        qDebug() << metaObject()->className() << "slotReceFinish apply_end:"
                 << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) << "enterMode:" << m_mode;
    const int closing = m_batchClose;
    m_batchClose = NoCommand;
    m_closeAnswered = false;
    if (closing != NoCommand)
        m_cmd = NoCommand;
    tellAccount(closing);
}

void ReplySupervisor::tellAccount(int closing)
{
    settleEveryCardFrame();
    // A card passed over still missed the commands that count after it: no success then.
    if (m_silentCards.isEmpty() && m_missed.isEmpty() && m_unconfirmed.isEmpty()) {
        if (closing != NoCommand)
            reportClose(closing);
        forgetBatch();
        return;
    }
    QStringList lines;
    const QString through = wentThrough(closing);
    if (!through.isEmpty())
        lines << through;
    lines << silentAccount();
    forgetBatch();
    reportFailure(lines.join(QLatin1Char('\n')));
}

void ReplySupervisor::reportFailure(const QString& account)
{
    if (toldInAMessage()) {
        emit signalInformation(tr("Zerur"), account);
        return;
    }
    // Nobody here waits on it: the log keeps what the player's command missed.
    if (m_batchUnattended)
        qWarning("%s: a batch for the player ended short:\n%s", metaObject()->className(), qUtf8Printable(account));
    emit signalBatchFailed(account);
}

// The cards that answered every frame of the batch meant for them; where the link
// does not tell the cards, whether the closing command went through.
QString ReplySupervisor::wentThrough(int closing) const
{
    QList<int> cards = m_answeredCards.values();
    for (const Silent& silent : m_silentCards)
        cards.removeAll(silent.card);
    for (const int card : m_missed.keys() + m_unconfirmed.keys())
        cards.removeAll(card);
    std::sort(cards.begin(), cards.end());
    if (cards.isEmpty())
        return closing == NoCommand ? QString() : tr("The rest went through.");
    QStringList numbers;
    for (const int card : qAsConst(cards))
        numbers << QString::number(card);
    const QString list = numbers.join(QStringLiteral(", "));
    return closing == SaveAll ? tr("Saved in full by sending card %1.").arg(list)
                              : tr("Sent in full to sending card %1.").arg(list);
}

QString ReplySupervisor::silentAccount() const
{
    QStringList lines;
    for (const Silent& silent : m_silentCards)
        lines << silent.text;
    for (auto it = m_missed.cbegin(); it != m_missed.cend(); ++it) {
        const QString list = commandList(it.value());
        lines << (it.key() == kAnyCardNibble ? tr("Not sent to the sending cards: %1").arg(list)
                                             : tr("Not sent to sending card %1: %2").arg(it.key()).arg(list));
    }
    // Frames to every card went out on the line: the card did not answer them.
    for (auto it = m_unconfirmed.cbegin(); it != m_unconfirmed.cend(); ++it)
        lines << tr("Not answered by sending card %1: %2").arg(it.key()).arg(commandList(it.value()));
    return lines.join(QLatin1Char('\n'));
}

QString ReplySupervisor::commandList(const QList<int>& commands)
{
    QStringList texts;
    for (const int command : commands)
        texts << QStringLiteral("0x") + QString::number(command, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    return texts.join(QStringLiteral(", "));
}

// A search or a link test shows what answered in its own findings: one the cards
// did not get is no failure of the batch.
void ReplySupervisor::missed(int card, const QList<int>& commands)
{
    for (const int command : commands)
        noteCommand(m_missed, card, command);
}

void ReplySupervisor::noteCommand(QMap<int, QList<int>>& byCard, int card, int command) const
{
    if (!failureCounts(command))
        return;
    QList<int>& list = byCard[card & kAnyCardNibble];
    if (!list.contains(command))
        list << command;
}

void ReplySupervisor::noteHeard(int enter, int address)
{
    if (m_everyCardFrame && address != kAnyAddress && (enter == kAcknowledge || enter == m_cmd))
        m_heardOnFrame << (address & kAnyCardNibble);
}

// A frame to every card that some card answered reached the line: each card gone on
// without that did not answer it too is named as not having answered it.
void ReplySupervisor::settleEveryCardFrame()
{
    if (!m_everyCardFrame || m_heardOnFrame.isEmpty())
        return;
    m_everyCardFrame = false;
    for (const int card : qAsConst(m_goneOnWithout)) {
        if (!m_heardOnFrame.contains(card))
            noteCommand(m_unconfirmed, card, m_cmd);
    }
}

void ReplySupervisor::forgetBatch()
{
    QList<int> missed = m_silentCommands;
    for (const QList<int>& commands : qAsConst(m_missed))
        missed += commands;
    for (const QList<int>& commands : qAsConst(m_unconfirmed))
        missed += commands;
    m_silentCards.clear();
    m_silentCommands.clear();
    m_missed.clear();
    m_unconfirmed.clear();
    m_everyCardFrame = false;
    emit signalBatchEnded(missed);
}

void ReplySupervisor::reportClose(int closing)
{
    const bool told = toldInAMessage();
    if (closing == SendAll) {
        if (told)
            emit signalInformation(tr("Zerur"), tr("Send Succeed!"));
        else
            emit signalSendOK();
    } else {
        if (told)
            emit signalInformation(tr("Zerur"), tr("Save Succeed!"));
        else
            emit signalSaveOK();
    }
}

QString ReplySupervisor::abandon(const QString& why)
{
    if (!isSupervising()) {
        forgetBatch();
        return why;
    }
    m_timer.stop();
    m_resendCount = 0;
    qWarning("%s: the link is gone during command 0x%02x; the batch is cut short", metaObject()->className(), m_cmd);
    m_goesOn = false;
    emit signalSendErr(m_cmd);
    m_goesOn = false;
    const int closed = m_closeAnswered ? m_batchClose : NoCommand;
    m_batchClose = NoCommand;
    m_closeAnswered = false;
    emit signalProcessFinished();
    settleEveryCardFrame();
    const bool cutShort = !m_missed.isEmpty() || !m_silentCards.isEmpty() || !m_unconfirmed.isEmpty();
    const QString account = cutShort ? tr("The batch was cut short.") + QLatin1Char('\n') + silentAccount() : QString();
    forgetBatch();
    if (!cutShort && closed != NoCommand)
        reportClose(closed);
    return tellLoss(why, account);
}

// The operator hears of the loss in the link's message, with what it cut short; the
// caller of a quiet batch gets the account. Nobody here waits on an unattended
// batch: the loss goes once to the log and, with the account, to its caller, never
// into a message.
QString ReplySupervisor::tellLoss(const QString& why, const QString& account)
{
    const QString told = account.isEmpty() ? why : why + QLatin1Char('\n') + account;
    if (toldInAMessage())
        return told;
    if (!m_batchUnattended) {
        if (!account.isEmpty())
            reportFailure(account);
        return why;
    }
    if (account.isEmpty())
        qWarning("%s: %s", metaObject()->className(), qUtf8Printable(why));
    else
        reportFailure(told);
    return QString();
}

void ReplySupervisor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
        resendOrGiveUp();
    else
        QObject::timerEvent(event);
}

bool ReplySupervisor::reportsProgress() const
{
    if (m_batchUnattended)
        return false;
    switch (m_cmd) {
    case Test:
        return m_mode == 1 || m_mode == 2;
    case SearchRecvCard:
        return m_mode == 2 || m_mode == 6;
    case SearchSendCard:
    case Quiet:
        return false;
    default:
        return !m_quiet;
    }
}

int ReplySupervisor::acknowledgedWaitMs() const
{
    switch (m_cmd) {
    case SendAll:
    case LongWrite:
    case LongTest:
        return m_periods.longWaitMs;
    case SearchRecvCard:
        return m_mode == 2 ? m_periods.longWaitMs : m_periods.replyMs;
    case SaveAll:
        return (m_unitBoxCount + 2) * m_periods.perCardMs;
    default:
        return m_periods.replyMs;
    }
}

bool ReplySupervisor::addressAnswers(int request, int reply)
{
    if (request == kAnyAddress || reply == kAnyAddress || (request & 0x0F) == kAnyCardNibble)
        return true;
    return (request & 0x0F) == (reply & 0x0F);
}

void ReplySupervisor::setListedCards(const QList<int>& cards)
{
    m_listedCards.clear();
    for (const int card : cards)
        m_listedCards << (card & kAnyCardNibble);
}

QList<int> ReplySupervisor::unheardCards() const
{
    if (!m_heardOne)
        return {};
    QList<int> cards = m_unheard.values();
    std::sort(cards.begin(), cards.end());
    return cards;
}

bool ReplySupervisor::othersAwaited(int enter, int address)
{
    if (m_unheard.isEmpty() || address == kAnyAddress || (enter != kAcknowledge && enter != m_cmd))
        return false;
    const int card = address & kAnyCardNibble;
    m_heardOne = true;
    m_answeredCards << card;
    m_unheard.remove(card);
    return !m_unheard.isEmpty();
}

void ReplySupervisor::acknowledged()
{
    // The card will answer when done: wait for that, and do not send again.
    const int waitMs = acknowledgedWaitMs();
    qDebug() << metaObject()->className() << "EnterRece return: waiting" << waitMs << "ms";
    restartTimer(waitMs);
    m_resendAllowed = false;
}

void ReplySupervisor::answered(int len)
{
    if (m_cmd == SearchRecvCard && m_mode == 2 && len != 9 && len != 18)
        return;
    m_timer.stop();
    if (m_cmd == m_batchClose)
        m_closeAnswered = true;
    if (m_address != kAnyAddress && (m_address & kAnyCardNibble) != kAnyCardNibble)
        m_answeredCards << (m_address & kAnyCardNibble);
    emit signalSendPagea(m_start + m_pageLen, 1);
}

void ReplySupervisor::runOutWait()
{
    if (m_timer.isActive())
        resendOrGiveUp();
}

void ReplySupervisor::resendOrGiveUp()
{
    const bool neverResent = m_cmd == LinkCheck && m_mode == 5;
    if (m_resendCount < kMaxResends && m_resendAllowed && !neverResent) {
        ++m_resendCount;
        emit signalSendPagea(m_start, 0);
        return;
    }
    giveUp();
}

void ReplySupervisor::giveUp()
{
    m_timer.stop();
    m_resendCount = 0;
    const int cmd = m_cmd;
    const bool counts = failureCounts(cmd);
    qWarning("%s: no answer to command 0x%02x (mode %d), given up", metaObject()->className(), cmd, m_mode);
    m_goesOn = false;
    emit signalSendErr(cmd);
    if (m_goesOn) {
        passOver(cmd, counts);
        return;
    }
    // A send or save whose closing frame was answered went through all the same.
    const int closed = m_closeAnswered && giveUpEndsBatch() ? m_batchClose : NoCommand;
    m_batchClose = NoCommand;
    m_closeAnswered = false;
    // The batch is over: the progress window hides, so that the message is seen
    // and the window takes input again.
    if (giveUpEndsBatch())
        emit signalProcessFinished();
    if (counts)
        noteSilent(cmd);
    tellAccount(closed);
}

void ReplySupervisor::passOver(int cmd, bool counts)
{
    m_goesOn = false;
    // The cards a frame to every card went on without are named with what they missed.
    if (!unheardCards().isEmpty()) {
        m_goneOnWithout += m_unheard;
        m_unheard.clear();
        counts = false;
    } else if (m_address != kAnyAddress) {
        // Nor do the frames to every card that follow wait for a card passed over.
        m_goneOnWithout << (m_address & kAnyCardNibble);
    }
    // A closing frame the card did not take closes nothing.
    if (cmd == m_batchClose && !m_closeAnswered)
        m_batchClose = NoCommand;
    if (counts)
        noteSilent(cmd);
    emit signalSendPagea(m_start + m_pageLen, 1);
}

void ReplySupervisor::noteSilent(int cmd)
{
    m_silentCommands << cmd;
    const QString text = failureText(cmd);
    const bool named = m_address != kAnyAddress && (m_address & kAnyCardNibble) != kAnyCardNibble;
    const int card = named ? m_address & kAnyCardNibble : kAnyAddress;
    for (const Silent& silent : qAsConst(m_silentCards)) {
        if (silent.text == text)
            return;
    }
    m_silentCards << Silent{text, card};
}

bool ReplySupervisor::failureCounts(int cmd) const
{
    return cmd == SendAll;
}

QString ReplySupervisor::failureText(int /*cmd*/) const
{
    return tr("Send Error!");
}

void ReplySupervisor::restartTimer(int periodMs)
{
    m_timer.start(periodMs, this);
}

#include "moc_ReplySupervisor.cpp"
