#pragma once

#include <QString>

#include <functional>

// Copies a file in 4096-byte blocks through a temporary file that takes the
// target's name only once every byte is there; a copy that fails or is stopped
// leaves no temporary file. The temporary file is made from the template
// <target's folder><suffix>XXXXXX, else from <temporary folder>/<name>XXXXXX.
class BlockFileCopy {
public:
    static constexpr qint64 kBlockSize = 4096;

    // suffix e.g. "_temp." (beside the target's folder) or "/qt_temp." (inside it).
    explicit BlockFileCopy(QString suffix) : m_suffix(std::move(suffix)) {}

    // Asked before the copy starts and before each block is written; false
    // stops the copy, which then fails.
    std::function<bool()> proceed;
    // Told after each block is written: bytes copied so far and the source's size.
    std::function<void(qint64 copied, qint64 size)> progress;

    // False when the source cannot be read, a block is written short, the sizes
    // differ or the target's name cannot be taken.
    bool copy(const QString& source, const QString& target) const;

private:
    QString m_suffix;
};
