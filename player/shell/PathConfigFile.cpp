#include "PathConfigFile.h"

#include "ConfigXml.h"
#include "ProjectState.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace PathConfigFile {

namespace {

constexpr const char* kRoot = "led";

void readValues(QXmlStreamReader& xml, Contents& contents)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Language")) {
            contents.language = ConfigXml::readNumber(xml);
        } else if (xml.name() == QLatin1String("LoadPath")) {
            const QString path = ConfigXml::readText(xml);
            if (!ProjectState::isAcceptedProgramPath(path))
                qWarning() << "Program path passed over, it names no project file:" << path;
            else if (!path.isEmpty())
                contents.programPath = path;
        } else {
            xml.skipCurrentElement();
        }
    }
}

} // namespace

bool save(const QString& path, int language, const QString& programPath)
{
    return ConfigXml::write(path, QStringLiteral("<!DOCTYPE led>"), QLatin1String(kRoot),
                            [&](QXmlStreamWriter& xml) {
                                xml.writeTextElement(QStringLiteral("Language"), QString::number(language));
                                xml.writeTextElement(QStringLiteral("LoadPath"), programPath);
                            });
}

Contents load(const QString& path)
{
    Contents contents;
    QFile file(path);
    if (!file.exists())
        return contents;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        contents.status = Contents::Status::Unreadable;
        contents.error = file.errorString();
        return contents;
    }
    contents.status = Contents::Status::Read;
    QXmlStreamReader xml(&file);
    if (!ConfigXml::readRoot(xml, QLatin1String(kRoot)))
        return contents;
    Contents read = contents;
    readValues(xml, read);
    if (xml.hasError()) {
        qWarning() << "Path configuration not read from" << path << xml.errorString();
        return contents;
    }
    return read;
}

} // namespace PathConfigFile
