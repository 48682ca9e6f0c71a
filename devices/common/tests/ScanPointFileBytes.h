#pragma once

#include "ScanPointPara.h"

#include <QByteArray>
#include <QtEndian>

#include <vector>

// The bytes of "LED.kvparas" files around a record, for the managers' reader tests.
namespace ScanPointFileBytes {

inline QByteArray recordBytes(const scanPoint_para& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record));
}

inline QByteArray word(quint32 value, bool bigEndian)
{
    uchar bytes[4];
    if (bigEndian)
        qToBigEndian(value, bytes);
    else
        qToLittleEndian(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

// The plain layout: start word, record, end word, little-endian.
inline QByteArray plainFile(const scanPoint_para& record, quint32 endWord = 0x87654321)
{
    return word(0x12345678, false) + recordBytes(record) + word(endWord, false);
}

// The framed layout: start word, length, four unread bytes, record, end word, big-endian.
inline QByteArray framedFile(const scanPoint_para& record, quint32 length = 1415)
{
    return word(0x12345678, true) + word(length, true) + QByteArray(4, '\x55') + recordBytes(record)
        + word(0x87654321, true);
}

// A default record with a few fields changed, so that a read shows.
inline scanPoint_para markedRecord()
{
    scanPoint_para record = defaultScanPointPara();
    record.blockHeight = 12;
    record.runRow[0][0] = 3;
    return record;
}

// Files around markedRecord() and whether the plain and the framed reader take them.
struct ReaderCase {
    const char* name;
    QByteArray bytes;
    bool plainTakes;
    bool framedTakes;
};

inline std::vector<ReaderCase> readerCases()
{
    const scanPoint_para record = markedRecord();
    return {
        {"plain", plainFile(record), true, false},
        {"plain with bytes after it", plainFile(record) + QByteArray(77, 'x'), true, false},
        {"plain, 1422 bytes", plainFile(record).left(1422), false, false},
        {"plain, wrong end word", plainFile(record, 0x87654320), false, false},
        {"framed", framedFile(record), false, true},
        {"framed, length 1414", framedFile(record, 1414), false, false},
        {"framed, 1430 bytes", framedFile(record).left(1430), false, false},
        {"empty", QByteArray(), false, false},
    };
}

} // namespace ScanPointFileBytes
