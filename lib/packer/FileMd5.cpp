#include "FileMd5.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens a plain file for reading, never a link, device or FIFO (which would block
// or never end), whatever took the place of the file checked before; -1 otherwise.
int openPlainFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QByteArray fileMd5(const QString& path)
{
    QFile file;
    QCryptographicHash hash(QCryptographicHash::Md5);
    const int fd = openPlainFile(path);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) || !hash.addData(&file)) {
        if (fd >= 0 && !file.isOpen())
            ::close(fd);
        std::fprintf(stderr, "fopen %s failed\n", path.toUtf8().constData());
        return {};
    }
    return hash.result().toHex();
}
