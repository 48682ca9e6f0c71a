/*
 * Copies what libpcap reports into Qt strings, so its own list can be freed before returning.
 */
#include "PcapDeviceList.h"

#include "RawEtherLog.h"

#include <pcap/pcap.h>

bool PcapDeviceList::read(QVector<CaptureDevice>& devices) const
{
    // Clearing first means a failed search leaves an empty list, not the previous one.
    devices.clear();
    char error[PCAP_ERRBUF_SIZE] = {};
    pcap_if_t* all = nullptr;
    if (pcap_findalldevs(&all, error) != 0) {
        qCDebug(lcRawEther, "pcap_findalldevs: %s", error);
        return false;
    }
    for (const pcap_if_t* device = all; device; device = device->next)
        devices.append({QString::fromLocal8Bit(device->name),
                        device->description ? QString::fromLocal8Bit(device->description) : QString()});
    pcap_freealldevs(all);
    return true;
}
