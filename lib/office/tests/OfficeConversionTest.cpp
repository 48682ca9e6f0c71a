/*
 * Runs whole conversions from an Office file to page pictures and checks the number, order, size
 * and some pixels of the result. Each test names a fixture and a route; run() fetches the
 * generated file, calls the route with a folder of the test's own and returns the picture paths.
 * The expected counts and positions follow from the documents in OfficeFixtures, so a change there
 * has to be matched here.
 */
#include "GroupedProcess.h"
#include "OfficeFixtures.h"
#include "OfficeInterFace.h"

#include "OfficeTestSupport.h"
#include "WaitUntil.h"

#include <QElapsedTimer>
#include <QUrl>

namespace {

// The real LibreOffice on Office files it made itself (see OfficeFixtures).
class OfficeConversionTest : public ::testing::Test {
protected:
    // The route is passed as a member pointer, so Word, PowerPoint and Excel share one path. A
    // missing fixture is reported with EXPECT, since ASSERT can't be used in a function that
    // returns a value; the route is then still called, with an empty path.
    QStringList run(QStringList (OfficeInterFace::*route)(const wchar_t*, const wchar_t*, int, int),
                    const QString& fixture, const QString& name, QSize size)
    {
        const QString file = OfficeFixtures::generated(fixture);
        EXPECT_FALSE(file.isEmpty()) << "LibreOffice could not make " << fixture.toStdString();
        OfficeInterFace office(folders_.settings());
        // The wide strings are temporaries: their pointers hold until the call returns and no
        // longer.
        return (office.*route)(wide(file).c_str(), wide(folders_.outDir(name)).c_str(), size.width(), size.height());
    }

    // The left edge of the first dark column, or -1.
    static int firstDarkColumn(const QImage& image)
    {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, image.height() / 2)) < 64)
                return x;
        }
        return -1;
    }

    OfficeTestFolders folders_;
};

// The source has three pages with a blank one in the middle. The two pictures are numbered 1 and
// 2, without a gap for the page left out.
TEST_F(OfficeConversionTest, DocxPagesWithTheBlankPageLeftOut)
{
    const QSize size(400, 300);
    const QStringList pictures = run(&OfficeInterFace::WordImageList, QStringLiteral("document.docx"),
                                     QStringLiteral("document"), size);
    ASSERT_EQ(pictures.size(), 2);
    const QString folder = folders_.outDir(QStringLiteral("document"));
    for (int page = 1; page <= 2; ++page) {
        EXPECT_EQ(pictures[page - 1], QStringLiteral("%1/%2.png").arg(folder).arg(page));
        const QImage image(pictures[page - 1]);
        EXPECT_EQ(image.size(), size);
        EXPECT_GT(darkPixels(image, QRect(0, 0, size.width(), 60)), 50) << page;
    }
    // The strip stacks the pages: 2 * 300 = 600 pixels high.
    EXPECT_EQ(QImage(folders_.resourceFolder() + QStringLiteral("word.png")).size(), QSize(400, 600));
    EXPECT_TRUE(folders_.messages.isEmpty());
}

TEST_F(OfficeConversionTest, ElevenSlidesInSlideOrder)
{
    const QSize size(320, 180);
    const QStringList pictures = run(&OfficeInterFace::PPTImageList, QStringLiteral("deck.pptx"),
                                     QStringLiteral("deck"), size);
    ASSERT_EQ(pictures.size(), 11);
    // A slide without a bar also gives -1, which is not greater than this start value, so a blank
    // first slide fails.
    int previousBar = -1;
    for (int slide = 1; slide <= 11; ++slide) {
        SCOPED_TRACE(slide);
        EXPECT_TRUE(pictures[slide - 1].endsWith(QStringLiteral("/%1.png").arg(slide)));
        const QImage image(pictures[slide - 1]);
        EXPECT_EQ(image.size(), size);
        // Each slide's bar lies right of the one before: 1, 2, ..., 10, 11, never 1, 10, 11, 2.
        const int bar = firstDarkColumn(image);
        EXPECT_GT(bar, previousBar);
        previousBar = bar;
    }
}

TEST_F(OfficeConversionTest, FirstSheetPagesAndTheirStrip)
{
    const QSize size(400, 300);
    const QStringList pictures = run(&OfficeInterFace::ExcelImageList, QStringLiteral("workbook.xlsx"),
                                     QStringLiteral("workbook"), size);
    // 30 rows of 10 points (20 pixels) from B3: 13 or 14 to a page that keeps room for the header.
    ASSERT_EQ(pictures.size(), 3);
    for (const QString& picture : pictures)
        EXPECT_EQ(QImage(picture).size(), size);
    const QImage first(pictures.first());
    // The merged B3:C4 on red fills the top left corner.
    EXPECT_EQ(first.pixel(4, 4), qRgb(255, 0, 0));
    // Columns are 96 pixels wide and rows 20 high, so this point lies in C4, the merge's opposite
    // corner: one red area has to cover all four cells.
    EXPECT_EQ(first.pixel(150, 30), qRgb(255, 0, 0));
    EXPECT_GT(darkPixels(first, QRect(0, 40, 200, 60)), 5); // the numbers below
    // Three pages of 300 pixels, one above the other.
    EXPECT_EQ(QImage(folders_.resourceFolder() + QStringLiteral("excel.png")).size(), QSize(400, 900));
    EXPECT_TRUE(folders_.messages.isEmpty());
}

TEST_F(OfficeConversionTest, ConvertsWhileTheUsersOwnLibreOfficeRuns)
{
    // The user's LibreOffice, with the user's profile, running headless with nothing open.
    const QString userProfile = folders_.path(QStringLiteral("user-profile"));
    GroupedProcess users;
    users.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                            QStringLiteral("-env:UserInstallation=") +
                                                QUrl::fromLocalFile(userProfile).toString()});
    ASSERT_TRUE(users.waitForStarted(hangDeadlineMs()));
    QElapsedTimer waited;
    waited.start();
    // Waits in steps of 100 ms for the lock file in the profile, the sign that LibreOffice has
    // taken it. Started is not enough, as the process runs before it holds its profile.
    while (!QFile::exists(userProfile + QStringLiteral("/.lock")) && waited.elapsed() < hangDeadlineMs())
        users.waitForFinished(100);
    ASSERT_TRUE(QFile::exists(userProfile + QStringLiteral("/.lock")));

    const QStringList pictures = run(&OfficeInterFace::PPTImageList, QStringLiteral("deck.pptx"),
                                     QStringLiteral("deck"), QSize(320, 180));
    EXPECT_EQ(pictures.size(), 11);
    // Left running: the library ends only what it started itself.
    EXPECT_EQ(users.state(), QProcess::Running);
    users.endGroup();
}

} // namespace
