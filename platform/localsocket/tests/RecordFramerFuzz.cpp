#include "RecordFramerFuzz.h"

#include "RecordFramer.h"

#include <cstdlib>

using localsocket::RecordFramer;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// Reads the input front to back; past its end every read is zero.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    uint8_t byte() { return at < size ? data[at++] : 0; }
    QByteArray rest() const
    {
        return at < size ? QByteArray(reinterpret_cast<const char*>(data + at), int(size - at)) : QByteArray();
    }
};

// Feeds the stream in pieces of the given lengths (the last piece takes the rest)
// and checks each output against the stream itself. The records, up to and with the
// first drop, and that drop's code, are what the caller compares.
struct Fed {
    QVector<QByteArray> records;
    int firstDroppedCode = -1;
};

Fed feed(const QHash<quint8, int>& sizes, const QByteArray& stream, const QVector<int>& pieces)
{
    RecordFramer framer(sizes);
    Fed fed;
    int given = 0;
    int framed = 0; // bytes of the stream accounted for: records and drops
    for (int piece = 0; given < stream.size(); ++piece) {
        const int length = piece < pieces.size() ? pieces[piece] : stream.size() - given;
        const RecordFramer::Output output = framer.feed(stream.mid(given, length));
        given += qMin(length, stream.size() - given);
        for (const QByteArray& record : output.records) {
            check(!record.isEmpty() && sizes.value(quint8(record.at(0))) == record.size());
            check(record == stream.mid(framed, record.size()));
            framed += record.size();
            if (fed.firstDroppedCode < 0)
                fed.records.append(record);
        }
        if (output.droppedBytes > 0) {
            check(quint8(stream.at(framed)) == output.droppedCode && sizes.value(quint8(output.droppedCode)) <= 0);
            check(framer.bufferedBytes() == 0);
            framed += output.droppedBytes;
            if (fed.firstDroppedCode < 0)
                fed.firstDroppedCode = output.droppedCode;
        } else {
            check(output.droppedCode == -1);
        }
        check(framed + framer.bufferedBytes() == given);
        // What waits is less than one record: a whole one would have come out.
        if (framer.bufferedBytes() > 0)
            check(framer.bufferedBytes() < sizes.value(quint8(stream.at(framed))));
    }
    return fed;
}

} // namespace

void fuzzRecordFramer(const uint8_t* data, size_t size)
{
    Input input{data, size};
    QHash<quint8, int> sizes;
    for (int entries = input.byte() % 8; entries > 0; --entries) {
        const quint8 code = input.byte();
        const int low = input.byte();
        sizes.insert(code, int(int16_t(low | input.byte() << 8)));
    }
    QVector<int> pieces;
    for (int count = input.byte() % 32; count > 0; --count)
        pieces.append(input.byte());
    const QByteArray stream = input.rest();

    const Fed whole = feed(sizes, stream, {});
    const Fed cut = feed(sizes, stream, pieces);
    check(cut.records == whole.records);
    check(cut.firstDroppedCode == whole.firstDroppedCode);
}
