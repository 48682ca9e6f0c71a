/*
 * Lays down a user's files step by step: a four-coloured picture, a project that can show it, the
 * start settings and, when an adapter is named, the hardware configuration. write() keeps that
 * order because the project holds the picture's path, and it stops at the first step that returns
 * a failure text; an empty text means success. The project is built in memory, screen by screen,
 * act by act and window by window, and then saved. placeInContainer() gives the layout to both
 * printArea() and showsPictures(), so the size written and the pixels checked agree.
 */
#include "SavedSession.h"

#include "KVPicture.h"
#include "NewMaterialDefaults.h"
#include "ProjectState.h"
#include "StartSettingsFile.h"
#include "archive/DataFolder.h"
#include "clock/CClock.h"
#include "gif/GifPlay.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "project/ProgramFile.h"
#include "project/tests/ProjectModel.h"
#include "records/LEDGlobalData.h"
#include "records/SingleLineTxtData.h"
#include "runtime/ElementWalk.h"
#include "runtime/GenerateUid.h"
#include "text/SimpleText.h"
#include "video/VideoVlc.h"
#include "weather/WeatherItem.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace SavedSession {

namespace {

// The picture and the clock are shown as long as the test runs: neither ends and
// starts again meanwhile.
constexpr int kShowMs = 3600 * 1000;
// The material kinds the editor gives a picture, a single-line text and a clock.
constexpr int kPictureKind = 11;
constexpr int kSingleLineTextKind = 12;
constexpr int kClockKind = 15;
constexpr int kVideoKind = 21;
constexpr int kGifKind = 14;
constexpr int kWeatherKind = 28;

// Returns the path, or an empty string when the save fails. The folder is made first, since
// QImage::save() makes none.
QString writePicture()
{
    QDir().mkpath(QFileInfo(picturePath()).path());
    QImage picture(64, 64, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The remainder picks the column and the quotient the row: quarter 2 lands at x 0, y 32, the
    // bottom left. The four squares cover all 64 x 64 pixels, which a new QImage leaves
    // uninitialised.
    for (int quarter = 0; quarter < 4; ++quarter)
        painter.fillRect(32 * (quarter % 2), 32 * (quarter / 2), 32, 32, QColor(kQuarters[quarter]));
    painter.end();
    const QString path = picturePath();
    // The .png suffix selects a lossless format, so the exact colours that showsPictures()
    // compares survive.
    return picture.save(path) ? path : QString();
}

// A window as the editor makes it (multimedia or simple-text window), with its
// area then typed in the window panel: that keeps x, y, LeftBorder and TopBorder
// alike and remembers the size for leaving the maximised state.
struct WindowKind {
    int type;
    int winType;
    const char* name;
    int borderColour;
    // Decides whether addWindow() sets a border speed; without it the window keeps the speed it
    // was created with.
    bool multimedia;
};
const WindowKind kMultimediaWindow{7, 0, "FileWindow", 0x00FFFF, true};
const WindowKind kSimpleTextWindow{34, 2, "SimpleTextFileWindow", 0xFFB6C1, false};

// The uid is set here, before any material exists, so that callers can copy it into a material's
// parentUid.
ActContent* addWindow(Act& act, const WindowKind& kind, const QRect& place)
{
    ActContent* window = act.createActContent();
    WindowData& data = window->data();
    data.uid = newUid();
    data.type = kind.type;
    data.name = kind.name;
    data.winType = kind.winType;
    data.BorderColor = kind.borderColour;
    if (kind.multimedia)
        data.BorderSpeed = 5;
    data.LeftBorder = data.x = place.x();
    data.TopBorder = data.y = place.y();
    data.orbWidth = data.width = place.width();
    data.orbHeight = data.height = place.height();
    // The first window of the list is the lowest, the last one 1.
    int level = act.count();
    // Every window is renumbered at each addition: with three in the act they get 3, 2 and 1.
    for (ActContent* each : childrenOf<ActContent>(act))
        each->data().Level = level--;
    return window;
}

void addPicture(Act& act, const QRect& place, const QString& picturePath, int showMs)
{
    ActContent* pictureWindow = addWindow(act, kMultimediaWindow, place);
    auto* picture = NewMaterialDefaults::make<KVPicture>(kPictureKind);
    NewMaterialDefaults::setPicture(picture->data(), picturePath);
    picture->data().parentUid = pictureWindow->data().uid;
    picture->setFilePath(picturePath);
    // A showMs of 5000 is kept as it is; 0 or less becomes the full hour of kShowMs.
    picture->data().MidAnimationTime = showMs > 0 ? showMs : kShowMs;
    pictureWindow->addMaterial(picture);
}

void addText(Act& act, const QRect& place)
{
    ActContent* textWindow = addWindow(act, kSimpleTextWindow, place);
    auto* text = NewMaterialDefaults::make<SimpleText>(kSingleLineTextKind);
    SingleLineTxtData& line = text->data();
    // The text is laid out for the window's height, so a taller place is passed on as a taller
    // line.
    NewMaterialDefaults::setTypedText(line, QStringLiteral("LED 24"), place.height(), true);
    // It scrolls in from the right, in a font every machine has and a colour of its own.
    line.Font = "DejaVu Sans";
    line.FontColor = static_cast<int>(kTextColour);
    textWindow->addMaterial(text);
}

void addClock(Act& act, const QRect& place)
{
    ActContent* clockWindow = addWindow(act, kMultimediaWindow, place);
    auto* clockMaterial = NewMaterialDefaults::make<CClock>(kClockKind);
    NewMaterialDefaults::setClock(clockMaterial->data());
    // Set after setClock(), so that this duration stands whatever the defaults put there.
    clockMaterial->data().MidAnimationTime = kShowMs;
    clockWindow->addMaterial(clockMaterial);
}

void addVideo(Act& act, const QRect& place, const QString& videoPath)
{
    ActContent* videoWindow = addWindow(act, kMultimediaWindow, place);
    auto* video = NewMaterialDefaults::make<VideoVlc>(kVideoKind);
    video->data().name = QFileInfo(videoPath).fileName().toStdString();
    video->data().parentUid = videoWindow->data().uid;
    video->setFilePath(videoPath);
    videoWindow->addMaterial(video);
}

void addGif(Act& act, const QRect& place, const QString& gifPath)
{
    ActContent* gifWindow = addWindow(act, kMultimediaWindow, place);
    auto* gif = NewMaterialDefaults::make<GifPlay>(kGifKind);
    gif->data().name = QFileInfo(gifPath).fileName().toStdString();
    gif->data().parentUid = gifWindow->data().uid;
    gif->setFilePath(gifPath);
    gifWindow->addMaterial(gif);
}

// The place's size goes to the defaults, then the city and the duration are set over them; done
// the other way round, the defaults could replace both.
void addWeather(Act& act, const QRect& place, int seconds)
{
    ActContent* weatherWindow = addWindow(act, kMultimediaWindow, place);
    auto* weather = NewMaterialDefaults::make<WeatherItem>(kWeatherKind);
    NewMaterialDefaults::setWeather(weather->data(), place.size());
    weather->data().dirctCityId = kWeatherPlace;
    weather->data().timeLast = seconds;
    weatherWindow->addMaterial(weather);
}

Act* addAct(DisplayDevice& device, const char* name)
{
    Act* act = device.createAct(false);
    act->data().uid = newUid();
    act->data().type = 4;
    act->data().name = name;
    return act;
}

// A timed program for the whole of day, its one task disarmed.
void dateFor(Act& act, const QDate& day)
{
    act.data().playMode = Act::EndsByTimedTask;
    timingtask_data task;
    task.current_status = false;
    task.datelimited = true;
    // Both ends are taken in UTC, so the machine's time zone does not shift them. The end is
    // 86,399 seconds after the start, the last second of the same day.
    task.starttime = QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    task.endtime = QDateTime(day, QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
    act.data().timingtask_list = timingtask_list{true, 1, {task}};
}

// Fills one screen from its description. The number counts from 1 and serves both as the screen's
// id and in its uid, so it must differ between the screens of a project.
void addScreen(Model& model, const Screen& screen, int number, const QString& picturePath)
{
    DisplayDevice* device = model.addScreen("screen-" + std::to_string(number));
    LEDScreenData& data = device->data();
    data.screenId = number;
    data.name = screen.name.toStdString();
    data.screenStartX = screen.position.x();
    data.screenStartY = screen.position.y();
    data.screenWidth = screen.size.width();
    data.screenHeight = screen.size.height();
    Act* act = addAct(*device, "Act");
    // The order of these additions is also the stacking order, since addWindow() numbers the
    // levels by place in the list: the picture lies lowest and the weather on top where windows
    // overlap.
    if (!screen.pictureWindow.isEmpty())
        addPicture(*act, screen.pictureWindow, picturePath, screen.pictureShowMs);
    if (!screen.videoWindow.isEmpty())
        addVideo(*act, screen.videoWindow, screen.videoFile);
    if (!screen.gifWindow.isEmpty())
        addGif(*act, screen.gifWindow, screen.gifFile);
    if (!screen.textWindow.isEmpty())
        addText(*act, screen.textWindow);
    if (!screen.clockWindow.isEmpty())
        addClock(*act, screen.clockWindow);
    if (!screen.weatherWindow.isEmpty())
        addWeather(*act, screen.weatherWindow, screen.weatherSeconds);
    if (!screen.secondActTextWindow.isEmpty()) {
        Act* second = addAct(*device, "Second act");
        addText(*second, screen.secondActTextWindow);
        // A date counts only together with a second act's text window; without one, no second act
        // is made to carry it.
        if (screen.secondActDatedFor.isValid())
            dateFor(*second, screen.secondActDatedFor);
    }
}

QString writeProject(const QList<Screen>& screens, const QString& picturePath)
{
    ManualClock clock;
    MessageEngine engine(clock);
    engine.init(0);
    ProjectRoot root;
    QString failure;
    {
        // The inner block destroys the model before engine.shutdown() runs, because the model was
        // built on that engine.
        Model model(engine);
        for (int i = 0; i < screens.size(); ++i)
            addScreen(model, screens[i], i + 1, picturePath);
        const QString path = ProjectState::defaultProjectPath();
        QDir().mkpath(QFileInfo(path).path());
        // save() returns 0 on success. A failure is only noted here, not returned at once, so that
        // the engine is shut down on both paths.
        if (ProgramFile(model.screens, model.commands, engine).save(path) != 0)
            failure = QStringLiteral("the project %1 was not written").arg(path);
    }
    engine.shutdown();
    return failure;
}

QString writeStartSettings(bool playLog, Start start)
{
    LEDGlobalData settings;
    // Only these three settings are chosen; the others stay as LEDGlobalData constructs them.
    settings.AutoPlay = start == Start::Playing;
    settings.mEnblelayerlog = playLog;
    // The main window stays up, as the operator works in it.
    settings.AutoMin = false;
    const QString path = getDataDirPath() + QLatin1String(StartSettingsFile::kFileName);
    return StartSettingsFile::save(path, settings) ? QString() : QStringLiteral("the start settings were not written");
}

} // namespace

QString writeHardwareConfiguration(const QSize& print, const QString& adapter)
{
    // The name is joined without a separator, so the folder path has to end with one.
    const QString path = getDataDirPath() + QStringLiteral("ledconfig.kvprj");
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and an earlier configuration stays untouched until
    // commit().
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(path);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE configuration>"));
    xml.writeStartElement(QStringLiteral("config"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeTextElement(QStringLiteral("WorkingMode"), QStringLiteral("0"));
    xml.writeStartElement(QStringLiteral("DeviceInterface"));
    xml.writeStartElement(QStringLiteral("LedScreenManager"));
    xml.writeTextElement(QStringLiteral("netdevnum"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("netdevname"), adapter);
    // The print area starts at 0, 0 because the first screen lies at the container's origin.
    xml.writeTextElement(QStringLiteral("PrintX"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("PrintY"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("PrintWidth"), QString::number(print.width()));
    xml.writeTextElement(QStringLiteral("PrintHeight"), QString::number(print.height()));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // commit() also reports an error from the writes above, which is why none of them is checked
    // singly.
    return file.commit() ? QString() : QStringLiteral("cannot write %1").arg(path);
}

QString write(const Screen& screen, const QString& adapter, bool playLog)
{
    return write(QList<Screen>{screen}, adapter, playLog);
}

QString write(const QList<Screen>& screens, const QString& adapter, bool playLog, Start start)
{
    const QString picture = writePicture();
    if (picture.isEmpty())
        return QStringLiteral("the picture was not written");
    QString failure = writeProject(screens, picture);
    if (failure.isEmpty())
        failure = writeStartSettings(playLog, start);
    // Without an adapter no configuration file is written, and one that is already there is left
    // alone.
    if (failure.isEmpty() && !adapter.isEmpty())
        failure = writeHardwareConfiguration(printArea(screens), adapter);
    return failure;
}

QString picturePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/quarters.png");
}

QPoint placeInContainer(const QList<Screen>& screens, int i)
{
    // The first screen's own position is its place on the desktop, so using it here would shift it
    // within the container.
    return i == 0 ? QPoint(0, 0) : screens[i].position;
}

QSize printArea(const QList<Screen>& screens)
{
    QRect container;
    // The union starts from a null rectangle, which adds nothing. Two 128 x 64 screens, the second
    // at 128, 0, give 256 x 64; a gap between screens counts as part of the area, and no screens
    // give 0 x 0.
    for (int i = 0; i < screens.size(); ++i)
        container |= QRect(placeInContainer(screens, i), screens[i].size);
    return container.size();
}

// Stops at the first wrong pixel; an empty list passes. Each screen needs a picture window, since
// one without is not skipped.
bool showsPictures(const QImage& frame, const QList<Screen>& screens)
{
    // Pixels from the picture's edge where its colours are looked at.
    constexpr int kInset = 6;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect picture = screens[i].pictureWindow.translated(placeInContainer(screens, i));
        // For a 64 x 64 picture at 0, 0 the points are 6, 26 and 57, 26, just above the middle
        // line, then 6, 57 and 57, 57 near the bottom.
        for (int quarter = 0; quarter < 4; ++quarter) {
            const QPoint corner(quarter % 2 ? picture.right() - kInset : picture.left() + kInset,
                                quarter / 2 ? picture.bottom() - kInset : picture.top() + picture.height() / 2 - kInset);
            // valid() has to come first, as pixel() must not be asked outside the frame. The mask
            // drops the alpha byte, which kQuarters does not carry.
            if (!frame.valid(corner) || (frame.pixel(corner) & 0xFFFFFF) != kQuarters[quarter])
                return false;
        }
    }
    return true;
}

} // namespace SavedSession
