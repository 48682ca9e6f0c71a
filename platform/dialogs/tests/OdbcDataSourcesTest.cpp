#include "OdbcDataSources.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A private driver manager setup: SQLite's ODBC driver registered and two
// sources on it, found through ODBCSYSINI (and no user sources through HOME).
TEST(OdbcDataSourcesTest, ListsTheRegisteredSources)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const QByteArray& text) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("odbcinst.ini", "[SQL SERVER]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n");
    write("odbc.ini", "[scores]\nDriver=SQL SERVER\nDatabase=" + dir.filePath("a.db").toUtf8() +
                          "\n[other source]\nDriver=SQL SERVER\nDatabase=" + dir.filePath("b.db").toUtf8() + "\n");
    setenv("ODBCSYSINI", dir.path().toUtf8().constData(), 1);
    setenv("HOME", dir.path().toUtf8().constData(), 1);

    EXPECT_EQ(OdbcDataSources::names(), (QStringList{"scores", "other source"}));
    EXPECT_EQ(OdbcDataSources::connectionString(QStringLiteral("scores")), QStringLiteral("DSN=scores"));
    EXPECT_EQ(OdbcDataSources::connectionString(QString(600, QLatin1Char('x'))).size(), 512);
}

} // namespace
