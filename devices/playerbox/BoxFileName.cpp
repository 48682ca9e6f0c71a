/*
 * Turns an identifier into a single file name and builds the path of its .kvcxml file from it.
 */
#include "BoxFileName.h"

namespace BoxFileName {

namespace {

bool keeps(QChar c, bool first)
{
    // A leading dot is escaped, so ".." becomes "%002E." and cannot name the parent folder.
    if (c == QLatin1Char('.'))
        return !first;
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

} // namespace

QString reduced(const QString& identifier)
{
    QString name;
    name.reserve(identifier.size());
    for (int i = 0; i < identifier.size(); ++i) {
        const QChar c = identifier.at(i);
        // A slash becomes %002F. The percent sign is itself escaped, as %0025, so different
        // identifiers keep different names.
        if (keeps(c, i == 0))
            name += c;
        else
            name += QStringLiteral("%%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return name;
}

// The folder must end in its separator, as none is added; an empty identifier gives an empty path.
QString path(const QString& folder, const QString& identifier)
{
    if (identifier.isEmpty())
        return {};
    return folder + reduced(identifier) + QStringLiteral(".kvcxml");
}

} // namespace BoxFileName
