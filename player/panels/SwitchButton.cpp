/*
 * Keeps a status number in step with the button's checked state, whether a click or a call changes
 * it.
 */
#include "SwitchButton.h"

#include "PanelResources.h"

SwitchButton::SwitchButton(QWidget* parent)
    : QPushButton(parent)
{
    ensurePanelResources();
    setCheckable(true);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    resize(50, 16);
    setStyleSheet(QStringLiteral(
        "QPushButton{border:none;background:rgba(0,0,0,0);image: url(:/main_page/images/Switch-off.png);}"
        "QPushButton:hover{background:rgba(0,0,0,0);image: url(:/main_page/images/Switch-off_hover.png);}"
        "QPushButton:checked{background:rgba(0,0,0,0);image: url(:/main_page/images/Switch-on.png);}"
        "QPushButton:checked:hover{background:rgba(0,0,0,0);image: url(:/main_page/images/Switch-on_hover.png);}"));
    // Qt emits clicked for a click but not from setChecked, so loading a value never runs the
    // slot.
    connect(this, &QPushButton::clicked, this, &SwitchButton::m_slotStatusChanged);
}

void SwitchButton::setChecked(bool on)
{
    status_ = on ? 1 : 0;
    QPushButton::setChecked(on);
}

void SwitchButton::m_slotStatusChanged()
{
    // The status leads: it is flipped first, then the checked state is set from it.
    status_ = status_ == 0 ? 1 : 0;
    QPushButton::setChecked(status_ == 1);
    emit m_signalStatusChanged(status_);
}

#include "moc_SwitchButton.cpp"
