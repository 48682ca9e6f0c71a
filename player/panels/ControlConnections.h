#pragma once

#include <QMetaObject>
#include <QObject>
#include <QVector>

// The connections from a panel's controls to its slots, kept so that the panel can
// break exactly them while it fills its controls from a record (nothing is written
// back) and make them again afterwards.
class ControlConnections {
public:
    void add(const QMetaObject::Connection& connection) { connections_.append(connection); }

    void disconnectAll()
    {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
        connections_.clear();
    }

private:
    QVector<QMetaObject::Connection> connections_;
};
