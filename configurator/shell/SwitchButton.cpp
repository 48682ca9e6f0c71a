/*
 * Keeps a 0/1 state beside the button's checked flag, from which the style sheet picks the
 * picture.
 */
#include "SwitchButton.h"

#include "ConfiguratorWidgetResources.h"

SwitchButton::SwitchButton(QWidget* parent)
    : QPushButton(parent)
{
    initConfiguratorWidgetResources();
    setCheckable(true);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(50, 16);
    setStyleSheet("QPushButton{border:none;background:rgba(0,0,0,0);image: url(:/images/Switch-off.png);}"
                  "QPushButton:hover{background:rgba(0,0,0,0);image: url(:/images//Switch-off_hover.png);}"
                  "QPushButton:checked{background:rgba(0,0,0,0);image: url(:/images//Switch-on.png);}"
                  "QPushButton:checked:hover{background:rgba(0,0,0,0);image: url(:/images//Switch-on_hover.png);}");
    connect(this, &QPushButton::clicked, this, &SwitchButton::m_slotStatusChanged);
}

void SwitchButton::m_slotStatusChanged()
{
    m_state = m_state == 0 ? 1 : 0;
    // Qt has toggled the flag before clicked arrives; setting it from m_state keeps the two equal,
    // also when the slot is called directly. setChecked emits no clicked, so nothing recurses.
    setChecked(m_state == 1);
    emit m_signalStatusChanged(m_state);
}

#include "moc_SwitchButton.cpp"
