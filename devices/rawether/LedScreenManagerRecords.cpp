// The current receiving-card record and the colour settings kept beside it.
#include "LedScreenManager.h"

#include "BlankingCount.h"
#include "ColorOrderTable.h"
#include "GreyTable.h"
#include "PointScan.h"
#include "ScanPointFile.h"
#include "UnitBoxDefaults.h"
#include "UnitBoxFields.h"
#include "UnitBoxScanGeometry.h"

#include <algorithm>

namespace {

// The grey level code of 12 bits, taken for an index the panels do not offer.
constexpr int kDefaultGrayLevelCode = 11;

// The largest grey value of a grey level index as the level stores and the record copy take it.
float maxGrayOfIndex(int index)
{
    // Entry i is 2 to the power 8 + i, less 1, so index 4 gives 4095; an index outside 0 to 7
    // gives that same value.
    static constexpr float kValues[] = {255, 511, 1023, 2047, 4095, 8191, 16383, 32767};
    return index >= 0 && index < 8 ? kValues[index] : 4095;
}

} // namespace

// Sets the upper limit of one channel, 0 red, 1 green, 2 blue; the channel is not checked and must
// be one of these. The limit goes to the manager and, if there is one, the current record, while
// the channel's table is rebuilt in either case.
void LedScreenManager::setColorMax(int channel, int value)
{
    // Limited before it is narrowed to a byte: 300 becomes 255, where a plain cast would leave 44.
    const int limited = std::clamp(value, 0, 255);
    m_colorMax[size_t(channel)] = limited;
    if (m_current) {
        uint8_t* cali[3] = {&m_current->mRedCali, &m_current->mGreenCali, &m_current->mBlueCali};
        *cali[channel] = uint8_t(limited);
    }
    auto& table = m_colorTables[size_t(channel)];
    // A straight line from 0 to the limit, rounded down: with a limit of 128, input 100 gives
    // 12800 / 255 = 50 and input 255 gives 128.
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = uchar(limited * i / 255);
}

void LedScreenManager::setRedColorTemp(int red)
{
    setColorMax(0, red);
}

void LedScreenManager::setGreenColorTemp(int green)
{
    setColorMax(1, green);
}

void LedScreenManager::setBlueColorTemp(int blue)
{
    setColorMax(2, blue);
}

void LedScreenManager::setColorTemp(int red, int green, int blue)
{
    setColorMax(0, red);
    setColorMax(1, green);
    setColorMax(2, blue);
}

void LedScreenManager::getColorTemp(int& red, int& green, int& blue)
{
    red = m_step4Colors.color[0];
    green = m_step4Colors.color[1];
    blue = m_step4Colors.color[2];
}

void LedScreenManager::setMaxGrayFromIndex(int index)
{
    m_maxGray = maxGrayOfIndex(index);
}

// The largest grey is updated even without a current record, but the level code only with one.
// Level 8 still has a code of its own, though maxGrayOfIndex answers 4095 for it.
void LedScreenManager::setSeveralGrayLevel(int level)
{
    setMaxGrayFromIndex(level);
    if (m_current)
        setGrayLevel(level >= 0 && level <= 8 ? level + GreyTable::kLevelCodeOffset : kDefaultGrayLevelCode);
}

void LedScreenManager::setGrayLevel(int code)
{
    m_grayLevelCode = code;
    if (m_current)
        m_current->grayLevel = uint8_t(code);
}

int LedScreenManager::getRGB()
{
    return ColorOrderTable::sequenceOf(m_step4Colors);
}

void LedScreenManager::setRGB(int order)
{
    // The order takes the high four bits of chipType and the low four are kept: 0x25 with order 3
    // becomes 0x35. The register block takes the order as a whole byte, with or without a record.
    if (m_current)
        m_current->chipType = uint8_t((m_current->chipType & 0x0F) | (order << 4));
    m_registerBlock.setByte(recv_g_para_t::kRgbSequence, uint8_t(order));
}

// Works on the given record alone; the manager's own four colours stay as they are, unlike in the
// overload without arguments.
void LedScreenManager::setColorDataFromParas(UnitBoxPara* record)
{
    if (!record)
        return;
    ColorOrderTable::applyToRecord(*record);
}

void LedScreenManager::setColorDataFromParas()
{
    if (!m_current)
        return;
    // The record comes first, because the display colours passed on below are read from it after
    // this call.
    setColorDataFromParas(m_current);
    setStep4ColorData({{m_current->DisplayColor1, m_current->DisplayColor2, m_current->DisplayColor3,
        m_current->DisplayColor4}});
}

void LedScreenManager::updateAdvanceValue(AdvancedSetValue value)
{
    if (!m_unitBoxes)
        return;
    // qAsConst keeps the loop from detaching the shared Qt list. The list must hold no null
    // records, as each one is written to.
    for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
        record->screen_output_mode = uint8_t(value.expandOutput);
}

void LedScreenManager::setModuleWidth(int width)
{
    if (m_current)
        m_current->moduleWidth = width;
}

void LedScreenManager::setModuleHeight(int height)
{
    if (m_current)
        m_current->moduleHeight = height;
}

void LedScreenManager::setBoxPhonyType(int type)
{
    if (m_current)
        m_current->boxPhonyType = uint8_t(type);
}

// A count of pixels that must fit 16 bits; match_old_para_to_new_para starts from boxWidth - 1, so
// 128 stands for the span 0 to 127.
void LedScreenManager::setBoxWidth(int width)
{
    if (m_current)
        m_current->boxWidth = uint16_t(width);
}

void LedScreenManager::setBoxHeight(int height)
{
    if (m_current)
        m_current->boxHeight = uint16_t(height);
}

void LedScreenManager::setBoxChannel(int channel)
{
    if (m_current)
        m_current->boxChannel = uint8_t(channel);
}

void LedScreenManager::setDataReverse(int reverse)
{
    if (m_current)
        m_current->screen_data_invert = reverse != 0 ? 1 : 0;
}

void LedScreenManager::setOEPolarity(int polarity)
{
    if (m_current)
        m_current->oePolarity = polarity != 0 ? 1 : 0;
}

void LedScreenManager::setColorHueIndex(int index)
{
    if (m_current)
        m_current->mHueIndex = index;
}

// Matches a traced module to a box type and stores that type in the current record. Returns the
// type, or -1 if points, record list or current record are missing or the trace matches nothing.
int LedScreenManager::processPointsData(QList<QPoint>* points)
{
    if (!points || points->isEmpty() || !m_unitBoxes)
        return -1;
    // An empty record list is no failure: 0 is returned, with no trace examined, no type stored
    // and no signal sent.
    if (m_unitBoxes->isEmpty())
        return 0;
    if (!m_current)
        return -1;
    const int type = PointScan::typeOfTrace(points, m_scanPoint, m_current->boxModuleHeight + 1, m_screenColorType);
    if (type < 0)
        return -1;
    // Sent before the type is stored, so a directly connected slot still finds the old
    // boxPhonyType. It carries a pointer to the manager's own scan point, not a copy.
    emit setUnitBoxPara(&m_scanPoint);
    setBoxPhonyType(type);
    return type;
}

void LedScreenManager::loadUnitBoxParaFromFile(QString path)
{
    if (ScanPointFile::load(path, m_scanPoint) != ScanPointFile::Outcome::Unopened)
        emit setUnitBoxPara(&m_scanPoint);
}

void LedScreenManager::setLineMode(int mode)
{
    if (m_current)
        m_current->moduleScanType = uint8_t(mode);
}

void LedScreenManager::setScanMode(int n)
{
    // Stored as one less than the number of scan lines, which readers add back: 16 is kept as 15.
    // Zero and negative numbers are kept as 0, the same as 1.
    if (m_current)
        m_current->boxModuleHeight = uint8_t(n > 0 ? n - 1 : 0);
}

void LedScreenManager::analysisPara(UnitBoxPara* record, const uchar* raw)
{
    if (!record || !raw)
        return;
    // Must come first, since the brightness below is worked out from the blanking count and scan
    // size that the image brings.
    UnitBoxFields::takeCardImage(*record, raw);
    // The record keeps the card's blanking count; the operator's brightness is the manager's.
    m_brightness = BlankingCount::toBrightness(record->screen_brightness, record->boxScanWidth, record->boxScanHeight);
    setColorDataFromParas(record);
    UnitBoxScanGeometry::calculateOffset(*record, 1, m_scanPoint, m_brokenLineCount);
}

void LedScreenManager::initUnitBoxPara()
{
    if (m_current)
        UnitBoxDefaults::applyInit(*m_current);
    m_screenColorType = 0;
    m_powerOn = false;
}

void LedScreenManager::setBackupUnitBoxPara(UnitBoxPara* record)
{
    // Copies the contents, so m_current still points to the same record and the caller keeps its
    // own.
    if (m_current && record)
        *m_current = *record;
}

void LedScreenManager::setCurrentUnitboxPara(UnitBoxPara* p, SendSelectMode)
{
    if (!m_current || !p)
        return;
    setMaxGrayFromIndex(p->grayLevel);
    // The curves of the record's gamma, at least 2.6, kept until the next send.
    const float value = p->redGamma > 100 ? 6.0f : float(p->redGamma) * 0.05f + 1.0f;
    // A redGamma of 40 gives 3.0 and is used as it is; 20 gives 2.0 and is raised to 2.6. Values
    // above 100 count as 100, which gives 6.0.
    m_gammaValue = std::max(value, 2.6f);
    computeGammaTables(m_gammaValue, m_gammaValue - 0.3f, m_gammaValue, m_gammaValue, 0);

    UnitBoxPara& r = *m_current;
    // Saved ahead of copyParameterFields and put back after it, so the current record keeps its
    // own green and blue gamma whatever that copy writes.
    const uint8_t greenGamma = r.greenGamma;
    const uint8_t blueGamma = r.blueGamma;
    UnitBoxFields::copyParameterFields(r, *p);
    // Here the brightness is taken as given and only the red gamma counts.
    r.screen_brightness = p->screen_brightness;
    r.greenGamma = greenGamma;
    r.blueGamma = blueGamma;
    r.grayLevel = p->grayLevel;
    r.moduleWidth = p->moduleWidth;
    r.moduleHeight = p->moduleHeight;
    r.DisplayColor1 = p->DisplayColor1;
    r.DisplayColor2 = p->DisplayColor2;
    r.DisplayColor3 = p->DisplayColor3;
    r.DisplayColor4 = p->DisplayColor4;
    // The fourth colour follows the display colours, whatever the record said.
    r.screen_have_four_color = ColorOrderTable::fourColorCode(p->DisplayColor4);
    setStep4ColorData({{r.DisplayColor1, r.DisplayColor2, r.DisplayColor3, r.DisplayColor4}});
}
