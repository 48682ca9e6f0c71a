#include "DatabaseConnectionString.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseConnectionStringTest, HostileValuesStayOneAttributeValue)
{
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
    EXPECT_EQ(DatabaseConnectionString::sqlServer(QStringLiteral("10.0.0.5"), QStringLiteral("scores"), {}, {}),
              QStringLiteral("DRIVER={SQL SERVER};SERVER=10.0.0.5;DATABASE=scores"));
    EXPECT_EQ(DatabaseConnectionString::sqlServer(QStringLiteral("db"), QStringLiteral("s"), QStringLiteral("sa"),
                                                  QStringLiteral("p;w}d")),
              QStringLiteral("DRIVER={SQL SERVER};SERVER=db;DATABASE=s;UID=sa;PWD={p;w}}d}"));
}

} // namespace
