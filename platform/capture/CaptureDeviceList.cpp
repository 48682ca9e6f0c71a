/*
 * Finds capture devices by reading the class folder afresh on each call, with nothing cached.
 * find() searches the sorted result of devices(), so of two cards with the same name the one with
 * the lower node number wins.
 */
#include "CaptureDeviceList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
QByteArray firstLineOf(const QString& path)
{
    QFile file(path);
    // Trimming drops the line's newline, so "0\n" compares equal to "0". A file that cannot be
    // opened reads like a blank one.
    return file.open(QIODevice::ReadOnly) ? file.readLine(256).trimmed() : QByteArray();
}
} // namespace

CaptureDeviceList::CaptureDeviceList(QString deviceFolder, QString classFolder)
    : deviceFolder_(std::move(deviceFolder)), classFolder_(std::move(classFolder))
{
}

std::vector<CaptureDevice> CaptureDeviceList::devices() const
{
    QStringList nodes = QDir(classFolder_).entryList({"video*"}, QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    // The number after the five letters of "video" puts video10 behind video2, which text order
    // would not.
    const auto number = [](const QString& node) { return node.mid(5).toInt(); };
    std::sort(nodes.begin(), nodes.end(), [&](const QString& a, const QString& b) { return number(a) < number(b); });
    std::vector<CaptureDevice> found;
    for (const QString& node : nodes) {
        const QString entry = classFolder_ + "/" + node;
        const QByteArray index = firstLineOf(entry + "/index");
        const QByteArray name = firstLineOf(entry + "/name");
        const QString path = deviceFolder_ + "/" + node;
        // A missing index counts as a first node.
        if (name.isEmpty() || (!index.isEmpty() && index != "0") || !QFileInfo::exists(path))
            continue;
        found.push_back(CaptureDevice{name.toStdString(), path});
    }
    return found;
}

CaptureDevice CaptureDeviceList::find(const std::string& name) const
{
    for (CaptureDevice& device : devices()) {
        if (device.name == name)
            return device;
    }
    return CaptureDevice{};
}
