#pragma once

#include "ICommunication.h"
#include "IClock.h"
#include "IRawEtherControl.h"

#include <QImage>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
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

    int sendPackage(const uchar*, uint length, uchar command, uchar card, uint extra) override
    {
        commands.push_back({command, card, extra, length});
        return 0;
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

    std::vector<Command> commands;
    QByteArray reply;
    int lastBuffer = -1;
    int findStarts = 0;
    int findStops = 0;
    int refreshes = 0;
    int listUpdates = 0;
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
