/*
 * Runs the three conversion routes from start to finish with small shell scripts in place of
 * soffice, so these tests need no LibreOffice. The fixture writes by hand the HTML, spreadsheet
 * and PDF a converter would deliver; a test names one of them to fakeConverter, whose script
 * copies it into the requested output folder. The tests then compare the returned picture list,
 * the pictures on disk, the strip in the resource folder and the recorded messages. The settings'
 * warn callback points back into the fixture's folders, so the fixture has to outlive the process
 * object using them.
 */
#include "OfficeInterFace.h"
#include "OfficeProcess.h"

#include "OfficeTestSupport.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QTextDocument>
#include <QTimer>

namespace {

enum class Route { Word, PowerPoint, Excel };

// Gives the three entry points one signature, so a test can loop over routes. The picture size is
// fixed at kPage, 400 x 300, which the size checks below rely on.
QStringList convert(OfficeProcess& process, Route route, const QString& file, const QString& outDir)
{
    switch (route) {
    case Route::Word:
        return process.wordToImages(file, outDir, kPage.width(), kPage.height());
    case Route::PowerPoint:
        return process.pptToImages(file, outDir, kPage.width(), kPage.height());
    case Route::Excel:
        return process.excelToImages(file, outDir, kPage.width(), kPage.height());
    }
    // Reached only with a value outside the enum. The switch has no default, so a compiler can
    // warn when a new route lacks its case.
    return QStringList();
}

// What LibreOffice would hand over for each route, written by hand.
QByteArray wordHtml()
{
    // The charset is declared because the paragraphs below hold UTF-8 bytes for three umlauts.
    QByteArray html = "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/></head><body>";
    for (int line = 1; line <= 20; ++line)
        html += "<p style=\"font-size:12pt\">Zeile " + QByteArray::number(line) + " \xc3\xa4\xc3\xb6\xc3\xbc</p>";
    // The empty paragraph stands between two forced breaks and so fills a page of its own without
    // any ink. That is the page the Word test expects to be left out.
    html += "<p style=\"page-break-before: always\"><br/></p><p style=\"page-break-before: always\">Ende</p></body></html>";
    return html;
}

// Rows reach the table at two pixels per point, so the 30 rows of 10 points make 600 pixels,
// enough for several pages of 300.
QByteArray sheetXml()
{
    QByteArray rows;
    for (int row = 0; row < 30; ++row)
        rows += "<table:table-row table:style-name=\"ro1\"><table:table-cell office:value-type=\"float\" office:value=\"" +
                QByteArray::number(row) + "\"/></table:table-row>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
           " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
           " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\">"
           "<office:automatic-styles><style:style style:name=\"ro1\" style:family=\"table-row\">"
           "<style:table-row-properties style:row-height=\"10pt\"/></style:style></office:automatic-styles>"
           "<office:body><office:spreadsheet><table:table>" +
           rows + "</table:table></office:spreadsheet></office:body></office:document>";
}

// Slide k (from 1) is black in the k-th of twelve vertical bands.
void writeSlides(const QString& path, int slides)
{
    QPdfWriter writer(path);
    // 254 x 190.5 mm has the 4:3 shape of kPage, so a slide scales to the picture without
    // distortion. At 72 dots per inch it is 720 x 540, which makes a band 60 wide: slide 11 is
    // black from 600 to 659. Size, margins and resolution are set before the painter opens,
    // because the viewport is taken from them.
    writer.setPageSize(QPageSize(QSizeF(254, 190.5), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(72);
    QPainter painter(&writer);
    const QRect page = painter.viewport();
    for (int slide = 1; slide <= slides; ++slide) {
        // The writer starts with a page already open, so a new one is begun only between slides;
        // one more call would add an empty slide.
        if (slide > 1)
            writer.newPage();
        const int band = page.width() / 12;
        painter.fillRect(QRect(slide * band - band, 0, band, page.height()), Qt::black);
    }
}

// Looks at one pixel in the middle of each twelfth, halfway down. At a width of 400 the first two
// samples are at x = 16 and x = 49. The result counts from 1 like the slides, and 0 means no band
// was dark. The limit of 64 leaves room for black that rendering has lightened.
int blackBand(const QImage& slide)
{
    for (int band = 0; band < 12; ++band) {
        if (qGray(slide.pixel(band * slide.width() / 12 + slide.width() / 24, slide.height() / 2)) < 64)
            return band + 1;
    }
    return 0;
}

class OfficeProcessTest : public ::testing::Test {
protected:
    // The content of source.doc is irrelevant, since the fake converter never reads it. The
    // prepared results share its base name, source, because the script copies a file under the
    // name it already has. The folder is made first, as writeFile does not create one.
    void SetUp() override
    {
        source_ = folders_.writeFile(QStringLiteral("source.doc"), "any document");
        QDir().mkpath(folders_.path(QStringLiteral("converted")));
        folders_.writeFile(QStringLiteral("converted/source.html"), wordHtml());
        folders_.writeFile(QStringLiteral("converted/source.fods"), sheetXml());
        writeSlides(folders_.path(QStringLiteral("converted/source.pdf")), 11);
    }

    QString converted(const char* suffix) const
    {
        return folders_.path(QStringLiteral("converted/source.") + QLatin1String(suffix));
    }

    static QSize sizeOf(const QString& picture) { return QImage(picture).size(); }

    // Each test gets a new fixture, and with it an empty temporary folder and an empty message
    // list.
    OfficeTestFolders folders_;
    QString source_;
};

TEST_F(OfficeProcessTest, WordPagesOfOurLayoutNumberedOnWithAStrip)
{
    const QString outDir = folders_.outDir(QStringLiteral("source"));
    // Creating the subfolder also creates the output folder, which must exist before the old
    // picture can be written there.
    QDir().mkpath(outDir + QStringLiteral("/keep"));
    folders_.writeFile(QStringLiteral("Documents/KVLEDDataV5/source/9.png"), "old page");

    OfficeProcess process(folders_.settings(folders_.fakeConverter(converted("html"))));
    const QStringList pictures = convert(process, Route::Word, source_, outDir);

    // The pages of our layout, the blank page left out and the last page numbered on.
    QTextDocument layout;
    layout.setHtml(QString::fromUtf8(wordHtml()));
    layout.setPageSize(kPage);
    // The page count depends on the fonts installed, so it is taken from the same layout instead
    // of being a fixed number. One page is subtracted for the blank one.
    ASSERT_EQ(pictures.size(), layout.pageCount() - 1);
    for (int index = 0; index < pictures.size(); ++index) {
        EXPECT_EQ(pictures[index], QStringLiteral("%1/%2.png").arg(outDir).arg(index + 1));
        EXPECT_EQ(sizeOf(pictures[index]), kPage);
        EXPECT_GT(darkPixels(QImage(pictures[index])), 50);
    }
    // This document yields fewer than nine pages, so 9.png is not overwritten: only clearing the
    // folder beforehand can remove it.
    EXPECT_FALSE(QFile::exists(outDir + QStringLiteral("/9.png")));
    EXPECT_TRUE(QFileInfo(outDir + QStringLiteral("/keep")).isDir());
    EXPECT_EQ(sizeOf(folders_.resourceFolder() + QStringLiteral("word.png")), QSize(400, 300 * pictures.size()));
    EXPECT_TRUE(folders_.messages.isEmpty());
}

TEST_F(OfficeProcessTest, SlidesInSlideOrderAtThePageSize)
{
    OfficeProcess process(folders_.settings(folders_.fakeConverter(converted("pdf"))));
    const QStringList pictures = convert(process, Route::PowerPoint, source_, folders_.outDir(QStringLiteral("deck")));
    // Eleven slides reach two-digit names: sorted as text, 10.png and 11.png would come before
    // 2.png. The black band shows which slide a picture really holds, whatever its file name says.
    ASSERT_EQ(pictures.size(), 11);
    for (int slide = 1; slide <= 11; ++slide) {
        EXPECT_TRUE(pictures[slide - 1].endsWith(QStringLiteral("/%1.png").arg(slide)));
        const QImage image(pictures[slide - 1]);
        EXPECT_EQ(image.size(), kPage);
        EXPECT_EQ(blackBand(image), slide);
    }
}

TEST_F(OfficeProcessTest, SheetPagesWithAStripOfTheirHeight)
{
    OfficeProcess process(folders_.settings(folders_.fakeConverter(converted("fods"))));
    const QStringList pictures = convert(process, Route::Excel, source_, folders_.outDir(QStringLiteral("sheet")));
    // 30 rows of 20 pixels: 13 or 14 to a page of 300 that keeps room for the header.
    ASSERT_EQ(pictures.size(), 3);
    for (const QString& picture : pictures)
        EXPECT_EQ(sizeOf(picture), kPage);
    // Three full pages of 300 rows; the last page counts in full although it holds only a few
    // sheet rows.
    EXPECT_EQ(sizeOf(folders_.resourceFolder() + QStringLiteral("excel.png")), QSize(400, 900));
}

// A sheet too large to show is refused saying so, not as a file that may be damaged.
TEST_F(OfficeProcessTest, ASheetTooLargeToShowIsRefusedSayingSo)
{
    // A folder of its own lets the file keep the name source.fods, the one the converter is
    // expected to produce, without replacing the ordinary sheet.
    QDir().mkpath(folders_.path(QStringLiteral("huge")));
    const QString huge = folders_.writeFile(
        QStringLiteral("huge/source.fods"),
        sheetXml().replace("<table:table>", "<table:table><table:table-row table:number-rows-repeated=\"100000\">"
                                            "<table:table-cell table:number-columns-repeated=\"100\""
                                            " office:value-type=\"float\" office:value=\"1\"/></table:table-row>"));
    OfficeProcess process(folders_.settings(folders_.fakeConverter(huge)));
    EXPECT_TRUE(convert(process, Route::Excel, source_, folders_.outDir(QStringLiteral("sheet"))).isEmpty());
    ASSERT_EQ(folders_.messages.size(), 1);
    EXPECT_TRUE(folders_.messages.front().startsWith(QStringLiteral("The worksheet is too large to show: it holds more than")))
        << folders_.messages.front().toStdString();
}

TEST_F(OfficeProcessTest, PicturesAreListedUnderTheOutputFolderAsTheCallerNamedIt)
{
    // The documents reached through a link, as a user's may be.
    ASSERT_TRUE(QFile::link(folders_.path(QStringLiteral("Documents")), folders_.path(QStringLiteral("linked"))));
    // A path with the link resolved would contain Documents instead of linked, and the comparison
    // below would fail. The routes share this folder, so the second and third start with the
    // pictures of the one before.
    const QString outDir = folders_.path(QStringLiteral("linked/KVLEDDataV5/named"));
    for (const auto& route : {std::make_pair(Route::Word, "html"), std::make_pair(Route::PowerPoint, "pdf"),
                              std::make_pair(Route::Excel, "fods")}) {
        SCOPED_TRACE(route.second);
        OfficeProcess process(folders_.settings(folders_.fakeConverter(converted(route.second))));
        const QStringList pictures = convert(process, route.first, source_, outDir);
        ASSERT_FALSE(pictures.isEmpty());
        EXPECT_EQ(pictures.first(), outDir + QStringLiteral("/1.png"));
        EXPECT_EQ(sizeOf(pictures.first()), kPage);
    }
}

TEST_F(OfficeProcessTest, NoStripWithoutTheResourceFolderWhichIsNeverCreated)
{
    // The resource folder is replaced by one whose parent is missing too, so creating any part of
    // the path would show in the last check.
    OfficeSettings settings = folders_.settings(folders_.fakeConverter(converted("html")));
    settings.resourceFolder = folders_.path(QStringLiteral("Documents/Missing/Resource/"));
    OfficeProcess process(settings);
    EXPECT_FALSE(convert(process, Route::Word, source_, folders_.outDir(QStringLiteral("source"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folders_.path(QStringLiteral("Documents/Missing"))));
}

TEST_F(OfficeProcessTest, EachRouteReportsItsOwnFailures)
{
    const QString importFailed = QStringLiteral(
        "Importing failed! The reason may be: this file is being editing now or the office version you installed "
        "don't support the operation and perhaps this file had been damaged.");
    const QString noWorkbooks = QStringLiteral("Obtain workbooks has failed!");
    const QString exception = QStringLiteral("Process exception!");
    const QString missingConverter = folders_.path(QStringLiteral("no-such-soffice"));
    const QString failingConverter = folders_.script(QStringLiteral("failing"), "exit 1\n");
    // Reports success but writes no file, which is how a document that could not be opened looks
    // to the caller.
    const QString silentConverter = folders_.script(QStringLiteral("silent"), "exit 0\n");
    // With exec the sleep takes the place of the shell, so stopping the started process stops the
    // sleep itself and leaves no child behind.
    const QString hungConverter = folders_.script(QStringLiteral("hung"), "exec sleep 600\n");
    const QString missingFile = folders_.path(QStringLiteral("gone.docx"));
    const struct {
        const char* name;
        QString program;
        QString file;
        QString word, excel; // the message each shows; PowerPoint shows none
    } cases[] = {
        {"soffice missing", missingConverter, source_, {}, noWorkbooks},
        {"soffice failing", failingConverter, source_, {}, noWorkbooks},
        {"soffice over its time limit", hungConverter, source_, {}, noWorkbooks},
        {"document not opened", silentConverter, source_, exception, importFailed},
        {"document missing", silentConverter, missingFile, exception, importFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Route route : {Route::Word, Route::PowerPoint, Route::Excel}) {
            // The recorder is shared by all 15 runs, five cases with three routes each, so it is
            // emptied before each one.
            folders_.messages.clear();
            OfficeProcess process(folders_.settings(c.program, 500));
            EXPECT_TRUE(convert(process, route, c.file, folders_.outDir(QStringLiteral("out"))).isEmpty());
            const QString expected = route == Route::Word ? c.word : route == Route::Excel ? c.excel : QString();
            // The whole list is compared, so a second message fails the test as much as a missing
            // or wrong one.
            EXPECT_EQ(folders_.messages, expected.isEmpty() ? QStringList() : QStringList{expected});
        }
    }
}

// From the data folder, ../x leads to its sibling Documents/x. The call goes through the outer
// interface with wide strings, and the exact file list shows that the folder was neither emptied
// nor written to.
TEST_F(OfficeProcessTest, ADocumentNamedDotDotSlashWritesNothingOutsideTheDataFolder)
{
    const QString outside = folders_.path(QStringLiteral("Documents/x"));
    QDir().mkpath(outside);
    folders_.writeFile(QStringLiteral("Documents/x/precious.png"), "user's");
    OfficeInterFace office(folders_.settings(folders_.fakeConverter(converted("html"))));
    const std::wstring file = wide(source_);
    const std::wstring outDir = wide(folders_.dataFolder() + QStringLiteral("/../x"));
    EXPECT_TRUE(office.WordImageList(file.c_str(), outDir.c_str(), 400, 300).isEmpty());
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{QStringLiteral("precious.png")});
    EXPECT_FALSE(QFile::exists(folders_.resourceFolder() + QStringLiteral("word.png")));
}

TEST_F(OfficeProcessTest, EveryConversionShowsAFreshModalProgressBarAndDeletesIt)
{
    // Values are copied out while the bar exists, because the widget is gone by the time they are
    // checked.
    struct Seen {
        QString title;
        QSize size;
        Qt::WindowModality modality = Qt::NonModal;
        bool visible = false;
    };
    QVector<Seen> seen;
    const auto lookForBar = [&seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* bar = qobject_cast<QProgressBar*>(widget))
                seen.append({bar->windowTitle(), bar->size(), bar->windowModality(), bar->isVisible()});
        }
    };
    OfficeProcess process(folders_.settings(folders_.path(QStringLiteral("no-such-soffice"))));
    for (int run = 0; run < 2; ++run) {
        // The timer is queued first and fires only once the conversion processes events, so it
        // sees the bar in the middle of the run. Two runs must give two entries; a bar left over
        // would be found by the direct call and raise the count.
        QTimer::singleShot(0, lookForBar);
        convert(process, Route::PowerPoint, source_, folders_.outDir(QStringLiteral("deck")));
        lookForBar(); // after the conversion: none left
    }
    ASSERT_EQ(seen.size(), 2);
    for (const Seen& bar : seen) {
        EXPECT_EQ(bar.title, QStringLiteral("Wait please..."));
        EXPECT_EQ(bar.size, QSize(300, 30));
        EXPECT_EQ(bar.modality, Qt::ApplicationModal);
        EXPECT_TRUE(bar.visible);
    }
}

TEST(OfficeSettingsTest, PlayerFoldersUnderTheDocuments)
{
    const OfficeSettings settings = OfficeSettings::defaults();
    // Only the endings are compared, as the documents folder differs between users. The resource
    // folder ends in a slash because file names are appended to it directly.
    EXPECT_TRUE(settings.dataFolder.endsWith(QStringLiteral("/KVLEDDataV5")));
    EXPECT_TRUE(settings.resourceFolder.endsWith(QStringLiteral("/KVLEDData/Resource/")));
    EXPECT_EQ(settings.converter.program, QStringLiteral("soffice"));
    EXPECT_EQ(settings.progressWaitMs, 1000);
}

} // namespace
