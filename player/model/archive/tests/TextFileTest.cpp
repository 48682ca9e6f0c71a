/*
 * Exercises reading, stripping and saving, using a temporary folder for the file tests. Reading
 * must give the same line from every encoding, and saving is judged by the bytes left on disk and
 * by the files that must not appear.
 */
#include "TestFiles.h"
#include "archive/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

class TextFileTest : public ::testing::Test {
protected:
    // Uses the one name "notice.txt" for every call, so the cases of a test share a file.
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("notice.txt"));
        EXPECT_TRUE(writeFileBytes(path, bytes));
        return path;
    }

    // GoogleTest builds a new fixture for each test, so each gets an empty folder, removed at its
    // end.
    QTemporaryDir dir;
};

TEST_F(TextFileTest, EveryEncodingReadsAsOneLine)
{
    const QString text = QStringLiteral("Hello 北京\r\nWorld\t");
    const QString expected = QStringLiteral("Hello 北京World");
    QByteArray utf16le;
    // Low byte first, to match the FF FE mark: 北 is U+5317 and becomes 17 53.
    for (const QChar c : text)
        utf16le.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    const struct {
        const char* encoding;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-16LE with BOM", QByteArray("\xFF\xFE") + utf16le},
        {"GBK", QTextCodec::codecForName("GBK")->fromUnicode(text)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        EXPECT_EQ(readTextFile(write(c.bytes)), expected);
    }
}

TEST_F(TextFileTest, AMissingFileReadsEmpty)
{
    EXPECT_TRUE(readTextFile(dir.filePath(QStringLiteral("none.txt"))).isEmpty());
    // A folder cannot be opened as a file, so it takes the same empty return.
    EXPECT_TRUE(readTextFile(dir.path()).isEmpty());
}

TEST_F(TextFileTest, StrippingRemovesBreaksAndTabsOnly)
{
    EXPECT_EQ(stripLineBreaks(QStringLiteral("a\tb\r\nc\nd e")), QStringLiteral("abcd e"));
}

TEST_F(TextFileTest, SavingReplacesAnExistingFileOnly)
{
    // The old content has 23 bytes and the new one 8, so a write that did not shorten the file
    // would show.
    const QString path = write("old text that is longer");
    saveTextToFile(path, QStringLiteral("新 text"));
    EXPECT_EQ(fileBytes(path), QStringLiteral("新 text").toUtf8());
    // A temporary file left over from saving would be listed here too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("notice.txt")});

    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    saveTextToFile(missing, QStringLiteral("text"));
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
