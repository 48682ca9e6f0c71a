#include "playback/LogManager.h"

#include "archive/ArchiveXML.h"
#include "archive/DataFolder.h"
#include "archive/RecordStream.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/Material.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "records/LedSysConfig.h"
#include "records/MaterialBase.h"
#include "runtime/CThreadLockHandle.h"
#include "runtime/ElementWalk.h"
#include "SystemClock.h"
#include "UserName.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records of materials that left the tree, waiting for the next pass.
std::mutex unwrittenLock;
std::vector<LOG_RECORD> unwritten;

void keepForNextPass(std::vector<LOG_RECORD> records)
{
    std::lock_guard<std::mutex> guard(unwrittenLock);
    unwritten.insert(unwritten.begin(), records.begin(), records.end());
}

std::vector<LOG_RECORD> takeUnwritten()
{
    std::lock_guard<std::mutex> guard(unwrittenLock);
    std::vector<LOG_RECORD> taken;
    taken.swap(unwritten);
    return taken;
}

// The names and window of a material's plays; the caller holds its screen's tree lock.
LOG_RECORD contextOf(Material& material)
{
    LOG_RECORD record;
    record.materialName = material.data().name;
    if (ActContent* window = material.window()) {
        record.windowName = window->data().name;
        const WindowData& w = window->data();
        record.setWindowRect(QRect(w.x, w.y, w.width, w.height));
        if (Act* act = window->act()) {
            record.actName = act->data().name;
            if (act->screen())
                record.screenName = act->screen()->data().name;
        }
    }
    return record;
}

void appendPlays(Material& material, std::vector<LOG_RECORD>& out)
{
    const std::vector<PlayLog> plays = material.takePlayLogs();
    if (plays.empty())
        return;
    const LOG_RECORD context = contextOf(material);
    for (const PlayLog& play : plays) {
        LOG_RECORD record = context;
        record.setPlay(play);
        out.push_back(record);
    }
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

} // namespace

LogManager::LogManager(ElementManager<DisplayDevice>& screens, int64_t fileLimit)
    : screens_(screens), fileLimit_(fileLimit)
{
    // Plays a system that ended before this one kept for its next pass are not this
    // system's plays.
    takeUnwritten();
}

LogManager::~LogManager() = default;

int LogManager::start()
{
    addRef();
    return PassPeriodMs;
}

int LogManager::work()
{
    if (playLogEnabled())
        writePending();
    return PassPeriodMs;
}

void LogManager::stop()
{
    archive_.reset();
    release();
}

void LogManager::writePending()
{
    std::vector<LOG_RECORD> records = takePending();
    // Each pass writes the file whole: with nothing to add, the file made already
    // is left untouched.
    if (records.empty() && !path_.isEmpty() && QFileInfo::exists(path_))
        return;
    if (!archive_) {
        archive_ = std::make_unique<ArchiveXML>();
        // The log appended to is the user's own: another user's is not taken up.
        archive_->readAsOwnState();
    }
    size_t written = 0;
    do {
        const size_t part = writePart(records, written);
        if (part == kNotWritten) {
            tellFailure();
            // The next pass starts a new file, in the folder set by then.
            path_.clear();
            keepForNextPass(std::vector<LOG_RECORD>(records.begin() + std::ptrdiff_t(written), records.end()));
            return;
        }
        written += part;
    } while (written < records.size());
    failureSaid_ = false;
}

// As many records from `from` on as the file takes before it reaches its limit (one
// at least, so that every part moves on), judged by what the records written so
// far took; a new file when the current one is full. How many were written, or
// kNotWritten.
size_t LogManager::writePart(std::vector<LOG_RECORD>& records, size_t from)
{
    int mode = ILedFile::ModeAppend;
    if (!openLog(mode))
        return kNotWritten;
    if (mode == ILedFile::ModeWrite)
        writeLogInfo();
    const qint64 before = mode == ILedFile::ModeWrite ? 0 : fileSize(path_);
    size_t count = records.size() - from;
    if (bytesPerRecord_ > 0)
        count = std::min<size_t>(count, size_t(std::max<qint64>(1, (fileLimit_ - before) / bytesPerRecord_)));
    else
        count = std::min(count, kFirstPartRecords);
    for (size_t i = from; i < from + count; ++i)
        records[i].serialize(*archive_);
    if (archive_->close() != 0)
        return kNotWritten;
    if (count > 0)
        bytesPerRecord_ = std::max<qint64>(1, (fileSize(path_) - before) / qint64(count));
    return count;
}

void LogManager::tellFailure()
{
    if (failureSaid_)
        return;
    failureSaid_ = true;
    if (UIControlPanel* host = systemHost())
        host->playLogNotWritten(path_, archive_->errorString());
}

bool LogManager::openLog(int& mode)
{
    if (!path_.isEmpty() && fileSize(path_) < fileLimit_) {
        mode = ILedFile::ModeAppend;
        if (archive_->open(path_, mode) == 0)
            return true;
        // The file no longer parses: appending would overwrite what it holds.
    }
    path_ = newFilePath();
    mode = ILedFile::ModeWrite;
    return archive_->open(path_, mode) == 0;
}

void LogManager::writeLogInfo()
{
    RecordStream s(*archive_, true);
    s.begin("LOG_INFO");
    s.end();
}

std::vector<LOG_RECORD> LogManager::takePending()
{
    std::vector<LOG_RECORD> records = takeUnwritten();
    forEachIn(screens_, [&records](DisplayDevice* screen) {
        CThreadLockHandle tree(&screen->treeLock(), true);
        forEachIn<Act>(*screen, [&records](Act* act) {
            forEachIn<ActContent>(*act, [&records](ActContent* window) {
                forEachIn<Material>(*window, [&records](Material* material) { appendPlays(*material, records); });
            });
        });
    });
    return records;
}

QString LogManager::newFilePath() const
{
    const QString setting = systemRoot() ? systemRoot()->config().mplayerlogpath : QString();
    const QString folder = logFolder(setting);
    QDir().mkdir(folder);
    const int64_t now = clock_ ? clock_->calendarSeconds() : SystemClock::instance().calendarSeconds();
    const QString stamp = QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyyMMddHHmmss"));
    QString path = folder + QStringLiteral("REC_") + stamp + QStringLiteral(".log");
    // A file of the same second (one that no longer parsed) is never overwritten.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QStringLiteral("REC_") + stamp + QLatin1Char('_') + QString::number(n) + QStringLiteral(".log");
    return path;
}

namespace {

// A folder of another user is no place for this user's play log (its owner reads
// and removes what lands there): said once.
bool isAnotherUsersFolder(const QString& folder)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || st.st_uid == ::geteuid())
        return false;
    static std::atomic<bool> told {false};
    if (!told.exchange(true))
        qWarning().noquote() << "The play log folder" << folder << "belongs to user"
                             << QString::fromStdString(ipc::userName(st.st_uid))
                             << "- the play log goes to the default folder";
    return true;
}

} // namespace

QString LogManager::logFolder(const QString& setting)
{
    const bool usable = !setting.isEmpty() && !isAnotherUsersFolder(setting);
    QString folder = usable ? setting : dataFolderPath() + QStringLiteral("/zuvudovod/");
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

void LogManager::keepUnwritten(Material& material)
{
    std::vector<LOG_RECORD> records;
    appendPlays(material, records);
    if (records.empty())
        return;
    std::lock_guard<std::mutex> guard(unwrittenLock);
    unwritten.insert(unwritten.end(), records.begin(), records.end());
}
