#include "NetworkConfigFile.h"

#include "CheckedSaveFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

namespace NetworkConfigFile {

QByteArray document(const NetworkConfigValues& values)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE led>"));
    xml.writeStartElement(QStringLiteral("led"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("NetWorkConfig"));
    // The box reads the "…Broad" elements as the subnet and the "…Mask" ones as the gateway.
    const std::pair<const char*, QString> elements[] = {
        {"WiredState", flagText(values.wired)},
        {"LocalIp", values.localIp},
        {"LocalBroad", values.localSubnet},
        {"LocalMask", values.localGateway},
        {"WiredlessState", flagText(values.wireless)},
        {"WifiState", flagText(values.wifi)},
        {"RouteConnect", flagText(values.routeConnect)},
        {"PlayerboxSSID", values.apSsid},
        {"playerboxPWD", values.apPassword},
        {"RouteSSID", values.routeSsid},
        {"RoutePWD", values.routePassword},
        {"RouteKeyType", QString::number(values.keyType)},
        {"AutoGetIp", flagText(values.autoIp)},
        {"RouteIp", values.routeIp},
        {"RouteBroad", values.routeSubnet},
        {"RouteMask", values.routeGateway},
    };
    for (const auto& [name, value] : elements)
        xml.writeTextElement(QLatin1String(name), value);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.replace("\n", "\r\n");
}

bool write(const NetworkConfigValues& values, const QString& driveFolder)
{
    const QString path = QDir(driveFolder).filePath(QLatin1String(kFileName));
    // The save would go through a link the drive carries there, to whatever file it
    // names: the link itself goes, and a file of our own takes its place.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        qWarning() << "NetworkConfigFile::write: cannot remove the link" << path;
        return false;
    }
    CheckedSaveFile file(path);
    if (!file.open())
        return false;
    // The save has fixed its target on opening: a link that came back meanwhile is not followed.
    if (QFileInfo(path).isSymLink()) {
        qWarning() << "NetworkConfigFile::write: refusing" << path << "as a link took its place again";
        file.cancel();
        return false;
    }
    // A drive without modes (FAT) refuses this; the file is written all the same.
    file.device().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.device().write(document(values));
    // A short write (a full or pulled drive) fails the commit and leaves the old file.
    return file.commit();
}

} // namespace NetworkConfigFile
