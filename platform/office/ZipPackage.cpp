#include "ZipPackage.h"

#include <QFile>
#include <QFileInfo>

#include <unzip.h>

#include <algorithm>

namespace {

// Deflate makes at most about 1032 bytes of each byte it stores.
constexpr qint64 kMostInflation = 1032;
// What a part's buffer grows by past the size its entry claims.
constexpr int kGrowth = 1024 * 1024;

} // namespace

ZipPackage::~ZipPackage()
{
    close();
}

bool ZipPackage::open(const QString& path)
{
    close();
    zip_ = unzOpen64(QFile::encodeName(path).constData());
    fileSize_ = QFileInfo(path).size();
    return zip_ != nullptr;
}

void ZipPackage::close()
{
    if (zip_)
        unzClose(static_cast<unzFile>(zip_));
    zip_ = nullptr;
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
