/*
 * Wraps Qt's XML stream classes so that callers supply only what lies inside the root. write
 * surrounds the callback's output with declaration, document type and root, then commits it; read
 * checks the root and hands its child elements to the callback one by one, which can use
 * readNumber and readText on them.
 */
#include "archive/ConfigXml.h"

#include "CheckedSaveFile.h"
#include "OwnFile.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace ConfigXml {

bool write(const QString& path, const QString& docType, QLatin1String root,
           const std::function<void(QXmlStreamWriter&)>& body, QString* error)
{
    CheckedSaveFile file(path);
    const auto failed = [&] {
        if (error)
            *error = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return failed();
    // No other user may read or change the player's files: set on the new file
    // itself, never through the name.
    file.device().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QXmlStreamWriter xml(&file.device());
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(docType);
    xml.writeStartElement(root);
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    // body must close every element it starts, or the next writeEndElement closes one of those
    // instead of the root.
    body(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.commit() || failed();
}

ReadResult read(const QString& path, QLatin1String root, const std::function<void(QXmlStreamReader&)>& element)
{
    ReadResult result;
    QFile file;
    if (!OwnFile::open(file, path, QIODevice::ReadOnly | QIODevice::Text, &result.error))
        return result;
    QXmlStreamReader xml(&file);
    // An empty file, or one cut before its root, is broken rather than another's.
    if (!readRoot(xml, root) && !xml.hasError()) {
        result.status = ReadResult::Status::OtherRoot;
        return result;
    }
    // element must consume its element to the end tag; otherwise that tag ends this loop early and
    // the elements after it are skipped.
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
    // A number too large for an int also gives 0.
    return readText(xml).toInt(nullptr, 10);
}

// Text inside child elements is left out: "12<a>3</a>4" reads as "124".
QString readText(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::SkipChildElements);
}

} // namespace ConfigXml
