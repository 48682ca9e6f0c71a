#pragma once

#include "ClusterScreenInfo.h"

#include <QList>
#include <QRect>
#include <QString>

// What the player's commands act on: the application controller implements it.
// Paths reach it only when absolute and without "..".
class PlayerCommandTarget {
public:
    virtual ~PlayerCommandTarget() = default;

    virtual void setScreenPrint(int left, int top) = 0;                           // 0x11
    virtual void changeLanguage(int language) = 0;                                // 0x12
    virtual void setTheme(int theme) = 0;                                         // 0x13
    virtual void setSavePath(const QString& path) = 0;                            // 0x14
    virtual void openUI(int request) = 0;                                         // 0x15
    virtual void loadConfiguration(const QString& path) = 0;                      // 0x16
    virtual void setArrangementPath(const QString& path) = 0;                     // 0x17
    virtual void openClusterManagement(const QList<ClusterScreenInfo>& screens) = 0; // 0x18
    virtual void sendClusterProject(const QString& folder) = 0;                   // 0x19
    virtual void openDevice(int value) = 0;                                       // 0x1C
    virtual void closeDevice(int value) = 0;                                      // 0x1D
    virtual void setBrightness(int value) = 0;                                    // 0x1E
    virtual void setRawEtherPlayMode(int mode, const QRect& area) = 0;            // 0x1F
    virtual void startScreenTest(int kind, const QList<QRect>& rects) = 0;        // 0x20

    // The hub's working mode, as the replies carry it.
    virtual int workingMode() const = 0;
};
