/*
 * Stands in for a real transport and records the frames, unicasts and start positions it is given,
 * so that a test can check them without a network. Calls that start, pause, resume or stop sending
 * do nothing and leave no trace.
 */
#pragma once

#include "ICommunication.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A transport that keeps what it is handed.
class RecordingLink : public ICommunication {
public:
    int sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint) override
    {
        // Copies the bytes, so a record outlives the caller's buffer. Frames, commands and
        // selectors grow together and share one index.
        frames.append(QByteArray(reinterpret_cast<const char*>(data), int(length)));
        commands.append(command);
        selectors.append(selector);
        return 0;
    }
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}
    void setStartPos(int position) override { startPositions.append(position); }
    int sendPackageTo(const uchar* data, uint length, const QString& host) override
    {
        unicasts.append({host, QByteArray(reinterpret_cast<const char*>(data), int(length))});
        return unicastResult;
    }

    QList<QByteArray> frames;
    QList<uchar> commands;
    QList<uchar> selectors;
    QList<int> startPositions;
    QList<QPair<QString, QByteArray>> unicasts;
    int unicastResult = 0; // what a unicast answers
};
