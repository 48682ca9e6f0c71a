/*
 * Reads a whole firmware file into memory, compares the CRC of its body with the one in its
 * header, and corrects the header of the copy when they differ.
 */
#include "FirmwareImage.h"

#include "Crc16.h"

#include <QFile>

bool FirmwareImage::load(const QString& path)
{
    // Cleared first, so a failed load leaves an empty image and not the previous one.
    m_bytes.clear();
    m_mended = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    if (bytes.size() < kHeaderSize) {
        m_error = QStringLiteral("%1 is shorter than a firmware header").arg(path);
        return false;
    }
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    const ushort crc = Crc16::GetCRC(data + kHeaderSize, size_t(bytes.size() - kHeaderSize));
    const ushort stored = ushort(data[kCrcOffset] | data[kCrcOffset + 1] << 8);
    m_storedCrc = stored;
    m_bodyCrc = crc;
    if (crc != stored) {
        // Low byte first: 0x1234 is stored as 0x34, 0x12. The header lies outside the CRC's range,
        // so this does not change the CRC.
        data[kCrcOffset] = uchar(crc);
        data[kCrcOffset + 1] = uchar(crc >> 8);
        m_mended = true;
    }
    m_bytes = bytes;
    m_error.clear();
    return true;
}
