/*
 * Serializes timed tasks behind a four-byte header. Two tasks give 4 + 2 * 33 = 70 bytes that
 * begin 46 00 01 02.
 */
#include "PowerTaskListPayload.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace PowerTaskListPayload {

QByteArray pack(const QList<PowerTaskEntry>& tasks)
{
    const int count = std::min(tasks.size(), kCapacity);
    const int length = kHeaderSize + count * int(PowerTaskEntry::kSize);
    QByteArray payload(length, 0);
    qToLittleEndian<quint16>(quint16(length), payload.data());
    payload[2] = char(count != 0 ? 1 : 0);
    payload[3] = char(count);
    // The record is packed, so its memory is already the wire form and is copied whole.
    for (int i = 0; i < count; ++i)
        std::memcpy(payload.data() + kHeaderSize + i * int(PowerTaskEntry::kSize), &tasks[i], PowerTaskEntry::kSize);
    return payload;
}

} // namespace PowerTaskListPayload
