#pragma once

#include <QString>

#include <string>
#include <vector>

// One video capture device: the card name it shows the operator and its device node.
struct CaptureDevice {
    std::string name;
    QString path;
};

// The video capture devices of this machine, from V4L2's device class: each
// "videoN" entry of the class folder gives its card name in "name", and its node
// "videoN" in the device folder. Only a device's first node (index 0) is listed; a
// camera's further nodes (metadata) carry the same card name. Both folders can be
// given, so tests stand a folder of their own in for the real ones.
class CaptureDeviceList {
public:
    explicit CaptureDeviceList(QString deviceFolder = "/dev", QString classFolder = "/sys/class/video4linux");

    // In node order (video0, video1, …, video10).
    std::vector<CaptureDevice> devices() const;
    // The first listed device with exactly this card name; null path when none.
    CaptureDevice find(const std::string& name) const;

private:
    QString deviceFolder_;
    QString classFolder_;
};
