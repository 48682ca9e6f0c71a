#pragma once

#include "NetIfRecord.h"

#include <QVector>

// The system's network interface table. A parameter of the transport so that
// tests can describe their own veth interfaces.
class INetInterfaceTable {
public:
    virtual ~INetInterfaceTable() = default;

    // Replaces records with the current table; false when it cannot be read.
    virtual bool read(QVector<NetIfRecord>& records) const = 0;
};
