#include "SafeFileName.h"

QString safeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe) {
        const bool allowed = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
            || c == QLatin1Char('.');
        if (!allowed)
            c = QLatin1Char('_');
    }
    return safe;
}
