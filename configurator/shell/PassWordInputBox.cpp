/*
 * Turns a typed code into one emission of skipNext, wired to its receiver at the last moment.
 * checkInputs has accessTargetFor judge the text for the box's mode, then asks the shared
 * accessRouter to connect skipNext to the target, and only then emits. The router is one static
 * object for every box, so it has to be installed with setRouter before a try for routed targets
 * to be reached.
 */
#include "PassWordInputBox.h"

#include "ConfiguratorWidgetResources.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {
PassWordInputBox::Router accessRouter;
}

void PassWordInputBox::setRouter(Router router)
{
    accessRouter = std::move(router);
}

PassWordInputBox::PassWordInputBox(QWidget* parent, PasswordMode mode)
    : QDialog(parent)
    , m_mode(mode)
    , m_lineEdit(new QLineEdit(this))
    , m_confirmButton(new QPushButton(this))
    , m_label(new QLabel(this))
{
    initConfiguratorWidgetResources();
    setObjectName("PassWordInputBox");
    setFont(QFont("宋体", 10));
    m_lineEdit->setGeometry(90, 10, 161, 31);
    m_label->setGeometry(20, 20, 71, 20);
    m_confirmButton->setGeometry(170, 50, 75, 31);
    setWindowIcon(QIcon(":images/logo.png"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    m_lineEdit->setEchoMode(QLineEdit::Password);
    m_lineEdit->setStyleSheet("lineedit-password-character: 42");
    setModal(true);
    retranslate();
    connect(m_confirmButton, &QPushButton::clicked, this, &PassWordInputBox::checkInputs);
    setFixedSize(264, 89);
}

void PassWordInputBox::clearInput()
{
    m_lineEdit->clear();
}

void PassWordInputBox::checkInputs()
{
    m_accepted = false;
    // Routes of an earlier try go first; otherwise a second right code would add a second
    // connection and run its receiver twice. Connections made by the creator are not in m_routes
    // and stay.
    dropRoutes();
    QSettings settings;
    const AccessTarget target = accessTargetFor(m_mode, m_lineEdit->text(), AccessCodes::fromSettings(settings));
    if (target != AccessTarget::Refused) {
        // For CreatorOwn the creator has made its own connection to skipNext, so no route is
        // added.
        if (accessRouter && target != AccessTarget::CreatorOwn)
            m_routes.append(accessRouter(this, target));
        m_accepted = true;
    }
    if (m_accepted) {
        hide();
        emit skipNext(m_mode);
        return;
    }
    // The message blocks until it is dismissed; the input is emptied after that.
    QMessageBox::information(this, tr("hint"), tr("Your Password is wrong !"), tr("OK"));
    clearInput();
}

void PassWordInputBox::dropRoutes()
{
    for (const QMetaObject::Connection& route : qAsConst(m_routes))
        disconnect(route);
    m_routes.clear();
}

void PassWordInputBox::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the box alive and merely hidden, so it can be shown again; text
    // typed so far stays until clearInput.
    event->ignore();
    hide();
}

void PassWordInputBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PassWordInputBox::retranslate()
{
    setWindowTitle(tr("Password Window"));
    m_label->setText(tr("Password:"));
    m_confirmButton->setText(tr("Confirm"));
}

#include "moc_PassWordInputBox.cpp"
