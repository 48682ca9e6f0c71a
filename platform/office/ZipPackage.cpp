#include "ZipPackage.h"

#include <QFile>
#include <QFileInfo>

#include <unzip.h>

#include <algorithm>
#include <cstring>

namespace {

// Deflate makes at most about 1032 bytes of each byte it stores.
constexpr qint64 kMostInflation = 1032;
// What a part's buffer grows by past the size its entry claims.
constexpr int kGrowth = 1024 * 1024;

// The package's bytes in memory as the zip reader's file: it reads a few bytes at a
// time between seeks, which from a file cost a system call or two each.
struct MemoryFile {
    const QByteArray* bytes;
    qint64 at = 0;
};

MemoryFile& memoryFile(voidpf stream)
{
    return *static_cast<MemoryFile*>(stream);
}

zlib_filefunc64_def memoryFunctions(const QByteArray* bytes)
{
    zlib_filefunc64_def functions{};
    functions.zopen64_file = [](voidpf opaque, const void*, int mode) -> voidpf {
        if (mode & ZLIB_FILEFUNC_MODE_WRITE)
            return nullptr;
        return new MemoryFile{static_cast<const QByteArray*>(opaque)};
    };
    functions.zread_file = [](voidpf, voidpf stream, void* to, uLong size) -> uLong {
        MemoryFile& file = memoryFile(stream);
        const qint64 count = qBound<qint64>(0, file.bytes->size() - file.at, qint64(size));
        std::memcpy(to, file.bytes->constData() + file.at, size_t(count));
        file.at += count;
        return uLong(count);
    };
    functions.zwrite_file = [](voidpf, voidpf, const void*, uLong) -> uLong { return 0; };
    functions.ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return ZPOS64_T(memoryFile(stream).at); };
    functions.zseek64_file = [](voidpf, voidpf stream, ZPOS64_T offset, int origin) -> long {
        MemoryFile& file = memoryFile(stream);
        const auto size = ZPOS64_T(file.bytes->size());
        const ZPOS64_T from = origin == ZLIB_FILEFUNC_SEEK_CUR ? ZPOS64_T(file.at)
                              : origin == ZLIB_FILEFUNC_SEEK_END ? size
                                                                 : 0;
        if (offset > size - from)
            return -1;
        file.at = qint64(from + offset);
        return 0;
    };
    functions.zclose_file = [](voidpf, voidpf stream) -> int {
        delete &memoryFile(stream);
        return 0;
    };
    functions.zerror_file = [](voidpf, voidpf) -> int { return 0; };
    functions.opaque = const_cast<QByteArray*>(bytes);
    return functions;
}

} // namespace

ZipPackage::~ZipPackage()
{
    close();
}

bool ZipPackage::open(const QString& path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    fileSize_ = QFileInfo(path).size();
    // A package no larger than its largest part is read from memory, a larger one from its file.
    QFile file(path);
    if (fileSize_ <= kLargestPart && file.open(QIODevice::ReadOnly))
        bytes_ = file.readAll();
    if (!bytes_.isEmpty() && bytes_.size() == fileSize_) {
        zlib_filefunc64_def functions = memoryFunctions(&bytes_);
        zip_ = unzOpen2_64(name.constData(), &functions);
    } else {
        bytes_.clear();
        zip_ = unzOpen64(name.constData());
    }
    return zip_ != nullptr;
}

void ZipPackage::close()
{
    if (zip_)
        unzClose(static_cast<unzFile>(zip_));
    zip_ = nullptr;
    bytes_.clear();
}

QByteArray ZipPackage::part(const QString& name)
{
    auto* zip = static_cast<unzFile>(zip_);
    // 2: names compare without case.
    if (!zip || unzLocateFile(zip, name.toUtf8().constData(), 2) != UNZ_OK)
        return {};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || unzOpenCurrentFile(zip) != UNZ_OK)
        return {};
    QByteArray data = readCurrentPart(qint64(info.uncompressed_size), qint64(info.compressed_size));
    if (unzCloseCurrentFile(zip) != UNZ_OK)
        return {};
    return data;
}

// The buffer starts at the size the entry claims, which no more than the bytes the
// file really stores can inflate to; it is not trusted beyond that: a part longer
// than it claims is read on, one shorter is cut where it ends.
QByteArray ZipPackage::readCurrentPart(qint64 claimedSize, qint64 storedSize)
{
    const qint64 stored = qBound<qint64>(0, storedSize, fileSize_);
    // One byte past the cap tells a part of just the cap from a larger one.
    const qint64 first = std::min({claimedSize, stored * kMostInflation, qint64(kLargestPart)}) + 1;
    QByteArray data(int(qMax<qint64>(first, 1)), Qt::Uninitialized);
    int at = 0;
    for (;;) {
        if (at == data.size())
            data.resize(int(qMin<qint64>(qint64(data.size()) + qMax(kGrowth, data.size()), kLargestPart + 1LL)));
        const int read = unzReadCurrentFile(static_cast<unzFile>(zip_), data.data() + at, unsigned(data.size() - at));
        if (read < 0)
            return {};
        at += read;
        if (at > kLargestPart)
            return {};
        if (read == 0) {
            data.truncate(at);
            return data;
        }
    }
}
