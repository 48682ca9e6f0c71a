#pragma once

#include "WithoutCapabilities.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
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

    // For a child about to start a program (QProcess::setupChildProcess): the
    // program, and every program it starts, meets file permissions even as root,
    // as another user does. False when the capabilities stay.
    static bool withholdFromStartedPrograms()
    {
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0)
                return false;
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        data[0].inheritable &= ~kReadPastPermissions;
        return ::syscall(SYS_capset, &header, data) == 0
            && ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0;
    }

private:
    static constexpr __u32 kReadPastPermissions = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

    QString path_;
    QFile::Permissions permissions_;
    std::optional<WithoutCapabilities> asAUser_;
    bool refuses_ = false;
};
