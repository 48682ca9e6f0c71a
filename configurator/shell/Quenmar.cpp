#include "Quenmar.h"

#include "AuxBoard.h"
#include "CentralHub.h"
#include "MultiFuncCardDiaLog.h"
#include "PassWordInputBox.h"

Quenmar::Quenmar(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("Quenmar");
    setWindowTitle("QuenmarV5");
}

Quenmar::~Quenmar()
{
    delete m_multiFuncCardDialog;
}

void Quenmar::m_slotCheckFuncCardPassword()
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    show();
    raise();
    delete m_passwordBox;
    m_passwordBox = new PassWordInputBox(this, PasswordModeFunctionCard);
    connect(m_passwordBox, &PassWordInputBox::skipNext, this, &Quenmar::slotOpenMultiFuncCardPanel);
    m_passwordBox->clearInput();
    m_passwordBox->show();
}

void Quenmar::slotOpenMultiFuncCardPanel(PasswordMode mode)
{
    if (mode != PasswordModeFunctionCard)
        return;
    CentralHub* hub = CentralHub::instance();
    const WorkingMode workingMode = hub->getWorkingMode();
    if (!hub->getMultiFuncCardManager()) {
        hub->initFuncCardManager();
        hub->getMultiFuncCardManager()->setOldWorkingMode(workingMode);
    }
    if (m_multiFuncCardDialog) {
        hub->setWorkingMode(WorkingAuxCard, hub->getMultiFuncCardManager()->getCurrentCommMode());
    } else {
        m_multiFuncCardDialog = new MultiFuncCardDiaLog;
        m_multiFuncCardDialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        m_multiFuncCardDialog->setWindowModality(Qt::ApplicationModal);
        m_multiFuncCardDialog->setFixedSize(m_multiFuncCardDialog->size());
    }
    m_multiFuncCardDialog->show();
    m_multiFuncCardDialog->raise();
}
