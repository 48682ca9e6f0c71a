#pragma once

#include "CentralHub.h"
#include "LedScreenManager.h"
#include "RawEtherLink.h"
#include "RawEtherLinkOnVeth.h"
#include "RawVethFixture.h"
#include "RecordingDialogs.h"
#include "WorkingMode.h"

#include <QTemporaryDir>

// The hub in working mode 0 beside a fresh veth pair: its raw-Ethernet transport at
// the pair's local end, open, its data root in a temporary folder, its messages
// recorded. A derived SetUp calls this one first and returns when IsSkipped() or
// HasFatalFailure(); a derived TearDown ends what it made beside the hub first, then
// calls this one. For tests that link CentralHub and RawEtherTestSupport.
class HubOnRawVethFixture : public RawVethFixture {
protected:
    void SetUp() override
    {
        RawVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub::TransportMakers makers;
        makers.rawEther = [this] { return rawEtherLinkOn(*veth); };
        CentralHub::setTransportMakers(makers);
        CentralHub* hub = CentralHub::instance();
        hub->setDialogs(&messages);
        hub->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
        link = hub->getRawEtherLink();
        ASSERT_NE(link, nullptr);
        link->networkDevicesOpen(0);
        manager = hub->getLedScreenManager();
    }

    void TearDown() override
    {
        CentralHub::destroyInstance();
        CentralHub::setTransportMakers({});
        CentralHub::setDocumentsFolder(QString());
        veth.reset();
    }

    QTemporaryDir documents;
    dialogs::RecordingDialogs messages;
    RawEtherLink* link = nullptr;
    LedScreenManager* manager = nullptr;
};
