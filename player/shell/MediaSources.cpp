/*
 * Collects media entries from XML documents into a map keyed by MD5 sum. read() walks a document,
 * hands its source elements to readSource, checks the result with isAcceptedEntry and stores it.
 * storedName builds a file name from the same two values.
 */
#include "MediaSources.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QString mediaSuffix(const QString& mediaPath)
{
    // The folder part goes first, so a dot in a folder name is not taken for a suffix: "a.b/clip"
    // gives an empty suffix, "clip.tar.gz" gives "gz".
    const QString name = QFileInfo(mediaPath).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// One "source" element: its "path" and "md5" children.
void readSource(QXmlStreamReader& xml, QString& path, QString& md5)
{
    // Each branch consumes its whole child element, so the loop ends at the closing tag of the
    // source.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("path"))
            path = xml.readElementText();
        else if (xml.name() == QLatin1String("md5"))
            md5 = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
}

} // namespace

bool MediaSources::isAcceptedEntry(const QString& md5, const QString& mediaPath)
{
    static const QRegularExpression sum(QStringLiteral("^[0-9a-f]{32}$"));
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]*$"));
    return sum.match(md5).hasMatch() && suffix.match(mediaSuffix(mediaPath)).hasMatch();
}

QString MediaSources::storedName(const QString& md5, const QString& mediaPath)
{
    return md5 + QLatin1Char('.') + mediaSuffix(mediaPath);
}

bool MediaSources::read(const QString& documentPath)
{
    QFile file(documentPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("source"))
            continue;
        QString path;
        QString md5;
        readSource(xml, path, md5);
        if (!isAcceptedEntry(md5, path)) {
            qWarning() << "Media entry skipped:" << md5 << path;
            continue;
        }
        m_paths.insert(md5, path);
    }
    // An XML error also ends the loop: entries accepted before it stay, and the result is still
    // true.
    return true;
}
