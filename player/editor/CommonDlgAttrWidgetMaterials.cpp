/*
 * Turns a path or a name and a kind into a material with its row in the editor's table. Files from
 * the chooser are sorted by suffix and go one by one through addMaterial, which adds the row, has
 * createNewMaterial build and fill the object, and then shows its page. The row's item,
 * m_currentMaterial and the signal sent for the kind all refer to the same new object. The table's
 * signals are blocked while a row is half built, so the selection is brought up to date by a
 * direct call at the end.
 */
#include "CommonDlgAttrWidget.h"

#include "EditorIcons.h"
#include "MaterialKinds.h"
#include "MaterialRows.h"
#include "MediaSuffixes.h"
#include "NewMaterialDefaults.h"
#include "TreeNodeTypes.h"
#include "archive/DataFolder.h"
#include "clock/CClock.h"
#include "colourtext/DynamicText.h"
#include "controlEditWidget.h"
#include "flash/VideoFlash.h"
#include "gif/GifPlay.h"
#include "IClock.h"
#include "KVPicture.h"
#include "live/DesktopShotcut.h"
#include "playback/ActContent.h"
#include "records/ClockData.h"
#include "records/TableData.h"
#include "records/TimingData.h"
#include "records/WeatherData.h"
#include "records/WinPrintData.h"
#include "records/WindowData.h"
#include "table/TablePicture.h"
#include "text/SimpleText.h"
#include "text/TimingText.h"
#include "topMainWidget.h"
#include "video/VideoVlc.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/WeatherItem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>

using namespace MaterialKinds;

namespace {

// A new video's play time is read once the window started it.
constexpr int kVideoTimeDelayMs = 2000;

// Used for three decisions: which suffixes are accepted, when mediaRemain_widget is switched off
// and what is replayed after adding. Pictures and cameras do not count and are named separately
// where they matter.
bool isMediaKind(int kind)
{
    return kind == GifKind || kind == FlashKind || kind == VideoKind;
}

std::string fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName().toStdString();
}

controlEditWidget* programTree()
{
    return topMainWidget::instance()->editWidget();
}

// The window editor's clock shows Beijing time in a Chinese script font; its texts
// are translated in the generic context.
void setWindowEditorClock(ClockData& data)
{
    // The general defaults go in first, because the assignments below replace some of them.
    NewMaterialDefaults::setClock(data);
    data.name = QObject::tr("Clock").toStdString();
    data.TimedifferenceTime = QObject::tr("00:00:00").toStdString();
    data.StaticText = QObject::tr("BeiJing Time").toStdString();
    const std::string font = QObject::tr("楷体").toStdString();
    data.StaticTextFont = data.DateTxtFont = data.CHNCalendarTxtFont = data.WeekTxtFont = data.TimeTxtFont = font;
}

// T needs a record with a name and a setFilePath method. The name is the last part of the path,
// suffix included: "media/clip.gif" gives "clip.gif".
template <typename T>
T* makeFileMaterial(int kind, const QString& path)
{
    auto* material = NewMaterialDefaults::make<T>(kind);
    material->data().name = fileNameOf(path);
    material->setFilePath(path);
    return material;
}

} // namespace

// Relies on 0 standing for a suffix from which no material is made.
bool CommonDlgAttrWidget::isSupportedSuffix(const QString& suffix)
{
    return materialKindOfSuffix(suffix) != 0;
}

int CommonDlgAttrWidget::materialKindOfSuffix(const QString& suffix)
{
    // Documents, sheets and presentations have a kind of their own but no material
    // made from a media file: a row without its material would stand for nothing.
    const int kind = MediaSuffixes::kindOf(suffix, Qt::CaseInsensitive);
    // The whole "or" is the condition, so a picture, GIF, Flash or video kind is returned as it is
    // and anything else becomes 0. The lookup ignores case, so "JPG" counts like "jpg".
    return kind == PictureKind || isMediaKind(kind) ? kind : 0;
}

// A file that cannot be opened gives an empty string, which the caller cannot tell from an empty
// file.
QString CommonDlgAttrWidget::readJoinedLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return controlEditWidget::removeLineBreaks(QTextStream(&file).readAll());
}

// Places the icon in column 0 but returns the text item without putting it into the table. The
// caller has to set it in column 1, and owns it until then. The kind is stored in both items, so
// either cell can answer for the row.
QTableWidgetItem* CommonDlgAttrWidget::insertMaterialRow(const QString& text, int kind)
{
    const int row = ui.tableWidget->rowCount();
    ui.tableWidget->insertRow(row);
    ui.tableWidget->setRowHeight(row, kRowHeight);
    auto* icon = new QTableWidgetItem(EditorIcons::icon(MaterialRows::iconPath(kind)), QString());
    icon->setTextAlignment(Qt::AlignCenter);
    icon->setData(Qt::UserRole, kind);
    ui.tableWidget->setItem(row, 0, icon);
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setData(Qt::UserRole, kind);
    return item;
}

// Playback stops before the row is made. If createNewMaterial gives null, the row is still set and
// made current, but the page shown before stays.
void CommonDlgAttrWidget::addMaterial(const QString& text, int kind)
{
    if (kind == MultiLineTextKind && !m_newMultiLineText)
        return;
    if (m_actContent)
        m_actContent->stopPlay();
    // A text window decides the kind itself: whatever was passed in becomes simple or coloured
    // text to match its mode.
    if (m_windowMode == kSimpleTextMode || m_windowMode == kColourTextMode) {
        kind = m_windowMode == kSimpleTextMode ? SingleLineTextKind : ColourfulTextKind;
        ui.mediaRemain_widget->setEnabled(true);
    } else {
        ui.mediaRemain_widget->setEnabled(!isMediaKind(kind));
    }
    // Until its item is set, the new row has an empty column 1; slots that read the table must not
    // run in between.
    const QSignalBlocker blocker(ui.tableWidget);
    QTableWidgetItem* item = insertMaterialRow(text, kind);
    Material* material = createNewMaterial(text, kind, item);
    if (kind == DocumentKind)
        emit signalAddWord();
    else if (kind == PresentationKind)
        emit signalAddPPt();
    else if (kind == TableKind)
        emit signalAddTable();
    // createNewMaterial has already stored the material's pointer in the item, so rowMaterial
    // finds it as soon as the item is in place.
    ui.tableWidget->setItem(ui.tableWidget->rowCount() - 1, 1, item);
    ui.tableWidget->setCurrentItem(item);
    if (material)
        showMaterialPage(m_currentMaterial);
    slotSelectedItemChanged();
    ui.tableWidget->scrollToBottom();
    // The weather client is bound at the very end, when row, page and current material all refer
    // to the new item.
    if (material && kind == WeatherKind) {
        programTree()->setCurrentMaterial(&material->data());
        WeatherDataTransfer::instance()->setWeatherData(&static_cast<WeatherItem*>(material)->data());
    }
}

// Each case builds and fills one object; the shared end stores it in the item, makes it current
// and announces it. A kind without a case, or a coloured text whose file does not exist, returns
// null early and leaves the item and m_currentMaterial untouched.
Material* CommonDlgAttrWidget::createNewMaterial(const QString& text, int kind, QTableWidgetItem* item)
{
    Material* material = nullptr;
    switch (kind) {
    case PictureKind: {
        auto* picture = NewMaterialDefaults::make<KVPicture>(kind);
        NewMaterialDefaults::setPicture(picture->data(), text);
        if (m_windowData)
            picture->data().parentUid = m_windowData->uid;
        picture->setFilePath(text);
        material = picture;
        break;
    }
    case SingleLineTextKind: {
        auto* simple = NewMaterialDefaults::make<SimpleText>(kind);
        SingleLineTxtData& data = simple->data();
        // Without a window the text keeps its full size at the top.
        NewMaterialDefaults::setTypedText(data, readJoinedLines(text), m_windowData ? m_windowData->height : 48, true);
        data.name = QObject::tr("New Simple Text").toStdString();
        data.FromFile = true;
        data.FilePath = text.toStdString();
        material = simple;
        break;
    }
    case MultiLineTextKind: {
        auto* multi = NewMaterialDefaults::make<TablePicture>(kind);
        // RTFpath takes the full path as given. It is what removeMultiLineTextFiles reads later to
        // find the files of a deleted text.
        multi->data().name = multi->data().RTFpath = text.toStdString();
        material = multi;
        break;
    }
    case GifKind:
        material = makeFileMaterial<GifPlay>(kind, text);
        break;
    case ClockKind: {
        auto* clock = NewMaterialDefaults::make<CClock>(kind);
        setWindowEditorClock(clock->data());
        material = clock;
        break;
    }
    case FlashKind:
        material = makeFileMaterial<VideoFlash>(kind, text);
        break;
    case VideoKind:
        // The player cannot open names with blanks; the tree renames the file first.
        material = makeFileMaterial<VideoVlc>(kind, programTree()->removeBlanksFromFileName(text));
        break;
    case TimerKind: {
        auto* timer = NewMaterialDefaults::make<TimingText>(kind);
        // The start value comes from the program tree's clock, read as seconds since the epoch,
        // and not directly from the system time.
        NewMaterialDefaults::setTimer(timer->data(),
                                      QDateTime::fromSecsSinceEpoch(programTree()->clock().calendarSeconds()));
        timer->data().name = QObject::tr("Timing").toStdString();
        timer->data().fixedText = tr("Title").toStdString();
        material = timer;
        break;
    }
    case WeatherKind: {
        // The controls are still disabled when this method returns.
        topMainWidget::instance()->setEditControlsDisabled(true);
        auto* weather = NewMaterialDefaults::make<WeatherItem>(kind);
        // Without a window the size is a default QSize, which Qt treats as invalid, with -1 for
        // width and height.
        NewMaterialDefaults::setWeather(weather->data(),
                                        m_windowData ? QSize(m_windowData->width, m_windowData->height) : QSize());
        // WeatherData has a name of its own that hides the one in MaterialBase. Both are set, so
        // code that sees just the base record reads the same name.
        weather->data().MaterialBase::name = weather->data().name = QObject::tr("Weather").toStdString();
        material = weather;
        break;
    }
    case DesktopCaptureKind: {
        auto* capture = NewMaterialDefaults::make<DesktopShotcut>(kind);
        WinPrintData& data = capture->data();
        NewMaterialDefaults::setDesktopCapture(data);
        data.name = QObject::tr("WinPrint").toStdString();
        // Edges are expected, not a size: startY 50 and height 400 give 50 and 450.
        capture->setCaptureRect(data.startX, data.startX + data.width, data.startY, data.startY + data.height);
        material = capture;
        break;
    }
    case ColourfulTextKind: {
        // Tested before the object is made, so the early return leaves nothing behind to delete.
        if (!QFileInfo::exists(text))
            return nullptr;
        auto* colourful = NewMaterialDefaults::make<DynamicText>(kind);
        SingleLineTxtData& data = colourful->data();
        data.name = QObject::tr("Dynamic Text").toStdString();
        data.FromFile = true;
        data.FilePath = text.toStdString();
        data.simpletext = readJoinedLines(text).toStdString();
        data.FontColor = 0xFFFFFF;
        material = colourful;
        break;
    }
    case CameraKind: {
        // A camera uses the same player class as a video, with the text naming the capture device
        // instead of a file.
        auto* camera = NewMaterialDefaults::make<VideoVlc>(kind);
        NewMaterialDefaults::setCamera(camera->data(), text.toStdString());
        camera->setCaptureDevice(text.toStdString());
        material = camera;
        break;
    }
    default:
        return nullptr;
    }
    // The program tree adds a coloured text to the window's text list as it takes it,
    // before the row points at it.
    if (kind == ColourfulTextKind)
        emitNewMaterial(material);
    // This is the pointer rowMaterial reads back. It and m_currentMaterial are set before the
    // signals of the kinds other than coloured text, so their slots already find the new material
    // current.
    item->setData(Qt::UserRole + 1, QVariant::fromValue(material));
    m_currentMaterial = &material->data();
    if (kind == WeatherKind)
        programTree()->attachNewWeather(static_cast<WeatherItem*>(material));
    if (kind != ColourfulTextKind)
        emitNewMaterial(material);
    // The slot works on the material that is current when the time is up, which may be another one
    // by then. Passing this as context means Qt drops the call if the widget is destroyed first.
    if (kind == VideoKind)
        QTimer::singleShot(kVideoTimeDelayMs, this, &CommonDlgAttrWidget::slotUpdateCurrentVideoTime);
    return material;
}

// The casts rest on itemtype matching the class chosen in createNewMaterial, so a new kind needs a
// case in both switches. Video and camera are both VideoVlc, and just the kind tells which signal
// to send.
void CommonDlgAttrWidget::emitNewMaterial(Material* material)
{
    switch (material->data().itemtype) {
    case PictureKind: emit signalAddImage(static_cast<KVPicture*>(material)); break;
    case SingleLineTextKind: emit signalAddSimpleText(static_cast<SimpleText*>(material)); break;
    case MultiLineTextKind: emit signalAddMultipleLineText(static_cast<TablePicture*>(material)); break;
    case GifKind: emit signalAddGif(static_cast<GifPlay*>(material)); break;
    case ClockKind: emit signalAddClock(static_cast<CClock*>(material)); break;
    case FlashKind: emit signalAddFlash(static_cast<VideoFlash*>(material)); break;
    case VideoKind: emit signalAddVideo(static_cast<VideoVlc*>(material)); break;
    case TimerKind: emit signalAddTiming(static_cast<TimingText*>(material)); break;
    case WeatherKind: emit signalAddWeather(static_cast<WeatherItem*>(material)); break;
    case DesktopCaptureKind: emit signalAddDesktop(static_cast<DesktopShotcut*>(material)); break;
    case ColourfulTextKind: emit signalAddColoredText(static_cast<DynamicText*>(material)); break;
    case CameraKind: emit signalAddCamera(static_cast<VideoVlc*>(material)); break;
    default: break;
    }
}

void CommonDlgAttrWidget::addMediaFiles(int kind)
{
    QString filter = tr("Image Files(*.jpeg *.jpg *.bmp *.png)");
    if (kind == GifKind)
        filter = tr("Gif Files(*.gif *.GIF *.Gif)");
    else if (kind == FlashKind)
        filter = tr("Flash Files(*.swf *.SWF *.Swf)");
    else if (kind == VideoKind)
        filter = tr("Video Files(") + MediaSuffixes::videoFilterPatterns() + QLatin1Char(')');
    // One remembered folder serves every kind; the movie or picture folder is used until a first
    // choice has been made.
    QString folder = m_lastFolder;
    if (folder.isEmpty())
        folder = kind == VideoKind ? getMoviesPath() : getPicturesPath();
    const QStringList files = m_dialogs->openFileNames(this, tr("Select File"), folder, filter);
    // A cancelled chooser gives no files and keeps the folder.
    if (files.isEmpty())
        return;
    m_lastFolder = QFileInfo(files.first()).absolutePath();
    if (m_actContent)
        m_actContent->stopPlay();
    QString refused;
    // The file's suffix decides, not the kind asked for: a PNG picked through the GIF chooser
    // becomes a picture. Refused names are collected so that a single message can list them after
    // the loop.
    for (const QString& file : files) {
        const QString path = QDir::toNativeSeparators(file);
        const QString suffix = QFileInfo(path).suffix();
        if (isSupportedSuffix(suffix))
            addMaterial(path, materialKindOfSuffix(suffix));
        else
            refused += QFileInfo(path).fileName() + QLatin1Char(' ');
    }
    // Runs after the loop, so several chosen files lead to one replay, that of the material added
    // last.
    replayAddedMaterial();
    if (!refused.isEmpty())
        m_dialogs->warning(this, tr("hint"), tr("%1 is not supported now.").arg(refused));
    slotSelectedItemChanged();
}

// Text, clock, timer and weather are left out. In a text window the current material is a text, so
// nothing is replayed there.
void CommonDlgAttrWidget::replayAddedMaterial()
{
    if (!m_actContent || !m_currentMaterial)
        return;
    const int kind = m_currentMaterial->itemtype;
    if (kind == PictureKind || isMediaKind(kind) || kind == CameraKind || kind == WebPageKind ||
        kind == DesktopCaptureKind)
        replayCurrentMaterial();
}
