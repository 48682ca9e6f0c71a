#include "ProcessTable.h"

#include "RuntimeDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace process {

namespace {

const QString kDeletedSuffix = QStringLiteral(" (deleted)");

struct ProcessStatus {
    QByteArray name;
    QChar state;
    qint64 realUid = -1;
    qint64 effectiveUid = -1;
};

// The "State:" and "Uid:" lines of /proc/<pid>/status.
std::optional<ProcessStatus> readStatus(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    ProcessStatus status;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && fields[0] == "Name:")
            status.name = fields[1];
        else if (fields.size() >= 2 && fields[0] == "State:")
            status.state = QChar::fromLatin1(fields[1].at(0));
        else if (fields.size() >= 3 && fields[0] == "Uid:") {
            status.realUid = fields[1].toLongLong();
            status.effectiveUid = fields[2].toLongLong();
        }
    }
    return status;
}

bool isOursAndAlive(const ProcessStatus& status)
{
    const qint64 uid = ::getuid();
    const bool ended = status.state == QLatin1Char('Z') || status.state == QLatin1Char('X');
    return !ended && status.realUid == uid && status.effectiveUid == uid;
}

QVector<qint64> listedPids()
{
    QVector<qint64> pids;
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool isNumber = false;
        const qint64 pid = name.toLongLong(&isNumber);
        if (isNumber && pid > 0)
            pids.append(pid);
    }
    // The kernel lists processes by ascending pid; the folder listing sorts names as text.
    std::sort(pids.begin(), pids.end());
    return pids;
}

// What it was started with, after its name: /proc/<pid>/cmdline, NUL-separated.
QStringList argumentsOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> words = file.readAll().split('\0');
    if (!words.isEmpty() && words.last().isEmpty())
        words.removeLast();
    QStringList arguments;
    for (int i = 1; i < words.size(); ++i)
        arguments.append(QFile::decodeName(words.at(i)));
    return arguments;
}

using FileId = std::pair<dev_t, ino_t>;

// The plain files in this process's runtime folder: its locks and ends logs.
std::set<FileId> runtimeFolderFiles()
{
    std::set<FileId> files;
    const std::string folder = ipc::runtimeDirectory();
    DIR* listing = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!listing)
        return files;
    struct stat st {};
    while (const dirent* entry = ::readdir(listing)) {
        if (::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            files.insert({st.st_dev, st.st_ino});
    }
    ::closedir(listing);
    return files;
}

// Whether the process holds one of files open: it uses the same runtime folder.
bool holdsOneOf(qint64 pid, const std::set<FileId>& files)
{
    const QByteArray folder = QStringLiteral("/proc/%1/fd").arg(pid).toLocal8Bit();
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return false;
    bool holds = false;
    struct stat st {};
    while (const dirent* entry = ::readdir(listing)) {
        // Through the descriptor's link: the file it has open.
        if (entry->d_name[0] != '.' && ::fstatat(::dirfd(listing), entry->d_name, &st, 0) == 0
            && files.count({st.st_dev, st.st_ino}) != 0) {
            holds = true;
            break;
        }
    }
    ::closedir(listing);
    return holds;
}

// The program the process runs; empty once it is exiting and has let go of its
// memory, or where the kernel closes its entries to us (then closed is set).
QString programOf(qint64 pid, bool* closed = nullptr)
{
    const QByteArray link = QStringLiteral("/proc/%1/exe").arg(pid).toLocal8Bit();
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    if (closed)
        *closed = length < 0 && (errno == EACCES || errno == EPERM);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target))
        return QString();
    return QFile::decodeName(QByteArray(target, static_cast<int>(length)));
}

// The kernel's name of a program: its file name, cut to 15 bytes.
QByteArray kernelNameOf(const QString& executableName)
{
    constexpr int kKernelNameBytes = 15;
    return QFile::encodeName(executableName).left(kKernelNameBytes);
}

} // namespace

std::optional<ProcessEntry> ProcessTable::entryFor(qint64 pid)
{
    const std::optional<ProcessStatus> status = readStatus(pid);
    if (!status || !isOursAndAlive(*status))
        return std::nullopt;
    const QString program = programOf(pid);
    if (program.isEmpty())
        return std::nullopt;
    return ProcessEntry{pid, program, argumentsOf(pid)};
}

bool ProcessTable::isOfThisSession(qint64 pid)
{
    return holdsOneOf(pid, runtimeFolderFiles());
}

ProcessEntry ProcessTable::describe(qint64 pid)
{
    return ProcessEntry{pid, programOf(pid), argumentsOf(pid)};
}

QString ProcessTable::kernelName(qint64 pid)
{
    const std::optional<ProcessStatus> status = readStatus(pid);
    return status ? QFile::decodeName(status->name) : QString();
}

QString ProcessTable::kernelNameFor(const QString& executableName)
{
    return QFile::decodeName(kernelNameOf(executableName));
}

bool ProcessTable::runsFile(qint64 pid, const QString& path)
{
    // The exe link leads to the file the process runs, also where that was
    // replaced or removed since; both are followed to the file itself.
    struct stat running {};
    struct stat file {};
    return ::stat(QStringLiteral("/proc/%1/exe").arg(pid).toLocal8Bit().constData(), &running) == 0
        && ::stat(QFile::encodeName(path).constData(), &file) == 0 && running.st_dev == file.st_dev
        && running.st_ino == file.st_ino;
}

QVector<qint64> ProcessTable::uncheckedByName(const QString& executableName)
{
    QVector<qint64> unchecked;
    const QByteArray kernelName = kernelNameOf(executableName);
    if (kernelName.isEmpty())
        return unchecked;
    for (qint64 pid : listedPids()) {
        const std::optional<ProcessStatus> status = readStatus(pid);
        bool closed = false;
        if (status && isOursAndAlive(*status) && status->name == kernelName && programOf(pid, &closed).isEmpty()
            && closed)
            unchecked.append(pid);
    }
    return unchecked;
}

QVector<ProcessEntry> ProcessTable::findByName(const QString& executableName)
{
    QVector<ProcessEntry> found;
    if (executableName.isEmpty())
        return found;
    const std::set<FileId> sessionFiles = runtimeFolderFiles();
    for (qint64 pid : listedPids()) {
        const std::optional<ProcessEntry> entry = entryFor(pid);
        if (entry && ProcessTable::executableName(*entry) == executableName && holdsOneOf(pid, sessionFiles))
            found.append(*entry);
    }
    return found;
}

QString ProcessTable::programPath(const ProcessEntry& entry)
{
    QString path = entry.executablePath;
    if (path.endsWith(kDeletedSuffix))
        path.chop(kDeletedSuffix.size());
    return path;
}

QString ProcessTable::executableName(const ProcessEntry& entry)
{
    return QFileInfo(programPath(entry)).fileName();
}

} // namespace process
