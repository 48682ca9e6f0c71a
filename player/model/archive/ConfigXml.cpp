#include "archive/ConfigXml.h"

#include "CheckedSaveFile.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace ConfigXml {

namespace {

// No other user may read or change the player's files.
void makeOwnerOnly(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

bool write(const QString& path, const QString& docType, QLatin1String root,
           const std::function<void(QXmlStreamWriter&)>& body, QString* error)
{
    if (QFile::exists(path))
        makeOwnerOnly(path);
    CheckedSaveFile file(path);
    const auto failed = [&] {
        if (error)
            *error = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return failed();
    QXmlStreamWriter xml(&file.device());
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(docType);
    xml.writeStartElement(root);
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    body(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!file.commit())
        return failed();
    makeOwnerOnly(path);
    return true;
}

ReadResult read(const QString& path, QLatin1String root, const std::function<void(QXmlStreamReader&)>& element)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.error = file.errorString();
        return result;
    }
    QXmlStreamReader xml(&file);
    // An empty file, or one cut before its root, is broken rather than another's.
    if (!readRoot(xml, root) && !xml.hasError()) {
        result.status = ReadResult::Status::OtherRoot;
        return result;
    }
    while (!xml.hasError() && xml.readNextStartElement())
        element(xml);
    if (xml.hasError()) {
        qWarning() << "Not read:" << path << xml.errorString();
        result.status = ReadResult::Status::Broken;
        result.error = xml.errorString();
        return result;
    }
    result.status = ReadResult::Status::Read;
    return result;
}

bool readRoot(QXmlStreamReader& xml, QLatin1String root)
{
    return xml.readNextStartElement() && xml.name() == root
           && xml.attributes().value(QLatin1String("version")) == QLatin1String("1.0");
}

int readNumber(QXmlStreamReader& xml)
{
    return readText(xml).toInt(nullptr, 10);
}

QString readText(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::SkipChildElements);
}

} // namespace ConfigXml
