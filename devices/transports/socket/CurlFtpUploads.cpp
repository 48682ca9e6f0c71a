/*
 * Uploads a file or folder by FTP, one job at a time, on a worker thread. Starting a job first
 * ends the previous one, then launches a worker that lists the files and sends them in turn, each
 * over its own curl handle, stopping at the first failure. Worker and callers share the state and
 * byte counts under a mutex. Every job has a generation number, and results from an outdated
 * generation are dropped, so an aborted worker cannot overwrite what callers see. An atomic flag,
 * polled by curl's progress callback, ends a transfer midway.
 */
#include "CurlFtpUploads.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace {

constexpr long kConnectTimeoutSeconds = 10;
// A transfer that moves less than this for that long is given up.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 30;

void initCurlOnce()
{
    // The global set-up must not run twice at once, even when several objects are created on
    // different threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A path on the box as an FTP address: absolute (the leading "%2F" makes the
// client change to "/" first), each name percent-encoded.
QByteArray ftpAddress(const QString& host, quint16 port, const QString& remotePath)
{
    QByteArray address = "ftp://" + host.toLatin1() + ':' + QByteArray::number(port) + "/%2F";
    // Empty parts are skipped, so doubled or trailing slashes vanish: "/a b//c" ends up as
    // "/%2Fa%20b/c" after the port.
    const QStringList names = remotePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QByteArrayList encoded;
    for (const QString& name : names)
        encoded << QUrl::toPercentEncoding(name);
    return address + encoded.join('/');
}

QString joinRemote(const QString& folder, const QString& relative)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + relative : folder + QLatin1Char('/') + relative;
}

// The regular files of a job with their remote paths, and their total size.
struct FileList {
    struct Entry {
        QString local;
        QString remote;
        qint64 size;
    };
    QList<Entry> files;
    qint64 bytes = 0;
    bool ok = true;
};

FileList filesOf(const FtpJob& job)
{
    FileList list;
    const QFileInfo root(job.local);
    if (!job.folder) {
        // The entry is added even when the file is missing; callers must check ok before using the
        // list.
        list.ok = root.isFile();
        list.files.append({job.local, joinRemote(job.remoteFolder, root.fileName()), root.size()});
        list.bytes = root.size();
        return list;
    }
    if (!root.isDir() || root.isSymLink()) {
        list.ok = false;
        return list;
    }
    const QDir base(root.absoluteFilePath());
    const QString top = root.fileName();
    QDirIterator it(base.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (!file.isFile() || file.isSymLink())
            continue;
        // The folder's own name stays in front: for the folder "show" sent to "/media", its file
        // "img/a.png" becomes "/media/show/img/a.png".
        const QString relative = top + QLatin1Char('/') + base.relativeFilePath(file.absoluteFilePath());
        list.files.append({file.absoluteFilePath(), joinRemote(job.remoteFolder, relative), file.size()});
        list.bytes += file.size();
    }
    return list;
}

// Why a file did not go, as the client words it.
QString failureText(int error, const QString& local)
{
    // Both texts go into one arg() call, so a "%1" or "%2" inside a file name is not taken for a
    // placeholder.
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(curl_easy_strerror(CURLcode(error))),
                                         QFileInfo(local).fileName());
}

} // namespace

// What the client's callbacks of one file need.
struct CurlFtpUploads::Upload {
    CurlFtpUploads* self;
    QFile* file;
    unsigned generation;
    qint64 before; // bytes of the earlier files of the job
    qint64 total;
};

CurlFtpUploads::CurlFtpUploads(quint16 port)
    : m_port(port)
{
    initCurlOnce();
}

CurlFtpUploads::~CurlFtpUploads()
{
    // The worker uses this object's members, so it must have ended before they are destroyed.
    stopWorker();
}

void CurlFtpUploads::stopWorker()
{
    m_abort = true;
    if (m_worker.joinable())
        m_worker.join();
    // Cleared only after the join; any earlier and the worker could miss the request and carry on
    // to the end of its job.
    m_abort = false;
}

void CurlFtpUploads::start(const FtpJob& job)
{
    // Moving the generation on before the join makes the old worker's last report, usually an
    // abort error, fall away. The number rises again below, so the first job runs as generation 2.
    abortAll();
    stopWorker();
    unsigned generation;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        generation = ++m_generation;
        // Set before the thread exists, so a caller polling right after start() already sees the
        // job as uploading.
        m_state = {FtpConnectState::kConnected, FtpConnectState::kUploading, 0, {}};
        m_sent = 0;
        m_total = 0;
    }
    // The thread gets its own copy of the job. Assigning to a thread that is still joinable would
    // terminate the program, which is why stopWorker() comes first.
    m_worker = std::thread(&CurlFtpUploads::run, this, job, generation);
}

FtpConnectState CurlFtpUploads::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

void CurlFtpUploads::progress(qint64* sent, qint64* total) const
{
    // One lock covers both values, so they belong to the same moment; either pointer may be null.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sent)
        *sent = m_sent;
    if (total)
        *total = m_total;
}

void CurlFtpUploads::abortAll()
{
    // Only asks the worker to stop and does not wait for it. The flag stays set until stopWorker()
    // has joined the thread.
    m_abort = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_generation;
    m_state = {};
    m_sent = 0;
    m_total = 0;
}

void CurlFtpUploads::publish(unsigned generation, const FtpConnectState& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (generation == m_generation)
        m_state = state;
}

void CurlFtpUploads::publishProgress(unsigned generation, qint64 sent, qint64 total)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (generation == m_generation) {
        m_sent = sent;
        m_total = total;
    }
}

void CurlFtpUploads::run(FtpJob job, unsigned generation)
{
    // Host names and IPv6 addresses are refused here, so the address can be built without brackets
    // or a name lookup.
    if (QHostAddress(job.host).protocol() != QAbstractSocket::IPv4Protocol) {
        publish(generation, {0, 0, CURLE_URL_MALFORMAT, QStringLiteral("\"%1\" is no IPv4 address").arg(job.host)});
        return;
    }
    const FileList list = filesOf(job);
    if (!list.ok) {
        const QString missing = job.folder ? QStringLiteral("no folder %1") : QStringLiteral("no file %1");
        publish(generation, {0, 0, CURLE_READ_ERROR, missing.arg(QDir::toNativeSeparators(job.local))});
        return;
    }
    publishProgress(generation, 0, list.bytes);
    qint64 done = 0;
    for (const FileList::Entry& file : list.files) {
        // The bytes of finished files go along as the starting point: with files of 300 and 700
        // bytes, 200 bytes into the second one progress reads 500 of 1000.
        const int error = sendFile(job, file.local, file.remote, Upload{this, nullptr, generation, done, list.bytes});
        if (error != CURLE_OK) {
            publish(generation, {0, 0, error, failureText(error, file.local)});
            return;
        }
        done += file.size;
        publishProgress(generation, done, list.bytes);
    }
    // A folder without any regular files also ends here, as arrived with 0 of 0 bytes.
    publish(generation, {FtpConnectState::kConnected, FtpConnectState::kArrived, 0, {}});
}

int CurlFtpUploads::sendFile(const FtpJob& job, const QString& local, const QString& remote, Upload upload)
{
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        return CURLE_READ_ERROR;
    // The pointer to this local stays valid for the callbacks because curl_easy_perform() returns
    // only when the transfer is over.
    upload.file = &file;

    CURL* curl = curl_easy_init();
    if (!curl)
        return CURLE_FAILED_INIT;
    const QByteArray address = ftpAddress(job.host, m_port, remote);
    const QByteArray user = job.user.toUtf8();
    const QByteArray password = job.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // When changing into a remote folder fails, curl creates it and tries to enter it again.
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    // Keeps curl from using signals for its timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // The plus turns the lambda into a plain function pointer, which a variadic call needs.
    // Returning 0 tells curl the file has ended, so a read error needs the separate abort code.
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, +[](char* buffer, size_t size, size_t count, void* data) -> size_t {
        auto* upload = static_cast<Upload*>(data);
        const qint64 read = upload->file->read(buffer, qint64(size * count));
        return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
    });
    // Curl leaves the progress callback uncalled by default; without this line neither progress
    // nor aborting would work.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &upload);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION,
                     +[](void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t sentNow) -> int {
                         auto* upload = static_cast<Upload*>(data);
                         // A nonzero return makes curl_easy_perform() fail, and run() then sends
                         // no further file.
                         if (upload->self->m_abort)
                             return 1;
                         upload->self->publishProgress(upload->generation, upload->before + sentNow, upload->total);
                         return 0;
                     });
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result;
}
