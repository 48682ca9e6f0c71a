// The sending cards' own writes: the picture shown without a video signal, a
// new card address and the cards' parameter blocks; and the output ports' data
// groups, which travel with the basic receiving-card parameters.
#include "TransmitterDeck.h"

#include "ICommunication.h"
#include "PortDataGroups.h"
#include "SendCardCodes.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace SendCardCodes;

namespace {

constexpr uchar kNoSignalHeader = 0x89;
constexpr uchar kNoSignalBlock = 0x8A;
constexpr uchar kSendCardAddress = 0xA2;
constexpr uchar kSendCardParameters = 0x82;
constexpr uchar kApplyDataGroups = 5;
constexpr uchar kHeaderFollows = 1;
constexpr int kPictureBlock = 1024;
// What a card takes of a picture: 1280 pixels of 3 bytes per row, 1024 rows.
constexpr int kMaxPictureRowBytes = 3840;
constexpr int kMaxPictureRows = 1024;

// The picture's rows cut to what a card takes, without the padding of the scan lines.
QByteArray pictureBytes(const QImage& picture)
{
    const int rows = std::min(picture.height(), kMaxPictureRows);
    const int rowBytes = std::min(3 * picture.width(), kMaxPictureRowBytes);
    QByteArray bytes;
    bytes.reserve(rows * rowBytes);
    for (int y = 0; y < rows; ++y)
        bytes.append(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes);
    return bytes;
}

} // namespace

void TransmitterDeck::setNoSignalImage(int position, QString path)
{
    if (path.isEmpty() || !m_sendCards || position < 0 || position >= m_sendCards->size())
        return;
    const SendCardInfo* card = m_sendCards->at(position);
    // A picture that does not load is sent as an empty one.
    const QImage picture = QImage(path)
                               .scaled(card->screen_width, card->screen_height, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation)
                               .convertToFormat(QImage::Format_RGB888);
    uchar header[5] = {kHeaderFollows};
    qToLittleEndian<quint16>(quint16(picture.width()), header + 1);
    qToLittleEndian<quint16>(quint16(picture.height()), header + 3);
    auto send = [&](uchar command, const uchar* payload, int length) {
        return m_sender.sendCmdPackage(command, payload, length, ComSendNow, position, kEveryPort,
                                       CmdPackage::kEveryRecvCard);
    };
    if (send(kNoSignalHeader, header, int(sizeof header)) == -1)
        return;
    emit signalProcessRatio(0, 0);

    const QByteArray bytes = pictureBytes(picture);
    const int fullBlocks = bytes.size() / kPictureBlock;
    auto sendBlock = [&](int number, int length) {
        qToLittleEndian<quint16>(quint16(number), m_payload.data());
        std::memcpy(m_payload.data() + 2, bytes.constData() + number * kPictureBlock, size_t(length));
        return send(kNoSignalBlock, m_payload.data(), 2 + length);
    };
    bool failed = false;
    for (int i = 0; i < fullBlocks && !failed; ++i)
        failed = sendBlock(i, kPictureBlock) == -1;
    // The last block goes also when it is empty: it tells the card the picture is complete.
    if (!failed)
        sendBlock(fullBlocks, bytes.size() % kPictureBlock);
    emit signalProcessFinished();
}

void TransmitterDeck::setPortDataGroup(QString text)
{
    if (!m_current)
        return;
    const bool wasValid = m_current->screen_output_table_valid != 0;
    m_current->screen_output_table_valid = 1;
    PortDataGroups::parse(text, m_current->screen_output_table);
    appendBasicSequence(m_sendSelect.portIndex, kApplyDataGroups);
    emit signalSendPagea(0, 1);
    m_current->screen_output_table_valid = wasValid ? 1 : 0;
}

int TransmitterDeck::setSendCardAddr(int oldAddress, int newAddress)
{
    int sendCard = 0;
    if (hasSendCards()) {
        const auto card = std::find_if(m_sendCards->cbegin(), m_sendCards->cend(),
                                       [&](const SendCardInfo* c) { return c->card_addr == oldAddress; });
        if (card == m_sendCards->cend())
            return 0;
        sendCard = (*card)->card_addr;
    }
    const uchar payload = uchar(newAddress);
    return m_sender.sendCmdPackage(kSendCardAddress, &payload, 1, ComSendNow, sendCard, kEveryPort,
                                   CmdPackage::kEveryRecvCard);
}

void TransmitterDeck::setSendCardParameter()
{
    if (!m_sendCards)
        return;
    for (int i = 0; i < m_sendCards->size(); ++i)
        setSendCardParameterByAddr(i);
}

void TransmitterDeck::setSendCardParameterByAddr(int position)
{
    if (!m_sendCards || position < 0 || position >= m_sendCards->size())
        return;
    const SendCardInfo* card = m_sendCards->at(position);
    // Joins what waits in the batch (the card order of the connection map) or
    // runs: neither is thrown away, both go out before it.
    appendFrame(kSendCardParameters, reinterpret_cast<const uchar*>(&card->parameterBlock()),
                int(SendCardParameterBlock::kSize), card->card_addr, kEveryPort, CmdPackage::kEveryRecvCard);
    emit signalSendPagea(0, 1);
}
