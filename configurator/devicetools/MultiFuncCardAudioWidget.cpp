/*
 * Shows a card's audio state as a start or stop icon and sends the switch command when one of the
 * two buttons is clicked. Both buttons share one slot, which tells them apart by the signal's
 * sender, asks the hub's card manager to send the new state and then sets the icon. The card
 * dialog sets the same icon when a card is selected or answers, and enables or disables the whole
 * group.
 */
#include "MultiFuncCardAudioWidget.h"

#include "AuxBoard.h"
#include "BrightnessResources.h"
#include "CentralHub.h"
#include "MultiFuncCardAudioWidgetForm.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

MultiFuncCardAudioWidget::MultiFuncCardAudioWidget(QWidget* parent)
    : QWidget(parent)
    , m_form(std::make_unique<MultiFuncCardAudioWidgetForm>())
    , m_hub(CentralHub::instance())
{
    initBrightnessResources();
    // Creates the widgets the form points to, so it has to run before the icon is set and the
    // buttons are connected.
    m_form->setupUi(this);
    setFuncCardAudioStatus(0, false);
    connect(m_form->pBtn_MFC_Open, &QPushButton::clicked, this, &MultiFuncCardAudioWidget::slotSetAudioSetting);
    connect(m_form->pBtn_MFC_Close, &QPushButton::clicked, this, &MultiFuncCardAudioWidget::slotSetAudioSetting);
}

MultiFuncCardAudioWidget::~MultiFuncCardAudioWidget() = default;

void MultiFuncCardAudioWidget::setFuncCardAudioStatus(int, bool on)
{
    m_form->MFCAudioStatus->setPixmap(QPixmap(on ? QStringLiteral(":images/start.png") : QStringLiteral(":images/stop.png")));
}

void MultiFuncCardAudioWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QWidget::changeEvent(event);
}

void MultiFuncCardAudioWidget::setWidgetEnabled(bool enabled)
{
    m_form->groupBox_MultiFuncCard->setEnabled(enabled);
}

// The icon follows the button once sent; the card's answer settles it.
void MultiFuncCardAudioWidget::slotSetAudioSetting()
{
    // sender() is null when the slot is called directly instead of by a signal, so such a call
    // sends nothing.
    const QObject* button = sender();
    if (button != m_form->pBtn_MFC_Open && button != m_form->pBtn_MFC_Close)
        return;
    const bool on = button == m_form->pBtn_MFC_Open;
    AuxBoard* board = m_hub->getMultiFuncCardManager();
    // Refused while a firmware update runs, and said why: then the icon stays.
    const bool refused = board->firmwareUpdateRuns();
    board->prepareSendCMD(FuncCardAudioState, on ? 1 : 0, 0, nullptr);
    if (!refused)
        setFuncCardAudioStatus(0, on);
}

#include "moc_MultiFuncCardAudioWidget.cpp"
