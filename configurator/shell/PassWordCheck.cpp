/*
 * Asks for a password in an application-modal dialog and compares the entry with the one given at
 * construction. The outcome is the dialog's result: a match accepts, Cancel closes with a
 * rejection, and a wrong entry shows a message and leaves the dialog open for another try. A
 * player name can be added, which reveals a row above the password and raises the least size of
 * the window.
 */
#include "PassWordCheck.h"

#include "FormParts.h"
#include "WindowPlacement.h"

#include <QEvent>
#include <QFont>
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

// m_frame and m_nameRow are parents of widgets initialised after them, so their member
// declarations must come first. As the dialog has no parent, Qt does not delete it along with
// another window; its creator has to.
PassWordCheck::PassWordCheck(QWidget* /*parent: the dialog is made without one*/, const QString& password)
    : QDialog(nullptr)
    , m_frame(FormParts::named<QWidget>(this, QStringLiteral("widget")))
    , m_passwordCaption(FormParts::named<QLabel>(m_frame, QStringLiteral("label")))
    , m_passwordEdit(FormParts::named<QLineEdit>(m_frame, QStringLiteral("editPwd")))
    , m_okButton(FormParts::named<QPushButton>(m_frame, QStringLiteral("btnOK")))
    , m_cancelButton(FormParts::named<QPushButton>(m_frame, QStringLiteral("btnCancel")))
    , m_nameRow(new QWidget(this))
    , m_nameCaption(FormParts::named<QLabel>(m_nameRow, QStringLiteral("label_2")))
    , m_nameLabel(FormParts::named<QLabel>(m_nameRow, QStringLiteral("labelPlayerName")))
    , m_password(password)
{
    setObjectName("PassWordCluts");
    setFont(QFont(QStringLiteral("宋体"), 10));
    // The caption beside the box, the buttons under the box.
    auto* layout = new QGridLayout(m_frame);
    layout->addWidget(m_passwordCaption, 0, 0);
    layout->addWidget(m_passwordEdit, 0, 1, 1, 2);
    layout->addWidget(m_okButton, 1, 1);
    layout->addWidget(m_cancelButton, 1, 2);
    // The box's name, when it is given, in a row above the frame.
    auto* nameRow = new QHBoxLayout(m_nameRow);
    nameRow->setContentsMargins(10, 10, 10, 0);
    nameRow->addWidget(m_nameCaption);
    nameRow->addWidget(m_nameLabel, 1);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_nameRow);
    column->addWidget(m_frame, 1);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_nameRow->hide();
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_okButton->setDefault(true);
    retranslate();
    // Runs after retranslate because the needed size depends on the texts.
    fitTo(kPlainSize);
    connect(m_okButton, &QPushButton::clicked, this, &PassWordCheck::slotBtnOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &PassWordCheck::slotBtnCancelClicked);
    setWindowModality(Qt::ApplicationModal);
}

void PassWordCheck::setPlayerName(const QString& name)
{
    m_nameLabel->setText(name);
    // A hidden row takes no space in the layout, so it is shown before the size is worked out.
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
    // With an empty m_password any entry is accepted. With 12 as the password, typing 12 accepts,
    // an empty field gets the first message and 13 gets the second.
    if (m_password.isEmpty() || typed == m_password)
        accept();
    else if (typed.isEmpty())
        refuse(tr("Password cannot be empty!"));
    else
        refuse(tr("Password mistake!"));
}

void PassWordCheck::slotBtnCancelClicked()
{
    // Closing a visible QDialog rejects it, so exec() returns Rejected.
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
    setWindowTitle(tr("Password Window"));
    m_passwordCaption->setText(tr("Password:"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
    m_nameCaption->setText(tr("PlayerName:"));
}

#include "moc_PassWordCheck.cpp"
