/*
 * Turns a workbook's styles part into one resolved format per cell style number, so that looking
 * up a cell's format is a plain index. load() takes the theme's colours first, then walks the
 * styles part once, filling the number formats, fonts, fills and borders that readCellFormats()
 * joins by number. Those lists must therefore stand before cellXfs in the part. Colours pass
 * through colorOf() and are kept in Excel's red-lowest order. A list that is too long sets
 * tooMany_, which stops the walk and makes load() return false.
 */
#include "XlsxStyles.h"

#include <QColor>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Excel's built-in number formats that a workbook refers to by number only.
QString builtInNumberFormat(int id)
{
    static const QHash<int, QString> formats = {
        {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"},
        {9, "0%"}, {10, "0.00%"}, {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ?\?/??"},
        {14, "yyyy/m/d"}, {15, "d-mmm-yy"}, {16, "d-mmm"}, {17, "mmm-yy"},
        {18, "h:mm AM/PM"}, {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"},
        {22, "yyyy/m/d h:mm"}, {45, "mm:ss"}, {46, "[h]:mm:ss"}, {47, "mm:ss.0"},
        {48, "##0.0E+0"}, {49, "@"}};
    // A number neither listed here nor defined by the workbook reads as General, which holds no
    // date letter, so its cells stay plain numbers.
    return formats.value(id, QStringLiteral("General"));
}

// A format shows a date or time when it has date or time letters outside quoted
// text, escapes and bracketed colours or conditions ("[h]" still counts).
bool isDateFormat(QString code)
{
    // Made once: a workbook may list tens of thousands of formats.
    static const QRegularExpression literal(QStringLiteral("\"[^\"]*\"|\\\\.|_.|\\*."));
    // The lookahead spares brackets holding only h, m or s, which are elapsed times. "[Red]0" must
    // lose its bracket, or the d in Red would make it a date.
    static const QRegularExpression bracketed(QStringLiteral("\\[(?![hms]+\\])[^\\]]*\\]"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dateOrTime(QStringLiteral("[dmyhs]"), QRegularExpression::CaseInsensitiveOption);
    // Literals go first, so that a bracket inside quotes or after a backslash cannot pair with a
    // real one. "0 \"days\"" becomes "0 " and is no date.
    code.remove(literal);
    code.remove(bracketed);
    return code.contains(dateOrTime);
}

// The legacy 64-colour palette, as 0xRRGGBB; 64 and 65 are the system's text and window colours.
int paletteColor(int index)
{
    static const int palette[] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    // Only 65 needs a case of its own: 64 and any number outside the table fall through to black
    // below.
    if (index == 65)
        return 0xFFFFFF;
    return index >= 0 && index < 64 ? palette[index] : 0x000000;
}

// 0xRRGGBB to Excel's order, red lowest.
int fromRgb(int rgb)
{
    // Swaps the outer bytes and keeps green: 0x336699 becomes 0x996633.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Excel's tint (-1 to 1) darkens towards black or lightens towards white on the
// colour's lightness.
int tinted(int excelColor, double tint)
{
    const QColor color(excelColor & 0xFF, (excelColor >> 8) & 0xFF, (excelColor >> 16) & 0xFF);
    qreal hue = 0, saturation = 0, lightness = 0;
    color.getHslF(&hue, &saturation, &lightness);
    // A tint of -0.25 takes white from lightness 1 to 0.75; a tint of 0.4 takes black from 0 to
    // 0.4. Hue and saturation stay as they were.
    lightness = tint < 0 ? lightness * (1 + tint) : lightness * (1 - tint) + tint;
    const QColor shade = QColor::fromHslF(hue, saturation, qBound(0.0, lightness, 1.0));
    return shade.red() | (shade.green() << 8) | (shade.blue() << 16);
}

// For elements whose mere presence switches a property on: <b/> is bold, <b val="0"/> is not.
bool flagOn(const QXmlStreamReader& xml)
{
    const QStringRef val = xml.attributes().value(QStringLiteral("val"));
    return val.isEmpty() || (val != QLatin1String("0") && val != QLatin1String("false"));
}

// Called only where an underline element exists, so a missing val means single; "none" and unknown
// words give no underline.
int underlineCode(const QStringRef& val)
{
    if (val.isEmpty() || val == QLatin1String("single"))
        return ExcelCode::UnderlineSingle;
    if (val == QLatin1String("double"))
        return ExcelCode::UnderlineDouble;
    if (val == QLatin1String("singleAccounting"))
        return ExcelCode::UnderlineSingleAccounting;
    if (val == QLatin1String("doubleAccounting"))
        return ExcelCode::UnderlineDoubleAccounting;
    return ExcelCode::UnderlineNone;
}

// A missing or unknown word reads as general alignment, which leaves the side to the kind of
// value.
int horizontalCode(const QStringRef& val)
{
    static const QHash<QString, int> codes = {
        {"left", ExcelCode::HAlignLeft}, {"center", ExcelCode::HAlignCenter},
        {"right", ExcelCode::HAlignRight}, {"fill", ExcelCode::HAlignFill},
        {"justify", ExcelCode::HAlignJustify},
        {"centerContinuous", ExcelCode::HAlignCenterAcrossSelection},
        {"distributed", ExcelCode::HAlignDistributed}};
    return codes.value(val.toString(), ExcelCode::HAlignGeneral);
}

// A missing or unknown word reads as bottom, Excel's default.
int verticalCode(const QStringRef& val)
{
    static const QHash<QString, int> codes = {
        {"top", ExcelCode::VAlignTop}, {"center", ExcelCode::VAlignCenter},
        {"justify", ExcelCode::VAlignJustify}, {"distributed", ExcelCode::VAlignDistributed}};
    return codes.value(val.toString(), ExcelCode::VAlignBottom);
}

// The fallback serves both a missing attribute and one that is no integer, so a bad index reads as
// 0, the first record of its list.
int intAttribute(const QXmlStreamReader& xml, const char* name, int fallback = 0)
{
    bool ok = false;
    const int value = xml.attributes().value(QLatin1String(name)).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

bool XlsxStyles::load(const QByteArray& stylesXml, const QByteArray& themeXml)
{
    // Must come before the styles: fonts, fills and borders resolve theme slots to colours as they
    // are read.
    loadTheme(themeXml);
    QXmlStreamReader xml(stylesXml);
    // The flag is tested before reading on, because a refused list leaves the reader in the middle
    // of that list.
    while (!tooMany_ && xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        // Going on without skipping steps into the root, so the next start elements are its
        // children.
        if (name == QLatin1String("styleSheet"))
            continue;
        if (name == QLatin1String("numFmts"))
            readNumberFormats(xml);
        else if (name == QLatin1String("fonts"))
            readFonts(xml);
        else if (name == QLatin1String("fills"))
            readFills(xml);
        else if (name == QLatin1String("borders"))
            readBorders(xml);
        else if (name == QLatin1String("cellXfs"))
            readCellFormats(xml);
        else
            xml.skipCurrentElement();
    }
    // default_ is handed out only when the part lists no cell formats, and then still carries the
    // workbook's first font.
    if (!fonts_.isEmpty())
        default_.font = fonts_[0];
    return !tooMany_;
}

// A style number out of range gets the first cell format, or default_ when there is none. The
// reference points into this object and lives no longer than it.
const WorkbookCellFormat& XlsxStyles::format(int styleIndex) const
{
    if (styleIndex >= 0 && styleIndex < formats_.size())
        return formats_[styleIndex];
    return formats_.isEmpty() ? default_ : formats_[0];
}

// The first of rgb, theme and indexed that is present decides. An element with none of them, or
// with a theme slot that does not exist, gives automatic untinted.
int XlsxStyles::colorOf(const QXmlStreamReader& xml, int automatic) const
{
    const QXmlStreamAttributes attributes = xml.attributes();
    int color = automatic;
    if (attributes.hasAttribute(QStringLiteral("rgb"))) {
        // Read as unsigned because "FF336699" would overflow an int; the mask then drops the
        // leading alpha byte.
        color = fromRgb(attributes.value(QStringLiteral("rgb")).toUInt(nullptr, 16) & 0xFFFFFF);
    } else if (attributes.hasAttribute(QStringLiteral("theme"))) {
        // Slots 0-3 name light/dark in the other order than the theme lists them.
        static const int swap[] = {1, 0, 3, 2};
        int slot = intAttribute(xml, "theme");
        if (slot >= 0 && slot < 4)
            slot = swap[slot];
        if (slot < 0 || slot >= themeColors_.size())
            return automatic;
        // Already in Excel's order, as loadTheme() converts each colour it stores. Theme 0 takes
        // slot 1, the light colour.
        color = themeColors_[slot];
    } else if (attributes.hasAttribute(QStringLiteral("indexed"))) {
        color = fromRgb(paletteColor(intAttribute(xml, "indexed")));
    } else {
        return automatic;
    }
    // The lighter and darker shades of Excel's colour chooser are a base colour and a tint.
    const double tint = attributes.value(QStringLiteral("tint")).toDouble();
    // A missing tint reads as 0 and returns the colour exact, without rounding it through
    // lightness.
    return tint == 0 ? color : tinted(color, tint);
}

// Sets four fallback colours, then overwrites them in document order and appends the rest. Without
// a theme, slots from 4 up do not exist and colorOf() gives automatic for them.
void XlsxStyles::loadTheme(const QByteArray& themeXml)
{
    // Colour scheme order: dk1, lt1, dk2, lt2, accent1-6, hlink, folHlink.
    themeColors_ = {0x000000, 0xFFFFFF, 0x1F497D, 0xEEECE1};
    for (int& c : themeColors_)
        c = fromRgb(c);
    QXmlStreamReader xml(themeXml);
    bool inScheme = false;
    int slot = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("clrScheme"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("clrScheme")) {
            inScheme = true;
        } else if (inScheme && (xml.name() == QLatin1String("srgbClr") || xml.name() == QLatin1String("sysClr"))) {
            // A system colour's val is a name, not a number; lastClr holds the RGB it last stood
            // for.
            const QStringRef value = xml.name() == QLatin1String("srgbClr")
                ? xml.attributes().value(QStringLiteral("val"))
                : xml.attributes().value(QStringLiteral("lastClr"));
            ++slot;
            const int color = fromRgb(value.toInt(nullptr, 16));
            if (slot < themeColors_.size())
                themeColors_[slot] = color;
            else
                themeColors_.append(color);
        }
    }
}

// Callers ask only after finding another element, so a list of exactly kMostRecords passes and one
// more is refused. Once set, the flag stays set for the lists that follow.
bool XlsxStyles::roomAfter(int count)
{
    tooMany_ = tooMany_ || count >= kMostRecords;
    return !tooMany_;
}

// Kept by number, not position; a number listed twice keeps its later code.
void XlsxStyles::readNumberFormats(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement() && roomAfter(numberFormats_.size())) {
        numberFormats_.insert(intAttribute(xml, "numFmtId"),
                              xml.attributes().value(QStringLiteral("formatCode")).toString());
        xml.skipCurrentElement();
    }
}

void XlsxStyles::readFonts(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement() && roomAfter(fonts_.size())) {
        WorkbookFont font;
        while (xml.readNextStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("name"))
                font.name = xml.attributes().value(QStringLiteral("val")).toString();
            else if (name == QLatin1String("sz"))
                font.size = xml.attributes().value(QStringLiteral("val")).toDouble();
            else if (name == QLatin1String("b"))
                font.bold = flagOn(xml);
            else if (name == QLatin1String("i"))
                font.italic = flagOn(xml);
            else if (name == QLatin1String("u"))
                font.underline = underlineCode(xml.attributes().value(QStringLiteral("val")));
            else if (name == QLatin1String("color"))
                font.color = colorOf(xml, 0);
            // Each child must be consumed to its end, or the next readNextStartElement() would
            // meet that end and finish the font early.
            xml.skipCurrentElement();
        }
        fonts_.append(font);
    }
}

// Only solid fills give a colour, taken from the pattern's foreground. Others still append NoFill,
// since cell formats refer to fills by position.
void XlsxStyles::readFills(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement() && roomAfter(fills_.size())) {
        int color = ExcelCode::NoFill;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("patternFill")
                && xml.attributes().value(QStringLiteral("patternType")) == QLatin1String("solid")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("fgColor"))
                        color = colorOf(xml, ExcelCode::NoFill);
                    xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        fills_.append(color);
    }
}

void XlsxStyles::readBorders(QXmlStreamReader& xml)
{
    // The colour of the first drawn edge; a cell without edges reports black.
    while (xml.readNextStartElement() && roomAfter(borders_.size())) {
        // -1 marks that no drawn edge has given a colour yet; black, 0, is a real colour and could
        // not serve.
        int color = -1;
        while (xml.readNextStartElement()) {
            const bool drawn = xml.attributes().hasAttribute(QStringLiteral("style"));
            while (xml.readNextStartElement()) {
                if (drawn && color < 0 && xml.name() == QLatin1String("color"))
                    color = colorOf(xml, 0);
                xml.skipCurrentElement();
            }
        }
        borders_.append(color < 0 ? 0 : color);
    }
}

// Resolves each record at once against the lists read so far. An index beyond its list gives a
// default font, no fill or a black border.
void XlsxStyles::readCellFormats(QXmlStreamReader& xml)
{
    QHash<int, bool> dateFormats; // by number format, each looked at once
    while (xml.readNextStartElement() && roomAfter(formats_.size())) {
        WorkbookCellFormat format;
        const int numberFormatId = intAttribute(xml, "numFmtId");
        // The workbook's own code for a number wins over the built-in one.
        format.numberFormat = numberFormats_.value(numberFormatId, builtInNumberFormat(numberFormatId));
        auto known = dateFormats.constFind(numberFormatId);
        if (known == dateFormats.cend())
            known = dateFormats.insert(numberFormatId, isDateFormat(format.numberFormat));
        format.isDateFormat = *known;
        format.font = fonts_.value(intAttribute(xml, "fontId"));
        format.interiorColor = fills_.value(intAttribute(xml, "fillId"), ExcelCode::NoFill);
        format.borderColor = borders_.value(intAttribute(xml, "borderId"), 0);
        while (xml.readNextStartElement()) {
            // Without an alignment element the format keeps its initial alignments.
            if (xml.name() == QLatin1String("alignment")) {
                format.horizontalAlignment = horizontalCode(xml.attributes().value(QStringLiteral("horizontal")));
                format.verticalAlignment = verticalCode(xml.attributes().value(QStringLiteral("vertical")));
            }
            xml.skipCurrentElement();
        }
        formats_.append(format);
    }
}
