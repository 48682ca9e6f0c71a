/*
 * Splits a firmware image into commands and queues them on the transport from run(), then works
 * out from the transport's backlog how far they have got. The two halves share m_queued: run()
 * counts up what it hands over, and takeWaiting subtracts what still waits. setUpdate must come
 * before the start, as it sets the block count both rely on.
 */
#include "FirmwareUpdateThread.h"

#include "FirmwareImage.h"
#include "ICommunication.h"
#include "IRawEtherControl.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

FirmwareUpdateThread::FirmwareUpdateThread(QObject* parent)
    : QThread(parent)
{
}

void FirmwareUpdateThread::setUpdate(ICommunication* link, const QByteArray& image)
{
    m_link = link;
    m_image = image;
    // Rounds up, so a partial last block counts: 1024 bytes make 1 block, 1025 make 2.
    m_blocks = (image.size() + kBlockSize - 1) / kBlockSize;
    m_blocksGone = 0;
    m_queued = 0;
}

bool FirmwareUpdateThread::takeWaiting(int waiting)
{
    // Read once, because run() may still be counting up on its own thread.
    const int queued = m_queued;
    // What waits beyond the update's own commands was queued before them and goes out first.
    const int left = std::clamp(waiting, 0, queued);
    const bool allGone = queued == commands() && left == 0;
    // The start and the begin marker go out before the first block, the end marker after the last.
    const int gone = allGone ? m_blocks : std::clamp(queued - left - (kCommandsBesideBlocks - 1), 0, m_blocks);
    if (gone != m_blocksGone) {
        m_blocksGone = gone;
        emit updateProgress(gone, m_blocks);
    }
    if (allGone)
        emit updateFinished(m_blocks, m_blocks);
    return allGone;
}

std::array<uchar, FirmwareUpdateThread::kBlockSize> FirmwareUpdateThread::markerBlock(uchar value)
{
    std::array<uchar, kBlockSize> block{};
    block[0] = value;
    return block;
}

int FirmwareUpdateThread::queue(uchar command, uint extra)
{
    ++m_queued;
    return m_link->sendPackage(m_block.data(), kBlockSize, command, kEveryCard, extra);
}

void FirmwareUpdateThread::queueMarker(uchar value)
{
    m_block = markerBlock(value);
    queue(kMarkerCommand, kMarkerExtra);
}

void FirmwareUpdateThread::run()
{
    if (!m_link)
        return;
    const auto* image = reinterpret_cast<const uchar*>(m_image.constData());
    const int size = m_image.size();
    const int blocks = m_blocks;

    m_block.fill(0);
    // The start block holds the identity in bytes 0 to 2, then the image size at 3, the block size
    // at 7 and the block count at 11, each as 32-bit little-endian.
    for (int i = 0; i < 3; ++i)
        m_block[size_t(i)] = image[FirmwareImage::kIdentityOffsets[i]];
    qToLittleEndian<quint32>(quint32(size), &m_block[3]);
    qToLittleEndian<quint32>(quint32(kBlockSize), &m_block[7]);
    qToLittleEndian<quint32>(quint32(blocks), &m_block[11]);
    queue(kStartCommand, kMarkerExtra);
    queueMarker(kBeginMarker);

    for (int block = 0; block < blocks; ++block) {
        // The end marker is then not queued, so m_queued stays below commands() and takeWaiting
        // does not report the end.
        if (isInterruptionRequested()) {
            emit updateFinished(0, 1);
            return;
        }
        const int offset = block * kBlockSize;
        // Pads a short last block with zeros: of 2500 bytes the third block carries 452.
        m_block.fill(0);
        std::memcpy(m_block.data(), image + offset, size_t(qMin(kBlockSize, size - offset)));
        queue(kBlockCommand, uint(offset));
    }
    queueMarker(kEndMarker);
}

void FirmwareUpdateThread::recvNetData(int, int ab)
{
    auto* raw = dynamic_cast<IRawEtherControl*>(m_link);
    if (!raw)
        return;
    if (ab == 0)
        raw->setRecvBufA(m_receive.data(), kReceiveSize, false);
    else
        raw->setRecvBufB(m_receive.data(), kReceiveSize, false);
    // Only ever sets the flag; slotRecvData also clears it when an answer comes from another card.
    if (fromCard())
        m_received = true;
}

void FirmwareUpdateThread::slotRecvData(unsigned char* answer)
{
    if (!answer)
        return;
    std::copy_n(answer, kAnswerSize, m_receive.begin());
    m_received = fromCard();
}

bool FirmwareUpdateThread::fromCard() const
{
    return m_cardAddress && std::equal(m_cardAddress->begin(), m_cardAddress->end(), m_receive.begin() + kAddressOffset);
}

#include "moc_FirmwareUpdateThread.cpp"
