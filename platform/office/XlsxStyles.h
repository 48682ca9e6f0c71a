#pragma once

#include "WorkbookCell.h"

#include <QByteArray>
#include <QHash>
#include <QVector>

class QXmlStreamReader;

// The cell formats of an .xlsx workbook (styles part, resolved against its theme),
// indexed by a cell's style number.
class XlsxStyles {
public:
    // Excel keeps at most this many cell formats, and fewer fonts, fills, borders and
    // number formats: a styles part listing more of any is no workbook of Excel's.
    static constexpr int kMostRecords = 65490;

    // Either part may be empty: missing formats read as Excel's defaults. False, with
    // what was read so far kept, for a styles part listing more than kMostRecords of
    // a kind: it is refused before it is all kept.
    bool load(const QByteArray& stylesXml, const QByteArray& themeXml);

    const WorkbookCellFormat& format(int styleIndex) const;

    // "FFRRGGBB", a theme slot or a palette index, as Excel's integer colour.
    int colorOf(const QXmlStreamReader& colorElement, int automatic) const;

private:
    void loadTheme(const QByteArray& themeXml);
    void readNumberFormats(QXmlStreamReader& xml);
    void readFonts(QXmlStreamReader& xml);
    void readFills(QXmlStreamReader& xml);
    void readBorders(QXmlStreamReader& xml);
    void readCellFormats(QXmlStreamReader& xml);
    // Whether a list of count records may take one more; marks the part refused when not.
    bool roomAfter(int count);

    QVector<int> themeColors_;
    QHash<int, QString> numberFormats_;
    QVector<WorkbookFont> fonts_;
    QVector<int> fills_;
    QVector<int> borders_;
    QVector<WorkbookCellFormat> formats_;
    WorkbookCellFormat default_;
    bool tooMany_ = false;
};
