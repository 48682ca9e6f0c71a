/*
 * Compares the connection strings built for Access and SQL Server sources, and the name handed on
 * to Qt's ODBC driver, with their exact expected text. The first test fixes the quoting of a
 * single value, which the second finds again inside whole strings.
 */
#include "DatabaseConnectionString.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseConnectionStringTest, HostileValuesStayOneAttributeValue)
{
    // A value holding a semicolon, an equals sign or a brace is wrapped in braces, and a closing
    // brace inside is doubled while an opening one stays single: "}" gives "{}}}" and "a{b" gives
    // "{a{b}". Spaces alone need no wrapping.
    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {"plain", "plain"},
        {"with space", "with space"},
        {"", ""},
        {"x;DRIVER={Evil}", "{x;DRIVER={Evil}}}"},
        {"pa=ss", "{pa=ss}"},
        {"}", "{}}}"},
        {"a{b", "{a{b}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatabaseConnectionString::attributeValue(c.value), c.expected) << c.value.toStdString();
}

TEST(DatabaseConnectionStringTest, SourcesSpellTheirDrivers)
{
    EXPECT_EQ(DatabaseConnectionString::access(QStringLiteral("/data/a;b.mdb")),
              QStringLiteral("Driver={Microsoft Access Driver (*.mdb, *.accdb)};DSN='';DBQ={/data/a;b.mdb}"));
    // An empty user and password leave UID and PWD out of the string.
    EXPECT_EQ(DatabaseConnectionString::sqlServer(QStringLiteral("10.0.0.5"), QStringLiteral("scores"), {}, {}),
              QStringLiteral("DRIVER={SQL SERVER};SERVER=10.0.0.5;DATABASE=scores"));
    EXPECT_EQ(DatabaseConnectionString::sqlServer(QStringLiteral("db"), QStringLiteral("s"), QStringLiteral("sa"),
                                                  QStringLiteral("p;w}d")),
              QStringLiteral("DRIVER={SQL SERVER};SERVER=db;DATABASE=s;UID=sa;PWD={p;w}}d}"));
}

// Qt's ODBC driver puts "DSN=" before any name without "DRIVER=" or "SERVER=".
TEST(DatabaseConnectionStringTest, QtDatabaseNameLeavesTheSourcePrefixToTheDriver)
{
    // Only a leading "DSN=" is dropped, in either case; "DSN=x;SERVER=h" keeps it because of the
    // "SERVER=".
    const struct {
        QString connection;
        QString expected;
    } cases[] = {
        {"DSN=scores", "scores"},
        {"dsn=scores;UID=sa", "scores;UID=sa"},
        {"DRIVER={SQL SERVER};SERVER=db;DATABASE=s", "DRIVER={SQL SERVER};SERVER=db;DATABASE=s"},
        {"Driver={Microsoft Access Driver (*.mdb, *.accdb)};DSN='';DBQ=/a.mdb",
         "Driver={Microsoft Access Driver (*.mdb, *.accdb)};DSN='';DBQ=/a.mdb"},
        {"DSN=x;SERVER=h", "DSN=x;SERVER=h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatabaseConnectionString::qtDatabaseName(c.connection), c.expected) << c.connection.toStdString();
}

} // namespace
