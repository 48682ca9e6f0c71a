#pragma once

#include <QByteArray>
#include <QString>

// A firmware file as the cards take it: a 20-byte header (identity bytes 9, 10 and
// 12; CRC-16/MODBUS of every byte after the header at bytes 18-19, little-endian)
// followed by the image. The file is only read: a header CRC that does not match
// is mended in the copy held here, never in the file.
class FirmwareImage {
public:
    static constexpr int kHeaderSize = 20;
    static constexpr int kCrcOffset = 18;
    static constexpr int kIdentityOffsets[3] = {9, 10, 12};

    // False, with the reason in error(), when the file cannot be read or is
    // shorter than its header.
    bool load(const QString& path);
    QString error() const { return m_error; }

    // The whole file, header included, with the mended CRC.
    const QByteArray& bytes() const { return m_bytes; }
    int size() const { return m_bytes.size(); }
    // Whether the file's own CRC was wrong.
    bool crcMended() const { return m_mended; }
    // The CRC the file's header holds, and the one its body has.
    ushort storedCrc() const { return m_storedCrc; }
    ushort bodyCrc() const { return m_bodyCrc; }
    // Blocks of blockSize bytes that carry the file, the last one possibly shorter.
    int blockCount(int blockSize) const { return (size() + blockSize - 1) / blockSize; }

private:
    QByteArray m_bytes;
    QString m_error;
    bool m_mended = false;
    ushort m_storedCrc = 0;
    ushort m_bodyCrc = 0;
};
