#include "table/TablePicture.h"

#include "playback/tests/PlaybackFixture.h"
#include "project/ProgramFile.h"
#include "system/CommandTimer.h"

#include <QFile>
#include <QPainter>

namespace {

class TablePictureTest : public PlaybackFixture {
protected:
    TablePictureTest() : PlaybackFixture({200, 100}) {}

    ActContent* tableWindow()
    {
        attach();
        act_ = addAct(false);
        return addWindow(act_, {0, 0, 100, 100});
    }
    TablePicture* addTable(ActContent* window, int type, int enter)
    {
        auto* table = new TablePicture();
        TableData& d = table->data();
        d.itemtype = type;
        d.EnterAnimationType = enter;
        d.LeaveAnimationType = 0;
        window->addMaterial(table);
        return table;
    }
    // A page with a band of one colour over the top rows and another below.
    std::string page(const QString& name, QRgb top, int topRows, QRgb below, QSize size = {100, 100})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(below));
        QPainter(&image).fillRect(0, 0, size.width(), topRows, QColor(top));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path.toStdString();
    }
    std::string page(const QString& name, QRgb colour, QSize size = {100, 100})
    {
        return page(name, colour, 0, colour, size);
    }

    Act* act_ = nullptr;
};

TEST_F(TablePictureTest, PagesFollowEachOtherWithTheirTimeAndTheEnterTransitionBetweenThem)
{
    ActContent* window = tableWindow();
    TablePicture* table = addTable(window, 23, 20);
    table->data().EnterAnimationTime = 1000;
    table->data().MidAnimationTime = 3000;
    // Type 23 pages are made at window size: the smaller ones are stretched to it.
    table->data().imgList = {page("1.png", kRed, {50, 50}), page("2.png", kGreen), page("3.png", kBlue)};
    addSolid(window, kWhite, 60000);
    ASSERT_EQ(screen->play(act_), 0);

    run(1500);
    EXPECT_EQ(sink.pixel(5, 5), kRed);
    EXPECT_EQ(sink.pixel(95, 95), kRed);
    run(2000); // 3500: the second page half way into its transition
    EXPECT_NE(sink.pixel(50, 5), sink.pixel(50, 95)) << "the second page enters with a transition";
    run(1000);
    EXPECT_EQ(sink.pixel(5, 5), kGreen);
    EXPECT_EQ(sink.pixel(95, 95), kGreen);
    run(3000);
    EXPECT_EQ(sink.pixel(50, 50), kBlue);
    run(2000); // after the third page's time the window moves on
    EXPECT_EQ(sink.pixel(50, 50), kWhite);
}

// A page drawn over the one before: around a shorter last page the previous page
// still shows.
TEST_F(TablePictureTest, AShortLastPageIsDrawnOverThePageBefore)
{
    ActContent* window = tableWindow();
    TablePicture* table = addTable(window, 23, 0);
    table->data().imageFitMode = TablePicture::FitOriginalSize;
    table->data().MidAnimationTime = 1000;
    table->data().imgList = {page("1.png", kRed), page("2.png", kGreen), page("3.png", kBlue, {100, 40})};
    addSolid(window, kWhite, 60000);
    ASSERT_EQ(screen->play(act_), 0);

    run(2500);
    EXPECT_EQ(sink.pixel(50, 50), kBlue);
    EXPECT_EQ(sink.pixel(50, 10), kGreen) << "above the short page";
    EXPECT_EQ(sink.pixel(50, 90), kGreen) << "below the short page";
}

TEST_F(TablePictureTest, DocumentPagesKeepTheirSizeByFitMode)
{
    struct Case {
        int fitMode;
        QPoint inside;
        QPoint outside;
    };
    // A 40 x 20 page in a 100 x 100 window.
    const Case cases[] = {
        {TablePicture::FitStretch, {95, 95}, {-1, -1}},
        {TablePicture::FitOriginalSize, {50, 50}, {20, 50}},
        {TablePicture::FitHeight, {35, 95}, {50, 50}},
        {TablePicture::FitWidth, {95, 15}, {50, 50}},
        {TablePicture::FitShrink, {50, 50}, {20, 50}},
    };
    QImage source(40, 20, QImage::Format_RGB32);
    source.fill(QColor(kRed));
    for (const Case& c : cases) {
        QImage back(100, 100, QImage::Format_RGB32);
        back.fill(Qt::black);
        TablePicture::drawPage(back, source, c.fitMode);
        EXPECT_EQ(back.pixel(c.inside) & 0xFFFFFF, kRed) << c.fitMode;
        if (c.outside.x() >= 0) {
            EXPECT_EQ(back.pixel(c.outside) & 0xFFFFFF, 0u) << c.fitMode;
        }
    }
}

TEST_F(TablePictureTest, ScrollModeKeepsTheHeaderStandingWhileTheBodyMovesUp)
{
    ActContent* window = tableWindow();
    TablePicture* table = addTable(window, 23, TablePicture::kScrollMode);
    TableData& d = table->data();
    d.EnterAnimationTime = 1000; // 100 rows high: a step every 10 ms
    d.MidAnimationType = 40;
    d.freezeHeader = true;
    d.headerHeight = 20;
    d.stripImgList = {page("s0.png", kWhite, 20, kRed), page("s1.png", kBlue)};
    ASSERT_EQ(screen->play(act_), 0);

    run(500); // half of the first page has come up from below
    EXPECT_EQ(sink.pixel(50, 10), 0u);
    EXPECT_EQ(sink.pixel(50, 60), kWhite);
    EXPECT_EQ(sink.pixel(50, 90), kRed);
    EXPECT_EQ(d.MidAnimationType, 0) << "scrolling clears the transitions of its record";
    EXPECT_EQ(d.LeaveAnimationType, 0);

    run(800); // 30 rows further than the window: the body has moved on under the header
    EXPECT_EQ(sink.pixel(50, 10), kWhite) << "the header stays";
    EXPECT_EQ(sink.pixel(50, 40), kRed);
    EXPECT_EQ(sink.pixel(50, 95), kBlue);
    run(300);
    EXPECT_EQ(sink.pixel(50, 10), kWhite);
    EXPECT_EQ(sink.pixel(50, 50), kBlue);
}

TEST_F(TablePictureTest, AProjectSavedAfterScrollingKeepsTheClearedTransitions)
{
    ActContent* window = tableWindow();
    TablePicture* table = addTable(window, 17, TablePicture::kScrollMode);
    table->data().MidAnimationType = 40;
    table->data().LeaveAnimationType = 21;
    table->data().stripImgList = {page("s0.png", kRed)};
    ASSERT_EQ(screen->play(act_), 0);
    run(10);

    ElementManager<DisplayDevice> screens;
    screens.append(screen);
    CommandTimer commands(screens);
    const QString file = dir.filePath("scrolled.kvpro");
    ASSERT_EQ(ProgramFile(screens, commands, engine).save(file), 0);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("<MidAnimationType>0</MidAnimationType>"));
    EXPECT_TRUE(text.contains("<LeaveAnimationType>0</LeaveAnimationType>"));
    EXPECT_FALSE(text.contains("<MidAnimationType>40</MidAnimationType>"));
    screens.remove(screen);
}

// Both fail their play: the empty list at once, the other at its unreadable second
// page, after which the third never shows. Each keeps its window for the time of
// the pages it had left, with a fade out that must not wait for a picture.
TEST_F(TablePictureTest, AnEmptyListOrAPageThatCannotBeReadFailsItsPlay)
{
    root.config().mEnblelayerlog = true;
    ActContent* window = tableWindow();
    TablePicture* empty = addTable(window, 16, 0);
    empty->data().MidAnimationTime = 1000;
    empty->data().LeaveAnimationType = 40;
    TablePicture* broken = addTable(window, 16, 0);
    broken->data().MidAnimationTime = 1000;
    broken->data().imgList = {page("ok.png", kRed), dir.filePath("missing.png").toStdString(), page("3.png", kBlue)};
    addSolid(window, kGreen, 60000);
    ASSERT_EQ(screen->play(act_), 0);
    run(500);
    EXPECT_EQ(window->currentMaterial(), empty);
    run(1000);
    EXPECT_EQ(window->currentMaterial(), broken);
    EXPECT_EQ(sink.pixel(50, 50), kRed);
    run(2400); // its second page failed at 2000 ms, for the two pages it had left
    EXPECT_EQ(window->currentMaterial(), broken);
    run(200);
    EXPECT_EQ(sink.pixel(50, 50), kGreen);
    for (TablePicture* failed : {empty, broken}) {
        const std::vector<PlayLog> plays = failed->takePlayLogs();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_TRUE(plays[0].failed);
    }
}

} // namespace
