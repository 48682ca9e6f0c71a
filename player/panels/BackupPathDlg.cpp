/*
 * Collects a parent folder, a name and a prefix, then turns them into a new folder on request. The
 * work is split in two: OK only checks the parent, while backupFolderPath() later searches for an
 * unused name and creates the folder. The line edits hold the only state between these steps, so
 * the result follows whatever they contain at the time of the call.
 */
#include "BackupPathDlg.h"

#include "PanelResources.h"
#include "archive/DesktopFolder.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

namespace {

// Limits the search to the suffixes 0 to 99.
constexpr int kNumberedTries = 100;

// Accepts either kind of separator at the end, so none is doubled. On Windows "D:/logs" becomes
// "D:\logs\". The path must not be empty, since that would turn into a lone separator, the root;
// both callers test for this.
QString withTrailingSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QLatin1Char('/');
    return QDir::toNativeSeparators(path);
}

} // namespace

BackupPathDlg::BackupPathDlg(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    setTexts();
    setPlayerWindowIcon(this);
    lineEdit_backupPath->setText(getDesktopPath());
    lineEdit_backupName->setText(QStringLiteral("KVDataBackup"));
    lineEdit_prefix->setText(QStringLiteral("new_"));
    connect(pBtn_selectPath, &QToolButton::clicked, this, &BackupPathDlg::slotSelectBackupPath);
    connect(pBtn_ok, &QPushButton::clicked, this, &BackupPathDlg::slotOKBtnCliced);
    connect(pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BackupPathDlg::buildForm()
{
    setObjectName(QStringLiteral("BackupPathDlg"));
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    label_backupPath = new QLabel(this);
    label_backupPath->setObjectName(QStringLiteral("label_backupPath"));
    gridLayout->addWidget(label_backupPath, 0, 0);
    lineEdit_backupPath = new QLineEdit(this);
    lineEdit_backupPath->setObjectName(QStringLiteral("lineEdit_backupPath"));
    gridLayout->addWidget(lineEdit_backupPath, 0, 1, 1, 3);
    pBtn_selectPath = new QToolButton(this);
    pBtn_selectPath->setObjectName(QStringLiteral("pBtn_selectPath"));
    gridLayout->addWidget(pBtn_selectPath, 0, 5);

    label_backupName = new QLabel(this);
    label_backupName->setObjectName(QStringLiteral("label_backupName"));
    gridLayout->addWidget(label_backupName, 1, 0);
    lineEdit_backupName = new QLineEdit(this);
    lineEdit_backupName->setObjectName(QStringLiteral("lineEdit_backupName"));
    gridLayout->addWidget(lineEdit_backupName, 1, 1, 1, 3);

    label_info = new QLabel(this);
    label_info->setObjectName(QStringLiteral("label_info"));
    gridLayout->addWidget(label_info, 2, 0, 1, 4);
    lineEdit_prefix = new QLineEdit(this);
    lineEdit_prefix->setObjectName(QStringLiteral("lineEdit_prefix"));
    gridLayout->addWidget(lineEdit_prefix, 2, 5);

    gridLayout->addItem(new QSpacerItem(204, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0, 1, 3);
    pBtn_ok = new QPushButton(this);
    pBtn_ok->setObjectName(QStringLiteral("pBtn_ok"));
    pBtn_ok->setMaximumWidth(80);
    gridLayout->addWidget(pBtn_ok, 4, 3);
    pBtn_cancel = new QPushButton(this);
    pBtn_cancel->setObjectName(QStringLiteral("pBtn_cancel"));
    pBtn_cancel->setMaximumWidth(80);
    gridLayout->addWidget(pBtn_cancel, 4, 5);
}

// Runs again on a language change. The fixed size is worked out last because the minimum size
// depends on the texts just set.
void BackupPathDlg::setTexts()
{
    setWindowTitle(tr("Backup Folder"));
    label_backupPath->setText(tr("Backup Path:"));
    pBtn_selectPath->setText(tr("..."));
    label_backupName->setText(tr("Backup Name:"));
    label_info->setText(tr("When the file name is same as the existing file,\nplease add prefix to avoid repetition:"));
    pBtn_ok->setText(tr("OK"));
    pBtn_cancel->setText(tr("Cancel"));
    // Its own size, or larger where the texts of the language shown need it.
    setFixedSize(QSize(387, 160).expandedTo(minimumSizeHint()));
}

void BackupPathDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QDialog::changeEvent(event);
}

// A cancelled chooser returns an empty string, and the field then keeps its text. A chosen folder
// gets its final separator here because the name is later appended directly to it.
void BackupPathDlg::slotSelectBackupPath()
{
    const QString chosen = dialogs_->existingDirectory(nullptr, tr("Select play log path:"), getDesktopPath());
    if (!chosen.isEmpty())
        lineEdit_backupPath->setText(withTrailingSeparator(chosen));
}

void BackupPathDlg::slotOKBtnCliced()
{
    // Only the parent folder must exist; an empty field is the working folder. The
    // desktop it starts on is made when the account has none yet.
    const QString parent = lineEdit_backupPath->text();
    // The second half is reached only if the folder is missing, and creates it only when the text
    // is exactly the desktop path. Any other missing parent brings the warning and leaves the
    // dialog open for correction.
    if (QDir(parent).exists() || (parent == getDesktopPath() && QDir().mkpath(parent)))
        accept();
    else
        dialogs_->warning(nullptr, tr("warning"), tr("The backup path is not existed,please amend!"),
                          dialogs::IDialogs::Button::Yes);
}

// Changes the disk although it is const, and each call that succeeds makes another folder. With
// the starting texts and none of the names in use, the first call makes KVDataBackup, the second
// new_KVDataBackup and the third new_KVDataBackup0. Call it once per backup and keep the result.
QString BackupPathDlg::backupFolderPath() const
{
    const QString name = freeBackupName();
    if (name.isEmpty())
        return {};
    const QString folder = withTrailingSeparator(name);
    // mkpath() also creates missing parents, and it reports success for a folder that already
    // exists, which is why an unused name is sought first.
    return QDir().mkpath(folder) ? folder : QString();
}

// Parent, prefix and name are put together as typed: a parent without a final
// separator runs into the name.
QString BackupPathDlg::freeBackupName() const
{
    const QString parent = lineEdit_backupPath->text();
    const QString name = lineEdit_backupName->text();
    const QString prefixed = parent + lineEdit_prefix->text() + name;
    // The plain name is preferred and the prefix is used only on a clash. Files count as clashes
    // too, not just folders. With an empty name the first candidate is the parent itself, so an
    // existing parent leads on to the prefix alone.
    for (const QString& candidate : {parent + name, prefixed}) {
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    // The number goes after the prefixed name, as in new_KVDataBackup0. With an empty prefix both
    // earlier candidates are the same, and numbering then starts from the plain name.
    for (int number = 0; number < kNumberedTries; ++number) {
        const QString candidate = prefixed + QString::number(number);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    // An empty result tells backupFolderPath() to create nothing.
    return {};
}

#include "moc_BackupPathDlg.cpp"
