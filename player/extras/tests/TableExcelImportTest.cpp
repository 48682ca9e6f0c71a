#include "ImportWorkbook.h"
#include "TableEditFixture.h"
#include "archive/DocumentsFolder.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

namespace {

// Processes whose parent is this test: LibreOffice must not outlive an import.
int childProcessCount()
{
    int children = 0;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its ")".
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self.toLatin1())
            ++children;
    }
    return children;
}

// The values each progress window shows once it is up, a list per window.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    QList<QList<int>> windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("UpdateDialog")) {
            windows.append(QList<int>());
            connect(watched->findChild<QProgressBar*>(QStringLiteral("UpdateProgressBar")),
                    &QProgressBar::valueChanged, this, [this](int value) { windows.last() << value; });
        }
        return false;
    }
};

class TableExcelImportTest : public TableEditTest {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        workbook_ = folder_->filePath(QStringLiteral("book.xlsx"));
        writeImportWorkbook(workbook_);
    }
    static void TearDownTestSuite() { delete folder_; }

    // Imports the workbook's sheet of that index through the file and sheet choosers.
    void importSheet(int index, const QString& path = workbook_)
    {
        dialogs.fileAnswers.enqueue(path);
        answerWith("btnOK", [index](QWidget* chooser) {
            auto* list = chooser->findChild<QListView*>(QStringLiteral("listView"));
            list->setCurrentIndex(list->model()->index(index, 0));
        });
        widget<QPushButton>("btnLoadExcel")->click();
    }
    QString text(int row, int column) const
    {
        const QTableWidgetItem* item = table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    static QTemporaryDir* folder_;
    static QString workbook_;
};

QTemporaryDir* TableExcelImportTest::folder_ = nullptr;
QString TableExcelImportTest::workbook_;

TEST_F(TableExcelImportTest, UsedRangeBecomesTheTableWithTextsSpansAndNumberedHeads)
{
    importSheet(1);

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Select your excel file"));
    EXPECT_EQ(dialogs.shown[0].text, getDocumentsPath());
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Excel Files (*.xls *.xlsx )"));
    EXPECT_EQ(editor->sheetFirstRow(), 3);
    EXPECT_EQ(editor->sheetFirstColumn(), 2);
    ASSERT_EQ(table()->rowCount(), 3);
    ASSERT_EQ(table()->columnCount(), 3);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(table()->horizontalHeaderItem(column)->text(), QString::number(column));
    const QStringList expected{"Title", "", "12.5", "2024/03/05", "7:05:00", "0:00:02", "", "", "under"};
    for (int cell = 0; cell < 9; ++cell)
        EXPECT_EQ(text(cell / 3, cell % 3), expected[cell]) << cell;
    EXPECT_EQ(table()->rowSpan(0, 0), 1);
    EXPECT_EQ(table()->columnSpan(0, 0), 2);
    EXPECT_EQ(table()->columnSpan(1, 0), 1);
    EXPECT_EQ(widget<QLineEdit>("editTableName")->text(), QStringLiteral("Data"));
    EXPECT_TRUE(editor->modified());
}

// The imported sheet is a new table: the next save asks for a name instead of
// proposing, and closing never writes over, the table the editor had open.
TEST_F(TableExcelImportTest, AnImportStartsAnUntitledTable)
{
    editor->openTableFile(QStringLiteral("/tables/hand-made.kvtbs"));
    ASSERT_TRUE(editor->openedForEdit());
    importSheet(1);
    ASSERT_EQ(table()->rowCount(), 3);
    EXPECT_TRUE(editor->tablePath().isEmpty());
    EXPECT_FALSE(editor->openedForEdit());
    EXPECT_TRUE(editor->modified());
}

// Opening the workbook steps to 20, 50 and its end; copying the cells then steps through them.
TEST_F(TableExcelImportTest, ProgressGoesToTheEndOfEachWindow)
{
    ProgressWatch watch;
    importSheet(1);
    ASSERT_EQ(table()->rowCount(), 3);
    ASSERT_EQ(watch.windows.size(), 2);
    EXPECT_EQ(watch.windows[0], (QList<int>{20, 50, 99}));
    EXPECT_EQ(watch.windows[1], (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(TableExcelImportTest, CellsKeepFontsColoursAlignmentAndSizes)
{
    importSheet(1);
    ASSERT_EQ(table()->rowCount(), 3);

    const QTableWidgetItem* title = table()->item(0, 0);
    EXPECT_EQ(title->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(title->font().pointSize(), 14);
    EXPECT_EQ(title->font().weight(), 75);
    EXPECT_TRUE(title->font().italic());
    EXPECT_TRUE(title->font().underline());
    EXPECT_EQ(title->background().color().name(), QStringLiteral("#336699"));
    EXPECT_EQ(title->foreground().color().name(), QStringLiteral("#ff0000"));
    EXPECT_EQ(title->textAlignment(), int(Qt::AlignHCenter | Qt::AlignTop));
    const QTableWidgetItem* number = table()->item(0, 2);
    EXPECT_EQ(number->font().weight(), 50);
    EXPECT_FALSE(number->font().underline());
    EXPECT_EQ(number->background().color().name(), QStringLiteral("#ffffff")); // no fill
    EXPECT_EQ(number->textAlignment(), int(Qt::AlignRight | Qt::AlignBottom));
    EXPECT_EQ(table()->item(1, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignBottom));
    EXPECT_FALSE(table()->item(2, 2)->font().underline()); // double underline

    // The table's colours are those of the last cell read, D5.
    EXPECT_EQ(editor->tableBack(), QStringLiteral("#ffcc00"));
    EXPECT_EQ(editor->tableColor(), QStringLiteral("#0000ff"));
    EXPECT_EQ(editor->gridColor(), QStringLiteral("#808080"));
    EXPECT_EQ(widget<QPushButton>("pBtn_gridColor")->styleSheet(), QStringLiteral("background-color: #808080; "));
    EXPECT_EQ(table()->styleSheet(), QStringLiteral("gridline-color: #808080; "));

    // Column B is 20 characters, row 3 30 points; the others Excel's defaults.
    EXPECT_EQ(table()->columnWidth(0), 160);
    EXPECT_EQ(table()->rowHeight(0), 60);
    EXPECT_EQ(table()->columnWidth(1), 64);
    EXPECT_EQ(table()->rowHeight(2), 30);
    // The widgets show the first cell's format.
    EXPECT_EQ(widget<QSpinBox>("spinBox_columnWidth")->value(), 160);
    EXPECT_EQ(widget<QSpinBox>("spinBox_rowHeight")->value(), 60);
}

TEST_F(TableExcelImportTest, RowsAndColumnsWithoutTextKeepTheirSizes)
{
    importSheet(2);
    ASSERT_EQ(table()->rowCount(), 3);
    ASSERT_EQ(table()->columnCount(), 3);
    EXPECT_EQ(text(0, 0), QStringLiteral("a"));
    EXPECT_EQ(text(2, 2), QStringLiteral("b"));
    // Row 3 (40 points) and column C (30 characters) hold no text: the table's own sizes stay.
    EXPECT_EQ(table()->rowHeight(1), table()->verticalHeader()->defaultSectionSize());
    EXPECT_EQ(table()->columnWidth(1), table()->horizontalHeader()->defaultSectionSize());
    EXPECT_EQ(table()->rowHeight(0), 30);
}

// What must leave the table as it was: no converter, a cancelled file chooser, a damaged file.
TEST_F(TableExcelImportTest, FailuresAndCancelsLeaveTheTable)
{
    table()->item(0, 0)->setText(QStringLiteral("kept"));
    QFile damaged(folder_->filePath(QStringLiteral("damaged.xlsx")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a workbook");
    damaged.close();

    editor->setConverterSettings(ConverterSettings{QStringLiteral("/nonexistent/soffice")});
    widget<QPushButton>("btnLoadExcel")->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Zerur"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Please install Microsoft Office first!"));

    editor->setConverterSettings(ConverterSettings());
    widget<QPushButton>("btnLoadExcel")->click(); // the file chooser is cancelled
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].kind, dialogs::RecordingDialogs::Kind::OpenFile);

    dialogs.fileAnswers.enqueue(damaged.fileName());
    widget<QPushButton>("btnLoadExcel")->click();
    ASSERT_EQ(dialogs.shown.size(), 4);
    EXPECT_EQ(dialogs.shown[3].title, QStringLiteral("warning !"));
    EXPECT_EQ(dialogs.shown[3].text, QStringLiteral("The Office you installed version don't support the operation "
                                                    "and perhaps this file had been damaged."));

    EXPECT_EQ(table()->rowCount(), 8);
    EXPECT_EQ(text(0, 0), QStringLiteral("kept"));
    EXPECT_FALSE(editor->modified());
}

// A workbook that is not an .xlsx goes through LibreOffice; a second press while it
// converts starts nothing, and cancelling the sheet chooser afterwards leaves the
// table and nothing running. (One LibreOffice run.)
TEST_F(TableExcelImportTest, CancelledSheetChooserAfterAConversionLeavesTheTableAndNoProcess)
{
    const QString flat = folder_->filePath(QStringLiteral("flat.fods"));
    QFile file(flat);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:body><office:spreadsheet>
  <table:table table:name="Flat"><table:table-row><table:table-cell office:value-type="string">
   <text:p>x</text:p></table:table-cell></table:table-row></table:table>
 </office:spreadsheet></office:body></office:document>
)");
    file.close();
    table()->item(0, 0)->setText(QStringLiteral("kept"));

    dialogs.fileAnswers.enqueue(flat);
    QStringList offered;
    // The chooser shows once LibreOffice is done, which on a loaded machine takes a while.
    answerNextDialog(
        [&offered](QWidget* chooser) {
            auto* list = chooser->findChild<QListView*>(QStringLiteral("listView"));
            for (int row = 0; row < list->model()->rowCount(); ++row)
                offered << list->model()->index(row, 0).data().toString();
            chooser->findChild<QAbstractButton*>(QStringLiteral("btnCancel"))->click();
        },
        ConverterSettings().timeLimitMs);
    // Runs in the event loop that waits for LibreOffice.
    QTimer::singleShot(0, [this] { widget<QPushButton>("btnLoadExcel")->click(); });
    widget<QPushButton>("btnLoadExcel")->click();

    EXPECT_EQ(offered, QStringList{"Flat"});
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(text(0, 0), QStringLiteral("kept"));
    EXPECT_EQ(table()->rowCount(), 8);
    EXPECT_FALSE(editor->modified());
    EXPECT_EQ(childProcessCount(), 0);
}

} // namespace
