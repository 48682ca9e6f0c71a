/*
 * Reads and writes scan-point records as files framed by marker words. The readers load the whole
 * file, check its size and marker words and hand the record's bytes to one shared check, which
 * fills the caller's record as its last step. The record consists of single bytes, so it is copied
 * raw and only the words around it are converted.
 */
#include "ScanPointFile.h"

#include "CheckedSaveFile.h"
#include "OwnFile.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace ScanPointFile {
namespace {

constexpr int kRecordSize = sizeof(scanPoint_para);

// Copies a record out of bytes only when it is usable; record is untouched otherwise.
bool takeRecord(const char* from, scanPoint_para& record)
{
    scanPoint_para candidate;
    std::memcpy(&candidate, from, kRecordSize);
    if (!isUsableScanPointPara(candidate))
        return false;
    record = candidate;
    return true;
}

bool readAll(const QString& path, QByteArray& bytes)
{
    QFile file;
    if (!OwnFile::open(file, path))
        return false;
    bytes = file.readAll();
    return true;
}

} // namespace

bool parse(const QByteArray& bytes, scanPoint_para& record)
{
    if (bytes.size() < kFileSize)
        return false;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // The end word sits at byte 1419, right behind the record.
    if (qFromLittleEndian<quint32>(data) != kStartWord
        || qFromLittleEndian<quint32>(data + 4 + kRecordSize) != kEndWord)
        return false;
    return takeRecord(bytes.constData() + 4, record);
}

bool parseFramed(const QByteArray& bytes, scanPoint_para& record)
{
    if (bytes.size() < kFramedFileSize)
        return false;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // The checked words are at bytes 0, 4 and 1427 and the record starts at byte 12; bytes 8 to 11
    // are not looked at.
    if (qFromBigEndian<quint32>(data) != kStartWord || qFromBigEndian<quint32>(data + 4) != quint32(kRecordSize)
        || qFromBigEndian<quint32>(data + 12 + kRecordSize) != kEndWord)
        return false;
    return takeRecord(bytes.constData() + 12, record);
}

bool read(const QString& path, scanPoint_para& record)
{
    return load(path, record) == Outcome::Taken;
}

Outcome load(const QString& path, scanPoint_para& record)
{
    QByteArray bytes;
    if (!readAll(path, bytes))
        return Outcome::Unopened;
    return parse(bytes, record) ? Outcome::Taken : Outcome::Refused;
}

bool readFramed(const QString& path, scanPoint_para& record)
{
    QByteArray bytes;
    return readAll(path, bytes) && parseFramed(bytes, record);
}

bool write(const QString& path, const scanPoint_para& record)
{
    uchar data[kFileSize];
    qToLittleEndian<quint32>(kStartWord, data);
    std::memcpy(data + 4, &record, kRecordSize);
    qToLittleEndian<quint32>(kEndWord, data + 4 + kRecordSize);

    // fromRawData does not copy: the array points into data, which must stay alive until this call
    // returns.
    return CheckedSaveFile::write(path, QByteArray::fromRawData(reinterpret_cast<const char*>(data), kFileSize));
}

} // namespace ScanPointFile
