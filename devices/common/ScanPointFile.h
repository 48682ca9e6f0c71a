#pragma once

#include "ScanPointPara.h"

#include <QString>

// "LED.kvparas": the word 0x12345678, the 1415-byte record, the word 0x87654321,
// little-endian, 1423 bytes. The framed variant (1431 bytes, big-endian, with a
// length word that must be 1415) is accepted by readFramedScanPointFile.
namespace ScanPointFile {

constexpr int kFileSize = 1423;
constexpr int kFramedFileSize = 1431;
constexpr uint32_t kStartWord = 0x12345678;
constexpr uint32_t kEndWord = 0x87654321;

// Reads the 1423-byte layout into record. A file that cannot be opened, is short,
// has a wrong marker word or holds a record whose counts don't fit its tables is
// refused: false, and record keeps its bytes. Bytes after the end word are ignored.
bool read(const QString& path, scanPoint_para& record);

// As read, telling a file that could not be opened from one whose content was refused.
enum class Outcome { Unopened, Refused, Taken };
Outcome load(const QString& path, scanPoint_para& record);

// Reads the framed 1431-byte layout with the same guarantees.
bool readFramed(const QString& path, scanPoint_para& record);

// Writes the 1423-byte layout through a temporary file; false when it failed.
bool write(const QString& path, const scanPoint_para& record);

// The same checks on bytes already in memory (used by the readers and the fuzz target).
bool parse(const QByteArray& bytes, scanPoint_para& record);
bool parseFramed(const QByteArray& bytes, scanPoint_para& record);

} // namespace ScanPointFile
