/*
 * Lets the user pick a removable drive together with a backup mode, or a recording to export to
 * it; the dialog itself copies nothing. The constructor builds the form, connects it, lists the
 * drives already present and then adapts the form to the mode. Later arrivals and removals from
 * DriveWatch update m_usbDisks and the combo box together. A change of selection in the combo box
 * updates m_currentDisk, which OK requires to have a path, while the export button is passed on as
 * a signal.
 */
#include "Externaldisk.h"

#include "DriveWatch.h"
#include "IDialogs.h"
#include "IDriveList.h"
#include "archive/DataFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QToolButton>

#include <algorithm>

namespace {

// The position in this table is both the item's index and the value backupMode returns, so
// reordering changes the meaning of the result. The entries are only marked for translation here;
// tr is applied when they are shown.
const char* const kModeTexts[] = {QT_TRANSLATE_NOOP("Externaldisk", "Update Program"),
                                  QT_TRANSLATE_NOOP("Externaldisk", "Update Project"),
                                  QT_TRANSLATE_NOOP("Externaldisk", "Spots Program")};

// A row of the form: its container, its label and the container's layout.
QHBoxLayout* addRow(QGridLayout* grid, int row, QWidget*& container, const QString& name, QLabel*& label)
{
    // Created without a parent: adding it to the grid, which is already the dialog's layout, hands
    // it over to the dialog. Callers append their own widgets to the returned layout, after the
    // label.
    container = new QWidget;
    container->setObjectName(name);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(container);
    layout->addWidget(label);
    grid->addWidget(container, row, 0);
    return layout;
}

// Creation time; where the file system keeps none, the last status change.
QDateTime createdAt(const QFileInfo& file)
{
    const QDateTime birth = file.birthTime();
    return birth.isValid() ? birth : file.metadataChangeTime();
}

} // namespace

Externaldisk::Externaldisk(const QString& mode, const IDriveList& drives, dialogs::IDialogs& dialogs,
                           const QString& mountTable, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
{
    buildForm();
    connect(btnOk, &QPushButton::clicked, this, &Externaldisk::slotBtnOkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &Externaldisk::slotBtnCancelClicked);
    // An emptied combo box reports index -1, whose item text is empty; that matches no drive, so
    // the current path is cleared. The connection has to exist before drives are added, or the
    // first selection would be missed.
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotUSBIndexChanged(comboBox->itemText(index)); });
    connect(checkBox_updateTime, &QCheckBox::stateChanged, this, &Externaldisk::slotUpTimeStateChage);

    // buildForm has already called setTexts, but the combo box was empty then, so the items get
    // their first texts here.
    for (int value = 0; value < 3; ++value)
        comboBox_mode->addItem(tr(kModeTexts[value]), value);
    comboBox_mode->setCurrentIndex(1);

    const QDateTime now = QDateTime::currentDateTime();
    dateTimeEdit->setMinimumDateTime(now);
    // Proposes a time five minutes (300 s) ahead; it stays until the check box is toggled or the
    // backup mode replaces it.
    dateTimeEdit->setDateTime(now.addSecs(300));
    checkBox_updateTime->setChecked(false);
    // The box starts unchecked, so setChecked(false) changes nothing and sends no signal; the row
    // has to be disabled explicitly.
    widget_checkTime->setEnabled(false);

    m_watch = new DriveWatch(drives, mountTable, this);
    // Drives present at the start are listed without usbDiskArrived, since nothing can be
    // connected to this dialog's signals during its construction.
    for (const RemovableDrive& drive : m_watch->drives()) {
        qDebug() << "U Disk OK:" << drive.path;
        addUsbDisk(drive);
    }
    connect(m_watch, &DriveWatch::driveArrived, this, [this](const RemovableDrive& drive) {
        // The lists are updated before the signal goes out, so a receiver that asks hasUsbDisk
        // already sees the new drive. Removal below keeps the same order.
        addUsbDisk(drive);
        qDebug() << "this->USBDisk Path =" << drive.path;
        emit usbDiskArrived(drive.path);
    });
    connect(m_watch, &DriveWatch::driveRemoved, this, [this](const QString& path) {
        qDebug() << "USB_Removed";
        removeUsbDisk(path);
        qDebug() << "this-delete is =" << path;
        emit usbDiskRemoved(path);
    });
    // Comes last because the mode overrides defaults set above, such as the proposed time.
    applyMode(mode);
}

Externaldisk::~Externaldisk() = default;

void Externaldisk::buildForm()
{
    resize(387, 145);
    auto* grid = new QGridLayout(this);
    QLabel* label = nullptr;

    QHBoxLayout* row = addRow(grid, 0, widget_backupMode, QStringLiteral("widget_backupMode"), label);
    // Each label is kept with its untranslated text, so that setTexts can translate it again after
    // a language change. The local pointer is reused for the next row.
    m_labels.append({label, QT_TR_NOOP("Backup Mode:")});
    comboBox_mode = new QComboBox(widget_backupMode);
    comboBox_mode->setObjectName(QStringLiteral("comboBox_mode"));
    comboBox_mode->setMinimumWidth(80);
    checkBox_updateTime = new QCheckBox(widget_backupMode);
    checkBox_updateTime->setObjectName(QStringLiteral("checkBox_updateTime"));
    row->addWidget(comboBox_mode);
    row->addStretch();
    row->addWidget(checkBox_updateTime);

    row = addRow(grid, 1, widget_drive, QStringLiteral("widget_drive"), label);
    m_labels.append({label, QT_TR_NOOP("Drive:")});
    comboBox = new QComboBox(widget_drive);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    row->addWidget(comboBox);

    row = addRow(grid, 2, widget_file, QStringLiteral("widget_file"), label);
    m_labels.append({label, QT_TR_NOOP("File select:")});
    lineEdit_selectFile = new QLineEdit(widget_file);
    lineEdit_selectFile->setObjectName(QStringLiteral("lineEdit_selectFile"));
    lineEdit_selectFile->setMinimumWidth(250);
    // Not editable by hand, so the shown path changes only through setExportFilePath and stays
    // equal to m_exportFile.
    lineEdit_selectFile->setReadOnly(true);
    pBtn_exportFile = new QToolButton(widget_file);
    pBtn_exportFile->setObjectName(QStringLiteral("pBtn_exportFile"));
    pBtn_exportFile->setText(QStringLiteral("..."));
    row->addWidget(lineEdit_selectFile);
    row->addWidget(pBtn_exportFile);

    row = addRow(grid, 3, widget_checkTime, QStringLiteral("widget_checkTime"), label);
    m_labels.append({label, QT_TR_NOOP("Verify Time:")});
    dateTimeEdit = new QDateTimeEdit(widget_checkTime);
    dateTimeEdit->setObjectName(QStringLiteral("dateTimeEdit"));
    row->addWidget(dateTimeEdit);

    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMaximumWidth(80);
    pBtn_export = new QPushButton(this);
    pBtn_export->setObjectName(QStringLiteral("pBtn_export"));
    pBtn_export->setMaximumWidth(80);
    buttons->addStretch();
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(pBtn_export);
    grid->addLayout(buttons, 4, 0);
    setTexts();
}

void Externaldisk::setTexts()
{
    setWindowTitle(tr("External Disk"));
    // The labels stand in a column as wide as the widest of them in the language shown.
    int column = 70;
    for (const auto& label : qAsConst(m_labels)) {
        auto* shown = static_cast<QLabel*>(label.first);
        shown->setText(tr(label.second));
        column = std::max(column, shown->sizeHint().width());
    }
    for (const auto& label : qAsConst(m_labels))
        static_cast<QLabel*>(label.first)->setFixedWidth(column);
    checkBox_updateTime->setText(tr("UpdateTime"));
    btnOk->setText(tr("OK"));
    btnCancel->setText(tr("Cancel"));
    pBtn_export->setText(tr("Export"));
    for (int i = 0; i < comboBox_mode->count(); ++i)
        comboBox_mode->setItemText(i, tr(kModeTexts[i]));
}

void Externaldisk::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QDialog::changeEvent(event);
}

void Externaldisk::applyMode(const QString& mode)
{
    // Export mode: the file row and the export button remain, starting with the newest recording.
    // Widgets hidden here, before the dialog is shown, stay hidden when it opens. A mode matching
    // neither name leaves the whole form visible.
    if (mode == QLatin1String("KV_P7")) {
        connect(pBtn_exportFile, &QToolButton::clicked, this, &Externaldisk::slotExportFileChanged);
        connect(pBtn_export, &QPushButton::clicked, this, &Externaldisk::signalExportKVP7FileToUSB);
        setExportFilePath(newestRecording(getOutputDirPath()));
        widget_backupMode->hide();
        widget_checkTime->hide();
        btnOk->hide();
        btnCancel->hide();
    } else if (mode == QLatin1String("KV_Backup")) {
        widget_checkTime->setEnabled(false);
        dateTimeEdit->setDateTime(QDateTime::currentDateTime());
        widget_file->hide();
        pBtn_export->hide();
    }
}

RemovableDrive Externaldisk::queryDiskSpace(const QString& path)
{
    // On failure the result still carries the path, with the sizes left at their defaults.
    RemovableDrive drive{path};
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady()) {
        qDebug() << "ERROR: the sizes of" << path << "cannot be read.";
        return drive;
    }
    drive.totalBytes = volume.bytesTotal();
    drive.freeBytes = volume.bytesFree();
    return drive;
}

void Externaldisk::addUsbDisk(const RemovableDrive& drive)
{
    // The path identifies a drive. A repeated arrival is ignored, since removeUsbDisk takes out a
    // single entry and a duplicate would stay behind.
    const bool known = std::any_of(m_usbDisks.cbegin(), m_usbDisks.cend(),
                                   [&drive](const UsbDisk& disk) { return disk.path == drive.path; });
    if (known)
        return;
    // Must precede addItem: the first item is selected at once, and slotUSBIndexChanged then looks
    // the drive up in this list. In the reverse order it would find nothing and clear the current
    // path.
    m_usbDisks.append({drive.path, UsbDisk::gib(drive.totalBytes), UsbDisk::gib(drive.freeBytes)});
    // The first item becomes current, which reaches slotUSBIndexChanged.
    comboBox->addItem(drive.path);
}

void Externaldisk::removeUsbDisk(const QString& path)
{
    const auto it = std::find_if(m_usbDisks.begin(), m_usbDisks.end(),
                                 [&path](const UsbDisk& disk) { return disk.path == path; });
    if (it == m_usbDisks.end())
        return;
    // Erased before the combo box item for a similar reason: removing the current item selects
    // another or none, and the slot must no longer find the removed drive.
    m_usbDisks.erase(it);
    const int index = comboBox->findText(path, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        comboBox->removeItem(index);
}

bool Externaldisk::hasUsbDisk() const
{
    return comboBox->count() > 0;
}

int Externaldisk::backupMode() const
{
    return comboBox_mode->currentData().toInt();
}

QString Externaldisk::exportFilePath() const
{
    return lineEdit_selectFile->text();
}

void Externaldisk::setExportFilePath(const QString& path)
{
    m_exportFile = path;
    lineEdit_selectFile->setText(path);
}

void Externaldisk::slotUSBIndexChanged(const QString& text)
{
    qDebug() << " this is test changed =" << text;
    const auto it = std::find_if(m_usbDisks.cbegin(), m_usbDisks.cend(),
                                 [&text](const UsbDisk& disk) { return disk.path == text; });
    if (it != m_usbDisks.cend())
        m_currentDisk = *it;
    else
        m_currentDisk.path.clear();
}

void Externaldisk::slotBtnOkClicked()
{
    if (!m_currentDisk.path.isEmpty()) {
        accept();
        return;
    }
    // Without a drive the dialog stays open, so the user can plug one in and press OK again.
    m_dialogs.information(this, tr("Zerur"), tr("Please insert the usb flash drive!"));
}

void Externaldisk::slotBtnCancelClicked()
{
    reject();
}

void Externaldisk::slotUpTimeStateChage()
{
    widget_checkTime->setEnabled(checkBox_updateTime->isChecked());
    // Toggling in either direction resets the time to now and discards a time entered before.
    dateTimeEdit->setDateTime(QDateTime::currentDateTime());
}

void Externaldisk::slotExportFileChanged()
{
    // Browsing starts beside the current file while it exists, otherwise in the output folder.
    const QString folder = QFileInfo::exists(m_exportFile) ? QFileInfo(m_exportFile).absolutePath() : getOutputDirPath();
    const QString chosen = m_dialogs.openFileName(nullptr, tr("Select File"), folder, tr("KV_P7 File (*.bp)"));
    // A cancelled choice is empty and keeps the earlier file.
    if (!chosen.isEmpty())
        setExportFilePath(chosen);
}

QString Externaldisk::newestRecording(const QString& folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.bp")}, QDir::Files, QDir::Unsorted);
    if (files.isEmpty())
        return QString();
    // The reference rises with each newer file. With recordings made three days and one day ago it
    // moves from ten years back to three days, then to one day, whichever is listed first or not,
    // and the latter is returned. The comparison is strict, so of two equal times the first listed
    // wins.
    QDateTime reference = QDateTime::currentDateTime().addYears(-10);
    QString newest;
    for (const QFileInfo& file : files) {
        const QDateTime created = createdAt(file);
        if (created > reference) {
            reference = created;
            newest = file.absoluteFilePath();
        }
    }
    // When no file is newer than ten years, the first one listed is taken, in no particular order,
    // so a folder with recordings never gives an empty path.
    return newest.isEmpty() ? files.first().absoluteFilePath() : newest;
}

#include "moc_Externaldisk.cpp"
