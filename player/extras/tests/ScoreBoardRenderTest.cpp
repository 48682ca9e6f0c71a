/*
 * Renders score boards and checks where colours land instead of comparing with stored pictures.
 * The painter cases make everything of the master team red and of the visiting team blue, so
 * columnsOf() can find the edges of each. The ViewOnSurface cases go through SportScoreView:
 * pick() puts the board into a DisplaySub, which is read back through present(), while the picture
 * file is written separately and may be read only after waitForPicture().
 */
#include "ScoreBoardData.h"
#include "ScoreBoardPainter.h"
#include "SportScoreView.h"
#include "surface/DisplaySub.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

namespace {

const QString kFont = QStringLiteral("DejaVu Sans");
// The middle of this board is 200, 100, the place scoreLine() gives the symbol.
const QSize kBoard(400, 200);

using PixelTest = std::function<bool(QRgb)>;
// The limit of 64 lets in the darker pixels at the softened edges of glyphs; the limit of 32 on
// the other channels keeps out white and mixed colours.
bool isRed(QRgb p) { return qRed(p) > 64 && qGreen(p) < 32 && qBlue(p) < 32; }
bool isBlue(QRgb p) { return qBlue(p) > 64 && qRed(p) < 32 && qGreen(p) < 32; }

// The first and last column in the rows [top, bottom] holding a pixel that passes; -1 when none.
std::pair<int, int> columnsOf(const QImage& image, const PixelTest& test, int top = 0, int bottom = -1)
{
    if (bottom < 0)
        bottom = image.height() - 1;
    int first = -1;
    int last = -1;
    // The rows are clipped to the picture, so a range reaching beyond it is harmless.
    for (int y = qMax(0, top); y <= qMin(bottom, image.height() - 1); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!test(image.pixel(x, y)))
                continue;
            // The scan goes row by row, so a later row can still hold a pixel further left than
            // the first one found.
            if (first < 0 || x < first)
                first = x;
            last = qMax(last, x);
        }
    }
    return {first, last};
}

// A board with a red master team, a blue visiting team and the test font.
ScoreBoardData scoreLine()
{
    ScoreBoardData data;
    data.showScore = true;
    data.symbolX = 200;
    data.symbolY = 100;
    data.masterFont = data.visitingFont = kFont;
    data.masterSize = data.visitingSize = 20;
    data.masterColor = QStringLiteral("#ff0000");
    data.visitingColor = QStringLiteral("#0000ff");
    // One digit against three: the scores differ in width, so a place measured with the wrong
    // score is noticed.
    data.masterScore = 7;
    data.visitingScore = 123;
    data.backImageDisplay = false;
    return data;
}

// Has to match the font the painter makes from scoreLine(), since the expected places are computed
// from its metrics.
QFont testFont()
{
    QFont font(kFont);
    font.setPointSize(20);
    font.setWeight(50);
    return font;
}

// Metrics as the board measures them: in a picture's resolution.
QFontMetrics boardMetrics(const QFont& font)
{
    // A size in points becomes pixels through the resolution of the device: 20 points are 20
    // pixels at 72 dpi but about 27 at 96.
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QFontMetrics(font, &device);
}

QImage render(const ScoreBoardData& data, bool contentShown = true, QSize size = kBoard)
{
    return ScoreBoardPainter().render(data, size, contentShown);
}

constexpr int kBearing = 4; // how far a glyph's ink may stand off its pen position

TEST(ScoreBoardRender, ScoresStandTenPixelsEitherSideOfTheSymbolAndAnEmptySymbolCountsAsASpace)
{
    for (const QString& symbol : {QStringLiteral(":"), QStringLiteral("::::"), QString()}) {
        SCOPED_TRACE(symbol.toStdString());
        ScoreBoardData data = scoreLine();
        data.symbolText = symbol;
        const QImage board = render(data);
        const QFontMetrics metrics = boardMetrics(testFont());
        // An empty symbol is measured as a space. For a symbol 12 pixels wide, half is 6: the
        // visiting ink has to start within 216 to 220 and the master ink to end within 180 to 184.
        const int half = metrics.horizontalAdvance(symbol.isEmpty() ? QStringLiteral(" ") : symbol) / 2;

        const auto visiting = columnsOf(board, isBlue);
        EXPECT_GE(visiting.first, 200 + half + 10);
        EXPECT_LE(visiting.first, 200 + half + 10 + kBearing);
        const auto master = columnsOf(board, isRed);
        EXPECT_LE(master.second, 200 - half - 10);
        EXPECT_GE(master.second, 200 - half - 10 - kBearing);
    }
    ScoreBoardData empty = scoreLine();
    empty.symbolText.clear();
    ScoreBoardData space = scoreLine();
    space.symbolText = QStringLiteral(" ");
    EXPECT_EQ(render(empty), render(space));
}

TEST(ScoreBoardRender, ANegativeSymbolPlaceCentresTheScoreLine)
{
    // A pointer to member lets one loop test both the horizontal and the vertical place.
    struct Case {
        int ScoreBoardData::*field;
        int middle;
    };
    // Odd sizes pin down the rounding: 401 / 2 gives 200 and 201 / 2 gives 100.
    const QSize odd(401, 201);
    for (const Case& c : {Case{&ScoreBoardData::symbolX, 200}, Case{&ScoreBoardData::symbolY, 100}}) {
        ScoreBoardData centred = scoreLine();
        centred.*c.field = -1;
        ScoreBoardData placed = scoreLine();
        placed.*c.field = c.middle;
        ScoreBoardData elsewhere = scoreLine();
        // A board 30 pixels off has to look different; otherwise the equality would also hold if
        // the field had no effect.
        elsewhere.*c.field = c.middle - 30;
        EXPECT_EQ(render(centred, true, odd), render(placed, true, odd));
        EXPECT_NE(render(centred, true, odd), render(elsewhere, true, odd));
    }
}

// Two plain 8 x 8 pictures, red for the master and blue for the visiting team, that are stretched
// to their places. The master place covers columns 10 to 59 and rows 20 to 59.
class BackImages : public ::testing::Test {
protected:
    BackImages()
    {
        data.masterBackImage = picture("master.png", Qt::red);
        data.visitingBackImage = picture("visiting.png", Qt::blue);
        data.masterX = 10;
        data.masterY = 20;
        data.masterWidth = 50;
        data.masterHeight = 40;
    }
    QString picture(const QString& name, Qt::GlobalColor colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QTemporaryDir dir;
    ScoreBoardData data;
};

TEST_F(BackImages, WithSymmetryTheRightImageTakesTheMirrorOfTheLeftWhateverTheVisitingPlaceHolds)
{
    // The back images are drawn even with contentShown false, which keeps the texts out of the
    // colour search.
    const QImage board = render(data, false);
    // The centre of the master place: 10 + 25, 20 + 20.
    EXPECT_TRUE(isRed(board.pixel(35, 40)));
    // The mirror of 10 .. 59 on a board 400 wide is 340 .. 389.
    EXPECT_EQ(columnsOf(board, isBlue), std::make_pair(340, 389));
    // No blue above row 20: the mirrored image keeps the top edge of the left one.
    EXPECT_EQ(columnsOf(board, isBlue, 0, 19).first, -1);
    for (QRect place : {QRect(0, 0, 10, 10), QRect(200, 100, 90, 90)}) {
        ScoreBoardData moved = data;
        moved.visitingX = place.x();
        moved.visitingY = place.y();
        moved.visitingWidth = place.width();
        moved.visitingHeight = place.height();
        EXPECT_EQ(render(moved, false), board);
        moved.symmetry = false;
        // Without symmetry the visiting place counts. QRect::right() is left + width - 1, so the
        // columns are 0 to 9 and 200 to 289.
        EXPECT_EQ(columnsOf(render(moved, false), isBlue), std::make_pair(place.left(), place.right()));
    }
}

TEST_F(BackImages, YardInterchangeSwapsThePicturesAndAnUnreadablePathDrawsNothing)
{
    data.yardInterchange = true;
    const QImage swapped = render(data, false);
    EXPECT_TRUE(isBlue(swapped.pixel(35, 40)));
    // 365 is the centre of the mirrored place, 340 + 25.
    EXPECT_TRUE(isRed(swapped.pixel(365, 40)));
    data.visitingBackImage = dir.filePath("missing.png");
    // The whole board is searched, so the unreadable picture may show at neither place.
    EXPECT_EQ(columnsOf(render(data, false), isBlue).first, -1);
}

TEST(ScoreBoardRender, YardInterchangeDrawsTheVisitingScoreAtTheMasterPlaceAndTheMasterTextsAtTheVisitingPlace)
{
    ScoreBoardData data = scoreLine();
    data.masterText1 = QStringLiteral("AB");
    data.yardInterchange = true;
    const QImage board = render(data);
    const QFontMetrics metrics = boardMetrics(testFont());
    const int half = metrics.horizontalAdvance(QStringLiteral(":")) / 2;
    // The places are measured with the scores that normally stand there, although the drawn ones
    // are swapped. With half 4 and digits 16 wide, msX is 200 - 4 - 16 - 10 = 170, where "123" now
    // starts; vsX is 214, where "7" starts; and vtX is 214 + 48 + 20 = 282, still allowing for the
    // wider score.
    const int msX = 200 - half - metrics.horizontalAdvance(QStringLiteral("7")) - 10;
    const int vsX = 200 + half + 10;
    const int vtX = vsX + metrics.horizontalAdvance(QStringLiteral("123")) + 20;
    // One and a half line heights above the middle: for a height of 32 this is 100 - 16 - 32 = 52.
    const int text1Baseline = 100 - metrics.height() / 2 - metrics.height();

    const int visitingScoreLeft = columnsOf(board, isBlue).first;
    EXPECT_GE(visitingScoreLeft, msX);
    EXPECT_LE(visitingScoreLeft, msX + kBearing);
    // The master's text and score are both red, so rows tell them apart. "AB" has no descenders
    // and ends at its baseline; the score is searched for below it.
    const int masterTextLeft = columnsOf(board, isRed, 0, text1Baseline).first;
    EXPECT_GE(masterTextLeft, vtX);
    EXPECT_LE(masterTextLeft, vtX + kBearing);
    const int masterScoreLeft = columnsOf(board, isRed, text1Baseline + 1).first;
    EXPECT_GE(masterScoreLeft, vsX);
    EXPECT_LE(masterScoreLeft, vsX + kBearing);
}

// The view's picture goes into a screen's surface through pick.
class ViewOnSurface : public ::testing::Test {
protected:
    ViewOnSurface()
    {
        surface.open(nullptr, true, QRect(0, 0, 100, 80));
        // The surface starts red and the board is blue, so the colour of a pixel tells which of
        // the two it came from.
        surface.beginDraw().fill(Qt::red);
        surface.endDraw(true);
        data.backColor = QStringLiteral("#0000ff");
    }
    // The picture file has a fixed path outside any temporary directory, so a test that leaves one
    // behind needs this.
    ~ViewOnSurface() override { QFile::remove(SportScoreView::pictureFilePath()); }
    QImage surfacePicture()
    {
        QImage picture(100, 80, DisplaySub::kFormat);
        surface.present(picture);
        return picture;
    }
    DisplaySub surface;
    ScoreBoardData data;
};

TEST_F(ViewOnSurface, ASmallerBoardCoversOnlyTheTopLeftPartAndALargerOneIsCut)
{
    SportScoreView small(nullptr, &data, QSize(40, 30));
    EXPECT_EQ(small.pick(&surface), SportScoreView::kPicked);
    // The mask drops the alpha byte; only the colour is compared.
    EXPECT_EQ(surfacePicture().pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "the content is off: the surface keeps its picture";
    EXPECT_FALSE(QFile::exists(SportScoreView::pictureFilePath()));

    small.showContent();
    EXPECT_EQ(small.pick(&surface), SportScoreView::kPicked);
    const QImage covered = surfacePicture();
    EXPECT_EQ(covered.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    // A board of 40 x 30 ends at pixel 39, 29. Column 40 and row 30 are the first outside it and
    // stay red.
    EXPECT_EQ(covered.pixel(39, 29) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(covered.pixel(40, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(covered.pixel(0, 30) & 0xFFFFFF, 0xFF0000u);
    // The file is written beside the frames, so it may not be complete when pick() returns.
    small.waitForPicture();
    EXPECT_EQ(QImage(SportScoreView::pictureFilePath()).size(), QSize(40, 30));
    EXPECT_TRUE(SportScoreView::pictureFilePath().endsWith("/Documents/KVLEDDataV5/tempDocFolder/score.png"));
    small.stop();
    EXPECT_FALSE(QFile::exists(SportScoreView::pictureFilePath()));

    SportScoreView large(nullptr, &data, QSize(300, 300));
    large.showContent();
    EXPECT_EQ(large.pick(&surface), SportScoreView::kPicked);
    // The last pixel of the surface is covered, though the board reaches far beyond it.
    EXPECT_EQ(surfacePicture().pixel(99, 79) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ViewOnSurface, ATransparentBoardReachesTheSurfaceOpaque)
{
    data.backTransparent = true;
    SportScoreView view(nullptr, &data, QSize(100, 80));
    view.showContent();
    view.pick(&surface);
    // Compared with its alpha this time: the transparent board does not let the earlier red
    // through but arrives as opaque black.
    EXPECT_EQ(surfacePicture().pixel(50, 50), 0xFF000000u);
    view.waitForPicture();
    EXPECT_EQ(QImage(SportScoreView::pictureFilePath()).pixel(50, 50), 0u) << "the file keeps the transparency";
}

// The file is written beside the frames: it ends on the latest board, and stopping
// removes it for good even while pictures still wait to be written.
TEST_F(ViewOnSurface, TheFileFollowsTheLatestBoardAndStopLeavesNone)
{
    const QString path = SportScoreView::pictureFilePath();
    auto boardIn = [&](SportScoreView& view, const char* colour) {
        data.backColor = QLatin1String(colour);
        view.refresh();
        EXPECT_EQ(view.pick(&surface), SportScoreView::kPicked);
    };
    {
        SportScoreView view(nullptr, &data, QSize(100, 80));
        view.showContent();
        // Four boards follow each other without waiting. Only the last, yellow, has to be in the
        // file; whether the earlier ones were written is left open.
        for (const char* colour : {"#ff0000", "#00ff00", "#0000ff", "#ffff00"})
            boardIn(view, colour);
        view.waitForPicture();
        EXPECT_EQ(QImage(path).pixel(10, 10), 0xFFFFFF00u);

        // How far the writer has come when stop() is called depends on timing, so the sequence
        // runs several times.
        for (int round = 0; round < 3; ++round) {
            view.showContent();
            boardIn(view, "#ff00ff");
            boardIn(view, "#00ffff");
            view.stop();
            EXPECT_FALSE(QFile::exists(path));
            // Checks again once the writer is idle, since a write still under way at the stop
            // could bring the file back.
            view.waitForPicture();
            EXPECT_FALSE(QFile::exists(path)) << "no write outlives the stop";
        }
        view.showContent();
        boardIn(view, "#ffffff");
    } // destroyed with a picture still to write: the writer ends cleanly
    // The surface outlives the view and still holds the last board picked.
    EXPECT_EQ(surfacePicture().pixel(10, 10), 0xFFFFFFFFu);
}

} // namespace
