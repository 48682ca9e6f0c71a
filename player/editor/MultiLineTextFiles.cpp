#include "MultiLineTextFiles.h"

#include <QDir>
#include <QFileInfo>

namespace MultiLineTextFiles {

QString pageFolder(const QString& rtfPath)
{
    QString folder = rtfPath;
    if (folder.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        folder.chop(4);
    return folder;
}

bool liesInside(const QString& path, const QString& folder)
{
    const QFileInfo entry(path);
    if (path.isEmpty() || entry.isSymLink())
        return false;
    const QString base = QFileInfo(folder).canonicalFilePath();
    // A path that does not exist has no canonical form: its parent must lie inside.
    const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
    if (base.isEmpty() || parent.isEmpty())
        return false;
    return parent == base || parent.startsWith(base + QLatin1Char('/'));
}

} // namespace MultiLineTextFiles
