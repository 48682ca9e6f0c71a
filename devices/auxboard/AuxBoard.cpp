/*
 * Turns commands for multi-function cards into frames and passes them to the bound transport.
 * prepareSendCMD picks a sender by command code, the sender lays out the payload, sendCmdPackage
 * adds the MAC and address and builds the frame, and sendPackage routes it by comm mode. Most
 * senders to a card also raise the busy flag that lets a reply in. The comm mode has to be set
 * before the transport is bound, because binding connects the serial signals only in a serial
 * mode. The card MAC set last is the target of all commands but the searches for cards.
 */
#include "AuxBoard.h"

#include "AdapterDirectory.h"
#include "CardMacText.h"
#include "FirmwareUpdateBusy.h"
#include "RawEtherLink.h"
#include "SerialLink.h"

#include <QDebug>
#include <QRegularExpression>

#include <cstring>

namespace {

const uchar kEveryCard[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr uchar kEveryAddress = 0xFF;
const QString kCaptureDeviceMark = QStringLiteral("NPF");

// The adapter name inside a capture device text: the first word that contains
// the capture device mark, without "Device";
// failing that, the interface name of a text as the raw-Ethernet transport
// lists it ("1. eth0 (description)"), which is how adapters are named here.
QString adapterNameIn(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Each word is a copy because remove() changes it in place. For example "\Device\NPF_{A}"
    // comes back as "\\NPF_{A}", with both backslashes kept.
    for (QString word : text.split(blanks, Qt::SkipEmptyParts)) {
        if (word.contains(kCaptureDeviceMark))
            return word.remove(QStringLiteral("Device"));
    }
    return AdapterDirectory::adapterNameOf(text);
}

} // namespace

AuxBoard* AuxBoard::s_instance = nullptr;

// Made on first use and without a lock, so calls have to stay on one thread. A call after
// destroyInstance() makes a new manager with empty lists.
AuxBoard* AuxBoard::instance()
{
    if (!s_instance)
        s_instance = new AuxBoard();
    return s_instance;
}

void AuxBoard::destroyInstance()
{
    delete s_instance;
    // Without this the next instance() would hand out the deleted object.
    s_instance = nullptr;
}

AuxBoard::AuxBoard()
{
    // Queued connections copy arguments through the meta-type system, so the types the signals
    // carry are registered before anything can connect.
    qRegisterMetaType<FunctionCard_detection>();
    qRegisterMetaType<MulFuncCardRefreshTimeData>("MulFuncCardRefreshTimeData");
    qRegisterMetaType<checktime_str>("checktime_str");
    qRegisterMetaType<PowerTaskEntry>("PowerTaskEntry");
    qRegisterMetaType<MulFuncCardCMD>();
}

AuxBoard::~AuxBoard() = default;

// Null when no transport is bound or it is of another kind; callers test the result before use.
SerialLink* AuxBoard::serialLink() const
{
    return dynamic_cast<SerialLink*>(m_transport);
}

RawEtherLink* AuxBoard::rawLink() const
{
    return dynamic_cast<RawEtherLink*>(m_transport);
}

void AuxBoard::setupCommunicationInterface(ICommunication* link)
{
    if (!link)
        return;
    m_transport = link;
    SerialLink* serial = serialLink();
    // The mode is looked at only here, at binding time: a switch to a serial mode afterwards
    // connects nothing until the transport is bound again.
    if (!serial || (m_commMode != CommSerialDirect && m_commMode != CommSerialViaSendCard))
        return;
    ComSend* port = serial->comSend();
    // Disconnecting first keeps a second binding of the same link from doubling the connections,
    // which would run readMyCom twice for one frame.
    disconnect(port, &ComSend::sighalApplayPar, this, &AuxBoard::readMyCom);
    disconnect(this, &AuxBoard::signalSendPagea, port, &ComSend::slotSendPackage);
    connect(port, &ComSend::sighalApplayPar, this, &AuxBoard::readMyCom);
    connect(this, &AuxBoard::signalSendPagea, port, &ComSend::slotSendPackage);
}

// Stores both modes and also passes them to a serial link. setCurrentCommModeByLoad only stores
// them and leaves the link as it is.
void AuxBoard::setCurrentCommMode(WorkingMode workingMode, CommMode commMode)
{
    setCurrentCommModeByLoad(workingMode, commMode);
    SerialLink* serial = serialLink();
    if (serial && (commMode == CommSerialDirect || commMode == CommSerialViaSendCard))
        serial->setCurrentCommMode(workingMode, commMode);
}

void AuxBoard::setCurrentCommModeByLoad(WorkingMode workingMode, CommMode commMode)
{
    m_workingMode = workingMode;
    m_commMode = commMode;
}

// Chooses the card that later commands go to. Six bytes are copied, so mac must not be null and
// may be released afterwards.
void AuxBoard::setFuncCardMac(const uchar* mac)
{
    std::memcpy(m_cardMac, mac, sizeof m_cardMac);
}

void AuxBoard::setCurrentCardMac(const uchar* mac)
{
    std::memcpy(m_spareCardMac, mac, sizeof m_spareCardMac);
}

bool AuxBoard::firmwareUpdateRuns() const
{
    return m_transport && m_transport->firmwareUpdateRuns();
}

// Prefers the MAC text kept with the found card and formats the raw bytes only when the last
// search did not list that card.
QString AuxBoard::getCurFuncCardMac() const
{
    for (const LocalMulFuncCardInfo& card : m_foundCards) {
        if (sameMac(card.info.mac, m_cardMac))
            return card.mCardMac;
    }
    return CardMacText::of(m_cardMac);
}

// Gives -1 outside raw Ethernet mode. Asking also saves the adapter in use, so this is not a pure
// getter.
int AuxBoard::getNetDevNum()
{
    RawEtherLink* raw = rawLink();
    if (m_commMode != CommRawEthernet || !raw)
        return -1;
    keepAdapterInUse(*raw);
    return raw->getNetDevNum();
}

// An adapter taken as the only one with a link is no choice: the saved one stays,
// and the next start takes afresh.
void AuxBoard::keepAdapterInUse(const RawEtherLink& raw)
{
    if (raw.adapterWasTaken())
        return;
    m_netDevNum = raw.getNetDevNum();
    const QString name = raw.getCurrectNetDevName();
    // An empty name leaves the saved one in place, though the number above has already been
    // replaced.
    if (!name.isEmpty())
        m_netDevName = name;
}

QString AuxBoard::getNetDevName()
{
    RawEtherLink* raw = rawLink();
    if (m_commMode != CommRawEthernet || !raw)
        return QString();
    // Found by its interface name: a list position is not a capture index.
    const QString name = raw->getCurrectNetDevName();
    if (name.isEmpty())
        return QString();
    keepAdapterInUse(*raw);
    const QString text = raw->getNetDevName(raw->getNetDevFixNum()).remove(QLatin1Char('\n'));
    // The list text is returned only if it names the adapter in use; otherwise the plain interface
    // name is the answer.
    return AdapterDirectory::adapterNameOf(text) == name ? text : name;
}

void AuxBoard::setNetDevName(const QString& text)
{
    const QString name = adapterNameIn(text.simplified());
    // A text in which no adapter name is recognised is kept whole rather than lost.
    m_netDevName = name.isEmpty() ? text : name;
}

void AuxBoard::stopFunctionCard()
{
    if (RawEtherLink* raw = rawLink(); raw && m_commMode == CommRawEthernet)
        raw->setFindStop();
    if (SerialLink* serial = serialLink();
        serial && (m_commMode == CommSerialDirect || m_commMode == CommSerialViaSendCard))
        serial->openCom();
    // With the flag down, replies that still arrive are no longer taken.
    m_busy = 0;
}

void AuxBoard::powerBitSet(uchar* bits, uchar channel, uchar state, int enable)
{
    if (channel > 8 || enable != 1 || state > 1)
        return;
    // Channel 3 gives the mask 0x08: state 1 turns 0x01 into 0x09, and state 0 turns it back into
    // 0x01.
    const uchar bit = uchar(1 << channel);
    *bits = state ? uchar(*bits | bit) : uchar(*bits & ~bit);
}

// What a, b and data mean depends on the command: for a task list a is the number of bytes in
// data, for a single relay a is the channel and b the state.
int AuxBoard::prepareSendCMD(int cmd, int a, int b, uchar* data)
{
    // Checked before any sender runs, so a refused command leaves the lists, the address and the
    // busy flag untouched.
    if (firmwareUpdateRuns()) {
        qWarning() << "AuxBoard: command" << Qt::hex << cmd << "refused while a card firmware update runs";
        emit signalInformation(tr("Zerur"), FirmwareUpdateBusy::refusal());
        return -1;
    }
    switch (cmd) {
    case FindSendCard:
        findSendCard(a != 0);
        return -1;
    case SendCardAudioState:
        setSendCardAudioState(a != 0, b);
        return -1;
    case FindMulFuncCard:
        return findMulFuncCard();
    case FuncCardAudioState:
        return setFuncCardAudioState(a != 0, b);
    case SingleRelayState:
        return setSingleRelayState(a, b);
    case GroupRelayState:
        return setGroupRelayState(a);
    case SingleIoState:
        return setSingleIoState(a, b);
    case GroupIoState:
        return setGroupeIoState(a);
    case SaveParaToMulFuncCard:
        return saveParaToMulFuncCard();
    case CorrectionTime:
        return setCorrectionTime(data);
    case ReadDetectionParam:
        return readDetectionParam();
    case TimingTaskList:
        return sendTimingTaskList(data, ushort(a));
    case RefreshTimingParam:
        return refreshTimingParam();
    case SensorDetection:
        return setSensorDetection(uchar(a), data, uchar(b));
    case ReadAudioStatus:
        return Readaudiostatusfun();
    case TimingTaskSwitchClose:
        return setTimingTaskswitchClose();
    case TimingTaskSwitchReset:
        return setTimingTaskSwitchReset();
    default:
        return -1;
    }
}

// Raises the flag after the send and whatever its result, so the return value alone tells whether
// the frame went out.
int AuxBoard::sendMarkingBusy(uchar cmd, const uchar* payload, int len, bool wait)
{
    const int result = sendCmdPackage(cmd, payload, len, wait, 0);
    m_busy = 1;
    return result;
}

int AuxBoard::findSendCard(bool restart)
{
    if (restart)
        m_sendCards.clear();
    // Both nibbles set to F make the address 0xFF. A call without restart keeps the cards already
    // listed and sends 0 instead of 1.
    setAddressSources(0x0F, 0x0F);
    const uchar payload = restart ? 1 : 0;
    return sendCmdPackage(FindSendCard, &payload, 1, false, 0);
}

int AuxBoard::setSendCardAudioState(bool on, int value)
{
    // The sending card's address becomes the low nibble: card 3 is addressed as 0xF3.
    setAddressSources(uchar(m_sendCardAddr), 0x0F);
    const uchar payload[2] = {uchar(on ? 1 : 0), uchar(value)};
    return sendCmdPackage(SendCardAudioState, payload, 2, false, 0);
}

// Empties the earlier results before sending, so the list holds only what this search finds. The
// flag is down while the frames go out and is raised once they are sent.
int AuxBoard::findMulFuncCard()
{
    m_foundCards.clear();
    m_repeatedMacs.clear();
    m_busy = 0;
    const int result = sendSearchFrames();
    m_busy = 1;
    return result;
}

// Over raw Ethernet one frame is enough and its result is returned. On a serial port the frames
// are handed over first and the signal at the end starts the batch, so -1 there is no sign of
// failure.
int AuxBoard::sendSearchFrames()
{
    const uchar payload[2] = {FindMulFuncCard, 0x01};
    if (m_commMode != CommSerialDirect && m_commMode != CommSerialViaSendCard)
        return sendCmdPackage(FindMulFuncCard, payload, 2, false, 0);
    if (m_transport)
        m_transport->setStartPos(0);
    if (m_commMode == CommSerialDirect) {
        setAddressSources(0x0F, 0xFF);
        sendCmdPackage(FindMulFuncCard, payload, 2, false, 0);
    } else {
        // One frame goes out for each known sending card, with address 0xF2 for card 2. With no
        // sending card listed no search frame is sent, so findSendCard has to have had its answers
        // first.
        for (const SendCardInfo& sendCard : qAsConst(m_sendCards)) {
            setAddressSources(sendCard.card_addr, 0xFF);
            sendCmdPackage(FindMulFuncCard, payload, 2, false, 0);
        }
    }
    emit signalSendPagea(0, 1);
    return -1;
}

// The same command as the search, with 0x00 in the second byte where the search has 0x01.
int AuxBoard::stopRaveRadFindMulCard()
{
    const uchar payload[2] = {FindMulFuncCard, 0x00};
    return sendCmdPackage(FindMulFuncCard, payload, 2, false, 0);
}

int AuxBoard::setFuncCardAudioState(bool on, int value)
{
    // The card expects the search code in front, not its own.
    const uchar payload[3] = {FindMulFuncCard, uchar(on ? 1 : 0), uchar(value)};
    return sendMarkingBusy(FuncCardAudioState, payload, 3);
}

int AuxBoard::setSingleRelayState(int channel, int state)
{
    const uchar payload[4] = {SingleRelayState, uchar(channel), uchar(state), 0x00};
    return sendMarkingBusy(SingleRelayState, payload, 4);
}

// Sent with the wait flag and without raising the busy flag, unlike the single relay command; the
// two IO commands do the same.
int AuxBoard::setGroupRelayState(int states)
{
    const uchar payload[2] = {GroupRelayState, uchar(states)};
    return sendCmdPackage(GroupRelayState, payload, 2, true, 0);
}

int AuxBoard::setSingleIoState(int line, int state)
{
    const uchar payload[3] = {SingleIoState, uchar(line), uchar(state)};
    return sendCmdPackage(SingleIoState, payload, 3, true, 0);
}

int AuxBoard::setGroupeIoState(int states)
{
    // The low byte goes first: states 0x0305 is sent as 0x05, 0x03.
    const uchar payload[3] = {GroupIoState, uchar(states), uchar(states >> 8)};
    return sendCmdPackage(GroupIoState, payload, 3, true, 0);
}

int AuxBoard::saveParaToMulFuncCard()
{
    const uchar payload = SaveParaToMulFuncCard;
    return sendMarkingBusy(SaveParaToMulFuncCard, &payload, 1);
}

// time has to point to seven bytes, which follow the command code in the payload; null is refused
// with -1.
int AuxBoard::setCorrectionTime(const uchar* time)
{
    if (!time)
        return -1;
    uchar payload[8] = {CorrectionTime};
    std::memcpy(payload + 1, time, 7);
    return sendMarkingBusy(CorrectionTime, payload, 8);
}

int AuxBoard::readDetectionParam()
{
    // Clears the old readings so that they cannot pass for the answer to this request.
    m_sensorReadings = FunctionCard_detection{};
    // Raised before the send here, so a reply that comes in during the send is taken too.
    m_busy = 1;
    const uchar payload = ReadDetectionParam;
    return sendCmdPackage(ReadDetectionParam, &payload, 1, false, 0);
}

int AuxBoard::sendTimingTaskList(const uchar* data, ushort n)
{
    uchar payload[MulFuncCardFrame::kBufferSize];
    // The code takes one byte of the payload, hence n + 1. The sum is an int and cannot wrap, even
    // for n = 65535. This test has to stay ahead of the copy into the fixed buffer. An empty list
    // may come with null data and sends the code alone.
    if (n + 1 > MulFuncCardFrame::kRawMaxPayload || (n > 0 && !data)) {
        qDebug() << "AuxBoard: a task list of" << n << "bytes does not fit a frame";
        return -1;
    }
    payload[0] = TimingTaskList;
    if (n > 0)
        std::memcpy(payload + 1, data, n);
    return sendMarkingBusy(TimingTaskList, payload, n + 1);
}

int AuxBoard::refreshTimingParam()
{
    m_busy = 1;
    const uchar payload = RefreshTimingParam;
    return sendCmdPackage(RefreshTimingParam, &payload, 1, false, 0);
}

int AuxBoard::setSensorDetection(uchar mode, const uchar* data, uchar)
{
    if (!data)
        return -1;
    // The mode stands first here, with no command code in front. data has to hold nine bytes, and
    // the last parameter is not used.
    uchar payload[10] = {mode};
    std::memcpy(payload + 1, data, 9);
    return sendMarkingBusy(SensorDetection, payload, 10);
}

// Shares the sensor detection command but sends a single byte instead of ten, and leaves the busy
// flag alone.
int AuxBoard::setlightsensor(uchar value)
{
    return sendCmdPackage(SensorDetection, &value, 1, false, 0);
}

int AuxBoard::Readaudiostatusfun()
{
    return sendMarkingBusy(ReadAudioStatus, nullptr, 0);
}

int AuxBoard::setTimingTaskswitchClose()
{
    return sendTimingSwitch(TimingTaskSwitchClose);
}

int AuxBoard::setTimingTaskSwitchReset()
{
    return sendTimingSwitch(TimingTaskSwitchReset);
}

int AuxBoard::sendTimingSwitch(uchar cmd)
{
    const uchar payload[2] = {cmd, 0x00};
    return sendMarkingBusy(cmd, payload, 2);
}

// Remembers the two halves of the address byte for addressFor. They stay set until the next call,
// so a later command that falls back on them gets the last sender's values.
void AuxBoard::setAddressSources(uchar low, uchar high)
{
    m_addressLow = low;
    m_addressHigh = high;
}

// A command to one card goes where the card is, by its own record: behind the
// sending card that relayed its search answer (any of that card's ports), or to
// every address on a direct line, as the search does, so that it does not
// depend on what was searched last or whether anything was searched since a
// restart. Searches, sending-card commands and a card not listed take the
// address their sender set.
uchar AuxBoard::addressFor(uchar cmd)
{
    // Only the low four bits of each half survive: low 0x02 with high 0xFF gives 0xF2.
    const uchar set = uchar((m_addressHigh << 4) | (m_addressLow & 0x0F));
    // Relies on the numeric order of the codes: a new command to one card has to lie in this range
    // to be addressed by the card's record.
    const bool toOneCard = cmd > FindMulFuncCard && cmd <= TimingTaskSwitchReset;
    if (!toOneCard)
        return set;
    if (m_commMode == CommSerialDirect)
        return kEveryAddress;
    // The record is looked up only behind sending cards; over raw Ethernet card stays null and the
    // set address is used.
    const LocalMulFuncCardInfo* card = m_commMode == CommSerialViaSendCard ? foundCardWithCurrentMac() : nullptr;
    // The high nibble F stands for any port, so a card found behind sending card 2 is reached at
    // 0xF2.
    return card ? uchar(0xF0 | (card->mSendCardAddr & 0x0F)) : set;
}

int AuxBoard::sendCmdPackage(uchar cmd, const uchar* payload, int len, bool wait, uint extra)
{
    const uchar* mac = cmd == FindMulFuncCard ? kEveryCard : m_cardMac;
    // The frame is built in the one m_frame member, so each command overwrites the frame before
    // it. A negative length means the payload did not fit, and nothing is sent.
    const int length = m_frame.build(m_commMode, cmd, mac, addressFor(cmd), payload, len);
    if (length < 0) {
        qDebug() << "AuxBoard: the payload of command" << Qt::hex << cmd << "does not fit a frame";
        return -1;
    }
    return sendPackage(m_frame.data(), uint(length), cmd, wait ? 1 : 0, extra);
}

int AuxBoard::sendPackage(const uchar* frame, uint len, uchar cmd, uchar wait, uint extra)
{
    if (!m_transport)
        return -1;
    switch (m_commMode) {
    case CommRawEthernet:
        // The send itself goes through the general interface, so a transport that is not a
        // RawEtherLink still sends, just without this call.
        if (RawEtherLink* raw = rawLink())
            raw->setFindStart();
        return m_transport->sendPackage(frame, len, cmd, wait, extra);
    case CommSerialDirect:
    case CommSerialViaSendCard: {
        SerialLink* serial = serialLink();
        if (!serial)
            return -1;
        if (m_commMode == CommSerialDirect) {
            // Set again before each direct send, so the link is in this mode whatever it was set
            // to in between. extra is dropped on a direct line and passed on only behind sending
            // cards.
            serial->setCurrentCommMode(WorkingAuxCard, CommSerialDirect);
            extra = 0;
        } else {
            qDebug() << "-----------AuxBoard::sendPackage";
        }
        // Comes before each send, so no caller has to open the port first.
        serial->openCom();
        return serial->multiFunction_sendPackage(frame, len, cmd, wait, extra);
    }
    default:
        return -1;
    }
}

#include "moc_AuxBoard.cpp"
