#pragma once

#include <QByteArray>
#include <QHash>
#include <QVector>

namespace localsocket {

// Cuts a byte stream into records whose length follows from their first byte,
// the record code. Whole records come out in order; a partial one waits for the
// rest and is never padded. A record starting with a code of unknown length
// leaves nothing to resynchronise on, so everything buffered is dropped.
class RecordFramer {
public:
    explicit RecordFramer(QHash<quint8, int> sizeByCode);

    struct Output {
        QVector<QByteArray> records;
        int droppedBytes = 0;
        int droppedCode = -1; // the unknown code that caused the drop
    };

    Output feed(const QByteArray& bytes);
    int bufferedBytes() const { return buffer_.size(); }

private:
    QHash<quint8, int> sizeByCode_;
    QByteArray buffer_;
};

} // namespace localsocket
