// Files dropped onto the main window, the progress bar window of long file work,
// and video files moved to names without blanks.
#include "controlEditWidget.h"

#include "BlockFileCopy.h"
#include "EventWait.h"
#include "IClock.h"
#include "ItemType.h"
#include "MaterialKinds.h"
#include "NewMaterialDefaults.h"
#include "colourtext/DynamicText.h"
#include "playback/ActContent.h"
#include "runtime/GenerateUid.h"
#include "text/SimpleText.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTextStream>

using namespace MaterialKinds;

namespace {

// Tags the text group and is also what insertionTarget() receives for it; the material made from
// such a file carries SingleLineTextKind or ColourfulTextKind instead.
constexpr int kTextFileKind = 24;

// The suffixes taken from a drop, by kind, in the order the groups are inserted.
struct DropGroup {
    int kind;
    QStringList suffixes;
};

// The comparison with a file's suffix is case-sensitive, so each spelling to be accepted needs its
// own entry. A suffix belongs in one group only, since the first group that holds it takes the
// file.
const std::vector<DropGroup>& dropGroups()
{
    static const std::vector<DropGroup> groups = {
        {PictureKind, {"png", "PNG", "jpg", "JPG", "jpeg", "JPEG", "bmp"}},
        {VideoKind, {"rm",  "RM",  "rmvb", "RMVB", "asf", "ASF", "avi", "AVI",  "mov",  "MOV", "flv", "FLV",
                     "mpe", "mpeg", "MPEG", "mp4", "vob", "mkv", "divx", "mpg", "wmv", "WMV", "ts",  "TS",
                     "3gp", "3GP", "f4v",  "F4V",  "mtv", "MTV", "amv", "AMV",  "m2ts", "M2TS", "m4v", "M4V",
                     "m2v", "M2V"}},
        {GifKind, {"gif", "GIF"}},
        {FlashKind, {"swf", "SWF"}},
        {kTextFileKind, {"txt", "TXT"}},
    };
    return groups;
}

// Relies on the text window values of ItemType being consecutive: a value added between these two
// would count as a text window as well.
bool isTextWindow(int type)
{
    return type >= ItemType::SimpleTextWindow && type <= ItemType::TopColoredTextWindow;
}

// The text kind a window takes from a dropped text file: 0 for none.
int droppedTextKind(int windowType)
{
    switch (windowType) {
    case ItemType::FileWindow:
    case ItemType::TopFileWindow:
    case ItemType::SimpleTextWindow:
    case ItemType::TopSimpleTextWindow:
        return SingleLineTextKind;
    case ItemType::ColoredTextWindow:
    case ItemType::TopColoredTextWindow:
        return ColourfulTextKind;
    default:
        return 0;
    }
}

// A file that cannot be opened and an empty file both give an empty string, which
// makeDroppedText() treats alike. Text mode turns Windows line ends into plain newlines.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QTextStream(&file).readAll();
}

} // namespace

// Dropped files

void controlEditWidget::addDroppedFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    showProgressDialog();
    const std::vector<DropGroup>& groups = dropGroups();
    // Runs parallel to groups: dropped[i] collects the paths of groups[i]. Sorting everything
    // first makes the table's order decide the insertion order, whatever the order of the drop.
    std::vector<QStringList> dropped(groups.size());
    for (const QString& path : paths) {
        // Looks for a dot in the last path component only, so a dotted folder does not count:
        // "/a.b/readme" is skipped. Without a slash, lastIndexOf() gives -1 and the whole string
        // is examined.
        if (!path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1Char('.')))
            continue;
        const QString suffix = QFileInfo(path).suffix();
        for (size_t i = 0; i < groups.size(); ++i) {
            if (groups[i].suffixes.contains(suffix)) {
                dropped[i].append(path);
                break;
            }
        }
        // Counts files rather than a percentage, including those whose suffix no group takes. Five
        // dotted names send 1 to 5, then 8 after the insertions, then 100.
        emit signalProgropbarValue(++m_progressValue);
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!dropped[i].isEmpty())
            insertDroppedFiles(groups[i].kind, dropped[i]);
    }
    m_progressValue += 3;
    emit signalProgropbarValue(m_progressValue);
    emit signalProgropbarValue(100);
    closeProgressDialog();
}

// Returns null for an empty or unreadable file. The caller has already turned away windows whose
// droppedTextKind() is 0, so the else branch only meets coloured-text windows.
Material* controlEditWidget::makeDroppedText(ActContent* window, const QString& file)
{
    const QString text = readText(file);
    if (text.isEmpty())
        return nullptr;
    Material* material = nullptr;
    if (droppedTextKind(window->data().type) == SingleLineTextKind)
        material = NewMaterialDefaults::make<SimpleText>(SingleLineTextKind);
    else
        material = NewMaterialDefaults::make<DynamicText>(ColourfulTextKind);
    // The cast is unchecked: it relies on the records of both text classes deriving from
    // SingleLineTxtData.
    NewMaterialDefaults::setFileText(static_cast<SingleLineTxtData&>(material->data()), text, file);
    return material;
}

void controlEditWidget::insertDroppedFiles(int kind, const QStringList& files)
{
    // The target is asked for once, so the whole group goes into one window. Text files need a
    // window that takes text; for any other window the group is dropped here, before a file is
    // read.
    ActContent* window = insertionTarget(kind);
    if (!window || (kind == kTextFileKind && droppedTextKind(window->data().type) == 0))
        return;
    for (int i = 0; i < files.size(); ++i) {
        if (!QFileInfo::exists(files[i]))
            continue;
        // A text window, or an empty text file, ends the group without a word.
        if (kind != kTextFileKind && isTextWindow(window->data().type))
            return;
        Material* material =
            kind == kTextFileKind ? makeDroppedText(window, files[i]) : makeFileMaterial(kind, files[i], false, window);
        if (!material)
            return;
        window->addMaterial(material);
        // Only the first path of the group can become the current material; later ones are added
        // behind it. If that path no longer exists, the earlier current material stays, which is
        // why its window is compared below.
        if (i == 0)
            m_currentMaterial = material;
    }
    if (!m_currentMaterial)
        return;
    emit changeSaveFlag();
    emit changePlayStatus(PlayStatus(3));
    // A current material of another window stays where it is.
    if (m_currentMaterial->window() == window)
        window->playMaterial(m_currentMaterial, 0);
    markWindow(window);
}

// Progress bar window

void controlEditWidget::showProgressDialog()
{
    m_progressValue = 0;
    if (!m_progressBar) {
        // Made without a parent, so it is a window of its own and closeProgressDialog() has to
        // delete it.
        m_progressBar = new QProgressBar;
        m_progressBar->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    }
    m_progressBar->setRange(0, 100);
    // Changing the flags hides a widget that is already visible, so show() has to follow. The
    // modality is also set before show(), because it has no effect on a visible window.
    m_progressBar->setWindowFlags(m_progressBar->windowFlags() &
                                  ~(Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint));
    m_progressBar->setWindowModality(Qt::ApplicationModal);
    m_progressBar->setWindowTitle(tr("Wait please..."));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 300, 30);
    // The 150 is half the bar's width. An available area of 1920 by 1040 puts the bar at 810, 510;
    // the fallback area without a screen puts it at 0, 5.
    m_progressBar->setGeometry(area.width() / 2 - 150, area.height() / 2 - 10, 300, 30);
    m_progressBar->raise();
    m_progressBar->show();
}

void controlEditWidget::closeProgressDialog()
{
    // Does no harm when no bar is open, as deleting null is allowed. Clearing the pointer makes
    // the next showProgressDialog() build a new bar.
    delete m_progressBar;
    m_progressBar = nullptr;
    m_progressValue = 0;
}

// Video files without blanks in their names

void controlEditWidget::waitProcessingEvents(int ms)
{
    processEventsFor(clock(), ms);
}

QString controlEditWidget::removeBlanksFromFileName(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    QString name = info.fileName();
    if (!name.contains(QLatin1Char(' ')) && !name.contains(QLatin1Char('\t')) && !name.contains(QLatin1Char('\r')))
        return path;
    name.remove(QLatin1Char('\t')).remove(QLatin1Char('\r')).remove(QLatin1Char(' '));
    // Only the file name loses its blanks; the folders keep theirs, so "/My Videos/a b.mp4"
    // becomes "/My Videos/ab.mp4" with native separators.
    const QString renamed = QDir::toNativeSeparators(info.absolutePath() + QLatin1Char('/') + name);
    // Must come before the copy: copyFileWithProgress() reports success for an existing target,
    // and an unrelated file would then be returned as this video.
    if (QFileInfo::exists(renamed)) {
        qWarning() << "Video keeps its name: another file is called" << renamed;
        return path;
    }
    if (QFile::rename(path, renamed))
        return renamed;
    showProgressDialog();
    // Lets the event loop run so the bar can appear before the copy starts.
    waitProcessingEvents(1000);
    emit signalProgropbarValue(5);
    const bool copied = copyFileWithProgress(path, renamed);
    emit signalProgropbarValue(100);
    closeProgressDialog();
    // After a copy the original file stays in place beside the new one; only a successful rename
    // moves it.
    if (copied && QFileInfo::exists(renamed))
        return renamed;
    qWarning() << "Video keeps its name: it could neither be renamed nor copied to" << renamed;
    return path;
}

bool controlEditWidget::copyFileWithProgress(const QString& source, const QString& target)
{
    if (source.isEmpty()) {
        qWarning("QFile::copy: Empty or null file name");
        return false;
    }
    if (QFileInfo::exists(target)) {
        qWarning("QFile::copy: NewFile exists");
        return true;
    }
    BlockFileCopy copy(QStringLiteral("_temp."));
    qint64 blocks = 0;
    int lastPercent = -1;
    // Captures local variables by reference, so the callback must not be called after this
    // function returns.
    copy.progress = [this, &blocks, &lastPercent](qint64 copied, qint64 size) {
        // Thins the reports to roughly one per percent. With 1000 blocks it passes every 10th
        // call; with 50 blocks the division gives 0 and the lower bound of 1 lets each call
        // through, which also keeps the modulo from dividing by zero.
        const qint64 every = std::max<qint64>(1, size / BlockFileCopy::kBlockSize / 100);
        if (++blocks % every != 0)
            return;
        const int percent = static_cast<int>(copied * 100 / size);
        // Starting from -1 lets a first value of 0 be sent; after that a repeated percentage is
        // swallowed.
        if (percent != lastPercent)
            emit signalProgropbarValue(lastPercent = percent);
    };
    if (!copy.copy(source, target))
        return false;
    // The outcome is ignored: a copy whose permissions could not be set still counts as copied.
    QFile::setPermissions(target, QFile::permissions(source));
    return true;
}
