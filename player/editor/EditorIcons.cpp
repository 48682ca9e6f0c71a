#include "EditorIcons.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

const char* const kFallbackTheme = "Adwaita";

struct ThemedPicture {
    const char* file;      // the editor's own picture
    const char* themeIcon; // the freedesktop icon of the same meaning
};

// By what the button adds or the row holds.
const ThemedPicture kThemedPictures[] = {
    {"simpleText_item.png", "insert-text"},
    {"colorText_item.png", "preferences-desktop-font"},
    {"multiText_icon.png", "accessories-text-editor"},
    {"image_icon.png", "image-x-generic"},
    {"video_icon.png", "video-x-generic"},
    {"flash_icon.png", "application-x-addon"}, // a movie of a browser plug-in
    {"gif_icon.png", "emblem-photos"},         // a stack of frames
    {"clock_icon.png", "appointment-soon"},
    {"timing_icon.png", "alarm-symbolic"},
    {"word_icon.png", "x-office-document"},
    {"excel_icon.png", "x-office-spreadsheet"},
    {"ppt_icon.png", "x-office-presentation"},
    {"video_camera.png", "camera-web"},
    {"screen_cut.png", "applets-screenshooter"},
    {"web_icon.png", "web-browser"},
    {"weather.png", "weather-few-clouds-symbolic"},
    {"refresh_icon.png", "view-refresh"},
    {"all_screen.png", "view-fullscreen"},
    // The frameless main window's title-bar buttons.
    {"min_icon.png", "window-minimize-symbolic"},
    {"close_icon.png", "window-close-symbolic"},
};

// Without a desktop (a bare X server, the offscreen platform) Qt names no theme
// and searches no system folder: Adwaita and the XDG icon folders are added then.
void useIconTheme()
{
    static const bool done = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            const QString icons = data + QStringLiteral("/icons");
            if (!paths.contains(icons) && QFileInfo(icons).isDir())
                paths.append(icons);
        }
        QIcon::setThemeSearchPaths(paths);
        QIcon::setFallbackThemeName(QLatin1String(kFallbackTheme));
        if (QIcon::themeName().isEmpty())
            QIcon::setThemeName(QLatin1String(kFallbackTheme));
        return true;
    }();
    (void)done;
}

} // namespace

namespace EditorIcons {

QString themeName(const QString& resourcePath)
{
    const QString file = QFileInfo(resourcePath).fileName();
    for (const ThemedPicture& picture : kThemedPictures) {
        if (file == QLatin1String(picture.file))
            return QLatin1String(picture.themeIcon);
    }
    return {};
}

QIcon icon(const QString& resourcePath)
{
    const QString name = themeName(resourcePath);
    if (name.isEmpty())
        return QIcon(resourcePath);
    useIconTheme();
    return QIcon::fromTheme(name, QIcon(resourcePath));
}

} // namespace EditorIcons
