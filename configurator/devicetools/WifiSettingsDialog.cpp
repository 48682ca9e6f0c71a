/*
 * Turns the WiFi form into a dialog. A derived dialog calls setupWifi for the fields and
 * addButtons for the closing row, and its "Ok" slot passes a reason to acceptUnless, which decides
 * whether the dialog closes.
 */
#include "WifiSettingsDialog.h"

#include "IDialogs.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

WifiSettingsDialog::WifiSettingsDialog(dialogs::IDialogs& dialogs)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
{
}

void WifiSettingsDialog::setupWifi(QWidget* parent, QVBoxLayout* layout, const QStringList& keyTypes)
{
    m_wifi.setupUi(parent, layout, keyTypes);
    // The check boxes exist only after setupUi. stateChanged comes on a change alone, so setting a
    // box to the state it already has enables or disables nothing; the derived dialog must set the
    // first state of the tabs and the address frame itself.
    connect(m_wifi.checkBox_enabled, &QCheckBox::stateChanged, this, &WifiSettingsDialog::slotWiFiStateChange);
    connect(m_wifi.checkBox_auto_ip, &QCheckBox::stateChanged, this, &WifiSettingsDialog::slotAutoIpStateChange);
}

void WifiSettingsDialog::addButtons(QVBoxLayout* layout)
{
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &WifiSettingsDialog::slotBtnOkClicked);
    connect(cancel, &QPushButton::clicked, this, &WifiSettingsDialog::slotBtnCancelClicked);
}

void WifiSettingsDialog::acceptUnless(const QString& refusal)
{
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    m_dialogs.information(nullptr, tr("Zerur"), refusal);
}

void WifiSettingsDialog::slotBtnCancelClicked()
{
    close();
}

void WifiSettingsDialog::slotWiFiStateChange(int state)
{
    m_wifi.tabWidget->setEnabled(state != Qt::Unchecked);
}

void WifiSettingsDialog::slotAutoIpStateChange(int state)
{
    // The other way round from the WiFi switch: checking this box disables the fields below it.
    m_wifi.frame_ip->setEnabled(state == Qt::Unchecked);
}

#include "moc_WifiSettingsDialog.cpp"
