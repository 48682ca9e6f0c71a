/*
 * Searches each log file's whole text at once, so a match may span lines but not two files.
 */
#include "PlayLogFiles.h"

#include <QDir>
#include <QFile>

namespace PlayLogFiles {

QList<QRegularExpressionMatch> matches(const QString& folder, const QRegularExpression& record)
{
    QList<QRegularExpressionMatch> found;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("REC_*.log")}, QDir::Files, QDir::Name)) {
        QFile file(QDir(folder).filePath(name));
        // A file that cannot be opened adds no matches; the rest are still read.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // Each match holds its own reference to the searched string, so it outlives text.
        for (auto it = record.globalMatch(text); it.hasNext();)
            found.append(it.next());
    }
    return found;
}

} // namespace PlayLogFiles
