#include "WorkbookReader.h"

#include "SheetTextLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <QXmlStreamReader>

#include <cmath>
#include <iterator>
#include <optional>

namespace {

constexpr int kLastColumn = 16384;
constexpr int kLastRow = 1048576;
// The merged areas of a sound sheet do not overlap and merge two cells at least: a
// sheet listing more areas than its cells can hold is hostile, refused before they
// are kept and indexed.
constexpr int kMostMergedAreas = WorkbookReader::kMostCells / 2;

// Row and column side by side, spread over every bit by a multiplication (by an odd
// number, so no two cells share a key). Qt's hash of a 64-bit key folds it to 32 bits
// and its bucket counts lie just above powers of two: with the row in the high word,
// whole sheets hashed to a few thousand buckets; side by side in the low bits, rows
// 32 apart shared their buckets, and a sheet of a million cells took seconds to read.
quint64 cellKey(int row, int column)
{
    return ((quint64(quint32(row)) << 15) | quint32(column)) * 0x9E3779B97F4A7C15ull;
}

// "AB12" to sheet row 12, column 28; false for anything outside Excel's grid
// (columns A to XFD, rows 1 to 1048576).
bool parseAddress(const QStringRef& address, int& row, int& column)
{
    column = 0;
    int i = 0;
    for (; i < address.size() && address.at(i).isLetter(); ++i) {
        const int letter = address.at(i).toUpper().unicode() - 'A' + 1;
        if (letter < 1 || letter > 26)
            return false;
        column = column * 26 + letter;
        if (column > kLastColumn)
            return false;
    }
    bool ok = false;
    row = address.mid(i).toInt(&ok);
    return ok && column > 0 && row > 0 && row <= kLastRow;
}

// "B3:D5" (or a single "B3") to a rectangle of sheet columns (x) and rows (y).
bool parseRange(const QStringRef& range, QRect& rect)
{
    const int colon = range.indexOf(QLatin1Char(':'));
    int row1 = 0, column1 = 0, row2 = 0, column2 = 0;
    if (!parseAddress(colon < 0 ? range : range.left(colon), row1, column1))
        return false;
    if (colon < 0) {
        row2 = row1;
        column2 = column1;
    } else if (!parseAddress(range.mid(colon + 1), row2, column2)) {
        return false;
    }
    rect = QRect(QPoint(column1, row1), QPoint(column2, row2));
    return true;
}

// Stored widths count the cell padding; Excel reports characters of the standard
// font's digit (7 pixels wide in the default Calibri 11), without the 5 pixels of padding.
double charactersOfWidth(double storedWidth)
{
    constexpr double digit = 7;
    return qMax(0.0, std::floor((storedWidth * digit - 5) / digit * 100 + 0.5) / 100);
}

QDateTime dateOfSerial(double serial, bool date1904)
{
    // The 1900 system counts a 29 February 1900 that never was.
    const QDate base = date1904 ? QDate(1904, 1, 1) : serial < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return QDateTime(base, QTime(0, 0), Qt::UTC).addMSecs(qRound64(serial * 86400000.0));
}

// A text piece of a string item added to its text, in place. Once the text is a
// full cell, later pieces are read past, not copied: an item may hold millions.
void appendPiece(QString& text, QXmlStreamReader& xml)
{
    if (text.size() >= SheetTextLimits::kMostCellCharacters) {
        xml.skipCurrentElement();
        return;
    }
    text += xml.readElementText();
    text.truncate(SheetTextLimits::kMostCellCharacters);
}

// The text of a string item: plain, or the runs of rich text, without phonetic
// hints; at most a cell's characters. A sound item does not nest its runs; a
// damaged one may nest them without end, and is walked without recursion.
QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    int openRuns = 0;
    for (;;) {
        if (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("t"))
                appendPiece(text, xml);
            else if (xml.name() == QLatin1String("r"))
                ++openRuns;
            else
                xml.skipCurrentElement();
        } else if (openRuns > 0 && !xml.hasError()) {
            --openRuns; // past the end of a run, back in the one around it
        } else {
            return text;
        }
    }
}

QString attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

} // namespace

WorkbookCell Worksheet::cell(int row, int column) const
{
    WorkbookCell cell = cells_.value(cellKey(row, column));
    if (!cells_.contains(cellKey(row, column)) && styles_)
        cell.format = styles_->format(0);
    cell.rowHeight = rowHeights_.value(row, defaultRowHeight_);
    cell.columnWidth = columnWidth(column);
    if (const QRect* merge = merges_.find(row, column)) {
        cell.mergeCells = true;
        cell.mergeRow = merge->top();
        cell.mergeColumn = merge->left();
        cell.mergeRowCount = merge->height();
        cell.mergeColumnCount = merge->width();
        return cell;
    }
    cell.mergeRow = row;
    cell.mergeColumn = column;
    return cell;
}

double Worksheet::columnWidth(int column) const
{
    auto span = columnWidths_.upperBound(column);
    if (span == columnWidths_.cbegin())
        return defaultColumnWidth_;
    --span;
    return span->last >= column ? span->width : defaultColumnWidth_;
}

void Worksheet::setColumnWidth(int first, int last, double width)
{
    // Spans do not overlap, so at most one reaches past last: its rest is kept.
    std::optional<ColumnSpan> rest;
    auto span = columnWidths_.lowerBound(first);
    if (span != columnWidths_.begin()) {
        ColumnSpan& before = std::prev(span).value();
        if (before.last > last)
            rest = before;
        before.last = qMin(before.last, first - 1);
    }
    while (span != columnWidths_.end() && span.key() <= last) {
        if (span->last > last)
            rest = *span;
        span = columnWidths_.erase(span);
    }
    if (rest)
        columnWidths_.insert(last + 1, *rest);
    columnWidths_.insert(first, {last, width});
}

WorkbookReader::WorkbookReader(ConverterSettings converter)
    : converter_(std::move(converter))
{
}

WorkbookReader::Status WorkbookReader::open(const QString& path)
{
    converted_.reset();
    forgetSheets();
    styles_ = XlsxStyles();
    date1904_ = false;
    xlsxPath_ = path;
    if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0) {
        converted_ = std::make_unique<QTemporaryDir>();
        if (!converted_->isValid())
            return Status::NotConverted;
        const OfficeConverter::Result result = converter_.convert(path, QStringLiteral("xlsx"), converted_->path());
        if (result.outcome == OfficeConverter::Outcome::NoOutput)
            return Status::Damaged;
        if (result.outcome != OfficeConverter::Outcome::Converted)
            return Status::NotConverted;
        xlsxPath_ = result.outputFile;
    }
    // Open while the workbook is: each part read comes from the same open archive.
    if (!package_.open(xlsxPath_))
        return Status::Damaged;

    // Only worksheets count as sheets, as in Excel's Worksheets: chart sheets hold no cells.
    QHash<QString, QString> targets;
    QXmlStreamReader rels(package_.part(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd()) {
        if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == QLatin1String("Relationship")
            && attribute(rels, "Type").endsWith(QLatin1String("/worksheet")))
            targets.insert(attribute(rels, "Id"), attribute(rels, "Target"));
    }
    QXmlStreamReader workbook(package_.part(QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd()) {
        if (workbook.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (workbook.name() == QLatin1String("workbookPr")) {
            const QString flag = attribute(workbook, "date1904");
            date1904_ = flag == QLatin1String("1") || flag == QLatin1String("true");
        } else if (workbook.name() == QLatin1String("sheet")) {
            QString target;
            for (const QXmlStreamAttribute& a : workbook.attributes()) {
                if (a.name() == QLatin1String("id") && a.namespaceUri().endsWith(QLatin1String("relationships")))
                    target = targets.value(a.value().toString());
            }
            if (target.isEmpty())
                continue;
            sheetNames_.append(attribute(workbook, "name"));
            sheetParts_.append(target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target);
        }
    }
    if (workbook.hasError() || sheetNames_.isEmpty())
        return Status::Damaged;

    const QByteArray styles = package_.part(QStringLiteral("xl/styles.xml"));
    if (!styles_.load(styles, package_.part(QStringLiteral("xl/theme/theme1.xml"))) || !readSharedStrings()) {
        forgetSheets();
        return Status::Damaged;
    }
    return Status::Opened;
}

void WorkbookReader::forgetSheets()
{
    sheetNames_.clear();
    sheetParts_.clear();
    sharedStrings_.clear();
}

bool WorkbookReader::readSharedStrings()
{
    QXmlStreamReader strings(package_.part(QStringLiteral("xl/sharedStrings.xml")));
    qint64 characters = 0;
    while (!strings.atEnd()) {
        if (strings.readNext() != QXmlStreamReader::StartElement || strings.name() != QLatin1String("si"))
            continue;
        if (sharedStrings_.size() == kMostCells)
            return false;
        sharedStrings_.append(readStringItem(strings));
        characters += sharedStrings_.constLast().size();
        if (characters > SheetTextLimits::kMostSheetCharacters)
            return false;
    }
    return true;
}

bool WorkbookReader::readSheet(int index, Worksheet& result) const
{
    if (index < 0 || index >= sheetParts_.size())
        return false;
    const QByteArray data = package_.part(sheetParts_[index]);
    if (data.isEmpty())
        return false;
    // Read aside: a sheet refused half-way leaves the caller's as it was.
    Worksheet sheet;
    sheet.styles_ = &styles_;
    // The cells written, not the stored dimension: LibreOffice counts empty rows into that.
    QRect used;
    QVector<QRect> merges; // x column, y row
    qint64 ownText = 0;    // of the cells that hold no shared string
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("sheetFormatPr")) {
            bool ok = false;
            const double height = attribute(xml, "defaultRowHeight").toDouble(&ok);
            if (ok)
                sheet.defaultRowHeight_ = height;
            const double width = attribute(xml, "defaultColWidth").toDouble(&ok);
            if (ok)
                sheet.defaultColumnWidth_ = charactersOfWidth(width);
        } else if (name == QLatin1String("col")) {
            // Kept as the range it is, cut to the sheet's columns.
            const int first = qMax(attribute(xml, "min").toInt(), 1);
            const int last = qMin(attribute(xml, "max").toInt(), kLastColumn);
            if (first <= last)
                sheet.setColumnWidth(first, last, charactersOfWidth(attribute(xml, "width").toDouble()));
        } else if (name == QLatin1String("row")) {
            // A height not set by hand is the font's, which Excel reports as the sheet's default.
            const QString custom = attribute(xml, "customHeight");
            const bool byHand = custom == QLatin1String("1") || custom == QLatin1String("true");
            bool ok = false;
            const double height = attribute(xml, "ht").toDouble(&ok);
            const int row = attribute(xml, "r").toInt();
            if (ok && byHand && row >= 1 && row <= kLastRow)
                sheet.rowHeights_.insert(row, height);
        } else if (name == QLatin1String("mergeCell")) {
            QRect merge;
            if (!parseRange(xml.attributes().value(QStringLiteral("ref")), merge))
                continue;
            if (merges.size() == kMostMergedAreas)
                return false;
            merges.append(merge);
        } else if (name == QLatin1String("c")) {
            int row = 0, column = 0;
            if (!parseAddress(xml.attributes().value(QStringLiteral("r")), row, column))
                return false;
            const QString type = attribute(xml, "t");
            WorkbookCell cell;
            cell.format = styles_.format(attribute(xml, "s").toInt());
            QString raw;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("v"))
                    raw = xml.readElementText();
                else if (xml.name() == QLatin1String("is"))
                    raw = readStringItem(xml);
                else
                    xml.skipCurrentElement();
            }
            if (type == QLatin1String("s")) {
                cell.value2 = sharedStrings_.value(raw.toInt());
            } else if (type == QLatin1String("b")) {
                cell.value2 = QVariant(raw == QLatin1String("1")).toString();
            } else if (type.isEmpty() || type == QLatin1String("n")) {
                cell.isNumber = !raw.isEmpty();
                cell.number = raw.toDouble();
                // Excel keeps 15 significant digits.
                cell.value2 = cell.isNumber ? QString::number(cell.number, 'g', 15) : QString();
                if (cell.isNumber && cell.format.isDateFormat)
                    cell.dateValue = dateOfSerial(cell.number, date1904_);
            } else {
                // At most the characters an Excel cell holds.
                cell.value2 = raw.left(SheetTextLimits::kMostCellCharacters);
            }
            if (type != QLatin1String("s")) {
                ownText += cell.value2.size();
                if (ownText > SheetTextLimits::kMostSheetCharacters)
                    return false;
            }
            sheet.cells_.insert(cellKey(row, column), cell);
            // Refused as it grows: a small package can list millions of empty cells.
            if (sheet.cells_.size() > WorkbookReader::kMostCells)
                return false;
            used = used.isNull() ? QRect(column, row, 1, 1) : used.united(QRect(column, row, 1, 1));
        }
    }
    if (xml.hasError() || !sheet.merges_.build(merges))
        return false;
    if (!used.isNull()) {
        sheet.firstRow = used.top();
        sheet.firstColumn = used.left();
        sheet.rowCount = used.height();
        sheet.columnCount = used.width();
    }
    result = std::move(sheet);
    return true;
}
