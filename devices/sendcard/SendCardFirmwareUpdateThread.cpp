/*
 * Updates sending cards one after another from a single firmware image. setUpdate stores the
 * cards, the image and the send function and picks the command pair for the work mode; run then
 * sends each matching card a start frame and lets updateCard send the blocks. Each card's outcome
 * decides whether the next one is started, and the address lists gathered on the way are reported
 * at the end.
 */
#include "SendCardFirmwareUpdateThread.h"

#include "FirmwareImage.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Header bytes that name the hardware an image is for.
constexpr int kMainVersionByte = FirmwareImage::kIdentityOffsets[0];
constexpr int kHardwareVersionByte = FirmwareImage::kIdentityOffsets[1];
constexpr int kThirdIdentityByte = FirmwareImage::kIdentityOffsets[2];
// Three identity bytes and three 32-bit numbers: 3 + 3 * 4 = 15.
constexpr int kStartPayload = 15;
constexpr int kBlockIndexSize = 4;

struct FirmwareCommands {
    uchar start;
    uchar block;
};

// Work modes 4 and 5 have commands of their own and update any card.
FirmwareCommands commandsFor(int workMode)
{
    if (workMode == 4)
        return {0xA8, 0xA9};
    if (workMode == 5)
        return {0xAE, 0xAF};
    return {0xA0, 0xA1};
}

bool comparesIdentity(int workMode)
{
    return workMode != 4 && workMode != 5;
}

} // namespace

SendCardFirmwareUpdateThread::SendCardFirmwareUpdateThread(QObject* parent)
    : QThread(parent)
{
    qRegisterMetaType<QList<int>>();
}

SendCardFirmwareUpdateThread::~SendCardFirmwareUpdateThread()
{
    wait();
    std::lock_guard<std::mutex> ended(m_running);
}

void SendCardFirmwareUpdateThread::setUpdate(const QVector<Card>& cards, const QByteArray& image, int workMode,
                                             SendFrame send)
{
    m_cards = cards;
    m_image = image;
    m_workMode = workMode;
    m_send = std::move(send);
    const FirmwareCommands commands = commandsFor(workMode);
    m_startCommand = commands.start;
    m_blockCommand = commands.block;
}

// Reads the image at fixed offsets, so it must hold a whole header; run checks that before its
// first call. The third identity byte is sent to the card but not compared.
bool SendCardFirmwareUpdateThread::matches(const Card& card, const QByteArray& image, int workMode)
{
    return !comparesIdentity(workMode)
           || (card.mainVersion == uchar(image.at(kMainVersionByte))
               && card.hardwareVersion == uchar(image.at(kHardwareVersionByte)));
}

void SendCardFirmwareUpdateThread::run()
{
    std::lock_guard<std::mutex> running(m_running);
    // Without cards or a whole header the run ends here and emits no signal.
    if (m_cards.isEmpty() || m_image.size() < FirmwareImage::kHeaderSize)
        return;
    // Rounds up: 2500 bytes make (2500 + 1023) / 1024 = 3 blocks.
    const int blocks = (m_image.size() + kBlockSize - 1) / kBlockSize;
    int mismatched = 0;
    int started = 0;
    QList<int> updated;
    QList<int> failed;
    QList<int> notTried;
    bool broken = false;
    for (const Card& card : qAsConst(m_cards)) {
        // Tested before broken, so a card of other hardware counts as mismatched even after the
        // run has broken off.
        if (!matches(card, m_image, m_workMode)) {
            ++mismatched;
            continue;
        }
        if (broken) {
            notTried << card.address;
            continue;
        }
        std::array<uchar, kStartPayload> start{};
        start[0] = uchar(m_image.at(kMainVersionByte));
        start[1] = uchar(m_image.at(kHardwareVersionByte));
        start[2] = uchar(m_image.at(kThirdIdentityByte));
        qToLittleEndian<quint32>(quint32(m_image.size()), start.data() + 3);
        qToLittleEndian<quint32>(quint32(kBlockSize), start.data() + 7);
        qToLittleEndian<quint32>(quint32(blocks), start.data() + 11);
        if (isInterruptionRequested())
            return;
        // A refused start comes before any block is sent, so the next card still gets its turn.
        if (m_send(m_startCommand, start.data(), kStartPayload, card.address) != m_startCommand) {
            failed << card.address;
            continue;
        }
        ++started;
        const CardResult result = updateCard(card, blocks);
        if (result == CardResult::Stopped)
            return;
        (result == CardResult::Updated ? updated : failed) << card.address;
        // Only a block lost before the last one sets this; the matching cards that follow then go
        // to notTried.
        broken = result == CardResult::Broken;
    }
    if (isInterruptionRequested())
        return;
    // The lists name every outcome, while the summary holds just one: with one card mismatched and
    // one failed it is (blocks, -1), and the failure shows in the report alone.
    emit updateReport(updated, failed, notTried);
    if (mismatched > 0)
        emit updateFinished(blocks, -mismatched);
    else if (!failed.isEmpty())
        emit updateFinished(-failed.size(), started);
    else if (started > 0)
        emit updateFinished(blocks, blocks);
    else
        emit updateFinished(0, 0);
}

SendCardFirmwareUpdateThread::CardResult SendCardFirmwareUpdateThread::updateCard(const Card& card, int blocks)
{
    std::array<uchar, kBlockIndexSize + kBlockSize> payload{};
    for (int b = 0; b < blocks; ++b) {
        if (isInterruptionRequested())
            return CardResult::Stopped;
        const int offset = b * kBlockSize;
        // The last block may be short: of 2500 bytes the third starts at 2048 and carries 452.
        // Only the index and these bytes are sent, so what an earlier block left in the buffer
        // stays behind.
        const int length = std::min(kBlockSize, m_image.size() - offset);
        qToLittleEndian<quint32>(quint32(b), payload.data());
        std::memcpy(payload.data() + kBlockIndexSize, m_image.constData() + offset, size_t(length));
        const bool sent = m_send(m_blockCommand, payload.data(), kBlockIndexSize + length, card.address) != -1;
        const bool last = b == blocks - 1;
        // A block lost in the middle leaves the card with a broken image: no
        // further card is started. A lost last block fails this card only.
        if (!sent)
            return last ? CardResult::Failed : CardResult::Broken;
        // Counts from 0, so three blocks report 0, 1 and 2, and the closing signal 3 of 3.
        emit updateProgress(b, blocks);
    }
    emit updateProgress(blocks, blocks);
    return CardResult::Updated;
}

#include "moc_SendCardFirmwareUpdateThread.cpp"
