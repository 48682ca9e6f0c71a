/*
 * Writes and reads a small XML file that holds the interface language and the last program path.
 * save() and load() share the root name and leave the XML handling to ConfigXml; load() takes
 * values through readValue and turns ConfigXml's outcome into a Contents status.
 */
#include "PathConfigFile.h"

#include "archive/ConfigXml.h"
#include "ProjectState.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace PathConfigFile {

namespace {

constexpr const char* kRoot = "led";

void readValue(QXmlStreamReader& xml, Contents& contents)
{
    if (xml.name() == QLatin1String("Language")) {
        contents.language = ConfigXml::readNumber(xml);
    } else if (xml.name() == QLatin1String("LoadPath")) {
        const QString path = ConfigXml::readText(xml);
        // A refused or empty path leaves an earlier accepted one in place.
        if (!ProjectState::isAcceptedProgramPath(path))
            qWarning() << "Program path passed over, it names no project file:" << path;
        else if (!path.isEmpty())
            contents.programPath = path;
    } else {
        // Moves the reader past an unknown element with its children, so that the next value is
        // found.
        xml.skipCurrentElement();
    }
}

} // namespace

bool save(const QString& path, int language, const QString& programPath, QString* error)
{
    return ConfigXml::write(path, QStringLiteral("<!DOCTYPE led>"), QLatin1String(kRoot),
                            [&](QXmlStreamWriter& xml) {
                                xml.writeTextElement(QStringLiteral("Language"), QString::number(language));
                                xml.writeTextElement(QStringLiteral("LoadPath"), programPath);
                            },
                            error);
}

Contents load(const QString& path)
{
    Contents contents;
    if (!QFile::exists(path))
        return contents;
    // Values are gathered in a second object, so whatever was read before an error is dropped and
    // a failed load returns language -1 and an empty path.
    Contents read;
    read.status = Contents::Status::Read;
    const ConfigXml::ReadResult result =
        ConfigXml::read(path, QLatin1String(kRoot), [&](QXmlStreamReader& xml) { readValue(xml, read); });
    switch (result.status) {
    case ConfigXml::ReadResult::Status::NotOpened:
    case ConfigXml::ReadResult::Status::Broken:
        contents.status = Contents::Status::Unreadable;
        contents.error = result.error;
        return contents;
    case ConfigXml::ReadResult::Status::Read:
        return read;
    // Other outcomes count as a file that was read but held no values.
    default:
        contents.status = Contents::Status::Read;
        return contents;
    }
}

} // namespace PathConfigFile
