#pragma once

#include "AuxBoard.h"
#include "ICommunication.h"
#include "MultiFunctionCardFrames.h"
#include "SerialLink.h"
#include "TestApplication.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

// One frame as the manager handed it to its transport.
struct SentFrame {
    QByteArray bytes;
    uchar command = 0;
    uchar wait = 0;
    uint extra = 0;
};

// A transport that only records: what the raw-Ethernet transport is given in comm mode 0.
class RecordingLink : public QObject, public ICommunication {
public:
    int sendPackage(const uchar* data, uint length, uchar command, uchar selector, uint extra) override
    {
        sent << SentFrame{QByteArray(reinterpret_cast<const char*>(data), int(length)), command, selector, extra};
        return 0;
    }
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}
    void setStartPos(int) override {}

    QList<SentFrame> sent;
};

// A serial transport with no port to probe that records the frames for cards.
class RecordingSerialLink : public SerialLink {
public:
    RecordingSerialLink()
        : SerialLink(SerialPortProvider({}, false))
    {
    }
    int multiFunction_sendPackage(const uchar* data, uint length, uchar command, uchar wait, uint extra) override
    {
        sent << SentFrame{QByteArray(reinterpret_cast<const char*>(data), int(length)), command, wait, extra};
        return 0;
    }
    void setStartPos(int position) override { startPositions << position; }

    QList<SentFrame> sent;
    QList<int> startPositions;
};

// The singleton made fresh for each test.
class AuxBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        qRegisterMetaType<unsigned char*>("unsigned char*"); // for spies on the operator reply
        board = AuxBoard::instance();
    }
    void TearDown() override { AuxBoard::destroyInstance(); }

    // In comm mode mode, bound to the recording serial link.
    void bindSerial(CommMode mode)
    {
        board->setCurrentCommMode(WorkingAuxCard, mode);
        board->setupCommunicationInterface(&serial);
    }

    // Hands a serial frame to the manager as the serial transport would.
    void feed(QByteArray frame) { board->readMyCom(reinterpret_cast<uchar*>(frame.data()), frame.size()); }

    AuxBoard* board = nullptr;
    RecordingSerialLink serial;
};

// Two cards whose MAC texts are 0a35123 and 0a35124.
inline const MultiFunctionCardFrames::Mac kFirstCard = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x03};
inline const MultiFunctionCardFrames::Mac kSecondCard = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x04};

inline QByteArray macBytes(const MultiFunctionCardFrames::Mac& mac)
{
    return QByteArray(reinterpret_cast<const char*>(mac.data()), 6);
}
