#pragma once

#include "INetInterfaceTable.h"

// The interface table of the running system: QNetworkInterface for names,
// addresses and flags, "<root>/<name>/speed" (Mbit/s) for the link speed.
class SystemNetInterfaceTable : public INetInterfaceTable {
public:
    explicit SystemNetInterfaceTable(QString sysfsNetRoot = QStringLiteral("/sys/class/net"));

    bool read(QVector<NetIfRecord>& records) const override;

private:
    qint64 speedOf(const QString& interfaceName) const;

    QString m_root;
};
