/*
 * Decides whether an output folder may be used, then empties or creates it. Both paths are
 * resolved before they are compared, and nothing is removed or created until the comparison has
 * passed.
 */
#include "OutputFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace {

// The path with links resolved, for a folder that may not exist yet.
QString resolvedPath(const QString& path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (info.exists())
        return info.canonicalFilePath();
    // A missing folder has no canonical path, so its parent is resolved and the name added. If the
    // parent is missing too, the result is empty and the folder is refused.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    return parent.isEmpty() ? QString() : parent + QLatin1Char('/') + info.fileName();
}

bool liesInside(const QString& path, const QString& folder)
{
    // The added slash keeps "/data2" from passing as inside "/data", and also refuses the data
    // folder itself. A data folder that does not exist resolves to an empty path, so everything is
    // refused.
    return !path.isEmpty() && !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

void removeFiles(const QString& folder)
{
    QDir dir(folder);
    // Sub-folders stay: only plain entries are removed.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        dir.remove(name);
}

} // namespace

QString prepareOutputFolder(const QString& outDir, const QString& dataFolder)
{
    const QString folder = resolvedPath(outDir);
    if (!liesInside(folder, QFileInfo(dataFolder).canonicalFilePath())) {
        qWarning() << "office pictures refused outside the data folder:" << outDir;
        return QString();
    }
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        qWarning() << "office pictures refused, not a folder:" << outDir;
        return QString();
    }
    if (info.exists())
        removeFiles(folder);
    else
        QDir().mkdir(folder);
    return folder;
}
