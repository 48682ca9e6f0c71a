/*
 * Writes a document as a single RTF group. The paragraphs are composed first, because each run
 * enters its font and colour in the tables on first use; the header with the finished tables is
 * then put in front of them. Every run states its complete format, so none depends on what the run
 * before it left switched on.
 */
#include "RtfWriter.h"

#include "CheckedSaveFile.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QVector>

#include <cmath>

namespace {

// Characters beyond ASCII and RTF's own marks become escapes, so the file is
// plain ASCII whatever the text.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += '\\' + QByteArray(1, char(code));
        else if (c == QLatin1Char('\t'))
            out += "\\tab ";
        else if (c == QChar::LineSeparator)
            out += "\\line ";
        else if (code == 0x00A0)
            out += "\\~";
        else if (code >= 0x20 && code < 0x80)
            out += char(code);
        else if (code >= 0x80)
            out += "\\u" + QByteArray::number(short(code)) + '?';
    }
    return out;
}

// An index per distinct entry, in order of first use.
template <typename T>
int indexOf(QVector<T>& table, const T& entry)
{
    int index = table.indexOf(entry);
    if (index < 0) {
        table.append(entry);
        index = table.size() - 1;
    }
    return index;
}

class RtfComposer {
public:
    explicit RtfComposer(const QTextDocument& document) : document_(document) {}

    QByteArray compose()
    {
        QByteArray body;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
            body += paragraph(block);
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0" + fontTable() + colourTable() + "\\uc1\n" + body + "}\n";
    }

private:
    QByteArray paragraph(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        QByteArray out = "\\pard" + alignment(format.alignment());
        // 150 percent becomes \sl360\slmult1, which RtfReader turns back into 150. Other kinds of
        // line height are not written.
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
            out += "\\sl" + QByteArray::number(qRound(format.lineHeight() * 240.0 / 100.0)) + "\\slmult1";
        out += ' ';
        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid()) {
                out += run(fragment.charFormat()) + escaped(fragment.text());
                empty = false;
            }
        }
        // An empty paragraph keeps its height through the format of its mark.
        if (empty)
            out += run(block.charFormat());
        return out + "\\par\n";
    }

    static QByteArray alignment(Qt::Alignment alignment)
    {
        if (alignment & Qt::AlignHCenter)
            return "\\qc";
        if (alignment & Qt::AlignRight)
            return "\\qr";
        if (alignment & Qt::AlignJustify)
            return "\\qj";
        return "\\ql";
    }

    QByteArray run(const QTextCharFormat& format)
    {
        // What the run leaves unset is taken from the document's default font, so the file does
        // not rely on a reader's own defaults.
        const QFont font = format.font().resolve(document_.defaultFont());
        const int fontIndex = indexOf(fonts_, font.family());
        const int halfPoints = qMax(1, int(std::lround(font.pointSizeF() * 2.0)));
        // Colour 0 is the automatic colour: text without its own colour.
        const int colour = format.hasProperty(QTextFormat::ForegroundBrush)
            ? indexOf(colours_, format.foreground().color().rgb()) + 1
            : 0;
        // The closing space ends the last control word and is not part of the text; without it,
        // letters that follow would join the word.
        return "\\f" + QByteArray::number(fontIndex) + "\\fs" + QByteArray::number(halfPoints) + "\\cf"
            + QByteArray::number(colour) + (font.bold() ? "\\b" : "\\b0") + (font.italic() ? "\\i" : "\\i0")
            + (font.underline() ? "\\ul" : "\\ulnone") + ' ';
    }

    QByteArray fontTable() const
    {
        QByteArray out = "{\\fonttbl";
        // The position in fonts_ is the number run() wrote after \f, so the order must not change.
        for (int i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escaped(fonts_.at(i)) + ";}";
        return out + "}";
    }

    QByteArray colourTable() const
    {
        // The bare semicolon is entry 0, the automatic colour, which is why run() adds 1 to its
        // index.
        QByteArray out = "{\\colortbl ;";
        for (const QRgb colour : colours_)
            out += "\\red" + QByteArray::number(qRed(colour)) + "\\green" + QByteArray::number(qGreen(colour))
                + "\\blue" + QByteArray::number(qBlue(colour)) + ";";
        return out + "}";
    }

    const QTextDocument& document_;
    QVector<QString> fonts_;
    QVector<QRgb> colours_;
};

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document)
{
    return RtfComposer(document).compose();
}

bool RtfWriter::writeFile(const QTextDocument& document, const QString& file)
{
    return CheckedSaveFile::write(file, write(document));
}
