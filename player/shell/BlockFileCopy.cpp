/*
 * Fills a temporary file block by block and renames it as the last step, so an early return leaves
 * the clean-up to the temporary file's destructor.
 */
#include "BlockFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool BlockFileCopy::copy(const QString& source, const QString& target) const
{
    // A stopped job copies nothing more, not even an empty file.
    if (proceed && !proceed())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile out(QFileInfo(target).absolutePath() + m_suffix + QStringLiteral("XXXXXX"));
    if (!out.open()) {
        out.setFileTemplate(QDir::temp().filePath(QFileInfo(m_suffix).fileName() + QStringLiteral("XXXXXX")));
        if (!out.open())
            return false;
    }
    const qint64 size = in.size();
    qint64 copied = 0;
    char block[kBlockSize];
    for (;;) {
        const qint64 read = in.read(block, kBlockSize);
        // End of file and a read error both leave the loop; a copy cut short is caught by the size
        // comparison below.
        if (read <= 0)
            break;
        if ((proceed && !proceed()) || out.write(block, read) != read)
            return false;
        copied += read;
        if (progress)
            progress(copied, size);
    }
    if (copied != size || !out.flush() || !out.rename(target))
        return false;
    // After the rename this object stands for the target, which its destructor would otherwise
    // delete.
    out.setAutoRemove(false);
    return true;
}
