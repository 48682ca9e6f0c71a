#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Writes a text document as RTF that RtfReader, RichEdit, Word and LibreOffice read:
// one font table entry per face, one colour table entry per colour, and for every
// paragraph its alignment and proportional line spacing followed by its runs, each
// with its complete character format. Text beyond ASCII is written as \uN escapes.
class RtfWriter {
public:
    static QByteArray write(const QTextDocument& document);
    // Through a temporary file and a rename; false when the file was not written.
    static bool writeFile(const QTextDocument& document, const QString& file);
};
