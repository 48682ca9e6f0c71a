#pragma once

#include "WithoutCapabilities.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

// Makes a file refuse to be read, as another user's file refuses its reader: the
// file loses all its permissions, and while the guard lives the calling thread
// also gives up the capabilities root reads past permissions with
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH). Capabilities belong to a thread, so the
// test's other threads keep theirs; the guard gives them back and the file its
// permissions. refuses() tells whether an open of the file really fails with
// EACCES here; a test skips when it does not (a file system without permissions).
class RefusedFileAccess {
public:
    explicit RefusedFileAccess(const QString& path)
        : path_(path), permissions_(QFile::permissions(path))
    {
        QFile::setPermissions(path_, {});
        if (::geteuid() == 0)
            asAUser_.emplace(kReadPastPermissions);
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
        refuses_ = fd < 0 && errno == EACCES;
        if (fd >= 0)
            ::close(fd);
    }

    ~RefusedFileAccess()
    {
        asAUser_.reset();
        QFile::setPermissions(path_, permissions_);
    }

    RefusedFileAccess(const RefusedFileAccess&) = delete;
    RefusedFileAccess& operator=(const RefusedFileAccess&) = delete;

    bool refuses() const { return refuses_; }

private:
    static constexpr __u32 kReadPastPermissions = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

    QString path_;
    QFile::Permissions permissions_;
    std::optional<WithoutCapabilities> asAUser_;
    bool refuses_ = false;
};
