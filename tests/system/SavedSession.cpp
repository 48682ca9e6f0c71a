#include "SavedSession.h"

#include "KVPicture.h"
#include "ProjectState.h"
#include "StartSettingsFile.h"
#include "archive/DataFolder.h"
#include "clock/CClock.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "project/ProgramFile.h"
#include "project/tests/ProjectModel.h"
#include "records/LEDGlobalData.h"
#include "text/SimpleText.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace SavedSession {

namespace {

// Shown as long as the test runs: no material ends and starts again meanwhile.
constexpr int kShowMs = 3600 * 1000;

QString writePicture()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QDir().mkpath(folder);
    QImage picture(64, 64, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int quarter = 0; quarter < 4; ++quarter)
        painter.fillRect(32 * (quarter % 2), 32 * (quarter / 2), 32, 32, QColor(kQuarters[quarter]));
    painter.end();
    const QString path = folder + QStringLiteral("/quarters.png");
    return picture.save(path) ? path : QString();
}

ActContent* addWindow(Act& act, const char* uid, int type, const QRect& place, Material* material)
{
    ActContent* window = act.createActContent();
    WindowData& data = window->data();
    data.uid = uid;
    data.type = type;
    data.name = uid;
    data.x = place.x();
    data.y = place.y();
    data.width = place.width();
    data.height = place.height();
    material->data().uid = std::string(uid) + "-material";
    material->data().MidAnimationTime = kShowMs;
    window->addMaterial(material);
    return window;
}

QString writeProject(const Screen& screen, const QString& picturePath)
{
    ManualClock clock;
    MessageEngine engine(clock);
    engine.init(0);
    ProjectRoot root;
    QString failure;
    {
        Model model(engine);
        DisplayDevice* device = model.addScreen("screen-1");
        LEDScreenData& data = device->data();
        data.screenId = 1;
        data.name = "LED1";
        data.screenStartX = screen.position.x();
        data.screenStartY = screen.position.y();
        data.screenWidth = screen.size.width();
        data.screenHeight = screen.size.height();
        Act* act = device->createAct(false);
        act->data().uid = "act-1";

        auto* picture = new KVPicture;
        picture->data().path = picturePath.toStdString();
        addWindow(*act, "picture", 7, screen.pictureWindow, picture);
        auto* text = new SimpleText;
        text->data().simpletext = "LED 24";
        text->data().FontColor = 0xFFFFFF;
        addWindow(*act, "text", 34, screen.textWindow, text);
        addWindow(*act, "clock", 7, screen.clockWindow, new CClock);

        const QString path = ProjectState::defaultProjectPath();
        QDir().mkpath(QFileInfo(path).path());
        if (ProgramFile(model.screens, model.commands, engine).save(path) != 0)
            failure = QStringLiteral("the project %1 was not written").arg(path);
    }
    engine.shutdown();
    return failure;
}

QString writeStartSettings()
{
    LEDGlobalData settings;
    settings.AutoPlay = true;
    // The main window stays up, as the operator works in it.
    settings.AutoMin = false;
    const QString path = getDataDirPath() + QLatin1String(StartSettingsFile::kFileName);
    return StartSettingsFile::save(path, settings) ? QString() : QStringLiteral("the start settings were not written");
}

// The configurator's own file, as it saves it after the adapter was chosen.
QString writeHardwareConfiguration(const Screen& screen, const QString& adapter)
{
    const QString path = getDataDirPath() + QStringLiteral("ledconfig.kvprj");
    QSaveFile file(path);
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
    xml.writeTextElement(QStringLiteral("PrintX"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("PrintY"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("PrintWidth"), QString::number(screen.size.width()));
    xml.writeTextElement(QStringLiteral("PrintHeight"), QString::number(screen.size.height()));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.commit() ? QString() : QStringLiteral("cannot write %1").arg(path);
}

} // namespace

QString write(const Screen& screen, const QString& adapter)
{
    const QString picture = writePicture();
    if (picture.isEmpty())
        return QStringLiteral("the picture was not written");
    QString failure = writeProject(screen, picture);
    if (failure.isEmpty())
        failure = writeStartSettings();
    if (failure.isEmpty())
        failure = writeHardwareConfiguration(screen, adapter);
    return failure;
}

} // namespace SavedSession
