/*
 * Feeds whatever a socket has to read into a framer and signals each whole record in order.
 */
#include "RecordReader.h"

#include <QLocalSocket>
#include <QPointer>

namespace localsocket {

RecordReader::RecordReader(QLocalSocket* socket, QHash<quint8, int> sizeByCode)
    : QObject(socket), socket_(socket), framer_(std::move(sizeByCode))
{
    connect(socket, &QLocalSocket::readyRead, this, &RecordReader::readAvailable);
    // Bytes that came before the connection above may bring no further readyRead, so one read is
    // queued. Queued, not direct, so the creator can connect to the signals first.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &RecordReader::readAvailable, Qt::QueuedConnection);
}

void RecordReader::readAvailable()
{
    const RecordFramer::Output output = framer_.feed(socket_->readAll());
    if (output.droppedBytes > 0)
        emit bytesDropped(output.droppedCode, output.droppedBytes);
    const QPointer<RecordReader> alive(this); // a receiver may close and delete the socket
    for (const QByteArray& record : output.records) {
        emit recordReceived(record);
        if (!alive)
            return;
    }
}

} // namespace localsocket

#include "moc_RecordReader.cpp"
