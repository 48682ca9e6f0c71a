#pragma once

#include <QString>
#include <QVector>

// A device the packet-capture library can open.
struct CaptureDevice {
    QString name;        // the Linux interface name
    QString description; // may be empty
};

// The capture library's device list. A parameter of the transport so that tests
// can point it at their own veth interface and nothing else.
class ICaptureDeviceList {
public:
    virtual ~ICaptureDeviceList() = default;

    // Replaces devices with the current list; false when it cannot be read.
    virtual bool read(QVector<CaptureDevice>& devices) const = 0;
};
