/*
 * Asks for a new device name and hands it back as text. The caller fills the fields with
 * setDeviceInfo() and reads getNewName() once the dialog is accepted. OK passes through
 * slotCheckNewName(), so accept() is reached only with a non-empty text, while Cancel rejects
 * directly.
 */
#include "RenameDialog.h"

#include "PopupDialog.h"
#include "RenameDialogForm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

RenameDialog::RenameDialog(QWidget* parent)
    : QDialog(parent)
    , m_form(std::make_unique<RenameDialogForm>())
{
    m_form->setupUi(this);
    connect(m_form->pBtn_ok, &QPushButton::clicked, this, &RenameDialog::slotCheckNewName);
    connect(m_form->pBtn_cancel, &QPushButton::clicked, this, &RenameDialog::reject);
}

// Defined here, where RenameDialogForm is a complete type, as unique_ptr needs to delete it.
RenameDialog::~RenameDialog() = default;

void RenameDialog::setDeviceInfo(const QString& mac, const QString& oldName)
{
    m_form->label_devMac->setText(mac);
    m_form->lineEdit_oldName->setText(oldName);
    // The old name is only a placeholder: text() stays empty until something is typed, so pressing
    // OK at once is refused.
    m_form->lineEdit_newName->setPlaceholderText(oldName);
    m_form->lineEdit_newName->clear();
}

QString RenameDialog::getNewName() const
{
    return m_form->lineEdit_newName->text();
}

// The card dialog keeps this one from one rename to the next: a new language renews its texts.
void RenameDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QDialog::changeEvent(event);
}

void RenameDialog::slotCheckNewName()
{
    if (!getNewName().isEmpty()) {
        accept();
        return;
    }
    PopupDialog popup(this);
    popup.setButtonMode(1);
    popup.setTitle(tr("Input error"));
    popup.setContent(tr("The Device name can not be empty, please input again!"));
    popup.exec();
}

#include "moc_RenameDialog.cpp"
