/*
 * Ties one chosen Ethernet adapter to the two threads that receive and send on it. Callers name an
 * adapter, and followChosenAdapter() compares that name with the system's interfaces, opens or
 * closes the adapter and reports the outcome through tell(). A timer repeats this check, so a lost
 * link closes the adapter and a returning one opens it again. Commands and pictures are handed to
 * the image thread, while questions about adapters go to the directory. While a card firmware
 * update runs, sendPackage() refuses foreign commands and a change to another adapter is refused.
 */
#include "RawEtherLink.h"

#include "CommandFrame.h"
#include "FirmwareUpdateBusy.h"
#include "ImageSendThread.h"
#include "MacText.h"
#include "PcapDeviceList.h"
#include "RawEtherLog.h"
#include "RecvPackageThread.h"
#include "SystemNetInterfaceTable.h"

namespace {

// The default is built just when the caller gave none, so a table or list passed in replaces the
// system's completely.
template <typename Interface, typename Default>
std::unique_ptr<Interface> orDefault(std::unique_ptr<Interface> given)
{
    return given ? std::move(given) : std::make_unique<Default>();
}

} // namespace

RawEtherLink::RawEtherLink(std::unique_ptr<INetInterfaceTable> interfaces,
                           std::unique_ptr<ICaptureDeviceList> captureDevices, int linkWatchMs, QObject* parent)
    : QObject(parent)
    , m_directory(orDefault<INetInterfaceTable, SystemNetInterfaceTable>(std::move(interfaces)),
                  orDefault<ICaptureDeviceList, PcapDeviceList>(std::move(captureDevices)))
{
    // The built-in address serves until adoptAdapterInUse() reads that of an opened adapter.
    m_adapter.setOwnAddress(m_localAddress);
    InitHardware();

    // One watch timer, restarted by every check, however often the check is called.
    m_linkWatch.setSingleShot(true);
    m_linkWatch.setInterval(linkWatchMs);
    connect(&m_linkWatch, &QTimer::timeout, this, &RawEtherLink::checkNetDevice);
    // Nothing is opened here: the first check comes after linkWatchMs, unless a caller asks for
    // one earlier.
    m_linkWatch.start();

    m_recvThread = new RecvPackageThread(m_adapter);
    connect(m_recvThread, &RecvPackageThread::sendFrameSignal, this, &RawEtherLink::sendNetFrameSignal);
    m_imageThread = new ImageSendThread(m_adapter);
    // The progress window locks every other window while it shows: the blocks of a
    // card firmware update, whose own window follows them, do not put it up.
    connect(m_imageThread, &ImageSendThread::signalProcessRatio, this, [this](int max, int ratio) {
        if (!firmwareUpdateRuns())
            emit signalProcessRatio(max, ratio);
    });
    connect(m_imageThread, &ImageSendThread::signalProcessFinished, this, &RawEtherLink::signalProcessFinished);
}

// Both threads were given a reference to m_adapter, so they must be gone before the members are
// destroyed. Disconnecting them first keeps their later signals from reaching this object while it
// is being taken down.
RawEtherLink::~RawEtherLink()
{
    m_recvThread->stop();
    m_recvThread->disconnect();
    delete m_recvThread;
    m_imageThread->disconnect();
    delete m_imageThread; // ends its thread
}

int RawEtherLink::sendPackage(const uchar* data, uint length, uchar command, uchar card, uint extra)
{
    if (refusedWhileFirmwareUpdates(command))
        return -1;
    return m_imageThread->queueCommand(data, length, command, card, extra);
}

// The update's blocks wait in the command queue until they are sent: any other
// command would take their room, and its answer could reach the update.
bool RawEtherLink::refusedWhileFirmwareUpdates(uchar command)
{
    if (!firmwareUpdateRuns())
        return false;
    if (command == CommandFrame::kFirmwareBlock || command == CommandFrame::kFirmwareStart
        || command == CommandFrame::kFirmwareMarker)
        return false;
    // The command is refused each time; firstRefusalOfUpdate() decides only whether the operator
    // is told.
    if (firstRefusalOfUpdate()) {
        qCWarning(lcRawEther) << "nothing but the card firmware update goes out while it runs";
        emit signalInformation(tr("Zerur"), FirmwareUpdateBusy::refusal());
    }
    return true;
}

int RawEtherLink::waitingCommands() const
{
    return m_imageThread->waitingCommands();
}

QString RawEtherLink::sendCommandNow(const uchar* data, uint length, uchar command, uchar card, uint extra)
{
    return sentNowOrWhy(m_imageThread->sendCommandNow(data, length, command, card, extra));
}

QString RawEtherLink::sendCommandFirst(const uchar* data, uint length, uchar command, uchar card, uint extra)
{
    return sentNowOrWhy(
        m_imageThread->sendCommandNow(data, length, command, card, extra, ImageSendThread::Unsent::KeptFirst));
}

// The link's own state explains a failure better than a result number, so it is asked first. The
// number is reported when that state has nothing to say, for example when the adapter counts as
// sending but refused this frame. The text is in English whatever the window's language.
QString RawEtherLink::sentNowOrWhy(int result) const
{
    if (result == PcapAdapter::Sent)
        return {};
    const QString why = problem(false);
    if (!why.isEmpty())
        return why;
    return result == PcapAdapter::NotOpen ? QStringLiteral("no network adapter is open for sending")
                                          : QStringLiteral("the network adapter refused the frame (%1)").arg(result);
}

int RawEtherLink::InitHardware()
{
    return m_directory.enumerate();
}

int RawEtherLink::getNetcardStatus(QVector<NetIfRecord>& records) const
{
    return m_directory.interfaceTable(records);
}

int RawEtherLink::matchmac(const QString& mac) const
{
    return m_directory.matchMac(mac);
}

QString RawEtherLink::getMACAdress(const QString& adapterName) const
{
    return m_directory.macOfInterface(adapterName);
}

QString RawEtherLink::getNetCardMac(const QString& deviceText) const
{
    return m_directory.macOfDeviceText(deviceText);
}

bool RawEtherLink::getNetCardStatus(const QString& adapterName) const
{
    return m_directory.interfaceUp(adapterName);
}

int RawEtherLink::getCurrectNetcardStatus(int i) const
{
    return m_directory.linkOf(i);
}

int RawEtherLink::chosenAdapterLink() const
{
    return m_directory.linkOfInterface(m_chosen);
}

int RawEtherLink::getValidNetcardCount() const
{
    return m_directory.validCount();
}

QString RawEtherLink::noAdapterReason() const
{
    return noAdapterText(true);
}

QString RawEtherLink::noAdapterText(bool translated) const
{
    const char* source = noAdapterSource();
    if (!source)
        return {};
    const QString text = translated ? tr(source) : QString::fromLatin1(source);
    // One of the texts has a place for the count; calling arg() on the others would make Qt warn
    // about a missing argument.
    return text.contains(QLatin1String("%1")) ? text.arg(m_directory.ethernetCount()) : text;
}

// The tests go from the general cause to the particular, and each relies on those before it: a
// negative device count means the listing failed, 0 that it found nothing. The texts are returned
// untranslated so that noAdapterText() can use them for both the window and the log.
const char* RawEtherLink::noAdapterSource() const
{
    if (m_directory.validCount() > 0)
        return nullptr;
    if (m_directory.deviceCount() < 0)
        return QT_TR_NOOP("No network adapter: the adapters cannot be listed for sending (this program needs the right "
                          "to capture and send raw frames).");
    if (m_directory.deviceCount() == 0)
        return QT_TR_NOOP("No network adapter: none can be opened for sending (this program needs the right to "
                          "capture and send raw frames).");
    if (m_directory.ethernetCount() == 0)
        return QT_TR_NOOP("No network adapter: this computer has no Ethernet adapter.");
    return QT_TR_NOOP("No network adapter: of the Ethernet adapters here (%1), none is up and reaches 100 Mbit/s.");
}

int RawEtherLink::getNetIndex(int i) const
{
    return m_directory.captureIndex(i);
}

QString RawEtherLink::getNetDevName(int i) const
{
    // Two steps: position i among the valid adapters gives a capture index, and that index gives
    // the device's text.
    return m_directory.deviceText(m_directory.captureIndex(i));
}

int RawEtherLink::getNetDevNum() const
{
    // Capture indexes shift, so the name is looked up anew. The index remembered from the last
    // opening, 0 before any, serves when the name is not listed.
    const int listed = m_directory.findDevice(m_chosen);
    return listed >= 0 ? listed : m_adapterInUse;
}

int RawEtherLink::getNetDevFixNum() const
{
    return m_directory.positionOf(m_directory.findValid(m_chosen));
}

QString RawEtherLink::getCurrectNetDevName() const
{
    return m_chosen;
}

void RawEtherLink::getLocalHostMac(uchar* out) const
{
    // The caller's buffer must have room for six bytes; a null pointer is ignored.
    if (out)
        std::copy(m_localAddress, m_localAddress + sizeof m_localAddress, out);
}

void RawEtherLink::setLoadNetDevName(const QString& name)
{
    if (adapterKeptForUpdate(name))
        return;
    // Cleared before the names are compared: naming the adapter that was taken automatically makes
    // it a real choice without closing it.
    m_taken = false;
    if (name == m_chosen)
        return;
    closeAdapter();
    m_chosen = name;
    // Forgetting the last state lets the next check report again, even if the new adapter has the
    // same trouble as the old one, such as both being missing.
    m_told = Told::Nothing;
}

// The saved index is kept in the file for older programs only: capture indexes
// change with the adapters' links, so the name alone says which adapter it is.
void RawEtherLink::initNetWorkLoad(int)
{
    followChosenAdapter();
}

void RawEtherLink::networkDevicesOpen(int i)
{
    if (i < 0) {
        // An empty name differs from any chosen one, so reopening is refused during an update too.
        if (adapterKeptForUpdate(QString()))
            return;
        // Closing also forgets the interface index, without which followChosenAdapter() would find
        // the adapter already open and leave it alone.
        closeAdapter();
        followChosenAdapter();
    } else if (i < m_directory.validCount()) {
        chooseAdapter(AdapterDirectory::adapterNameOf(getNetDevName(i)));
    }
}

// A missing adapter or one without a link can be chosen as well, so true means that the choice was
// accepted, not that the adapter is open.
bool RawEtherLink::chooseAdapter(const QString& name)
{
    if (name.isEmpty() || m_directory.usabilityOf(name) == AdapterDirectory::NotEthernet
        || adapterKeptForUpdate(name))
        return false;
    setLoadNetDevName(name);
    followChosenAdapter();
    return true;
}

// The rest of an update's blocks and its end marker go where its start went.
bool RawEtherLink::adapterKeptForUpdate(const QString& asked) const
{
    // Asking for the adapter already chosen is no change and passes, even during an update.
    if (!firmwareUpdateRuns() || asked == m_chosen)
        return false;
    qCWarning(lcRawEther) << "the adapter stays" << m_chosen << "while a card firmware update runs, not" << asked;
    return true;
}

QString RawEtherLink::adapterProblem() const
{
    return problem(true);
}

QString RawEtherLink::problem(bool translated) const
{
    // This text depends on the directory's counts, not on the state alone, so problemSource() has
    // none for it.
    if (m_told == Told::NoneListed)
        return noAdapterText(translated);
    const char* source = problemSource(m_told);
    if (!source)
        return {};
    const QString text = translated ? tr(source) : QString::fromLatin1(source);
    // The texts for states without a chosen adapter have no place for a name, so arg() is skipped.
    return m_chosen.isEmpty() ? text : text.arg(m_chosen);
}

const char* RawEtherLink::problemSource(Told state)
{
    switch (state) {
    case Told::NothingChosen:
        return QT_TR_NOOP("No network adapter is chosen, and none has a link: nothing is sent.");
    case Told::ChoiceNeeded:
        return QT_TR_NOOP("No network adapter is chosen: nothing is sent until the adapter of the LED hardware is "
                          "chosen in Display Settings.");
    case Told::Missing:
        return QT_TR_NOOP("The network adapter %1 is missing: nothing is sent until it is back.");
    case Told::NotEthernet:
        return QT_TR_NOOP("%1 is not an Ethernet adapter: nothing is sent on it.");
    case Told::LinkDown:
        return QT_TR_NOOP("The network adapter %1 has no link: nothing is sent until its link is back.");
    case Told::CannotOpen:
        return QT_TR_NOOP("The network adapter %1 cannot be opened for sending (this program needs the right to "
                          "capture and send raw frames): nothing is sent.");
    case Told::Nothing:
    case Told::Sending:
    case Told::NoneListed:
        break;
    }
    return nullptr;
}

// Safe to call repeatedly: an adapter already open on the same interface stays open, and an
// unchanged state is not reported again. With nothing chosen, takeTheOnlyAdapterWithLink() may set
// m_chosen and call back here, which then takes the path for a chosen adapter.
void RawEtherLink::followChosenAdapter()
{
    if (m_chosen.isEmpty()) {
        takeTheOnlyAdapterWithLink();
        return;
    }
    int ifIndex = -1;
    const AdapterDirectory::Usability usability = m_directory.usabilityOf(m_chosen, &ifIndex);
    if (usability != AdapterDirectory::Usable) {
        // Closing resets m_openIfIndex, so an adapter that failed to open is tried again after its
        // link has gone and come back.
        closeAdapter();
        tell(usability == AdapterDirectory::Missing       ? Told::Missing
             : usability == AdapterDirectory::NotEthernet ? Told::NotEthernet
                                                          : Told::LinkDown);
        return;
    }
    // An adapter removed and made again under its name is another interface;
    // one that could not be opened is tried again once its link came back.
    if (ifIndex == m_openIfIndex && (m_open || m_told == Told::CannotOpen)) {
        tell(m_open ? Told::Sending : Told::CannotOpen);
        return;
    }
    // Reached on the first attempt, after a close, or when the interface index changed, say from 7
    // to 9 because the adapter was made again under its name.
    tell(openChosen(ifIndex) ? Told::Sending : Told::CannotOpen);
}

bool RawEtherLink::openChosen(int ifIndex)
{
    closeAdapter();
    // Stored before opening, so that a failed attempt is remembered too and not repeated at every
    // check. It must follow closeAdapter(), which sets it to -1.
    m_openIfIndex = ifIndex;
    if (m_adapter.open(m_chosen) != 0)
        return false;
    m_open = true;
    const int captureIndex = m_directory.findDevice(m_chosen);
    if (captureIndex >= 0)
        m_adapterInUse = captureIndex;
    adoptAdapterInUse();
    return true;
}

void RawEtherLink::closeAdapter()
{
    // Reset even when nothing is open, because a failed opening leaves its index here.
    m_openIfIndex = -1;
    if (!m_open)
        return;
    m_adapter.close();
    m_open = false;
}

void RawEtherLink::tell(Told state)
{
    if (state == m_told)
        return;
    // Must be set before problem() is called, which builds its text from m_told. For Sending that
    // text is empty, which tells listeners that the trouble is over.
    m_told = state;
    if (state == Told::Sending)
        qCInfo(lcRawEther, "sending on the network adapter %s", qPrintable(m_chosen));
    else
        qCWarning(lcRawEther, "%s", qPrintable(problem(false)));
    emit adapterProblemChanged(problem(true));
}

void RawEtherLink::adoptAdapterInUse()
{
    uchar address[8];
    // With fewer than six bytes read, m_localAddress keeps its former value, and that is what the
    // adapter is given.
    if (MacText::parse(m_directory.macOfInterface(m_chosen), address, sizeof address) >= 6)
        std::copy(address, address + sizeof m_localAddress, m_localAddress);
    m_adapter.setOwnAddress(m_localAddress);
}

// On a computer with two networks, the first with a link may well be the office's:
// frames that switches flood to every port go nowhere the user did not choose.
void RawEtherLink::takeTheOnlyAdapterWithLink()
{
    // The lists are read anew at each check while nothing is chosen, so an adapter plugged in
    // later can be found.
    InitHardware();
    const QStringList withLink = m_directory.ethernetWithLink();
    if (withLink.isEmpty()) {
        tell(Told::NothingChosen);
        return;
    }
    if (withLink.size() > 1) {
        tell(Told::ChoiceNeeded);
        return;
    }
    // Its link alone does not list it: the list of adapters to choose from may be empty.
    if (m_directory.findValid(withLink.first()) < 0) {
        // If noAdapterSource() finds a reason, there is no adapter to choose from and that reason
        // is told; otherwise another adapter is listed and the user is asked to choose.
        tell(noAdapterSource() ? Told::NoneListed : Told::ChoiceNeeded);
        return;
    }
    // Set before followChosenAdapter() runs, which would otherwise find no name and come straight
    // back here. m_chosen stays set, so later checks follow this adapter even if others gain a
    // link.
    m_chosen = withLink.first();
    m_taken = true;
    qCInfo(lcRawEther, "no network adapter was chosen: %s, the only Ethernet adapter with a link, is taken",
           qPrintable(m_chosen));
    followChosenAdapter();
}

void RawEtherLink::refreshNetDevice()
{
    followChosenAdapter();
}

void RawEtherLink::checkNetDevice()
{
    refreshNetDevice();
    // Restarting after the check measures the interval from its end, and a check called by hand
    // postpones the next timed one.
    m_linkWatch.start();
}

// Both threads are told to pause before the lists are rebuilt and to go on afterwards. The chosen
// adapter is not reopened here.
void RawEtherLink::updateNetDevList()
{
    m_imageThread->setEnabled(false);
    m_recvThread->setRunFlag(false);
    InitHardware();
    m_imageThread->setEnabled(true);
    m_recvThread->setRunFlag(true);
}

void RawEtherLink::setFindStart()
{
    if (m_recvThread->isRunning())
        return;
    // Raised before the start, since an earlier updateNetDevList() or stop may have left the flag
    // otherwise.
    m_recvThread->setRunFlag(true);
    m_recvThread->start();
}

void RawEtherLink::setFindStop()
{
    if (m_recvThread->isRunning())
        m_recvThread->stop();
}

void RawEtherLink::setRecvBufA(uchar* destination, int length, bool exact)
{
    m_recvThread->buffers().copyA(destination, length, exact);
}

void RawEtherLink::setRecvBufB(uchar* destination, int length, bool exact)
{
    m_recvThread->buffers().copyB(destination, length, exact);
}

void RawEtherLink::slotSendScreenImage(QImage* picture)
{
    m_imageThread->takePicture(picture);
}

void RawEtherLink::slotSendPictureRows(std::shared_ptr<IPictureRows> rows)
{
    // The reference is moved on, so the link itself does not keep the rows alive.
    m_imageThread->takeRows(std::move(rows));
}

void RawEtherLink::addExitImage(QImage* picture)
{
    m_imageThread->takeLastPicture(picture);
}

bool RawEtherLink::hasUnwrittenFrames() const
{
    return m_imageThread->isSending();
}

void RawEtherLink::setIsExit(bool exit)
{
    m_imageThread->setIsExit(exit);
}

void RawEtherLink::setImageThreadLocked()
{
    m_imageThread->lock();
}

void RawEtherLink::setImageThreadUnLocked()
{
    m_imageThread->unlock();
}

#include "moc_RawEtherLink.cpp"
