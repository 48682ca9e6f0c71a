#include "archive/ConfigXml.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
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
           const std::function<void(QXmlStreamWriter&)>& body)
{
    if (QFile::exists(path))
        makeOwnerOnly(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "Cannot write" << path << file.errorString();
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(docType);
    xml.writeStartElement(root);
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    body(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit()) {
        qWarning() << "Cannot write" << path << file.errorString();
        return false;
    }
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
    if (!readRoot(xml, root)) {
        result.status = ReadResult::Status::OtherRoot;
        return result;
    }
    while (xml.readNextStartElement())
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
