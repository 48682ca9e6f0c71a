#pragma once

#include "IFtpUploads.h"

#include <QList>

// Uploads that go nowhere: keep the jobs asked for and report whatever state
// and byte counts the test sets.
class FakeFtpUploads : public IFtpUploads {
public:
    void start(const FtpJob& job) override
    {
        jobs.append(job);
        current = {FtpConnectState::kConnected, FtpConnectState::kUploading, 0, {}};
    }
    FtpConnectState state() const override { return current; }
    void progress(qint64* sent, qint64* total) const override
    {
        *sent = sentBytes;
        *total = totalBytes;
    }
    void abortAll() override
    {
        ++aborts;
        current = {};
    }

    // The running job has arrived whole.
    void finish() { current = {FtpConnectState::kConnected, FtpConnectState::kArrived, 0, {}}; }

    QList<FtpJob> jobs;
    FtpConnectState current;
    qint64 sentBytes = 0;
    qint64 totalBytes = 0;
    int aborts = 0;
};
