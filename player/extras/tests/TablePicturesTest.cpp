#include "SavePicture.h"
#include "TableEditFixture.h"
#include "TableFileSteps.h"
#include "TableFileText.h"
#include "TablePictureFile.h"
#include "TablePictureFolder.h"
#include "archive/DataFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QFile>
#include <QJsonArray>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Every row its own background, so a pixel tells which row it shows.
QColor rowColour(int row)
{
    return QColor(QColor::fromHsv(row * 29 % 360, 255, 200).rgb());
}

const QColor kHiddenColumn(0, 0, 255);

// The editor with the real file and picture steps over a table whose cells carry
// their row's colour. Pictures go to the data folder of the test's private home.
class TablePicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication<QApplication>();
        ASSERT_TRUE(temp.isValid());
        editor = std::make_unique<TableEdit>(dialogs, pageSize, steps);
        editor->setTablePath(temp.filePath(QStringLiteral("scores.kvtbs")));
    }
    void TearDown() override { QDir(pictureFolder()).removeRecursively(); }

    QString pictureFolder() const { return tablePictureFolder(getTempDocDirPath(), editor->tablePath()); }
    void setPage(QSize page, QSize window)
    {
        pageSize.size = window;
        editor->setTextEditSize(page);
    }
    void makeTable(int rows, const QVector<int>& widths, int rowHeight)
    {
        QTableWidget* table = editor->table();
        // The columns before the rows, and every row's height at once: columns added
        // to rows, or heights set row by row, move all that follows each time, which
        // made the long tables slow to build.
        table->verticalHeader()->setDefaultSectionSize(rowHeight);
        table->setColumnCount(widths.size());
        table->setRowCount(rows);
        for (int column = 0; column < widths.size(); ++column)
            table->setColumnWidth(column, widths[column]);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < widths.size(); ++column) {
                auto* cell = new QTableWidgetItem;
                cell->setBackground(column == 4 ? kHiddenColumn : rowColour(row));
                table->setItem(row, column, cell);
            }
        }
    }
    void showHead(int rows)
    {
        editor->form().checkShowHeader->setChecked(true);
        editor->form().comBox_headerRow->setCurrentIndex(rows - 1);
    }
    // The row a picture shows at (x, y) of the table as rendered, before scaling to
    // the picture's size; the table's 2 px border comes first.
    static int rowAt(const QImage& picture, int renderedHeight, int y)
    {
        const QColor shown = picture.pixelColor(30, (y * picture.height() + picture.height() / 2) / renderedHeight);
        for (int row = 0; row < 64; ++row)
            if (shown == rowColour(row))
                return row;
        return -1;
    }
    static bool anyPixel(const QString& path, const QColor& colour)
    {
        const QImage image(path);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }

    QTemporaryDir temp;
    dialogs::RecordingDialogs dialogs;
    FixedPageSize pageSize;
    TableFileSteps steps{dialogs};
    std::unique_ptr<TableEdit> editor;
};

TEST_F(TablePicturesTest, ScrollStripsArePageHighAndTheLastTakesWhatRemains)
{
    struct Case {
        int rows;
        QVector<int> stripHeights;
    };
    for (const Case& c : {Case{12, {100, 100, 100}}, Case{10, {100, 100, 50}}}) {
        SetUp();
        setPage(QSize(240, 100), QSize(240, 100));
        makeTable(c.rows, {60, 60, 60, 60}, 25);
        steps.renderScrollPictures(*editor);
        const QStringList strips = editor->scrollPictures();
        ASSERT_EQ(strips.size(), c.stripHeights.size()) << c.rows;
        for (int i = 0; i < strips.size(); ++i) {
            EXPECT_EQ(strips[i], pictureFolder() + QStringLiteral("/MoveUpConnect/%1.png").arg(i));
            const QImage strip(strips[i]);
            EXPECT_EQ(strip.size(), QSize(240, c.stripHeights[i])) << c.rows << " strip " << i;
            // 2 px of border, then four rows of 25 per strip.
            const int top = i == 0 ? 12 : 10;
            EXPECT_EQ(strip.pixelColor(30, top), rowColour(i * 4)) << c.rows << " strip " << i;
        }
        EXPECT_FALSE(QFile::exists(pictureFolder() + QStringLiteral("/MoveUpConnect/aaaaa.png")));
        TearDown();
    }
}

// 1,400 rows of 30 px: the table is far taller than a painter reaches (32,767 px).
TEST_F(TablePicturesTest, ScrollStripsFarDownALongTableShowTheirRows)
{
    // Columns that fill the page, and three that are stretched to it.
    for (const QVector<int>& widths : {QVector<int>{60, 60, 60, 60}, QVector<int>{70, 70, 70, 70}}) {
        SetUp();
        setPage(QSize(240, 300), QSize(240, 300));
        makeTable(1400, widths, 30);
        steps.renderScrollPictures(*editor);
        const QStringList strips = editor->scrollPictures();
        ASSERT_EQ(strips.size(), 140);
        for (int row : {0, 500, 1091, 1092, 1093, 1300, 1398}) {
            // The middle of the row, after the table's 2 px border.
            const int y = 2 + 30 * row + 15;
            const QImage strip(strips[y / 300]);
            EXPECT_EQ(strip.pixelColor(30, y % 300), rowColour(row)) << widths[0] << ": row " << row << " at " << y;
        }
        TearDown();
    }
}

TEST_F(TablePicturesTest, EveryPageStartsWithTheHeadRowsAndTheLastIsFilled)
{
    setPage(QSize(240, 180), QSize(240, 180));
    makeTable(12, {60, 60, 60, 60}, 30);
    showHead(2);
    steps.renderScrollPictures(*editor);
    steps.cutPagesWithHead(*editor);

    // Four body rows a page: 2-5, 6-9, then 10, 11 and one row made like row 11.
    const QStringList pages = editor->pagePictures();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(editor->table()->rowCount(), 13);
    const int renderedHeights[] = {180, 180, 150};
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(pages[page], pictureFolder() + QStringLiteral("/Common/%1.png").arg(page));
        const QImage picture(pages[page]);
        ASSERT_EQ(picture.size(), QSize(240, 180)) << page;
        const int rendered = renderedHeights[page];
        EXPECT_EQ(rowAt(picture, rendered, 17), 0) << page;
        EXPECT_EQ(rowAt(picture, rendered, 47), 1) << page;
        EXPECT_EQ(rowAt(picture, rendered, 77), 2 + 4 * page) << page;
    }
    EXPECT_EQ(rowAt(QImage(pages[2]), 150, 137), 11);
}

TEST_F(TablePicturesTest, OnePageWithoutHeadIsFilledWithRowsAsHighAsItsLast)
{
    setPage(QSize(240, 128), QSize(240, 128));
    makeTable(3, {60, 60, 60, 60}, 25);
    steps.cutPagesWithoutHead(*editor);
    EXPECT_EQ(editor->table()->rowCount(), 5);
    ASSERT_EQ(editor->pagePictures().size(), 1);
    const QImage page(editor->pagePictures()[0]);
    EXPECT_EQ(rowAt(page, 125, 112), 2);
    EXPECT_EQ(editor->table()->item(4, 3)->textAlignment(), int(Qt::AlignCenter));
}

TEST_F(TablePicturesTest, ColumnsBeyondThePageAreLeftOut)
{
    setPage(QSize(250, 100), QSize(250, 100));
    makeTable(6, {60, 60, 60, 60, 60}, 25);
    steps.renderScrollPictures(*editor);
    EXPECT_FALSE(editor->table()->isColumnHidden(4)) << "the strips show all columns again";
    steps.cutPagesWithoutHead(*editor);
    ASSERT_EQ(editor->scrollPictures().size(), 2);
    ASSERT_EQ(editor->pagePictures().size(), 2);
    for (const QString& picture : editor->scrollPictures() + editor->pagePictures())
        EXPECT_FALSE(anyPixel(picture, kHiddenColumn)) << picture.toStdString();

    TearDown();
    SetUp();
    setPage(QSize(250, 100), QSize(250, 100));
    makeTable(2, {300}, 25);
    steps.renderScrollPictures(*editor);
    steps.cutPagesWithoutHead(*editor);
    EXPECT_TRUE(editor->scrollPictures().isEmpty());
    ASSERT_EQ(editor->pagePictures().size(), 1);
    EXPECT_TRUE(QFile::exists(editor->pagePictures()[0]));
}

TEST_F(TablePicturesTest, HeadRowsOnlyKeepTheEarlierPages)
{
    setPage(QSize(240, 100), QSize(240, 100));
    makeTable(2, {60}, 25);
    showHead(2);
    editor->setPagePictures({QStringLiteral("earlier.png")});
    steps.cutPagesWithHead(*editor);
    EXPECT_EQ(editor->pagePictures(), QStringList{QStringLiteral("earlier.png")});
    EXPECT_FALSE(QDir(pictureFolder() + QStringLiteral("/Common")).exists());
}

// The pictures show the table alone: not the editor's page guide, nor the cell the
// user was on, with its highlight and focus frame, wherever in a long table it is.
TEST_F(TablePicturesTest, ThePicturesHoldTheTableAlone)
{
    setPage(QSize(240, 100), QSize(240, 100));
    // 30,000 px high: the whole table is drawn as one picture for the strips.
    const int rows = 1200;
    makeTable(rows, {60, 60, 60, 60}, 25);
    editor->setGridColor(QStringLiteral("#ffffff"));
    editor->show();
    editor->table()->setFocus();
    editor->table()->setCurrentCell(rows / 2, 1);
    editor->table()->setRangeSelected(QTableWidgetSelectionRange(rows / 2, 1, rows / 2, 2), true);
    editor->updatePageGuide();
    QApplication::processEvents();
    editor->slotGenerateProgram();

    // Every 360th row has the same colour again.
    QSet<QRgb> tableColours{qRgb(255, 255, 255)};
    for (int row = 0; row < 360; ++row)
        tableColours.insert(rowColour(row).rgb());
    const QStringList pictures = editor->scrollPictures() + editor->pagePictures();
    ASSERT_EQ(pictures.size(), 600);
    for (const QString& path : pictures) {
        const QImage picture(path);
        int strange = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                strange += tableColours.contains(picture.pixel(x, y)) ? 0 : 1;
        ASSERT_EQ(strange, 0) << path.toStdString();
    }
}

// A table far taller than the desktop renders off screen: the editor keeps its
// size and the table is never shown while it is drawn, and the pictures are those
// of an editor that was never shown at all.
TEST_F(TablePicturesTest, ATallTableRendersOffScreenToTheSamePictures)
{
    // What the shown editor did while the table was drawn.
    struct Watch : QObject {
        QWidget* editor = nullptr;
        QWidget* container = nullptr;
        QWidget* table = nullptr;
        std::vector<QSize> editorSizes;
        int tablePaints = 0;
        int shownTablePaints = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == editor && event->type() == QEvent::Resize)
                editorSizes.push_back(static_cast<QResizeEvent*>(event)->size());
            if (watched == table && event->type() == QEvent::Paint) {
                ++tablePaints;
                shownTablePaints += container->isVisible() ? 1 : 0;
            }
            return false;
        }
    };
    // 400 rows of 25 px: 10,000 px, taller than any desktop.
    const auto generate = [this](Watch* watch) {
        SetUp();
        setPage(QSize(240, 100), QSize(240, 100));
        makeTable(400, {60, 60, 60, 60}, 25);
        if (watch) {
            editor->show();
            QApplication::processEvents();
            watch->editor = editor.get();
            watch->container = editor->form().widget;
            watch->table = editor->table()->viewport();
            watch->editorSizes.push_back(editor->size());
            editor->installEventFilter(watch);
            watch->table->installEventFilter(watch);
        }
        editor->slotGenerateProgram();
        std::vector<QImage> pictures;
        for (const QString& path : editor->scrollPictures() + editor->pagePictures())
            pictures.emplace_back(path);
        TearDown();
        return pictures;
    };
    const std::vector<QImage> neverShown = generate(nullptr);
    Watch watch;
    const std::vector<QImage> shown = generate(&watch);

    EXPECT_GT(watch.tablePaints, 0) << "the table was drawn";
    EXPECT_EQ(watch.shownTablePaints, 0) << "the table was drawn where it shows";
    for (const QSize& size : watch.editorSizes)
        EXPECT_EQ(size, watch.editorSizes.front()) << "the editor grew to " << size.height() << " px";
    ASSERT_EQ(shown.size(), 200u);
    ASSERT_EQ(neverShown.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        ASSERT_TRUE(shown[i] == neverShown[i]) << "picture " << i;
}

// The table file that cannot be written is said once its work is over: its
// progress window has gone by then, not left standing under the message.
TEST_F(TablePicturesTest, AFailedWriteIsSaidOnceItsProgressWindowHasGone)
{
    struct ProgressWatch : dialogs::RecordingDialogs {
        std::function<bool()> progressShown;
        std::vector<bool> progressAtWarning;
        void warning(QWidget* parent, const QString& title, const QString& text, Button button) override
        {
            progressAtWarning.push_back(progressShown());
            RecordingDialogs::warning(parent, title, text, button);
        }
    } watch;
    TableFileSteps watchedSteps{watch};
    editor = std::make_unique<TableEdit>(watch, pageSize, watchedSteps);
    editor->setTablePath(temp.filePath(QStringLiteral("scores.kvtbs")));
    watch.progressShown = [this] { return editor->findChild<QProgressDialog*>() != nullptr; };
    setPage(QSize(240, 100), QSize(240, 100));
    makeTable(2000, {60, 60, 60, 60}, 25);
    writeFile(temp.filePath(QStringLiteral("plain")), "not a folder");
    watch.fileAnswers.enqueue(temp.filePath(QStringLiteral("plain/t.kvtbs")));
    editor->setModified(true);
    editor->show();
    editor->slotGenerateProgram();

    ASSERT_EQ(watch.progressAtWarning.size(), 1u);
    EXPECT_FALSE(watch.progressAtWarning[0]) << "said under its progress window";
    EXPECT_TRUE(watch.shown.back().text.startsWith(QStringLiteral("Save failed!\n"))) << watch.shown.back().text.toStdString();
    EXPECT_TRUE(editor->modified());
    EXPECT_TRUE(editor->isVisible()) << "the editor stays with its table";
}

TEST_F(TablePicturesTest, GenerateClearsOnlyTheTablesOwnFolders)
{
    editor->setTablePath(temp.filePath(QStringLiteral(".kvtbs")));
    setPage(QSize(240, 100), QSize(240, 100));
    makeTable(3, {60, 60}, 25);
    const QString loose = getTempDocDirPath() + QStringLiteral("loose.png");
    writeFile(loose, "keep");
    ASSERT_TRUE(QDir().mkpath(pictureFolder() + QStringLiteral("/Common")));
    writeFile(pictureFolder() + QStringLiteral("/Common/7.png"), "stale");
    editor->show();
    editor->slotGenerateProgram();

    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(pictureFolder().startsWith(getTempDocDirPath() + QStringLiteral("table_")));
    EXPECT_TRUE(QFile::exists(loose));
    EXPECT_FALSE(QFile::exists(pictureFolder() + QStringLiteral("/Common/7.png")));
    EXPECT_EQ(editor->pagePictures(), QStringList{pictureFolder() + QStringLiteral("/Common/0.png")});
    EXPECT_EQ(editor->scrollPictures(), QStringList{pictureFolder() + QStringLiteral("/MoveUpConnect/0.png")});
    QFile::remove(loose);
}

TEST_F(TablePicturesTest, PicturesThatCannotBeWrittenAreListedWithoutAFile)
{
    setPage(QSize(240, 100), QSize(240, 100));
    makeTable(6, {60}, 25);
    ASSERT_TRUE(QDir().mkpath(pictureFolder()));
    writeFile(pictureFolder() + QStringLiteral("/Common"), "not a folder");
    steps.cutPagesWithoutHead(*editor);
    ASSERT_EQ(editor->pagePictures().size(), 2);
    for (const QString& page : editor->pagePictures())
        EXPECT_FALSE(QFile::exists(page));
}

TEST_F(TablePicturesTest, PageSizeOfZeroMakesNoPicturesAndTellsCreateFailed)
{
    setPage(QSize(0, 100), QSize(0, 100));
    makeTable(3, {60}, 25);
    editor->slotGenerateProgram();
    EXPECT_TRUE(editor->scrollPictures().isEmpty());
    EXPECT_TRUE(editor->pagePictures().isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Create failed!"));
    EXPECT_FALSE(QDir(pictureFolder()).exists());
}

TEST_F(TablePicturesTest, AnUnreadableTableFileIsLeftAsItIsOnClosing)
{
    const QString path = temp.filePath(QStringLiteral("broken.kvtbs"));
    QByteArray odd = encodeTableText({{QStringLiteral("tableName"), QStringLiteral("x")}});
    odd[3] = char(odd[3] + 1);
    writeFile(path, odd);
    editor->openTableFile(path);
    EXPECT_EQ(editor->table()->rowCount(), 0);
    editor->show();
    editor->close();
    EXPECT_EQ(fileBytes(path), odd);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Writing and rendering a long table take long: each row written, band and
// picture is reported in the progress window, the editor answers meanwhile (a timer
// of its own fires), and leaving it (Stop, or closing the editor) ends the work
// within one step. Left while the table file is written, the file stays as it was
// and the editor stays with its table; left while rendering, the editor stays until
// the rendering has stopped, then closes without a program.
TEST_F(TablePicturesTest, ALongRenderingShowsItsProgressAndCanBeLeft)
{
    enum class Leave { Stop, Close };
    struct Case {
        const char* what;
        int rows;
        int columns;
        bool modified; // the table file is written first
        Leave leave;
        int leaveAtReport; // counted from 1
        bool written;      // the table file holds the table afterwards
        int strips;        // written before the rendering ended
        int pages;
    };
    // A page of 256 x 128 holds 5 rows of 25 px: 10,000 rows make 31 bands of the
    // whole table, then 1,954 strips and 2,000 pages; 100 rows one band, 20 strips.
    const Case cases[] = {
        {"100,000 cells, stopped in the fourth band", 10000, 10, false, Leave::Stop, 4, false, 0, 0},
        {"100,000 cells, the editor closed in the fourth band", 10000, 10, false, Leave::Close, 4, false, 0, 0},
        {"400 cells, stopped at the third page", 100, 4, false, Leave::Stop, 1 + 20 + 3, false, 20, 2},
        {"100,000 cells, stopped at the fifth row written", 10000, 10, true, Leave::Stop, 5, false, 0, 0},
        {"100,000 cells, the editor closed at the fifth row written", 10000, 10, true, Leave::Close, 5, false, 0, 0},
        {"400 cells, stopped at the last row written, while its text is made", 100, 4, true, Leave::Stop, 100, false,
         0, 0},
        {"400 cells written, stopped at the second strip", 100, 4, true, Leave::Stop, 100 + 1 + 2, true, 1, 0},
    };
    const QByteArray earlier = encodeTableText({{QStringLiteral("tableName"), QStringLiteral("earlier")}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = temp.filePath(QStringLiteral("long.kvtbs"));
        ASSERT_NO_FATAL_FAILURE(writeFile(path, earlier));
        editor = std::make_unique<TableEdit>(dialogs, pageSize, steps);
        editor->setTablePath(path);
        setPage(QSize(256, 128), QSize(256, 128));
        makeTable(c.rows, QVector<int>(c.columns, 25), 25);
        editor->setModified(c.modified);
        if (c.modified)
            dialogs.fileAnswers.enqueue(path);
        editor->show();

        struct Report {
            int done;
            int total;
        };
        std::vector<Report> reports;
        bool shownAfterLeaving = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* progress = editor->findChild<QProgressDialog*>();
            if (!progress || progress->wasCanceled())
                return;
            if (!reports.empty() && reports.back().done == progress->value()
                && reports.back().total == progress->maximum())
                return;
            reports.push_back({progress->value(), progress->maximum()});
            if (int(reports.size()) != c.leaveAtReport)
                return;
            if (c.leave == Leave::Stop)
                progress->findChild<QPushButton*>()->click();
            else
                editor->close();
            shownAfterLeaving = editor->isVisible();
        });
        poll.start();
        editor->slotGenerateProgram();
        poll.stop();

        ASSERT_EQ(int(reports.size()), c.leaveAtReport) << "the progress of every step was reported";
        EXPECT_EQ(reports.front().done, 0);
        const int bands = (c.rows * 25 + 8191) / 8192;
        const int strips = (c.rows * 25 + 127) / 128;
        EXPECT_EQ(reports.front().total, c.modified ? c.rows : bands + strips);
        for (size_t i = 1; i < reports.size() && reports[i].total == reports.front().total; ++i)
            EXPECT_EQ(reports[i].done, int(i)) << "report " << i;
        EXPECT_TRUE(shownAfterLeaving) << "the editor went while its work ran";
        const bool leftWhileWriting = c.modified && !c.written;
        EXPECT_EQ(editor->isVisible(), leftWhileWriting);
        if (!leftWhileWriting) {
            EXPECT_EQ(editor->result(), QDialog::Rejected);
        }
        EXPECT_EQ(editor->modified(), leftWhileWriting);
        const std::optional<QJsonObject> file = decodeTableText(fileBytes(path));
        ASSERT_TRUE(file.has_value()) << "the table file is whole";
        EXPECT_EQ(file->value(QStringLiteral("tableItem")).toArray().size(), c.written ? c.rows * c.columns : 0);
        EXPECT_EQ(QDir(pictureFolder() + QStringLiteral("/MoveUpConnect")).entryList(QDir::Files).size(), c.strips);
        EXPECT_EQ(QDir(pictureFolder() + QStringLiteral("/Common")).entryList(QDir::Files).size(), c.pages);
        EXPECT_TRUE(editor->pagePictures().isEmpty());
        EXPECT_EQ(editor->scrollPictures().size(), c.pages > 0 ? c.strips : 0);
        editor->hide();
        QDir(pictureFolder()).removeRecursively();
    }
}

// The pictures come out as writing, reading back as a pixmap, scaling and writing
// again would leave them.
TEST(TablePictureFileTest, SameFileAsTheRoundTripThroughTheDisk)
{
    ensureApplication<QApplication>();
    QTemporaryDir temp;
    QImage rendered(48, 30, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    painter.fillRect(0, 0, 48, 20, QColor(10, 120, 200));
    painter.setPen(Qt::yellow);
    painter.drawText(rendered.rect(), Qt::AlignCenter, QStringLiteral("7:3"));
    painter.end();
    QImage opaque = rendered.copy(0, 0, 48, 20);

    int n = 0;
    for (const QImage& image : {rendered, opaque}) {
        for (const QSize size : {image.size(), QSize(64, 20)}) {
            const QString disk = temp.filePath(QStringLiteral("disk%1.png").arg(n));
            const QString memory = temp.filePath(QStringLiteral("memory%1.png").arg(n++));
            ASSERT_TRUE(image.save(disk));
            ASSERT_TRUE(QPixmap(disk).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(disk));
            ASSERT_TRUE(savePicture(finishedPicture(image, size), memory));
            EXPECT_EQ(fileBytes(memory), fileBytes(disk)) << n;
        }
    }
}

} // namespace

