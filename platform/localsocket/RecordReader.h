#pragma once

#include "RecordFramer.h"

#include <QObject>

class QLocalSocket;

namespace localsocket {

// Reads a local socket's fixed-size records as they arrive. A child of the socket,
// so it lives and ends with it; it reads on the socket's thread.
class RecordReader : public QObject {
    Q_OBJECT
public:
    RecordReader(QLocalSocket* socket, QHash<quint8, int> sizeByCode);

signals:
    void recordReceived(const QByteArray& record);
    // Bytes starting with a code of unknown length were thrown away.
    void bytesDropped(int code, int count);

private:
    void readAvailable();

    QLocalSocket* socket_;
    RecordFramer framer_;
};

} // namespace localsocket
