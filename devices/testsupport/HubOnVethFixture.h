#pragma once

#include "CentralHub.h"
#include "CommMode.h"
#include "NetnsScope.h"
#include "RecordingDialogs.h"
#include "VethFixture.h"
#include "WorkingMode.h"

#include <QTemporaryDir>

#include <optional>

// The hub beside a fresh veth pair: its transport in the pair's local namespace,
// its data root in a temporary folder, its messages recorded. A derived SetUp
// calls this one first and returns when IsSkipped() or HasFatalFailure(), adds
// any peer addresses, then calls startHub (or enterHub, setting the mode later).
// For tests that link CentralHub.
class HubOnVethFixture : public VethFixture {
protected:
    void SetUp() override
    {
        VethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(documents.isValid());
    }

    void TearDown() override
    {
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
        inLocal.reset();
    }

    // Enters the local namespace and gives the hub its data root and messages,
    // leaving the working mode to the test; call it within ASSERT_NO_FATAL_FAILURE.
    void enterHub()
    {
        inLocal.emplace(bed->localNamespace());
        ASSERT_TRUE(inLocal->entered());
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub::instance()->setDialogs(&messages);
    }

    // As enterHub, then puts the hub in mode on the network.
    void startHub(WorkingMode mode)
    {
        ASSERT_NO_FATAL_FAILURE(enterHub());
        CentralHub::instance()->setWorkingMode(mode, CommNetwork);
    }

    std::optional<NetnsScope> inLocal;
    QTemporaryDir documents;
    dialogs::RecordingDialogs messages;
};
