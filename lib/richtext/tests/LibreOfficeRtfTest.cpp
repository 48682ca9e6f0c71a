/*
 * Sends a flat OpenDocument text through a real LibreOffice conversion to RTF and checks that the
 * editor gets its text, fonts, colours and alignment back. The test writes the XML into a
 * temporary folder, asks OfficeConverter for RTF in that folder, loads the result with
 * StyledTextBox and looks at the document paragraph by paragraph. Where LibreOffice can't be
 * started the test is skipped, so a run without it says nothing about the reader.
 */
#include "OfficeConverter.h"
#include "RtfReader.h"
#include "StyledTextBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Two paragraphs in faces, sizes and colours of their own, the second centred
// with Chinese text: what LibreOffice writes of it must open in the editor.
const char kFlatDocument[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\">"
    "<office:font-face-decls>"
    "<style:font-face style:name=\"DejaVu Serif\" svg:font-family=\"'DejaVu Serif'\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\"/>"
    "<style:font-face style:name=\"DejaVu Sans Mono\" svg:font-family=\"'DejaVu Sans Mono'\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\"/>"
    "</office:font-face-decls>"
    "<office:automatic-styles>"
    "<style:style style:name=\"Red\" style:family=\"text\"><style:text-properties style:font-name=\"DejaVu Serif\""
    " fo:font-size=\"18pt\" fo:color=\"#ff0000\" fo:font-weight=\"bold\"/></style:style>"
    "<style:style style:name=\"Blue\" style:family=\"text\"><style:text-properties"
    " style:font-name=\"DejaVu Sans Mono\" fo:font-size=\"11pt\" fo:color=\"#0000ff\" fo:font-style=\"italic\""
    " style:font-name-asian=\"DejaVu Sans Mono\" style:font-size-asian=\"11pt\" style:font-style-asian=\"italic\""
    " style:text-underline-style=\"solid\" style:text-underline-width=\"auto\""
    " style:text-underline-color=\"font-color\"/></style:style>"
    "<style:style style:name=\"Centre\" style:family=\"paragraph\"><style:paragraph-properties"
    " fo:text-align=\"center\"/></style:style>"
    "</office:automatic-styles>"
    "<office:body><office:text>"
    "<text:p><text:span text:style-name=\"Red\">Hello red</text:span></text:p>"
    "<text:p text:style-name=\"Centre\"><text:span text:style-name=\"Blue\">Blue \xe4\xb8\xad\xe6\x96\x87"
    "</text:span></text:p>"
    "</office:text></office:body></office:document>\n";

// Gives the format of the fragment that covers the character at offset, counted from the start of
// the block. An offset past the last fragment gives a default format, which has no point size and
// so fails the size checks.
QTextCharFormat formatAt(const QTextBlock& block, int offset)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Fragment positions count from the start of the document, so taking off the block's
        // position leaves the fragment's end within the block. If "Blue 中文" is split into 5 and 2
        // characters, the ends are 5 and 7, and offset 5 lands in the second fragment.
        if (fragment.position() - block.position() + fragment.length() > offset)
            return fragment.charFormat();
    }
    return QTextCharFormat();
}

} // namespace

TEST(LibreOfficeRtf, OpensWithItsTextFontsAndColours)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("styled.fodt"));
    QFile out(source);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kFlatDocument);
    // Closing writes out what QFile still buffers; the converter reads the file by its path and
    // would otherwise find it cut short.
    out.close();

    OfficeConverter converter;
    const OfficeConverter::Result result = converter.convert(source, QStringLiteral("rtf"), folder.path());
    // Only a converter that did not start skips the test; another outcome than Converted fails it
    // below.
    if (result.outcome == OfficeConverter::Outcome::NotStarted)
        GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_EQ(result.outcome, OfficeConverter::Outcome::Converted);

    StyledTextBox box;
    ASSERT_GT(box.load_rtf_file(result.outputFile), 0);
    const QTextDocument& document = box.document();
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("Hello red\nBlue 中文"));

    const QTextBlock first = document.begin();
    const QTextCharFormat red = formatAt(first, 0);
    EXPECT_EQ(red.fontFamily(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(red.fontPointSize(), 18.0);
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(red.fontWeight(), int(QFont::Bold));
    EXPECT_FALSE(red.fontItalic());

    const QTextBlock second = first.next();
    EXPECT_TRUE(second.blockFormat().alignment() & Qt::AlignHCenter);
    // Offset 0 is a Latin letter and 5 the first Chinese character. The source names font, size
    // and slant separately for Asian text, so both parts have to be checked.
    for (int offset : {0, 5}) {
        const QTextCharFormat blue = formatAt(second, offset);
        EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 255)) << offset;
        EXPECT_DOUBLE_EQ(blue.fontPointSize(), 11.0) << offset;
        EXPECT_TRUE(blue.fontItalic()) << offset;
        EXPECT_TRUE(blue.fontUnderline()) << offset;
        EXPECT_NE(blue.fontWeight(), int(QFont::Bold)) << offset;
        EXPECT_EQ(blue.fontFamily(), QStringLiteral("DejaVu Sans Mono")) << offset;
    }
}
