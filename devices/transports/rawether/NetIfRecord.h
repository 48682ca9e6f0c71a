#pragma once

#include <QString>
#include <QtGlobal>

// One entry of the system's network interface table: what the adapter choice and
// the status display know about an interface.
struct NetIfRecord {
    enum Type { TypeOther = 1, TypeEthernet = 6, TypeLoopback = 24 };
    enum AdminStatus { AdminUp = 1, AdminDown = 2 };
    enum OperStatus { OperNonOperational = 0, OperDisconnected = 2, OperOperational = 5 };

    QString name; // the Linux interface name, which is the adapter's identity
    int index = 0;
    int type = TypeOther;
    int mtu = 0;
    qint64 speed = 0; // bits per second; 0 when unknown
    int addressLength = 0;
    uchar address[8] = {};
    int adminStatus = AdminDown;
    int operStatus = OperNonOperational;
    QString description;
};
