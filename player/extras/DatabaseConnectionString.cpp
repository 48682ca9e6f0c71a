/*
 * Joins fixed ODBC keywords with values passed through attributeValue, and trims a finished string
 * to the form Qt's ODBC driver expects.
 */
#include "DatabaseConnectionString.h"

#include <QRegularExpression>

namespace DatabaseConnectionString {

QString attributeValue(const QString& value)
{
    static const QRegularExpression special(QStringLiteral("[;{}=]"));
    if (!value.contains(special))
        return value;
    QString braced = value;
    // Doubling comes before the outer braces are added, or the closing one would be doubled as
    // well: a;b}c becomes {a;b}}c}.
    braced.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + braced + QLatin1Char('}');
}

QString access(const QString& path)
{
    return QStringLiteral("Driver={Microsoft Access Driver (*.mdb, *.accdb)};DSN='';DBQ=") + attributeValue(path);
}

QString sqlServer(const QString& host, const QString& database, const QString& user, const QString& password)
{
    QString text = QStringLiteral("DRIVER={SQL SERVER};SERVER=") + attributeValue(host) +
                   QStringLiteral(";DATABASE=") + attributeValue(database);
    if (!user.isEmpty())
        text += QStringLiteral(";UID=") + attributeValue(user);
    if (!password.isEmpty())
        text += QStringLiteral(";PWD=") + attributeValue(password);
    return text;
}

QString qtDatabaseName(const QString& connectionString)
{
    // The two keywords count anywhere in the string and in any case, so access() with its
    // "Driver=" comes back whole.
    const bool qtKeepsIt = connectionString.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
                           connectionString.contains(QLatin1String("SERVER="), Qt::CaseInsensitive);
    const QLatin1String source("DSN=");
    if (qtKeepsIt || !connectionString.startsWith(source, Qt::CaseInsensitive))
        return connectionString;
    // DSN=stock;UID=x becomes stock;UID=x, and the driver puts the prefix back.
    return connectionString.mid(source.size());
}

} // namespace DatabaseConnectionString
