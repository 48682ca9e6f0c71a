#pragma once

#include <QByteArray>
#include <QString>

// What a player box takes from "KVNetwork.config" on a USB drive: its wired
// network, and its WiFi as access point or router client.
struct NetworkConfigValues {
    bool wired = false;
    QString localIp;
    QString localSubnet;
    QString localGateway;
    bool wireless = false;
    bool wifi = false;
    bool routeConnect = false;
    QString apSsid;
    QString apPassword;
    QString routeSsid;
    QString routePassword;
    int keyType = 0;
    bool autoIp = false;
    QString routeIp;
    QString routeSubnet;
    QString routeGateway;
};

// "KVNetwork.config", written for the box to read: XML with CR LF line ends, as
// the box expects them. The file holds the WiFi passwords in the clear, since the
// box reads them so; it is kept to its owner where the drive keeps modes.
namespace NetworkConfigFile {

constexpr const char* kFileName = "KVNetwork.config";

QByteArray document(const NetworkConfigValues& values);
// Writes the file into the drive's root folder, replacing an old one only once the
// new one is complete (a link there is itself replaced, what it names is left alone);
// false (and a log line) when it cannot be written.
bool write(const NetworkConfigValues& values, const QString& driveFolder);

} // namespace NetworkConfigFile
