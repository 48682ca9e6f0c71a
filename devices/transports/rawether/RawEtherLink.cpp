#include "RawEtherLink.h"

#include "ImageSendThread.h"
#include "MacText.h"
#include "PcapDeviceList.h"
#include "RecvPackageThread.h"
#include "SystemNetInterfaceTable.h"

namespace {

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
    m_adapter.setOwnAddress(m_localAddress);
    InitHardware();

    // One watch timer, restarted by every check, however often the check is called.
    m_linkWatch.setSingleShot(true);
    m_linkWatch.setInterval(linkWatchMs);
    connect(&m_linkWatch, &QTimer::timeout, this, &RawEtherLink::checkNetDevice);
    m_linkWatch.start();

    m_recvThread = new RecvPackageThread(m_adapter);
    connect(m_recvThread, &RecvPackageThread::sendFrameSignal, this, &RawEtherLink::sendNetFrameSignal);
    m_imageThread = new ImageSendThread(m_adapter);
    connect(m_imageThread, &ImageSendThread::signalProcessRatio, this, &RawEtherLink::signalProcessRatio);
    connect(m_imageThread, &ImageSendThread::signalProcessFinished, this, &RawEtherLink::signalProcessFinished);
}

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
    return m_imageThread->queueCommand(data, length, command, card, extra);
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

int RawEtherLink::getValidNetcardCount() const
{
    return m_directory.validCount();
}

QString RawEtherLink::noAdapterReason() const
{
    if (m_directory.validCount() > 0)
        return {};
    if (m_directory.deviceCount() < 0)
        return tr("No network adapter: the adapters cannot be listed for sending (this program needs the right to "
                  "capture and send raw frames).");
    if (m_directory.deviceCount() == 0)
        return tr("No network adapter: none can be opened for sending (this program needs the right to capture and "
                  "send raw frames).");
    return tr("No network adapter: none of the %1 adapters is an Ethernet adapter that is up and reaches "
              "100 Mbit/s.")
        .arg(m_directory.deviceCount());
}

int RawEtherLink::getNetIndex(int i) const
{
    return m_directory.captureIndex(i);
}

QString RawEtherLink::getNetDevName(int i) const
{
    return m_directory.deviceText(m_directory.captureIndex(i));
}

int RawEtherLink::getNetDevNum() const
{
    return m_adapterInUse;
}

int RawEtherLink::getNetDevFixNum() const
{
    return m_directory.positionOf(m_adapterInUse);
}

QString RawEtherLink::getCurrectNetDevName() const
{
    return m_deviceName;
}

void RawEtherLink::getLocalHostMac(uchar* out) const
{
    if (out)
        std::copy(m_localAddress, m_localAddress + sizeof m_localAddress, out);
}

void RawEtherLink::setLoadNetDevName(const QString& name)
{
    m_deviceName = name;
}

void RawEtherLink::initNetWorkLoad(int index)
{
    if (m_directory.validCount() == 0) {
        m_directory.addValid(index);
    } else {
        const int configured = m_directory.findValid(m_deviceName);
        if (configured >= 0)
            m_adapterInUse = configured;
    }
    networkDevicesOpen(-1);
}

void RawEtherLink::networkDevicesOpen(int i)
{
    if (i < 0) {
        openAdapter(m_adapterInUse);
    } else {
        const int captureIndex = m_directory.captureIndex(i);
        if (openAdapter(captureIndex) == 0)
            m_adapterInUse = captureIndex;
    }
    adoptAdapterInUse();
}

int RawEtherLink::openAdapter(int captureIndex)
{
    return m_adapter.open(m_directory.deviceName(captureIndex));
}

void RawEtherLink::adoptAdapterInUse()
{
    const QString name = AdapterDirectory::adapterNameOf(m_directory.deviceText(m_adapterInUse));
    if (name.isEmpty())
        return;
    m_adapterName = name;
    m_deviceName = name;
    uchar address[8];
    if (MacText::parse(m_directory.macOfInterface(name), address, sizeof address) >= 6)
        std::copy(address, address + sizeof m_localAddress, m_localAddress);
    m_adapter.setOwnAddress(m_localAddress);
}

void RawEtherLink::refreshNetDevice()
{
    for (int i = 0; i < m_directory.validCount(); ++i) {
        if (m_directory.linkOf(i) != 1)
            continue;
        if (m_linkLost) {
            networkDevicesOpen(i);
            m_linkLost = false;
        }
        return;
    }
    InitHardware();
    m_linkLost = true;
}

void RawEtherLink::checkNetDevice()
{
    refreshNetDevice();
    m_linkWatch.start();
}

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
