// Putting new materials into the edited window: the target window, the rules on
// which material a window kind takes, the materials' defaults and the finishing
// steps after an insertion.
#include "controlEditWidget.h"

#include "CameraChoice.h"
#include "CameraInfoDialog.h"
#include "CommonDlgAttrWidget.h"
#include "DisplayScreenWidget.h"
#include "FragmentAttrWidget.h"
#include "ItemType.h"
#include "KVPicture.h"
#include "MaterialKinds.h"
#include "MediaSuffixes.h"
#include "NewMaterialDefaults.h"
#include "RichTextEditor.h"
#include "SystemClock.h"
#include "WeatherSettingWidget.h"
#include "archive/DataFolder.h"
#include "clock/CClock.h"
#include "colourtext/DynamicText.h"
#include "flash/VideoFlash.h"
#include "gif/GifPlay.h"
#include "live/DesktopShotcut.h"
#include "live/WebItem.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "runtime/ElementWalk.h"
#include "runtime/GenerateUid.h"
#include "system/DisplayDeviceManager.h"
#include "table/TablePicture.h"
#include "text/SimpleText.h"
#include "text/TimingText.h"
#include "topMainWidget.h"
#include "video/VideoVlc.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/WeatherItem.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace MaterialKinds;

namespace {

// Brings a new material into a window in a fixed order: insertionTarget finds or makes the window,
// acceptingWindow applies the rules of text windows, and only then is a material built or a
// handed-over one taken in. Each material slot has two routes, one for a material that already
// exists and one that makes it here, often after asking the user through a dialog. Both routes end
// in finishInsertion or finishTextInsertion, except for multi-line texts, which have their own
// ending. The shared state is the current window, the current top window and m_currentMaterial,
// and a null window anywhere along the way stops the insertion.
bool isSimpleTextWindow(int type)
{
    return type == ItemType::SimpleTextWindow || type == ItemType::TopSimpleTextWindow;
}

// The top variant counts as the same sort of window, so the kind rules below never need to ask
// whether a window belongs to a top program.
bool isColouredTextWindow(int type)
{
    return type == ItemType::ColoredTextWindow || type == ItemType::TopColoredTextWindow;
}

// Clocks, timers and weather go to a new file window when aimed at a text window.
const char* movedKindHint(int kind)
{
    // The strings are only marked for translation here, with the class name as context because
    // this is a free function; acceptingWindow passes them to tr(). A null result means that the
    // kind does not move to another window.
    switch (kind) {
    case ClockKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "Clock element only must to be inserted into the common file window !");
    case TimerKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "Timing element only must to be inserted into the common file window !");
    case WeatherKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "Weather element only must to be inserted into the common file window !");
    default:
        return nullptr;
    }
}

// What a text window says to the kinds it refuses.
const char* refusalText(int kind, bool colouredTextWindow)
{
    // Null means that the window takes the kind. Clock, timer and weather are not listed because
    // acceptingWindow has dealt with them through movedKindHint before it asks here.
    switch (kind) {
    case PictureKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert image file!");
    case VideoKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert video file!");
    case CameraKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert camera video!");
    case GifKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert gif file!");
    case FlashKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert flash file!");
    case MultiLineTextKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert multiple text!");
    case DesktopCaptureKind:
        return QT_TRANSLATE_NOOP("controlEditWidget",
                                 "SimpleText window and ColoredText Window can't be inserted the desktop screen shot item!");
    case WebPageKind:
        return QT_TRANSLATE_NOOP("controlEditWidget",
                                 "SimpleText window and ColoredText Window can't be inserted the Web Page item!");
    case DocumentKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert document file!");
    case PresentationKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert ppt file!");
    case TableKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert table file!");
    case SpreadsheetKind:
        return QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window and ColoredText Window can't insert excel file!");
    // The two one-line text kinds mirror each other: a simple text is refused only by a coloured
    // text window, and a coloured text only by a simple one.
    case SingleLineTextKind:
        return colouredTextWindow ? QT_TRANSLATE_NOOP("controlEditWidget", "Colored Text window can't insert simple text!")
                                  : nullptr;
    case ColourfulTextKind:
        return colouredTextWindow ? nullptr
                                  : QT_TRANSLATE_NOOP("controlEditWidget", "SimpleText window can't insert colored text!");
    default:
        return nullptr;
    }
}

// A material that never reached a window: its count is 0, so one release ends it.
void discard(Material* material)
{
    material->addRef();
    material->release();
}

// QFileInfo gives the part after the last dot, without the dot and in its original case, so
// "clip.part1.MP4" yields "MP4".
QString fileSuffix(const QString& path)
{
    return QFileInfo(path).suffix();
}

// The suffix lists of the insertion checks; they differ from the window editor's
// in the Flash (with flv), spreadsheet (with the newer PowerPoint suffixes) and
// PowerPoint (only ppt) lists.
const QStringList& flashSuffixes()
{
    // QStringList::contains compares case by default, which is why both spellings of the suffix
    // are added.
    static const QStringList list = MediaSuffixes::flash() + QStringList{"flv", "FLV"};
    return list;
}

// The result points into lists with static lifetime, so callers may keep it but do not own it.
// Null means that the kind has no suffix rule at all, which is different from an empty list that
// would match nothing.
const QStringList* suffixesOf(int kind)
{
    static const QStringList sheets = MediaSuffixes::sheets() + QStringList{"pptx", "pptm", "EXE"};
    static const QStringList presentations{"ppt"};
    static const QStringList programs{"exe"};
    switch (kind) {
    case PictureKind:
        return &MediaSuffixes::pictures();
    case GifKind:
        return &MediaSuffixes::gifs();
    case DocumentKind:
        return &MediaSuffixes::documents();
    case SpreadsheetKind:
        return &sheets;
    case PresentationKind:
        return &presentations;
    case FlashKind:
        return &flashSuffixes();
    case VideoKind:
        return &MediaSuffixes::videos();
    case ProgramFileKind:
        return &programs;
    default:
        return nullptr;
    }
}

} // namespace

// Checks

int controlEditWidget::checkSuffixType(const QString& suffix)
{
    // An empty suffix belongs to no kind, and 0 is the answer for that as well as for a suffix
    // that none of the four lists holds.
    if (suffix.isEmpty())
        return 0;
    // The last list that holds the suffix wins: Flash over video over GIF over pictures.
    int kind = 0;
    // Only these four kinds are tried, so a document or spreadsheet suffix gives 0 unless one of
    // these lists holds it too. Changing the order of the candidates changes the result for a
    // suffix found in two lists.
    for (int candidate : {PictureKind, GifKind, VideoKind, FlashKind}) {
        if (suffixesOf(candidate)->contains(suffix))
            kind = candidate;
    }
    return kind;
}

// All or nothing: one file with a wrong suffix rejects the whole selection. For pictures, two good
// files and one whose suffix is not in the list give false.
bool controlEditWidget::checkFilesLegitimate(int type, const QStringList* files)
{
    // A missing list and an empty one both count as not legitimate, so a cancelled file dialog
    // ends the insertion by the same test as a wrong file.
    if (!files || files->isEmpty())
        return false;
    const QStringList* suffixes = suffixesOf(type);
    // A kind without a suffix list accepts any files, as long as there is at least one.
    return !suffixes || std::all_of(files->begin(), files->end(),
                                    [suffixes](const QString& file) { return suffixes->contains(fileSuffix(file)); });
}

bool controlEditWidget::hasCameraItem(ActContent* window)
{
    if (!window)
        return false;
    const std::vector<Material*> materials = childrenOf(*window);
    // Cameras and video files are both VideoVlc objects, so the record's itemtype has to tell them
    // apart, not the class.
    return std::any_of(materials.begin(), materials.end(),
                       [](Material* material) { return material->data().itemtype == CameraKind; });
}

// Walks screens, programs, windows and materials in that order, so the result follows the order of
// the tree. The list only borrows the materials, and it is empty while there is no device manager.
QList<Material*> controlEditWidget::collectWeatherItems()
{
    QList<Material*> found;
    if (!m_deviceManager)
        return found;
    for (DisplayDevice* screen : childrenOf(*m_deviceManager)) {
        for (Act* act : childrenOf(*screen)) {
            for (ActContent* window : childrenOf(*act)) {
                for (Material* material : childrenOf(*window)) {
                    if (material->data().itemtype == WeatherKind)
                        found.append(material);
                }
            }
        }
    }
    return found;
}

// Stops the whole window before playing the weather material again with mode 0. It does nothing
// when the current material is of another kind or sits in no window.
void controlEditWidget::restartWeatherItem()
{
    if (!m_currentMaterial || m_currentMaterial->data().itemtype != WeatherKind)
        return;
    if (ActContent* window = m_currentMaterial->window()) {
        window->stopPlay();
        window->playMaterial(m_currentMaterial, 0);
    }
}

// Target window and kind rules

void controlEditWidget::setClock(const IClock& clock)
{
    // Only the address is kept, so the clock passed in must outlive this pane. The window panel
    // gets the same clock, which keeps both on one time source.
    m_clock = &clock;
    m_windowPanel->setClock(clock);
}

// Falls back to the system clock until setClock has been called, so callers need no null test.
const IClock& controlEditWidget::clock() const
{
    return m_clock ? *m_clock : SystemClock::instance();
}

// Finds the window for a material of this kind, and makes one only when neither a current window
// nor a current top window is set. The new window suits the kind: a coloured text gets a coloured
// text window, a single-line text a simple one, and everything else a file window.
ActContent* controlEditWidget::insertionTarget(int kind)
{
    if (m_currentWindow || m_currentTopWindow)
        return editedWindow();
    if (kind == ColourfulTextKind)
        addColoredTextWindow();
    else if (kind == SingleLineTextKind)
        addSimpleTextWindow();
    else
        addMutilMediaWindow();
    // The add calls hand nothing back, so the new window is read from m_currentWindow. If none was
    // made this is still null, and the callers give up.
    return m_currentWindow;
}

// Decides whether the window takes the kind and may answer with a different window. Windows that
// are not text windows take everything. For a clock aimed at a simple text window, the user sees
// the hint, a file window is added and that one is returned; for a picture, the user sees a
// warning and gets null.
ActContent* controlEditWidget::acceptingWindow(int kind, ActContent* window)
{
    if (!window)
        return nullptr;
    const int type = window->data().type;
    const bool coloured = isColouredTextWindow(type);
    if (!coloured && !isSimpleTextWindow(type))
        return window;
    if (const char* hint = movedKindHint(kind)) {
        m_dialogs->information(nullptr, tr("Hint"), tr(hint));
        addMutilMediaWindow();
        // An unchanged m_currentWindow means that no file window was added. Returning it would put
        // the material into the very text window that was just ruled out.
        return m_currentWindow != window ? m_currentWindow : nullptr;
    }
    if (const char* refusal = refusalText(kind, coloured)) {
        m_dialogs->warning(nullptr, tr("warning"), tr(refusal));
        return nullptr;
    }
    return window;
}

// The usual entry for materials that are made here. It may add a window and show a message, so it
// should be called once per insertion and its result kept.
ActContent* controlEditWidget::windowFor(int kind)
{
    return acceptingWindow(kind, insertionTarget(kind));
}

// Finishing steps

void controlEditWidget::markWindow(ActContent* window)
{
    // Brings the attribute panel and the screen view to the same window. The view is optional,
    // since there may be no current screen widget.
    slotChangeWindowAttributes(window);
    if (DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget())
        view->setCurrentActContent(window);
}

// Emits the signal only while the main widget's record state is 1 or 2; in other states an
// insertion leaves it out.
void controlEditWidget::twinkle()
{
    const int state = topMainWidget::instance()->recordState();
    if (state == 1 || state == 2)
        emit changeRecordTwinkle(true);
}

// The common ending for everything but texts. The material joins the window before it is played,
// because playMaterial is asked of that window. The signals go out whether or not it is played.
void controlEditWidget::finishInsertion(ActContent* window, Material* material, const Finish& finish)
{
    window->addMaterial(material);
    m_currentMaterial = material;
    emit changeSaveFlag();
    emit changePlayStatus(PlayStatus(3));
    // A negative play mode means that the material is added without being played, as slotAddCamera
    // asks with -1; 0 and above are passed on as the mode.
    if (finish.playMode >= 0)
        window->playMaterial(material, finish.playMode);
    if (finish.mark)
        markWindow(window);
    if (finish.twinkle)
        twinkle();
}

void controlEditWidget::showWindowPanel()
{
    m_fragmentPanel->hide();
    m_windowPanel->show();
}

// The ending for one-line texts. Unlike finishInsertion it takes no options: it brings the window
// panel to the front, plays with mode 1, marks the window and calls twinkle every time.
void controlEditWidget::finishTextInsertion(ActContent* window, Material* material)
{
    m_currentMaterial = material;
    window->addMaterial(material);
    showWindowPanel();
    emit changeSaveFlag();
    emit changePlayStatus(PlayStatus(3));
    window->playMaterial(material, 1);
    markWindow(window);
    twinkle();
}

// A material the window editor made and handed over: placed by the kind rules,
// or ended, and its row taken out of the editor's table, when they refuse it.
ActContent* controlEditWidget::handedOverWindow(Material* material)
{
    // The kind comes from the material's own record, so the caller cannot pass one that disagrees
    // with it.
    const int kind = material->data().itemtype;
    ActContent* window = insertionTarget(kind);
    // The camera test comes before the kind rules, so it looks at the window the user is editing.
    // After a refusal window is null, acceptingWindow passes that on, and the material is ended
    // below.
    if (window && kind == CameraKind && hasCameraItem(window))
        window = refuseSecondCamera();
    window = acceptingWindow(kind, window);
    if (!window) {
        // The material is ended before the table is rebuilt. The caller's pointer is dead from
        // here on, and the null result is its only sign of that.
        discard(material);
        m_windowPanel->slotRefershTableTree();
    }
    return window;
}

void controlEditWidget::handOver(Material* material, const Finish& finish)
{
    if (ActContent* window = handedOverWindow(material))
        finishInsertion(window, material, finish);
}

// Always returns null, so a caller can assign the result to its window and let the ordinary null
// handling finish the job.
ActContent* controlEditWidget::refuseSecondCamera()
{
    CameraChoice::refuseSecondCamera(this);
    return nullptr;
}

// Files: pictures, videos, GIF and Flash

QStringList controlEditWidget::chooseMediaFiles(int kind)
{
    // A kind without a branch here leaves the list empty and opens no dialog. Pictures and videos
    // start in their own folders, GIF and Flash in m_fileDialogFolder.
    QStringList files;
    if (kind == PictureKind)
        files = m_dialogs->openFileNames(nullptr, tr("Select your media file"), getPicturesPath(),
                                         tr("Image Files(*.jpeg *.jpg *.bmp *.png)"));
    else if (kind == VideoKind)
        files = m_dialogs->openFileNames(
            nullptr, tr("Select your media file"), getMoviesPath(),
            tr("Video Files(") + MediaSuffixes::videoFilterPatterns() + QLatin1Char(')'));
    else if (kind == GifKind)
        files = m_dialogs->openFileNames(nullptr, tr("Select your gif image"), m_fileDialogFolder,
                                         tr("Gif Files(*.gif *.GIF *.Gif)"));
    else if (kind == FlashKind)
        files = m_dialogs->openFileNames(nullptr, tr("Select your Flash file"), m_fileDialogFolder,
                                         tr("Flash Files(*.swf *.SWF *.Swf)"));
    // The dialog's filter alone is not relied on: the suffixes are tested again, and a selection
    // that fails comes back as an empty list, just like a cancelled dialog.
    return checkFilesLegitimate(kind, &files) ? files : QStringList();
}

// Builds the material but does not add it to the window; that is left to the caller. The window is
// needed for pictures, whose record stores its uid, so it must not be null for them.
Material* controlEditWidget::makeFileMaterial(int kind, const QString& file, bool fromDialog, ActContent* window)
{
    const QString path = QDir::toNativeSeparators(file);
    // Taken from the path as it was chosen, so a video keeps the blanks in its shown name even
    // when they are removed from its file name below.
    const std::string name = QFileInfo(file).fileName().toStdString();
    switch (kind) {
    case PictureKind: {
        auto* picture = NewMaterialDefaults::make<KVPicture>(kind);
        NewMaterialDefaults::setPicture(picture->data(), path);
        picture->data().parentUid = window->data().uid;
        picture->setFilePath(path);
        return picture;
    }
    case VideoKind: {
        auto* video = NewMaterialDefaults::make<VideoVlc>(kind);
        video->data().name = name;
        // Only videos picked in a dialog have blanks removed from their file name, and the
        // material then uses the path which that call returns.
        video->setFilePath(fromDialog ? removeBlanksFromFileName(path) : path);
        return video;
    }
    case GifKind: {
        auto* gif = NewMaterialDefaults::make<GifPlay>(kind);
        gif->data().name = name;
        gif->setFilePath(path);
        return gif;
    }
    // Flash shares this branch with every kind not named above, so a new file kind needs its own
    // case or it becomes a VideoFlash.
    default: {
        auto* flash = NewMaterialDefaults::make<VideoFlash>(kind);
        flash->data().name = name;
        flash->setFilePath(path);
        return flash;
    }
    }
}

// The window is settled before the dialog opens, so a user whose window refuses the kind never has
// to choose files. Several files may be added, but the finishing steps run once for all of them,
// which is why finishInsertion is not used.
void controlEditWidget::insertChosenFiles(int kind)
{
    ActContent* window = windowFor(kind);
    if (!window)
        return;
    const QStringList files = chooseMediaFiles(kind);
    if (!checkFilesLegitimate(kind, &files))
        return;
    Material* first = nullptr;
    bool built = false;
    for (int i = 0; i < files.size(); ++i) {
        // A file that has vanished since it was chosen is skipped and the rest go on. Only
        // pictures report it.
        if (!QFileInfo::exists(files[i])) {
            if (kind == PictureKind)
                m_dialogs->warning(nullptr, tr("Hint"), tr("The pix file not exist!"));
            continue;
        }
        Material* material = makeFileMaterial(kind, files[i], true, window);
        window->addMaterial(material);
        built = true;
        // Only the file at index 0 can become the one that is played and current. With three files
        // chosen, all three join the window and the first is shown.
        if (i == 0)
            first = material;
    }
    if (!built)
        return;
    m_currentMaterial = first;
    emit changeSaveFlag();
    emit changePlayStatus(PlayStatus(3));
    if (first) {
        window->playMaterial(first, 1);
        markWindow(window);
    }
    twinkle();
}

void controlEditWidget::slotAddImageFile()
{
    insertChosenFiles(PictureKind);
}

void controlEditWidget::slotAddImageFile(KVPicture* picture)
{
    // A null picture is a request to ask the user, so this overload then does the same as the one
    // without an argument. The video, GIF and Flash slots follow the same rule.
    picture ? handOver(picture, kHandedOverFile) : insertChosenFiles(PictureKind);
}

void controlEditWidget::slotAddVideo(VideoVlc* video)
{
    video ? handOver(video, kHandedOverFile) : insertChosenFiles(VideoKind);
}

void controlEditWidget::slotAddGif(GifPlay* gif)
{
    gif ? handOver(gif, kHandedOverFile) : insertChosenFiles(GifKind);
}

void controlEditWidget::slotAddFlashFile(VideoFlash* flash)
{
    flash ? handOver(flash, kHandedOverFile) : insertChosenFiles(FlashKind);
}

// Camera

void controlEditWidget::slotAddCamera(VideoVlc* camera)
{
    // A handed-over camera goes through handedOverWindow, which makes the same second-camera test
    // and also ends the material if it is refused.
    if (camera)
        return handOver(camera, kHandedOverFile);
    ActContent* window = insertionTarget(CameraKind);
    // Here no material exists yet, so a refusal has nothing to clean up. The cast to void lets the
    // call stand in a return statement.
    if (window && hasCameraItem(window))
        return void(refuseSecondCamera());
    window = acceptingWindow(CameraKind, window);
    if (!window)
        return;
    // With no device names there is nothing to offer, and the selection dialog is not opened.
    const QStringList names = CameraChoice::deviceNames(*m_dialogs);
    if (names.isEmpty())
        return;
    CameraInfoDialog dialog;
    dialog.setCameraList(names);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Made only after the dialog was accepted, so none of the earlier returns leaves a material
    // behind. The device name goes both into the record and to the player object.
    auto* video = NewMaterialDefaults::make<VideoVlc>(CameraKind);
    const std::string device = dialog.currentCamera().toStdString();
    NewMaterialDefaults::setCamera(video->data(), device);
    video->setCaptureDevice(device);
    finishInsertion(window, video, {-1, true, true});
}

// Clock, timer, weather, desktop capture, web page

void controlEditWidget::insertMaterial(Material* handed, int kind, const Finish& finish,
                                       const std::function<Material*(ActContent&)>& make)
{
    // With a handed-over material, kind and make are not used. Otherwise make runs only once a
    // window has accepted the kind, so a refused insertion builds nothing.
    if (handed)
        return handOver(handed, finish);
    if (ActContent* window = windowFor(kind))
        finishInsertion(window, make(*window), finish);
}

void controlEditWidget::slotAddClock(CClock* clock)
{
    insertMaterial(clock, ClockKind, kTimeFinish, [](ActContent&) -> Material* {
        auto* made = NewMaterialDefaults::make<CClock>(ClockKind);
        NewMaterialDefaults::setClock(made->data());
        return made;
    });
}

void controlEditWidget::slotAddTiming(TimingText* timer)
{
    // Read through clock(), so a clock set with setClock also decides the start time of new
    // timers. The value is copied into the lambda.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(clock().calendarSeconds());
    insertMaterial(timer, TimerKind, kTimeFinish, [now](ActContent&) -> Material* {
        auto* made = NewMaterialDefaults::make<TimingText>(TimerKind);
        NewMaterialDefaults::setTimer(made->data(), now);
        return made;
    });
}

void controlEditWidget::slotAddWeather(WeatherItem* weather)
{
    // The edit controls stay disabled while the weather data is fetched and any message is shown.
    // The call that enables them again must be reached on every path, so an early return must not
    // be put in between.
    topMainWidget::instance()->setEditControlsDisabled(true);
    insertMaterial(weather, WeatherKind, kTimeFinish, [this](ActContent& window) -> Material* {
        auto* made = NewMaterialDefaults::make<WeatherItem>(WeatherKind);
        // The defaults depend on the window's size, which is why make receives the window.
        NewMaterialDefaults::setWeather(made->data(), QSize(window.data().width, window.data().height));
        attachNewWeather(made);
        return made;
    });
    topMainWidget::instance()->setEditControlsDisabled(false);
}

void controlEditWidget::attachNewWeather(WeatherItem* weather)
{
    WeatherDataTransfer* transfer = WeatherDataTransfer::instance();
    // The transfer object is shared by the whole program, so the previous item is detached before
    // the new one takes its place. This happens before the material joins its window.
    transfer->detachItem();
    transfer->attachItem(weather);
    // An empty list of provinces brings up a network hint but does not stop the insertion.
    if (transfer->loadProvinces().isEmpty())
        m_dialogs->information(nullptr, tr("Hint"),
                               tr("The weather forecast requires a clear network. Please check your network connection!"));
    m_windowPanel->weatherSettingWidget()->initWeatherData(&weather->data());
}

void controlEditWidget::slotAddDesktop(DesktopShotcut* capture)
{
    insertMaterial(capture, DesktopCaptureKind, kLiveFinish, [](ActContent&) -> Material* {
        auto* made = NewMaterialDefaults::make<DesktopShotcut>(DesktopCaptureKind);
        WinPrintData& data = made->data();
        NewMaterialDefaults::setDesktopCapture(data);
        // The size is read back from the record, so the defaults must be set first. The arguments
        // go in pairs, 0 with the width and then 0 with the height.
        made->setCaptureRect(0, data.width, 0, data.height);
        return made;
    });
}

void controlEditWidget::slotAddWeb(WebItem* page)
{
    // The page's capture rectangle is its record's start and size.
    insertMaterial(page, WebPageKind, kLiveFinish, [](ActContent&) -> Material* {
        auto* made = NewMaterialDefaults::make<WebItem>(WebPageKind);
        NewMaterialDefaults::setWebPage(made->data());
        return made;
    });
}

// Texts

QString controlEditWidget::askTypedText(bool simple, ActContent* window)
{
    const QRect area = window->surface().rect();
    RichTextEditor editor;
    // Each side falls back on its own: a surface of 0 by 120 opens the editor at 256 by 120.
    editor.setWindowSize(area.width() ? area.width() : 256, area.height() ? area.height() : 256);
    editor.setTitle(simple ? tr("Single Text Edit") : tr("Color Text Edit"));
    editor.setTextList({simple ? tr("Single Text") : tr("Colorful Text")});
    if (editor.exec() != QDialog::Accepted)
        return QString();
    return removeLineBreaks(editor.text());
}

// Every kind other than SingleLineTextKind becomes a DynamicText.
Material* controlEditWidget::makeTypedText(int kind, const QString& text, int windowHeight)
{
    const bool simple = kind == SingleLineTextKind;
    Material* material = nullptr;
    if (simple)
        material = NewMaterialDefaults::make<SimpleText>(kind);
    else
        material = NewMaterialDefaults::make<DynamicText>(kind);
    // The cast holds only while the records of both text classes derive from SingleLineTxtData; a
    // third text class must keep to that.
    NewMaterialDefaults::setTypedText(static_cast<SingleLineTxtData&>(material->data()), text, windowHeight, simple);
    return material;
}

void controlEditWidget::addTypedText(ActContent* window, int kind, const QString& text)
{
    // A rejected editor and an empty text look alike here, and neither builds a material.
    if (!text.isEmpty())
        finishTextInsertion(window, makeTypedText(kind, text, window->data().height));
}

// For text that is already known: it opens no editor and removes no line breaks, which
// askTypedText does for typed text.
void controlEditWidget::insertTypedText(int kind, const QString& text)
{
    if (ActContent* window = windowFor(kind))
        addTypedText(window, kind, text);
}

void controlEditWidget::insertText(int kind, Material* handed)
{
    if (handed) {
        if (ActContent* window = handedOverWindow(handed))
            finishTextInsertion(window, handed);
    } else if (ActContent* window = windowFor(kind)) {
        // The window comes first because the editor takes its size from that window's surface.
        addTypedText(window, kind, askTypedText(kind == SingleLineTextKind, window));
    }
}

void controlEditWidget::slotAddSimpleTextFile()
{
    insertText(SingleLineTextKind, nullptr);
}

void controlEditWidget::slotAddSimpleTextFile(SimpleText* text)
{
    insertText(SingleLineTextKind, text);
}

void controlEditWidget::slotAddColoredText()
{
    insertText(ColourfulTextKind, nullptr);
}

void controlEditWidget::slotAddColoredText(DynamicText* text)
{
    insertText(ColourfulTextKind, text);
}

void controlEditWidget::slotAddMultipleLineText(TablePicture* text)
{
    // Null does not open an editor here as it does for the other texts; slotInsertMultipleLineText
    // starts a new one through the window panel.
    if (!text)
        return;
    ActContent* window = handedOverWindow(text);
    if (!window)
        return;
    m_currentMaterial = text;
    window->addMaterial(text);
    showWindowPanel();
    emit changeSaveFlag();
    // The table is rebuilt after the text has joined the window. This ending neither plays the
    // text nor marks the window.
    m_windowPanel->slotRefershTableTree();
    twinkle();
}

void controlEditWidget::slotInsertMultipleLineText()
{
    if (m_windowPanel)
        m_windowPanel->slotNewMultiTextItem();
}

void controlEditWidget::slotNewMultiLineText(const QString& path, const QStringList& pages, const QStringList& strips,
                                             QRgb colour)
{
    if (!m_windowPanel)
        return;
    // Must come first: the colour and the pages are set without naming a material, so they rely on
    // the one just added.
    m_windowPanel->addMaterial(path, MultiLineTextKind);
    m_windowPanel->setCurrentItemBackColor(colour);
    m_windowPanel->setMultiLineTextPages(pages, strips);
}
