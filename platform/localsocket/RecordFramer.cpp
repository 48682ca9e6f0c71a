/*
 * Collects bytes in a buffer and cuts records off its front, looking up each length by the first
 * byte.
 */
#include "RecordFramer.h"

namespace localsocket {

RecordFramer::RecordFramer(QHash<quint8, int> sizeByCode) : sizeByCode_(std::move(sizeByCode)) {}

RecordFramer::Output RecordFramer::feed(const QByteArray& bytes)
{
    Output output;
    buffer_.append(bytes);
    int offset = 0;
    while (offset < buffer_.size()) {
        const quint8 code = static_cast<quint8>(buffer_.at(offset));
        const int size = sizeByCode_.value(code, 0);
        // A code missing from the table looks up as 0. A listed size of zero or less ends here
        // too, since it would never move offset forward.
        if (size <= 0) {
            output.droppedBytes = buffer_.size() - offset;
            output.droppedCode = code;
            offset = buffer_.size();
            break;
        }
        if (buffer_.size() - offset < size)
            break;
        output.records.append(buffer_.mid(offset, size));
        offset += size;
    }
    buffer_.remove(0, offset);
    return output;
}

} // namespace localsocket
