/*
 * Asks the ODBC driver manager for its registered source names through a short-lived environment
 * handle, and builds the connection string for one of them.
 */
#include "OdbcDataSources.h"

#include <sql.h>
#include <sqlext.h>

namespace OdbcDataSources {

QStringList names()
{
    QStringList list;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return list;
    // ODBC wants the version declared before other calls on the environment; without it
    // SQLDataSources fails and the list stays empty.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    // Room beyond the standard 32 so that a longer name is not cut.
    SQLCHAR name[256];
    SQLCHAR description[512];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDataSources(env, direction, name, sizeof name, &nameLength, description,
                                        sizeof description, &descriptionLength))) {
        list.append(QString::fromUtf8(reinterpret_cast<const char*>(name)));
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return list;
}

QString connectionString(const QString& name)
{
    // A 600-character name makes 604 units with its prefix, so its last 92 are dropped.
    constexpr int bufferUnits = 512;
    return (QStringLiteral("DSN=") + name).left(bufferUnits);
}

} // namespace OdbcDataSources
