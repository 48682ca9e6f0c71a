#pragma once

#include "FtpConnectState.h"
#include "FtpJob.h"

#include <QtGlobal>

// Uploads to the player boxes, one job at a time, off the caller's thread.
// The caller polls state and progress.
class IFtpUploads {
public:
    virtual ~IFtpUploads() = default;

    // Ends the job that runs, if any, and starts this one.
    virtual void start(const FtpJob& job) = 0;
    virtual FtpConnectState state() const = 0;
    // Bytes sent and in total for the whole job.
    virtual void progress(qint64* sent, qint64* total) const = 0;
    // Aborts the running job; state and progress read zero until the next one.
    virtual void abortAll() = 0;
};
