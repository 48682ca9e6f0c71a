/*
 * Carries out the copy job chosen by the mode in a thread of its own and reaches the progress
 * window through signals. Both project jobs have the project packed, read the media paths from the
 * packed files whose names contain "source", and copy those media into "Resource"; the USB export
 * also copies the other packed files and writes a list file. The setters fill plain members that
 * the job reads without a lock, so they belong before start(). The state is atomic because the
 * cancel button writes it while the job runs.
 */
#include "PlayerBkPro.h"

#include "BackupProgressDialog.h"
#include "BlockFileCopy.h"
#include "CheckedSaveFile.h"
#include "ExportLedProjectFile.h"
#include "FolderRemoval.h"
#include "UsbDisk.h"
#include "archive/DataFolder.h"

#include <QDebug>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// File and folder names are later appended directly to the result, so it must end in a separator:
// on Windows "D:/out" becomes "D:\out\".
QString withTrailingSeparator(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// Packs the project into the folder; a failure shows later as nothing copied.
void packProject(const QString& folder, const QString& projectFile, int mode)
{
    EXPORT_PARA para;
    para.targetFolder = folder.toStdWString();
    para.projectFile = projectFile.toStdWString();
    para.mode = mode;
    if (ExportLedProjectFile(&para) != 0)
        qWarning() << "The project" << projectFile << "could not be packed into" << folder;
}

void deleteFilesIn(const QString& folder)
{
    // QDir leaves out hidden and system files unless they are asked for. Subfolders stay.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files)
        QFile::remove(file.absoluteFilePath());
}

// After how many blocks the percent is looked at again: every hundredth of the file.
qint64 progressStride(qint64 size)
{
    // The division gives 0 for a file of fewer than 100 blocks; the minimum of 1 keeps the modulo
    // in the progress callback from dividing by zero. A file of 1000 blocks gives a stride of 10.
    return qMax<qint64>(1, size / BlockFileCopy::kBlockSize / 100);
}

} // namespace

PlayerBkPro::PlayerBkPro()
    : m_dialog(new BackupProgressDialog)
    , m_packFolder(getBackupDirPath())
{
    // The finish signal crosses threads, and a queued connection can only carry an argument whose
    // type is registered.
    qRegisterMetaType<BACKUP_STATE>("BACKUP_STATE");
    connect(this, &PlayerBkPro::signalUiShow, m_dialog, &BackupProgressDialog::slotUiShow);
    connect(this, &PlayerBkPro::signalUiHide, m_dialog, &BackupProgressDialog::slotUiHide);
    connect(this, &PlayerBkPro::signalUiPartShow, m_dialog, &BackupProgressDialog::slotUiPartShow);
    connect(this, &PlayerBkPro::signalProgropbarValue, m_dialog, &BackupProgressDialog::slotProgropbarValue);
    connect(this, &PlayerBkPro::signalProgropbarMax, m_dialog, &BackupProgressDialog::slotProgropbarMax);
    connect(this, &PlayerBkPro::signalTextedit, m_dialog, &BackupProgressDialog::slotTextedit);
    connect(this, &PlayerBkPro::signalSetTextedit, m_dialog, &BackupProgressDialog::slotSetTextedit);
    // The worker object belongs to the thread that created it, not to the one it runs, so the
    // cancel acts at once in the GUI thread and needs no event loop in the job.
    connect(m_dialog->cancelButton(), &QPushButton::clicked, this, &PlayerBkPro::BackUpCancel);
}

PlayerBkPro::~PlayerBkPro()
{
    if (isRunning()) {
        // The job resets its state when it begins, so a cancel alone could be
        // lost; the interruption request stays.
        requestInterruption();
        BackUpCancel();
    }
    // The job must have ended before the dialog it signals to and the members it uses are
    // destroyed.
    waitForJob();
    delete m_dialog;
}

void PlayerBkPro::setTargetFolder(const QString& path)
{
    m_targetPath = withTrailingSeparator(path);
    QDir().mkpath(m_targetPath);
}

QString PlayerBkPro::listFileName(int choice)
{
    switch (choice) {
    case UpdateProgram:
        return QStringLiteral("UpdateProgram");
    case SpotsProgram:
        return QStringLiteral("SpotsProgram");
    default:
        return QStringLiteral("UpdateProject");
    }
}

bool PlayerBkPro::waitForJob(unsigned long ms)
{
    if (!wait(ms))
        return false;
    // Taken only after wait() has succeeded, when run() has let go of it, so the lock does not
    // stretch the time limit. A thread that was never started passes both steps at once.
    const std::lock_guard<std::mutex> ended(m_jobRunning);
    return true;
}

void PlayerBkPro::run()
{
    const std::lock_guard<std::mutex> running(m_jobRunning);
    switch (m_mode) {
    case RecordingCopy:
        recordingCopy();
        break;
    case UsbExport:
        usbExport();
        break;
    case FolderBackup:
        folderBackup();
        break;
    }
}

void PlayerBkPro::beginJob()
{
    emit signalUiShow();
    m_state = BackupRunning;
    m_copyFailed = false;
}

void PlayerBkPro::finishProjectJob()
{
    // A failed media copy leaves the window open with its error lines.
    if (m_copyFailed)
        return;
    // The state is the one left by the last step that set it: BackupNoSpace from the space check,
    // the result of the last file copied, or still BackupRunning when there was nothing to copy.
    emit signalCallBackFinish(static_cast<BACKUP_STATE>(m_state.load()));
    emit signalUiHide();
}

// The link check strips the trailing separator that setTargetFolder() adds, since a path ending in
// one can resolve to the folder behind the link.
bool PlayerBkPro::recreateTarget()
{
    // A target that is a link would lead the job, and its removal, elsewhere.
    if (QFileInfo(QDir::cleanPath(m_targetPath)).isSymLink())
        return refuseTarget(tr(" is a link, nothing is exported there!"));
    if (QFileInfo::exists(m_targetPath))
        removeDirTree(m_targetPath);
    QDir().mkpath(m_targetPath);
    // A removal that stopped early (an entry it could not delete) may have left a
    // link that the copies would go through.
    if (!isLinkFreeFolder(m_targetPath))
        return refuseTarget(tr(" keeps a link that could not be removed, nothing is exported there!"));
    return true;
}

// The result is false in every case, so a check can return it directly. Both jobs then leave
// before finishProjectJob(), and no finish signal is sent.
bool PlayerBkPro::refuseTarget(const QString& reason)
{
    qWarning().noquote() << m_targetPath + reason;
    emit signalTextedit(m_targetPath + reason);
    m_copyFailed = true;
    return false;
}

void PlayerBkPro::usbExport()
{
    beginJob();
    // What the periodic backup left there goes: the packer writes the export's documents there.
    deleteFilesIn(m_packFolder);
    // Packing comes before the target is emptied, so the pack folder must not be the target or lie
    // inside it: recreateTarget() would delete what was just packed.
    packProject(m_packFolder, m_projectFile, EXPORT_PARA::kExport);
    if (!recreateTarget())
        return;
    copyProgramsAndMedia(m_packFolder, true);
    if (!writeListFile(m_targetPath + listFileName(m_listChoice)))
        qWarning() << "The list file could not be written in" << m_targetPath;
    finishProjectJob();
}

void PlayerBkPro::folderBackup()
{
    beginJob();
    if (!recreateTarget())
        return;
    // Here the target is also the folder that is scanned. It has to be emptied before packing, or
    // an old file with "source" in its name would be read as a media list. The packed documents
    // already lie in place, hence no program copy.
    packProject(m_targetPath, m_projectFile, EXPORT_PARA::kBackup);
    copyProgramsAndMedia(m_targetPath, false);
    finishProjectJob();
}

void PlayerBkPro::recordingCopy()
{
    emit signalUiShow();
    m_state = BackupRunning;
    // A copy that cannot be deleted stays and counts as copied.
    if (QFileInfo::exists(m_targetPath))
        QFile::remove(m_targetPath);
    // The second test catches a cancel that arrives after the copy has set its own result. A
    // failed copy is reported as BackupCancelled too, the state on which RecordMediaWidget removes
    // the target file.
    const bool copied = copyFileWithProgress(m_sourcePath, m_targetPath) && m_state != BackupCancelled;
    emit signalCallBackFinish(copied ? BackupSucceeded : BackupCancelled);
    emit signalUiHide();
}

bool PlayerBkPro::copyProgramsAndMedia(const QString& scanFolder, bool withPrograms)
{
    m_sources.clear();
    m_programNames.clear();
    const QStringList files = QDir(scanFolder).entryList(QDir::Files);
    const QString programFolder = m_targetPath + QStringLiteral("Program") + QDir::separator();
    for (const QString& name : files) {
        const QString path = QDir(scanFolder).filePath(name);
        // The match is case-sensitive and may lie anywhere in the name, so "Resource.xml" would
        // count as a media list as well.
        if (name.contains(QLatin1String("source"))) {
            m_sources.read(path);
        } else if (withPrograms) {
            m_programNames.append(name);
            QDir().mkpath(programFolder);
            copyFileWithProgress(path, programFolder + name);
        }
    }
    if (!enoughSpaceForEachMedia()) {
        m_state = BackupNoSpace;
        return false;
    }
    copyMedia();
    return true;
}

bool PlayerBkPro::enoughSpaceForEachMedia()
{
    const QMap<QString, QString>& media = m_sources.paths();
    // A project without media passes. With 2.5 free, a file of 3 GiB fails the check before any
    // media is copied; a missing file has size 0, passes here and is left to the copy.
    return std::all_of(media.cbegin(), media.cend(),
                       [this](const QString& path) { return UsbDisk::gib(QFileInfo(path).size()) <= m_freeGB; });
}

void PlayerBkPro::copyMedia()
{
    const QString resourceFolder = m_targetPath + QStringLiteral("Resource") + QDir::separator();
    QDir().mkpath(resourceFolder);
    const QMap<QString, QString>& media = m_sources.paths();
    for (auto it = media.cbegin(); it != media.cend(); ++it) {
        const QString target = resourceFolder + MediaSources::storedName(it.key(), it.value());
        if (QFileInfo::exists(target))
            continue;
        // One failure does not end the loop: the remaining media are still tried, and the flag
        // later keeps the window open.
        if (!copyFileWithProgress(it.value(), target))
            m_copyFailed = true;
    }
}

bool PlayerBkPro::writeListFile(const QString& path) const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ProgramList"));
    for (const QString& name : m_programNames)
        xml.writeTextElement(QStringLiteral("ProgramName"), name);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ResourceList"));
    const QMap<QString, QString>& media = m_sources.paths();
    for (auto it = media.cbegin(); it != media.cend(); ++it)
        xml.writeTextElement(QStringLiteral("ResourceName"), MediaSources::storedName(it.key(), it.value()));
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer ends its lines with "\n" alone, so the finished bytes are converted before they
    // are written.
    text.replace("\n", "\r\n");

    // Writing would follow a link that a drive carries there.
    if (QFileInfo(path).isSymLink())
        return false;
    return CheckedSaveFile::write(path, text);
}

bool PlayerBkPro::copyFileWithProgress(const QString& source, const QString& target)
{
    if (source.isEmpty()) {
        qWarning() << "QFile::copy: Empty or null file name";
        m_state = BackupCopyFailed;
        return false;
    }
    if (QFileInfo::exists(target)) {
        qWarning() << "QFile::copy: NewFile exists";
        m_state = BackupSucceeded;
        return true;
    }
    const QString name = QFileInfo(source).fileName();
    emit signalTextedit(name + tr(" is a backup, please wait!"));

    BlockFileCopy copier(QStringLiteral("_temp."));
    // Both signs are needed: a file that completes overwrites the state, while the interruption
    // request stays.
    copier.proceed = [this] { return m_state != BackupCancelled && !isInterruptionRequested(); };
    qint64 blocks = 0;
    qint64 stride = 1;
    int lastPercent = 0;
    copier.progress = [&](qint64 copied, qint64 size) {
        // The file size is known only from the first call, so the stride is set there.
        if (blocks++ == 0)
            stride = progressStride(size);
        // The current block is already counted, so a stride of 10 lets the 10th, 20th and 30th
        // call through. The size test guards the division below.
        if (blocks % stride != 0 || size <= 0)
            return;
        const int percent = static_cast<int>(copied * 100 / size);
        if (percent != lastPercent) {
            lastPercent = percent;
            emit signalProgropbarValue(percent);
            emit signalSetTextedit(name, percent);
        }
    };
    if (!copier.copy(source, target))
        return failCopy(name);
    QFile::setPermissions(target, QFile::permissions(source));
    // The last block need not fall on a stride, so the full percentage is sent explicitly.
    emit signalSetTextedit(name, 100);
    emit signalTextedit(name + tr(" backup to complete!"));
    m_state = BackupSucceeded;
    return true;
}

bool PlayerBkPro::failCopy(const QString& name)
{
    emit signalTextedit(name + tr(" backup to error!"));
    // A cancel is kept as such, so the media still to come stop as well.
    if (m_state != BackupCancelled)
        m_state = BackupCopyFailed;
    return false;
}

#include "moc_PlayerBkPro.cpp"
