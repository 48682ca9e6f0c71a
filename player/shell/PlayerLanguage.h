#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The player's interface languages, numbered as the Language menu and the path file
// number them (0 English, 1 simplified, 2 traditional Chinese), and their translation
// files in the shell's resources (ensureShellResources).
namespace PlayerLanguage {

struct Translations {
    QString code;   // "EN", "CN", "CN_T"; empty for a number that names no language
    QString player; // the player's own texts
    QString qt;     // Qt's own dialogs and buttons; empty for English, their source language
    QLocale locale; // month and day names, numbers and dates as the language writes them
    // Both files, the player's first; Qt's only where there is one.
    QStringList files() const;
};

Translations translations(int language);

// The language the player starts in: the one the data folder's path file keeps,
// else simplified Chinese, as at every first start.
int saved();

} // namespace PlayerLanguage
