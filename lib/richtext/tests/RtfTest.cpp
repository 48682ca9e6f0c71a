/*
 * Tests the RTF reader on text from other editors, on input that isn't RTF and on broken RTF, and
 * the writer by reading back what it wrote. Documents are compared as lists of paragraphs and as
 * runs, a run being a stretch of a paragraph with one character format. The last test sends a
 * folder of fuzz inputs through fuzzRtfReader().
 */
#include "RtfReader.h"
#include "RtfWriter.h"
#include "RtfReaderFuzz.h"
#include "CorpusReplay.h"

#include <QTextBlock>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

struct TextRun {
    QString text;
    QTextCharFormat format;
};

// Qt joins neighbouring text of the same format into one fragment, so the number of runs shows how
// often the format changes. An empty paragraph has no runs.
QVector<TextRun> runsOf(const QTextBlock& block)
{
    QVector<TextRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        runs.append({it.fragment().text(), it.fragment().charFormat()});
    return runs;
}

QStringList paragraphs(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

// The mask takes off the alpha byte, so that opaque red compares equal to 0xFF0000.
QRgb colourOf(const QTextCharFormat& format)
{
    return format.foreground().color().rgb() & 0xFFFFFF;
}

// RTF as WordPad and Word write it: a GB2312 font whose text comes as \'hh bytes,
// Unicode escapes with a fallback byte, groups that carry no text, a stylesheet.
const char kForeignRtf[] =
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
    "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Hidden title}}"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\f1\\fs28\\cf1\\b Bold red\\b0  plain\\par\r\n"
    "\\pard\\qc\\f0\\fs24\\cf2\\i\\'d6\\'d0\\'ce\\'c4\\i0\\ul  \\u8364?\\ulnone\\line next\\par\r\n"
    "\\pard\\qr{\\pict\\wmetafile8 0a0b0c}{\\f1 Right \\{x\\}\\tab\\\\}\\par\r\n"
    "}\r\n";

} // namespace

TEST(RtfReader, ReadsTheRtfOfOtherEditors)
{
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read(kForeignRtf, document));

    const QString secondText = QString::fromUtf8("中文 €") + QChar(QChar::LineSeparator) + QStringLiteral("next");
    // Title, style name, generator and picture data must not show up as text, and the \par at the
    // end must not open a fourth paragraph.
    EXPECT_EQ(paragraphs(document),
              QStringList({QStringLiteral("Bold red plain"), secondText, QStringLiteral("Right {x}\t\\")}));

    const QTextBlock first = document.begin();
    // With \slmult1 the line spacing counts in 240ths of a line: \sl276 is 276 / 240, or 115
    // percent.
    EXPECT_DOUBLE_EQ(first.blockFormat().lineHeight(), 276 * 100.0 / 240);
    EXPECT_EQ(first.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    const QVector<TextRun> firstRuns = runsOf(first);
    ASSERT_EQ(firstRuns.size(), 2);
    EXPECT_EQ(firstRuns[0].text, QStringLiteral("Bold red"));
    EXPECT_EQ(firstRuns[0].format.fontFamily(), QStringLiteral("Arial"));
    // \fs counts half points, so \fs28 is 14 points.
    EXPECT_DOUBLE_EQ(firstRuns[0].format.fontPointSize(), 14.0);
    EXPECT_EQ(firstRuns[0].format.fontWeight(), int(QFont::Bold));
    EXPECT_EQ(colourOf(firstRuns[0].format), 0xFF0000u);
    EXPECT_EQ(firstRuns[1].format.fontWeight(), int(QFont::Normal));

    const QTextBlock second = first.next();
    EXPECT_TRUE(second.blockFormat().alignment() & Qt::AlignHCenter);
    const QVector<TextRun> secondRuns = runsOf(second);
    ASSERT_GE(secondRuns.size(), 2);
    EXPECT_EQ(secondRuns[0].text, QString::fromUtf8("中文"));
    EXPECT_EQ(secondRuns[0].format.fontFamily(), QString::fromUtf8("宋体"));
    EXPECT_TRUE(secondRuns[0].format.fontItalic());
    EXPECT_EQ(colourOf(secondRuns[0].format), 0x0000FFu);
    EXPECT_TRUE(secondRuns[1].format.fontUnderline());
    EXPECT_FALSE(secondRuns[1].format.fontItalic());

    EXPECT_TRUE(second.next().blockFormat().alignment() & Qt::AlignRight);
}

TEST(RtfReader, RefusesWhatIsNotRtfAndKeepsTheDocument)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    // The last input does hold an RTF header, but not at its start, and that is refused too.
    for (const QByteArray& input : {QByteArray(), QByteArray("plain text"), QByteArray("{\\urtf}"),
                                    QByteArray("<html>{\\rtf1}</html>")})
        EXPECT_FALSE(RtfReader::read(input, document)) << input.constData();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("kept"));
    EXPECT_FALSE(RtfReader::readFile(QStringLiteral("/nonexistent/file.rtf"), document));
}

TEST(RtfReader, SurvivesBrokenRtf)
{
    // Cut files, stray braces, escapes at the very end: some text, never a crash.
    const QByteArray inputs[] = {"{\\rtf1 abc", "{\\rtf1 abc}}}}", "{\\rtf1 \\'", "{\\rtf1 \\'4", "{\\rtf1 \\u",
                                 "{\\rtf1 \\u-1", "{\\rtf1 \\bin99999 x}", "{\\rtf1{{{{{{ deep", "{\\rtf1 \\uc9\\u65 ab}",
                                 "{\\rtf1{\\fonttbl{\\f0 A", "{\\rtf1{\\colortbl;\\red999;}\\cf1 x\\cf99 y}"};
    for (const QByteArray& input : inputs) {
        QTextDocument document;
        EXPECT_TRUE(RtfReader::read(input, document)) << input.constData();
    }
    QTextDocument cut;
    RtfReader::read("{\\rtf1 abc", cut);
    EXPECT_EQ(cut.toPlainText(), QStringLiteral("abc"));
}

// Control characters stay out of the text also beside a lone surrogate that \uN wrote.
TEST(RtfReader, ControlCharactersGoEvenBesideALoneSurrogate)
{
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read(QByteArray("{\\rtf1 a\\'00b\\'07\\u-9001?c}"), document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("ab") + QChar(0xDCD7) + QStringLiteral("c"));
}

TEST(RtfWriter, WhatItWritesReadsBackTheSame)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    QTextCharFormat big;
    big.setFontFamily(QStringLiteral("DejaVu Serif"));
    big.setFontPointSize(20);
    big.setFontWeight(QFont::Bold);
    big.setForeground(QColor(0x12, 0x34, 0x56));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(centred);
    cursor.insertText(QString::fromUtf8("Größe 中文 {\\}"), big);
    QTextCharFormat small;
    small.setFontFamily(QString::fromUtf8("宋体"));
    // Half points are the finest step of \fs, so 9.5 points can be kept exactly, as 19.
    small.setFontPointSize(9.5);
    small.setFontItalic(true);
    small.setFontUnderline(true);
    cursor.insertText(QStringLiteral(" tail") + QChar(QChar::LineSeparator) + QStringLiteral("\tline"), small);
    // This paragraph stays empty and so has no run to hold a format; its size lives in the block's
    // own character format, which is checked at the end.
    cursor.insertBlock(QTextBlockFormat(), big);
    cursor.insertBlock(QTextBlockFormat());
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.setBlockFormat(right);
    // The emoji lies beyond 16 bits and takes two UTF-16 units, which must come back as a pair.
    cursor.insertText(QString::fromUtf16(u"\U0001F600 emoji"), small);

    const QByteArray rtf = RtfWriter::write(original);
    for (const char c : rtf)
        ASSERT_LT(uchar(c), 0x80) << "the file is ASCII";

    QTextDocument copy;
    ASSERT_TRUE(RtfReader::read(rtf, copy));
    EXPECT_EQ(paragraphs(copy), paragraphs(original));
    // The loop ends with the shorter document; a difference in length is caught by the comparison
    // of the paragraphs before it.
    for (QTextBlock a = original.begin(), b = copy.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
        EXPECT_EQ(a.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        EXPECT_EQ(a.blockFormat().lineHeight(), b.blockFormat().lineHeight());
        const QVector<TextRun> expected = runsOf(a);
        const QVector<TextRun> actual = runsOf(b);
        ASSERT_EQ(actual.size(), expected.size()) << a.text().toStdString();
        for (int i = 0; i < expected.size(); ++i) {
            const QTextCharFormat& e = expected[i].format;
            const QTextCharFormat& r = actual[i].format;
            EXPECT_EQ(r.fontFamily(), e.fontFamily());
            EXPECT_DOUBLE_EQ(r.fontPointSize(), e.fontPointSize());
            // Weight is compared as bold or not bold, since \b can only switch it on or off.
            EXPECT_EQ(r.fontWeight() > QFont::Normal, e.fontWeight() > QFont::Normal);
            EXPECT_EQ(r.fontItalic(), e.fontItalic());
            EXPECT_EQ(r.fontUnderline(), e.fontUnderline());
            EXPECT_EQ(colourOf(r), colourOf(e));
        }
    }
    // The empty paragraph keeps the size of its mark.
    EXPECT_DOUBLE_EQ(copy.begin().next().charFormat().fontPointSize(), 20.0);
}

TEST(RtfReader, CorpusReadsAndWritesBackTheSameText)
{
    // An input that breaks the round trip aborts the whole test program, because fuzzRtfReader()
    // has no return value to report with.
    replayFuzzCorpus(QStringLiteral(FUZZ_CORPUS_DIR), fuzzRtfReader);
}
