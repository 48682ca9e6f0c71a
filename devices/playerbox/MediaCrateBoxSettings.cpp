// The player boxes' own settings (command 0xF1): names, addresses, password,
// wireless network and the state of a file transfer.
#include "MediaCrate.h"

#include "DeviceText.h"
#include "IClock.h"
#include "WorkingMode.h"

#include <QDateTime>
#include <QDebug>

#include <cstring>

namespace {

constexpr uchar kBoxSettings = 0xF1;
constexpr int kSettingsPayload = 110;
constexpr int kFtpStatePayload = 20;
constexpr int kNameField = 20;
constexpr int kWirelessKeyField = 15;

void putAddress(const uint8_t (&address)[4], uchar* out)
{
    std::memcpy(out, address, 4);
}

// Address, broadcast and mask of one address set, then the identifier.
void putAddressSet(const uint8_t (&address)[4], const uint8_t (&broadcast)[4], const uint8_t (&mask)[4],
                   const QString& id, uchar* out)
{
    putAddress(address, out);
    putAddress(broadcast, out + 4);
    putAddress(mask, out + 8);
    DeviceText::putField(id, out + 12, kNameField);
}

void putWireless(const PlayerBoxInfo& info, uchar* out)
{
    DeviceText::putField(info.netText0, out, kNameField);
    DeviceText::putField(info.netText1, out + 20, kWirelessKeyField);
    DeviceText::putField(info.netText2, out + 35, kNameField);
    DeviceText::putField(info.netText3, out + 55, kWirelessKeyField);
    out[70] = uchar(info.netFlag0);
    out[71] = uchar(info.netFlag1);
    out[72] = uchar(info.netFlag4);
    out[73] = uchar(info.netFlag5);
    putAddressSet(info.ipAddr2, info.broadCast2, info.netMask2, info.Pmac_addr, out + 74);
}

// Byte 0 of payload is the setting; the rest the setting's fields, from byte 1.
void fillSetting(PlayerBoxClusterSetting setting, const PlayerBoxInfo& info, uchar* payload)
{
    payload[0] = uchar(setting);
    uchar* fields = payload + 1;
    switch (setting) {
    case ClusterScreenName:
        DeviceText::putField(info.PscreenName, fields, kNameField);
        break;
    case ClusterNames:
        DeviceText::putField(info.PplayerName, fields, kNameField);
        DeviceText::putField(info.PscreenName, fields + kNameField, kNameField);
        break;
    case ClusterAddresses:
        putAddressSet(info.Pip_addr, info.Pbroad_cast, info.Pnet_mask, info.Pmac_addr, fields);
        break;
    case ClusterPassword:
        DeviceText::putField(info.Ppassword, fields, kNameField);
        break;
    case ClusterAddresses2:
        putAddressSet(info.ipAddr2, info.broadCast2, info.netMask2, info.Pmac_addr, fields);
        break;
    case ClusterWireless:
        putWireless(info, fields);
        break;
    default:
        break;
    }
}

} // namespace

bool MediaCrate::setPlayerBoxCluster(PlayerBoxClusterSetting setting, PlayerBoxInfo info)
{
    uchar payload[kSettingsPayload] = {};
    fillSetting(setting, info, payload);
    switch (setting) {
    case ClusterAddresses:
    case ClusterAddresses2:
        // A box whose address is being corrected is reached only by broadcast.
        return sendBoxSetting(payload, kSettingsPayload, ComSendNow);
    case ClusterWireless:
        return sendPrivateSetting(payload, info.Pmac_addr);
    default:
        // Over the link of the box the record is of.
        return routed(boxRoute(info.Pmac_addr),
                      [&] { return sendBoxSetting(payload, kSettingsPayload, ComSendNewBatchAndStart); });
    }
}

QStringList MediaCrate::boxRoute(const QString& boxIdentifier) const
{
    for (const SendCardInfo* box : foundBoxes())
        if (!boxIdentifier.isEmpty() && box->playerBox.Pmac_addr == boxIdentifier)
            return routeToBox(*box);
    return {};
}

void MediaCrate::setPlayerBoxFtpState(int state)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(m_clock.calendarSeconds()).toLocalTime();
    const QDate date = now.date();
    const QTime time = now.time();
    const uchar payload[kFtpStatePayload] = {uchar(ClusterFtpState), uchar(state), uchar(date.year() & 0xFF),
                                             uchar(date.year() >> 8), uchar(date.month()), uchar(date.day()),
                                             uchar(time.hour()), uchar(time.minute()), uchar(time.second())};
    qDebug() << "MediaCrate: file-transfer state" << (state & 0xFF) << "at" << now.toString(Qt::ISODate);
    sendBoxSetting(payload, kFtpStatePayload, ComSendNewBatchAndStart);
}

bool MediaCrate::sendPrivateSetting(const uchar* payload, const QString& boxIdentifier)
{
    if (!m_sender.communication())
        return false;
    // The wireless passwords go to a listed box alone, and only when it is another
    // machine on one of our networks: never by broadcast.
    const QString host = reachAddressOf(boxIdentifier);
    if (!host.isEmpty() && m_localNetworks.contains(host)) {
        // In W1 mode the transport sends to the current box alone.
        const bool sent = m_workingMode == WorkingPlayerBoxW1
                              ? sendBoxSetting(payload, kSettingsPayload, ComSendNow)
                              : m_sender.sendCmdPackageTo(host, kBoxSettings, payload, kSettingsPayload, kEvery,
                                                          kEvery, kEvery) >= 0;
        if (sent)
            return true;
    }
    qWarning() << "MediaCrate: the wireless settings could not be sent to the box" << boxIdentifier << "alone at"
               << host << "; nothing was sent";
    emit signalInformation(tr("Zerur"), tr("The WiFi settings could not be sent to the player box, nothing was sent!"));
    return false;
}

QString MediaCrate::reachAddressOf(const QString& boxIdentifier) const
{
    if (boxIdentifier.isEmpty())
        return {};
    for (const SendCardInfo* box : foundBoxes())
        if (box->playerBox.Pmac_addr == boxIdentifier)
            return boxAddressText(*box);
    return {};
}

bool MediaCrate::sendBoxSetting(const uchar* payload, int length, ComSendMode mode)
{
    // Without a transport no batch is started either.
    return sendCmdPackage(kBoxSettings, payload, length, mode, kEvery, kEvery, kEvery) >= 0;
}
