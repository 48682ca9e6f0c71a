#include "SheetCellImport.h"

#include <QDateTime>

#include <cmath>

namespace SheetCellImport {

namespace {

// Whether a number format shows a date: a year or day code outside quoted text,
// bracketed parts ("[h]", "[$-409]") and escaped characters. Months alone cannot
// tell, as "m" also stands for minutes.
bool showsDate(const QString& format)
{
    QChar closing;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
        } else if (c == QLatin1Char('"')) {
            closing = QLatin1Char('"');
        } else if (c == QLatin1Char('[')) {
            closing = QLatin1Char(']');
        } else if (c == QLatin1Char('\\')) {
            ++i;
        } else if (QStringLiteral("yYdD").contains(c)) {
            return true;
        }
    }
    return false;
}

// To the nearest second, as the time of day below is rounded.
QDateTime roundedToSecond(const QDateTime& moment)
{
    const int milliseconds = moment.time().msec();
    return moment.addMSecs(milliseconds >= 500 ? 1000 - milliseconds : -milliseconds);
}

} // namespace

QString text(const WorkbookCell& cell)
{
    const QString& format = cell.format.numberFormat;
    if (format.contains(QStringLiteral("h:mm"))) {
        if (showsDate(format) && cell.dateValue.isValid())
            return roundedToSecond(cell.dateValue).toString(QStringLiteral("yyyy/MM/dd h:mm:ss"));
        // The serial's fraction is the time of day; a double rounded to the second
        // keeps times such as 0:00:02 that a float truncated would show a second early.
        const double fraction = cell.number - std::trunc(cell.number);
        const int seconds = int(std::lround(fraction * 24 * 60 * 60));
        return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("h:mm:ss"));
    }
    if (cell.dateValue.isValid())
        return cell.dateValue.toString(QStringLiteral("yyyy/MM/dd"));
    return cell.value2;
}

int alignment(const WorkbookCell& cell)
{
    int horizontal = cell.isNumber ? Qt::AlignRight : Qt::AlignLeft;
    switch (cell.format.horizontalAlignment) {
    case ExcelCode::HAlignLeft:
        horizontal = Qt::AlignLeft;
        break;
    case ExcelCode::HAlignCenter:
    case ExcelCode::HAlignCenterAcrossSelection:
        horizontal = Qt::AlignHCenter;
        break;
    case ExcelCode::HAlignRight:
        horizontal = Qt::AlignRight;
        break;
    default:
        break;
    }
    int vertical = Qt::AlignBottom;
    if (cell.format.verticalAlignment == ExcelCode::VAlignTop)
        vertical = Qt::AlignTop;
    else if (cell.format.verticalAlignment == ExcelCode::VAlignCenter)
        vertical = Qt::AlignVCenter;
    return horizontal | vertical;
}

QColor color(int excelColor)
{
    return QColor(excelColor % 256, (excelColor % 65536) / 256, excelColor / 65536, 255);
}

QFont font(const WorkbookFont& font)
{
    QFont qfont(font.name);
    qfont.setWeight(font.bold ? 75 : 50);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline >= 0);
    // Rounded, as the automation value converts to an integer.
    qfont.setPointSize(qRound(font.size));
    return qfont;
}

} // namespace SheetCellImport
