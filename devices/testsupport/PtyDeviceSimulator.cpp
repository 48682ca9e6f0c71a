#include "PtyDeviceSimulator.h"

#include "FrameReassembler.h"

#include <QSerialPort>

PtyDeviceSimulator::PtyDeviceSimulator()
    : m_reassembler(std::make_unique<FrameReassembler>())
{
    moveToThread(&m_thread);
}

PtyDeviceSimulator::~PtyDeviceSimulator()
{
    stop();
}

void PtyDeviceSimulator::start(const QString& path)
{
    {
        std::lock_guard<std::mutex> lock(m_handOver);
        m_path = path;
    }
    m_thread.start();
    QMetaObject::invokeMethod(this, "openPort", Qt::BlockingQueuedConnection);
}

void PtyDeviceSimulator::stop()
{
    if (!m_thread.isRunning())
        return;
    QMetaObject::invokeMethod(this, "closePort", Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // Orders the thread's last writes before what follows, in a way
    // ThreadSanitizer sees (it cannot see into QThread).
    std::lock_guard<std::mutex> ended(m_handOver);
}

void PtyDeviceSimulator::openPort()
{
    std::lock_guard<std::mutex> lock(m_handOver);
    m_port = new QSerialPort(m_path);
    connect(m_port, &QSerialPort::readyRead, this, &PtyDeviceSimulator::readPort);
    m_open = m_port->open(QIODevice::ReadWrite);
}

void PtyDeviceSimulator::closePort()
{
    std::lock_guard<std::mutex> lock(m_handOver);
    delete m_port;
    m_port = nullptr;
}

void PtyDeviceSimulator::readPort()
{
    // Answering waits for the write, and the port reads what comes meanwhile
    // without a second readyRead: take it before returning.
    while (m_port->bytesAvailable() > 0) {
        const QByteArray bytes = m_port->readAll();
        m_reassembler->feed(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), [this](uchar* frame, int length) {
            const QByteArray whole(reinterpret_cast<char*>(frame), length);
            emit frameReceived(whole);
            handle(whole);
        });
    }
}

void PtyDeviceSimulator::write(const QByteArray& bytes)
{
    // A delayed answer may come due after stop() closed the port.
    if (bytes.isEmpty() || !m_port)
        return;
    m_port->write(bytes);
    m_port->waitForBytesWritten(1000);
}

#include "moc_PtyDeviceSimulator.cpp"
