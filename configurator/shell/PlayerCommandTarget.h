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

    virtual void readScreenSize(int left, int top) = 0;                          // 0x11
    virtual void readLanguage(int language) = 0;                                 // 0x12
    virtual void readTheme(int theme) = 0;                                       // 0x13
    virtual void readSavePath(const QString& path) = 0;                          // 0x14
    virtual void readOpenUI(int request) = 0;                                    // 0x15
    virtual void readLoadPath(const QString& path) = 0;                          // 0x16
    virtual void readLoadArrPath(const QString& path) = 0;                       // 0x17
    virtual void readClusterManage(const QList<ClusterScreenInfo>& screens) = 0; // 0x18
    virtual void readClusterManagePath(const QString& folder) = 0;               // 0x19
    virtual void readOpenDevice(int value) = 0;                                  // 0x1C
    virtual void readCloseDevice(int value) = 0;                                 // 0x1D
    virtual void readBrightness(int value) = 0;                                  // 0x1E
    virtual void readRaveradPlayMode(int mode, const QRect& area) = 0;           // 0x1F
    virtual void readScreenTest(int kind, const QList<QRect>& rects) = 0;        // 0x20

    // The hub's working mode, as the replies carry it.
    virtual int workingMode() const = 0;
};
