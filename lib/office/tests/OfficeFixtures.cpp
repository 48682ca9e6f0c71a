/*
 * Writes three small documents as flat OpenDocument XML, has LibreOffice turn them into Office
 * files and keeps the results in a cache folder named after a hash of the sources. generated() is
 * the way in: it takes a lock, returns the cached file if there is one and otherwise converts the
 * whole set. Test processes share the folder, so the lock and the final rename have to stay in
 * that order. Failures come back as an empty path.
 */
#include "OfficeFixtures.h"

#include "OfficeConverter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// Five minutes for each conversion.
const int kFixtureLimitMs = 300000;

const char kNamespaces[] =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " office:version=\"1.2\"";

// Wraps styles and body in a document element. The mime type is only the last part, such as "text"
// or "spreadsheet", and the styles have to come before the body.
QByteArray flatDocument(const char* mimeType, const QByteArray& styles, const QByteArray& body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document") + kNamespaces +
           " office:mimetype=\"application/vnd.oasis.opendocument." + mimeType + "\">\n" + styles +
           "<office:body>" + body + "</office:body></office:document>\n";
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failed or short write
// leaves nothing under the final name.
bool writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

// One source file, its XML and the extension to convert to. The base name carries over:
// document.fodt becomes document.docx, the name tests ask for.
struct Fixture {
    const char* source;
    QByteArray content;
    const char* target;
};

QVector<Fixture> fixtures()
{
    return {{"document.fodt", OfficeFixtures::textDocument(), "docx"},
            {"deck.fodp", OfficeFixtures::presentation(11), "pptx"},
            {"workbook.fods", OfficeFixtures::workbook(), "xlsx"}};
}

// One folder per version of the sources, so an edited source is converted again.
QString cacheFolder()
{
    // All three sources go into one hash, so editing one of them gives a new folder and converts
    // all three again. File names and target formats are not part of the hash: changing only those
    // keeps the old folder.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Fixture& fixture : fixtures())
        hash.addData(fixture.content);
    return QStringLiteral(OFFICE_FIXTURE_CACHE "/") + QString::fromLatin1(hash.result().toHex().left(12));
}

} // namespace

// Both Break paragraphs start a new page. The empty one opens page 2 and the next one moves
// straight on to page 3, which leaves page 2 blank.
QByteArray OfficeFixtures::textDocument()
{
    const QByteArray styles =
        "<office:automatic-styles>"
        "<style:style style:name=\"Break\" style:family=\"paragraph\"><style:paragraph-properties"
        " fo:break-before=\"page\"/></style:style>"
        "<style:style style:name=\"Big\" style:family=\"paragraph\"><style:text-properties fo:font-size=\"20pt\""
        " fo:font-weight=\"bold\"/></style:style>"
        "</office:automatic-styles>";
    const QByteArray body = "<office:text>"
                            "<text:p text:style-name=\"Big\">First page</text:p>"
                            "<text:p>Text on the first page.</text:p>"
                            "<text:p text:style-name=\"Break\"/>"
                            "<text:p text:style-name=\"Break\">Text on the page after the blank one.</text:p>"
                            "</office:text>";
    return flatDocument("text", styles, body);
}

// Draws one black bar of full height on each slide, further right each time, so a slide's number
// can be told from where its bar begins.
QByteArray OfficeFixtures::presentation(int slides)
{
    const QByteArray styles =
        "<office:automatic-styles>"
        "<style:page-layout style:name=\"PM1\"><style:page-layout-properties fo:margin-top=\"0cm\""
        " fo:margin-bottom=\"0cm\" fo:margin-left=\"0cm\" fo:margin-right=\"0cm\" fo:page-width=\"28cm\""
        " fo:page-height=\"15.75cm\"/></style:page-layout>"
        "<style:style style:name=\"dp1\" style:family=\"drawing-page\"><style:drawing-page-properties"
        " draw:fill=\"solid\" draw:fill-color=\"#ffffff\"/></style:style>"
        "<style:style style:name=\"gr1\" style:family=\"graphic\"><style:graphic-properties draw:fill=\"solid\""
        " draw:fill-color=\"#000000\" draw:stroke=\"none\"/></style:style>"
        "</office:automatic-styles>"
        "<office:master-styles><style:master-page style:name=\"Default\" style:page-layout-name=\"PM1\""
        " draw:style-name=\"dp1\"/></office:master-styles>";
    QByteArray body = "<office:presentation>";
    // With 11 slides a step is 28 / 12 = 2.333 cm. Bars are half a step wide and start half a step
    // in: the first at 1.167 cm, the last at 24.5 cm, ending at 25.667 cm and so still on the
    // slide.
    const double barWidth = 28.0 / (slides + 1);
    for (int slide = 1; slide <= slides; ++slide) {
        body += "<draw:page draw:name=\"Slide" + QByteArray::number(slide) +
                "\" draw:master-page-name=\"Default\" draw:style-name=\"dp1\"><draw:rect draw:style-name=\"gr1\""
                " svg:x=\"" + QByteArray::number((slide - 1) * barWidth + barWidth / 2, 'f', 3) +
                "cm\" svg:y=\"0cm\" svg:width=\"" + QByteArray::number(barWidth / 2, 'f', 3) +
                "cm\" svg:height=\"15.75cm\"/></draw:page>";
    }
    body += "</office:presentation>";
    return flatDocument("presentation", styles, body);
}

// The used range starts at B3 with a merged red block of two rows and two columns; the two rows
// and the column before it stay empty.
QByteArray OfficeFixtures::workbook()
{
    // Fixed sizes make the page layout predictable: 1 inch is 96 pixels and 10 points are 13.33.
    // Optimal row height is off so that LibreOffice keeps the stated height.
    const QByteArray styles =
        "<office:automatic-styles>"
        "<style:style style:name=\"co1\" style:family=\"table-column\"><style:table-column-properties"
        " style:column-width=\"1in\"/></style:style>"
        "<style:style style:name=\"ro1\" style:family=\"table-row\"><style:table-row-properties"
        " style:row-height=\"10pt\" style:use-optimal-row-height=\"false\"/></style:style>"
        "<style:style style:name=\"ce1\" style:family=\"table-cell\"><style:table-cell-properties"
        " fo:background-color=\"#ff0000\"/><style:text-properties fo:font-weight=\"bold\"/></style:style>"
        "</office:automatic-styles>";
    QByteArray rows = "<table:table-row table:style-name=\"ro1\" table:number-rows-repeated=\"2\">"
                      "<table:table-cell table:number-columns-repeated=\"4\"/></table:table-row>"
                      "<table:table-row table:style-name=\"ro1\"><table:table-cell/><table:table-cell"
                      " table:style-name=\"ce1\" office:value-type=\"string\" table:number-columns-spanned=\"2\""
                      " table:number-rows-spanned=\"2\"><text:p>Merged</text:p></table:table-cell>"
                      "<table:covered-table-cell/><table:table-cell office:value-type=\"string\">"
                      "<text:p>Head</text:p></table:table-cell></table:table-row>"
                      "<table:table-row table:style-name=\"ro1\"><table:table-cell/>"
                      "<table:covered-table-cell table:number-columns-repeated=\"2\"/><table:table-cell"
                      " office:value-type=\"string\"><text:p>Tail</text:p></table:table-cell></table:table-row>";
    // Rows 5 to 32 hold their own number in column B. With rows 3 and 4 above them, the used range
    // has 28 + 2 = 30 rows.
    for (int row = 5; row <= 32; ++row) {
        rows += "<table:table-row table:style-name=\"ro1\"><table:table-cell/><table:table-cell"
                " office:value-type=\"float\" office:value=\"" + QByteArray::number(row) + "\"><text:p>" +
                QByteArray::number(row) + "</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"2\"/>"
                "</table:table-row>";
    }
    // Content for the later sheets, so that a conversion which took in more than the first sheet
    // would have something extra to show.
    const QByteArray other = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>other</text:p>"
                             "</table:table-cell></table:table-row>";
    const QByteArray body = "<office:spreadsheet><table:table table:name=\"First\"><table:table-column"
                            " table:style-name=\"co1\" table:number-columns-repeated=\"4\"/>" + rows +
                            "</table:table><table:table table:name=\"Second\">" + other +
                            "</table:table><table:table table:name=\"Third\">" + other +
                            "</table:table></office:spreadsheet>";
    return flatDocument("spreadsheet", styles, body);
}

// Converts one file with a converter of its own. Each outcome other than Converted becomes an
// empty string, so callers only have to test for that.
QString OfficeFixtures::convertWithLibreOffice(const QString& source, const QString& target, const QString& outDir)
{
    OfficeConverter converter({QStringLiteral("soffice"), kFixtureLimitMs});
    const auto result = converter.convert(source, target, outDir);
    return result.outcome == OfficeConverter::Outcome::Converted ? result.outputFile : QString();
}

QString OfficeFixtures::generated(const QString& fileName)
{
    const QString folder = cacheFolder();
    // Has to come before the lock: the lock file lies beside the folder, and its parent directory
    // must exist for it to be created.
    QDir().mkpath(folder);
    // Test processes run side by side: one converts, the others wait for it.
    QLockFile lock(folder + QStringLiteral(".lock"));
    // Zero keeps a lock from going stale by age. Qt's default is 30 seconds, and a conversion may
    // take longer than that.
    lock.setStaleLockTime(0);
    // The holder may have three conversions to do, each of up to 300,000 ms, so the others wait up
    // to 900,000 ms.
    if (!lock.tryLock(kFixtureLimitMs * 3))
        return QString();
    const QString wanted = folder + QLatin1Char('/') + fileName;
    // Looked up only with the lock held: a process that had to wait finds the file the other one
    // made.
    if (QFile::exists(wanted))
        return wanted;
    // Removed with everything in it on return, so results have to be copied out before that.
    QTemporaryDir sources;
    for (const Fixture& fixture : fixtures()) {
        const QString source = sources.filePath(QLatin1String(fixture.source));
        if (!writeFile(source, fixture.content))
            return QString();
        const QString made = convertWithLibreOffice(source, QLatin1String(fixture.target), sources.path());
        // Copied beside its final name and renamed, so no process ever sees half a file.
        const QString kept = folder + QLatin1Char('/') + QFileInfo(made).fileName();
        const QString part = kept + QStringLiteral(".part");
        // QFile::copy doesn't overwrite, so a part file left by an interrupted run would make the
        // copy fail.
        QFile::remove(part);
        if (made.isEmpty() || !QFile::copy(made, part) || !QFile::rename(part, kept))
            return QString();
    }
    // A name outside the set of three ends here with an empty string, after the whole set was
    // converted.
    return QFile::exists(wanted) ? wanted : QString();
}
