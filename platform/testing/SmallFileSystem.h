#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs of the test's own while it lives, in a mount namespace of the test
// process's own so that nobody else sees it; fillLeaving() makes it a full disk.
// Mounting needs root: unavailableReason() says why it cannot be had.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QByteArray& size)
    {
        if (geteuid() != 0) {
            reason_ = QStringLiteral("mounting a small file system needs root");
            return;
        }
        if (!mountPoint_.isValid()) {
            reason_ = QStringLiteral("no folder to mount it on");
            return;
        }
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("small-file-system", root().constData(), "tmpfs", 0, ("size=" + size).constData()) != 0)
            reason_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallFileSystem()
    {
        if (reason_.isEmpty())
            umount2(root().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    const QString& unavailableReason() const { return reason_; }
    QString path() const { return mountPoint_.path(); }
    QString filePath(const QString& name) const { return mountPoint_.filePath(name); }

    // Fills the file system with the file named filler but for room bytes; true when done.
    bool fillLeaving(qint64 room, const QString& filler = QStringLiteral(".filler")) const
    {
        const QString reserve = filePath(QStringLiteral(".reserve"));
        {
            QFile file(reserve);
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(int(room), 'r')) != room)
                return false;
        }
        QFile file(filePath(filler));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (file.write(block) == block.size()) {
        }
        while (file.write("f", 1) == 1) {
        }
        return QFile::remove(reserve);
    }

private:
    QByteArray root() const { return mountPoint_.path().toLocal8Bit(); }

    QTemporaryDir mountPoint_;
    QString reason_;
};
