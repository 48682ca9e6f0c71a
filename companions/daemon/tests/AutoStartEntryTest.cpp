/*
 * Checks how the autostart entry quotes the daemon's path and where and with what content it is
 * written, using a temporary configuration folder.
 */
#include "AutoStartEntry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AutoStartEntry, ExecQuotesAndEscapesThePathByTheDesktopEntryRules)
{
    // Two layers of escaping add up: quoting puts a backslash before a quote, backtick, dollar or
    // backslash, then each backslash is doubled, so one backslash in the path becomes four. A
    // percent sign is doubled, and a path with a newline or no text gives an empty value.
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/Orvexa/OrvexaDeamonV5", R"("/opt/Orvexa/OrvexaDeamonV5")"},
        {"/opt/Orvexa Suite/OrvexaDeamonV5", R"("/opt/Orvexa Suite/OrvexaDeamonV5")"},
        {R"(/opt/a"b`c$d\e/OrvexaDeamonV5)", R"("/opt/a\\"b\\`c\\$d\\\\e/OrvexaDeamonV5")"},
        {"/opt/100%/OrvexaDeamonV5", R"("/opt/100%%/OrvexaDeamonV5")"},
        {"/opt/new\nline/OrvexaDeamonV5", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoStartEntry::execValue(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST(AutoStartEntry, IsWrittenPerUserAndRewrittenWithTheNewPath)
{
    QTemporaryDir config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Set before the first registration, so that the user's own autostart folder stays untouched.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString entry = config.filePath(QStringLiteral("autostart/OrvexaDeamonV5.desktop"));

    ASSERT_TRUE(AutoStartEntry::registerAutoRun(QStringLiteral("/opt/Orvexa Suite/OrvexaDeamonV5")));
    EXPECT_EQ(AutoStartEntry::entryPath(QStringLiteral("/x/OrvexaDeamonV5")), entry);
    // The second path must replace the first in the same file, not add another line or entry.
    ASSERT_TRUE(AutoStartEntry::registerAutoRun(QStringLiteral("/srv/Other/OrvexaDeamonV5")));
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
        "[Desktop Entry]\nType=Application\nName=OrvexaDeamonV5\nExec=\"/srv/Other/OrvexaDeamonV5\"\nTerminal=false\n");
    // A control character such as a tab makes registration fail.
    EXPECT_FALSE(AutoStartEntry::registerAutoRun(QStringLiteral("/bad\tpath/OrvexaDeamonV5")));
    qputenv("XDG_CONFIG_HOME", previous);
}
