#include "LogExportThread.h"

#include "CheckedSaveFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <functional>

namespace {

// What one sheet holds; the layout is the same for both modes.
struct ExportSheet {
    QString name;
    QString title;
    double columnWidth;
    int dateColumns; // the date line's columns; the making time takes the rest
    QStringList headers;
    QVector<QStringList> rows;
};

constexpr double kRowHeight = 25;
constexpr double kTitleRowHeight = 40;
constexpr double kDateRowHeight = 32;
constexpr int kFirstDataRow = 3; // row 4 counted from 1

// Fonts and alignment of the sheet's cell kinds; every cell is vertically centred and wrapped.
struct SheetFormats {
    explicit SheetFormats(lxw_workbook* book)
        : column(make(book, LXW_ALIGN_LEFT)), title(make(book, LXW_ALIGN_CENTER)), date(make(book, LXW_ALIGN_LEFT)),
          makeTime(make(book, LXW_ALIGN_RIGHT)), header(make(book, LXW_ALIGN_LEFT))
    {
        format_set_bold(title);
        format_set_font_size(title, 16);
        for (lxw_format* line : {date, makeTime}) {
            format_set_italic(line);
            format_set_font_size(line, 12);
        }
        format_set_bold(header);
        format_set_font_size(header, 12);
    }
    static lxw_format* make(lxw_workbook* book, uint8_t alignment)
    {
        lxw_format* format = workbook_add_format(book);
        format_set_align(format, alignment);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_text_wrap(format);
        return format;
    }

    lxw_format* column;
    lxw_format* title;
    lxw_format* date;
    lxw_format* makeTime;
    lxw_format* header;
};

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// The column formats, the title, date and making-time lines and the header row.
void fillHeader(lxw_worksheet* ws, const SheetFormats& formats, const ExportSheet& sheet, const QString& dateText)
{
    const QStringList& headers = sheet.headers;
    const lxw_col_t lastColumn = lxw_col_t(headers.size() - 1);
    const lxw_col_t dateEnd = lxw_col_t(sheet.dateColumns - 1);
    const QString dateLine = LogExportThread::tr("Play Date: %1").arg(dateText);
    const QString timeLine = LogExportThread::tr("Make Time: %1")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    worksheet_set_default_row(ws, kRowHeight, LXW_FALSE);
    worksheet_set_column(ws, 0, lastColumn, sheet.columnWidth, formats.column);
    worksheet_set_row(ws, 0, kTitleRowHeight, nullptr);
    worksheet_set_row(ws, 1, kDateRowHeight, nullptr);
    worksheet_merge_range(ws, 0, 0, 0, lastColumn, utf8(sheet.title).constData(), formats.title);
    worksheet_merge_range(ws, 1, 0, 1, dateEnd, utf8(dateLine).constData(), formats.date);
    worksheet_merge_range(ws, 1, dateEnd + 1, 1, lastColumn, utf8(timeLine).constData(), formats.makeTime);
    for (int c = 0; c < headers.size(); ++c)
        worksheet_write_string(ws, 2, lxw_col_t(c), utf8(headers[c]).constData(), formats.header);
}

// Every value as text, in the columns' own format.
void fillRows(lxw_worksheet* ws, const SheetFormats& formats, const QVector<QStringList>& rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            worksheet_write_string(ws, lxw_row_t(kFirstDataRow + r), lxw_col_t(c), utf8(rows[r][c]).constData(),
                                   formats.column);
    }
}

// The finished workbook, saved as the user's other files are.
bool replaceTarget(const QString& finished, const QString& target)
{
    QFile workbook(finished);
    return workbook.open(QIODevice::ReadOnly) && CheckedSaveFile::write(target, workbook.readAll());
}

// In the words the play-log viewer shows it.
QString resultText(const PlayLogItem& item)
{
    return item.succeeded() ? QCoreApplication::translate("PlayLogWidget", "success")
                            : QCoreApplication::translate("PlayLogWidget", "failed");
}

ExportSheet playLogSheet(const QVector<PlayLogItem>& items)
{
    ExportSheet sheet{LogExportThread::tr("Play_Log_Data"), QStringLiteral("TALVEK PLAY LOG"), 18, 3,
                      {LogExportThread::tr("Name"), LogExportThread::tr("Duration"), LogExportThread::tr("Play Time"),
                       LogExportThread::tr("Stop Time"), LogExportThread::tr("Play Result")},
                      {}};
    const QString time = QStringLiteral("hh:mm:ss");
    for (const PlayLogItem& item : items)
        sheet.rows.append({item.materialName, item.durationTime().toString(time), item.localStart().toString(time),
                           item.localStop().toString(time),
                           resultText(item)});
    return sheet;
}

ExportSheet statisticSheet(const QVector<LogStatisticItem>& items)
{
    ExportSheet sheet{LogExportThread::tr("Play_Statistic_Log"), QStringLiteral("TALVEK LOG STATISTIC"), 24, 2,
                      {LogExportThread::tr("Name"), LogExportThread::tr("Played Times"),
                       LogExportThread::tr("Success Times"), LogExportThread::tr("Failed Times")},
                      {}};
    for (const LogStatisticItem& item : items)
        sheet.rows.append({item.name, QString::number(item.playCount), QString::number(item.successCount),
                           QString::number(item.failureCount)});
    return sheet;
}

// Builds the workbook of sheet and saves it at the save path; false when it could not.
bool writeWorkbook(const ExportSheet& sheet, const QString& dateText, const QString& savePath,
                   const std::function<void(EXCEL_RETRUN_CMD)>& progress)
{
    progress(EXCEL_FILL_HEADER);
    // The library writes by name: in a folder of this user alone, where no other
    // user can put anything at that name.
    const QTemporaryDir building;
    if (!building.isValid())
        return false;
    const QString built = building.filePath(QStringLiteral("book.xlsx"));
    lxw_workbook* book = workbook_new(QFile::encodeName(built).constData());
    if (!book)
        return false;
    const SheetFormats formats(book);
    lxw_worksheet* ws = workbook_add_worksheet(book, utf8(sheet.name).constData());
    if (ws)
        fillHeader(ws, formats, sheet, dateText);
    progress(EXCEL_EXPORT_ITEMS);
    if (ws)
        fillRows(ws, formats, sheet.rows);
    // Closing writes the file and frees the workbook, also when it fails.
    const bool saved = workbook_close(book) == LXW_NO_ERROR && ws;
    return saved && replaceTarget(built, savePath);
}

} // namespace

LogExportThread::LogExportThread(int mode) : mode_(mode) {}

void LogExportThread::setDateRange(const QDate& first, const QDate& second)
{
    const QString format = QStringLiteral("yyyy/MM/dd");
    dateText_ = first.toString(format);
    if (second != first)
        dateText_ += QStringLiteral("--") + second.toString(format);
}

void LogExportThread::run()
{
    emit signalExcelReturnCmd(EXCEL_CREATE_ENVIRONMENT);
    const auto progress = [this](EXCEL_RETRUN_CMD cmd) { emit signalExcelReturnCmd(cmd); };
    const ExportSheet sheet = mode_ == StatisticsMode ? statisticSheet(statisticItems_) : playLogSheet(playLogItems_);
    const bool written = writeWorkbook(sheet, dateText_, savePath_, progress);
    emit signalExcelReturnCmd(written ? EXCEL_EXPORT_SUCCEED : EXCEL_EXPORT_FAILED);
}


#include "moc_LogExportThread.cpp"
