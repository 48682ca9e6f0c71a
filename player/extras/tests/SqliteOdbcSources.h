#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <cstdlib>

// A private driver manager setup (ODBCSYSINI) in a folder: SQLite's ODBC driver
// registered under the names the table editor's import asks for, and a source
// "scores" on the database file scores.db there. The Access string's "DSN=''" finds
// that database too, since SQLite's driver takes no DBQ. The driver manager reads
// ODBCSYSINI once per process: one setup serves the whole process.
namespace sqlite_odbc {

constexpr char kDriver[] = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

inline bool driverInstalled()
{
    return QFile::exists(QLatin1String(kDriver));
}

// Writes the driver manager's files into folder and points this process there; the
// path of the database.
inline QString setUp(const QString& folder)
{
    const QDir dir(folder);
    const QString database = dir.filePath(QStringLiteral("scores.db"));
    const auto write = [&dir](const char* name, const QByteArray& text) {
        QFile file(dir.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            ADD_FAILURE() << "could not write " << name;
    };
    const QByteArray driver = QByteArray("Driver=") + kDriver + "\n";
    write("odbcinst.ini", "[SQL SERVER]\n" + driver + "[Microsoft Access Driver (*.mdb, *.accdb)]\n" + driver);
    const QByteArray source = "Driver=SQL SERVER\nDatabase=" + database.toUtf8() + "\n";
    write("odbc.ini", "[scores]\n" + source + "['']\n" + source);
    setenv("ODBCSYSINI", folder.toUtf8().constData(), 1);
    return database;
}

// Changes the database, on a connection of its own.
inline void fill(const QString& database, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
}

} // namespace sqlite_odbc
