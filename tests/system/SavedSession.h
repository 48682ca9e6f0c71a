#pragma once

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The files an earlier session of the user left in the home folder, and nothing
// else: the default project (screens with a picture of known colours, a text, a
// clock, a video, a GIF and a weather material where their windows are given), the player's start settings (play at
// start), and the
// configurator's hardware configuration (working mode 0 on the adapter given,
// print area of the screens' container). Written through the programs' own file
// code where the test links it, the windows and materials filled as the player's
// editor fills them. Call with HOME pointing at the user's home.
namespace SavedSession {

struct Screen {
    // The start the player keeps: for the first screen where the container of the
    // screens stands on the desktop (the screen takes its corner), for a later one
    // its place in the container.
    QPoint position;
    QSize size;
    QRect pictureWindow; // inside the screen, the picture's four quarters below; none when empty
    QRect textWindow;    // none when empty
    QRect clockWindow;   // none when empty
    QString name = QStringLiteral("LED1");
    QRect videoWindow{}; // none when empty
    QString videoFile{}; // what the video window plays
    int pictureShowMs = 0;       // how long the picture shows at each play; 0: as long as the test runs
    QRect secondActTextWindow{}; // a second act, of the text alone there, when not empty
    QRect gifWindow{};           // none when empty
    QString gifFile{};           // what the GIF window plays
    QRect weatherWindow{};       // a weather material of the place kWeatherPlace there, when not empty
    int weatherSeconds = 60;     // how long the weather material plays at each play
    // When valid, the second act is a timed program dated for that whole day (UTC),
    // its task saved disarmed, as the player saves it once it has played that day.
    QDate secondActDatedFor{};
};

// The place the weather material asks the weather service about.
constexpr char kWeatherPlace[] = "101010100";

// Where the picture the screens show is kept.
QString picturePath();

// Top left, top right, bottom left, bottom right.
constexpr QRgb kQuarters[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
// The text's colour: neither the picture nor the clock has it.
constexpr QRgb kTextColour = 0xFF00FF;

// Whether the player plays the project at its start, or starts stopped.
enum class Start { Playing, Stopped };

// Empty when every file is written, else what failed. Without an adapter the
// configurator keeps its own defaults.
// With playLog, the start settings have the play log on.
QString write(const Screen& screen, const QString& adapter, bool playLog = false);
QString write(const QList<Screen>& screens, const QString& adapter, bool playLog = false,
              Start start = Start::Playing);

// The configurator's own file in working mode 0, as it saves it: on the adapter
// given, or on none when it is empty (none was ever chosen), sending the print area.
QString writeHardwareConfiguration(const QSize& print, const QString& adapter);

// Where screen i lies in the screens' container.
QPoint placeInContainer(const QList<Screen>& screens, int i);
// The container's size, the print area the configurator sends.
QSize printArea(const QList<Screen>& screens);
// Whether a picture of the container (a frame of the player's block) shows every
// screen's picture at its place in the container: looked at near the outer corners
// of its quarters, which the other windows leave free.
bool showsPictures(const QImage& frame, const QList<Screen>& screens);

} // namespace SavedSession
