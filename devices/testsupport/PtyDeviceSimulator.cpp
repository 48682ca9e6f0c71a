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
    m_thread.start();
    QMetaObject::invokeMethod(this, [this, path] { openPort(path); }, Qt::BlockingQueuedConnection);
}

void PtyDeviceSimulator::stop()
{
    if (!m_thread.isRunning())
        return;
    QMetaObject::invokeMethod(this, [this] { delete m_port; m_port = nullptr; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void PtyDeviceSimulator::openPort(const QString& path)
{
    m_port = new QSerialPort(path);
    connect(m_port, &QSerialPort::readyRead, this, &PtyDeviceSimulator::readPort);
    m_open = m_port->open(QIODevice::ReadWrite);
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
