/*
 * Turns assistant screen records into XML and back, with one table of element names and member
 * pointers driving both directions. Saving walks the table for each record; parsing looks each
 * element up in it and collects the records in a local list, which replaces the caller's only when
 * the whole text was read without an error. A row added to the table is therefore both written and
 * read.
 */
#include "AssistantFile.h"

#include "archive/ConfigXml.h"
#include "archive/DataFolder.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace {

constexpr const char* kRoot = "led";
// Saved files carry exactly this spelling, and parse skips elements of another name, so changing
// it would lose the records of existing files.
const QString kRecord = QStringLiteral("AssiatantData");

struct Field {
    const char* name;
    int32_t AssistantScreenData::*member;
};

// The eight fields in the order they are written.
const Field kFields[] = {
    {"assistantID", &AssistantScreenData::assistantID},
    {"X", &AssistantScreenData::X},
    {"Y", &AssistantScreenData::Y},
    {"Width", &AssistantScreenData::Width},
    {"Height", &AssistantScreenData::Height},
    {"mainLedID", &AssistantScreenData::mainLedID},
    {"rotate", &AssistantScreenData::rotate},
    {"discounted", &AssistantScreenData::discounted},
};

const Field* fieldNamed(QStringRef name)
{
    for (const Field& field : kFields)
        if (name == QLatin1String(field.name))
            return &field;
    return nullptr;
}

AssistantScreenData readRecord(QXmlStreamReader& xml)
{
    AssistantScreenData record;
    while (xml.readNextStartElement()) {
        // Fields are found by name, so their order in the file does not matter; a repeated element
        // overwrites the earlier value, and text that is no number reads as 0.
        if (const Field* field = fieldNamed(xml.name()))
            record.*(field->member) = xml.readElementText().toInt();
        else
            xml.skipCurrentElement();
    }
    return record;
}

} // namespace

QString AssistantFile::path()
{
    return getDataDirPath() + QStringLiteral("assistants.kvascfg");
}

bool AssistantFile::save(const QString& path, const QList<AssistantScreenData>& records, QString* error)
{
    return ConfigXml::write(path, QStringLiteral("<!DOCTYPE led>"), QLatin1String(kRoot), [&](QXmlStreamWriter& xml) {
        for (const AssistantScreenData& record : records) {
            xml.writeStartElement(kRecord);
            for (const Field& field : kFields)
                xml.writeTextElement(QLatin1String(field.name), QString::number(record.*(field.member)));
            xml.writeEndElement();
        }
    }, error);
}

bool AssistantFile::parse(QIODevice& in, QList<AssistantScreenData>& records)
{
    QXmlStreamReader xml(&in);
    QList<AssistantScreenData> read;
    if (ConfigXml::readRoot(xml, QLatin1String(kRoot))) {
        while (xml.readNextStartElement()) {
            if (xml.name() == kRecord)
                read.append(readRecord(xml));
            else
                xml.skipCurrentElement();
        }
    }
    // The loops also stop at an XML error, so only this check tells a broken file from one read to
    // its end.
    if (xml.hasError()) {
        qWarning() << "Broken assistant screen file:" << xml.errorString();
        return false;
    }
    records = read;
    return true;
}
