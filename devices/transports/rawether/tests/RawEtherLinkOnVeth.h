#pragma once

#include "FakeAdapters.h"
#include "RawEtherLink.h"
#include "RawVethLink.h"
#include "SystemNetInterfaceTable.h"

#include <memory>

// The transport at the local end of veth: the system's interface table with the
// link's speed file, and a capture device list of that end and the loopback only.
inline std::unique_ptr<RawEtherLink> rawEtherLinkOn(const RawVethLink& veth,
                                                    int linkWatchMs = RawEtherLink::kLinkWatchMs)
{
    auto devices = std::make_shared<FakeSystem>();
    devices->devices = {{"lo", ""}, {veth.localInterface(), "veth"}};
    return std::make_unique<RawEtherLink>(std::make_unique<SystemNetInterfaceTable>(veth.sysfsRoot()),
                                          std::make_unique<FakeCaptureDeviceList>(devices), linkWatchMs);
}
