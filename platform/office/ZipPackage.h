#pragma once

#include <QByteArray>
#include <QString>

// The parts of one zip package (an .xlsx), opened once (read into memory, unless it
// is larger than a part may be) and read part by part while it stays open. A part larger than kLargestPart is a damaged or hostile package, not
// a workbook's part: it reads as empty, as a missing or unreadable one does.
class ZipPackage {
public:
    static constexpr int kLargestPart = 256 * 1024 * 1024;

    ZipPackage() = default;
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // Closes what was open; false when the file is no zip package.
    bool open(const QString& path);
    void close();

    // The part's bytes as far as they really go; its name compares without case, as
    // the package format has it.
    QByteArray part(const QString& name);

private:
    QByteArray readCurrentPart(qint64 claimedSize, qint64 storedSize);

    void* zip_ = nullptr;
    qint64 fileSize_ = 0;
    QByteArray bytes_; // the package's, while open from memory

};
