#pragma once

#include "ICaptureDeviceList.h"

// The devices libpcap finds on this system (pcap_findalldevs).
class PcapDeviceList : public ICaptureDeviceList {
public:
    bool read(QVector<CaptureDevice>& devices) const override;
};
