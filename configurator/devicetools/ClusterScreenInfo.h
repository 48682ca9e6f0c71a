#pragma once

#include <QList>
#include <QString>

// One of the player's screens as the player-box cluster dialogs list it.
struct ClusterScreenInfo {
    QString name;
    quint8 number = 0;
    int first = 0;
    int second = 0;

    bool operator==(const ClusterScreenInfo& other) const
    {
        return name == other.name && number == other.number && first == other.first && second == other.second;
    }
};
