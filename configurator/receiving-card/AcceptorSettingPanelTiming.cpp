// The panel's grey-level and timing figures, read from its widgets and worked out
// by GreyTiming.
#include "AcceptorSettingPanel.h"

#include "GreyTiming.h"
#include "MediaCrate.h"
#include "ScanTypeCatalogue.h"

#include <QComboBox>
#include <QSpinBox>

quint16 AcceptorSettingPanel::getGrayFieldCode() const
{
    return GreyTiming::grayFieldCode(ui.comboxGrayMode->currentIndex(), ui.GrayLevelComboBox->currentIndex());
}

// A scan type without an id of its own stands for the usual wiring of its scan mode.
uchar AcceptorSettingPanel::getLineHeight() const
{
    int id = ScanTypeCatalogue::scanTypeId(ui.comBox_lineType->currentText()) & 0xFF;
    if (id == 0)
        id = GreyTiming::lineHeightIdOfLines(getScanLineCount());
    uchar height = 0;
    MediaCrate::getlineHeightForW1(uchar(id), height);
    return height;
}

int AcceptorSettingPanel::getRefreshRateW1(int grey) const
{
    const quint16 widthClass = GreyTiming::widthClass(ui.spinBoxScreenWidth->text().toUShort());
    return GreyTiming::refreshRateW1(w1ClockIndex(), quint16(grey), widthClass, getLineHeight());
}

bool AcceptorSettingPanel::checkTimingW1(quint16 widthClass, uchar groups) const
{
    return GreyTiming::checkTimingW1(w1ClockIndex(), widthClass, groups, getGrayFieldCode(), getScanLineCount());
}
