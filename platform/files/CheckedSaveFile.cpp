#include "CheckedSaveFile.h"

#include "SaveTarget.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

CheckedSaveFile::CheckedSaveFile(const QString& path)
    : file_(path)
{
}

// An open file given up without a commit leaves the target as it was; QSaveFile
// removes its temporary.
CheckedSaveFile::~CheckedSaveFile() = default;

// A disk that takes part of a write says why it refuses the rest at the next.
qint64 CheckedSaveFile::Device::writeData(const char* data, qint64 length)
{
    qint64 written = 0;
    while (written < length) {
        const qint64 part = QSaveFile::writeData(data + written, length - written);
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

bool CheckedSaveFile::open(QIODevice::OpenMode mode)
{
    error_.clear();
    QString shown;
    const QString refused = SaveTarget::refusal(file_.fileName(), &shown);
    if (!refused.isEmpty())
        return fail(refused, shown);
    // Unbuffered: a write the disk refuses fails where it is made.
    if (!file_.open(mode | QIODevice::Unbuffered))
        return failWithCause();
    // Looked at again once QSaveFile has read the name: a link planted meanwhile
    // is refused as well. The rename at the commit replaces a name, following none.
    const QString plantedMeanwhile = SaveTarget::refusal(file_.fileName(), &shown);
    return plantedMeanwhile.isEmpty() || fail(plantedMeanwhile, shown);
}

// What another user put at the name meanwhile, else what the folder tells; Qt's
// own words only where neither tells anything ("Unknown error" for a rename the
// folder refuses).
bool CheckedSaveFile::failWithCause()
{
    QString shown;
    const QString refused = SaveTarget::refusal(file_.fileName(), &shown);
    if (!refused.isEmpty())
        return fail(refused, shown);
    const QString why = SaveTarget::whyNotWritten(file_.fileName(), &shown);
    return why.isEmpty() ? fail(file_.errorString()) : fail(why, shown);
}

bool CheckedSaveFile::commit()
{
    // Not opened, or given up: said already, or the caller's own choice.
    if (!file_.isOpen()) {
        if (error_.isEmpty())
            error_ = QStringLiteral("The save was given up");
        return false;
    }
    // A write that failed earlier leaves its error on the device.
    if (file_.failed() || file_.error() != QFileDevice::NoError)
        return fail(file_.errorString());
    // A file system that cannot sync (EINVAL) still has the data it was given.
    if (::fsync(file_.handle()) != 0) {
        const int error = errno;
        if (error != EINVAL)
            return fail(QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!file_.commit())
        return failWithCause();
    syncFolder();
    return true;
}

// The rename lives in the folder: synced, it outlasts a crash of the system. The
// file is whole either way, so a folder that cannot be synced is only logged.
void CheckedSaveFile::syncFolder() const
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file_.fileName()).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 || (::fsync(descriptor) != 0 && errno != EINVAL))
        qWarning().noquote() << "Cannot sync the folder" << folder + ':' << std::strerror(errno);
    if (descriptor >= 0)
        ::close(descriptor);
}

void CheckedSaveFile::cancel()
{
    if (!file_.isOpen())
        return;
    file_.cancelWriting();
    file_.commit();
}

bool CheckedSaveFile::fail(const QString& error, const QString& shown)
{
    error_ = shown.isEmpty() ? error : shown;
    qWarning().noquote() << "Cannot write" << file_.fileName() + QLatin1Char(':') << error;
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
