// Gamma curves computed here and sent as tables, scaled to the grey level's
// largest value.
#include "LedScreenManager.h"

#include <QDebug>

#include <cmath>

namespace {

constexpr int kGammaPayload = 1024;

struct GreyScale {
    float maxGray;
    int shift;
};

// The largest grey value of a grey level code, and the shift that carries it to 16 bits.
GreyScale greyScaleOf(int grayLevel)
{
    // Codes 8 to 15 give 2^(n+1) - 1 and a shift of 15 - n, so the shifted level fills 16 bits
    // from the top: code 10 gives 2047, and 2047 << 5 is 65504. Other codes fall back to 8 bits:
    // 255 << 8 is 65280.
    switch (grayLevel) {
    case 8: return {511, 7};
    case 9: return {1023, 6};
    case 10: return {2047, 5};
    case 11: return {4095, 4};
    case 12: return {8191, 3};
    case 13: return {16383, 2};
    case 14: return {32767, 1};
    case 15: return {65535, 0};
    default: return {255, 8};
    }
}

float gammaOf(int value)
{
    if (value > 100)
        return 6.0f;
    if (value == 0)
        return 1.0f;
    // Negative values end here too. The formula below gives the same 2.6 at 32, so there is no
    // step between the two branches, and its 6.0 at 100 meets the upper limit.
    if (value < 32)
        return 2.6f;
    return float(value) * 0.05f + 1.0f;
}

} // namespace

// Needs m_current for the grey level. m_maxGray stays set afterwards, and setRedGammaValue scales
// by it without looking the level up again.
void LedScreenManager::setGammaValue(int gamma)
{
    const GreyScale scale = greyScaleOf(m_current->grayLevel);
    m_maxGray = scale.maxGray;
    m_gammaValue = gammaOf(gamma);
    computeGammaTables(m_gammaValue, m_gammaValue, m_gammaValue, m_gammaValue, scale.shift);
    sendGammaData();
}

void LedScreenManager::setRedGammaValue(int gamma)
{
    float red = 2.6f, green = 2.6f, blue = 2.6f;
    if (gamma > 100) {
        m_gammaValue = 6.0f;
        red = 5.7f;
        green = blue = 6.0f;
    } else if (gamma < 0) {
        m_gammaValue = 2.6f;
    } else {
        const float value = float(gamma) * 0.05f + 1.0f;
        m_gammaValue = value;
        // Red runs 0.3 below the others but not under 1.0: gamma 20 gives 2.0 with red 1.7, gamma
        // 4 gives 1.2 with red 1.0.
        red = std::max(value - 0.3f, 1.0f);
        green = value;
        blue = std::max(value, 1.0f);
    }
    computeGammaTables(m_gammaValue, red, green, blue, 0);
    sendRedGammaExDataToCard();
    sendGreenGammaExDataToCard();
    sendBlueGammaExDataToCard();
    m_current->redGamma = uint8_t(gamma);
}

int LedScreenManager::getRedGammaValue()
{
    // Works back from the exponent in use, so a clamped setting comes back as its limit: after
    // setGammaValue(200) the exponent is 6.0, which reads as about 100.
    return int((m_gammaValue - 1.0f) / 0.05f);
}

void LedScreenManager::computeGammaTables(float base, float red, float green, float blue, int shift)
{
    const float exponents[4] = {base, red, green, blue};
    for (size_t table = 0; table < m_gammaTables.size(); ++table) {
        for (int i = 0; i < 256; ++i) {
            const float x = float(i) / 255.0f;
            // With a maximum of 255 and exponent 2.0, i = 128 gives 64.25, cut to 64; shifted by 8
            // that is 16384.
            const auto level = uint16_t(std::pow(x, exponents[table]) * m_maxGray);
            m_gammaTables[table][size_t(i)] = uint16_t(level << shift);
        }
    }
}

void LedScreenManager::saveGammaData()
{
    // Stores nothing: it only lets pictures run, since queued tables leave between them.
    enableSendImage();
}

void LedScreenManager::sendGammaData()
{
    sendRedGammaExDataToCard();
    sendGreenGammaExDataToCard();
    sendBlueGammaExDataToCard();
}

void LedScreenManager::slotSendGammaData()
{
    sendGammaData();
}

void LedScreenManager::sendRedGammaDataToCard()
{
    sendGammaTable(kRedGammaCommand, m_gammaTables[GammaBase]);
}

void LedScreenManager::sendRedGammaExDataToCard()
{
    sendGammaTable(kRedGammaCommand, m_gammaTables[GammaRed]);
}

void LedScreenManager::sendGreenGammaExDataToCard()
{
    sendGammaTable(kGreenGammaCommand, m_gammaTables[GammaGreen]);
}

void LedScreenManager::sendBlueGammaExDataToCard()
{
    sendGammaTable(kBlueGammaCommand, m_gammaTables[GammaBlue]);
}

void LedScreenManager::sendRedGammaDataToCardTest()
{
    // Fills the shared m_commandBuffer, where sendGammaTable has a block of its own, and puts the
    // CRC low byte first behind the command block.
    writeGammaTable(m_commandBuffer.data(), m_gammaTables[GammaBase]);
    const ushort crc = GetCRC(m_commandBuffer.data(), kGammaTableBytes);
    m_commandBuffer[kCommandBlockSize] = uchar(crc);
    m_commandBuffer[kCommandBlockSize + 1] = uchar(crc >> 8);
    gammaTableSent(queueCommand(kRedGammaCommand, 0, 0));
}

void LedScreenManager::sendGammaTable(uchar command, const std::array<uint16_t, 256>& table)
{
    // The rest of the block is zero.
    std::array<uchar, kGammaPayload> block{};
    writeGammaTable(block.data(), table);
    gammaTableSent(sendPackage(block.data(), kGammaPayload, command, selectedCard(), 0));
}

void LedScreenManager::writeGammaTable(uchar* to, const std::array<uint16_t, 256>& table)
{
    for (size_t i = 0; i < table.size(); ++i) {
        // Low byte first whatever the host's byte order; the target needs room for 512 bytes.
        to[2 * i] = uchar(table[i]);
        to[2 * i + 1] = uchar(table[i] >> 8);
    }
}

void LedScreenManager::gammaTableSent(int result)
{
    if (result != 0)
        qDebug("Cmd send error\n");
    // The tables reach the cards only between pictures, and a parameter write
    // ends a running query: pictures go on in the normal mode.
    enableSendImage();
}
