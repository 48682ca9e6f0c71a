#pragma once

#include "LedScreenInfo.h"
#include "ScreenLayoutNames.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

// "ledScreen.kvrctcfg", the player's screen layout: root "RectConfig" version "1.0"
// with the container position and backup marker, one "ColorLedScreen" per screen
// and the movable flag.
namespace ScreenLayoutFile {

constexpr const char* kFileName = ScreenLayoutNames::kPlayerLayout;

// The file in the data folder, where the settings save the layout.
QString defaultPath();

struct Layout {
    QPoint container;
    bool backuped = false;
    QList<LedScreenInfo> screens;
    // Written into every "ColorLedScreen".
    QString programPath;
    quint8 screenIsMove = 0;
};

// A failure is logged and returns false, error, when given, saying why.
bool save(const QString& path, const Layout& layout, QString* error = nullptr);

struct Contents {
    bool opened = false;
    // Why the file could not be opened, or why reading stopped.
    QString error;
    std::optional<bool> backuped;
    QList<LedScreenInfo> screens;
    // The last accepted "profilepath"; an empty one is kept as empty. A path that
    // names no ".kvpro" file is logged and passed over.
    std::optional<QString> programPath;
};

// Another root or version reads nothing and sets the error "The file is not an
// led version 1.0 file."; broken XML reads nothing either.
Contents load(const QString& path);

} // namespace ScreenLayoutFile
