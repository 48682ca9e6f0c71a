#include "PassWordCheck.h"

#include "WindowPlacement.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize kPlainSize(260, 90);
const QSize kNamedSize(300, 125);

} // namespace

PassWordCheck::PassWordCheck(QWidget* /*parent: the dialog is made without one*/, const QString& password)
    : QDialog(nullptr)
    , m_frame(new QWidget(this))
    , m_passwordEdit(new QLineEdit(m_frame))
    , m_okButton(new QPushButton(m_frame))
    , m_cancelButton(new QPushButton(m_frame))
    , m_nameRow(new QWidget(this))
    , m_nameCaption(new QLabel(m_nameRow))
    , m_nameLabel(new QLabel(m_nameRow))
    , m_password(password)
{
    setObjectName("PassWordCluts");
    auto* layout = new QGridLayout(m_frame);
    layout->addWidget(m_passwordEdit, 0, 0, 1, 2);
    layout->addWidget(m_okButton, 1, 0);
    layout->addWidget(m_cancelButton, 1, 1);
    // The box's name, when it is given, in a row above the frame.
    auto* nameRow = new QHBoxLayout(m_nameRow);
    nameRow->setContentsMargins(10, 10, 10, 0);
    nameRow->addWidget(m_nameCaption);
    nameRow->addWidget(m_nameLabel, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_nameRow);
    column->addWidget(m_frame, 1);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_nameRow->hide();
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    retranslate();
    fitTo(kPlainSize);
    connect(m_okButton, &QPushButton::clicked, this, &PassWordCheck::slotBtnOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &PassWordCheck::slotBtnCancelClicked);
    setWindowModality(Qt::ApplicationModal);
}

void PassWordCheck::setPlayerName(const QString& name)
{
    m_nameLabel->setText(name);
    m_nameRow->show();
    fitTo(kNamedSize);
}

// Fixed at least at the given size, larger where a long name or the language's
// texts need it.
void PassWordCheck::fitTo(QSize least)
{
    WindowPlacement::fixSize(this, WindowPlacement::neededSize(this, least));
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
