/*
 * Writes and reads one screen's numbers as XML through ConfigXml. One table pairs each element
 * name with a member of the record: save walks it in order, while load looks each element up by
 * name, so the order in a file being read does not matter.
 */
#include "LedScreenConfigFile.h"

#include "archive/ConfigXml.h"
#include "archive/DataFolder.h"
#include "records/LEDScreenData.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <iterator>

namespace LedScreenConfigFile {

namespace {

constexpr const char* kRoot = "LEDScreenConfig";
constexpr const char* kScreen = "LEDScreen";

// The screen's values in the file's order; one list serves writing and reading.
struct Field {
    const char* name;
    int LEDScreenData::*member;
};
// A further int member needs just a row here to be saved and loaded. Changing a name makes load
// skip that value in files already written.
constexpr Field kFields[] = {
    {"containerX", &LEDScreenData::containerX},     {"containerY", &LEDScreenData::containerY},
    {"screenStartX", &LEDScreenData::screenStartX}, {"screenStartY", &LEDScreenData::screenStartY},
    {"screenWidth", &LEDScreenData::screenWidth},   {"screenHeight", &LEDScreenData::screenHeight},
    {"SendMode", &LEDScreenData::SendMode},         {"screenDirection", &LEDScreenData::screenDirection},
};

void readScreen(QXmlStreamReader& xml, LEDScreenData& screen)
{
    while (xml.readNextStartElement()) {
        const Field* field = std::find_if(std::begin(kFields), std::end(kFields),
                                          [&](const Field& f) { return xml.name() == QLatin1String(f.name); });
        // Without the skip, the next read would step into the unknown element or stop at its end
        // tag, and the values after it would be lost.
        if (field == std::end(kFields))
            xml.skipCurrentElement();
        else
            screen.*(field->member) = ConfigXml::readNumber(xml);
    }
}

} // namespace

QString defaultPath()
{
    return getUnnamedDirPath() + QLatin1String(kFileName);
}

bool save(const QString& path, const LEDScreenData& screen, QString* error)
{
    return ConfigXml::write(path, QStringLiteral("<!DOCTYPE configuration>"), QLatin1String(kRoot),
                            [&](QXmlStreamWriter& xml) {
                                xml.writeStartElement(kScreen);
                                for (const Field& field : kFields)
                                    xml.writeTextElement(field.name, QString::number(screen.*(field.member)));
                                xml.writeEndElement();
                            },
                            error);
}

void load(const QString& path, LEDScreenData& screen)
{
    // Elements are stored before the rest of the file has been checked, so they go into a copy. It
    // starts from the caller's values, which therefore stay for elements the file lacks.
    LEDScreenData read = screen;
    const auto element = [&](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String(kScreen))
            readScreen(xml, read);
        else
            xml.skipCurrentElement();
    };
    if (ConfigXml::read(path, QLatin1String(kRoot), element).isRead())
        screen = read;
}

} // namespace LedScreenConfigFile
