#include "GuardTray.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>

namespace {

const QString kTrayImage = QStringLiteral(":/images/tray.png");
const QString kProgramName = QStringLiteral("OrvexaDeamonV5");
constexpr int kBalloonMs = 5000;

} // namespace

GuardTray::GuardTray(QObject* parent)
    : QObject(parent), trayIcon_(new QSystemTrayIcon(this)), menu_(new QMenu), exitAction_(new QAction(this))
{
    trayIcon_->setIcon(QIcon(kTrayImage));
    trayIcon_->setToolTip(kProgramName);
    trayIcon_->setVisible(true);
    trayIcon_->showMessage(kProgramName, tr("The Orvexa Process Monitor"), QSystemTrayIcon::Information, kBalloonMs);

    exitAction_->setText(tr("Exit (&Q)"));
    connect(exitAction_, &QAction::triggered, qApp, &QCoreApplication::quit);
    menu_->addAction(exitAction_);
    menu_->hide();
    trayIcon_->setContextMenu(menu_);
}

GuardTray::~GuardTray()
{
    // The icon goes first: it does not own its context menu, and its tray (the
    // desktop's, over D-Bus) is served from that menu until the icon is gone. The
    // menu has no QObject parent: QMenu wants a widget one.
    delete trayIcon_;
    delete menu_;
}

void GuardTray::tellNotWritten(const QString& path, const QString& error)
{
    auto* box = new QMessageBox(QMessageBox::Warning, kProgramName, tr("Cannot write file %1:\n%2.").arg(path, error));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void GuardTray::reLoadIcon()
{
    reloadIconImage();
    trayIcon_->setVisible(true);
}

void GuardTray::reloadIconImage()
{
    trayIcon_->setIcon(QIcon(kTrayImage));
}

#include "moc_GuardTray.cpp"
