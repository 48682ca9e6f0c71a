#pragma once

#include "CommandFrame.h"
#include "CommandQueue.h"
#include "IPictureRows.h"
#include "PictureBuffer.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class PcapAdapter;
class QImage;

// The only sender of the raw-Ethernet transport. Each run sends one picture:
// first a queued command frame (one every 26 runs) or the all-zero frame, four
// times, then the picture row by row. Until the adapter is open a run sends
// nothing and leaves the commands queued; a failing send is logged when sending
// starts to fail, not for every frame. Every picture starts a new run; a picture
// offered while a run is in progress is dropped. The thread itself lives as long
// as the object and sleeps between runs: starting a thread per picture costs
// milliseconds on a busy machine.
class ImageSendThread : public QObject {
    Q_OBJECT
public:
    static constexpr int kRunsPerCommand = 26;
    // The sending thread's name (at most 15 characters).
    static constexpr const char* kThreadName = "ImageSend";

    explicit ImageSendThread(PcapAdapter& adapter, QObject* parent = nullptr);
    ~ImageSendThread() override;

    // Queues a command for a later run: 0, or -1 when its payload is missing.
    int queueCommand(const uchar* data, uint length, uchar command, uchar card, uint extra);
    // Read without the run's lock: a caller never waits for a picture being sent.
    int waitingCommands() const { return m_waiting.load(); }
    // What becomes of a command sent now that cannot go out: dropped, for a
    // program that ends; kept, alone, to go out first once the adapter can carry it.
    enum class Unsent { Dropped, KeptFirst };
    // Drops every waiting command and sends this one at once, after the run in
    // progress: for a command the cards still need. PcapAdapter::Sent once its
    // four copies left, else why not (NotOpen before the adapter was opened, while
    // it is closed or disabled).
    int sendCommandNow(const uchar* data, uint length, uchar command, uchar card, uint extra,
                       Unsent unsent = Unsent::Dropped);

    // Copies picture and starts a run, unless a run is in progress or the exit flag
    // is set. The picture of the last run, unchanged (the same cacheKey()), is not
    // copied again.
    void takePicture(const QImage* picture);
    // Starts a run that reads its picture from rows as it sends it, without a
    // copy; as takePicture, unless a run is in progress or the exit flag is set.
    void takeRows(std::shared_ptr<IPictureRows> rows);
    // The closing pictures once the exit flag is set.
    void takeLastPicture(const QImage* picture);
    void setIsExit(bool exit) { m_exit = exit; }

    // True from taking a picture until its run has ended.
    bool isSending() const { return m_sending; }
    // Waits up to timeoutMs for the current run to end; false when it has not.
    bool waitUntilIdle(int timeoutMs);

    // Holding the lock keeps the next run and further queueing waiting.
    void lock() { m_runMutex.lock(); }
    void unlock() { m_runMutex.unlock(); }

    // A disabled run sends nothing, not even a command.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Pictures packed so far, from a picture or from rows; an unchanged picture
    // offered again is not packed again and does not count.
    int picturesPacked() const { return m_packs; }

signals:
    void signalProcessRatio(int max, int ratio);
    void signalProcessFinished();

private:
    void loop();
    void start(const QImage& picture);
    void start();
    bool waitForPicture();
    void finishRun();
    void sendPicture();
    bool prepareCommand();
    // The command frame four times, the last one flushed: Sent once all of them left, else the failing send's result.
    int sendLeadingCopies();
    void reportCommandSent();
    void sendRows();
    void sendRowsOf(const PixelRows& rows);
    // Logs when sending starts to fail and when it works again.
    int noteSendResult(int result, bool flushed);

    PcapAdapter& m_adapter;
    PictureBuffer m_picture;
    std::shared_ptr<IPictureRows> m_rows; // the picture of the run when set, read as it is sent
    qint64 m_packedKey = 0; // of the picture in m_picture, 0 for none
    std::atomic<int> m_packs{0};
    CommandQueue m_commands;
    std::atomic<int> m_waiting{0}; // m_commands' size, written under m_runMutex
    std::mutex m_runMutex; // held for a whole run and while a command is queued
    uchar m_frame[CommandFrame::kLength] = {};
    int m_pace = 0;
    bool m_sendFailing = false; // image thread only
    bool m_exit = false;
    std::atomic<bool> m_enabled{true};
    std::atomic<bool> m_sending{false};
    std::mutex m_stateMutex; // guards the two flags below
    std::condition_variable m_stateChanged;
    bool m_pictureWaiting = false;
    bool m_stopping = false;
    std::thread m_thread; // last: it starts once everything above is built
};
