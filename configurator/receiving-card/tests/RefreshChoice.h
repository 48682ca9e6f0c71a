#pragma once

#include "AcceptorSettingPanel.h"
#include "SelectedScreenSettingForm.h"

#include <QComboBox>

// Chooses a refresh mode, grey level and clock whose refresh, as a send computes
// it, lies below 120 (low) or at 120 and above; false when no choice gives one.
inline bool chooseRefresh(AcceptorSettingPanel& panel, bool low)
{
    const SelectedScreenSettingForm& ui = panel.form();
    for (int mode = 0; mode < ui.comboxRefresh->count(); ++mode) {
        ui.comboxRefresh->setCurrentIndex(mode);
        for (int grey = 0; grey < ui.GrayLevelComboBox->count(); ++grey) {
            ui.GrayLevelComboBox->setCurrentIndex(grey);
            for (int clock = 0; clock < ui.ClkFreqComboBox->count(); ++clock) {
                ui.ClkFreqComboBox->setCurrentIndex(clock);
                // What a send does first: the record from the panel, the load size.
                panel.setParaFromUI();
                panel.slotLoadSizeChange();
                if ((panel.slotLoadSizeChange(0) < 120) == low)
                    return true;
            }
        }
    }
    return false;
}
