#include "output/RecordingName.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <mutex>

namespace {

// The names held in this process, by the file they stand for.
std::mutex namesLock;
std::map<QString, std::weak_ptr<const RecordingName>> heldNames;

// The k-th name for a screen's recordings to path, counted from 0: the path itself.
QString candidate(const QFileInfo& path, int screenNumber, int k)
{
    if (k == 0)
        return path.absoluteFilePath();
    QString name = QStringLiteral("%1_screen%2").arg(path.completeBaseName()).arg(screenNumber);
    if (k > 1)
        name += QStringLiteral("_%1").arg(k);
    if (!path.suffix().isEmpty())
        name += QLatin1Char('.') + path.suffix();
    return path.absoluteDir().filePath(name);
}

} // namespace

std::shared_ptr<const RecordingName> RecordingName::claim(const QString& path, int screenNumber)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    std::lock_guard<std::mutex> lock(namesLock);
    for (auto it = heldNames.begin(); it != heldNames.end();)
        it = it->second.expired() ? heldNames.erase(it) : std::next(it);
    // Each name taken is held by another: one of the first few is free.
    for (int k = 0;; ++k) {
        const QString file = candidate(info, screenNumber, k);
        if (heldNames.count(file))
            continue;
        auto name = std::make_shared<const RecordingName>(path, file);
        heldNames.emplace(file, name);
        return name;
    }
}
