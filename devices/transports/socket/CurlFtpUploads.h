#pragma once

#include "IFtpUploads.h"

#include <atomic>
#include <mutex>
#include <thread>

// Plain FTP uploads with libcurl on a worker thread of their own. A folder job
// sends every regular file below the folder (no symbolic link is followed),
// making the remote folders it needs; the folder itself lands in the remote folder.
class CurlFtpUploads : public IFtpUploads {
public:
    explicit CurlFtpUploads(quint16 port);
    ~CurlFtpUploads() override;

    void start(const FtpJob& job) override;
    FtpConnectState state() const override;
    void progress(qint64* sent, qint64* total) const override;
    void abortAll() override;

private:
    struct Upload;

    void run(FtpJob job, unsigned generation);
    int sendFile(const FtpJob& job, const QString& local, const QString& remote, Upload upload);
    // Stores the values when the job of generation is still the current one.
    void publish(unsigned generation, const FtpConnectState& state);
    void publishProgress(unsigned generation, qint64 sent, qint64 total);
    void stopWorker();

    const quint16 m_port;
    mutable std::mutex m_mutex;
    unsigned m_generation = 0;
    FtpConnectState m_state;
    qint64 m_sent = 0;
    qint64 m_total = 0;
    std::atomic<bool> m_abort{false};
    std::thread m_worker;
};
