#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads rich text in RTF into a text document: the RTF our editor writes and the
// common RTF of other editors (font and colour tables, sizes, colours, bold,
// italic, underline, alignment, proportional line spacing, paragraphs and line
// breaks, \'hh bytes in the document's or the font's code page, \uN escapes).
// Pictures, objects, tables, headers, footers and style sheets are skipped; their
// text does not appear. The document is replaced only when the input is RTF.
class RtfReader {
public:
    // False, leaving the document untouched, when the bytes are not RTF.
    static bool read(const QByteArray& rtf, QTextDocument& document);
    static bool readFile(const QString& file, QTextDocument& document);
};
