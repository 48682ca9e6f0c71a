#include "MediaPath.h"

namespace MediaPath {

bool isMediaPath(const QString& text)
{
    if (text.startsWith(QLatin1Char('/')))
        return true;
    const bool hasSeparator = text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char('/'));
    return hasSeparator && text.contains(QLatin1Char(':'));
}

QString fileName(const QString& path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QString extension(const QString& path)
{
    const QString name = fileName(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace MediaPath
