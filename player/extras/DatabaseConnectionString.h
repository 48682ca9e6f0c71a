#pragma once

#include <QString>

// The ODBC connection strings of the database import. Typed or chosen values
// enter only as attribute values: braced, with "}" doubled, whenever they hold
// a character that could end the value or start another attribute.
namespace DatabaseConnectionString {

QString attributeValue(const QString& value);

// The Access driver on the chosen file.
QString access(const QString& path);

// SQL Server by host and database. User and password are placed here too (only
// when given), since the driver would append them unquoted.
QString sqlServer(const QString& host, const QString& database, const QString& user, const QString& password);

// The database name that makes Qt's ODBC driver connect with this string: the
// driver puts "DSN=" before a name holding neither "DRIVER=" nor "SERVER=", so a
// data source's string goes without its own leading "DSN=".
QString qtDatabaseName(const QString& connectionString);

} // namespace DatabaseConnectionString
