#pragma once

#include <QMap>
#include <QString>

class QSettings;

// Which serial ports the transport may probe, by the port numbers the devices'
// configuration speaks of ("Com1", "Com2", ...), each mapped to a device file.
// Configured paths keep their numbers; the ports the system lists get the free
// numbers from 1 up, in the order of their device paths.
class SerialPortProvider {
public:
    explicit SerialPortProvider(QMap<int, QString> configured = {}, bool systemPorts = true);

    // Configured paths from the group "SerialPorts" (keys "Com1", "Com2", ...),
    // plus the system's ports.
    static SerialPortProvider fromSettings(QSettings& settings);

    // Port number to device file, in number order.
    QMap<int, QString> ports() const;

private:
    QMap<int, QString> m_configured;
    bool m_systemPorts;
};
