#include "BoxFileName.h"

#include <QDebug>

#include <algorithm>

namespace BoxFileName {

bool isUsable(const QString& identifier)
{
    if (identifier.isEmpty() || identifier == QLatin1String(".") || identifier == QLatin1String(".."))
        return false;
    return std::none_of(identifier.cbegin(), identifier.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

QString unitBoxFile(const QString& folder, const QString& identifier)
{
    if (!isUsable(identifier)) {
        qWarning() << "Unit-box file refused: the identifier" << identifier << "is no file name";
        return {};
    }
    return folder + identifier + QStringLiteral(".kvcxml");
}

} // namespace BoxFileName
