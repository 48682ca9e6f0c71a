#include "PassWordCheck.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

PassWordCheck::PassWordCheck(QWidget* /*parent: the dialog is made without one*/, const QString& password)
    : QDialog(nullptr)
    , m_frame(new QWidget(this))
    , m_passwordEdit(new QLineEdit(m_frame))
    , m_okButton(new QPushButton(m_frame))
    , m_cancelButton(new QPushButton(m_frame))
    , m_nameCaption(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_password(password)
{
    setObjectName("PassWordCluts");
    auto* layout = new QGridLayout(m_frame);
    layout->addWidget(m_passwordEdit, 0, 0, 1, 2);
    layout->addWidget(m_okButton, 1, 0);
    layout->addWidget(m_cancelButton, 1, 1);
    m_nameCaption->setGeometry(10, 10, 90, 20);
    m_nameLabel->setGeometry(100, 10, 190, 20);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_nameCaption->hide();
    m_nameLabel->hide();
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_frame->setGeometry(0, 0, 260, 90);
    setFixedSize(260, 90);
    retranslate();
    connect(m_okButton, &QPushButton::clicked, this, &PassWordCheck::slotBtnOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &PassWordCheck::slotBtnCancelClicked);
    setWindowModality(Qt::ApplicationModal);
}

void PassWordCheck::setPlayerName(const QString& name)
{
    m_nameLabel->setText(name);
    m_nameCaption->show();
    m_nameLabel->show();
    m_frame->setGeometry(0, 40, 260, 90);
    setFixedSize(300, 125);
}

void PassWordCheck::slotBtnOkClicked()
{
    const QString typed = m_passwordEdit->text();
    if (m_password.isEmpty() || typed == m_password)
        accept();
    else if (typed.isEmpty())
        refuse(tr("Password cannot be empty!"));
    else
        refuse(tr("Password mistake!"));
}

void PassWordCheck::slotBtnCancelClicked()
{
    close();
}

void PassWordCheck::refuse(const QString& text)
{
    QMessageBox::information(this, tr("Zerur"), text, tr("OK"));
}

void PassWordCheck::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PassWordCheck::retranslate()
{
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
    m_nameCaption->setText(tr("PlayerName:"));
}

#include "moc_PassWordCheck.cpp"
