#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

class QSerialPort;
class FrameReassembler;

// Devices on the device end of a serial line (a pty pair), in a thread of their
// own so that they answer while the link waits synchronously. A subclass answers
// each whole frame in handle(), which runs in that thread.
class PtyDeviceSimulator : public QObject {
    Q_OBJECT
public:
    ~PtyDeviceSimulator() override;

    bool isOpen() const { return m_open; }

signals:
    // Every whole frame the devices got; queued to the test's thread.
    void frameReceived(const QByteArray& frame);

protected:
    PtyDeviceSimulator();

    // Opens the port at path in the devices' thread: the last step of a subclass's constructor.
    void start(const QString& path);
    // Closes the port and ends the thread: the first step of a subclass's
    // destructor, so that no frame reaches a subclass half torn down.
    void stop();

    virtual void handle(const QByteArray& frame) = 0;
    // Writes bytes and waits until they are out; nothing for no bytes.
    void write(const QByteArray& bytes);

private:
    // Run in the devices' thread; what they share with the starting thread goes under m_handOver.
    Q_INVOKABLE void openPort();
    Q_INVOKABLE void closePort();
    void readPort();

    QThread m_thread;
    std::mutex m_handOver;
    QString m_path;
    QSerialPort* m_port = nullptr;
    std::unique_ptr<FrameReassembler> m_reassembler;
    std::atomic<bool> m_open{false};
};
