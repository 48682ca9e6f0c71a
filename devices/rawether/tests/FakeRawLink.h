#pragma once

#include "ICommunication.h"
#include "IClock.h"
#include "IRawEtherControl.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

// A raw-Ethernet transport that records what the manager asks of it and hands
// it the reply set by the test.
class FakeRawLink : public ICommunication, public IRawEtherControl {
public:
    struct Command {
        uchar command;
        uchar card;
        uint extra;
        uint length;
        bool operator==(const Command& o) const
        {
            return command == o.command && card == o.card && extra == o.extra && length == o.length;
        }
    };

    // Called from the firmware update's thread as well.
    int sendPackage(const uchar* data, uint length, uchar command, uchar card, uint extra) override
    {
        std::lock_guard<std::mutex> lock(commandMutex);
        commands.push_back({command, card, extra, length});
        payloads.emplace_back(reinterpret_cast<const char*>(data), int(length));
        return 0;
    }
    int waitingCommands() const override { return waiting; }
    // Recorded as a queued command is, or refused with the reason the test sets.
    QString sendCommandNow(const uchar* data, uint length, uchar command, uchar card, uint extra) override
    {
        if (!cannotSendNow.isEmpty())
            return cannotSendNow;
        return sendPackage(data, length, command, card, extra) == 0 ? QString() : QStringLiteral("refused");
    }
    // As sendCommandNow; the refused command is kept, as the transport keeps it.
    QString sendCommandFirst(const uchar* data, uint length, uchar command, uchar card, uint extra) override
    {
        const QString why = sendCommandNow(data, length, command, card, extra);
        if (!why.isEmpty())
            keptFirst.push_back({command, card, extra, length});
        return why;
    }
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}
    void setStartPos(int) override {}

    void setFindStart() override { ++findStarts; }
    void setFindStop() override { ++findStops; }
    void setRecvBufA(uchar* destination, int length, bool) override { copyReply(destination, length, 0); }
    void setRecvBufB(uchar* destination, int length, bool) override { copyReply(destination, length, 1); }
    void setIsExit(bool exit) override { exitSet = exit; }
    void addExitImage(QImage* picture) override
    {
        std::lock_guard<std::mutex> lock(exitMutex);
        exitPictures.push_back(picture->copy());
        if (clock)
            exitTimes.push_back(clock->tickMs());
        exitPictureCount = int(exitPictures.size());
    }
    void refreshNetDevice() override { ++refreshes; }
    void updateNetDevList() override { ++listUpdates; }
    QString adapterProblem() const override { return problem; }
    int linkLosses() const override { return linkLossCount; }
    int getNetDevNum() const override { return adapterInUse; }
    QString getCurrectNetDevName() const override { return adapterName; }
    bool adapterWasTaken() const override { return adapterTaken; }
    void setLoadNetDevName(const QString& name) override { loadName = name; }
    void initNetWorkLoad(int index) override { opened.push_back({loadName, index}); }
    void getLocalHostMac(uchar* out) const override { std::copy(mac, mac + 6, out); }
    void setImageThreadLocked() override { ++locks; }
    void setImageThreadUnLocked() override { ++unlocks; }

    std::atomic<int> waiting{0}; // the commands the test says are still queued
    QString cannotSendNow;        // why sendCommandNow fails, when set
    std::vector<Command> keptFirst; // commands sendCommandFirst kept to go out first
    bool adapterTaken = false;    // adapterName was taken, not chosen
    std::mutex commandMutex;
    std::vector<Command> commands;
    std::vector<QByteArray> payloads; // what each command carried, as given
    QByteArray reply;
    int lastBuffer = -1;
    int findStarts = 0;
    int findStops = 0;
    int refreshes = 0;
    int listUpdates = 0;
    int adapterInUse = 0;
    QString adapterName;
    QString problem; // why nothing goes out, as the test sets it
    int linkLossCount = 0; // sends that found the adapter gone, as the test sets it
    QString loadName;
    std::vector<std::pair<QString, int>> opened; // name and index of each initNetWorkLoad
    uchar mac[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
    int locks = 0;
    int unlocks = 0;
    std::atomic<bool> exitSet{false};
    std::mutex exitMutex;
    std::vector<QImage> exitPictures;
    const IClock* clock = nullptr; // when set, the time of each closing picture is kept
    std::vector<int64_t> exitTimes;
    std::atomic<int> exitPictureCount{0};

private:
    void copyReply(uchar* destination, int length, int buffer)
    {
        lastBuffer = buffer;
        std::memcpy(destination, reply.constData(), size_t(std::min(length, int(reply.size()))));
    }
};
