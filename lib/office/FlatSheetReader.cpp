/*
 * Reads the first table of a flat OpenDocument spreadsheet into a SheetData. The parser goes
 * forward once: it collects fonts, styles, widths and heights by name, then stores columns, rows
 * and cells as runs with a repeat count, so that long repeats cost little memory. Only after the
 * table is read does it find the block of cells in use, check its size and expand the runs into
 * single cells with their styles resolved. Two flags, for places beyond the sheet's limits and for
 * too much text, stop the reading early and decide the status returned.
 */
#include "FlatSheetReader.h"

#include "SheetTextLimits.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

// Elements and attributes are matched by these namespace URIs, so the prefixes a file chooses make
// no difference.
const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kFoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kSvgNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");

// Spreadsheet defaults where a file names no size: 0.889 in columns, 0.178 in rows.
const double kDefaultColumnPoints = 64.0;
const double kDefaultRowPoints = 12.8;
const double kPixelsPerPoint = 96.0 / 72.0;
// Bounds the walk from a style to its parents, which also ends it when styles name each other in a
// circle.
const int kMaxStyleDepth = 16;
// The most spaces one "text:s" stands for: a space run is no way to fill memory.
const int kMaxSpaceRun = 4096;
// The most characters a cell's text keeps, as a spreadsheet cell holds: neither
// many runs nor many paragraphs are a way to fill memory either, nor many cells
// (the sheet's text is capped in total).
const int kMaxCellText = SheetTextLimits::kMostCellCharacters;

// A cell style as written: only what it sets itself, the rest comes from its parent.
struct CellStyle {
    // An unset field means the style says nothing and the parent's value stands. That differs from
    // a set false, which switches off a parent's bold, for example.
    QString parent;
    std::optional<QColor> background;
    std::optional<QString> fontFace;
    std::optional<QString> fontFamily;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QColor> color;
    std::optional<Qt::Alignment> horizontal;
    std::optional<Qt::Alignment> vertical;
};

// One cell element and its copies along the row. Columns count from 0, and a merged cell's spans
// include the cell itself, so 1 by 1 means not merged.
struct CellRun {
    int column = 0;
    int repeat = 1;
    QString style;
    QString text;
    bool numeric = false;
    bool hasValue = false;
    int rowSpan = 1;
    int columnSpan = 1;
};

// A column, or a row, and the copies of it that follow.
struct ColumnRun {
    // Counted from 0. Runs are stored in the order read, each starting where the one before it
    // ends, which runAt relies on.
    int first = 0;
    int repeat = 1;
    QString style;
    QString defaultCellStyle;
};

// Takes first and repeat from ColumnRun, here counting rows. The cells belong to every copy of the
// row and are stored by rising column.
struct RowRun : ColumnRun {
    QVector<CellRun> cells;
};

// Turns a length with its unit into points: "2.54cm" gives 72. Text that does not match, or a unit
// not listed here, gives -1; a negative length stays negative, so callers take only results above
// 0.
double toPoints(const QString& length)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*([a-z]*)\\s*$"));
    const auto match = pattern.match(length);
    if (!match.hasMatch())
        return -1;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    if (unit == QLatin1String("in"))
        return value * 72;
    if (unit == QLatin1String("cm"))
        return value * 72 / 2.54;
    if (unit == QLatin1String("mm"))
        return value * 72 / 25.4;
    if (unit == QLatin1String("pc"))
        return value * 12;
    if (unit == QLatin1String("px"))
        return value / kPixelsPerPoint;
    return unit == QLatin1String("pt") ? value : -1;
}

int positiveNumber(const QXmlStreamAttributes& attributes, const QString& ns, const QString& name)
{
    // toInt gives 0 for a missing, malformed or overflowing number, so these end up as 1 along
    // with zero and negative counts.
    const int value = attributes.value(ns, name).toInt();
    return value > 0 ? value : 1;
}

// Appends count copies of c, as many as the cell's limit leaves room for.
void appendCapped(QString& text, int count, QChar c)
{
    // The room left is never negative as long as every addition to the text is clipped to the same
    // limit, as it is here and in readParagraph.
    text += QString(std::min(count, kMaxCellText - text.size()), c);
}

// Whether count places from first (counted from 0) stay within the limit's places.
bool fits(int first, int count, int limit)
{
    // Widened before adding, because a file may ask for 2,147,483,647 copies and the sum with
    // first would overflow an int.
    return qint64(first) + count <= limit;
}

// The run or cell of a list ordered by its first place that holds the place, or nullptr.
template <typename Run, typename First>
const Run* runAt(const QVector<Run>& runs, int place, First first)
{
    // Finds the first run that starts after the place; the one before it is the only one that can
    // hold it. With runs at 0 (3 copies) and 3 (2 copies), place 4 falls in the second, while
    // place 5 is past its end and gives nullptr.
    const auto after = std::upper_bound(runs.cbegin(), runs.cend(), place,
                                        [&first](int p, const Run& run) { return p < first(run); });
    if (after == runs.cbegin())
        return nullptr;
    const Run& run = *(after - 1);
    return place < first(run) + run.repeat ? &run : nullptr;
}

std::optional<Qt::Alignment> horizontalAlignment(QStringView value)
{
    if (value == QLatin1String("start") || value == QLatin1String("left"))
        return Qt::AlignLeft;
    if (value == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (value == QLatin1String("end") || value == QLatin1String("right"))
        return Qt::AlignRight;
    if (value == QLatin1String("justify"))
        return Qt::AlignJustify;
    // An unknown value counts as not set, so the parent's or the default alignment applies.
    return std::nullopt;
}

std::optional<Qt::Alignment> verticalAlignment(QStringView value)
{
    if (value == QLatin1String("top"))
        return Qt::AlignTop;
    if (value == QLatin1String("middle"))
        return Qt::AlignVCenter;
    if (value == QLatin1String("bottom") || value == QLatin1String("automatic"))
        return Qt::AlignBottom;
    return std::nullopt;
}

std::optional<QColor> colour(QStringView value)
{
    const QColor color(value.toString());
    // A colour Qt cannot read leaves the field unset, so it is inherited instead of turning into
    // an invalid colour.
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

// Called once for each properties element of a style, adding to the same CellStyle. The
// hasAttribute checks matter for that: without them an element lacking an attribute would
// overwrite what an earlier one had set.
void readStyleProperties(const QXmlStreamReader& xml, CellStyle& style)
{
    const QXmlStreamAttributes a = xml.attributes();
    if (a.hasAttribute(kFoNs, QStringLiteral("background-color")))
        style.background = colour(a.value(kFoNs, QStringLiteral("background-color")));
    if (a.hasAttribute(kStyleNs, QStringLiteral("vertical-align")))
        style.vertical = verticalAlignment(a.value(kStyleNs, QStringLiteral("vertical-align")));
    if (a.hasAttribute(kFoNs, QStringLiteral("text-align")))
        style.horizontal = horizontalAlignment(a.value(kFoNs, QStringLiteral("text-align")));
    if (a.hasAttribute(kStyleNs, QStringLiteral("font-name")))
        style.fontFace = a.value(kStyleNs, QStringLiteral("font-name")).toString();
    // Names with spaces may be written in single quotes inside the attribute; the font name needed
    // later has none.
    if (a.hasAttribute(kFoNs, QStringLiteral("font-family")))
        style.fontFamily = a.value(kFoNs, QStringLiteral("font-family")).toString().remove(QLatin1Char('\''));
    if (a.hasAttribute(kFoNs, QStringLiteral("font-size"))) {
        const double size = toPoints(a.value(kFoNs, QStringLiteral("font-size")).toString());
        // A size such as "120%" has no unit toPoints knows and comes back as -1, so the size stays
        // unset and is inherited.
        if (size > 0)
            style.fontSize = size;
    }
    if (a.hasAttribute(kFoNs, QStringLiteral("font-weight"))) {
        const QStringView weight = a.value(kFoNs, QStringLiteral("font-weight"));
        // Weights come as words or numbers: "700" is bold and "400" is not. "normal" converts to 0
        // and so sets bold to false, which overrides a bold parent.
        style.bold = weight == QLatin1String("bold") || weight.toInt() >= 600;
    }
    // Any value other than "normal" counts as italic, "oblique" included.
    if (a.hasAttribute(kFoNs, QStringLiteral("font-style")))
        style.italic = a.value(kFoNs, QStringLiteral("font-style")) != QLatin1String("normal");
    if (a.hasAttribute(kStyleNs, QStringLiteral("text-underline-style")))
        style.underline = a.value(kStyleNs, QStringLiteral("text-underline-style")) != QLatin1String("none");
    if (a.hasAttribute(kFoNs, QStringLiteral("color")))
        style.color = colour(a.value(kFoNs, QStringLiteral("color")));
}

// Office elements that hold the styles and the first table further down.
bool isContainer(QStringView name)
{
    // For these names run() neither reads nor skips, so its next readNext steps into their
    // children.
    return name == QLatin1String("body") || name == QLatin1String("spreadsheet") || name == QLatin1String("styles") ||
           name == QLatin1String("automatic-styles") || name == QLatin1String("font-face-decls");
}

bool isGroup(QStringView name)
{
    return name == QLatin1String("table-columns") || name == QLatin1String("table-column-group") ||
           name == QLatin1String("table-header-columns") || name == QLatin1String("table-rows") ||
           name == QLatin1String("table-row-group") || name == QLatin1String("table-header-rows");
}

template <typename T>
void inherit(std::optional<T>& field, const std::optional<T>& from)
{
    // Overwrites only with a value that is set. resolveStyle applies the farthest parent first, so
    // the nearest style that sets a field wins.
    if (from)
        field = from;
}

// One pass over the file: styles first (they precede the body), then the first table.
class Parser {
public:
    explicit Parser(QIODevice& device)
        : xml_(&device)
    {
    }

    // Leaves the sheet untouched when reading fails or finds no table. Once the table has been
    // read the sheet is reset, so a block with too many cells returns TooLarge with an empty
    // sheet.
    FlatSheetReader::Status run(SheetData* sheet);

private:
    // Each of these readers starts on its element's start tag and, unless reading stops early,
    // leaves the reader at the matching end tag, ready for the caller's next read.
    void readFontFace();
    void readStyle(bool isDefault);
    void readTable();
    // Reads a column's or a row's attributes and advances `next` past its copies.
    // Marks the sheet past its limits when the copies would run beyond limit places.
    ColumnRun readRun(const QString& repeatAttribute, int& next, int limit);
    void readRow();
    // Counts a cell's text in every copy the sheet shows; marks the sheet too large past the cap.
    void countText(const CellRun& cell, const RowRun& row);
    // Checked by the table and row loops, so that a file past a limit is not read to its end.
    bool stopped() const { return pastLimits_ || tooLarge_; }
    CellRun readCell();
    // Appends the paragraph's text to the cell's, as far as the cell's limit allows.
    void readParagraph(QString& text);
    // Looks up styles by name at the time a cell is made, so the order in which a style and its
    // parent appear in the file does not matter.
    CellStyle resolveStyle(const QString& name) const;
    QString cellStyleAt(const RowRun& row, const CellRun* cell, int column) const;
    const ColumnRun* columnAt(int column) const;
    bool usedRange(int* top, int* left, int* bottom, int* right) const;
    SheetCell makeCell(const RowRun& row, const CellRun* cell, int column) const;
    void fill(SheetData* sheet, int top, int left, int bottom, int right) const;

    QXmlStreamReader xml_;
    // From the name a style refers to, to the font family it stands for.
    QHash<QString, QString> fontFaces_;
    QHash<QString, CellStyle> cellStyles_;
    CellStyle defaultCellStyle_;
    // Widths and heights are in points under the style's name; a style that gives no usable length
    // has no entry.
    QHash<QString, double> columnWidths_;
    QHash<QString, double> rowHeights_;
    QVector<ColumnRun> columns_;
    QVector<RowRun> rows_;
    // The first place not yet taken by a run, which is where the next column or row element
    // starts.
    int nextColumn_ = 0;
    int nextRow_ = 0;
    // Characters in all copies of all cells read so far, in 64 bits because repeats multiply.
    qint64 sheetText_ = 0;
    // Ends as Unreadable, while tooLarge_ ends as TooLarge.
    bool pastLimits_ = false;
    bool tooLarge_ = false;
};

FlatSheetReader::Status Parser::run(SheetData* sheet)
{
    bool sawDocument = false;
    bool sawTable = false;
    // Stops after the first table, so later sheets are not read and an error in them goes
    // unnoticed.
    while (!sawTable && !xml_.atEnd()) {
        if (xml_.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml_.name();
        const auto ns = xml_.namespaceUri();
        if (!sawDocument) {
            // The root must be the office "document" element. Breaking here leaves sawDocument
            // false, which gives Unreadable below.
            if (ns != kOfficeNs || name != QLatin1String("document"))
                break;
            sawDocument = true;
        } else if (ns == kStyleNs && name == QLatin1String("font-face")) {
            readFontFace();
        } else if (ns == kStyleNs && (name == QLatin1String("style") || name == QLatin1String("default-style"))) {
            readStyle(name == QLatin1String("default-style"));
        } else if (ns == kTableNs && name == QLatin1String("table")) {
            readTable();
            sawTable = true;
        } else if (ns != kOfficeNs || !isContainer(name)) {
            // Skips the whole subtree, so styles or tables inside elements not listed as
            // containers are not picked up.
            xml_.skipCurrentElement();
        }
    }
    // Tested first because the text cap stops the parser in the middle of the file, before it
    // could know whether the rest is well formed.
    if (tooLarge_)
        return FlatSheetReader::Status::TooLarge;
    if (!sawDocument || xml_.hasError() || pastLimits_)
        return FlatSheetReader::Status::Unreadable;
    if (!sawTable)
        return FlatSheetReader::Status::NoSheet;
    *sheet = SheetData();
    // These starting values are not used: usedRange sets all four when it returns true. A table
    // with nothing in use is still Read, with an empty sheet.
    int top = 0, left = 0, bottom = -1, right = -1;
    if (usedRange(&top, &left, &bottom, &right)) {
        // Computed in 64 bits, since 1,048,576 rows by 16,384 columns is 2^34 cells. A few bytes
        // of file can span such a block with two distant cells, so the check comes before anything
        // is expanded.
        if (qint64(bottom - top + 1) * (right - left + 1) > FlatSheetReader::kMaxCells)
            return FlatSheetReader::Status::TooLarge;
        fill(sheet, top, left, bottom, right);
    }
    return FlatSheetReader::Status::Read;
}

void Parser::readFontFace()
{
    const QXmlStreamAttributes a = xml_.attributes();
    fontFaces_.insert(a.value(kStyleNs, QStringLiteral("name")).toString(),
                      a.value(kSvgNs, QStringLiteral("font-family")).toString().remove(QLatin1Char('\'')));
    xml_.skipCurrentElement();
}

void Parser::readStyle(bool isDefault)
{
    // A copy, needed because the loop below moves the reader on to the child elements while family
    // is still used after it.
    const QXmlStreamAttributes a = xml_.attributes();
    const QStringView family = a.value(kStyleNs, QStringLiteral("family"));
    const QString name = a.value(kStyleNs, QStringLiteral("name")).toString();
    CellStyle style;
    style.parent = a.value(kStyleNs, QStringLiteral("parent-style-name")).toString();
    while (xml_.readNextStartElement()) {
        const QXmlStreamAttributes p = xml_.attributes();
        if (xml_.name() == QLatin1String("table-column-properties")) {
            const double width = toPoints(p.value(kStyleNs, QStringLiteral("column-width")).toString());
            if (width > 0)
                columnWidths_.insert(name, width);
        } else if (xml_.name() == QLatin1String("table-row-properties")) {
            const double height = toPoints(p.value(kStyleNs, QStringLiteral("row-height")).toString());
            if (height > 0)
                rowHeights_.insert(name, height);
        } else {
            // Cell, paragraph and text properties are separate child elements; all of them gather
            // in the one style.
            readStyleProperties(xml_, style);
        }
        xml_.skipCurrentElement();
    }
    // Column and row styles end here: their width or height is already stored, and only cell
    // styles go into the lookup that resolveStyle uses.
    if (family != QLatin1String("table-cell"))
        return;
    // Kept apart from the named styles, as it is the base every cell starts from.
    if (isDefault)
        defaultCellStyle_ = style;
    else
        cellStyles_.insert(name, style);
}

void Parser::readTable()
{
    // Counts the table itself and the groups open inside it. Columns, rows and skipped elements
    // consume their own end tags, so a group takes the depth from 1 to 2 and back, and the table's
    // end takes it to 0.
    int depth = 1;
    while (depth > 0 && !stopped() && !xml_.atEnd()) {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml_.name();
        if (xml_.namespaceUri() == kTableNs && name == QLatin1String("table-column")) {
            // The attributes belong to the current start tag, so they are read before the element
            // is skipped.
            columns_.append(readRun(QStringLiteral("number-columns-repeated"), nextColumn_, FlatSheetReader::kMaxColumns));
            xml_.skipCurrentElement();
        } else if (xml_.namespaceUri() == kTableNs && name == QLatin1String("table-row")) {
            readRow();
        } else if (xml_.namespaceUri() == kTableNs && isGroup(name)) {
            ++depth; // groups only wrap columns and rows
        } else {
            xml_.skipCurrentElement();
        }
    }
}

ColumnRun Parser::readRun(const QString& repeatAttribute, int& next, int limit)
{
    const QXmlStreamAttributes a = xml_.attributes();
    ColumnRun run;
    run.first = next;
    run.repeat = positiveNumber(a, kTableNs, repeatAttribute);
    run.style = a.value(kTableNs, QStringLiteral("style-name")).toString();
    run.defaultCellStyle = a.value(kTableNs, QStringLiteral("default-cell-style-name")).toString();
    // A run that does not fit is still returned, but next stays put and the flag makes run() fail
    // before the run is used.
    if (fits(next, run.repeat, limit))
        next += run.repeat;
    else
        pastLimits_ = true;
    return run;
}

void Parser::readRow()
{
    RowRun run;
    // Fills only the part shared with columns; the cells follow in the loop. If the row itself is
    // past the limit, the loop is not entered.
    static_cast<ColumnRun&>(run) = readRun(QStringLiteral("number-rows-repeated"), nextRow_, FlatSheetReader::kMaxRows);
    int column = 0;
    while (!stopped() && xml_.readNextStartElement()) {
        // Covered cells, those hidden under a merged area, take up places too. Skipping them would
        // shift every later cell in the row to the left.
        if (xml_.namespaceUri() == kTableNs &&
            (xml_.name() == QLatin1String("table-cell") || xml_.name() == QLatin1String("covered-table-cell"))) {
            CellRun cell = readCell();
            // The limits are checked from here: a cell at column 2 with 3 copies has its last at
            // column 4, and a span of 2 from there reaches column 5. Flagging by plain assignment
            // loses nothing, as the loop runs only while the flag is false.
            cell.column = column;
            // A merged area reaches from the run's last copy.
            pastLimits_ = !fits(column, cell.repeat, FlatSheetReader::kMaxColumns) ||
                          !fits(column + cell.repeat - 1, cell.columnSpan, FlatSheetReader::kMaxColumns) ||
                          !fits(run.first + run.repeat - 1, cell.rowSpan, FlatSheetReader::kMaxRows);
            if (pastLimits_)
                return;
            // Comes after the limit check, which keeps the repeat counts within the bounds the
            // multiplication relies on.
            countText(cell, run);
            column += cell.repeat;
            run.cells.append(cell);
        } else {
            xml_.skipCurrentElement();
        }
    }
    rows_.append(run);
}

void Parser::countText(const CellRun& cell, const RowRun& row)
{
    // Within the sheet's limits: at most 32,767 × 16,384 × 1,048,576, well inside 64 bits.
    sheetText_ += qint64(cell.text.size()) * cell.repeat * row.repeat;
    // Ten characters in a cell with 100 copies, in a row with 1,000 copies, count as 1,000,000.
    // The count stops soon after the cap is passed, because stopped() then ends the loops.
    tooLarge_ = sheetText_ > SheetTextLimits::kMostSheetCharacters;
}

CellRun Parser::readCell()
{
    // A copy of the attributes, so the type and the value can still be read after the child
    // elements have moved the reader on.
    const QXmlStreamAttributes a = xml_.attributes();
    CellRun cell;
    cell.repeat = positiveNumber(a, kTableNs, QStringLiteral("number-columns-repeated"));
    cell.style = a.value(kTableNs, QStringLiteral("style-name")).toString();
    cell.rowSpan = positiveNumber(a, kTableNs, QStringLiteral("number-rows-spanned"));
    cell.columnSpan = positiveNumber(a, kTableNs, QStringLiteral("number-columns-spanned"));
    const QStringView type = a.value(kOfficeNs, QStringLiteral("value-type"));
    // The stored number, as the spreadsheet's own value is; other types as shown.
    cell.numeric = type == QLatin1String("float") || type == QLatin1String("percentage") ||
                   type == QLatin1String("currency");
    QString text;
    bool first = true;
    // Runs for numeric cells as well, though their text is then dropped, because the reader has to
    // reach the end of the cell.
    while (xml_.readNextStartElement()) {
        if (xml_.namespaceUri() == kTextNs && xml_.name() == QLatin1String("p")) {
            // Paragraphs are joined by a line break, with none before the first: "a" and "b"
            // become "a\nb".
            if (!first)
                appendCapped(text, 1, QLatin1Char('\n'));
            first = false;
            readParagraph(text);
        } else {
            xml_.skipCurrentElement(); // annotations, drawings
        }
    }
    // Fifteen significant digits hide binary rounding: 0.30000000000000004 becomes "0.3". A
    // percentage shown as 25% gives "0.25", and a missing value gives "0".
    cell.text = cell.numeric ? QString::number(a.value(kOfficeNs, QStringLiteral("value")).toDouble(), 'g', 15)
                             : text;
    // A declared type counts even when the text is empty, so such a cell still belongs to the used
    // range.
    cell.hasValue = !type.isEmpty() || !cell.text.isEmpty();
    return cell;
}

void Parser::readParagraph(QString& text)
{
    // Starts inside the paragraph. Nested elements such as spans only raise the depth, so their
    // text is added along with the paragraph's own.
    int depth = 1;
    while (depth > 0 && !xml_.atEnd()) {
        switch (xml_.readNext()) {
        case QXmlStreamReader::Characters:
            // left needs a count that is not negative, which holds because no addition takes the
            // text past the limit. Once the cell is full, the rest is read but adds nothing.
            text += xml_.text().left(kMaxCellText - text.size());
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            // Runs of spaces are written as an element with a count, one space if the count is
            // missing. It is clipped first to kMaxSpaceRun, then to the room left in the cell.
            if (xml_.name() == QLatin1String("s"))
                appendCapped(text, std::min(positiveNumber(xml_.attributes(), kTextNs, QStringLiteral("c")), kMaxSpaceRun),
                             QLatin1Char(' '));
            else if (xml_.name() == QLatin1String("tab"))
                appendCapped(text, 1, QLatin1Char('\t'));
            else if (xml_.name() == QLatin1String("line-break"))
                appendCapped(text, 1, QLatin1Char('\n'));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
}

CellStyle Parser::resolveStyle(const QString& name) const
{
    // Holds the style itself first and its farthest parent last. The pointers stay valid because
    // the hash does not change while this method runs.
    QVector<const CellStyle*> chain;
    for (QString next = name; !next.isEmpty() && chain.size() < kMaxStyleDepth;) {
        const auto it = cellStyles_.constFind(next);
        // An unknown name ends the chain; the styles found so far still apply over the default.
        if (it == cellStyles_.cend())
            break;
        chain.append(&*it);
        next = it->parent;
    }
    CellStyle style = defaultCellStyle_;
    // Goes from the farthest parent to the style itself. If a bold style has a parent with size
    // 12, the result starts as the default, gets size 12, then bold.
    std::for_each(chain.rbegin(), chain.rend(), [&style](const CellStyle* own) {
        inherit(style.background, own->background);
        inherit(style.fontFace, own->fontFace);
        inherit(style.fontFamily, own->fontFamily);
        inherit(style.fontSize, own->fontSize);
        inherit(style.bold, own->bold);
        inherit(style.italic, own->italic);
        inherit(style.underline, own->underline);
        inherit(style.color, own->color);
        inherit(style.horizontal, own->horizontal);
        inherit(style.vertical, own->vertical);
    });
    return style;
}

const ColumnRun* Parser::columnAt(int column) const
{
    return runAt(columns_, column, [](const ColumnRun& run) { return run.first; });
}

// A cell without a style of its own takes its row's, then its column's.
QString Parser::cellStyleAt(const RowRun& row, const CellRun* cell, int column) const
{
    if (cell && !cell->style.isEmpty())
        return cell->style;
    if (!row.defaultCellStyle.isEmpty())
        return row.defaultCellStyle;
    const ColumnRun* run = columnAt(column);
    // If the file has no style called "Default", resolveStyle finds nothing and uses the default
    // cell style alone.
    return run && !run->defaultCellStyle.isEmpty() ? run->defaultCellStyle : QStringLiteral("Default");
}

bool Parser::usedRange(int* top, int* left, int* bottom, int* right) const
{
    bool any = false;
    for (const RowRun& row : rows_) {
        for (const CellRun& cell : row.cells) {
            const bool merged = cell.rowSpan > 1 || cell.columnSpan > 1;
            // Cells that only carry a style do not count, or a formatted but empty row would
            // stretch the range to the sheet's edge.
            if (!cell.hasValue && !merged)
                continue;
            // A merged area reaches from the last copy: first row 4 with 2 copies and a span of 3
            // gives 4 + 1 + 2 = 7. readRow has already checked that this stays within the sheet.
            const int lastRow = row.first + row.repeat - 1 + (cell.rowSpan - 1);
            const int lastColumn = cell.column + cell.repeat - 1 + (cell.columnSpan - 1);
            *top = any ? std::min(*top, row.first) : row.first;
            *left = any ? std::min(*left, cell.column) : cell.column;
            *bottom = any ? std::max(*bottom, lastRow) : lastRow;
            *right = any ? std::max(*right, lastColumn) : lastColumn;
            any = true;
        }
    }
    return any;
}

// The cell may be null for a place the row does not write. It then has no text but still gets the
// style, height and width that its row and column give it.
SheetCell Parser::makeCell(const RowRun& row, const CellRun* cell, int column) const
{
    const CellStyle style = resolveStyle(cellStyleAt(row, cell, column));
    SheetCell out;
    out.text = cell ? cell->text : QString();
    out.rowHeightPoints = rowHeights_.value(row.style, kDefaultRowPoints);
    const ColumnRun* columnRun = columnAt(column);
    // The default 64 points are 85.33 pixels, which makes (85.33 - 5) / 7 = 11.48 characters.
    // Columns narrower than the padding are held at 0.
    const double columnPoints = columnRun ? columnWidths_.value(columnRun->style, kDefaultColumnPoints)
                                          : kDefaultColumnPoints;
    // Spreadsheets count columns in characters of 7 pixels plus 5 pixels of padding.
    out.columnWidthChars = std::max(0.0, (columnPoints * kPixelsPerPoint - 5) / 7);
    const bool numeric = cell && cell->numeric;
    // Where the style sets no alignment, numbers go to the right and everything else to the left,
    // at the bottom of the cell.
    out.alignment = style.horizontal.value_or(numeric ? Qt::AlignRight : Qt::AlignLeft) |
                    style.vertical.value_or(Qt::AlignBottom);
    out.background = style.background.value_or(QColor(Qt::white));
    // A font face wins over a plain family wherever in the chain either was set. A face without a
    // declaration is taken as the family name itself.
    out.font.family = style.fontFace ? fontFaces_.value(*style.fontFace, *style.fontFace)
                                     : style.fontFamily.value_or(QString());
    out.font.pointSize = style.fontSize.value_or(10);
    out.font.bold = style.bold.value_or(false);
    out.font.italic = style.italic.value_or(false);
    out.font.underline = style.underline.value_or(false);
    out.font.color = style.color.value_or(QColor(Qt::black));
    return out;
}

void Parser::fill(SheetData* sheet, int top, int left, int bottom, int right) const
{
    sheet->rowCount = bottom - top + 1;
    sheet->columnCount = right - left + 1;
    // The sheet's first row and column count from 1, while the cells and merged areas count from 0
    // within the block. A block starting at index 4 has firstRow 5, and its first cell has row 0.
    sheet->firstRow = top + 1;
    sheet->firstColumn = left + 1;
    sheet->cells.reserve(sheet->rowCount * sheet->columnCount);
    // A merged area may reach past the last row the file writes: those rows are empty ones.
    const RowRun emptyRow;
    // Expands the runs row by row, adding one cell for every place in the block, so the list holds
    // rowCount × columnCount cells in reading order.
    for (int sheetRow = top; sheetRow <= bottom; ++sheetRow) {
        const RowRun* written = runAt(rows_, sheetRow, [](const RowRun& row) { return row.first; });
        const RowRun& row = written ? *written : emptyRow;
        for (int column = left; column <= right; ++column) {
            const CellRun* run = runAt(row.cells, column, [](const CellRun& cell) { return cell.column; });
            SheetCell out = makeCell(row, run, column);
            out.row = sheetRow - top;
            out.column = column - left;
            sheet->cells.append(out);
            // Each copy of a merged cell adds an area of its own. The areas stay inside the block,
            // since usedRange counted the spans.
            if (run && (run->rowSpan > 1 || run->columnSpan > 1))
                sheet->mergedAreas.append({out.row, out.column, run->rowSpan, run->columnSpan});
        }
    }
}

} // namespace

FlatSheetReader::Status FlatSheetReader::readFirstSheet(QIODevice& device, SheetData* sheet)
{
    // A new parser for each call, so no styles or counts carry over. Reading starts at the
    // device's current position.
    return Parser(device).run(sheet);
}
