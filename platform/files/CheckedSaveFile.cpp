#include "CheckedSaveFile.h"

#include "SaveTarget.h"

#include <QDebug>
#include <QRandomGenerator>

#include <fstream>
#include <string>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries at a free temporary name before the folder is taken for full of them.
constexpr int kTemporaryTries = 100;

QByteArray temporaryName(const QString& name)
{
    return QFile::encodeName(QLatin1Char('.') + name) + '.'
        + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// The mode bits of Qt's permissions; "user" is the owner here.
mode_t modeOf(QFileDevice::Permissions permissions)
{
    const auto bits = static_cast<unsigned>(permissions);
    return static_cast<mode_t>(((bits >> 12) & 07) << 6 | ((bits >> 4) & 07) << 3 | (bits & 07));
}

// The process's umask, read without setting it: umask() would change it for every
// thread meanwhile. Where the kernel does not say, new files are kept private.
mode_t processUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
    }
    return 077;
}

// from renamed to name in folder. Where nothing stood at the name, it is taken only
// while still free (EEXIST otherwise); a file system that cannot rename so looks
// once more and renames as it can.
int renameInFolder(int folder, const char* from, const char* name, bool nameWasFree)
{
    if (!nameWasFree)
        return ::renameat(folder, from, folder, name);
    if (::renameat2(folder, from, folder, name, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(folder, from, folder, name);
}

} // namespace

CheckedSaveFile::CheckedSaveFile(const QString& path)
    : path_(path)
{
}

// An open file given up without a commit leaves the target as it was.
CheckedSaveFile::~CheckedSaveFile()
{
    cancel();
}

// A disk that takes part of a write says why it refuses the rest at the next.
qint64 CheckedSaveFile::Device::writeData(const char* data, qint64 length)
{
    qint64 written = 0;
    while (written < length) {
        const qint64 part = QFile::writeData(data + written, length - written);
        if (part <= 0) {
            if (error() == QFileDevice::NoError)
                setErrorString(QStringLiteral("The disk took only part of the file"));
            failed_ = true;
            return -1;
        }
        written += part;
    }
    return written;
}

// The saved file's mode; the temporary gets it only just before the rename.
bool CheckedSaveFile::Device::setPermissions(QFileDevice::Permissions permissions)
{
    if (!isOpen())
        return false;
    mode_ = modeOf(permissions);
    return true;
}

bool CheckedSaveFile::open(QIODevice::OpenMode mode)
{
    cancel();
    error_.clear();
    target_ = std::make_unique<SaveTarget>(path_);
    if (!target_->refusalSaid().isEmpty())
        return fail(target_->refusalSaid());
    return makeTemporary(mode);
}

bool CheckedSaveFile::makeTemporary(QIODevice::OpenMode mode)
{
    // The owner's alone while it is written: what it holds may be private (settings
    // with passwords), and the folder may be readable to other users.
    for (int tries = 0; descriptor_ < 0 && tries < kTemporaryTries; ++tries) {
        temporary_ = temporaryName(target_->name());
        descriptor_ = ::openat(target_->folder(), temporary_.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor_ < 0 && errno != EEXIST)
            return fail(target_->whyNotWritten(errno));
    }
    if (descriptor_ < 0)
        return fail(target_->whyNotWritten(EEXIST));
    file_.forgetMode();
    // Unbuffered: a write the disk refuses fails where it is made.
    if (!file_.open(descriptor_, mode | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return fail(file_.errorString());
    return true;
}

bool CheckedSaveFile::commit()
{
    // Not opened, or given up: said already, or the caller's own choice.
    if (descriptor_ < 0) {
        if (error_.isEmpty())
            error_ = QStringLiteral("The save was given up");
        return false;
    }
    // A write that failed earlier leaves its error on the device.
    if (file_.failed() || file_.error() != QFileDevice::NoError)
        return fail(file_.errorString());
    // A file system that cannot sync (EINVAL) still has the data it was given.
    if (::fsync(descriptor_) != 0 && errno != EINVAL)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file_.close();
    if (::fchmod(descriptor_, finalMode()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!rename())
        return false;
    ::close(descriptor_);
    descriptor_ = -1;
    syncFolder();
    return true;
}

// The mode the caller set, else the replaced file's, else a new file's under the umask.
mode_t CheckedSaveFile::finalMode() const
{
    if (file_.mode())
        return *file_.mode();
    if (target_->exists())
        return target_->mode();
    return 0666 & ~processUmask();
}

// Over the name in the folder held; the rename replaces a name and follows none.
// What another user put at the name meanwhile is refused and named, and so is
// anything put at a name that was free when looked at.
bool CheckedSaveFile::rename()
{
    SaveTarget::Reason refused = target_->refusalOfWhatIsThereNow();
    if (!refused.isEmpty())
        return fail(refused);
    const QByteArray name = QFile::encodeName(target_->name());
    if (renameInFolder(target_->folder(), temporary_.constData(), name.constData(), !target_->exists()) == 0)
        return true;
    const int error = errno;
    if (error == EEXIST && !target_->exists())
        return fail(target_->whyTaken());
    refused = target_->refusalOfWhatIsThereNow();
    return fail(refused.isEmpty() ? target_->whyNotWritten(error) : refused);
}

// The rename lives in the folder: synced, it outlasts a crash of the system. The
// file is whole either way, so a folder that cannot be synced is only logged.
void CheckedSaveFile::syncFolder() const
{
    // The folder is held by its path alone: opened for the sync.
    const int folder = ::openat(target_->folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || (::fsync(folder) != 0 && errno != EINVAL))
        qWarning().noquote() << "Cannot sync the folder" << target_->folderPath() + ':' << std::strerror(errno);
    if (folder >= 0)
        ::close(folder);
}

void CheckedSaveFile::cancel()
{
    if (descriptor_ < 0)
        return;
    file_.close();
    ::unlinkat(target_->folder(), temporary_.constData(), 0);
    ::close(descriptor_);
    descriptor_ = -1;
}

bool CheckedSaveFile::fail(const QString& error)
{
    return fail(SaveTarget::Reason {error, error});
}

bool CheckedSaveFile::fail(const SaveTarget::Reason& error)
{
    error_ = error.shown;
    qWarning().noquote() << "Cannot write" << path_ + QLatin1Char(':') << error.logged;
    cancel();
    return false;
}

bool CheckedSaveFile::write(const QString& path, const QByteArray& bytes, QString* error)
{
    CheckedSaveFile file(path);
    bool written = file.open();
    if (written) {
        // A failed write leaves its error for the commit to find.
        file.device().write(bytes);
        written = file.commit();
    }
    if (!written && error)
        *error = file.errorString();
    return written;
}
