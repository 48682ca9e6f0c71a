#pragma once

#include "CentralHub.h"
#include "FakeAdapters.h"
#include "RawEtherLink.h"
#include "UnitBoxPara.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// The hub with its data root in a temporary folder and its raw-Ethernet transport
// on adapters the test describes (none unless it adds some).
class HubOnFakeAdapters : public ::testing::Test {
protected:
    // No link watch within a test.
    static constexpr int kQuietLinkWatchMs = 600000;

    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub::TransportMakers makers;
        makers.rawEther = [system = system] {
            return std::make_unique<RawEtherLink>(std::make_unique<FakeInterfaceTable>(system),
                                                  std::make_unique<FakeCaptureDeviceList>(system), kQuietLinkWatchMs);
        };
        CentralHub::setTransportMakers(makers);
    }

    void TearDown() override
    {
        CentralHub::destroyInstance();
        CentralHub::setTransportMakers({});
        CentralHub::setDocumentsFolder(QString());
    }

    static CentralHub* hub() { return CentralHub::instance(); }

    static UnitBoxPara* blankRecord()
    {
        auto* record = new UnitBoxPara;
        std::memset(static_cast<void*>(record), 0, sizeof *record);
        return record;
    }

    std::shared_ptr<FakeSystem> system = std::make_shared<FakeSystem>();
    QTemporaryDir documents;
};
