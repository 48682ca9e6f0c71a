#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// A folder standing in for "/dev" and V4L2's class folder: each added node gets
// its device file and, unless told otherwise, its class entry with name and index.
class FakeVideoDevices {
public:
    explicit FakeVideoDevices(const QString& root) : dev_(root + "/dev"), sys_(root + "/video4linux")
    {
        QDir().mkpath(dev_);
        QDir().mkpath(sys_);
    }
    void add(const QString& node, const QByteArray& name, const QByteArray& index = "0", bool withDeviceFile = true)
    {
        QDir().mkpath(sys_ + "/" + node);
        write(sys_ + "/" + node + "/name", name + "\n");
        write(sys_ + "/" + node + "/index", index + "\n");
        if (withDeviceFile)
            write(dev_ + "/" + node, "");
    }
    const QString& deviceFolder() const { return dev_; }
    const QString& classFolder() const { return sys_; }

private:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QString dev_;
    QString sys_;
};
