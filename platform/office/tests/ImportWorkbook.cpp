/*
 * Writes the workbook that import tests read: an empty first sheet, a "Data" sheet of formats,
 * dates and a merge, and a "Sparse" sheet with gaps. Rows and columns count from 0 here, but from
 * 1 in a Worksheet.
 */
#include "ImportWorkbook.h"

#include <xlsxwriter.h>

namespace {

lxw_format* headFormat(lxw_workbook* book)
{
    lxw_format* head = workbook_add_format(book);
    format_set_bold(head);
    format_set_italic(head);
    format_set_underline(head, LXW_UNDERLINE_SINGLE);
    // Colours are given as 0xRRGGBB, so this one reads back through XlsxStyles as 0x996633.
    format_set_bg_color(head, 0x336699);
    format_set_font_color(head, 0xFF0000);
    format_set_border(head, LXW_BORDER_THIN);
    format_set_border_color(head, 0x00FF00);
    // Horizontal and vertical alignment are kept apart, so the second call does not undo the
    // first.
    format_set_align(head, LXW_ALIGN_CENTER);
    format_set_align(head, LXW_ALIGN_VERTICAL_TOP);
    format_set_font_name(head, "DejaVu Sans");
    format_set_font_size(head, 14);
    return head;
}

lxw_format* lastCellFormat(lxw_workbook* book)
{
    lxw_format* last = workbook_add_format(book);
    format_set_underline(last, LXW_UNDERLINE_DOUBLE);
    format_set_bg_color(last, 0xFFCC00);
    format_set_font_color(last, 0x0000FF);
    format_set_border(last, LXW_BORDER_THIN);
    format_set_border_color(last, 0x808080);
    return last;
}

void writeDataSheet(lxw_workbook* book, lxw_worksheet* sheet)
{
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format* time = workbook_add_format(book);
    format_set_num_format(time, "h:mm:ss");

    // Covers B3:C3; with D5 written below, the used range is B3:D5.
    worksheet_merge_range(sheet, 2, 1, 2, 2, "Title", headFormat(book));
    worksheet_write_number(sheet, 2, 3, 12.5, nullptr);
    lxw_datetime day = {2024, 3, 5, 0, 0, 0};
    worksheet_write_datetime(sheet, 3, 1, &day, date);
    // A time is a fraction of a day: 7:05:00 is 25500 / 86400, about 0.295.
    worksheet_write_number(sheet, 3, 2, (7 * 3600 + 5 * 60) / 86400.0, time);
    worksheet_write_number(sheet, 3, 3, 2 / 86400.0, time);
    worksheet_write_string(sheet, 4, 3, "under", lastCellFormat(book));
    worksheet_set_row(sheet, 2, 30, nullptr);
    worksheet_set_column(sheet, 1, 1, 20, nullptr);
}

} // namespace

void writeImportWorkbook(const QString& path)
{
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    workbook_add_worksheet(book, "First");
    writeDataSheet(book, workbook_add_worksheet(book, "Data"));
    lxw_worksheet* sparse = workbook_add_worksheet(book, "Sparse");
    worksheet_write_string(sparse, 1, 1, "a", nullptr);
    worksheet_write_string(sparse, 3, 3, "b", nullptr);
    // Row 3 and column C get sizes but no cells, though both lie within B2:D4.
    worksheet_set_row(sparse, 2, 40, nullptr);
    worksheet_set_column(sparse, 2, 2, 30, nullptr);
    // The file is written only here, and the book with its sheets and formats is freed.
    workbook_close(book);
}
