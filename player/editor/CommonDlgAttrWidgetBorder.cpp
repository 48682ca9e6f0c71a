// The "Border" tab of the window attribute editor and the window's two colour fields.
#include "CommonDlgAttrWidget.h"

#include "IDialogs.h"
#include "lineEditControl.h"
#include "records/WindowData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

// Sets only the enabled state, leaving every stored value as it was. With on true, style 0 and
// effect 3, the colour and both widths can be edited while effect and speed are locked; style 2
// with effect 0 unlocks the effect but not the speed.
void CommonDlgAttrWidget::showBorderSwitches(bool on, int style, int effect)
{
    for (QWidget* control : std::initializer_list<QWidget*>{ui.widget_borderStyle, ui.lineEdit_borderColor,
                                                            ui.widget_borderLeft, ui.widget_borderTop})
        control->setEnabled(on);
    // A plain border has no effect, and a fixed one no speed.
    ui.widget_borderEffect->setEnabled(on && style != 0);
    ui.widget_borderSpeed->setEnabled(on && style != 0 && effect != 0);
}

void CommonDlgAttrWidget::slotEnableBorderSetting(int state)
{
    const bool on = state != Qt::Unchecked;
    // The record wins over the combo boxes; they decide only when no window is loaded.
    const int style = m_windowData ? m_windowData->BorderType : ui.comboBox_borderStyle->currentData().toInt();
    const int effect = m_windowData ? m_windowData->BorderStyle_ : ui.comboBox_borderEffect->currentData().toInt();
    showBorderSwitches(on, style, effect);
    if (!m_windowData)
        return;
    m_windowData->bBackBorder = on;
    applyMaterialChange();
}

void CommonDlgAttrWidget::slotBorderStyleChanged(int)
{
    // The stored style is the item's data, not its position, so the slot ignores the index it
    // receives.
    const int style = ui.comboBox_borderStyle->currentData().toInt();
    ui.lineEdit_borderColor->setVisible(style == 0);
    if (!m_windowData)
        return;
    m_windowData->BorderType = style;
    // The picture path is derived from the style, so both are stored together and stay in step.
    m_windowData->strBorderPath = borderPicturePath(style).toStdString();
    showBorderSwitches(ui.checkBox_enableBorder->isChecked(), style, m_windowData->BorderStyle_);
    applyMaterialChange();
}

void CommonDlgAttrWidget::slotBorderEffectChanged(int)
{
    if (!m_windowData)
        return;
    // Stored before the switches are refreshed, because they read the effect back from the record.
    m_windowData->BorderStyle_ = ui.comboBox_borderEffect->currentData().toInt();
    showBorderSwitches(ui.checkBox_enableBorder->isChecked(), m_windowData->BorderType, m_windowData->BorderStyle_);
    applyMaterialChange();
}

void CommonDlgAttrWidget::slotBorderLeftChanged(int value)
{
    setBorderValue(&WindowData::BorderWidth, value);
}

void CommonDlgAttrWidget::slotBorderTopChanged(int value)
{
    setBorderValue(&WindowData::BorderHeight, value);
}

void CommonDlgAttrWidget::slotBorderSpeedChanged(int value)
{
    setBorderValue(&WindowData::BorderSpeed, value);
}

// The member pointer lets the three spin boxes share one setter. Without a window only the store
// is skipped.
void CommonDlgAttrWidget::setBorderValue(int WindowData::*field, int value)
{
    if (m_windowData)
        m_windowData->*field = value;
    applyMaterialChange();
}

void CommonDlgAttrWidget::slotWindowsColorChange(QPoint)
{
    // One slot serves several colour fields, and sender() tells them apart, so it has to be
    // reached through a signal.
    auto* field = qobject_cast<lineEditControl*>(sender());
    // The text colour fields belong to the material settings.
    if (field != ui.lineEdit_backColor && field != ui.lineEdit_borderColor) {
        pickTextColour(field);
        return;
    }
    const QColor chosen = m_dialogs->color(nullptr, QString(), QColor::fromRgba(field->color()));
    // An invalid colour leaves field, record and save flag untouched.
    if (!chosen.isValid())
        return;
    // Forces full opacity: pure red becomes 0xFFFF0000.
    const QRgb colour = chosen.rgb() | 0xFF000000u;
    field->setColor(colour);
    // The record keeps the same 32 bits in a signed int, so opaque black, 0xFF000000, is stored as
    // -16777216. Casting back to QRgb restores it.
    if (m_windowData) {
        (field == ui.lineEdit_backColor ? m_windowData->BackColor : m_windowData->BorderColor) =
            static_cast<int>(colour);
        emit changeSaveFlag();
    }
    selectOnCurrentView();
}
