#pragma once

#include "records/AssistantScreenData.h"

#include <QList>
#include <QString>

class QIODevice;

// "assistants.kvascfg" in the data folder: the settings of every assistant screen.
// An XML text: "<!DOCTYPE led>", root "led" version "1.0", one "AssiatantData"
// element per assistant holding its eight fields as decimal text, in field order.
class AssistantFile {
public:
    static QString path();

    // Writes through a temporary file, so a failed write keeps the old file; false
    // then, error, when given, saying why.
    static bool save(const QString& path, const QList<AssistantScreenData>& records, QString* error = nullptr);

    // Reads the records of an opened file. A root other than "led" version "1.0"
    // gives no records; a field whose element is missing reads 0 and unknown
    // elements are skipped. False, with records untouched, when the XML is broken.
    static bool parse(QIODevice& in, QList<AssistantScreenData>& records);
};
