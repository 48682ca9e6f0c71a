/*
 * Turns a language number into its translation files and locale through one fixed table, and
 * checks the number read from the path file against that same table.
 */
#include "PlayerLanguage.h"

#include "PathConfigFile.h"
#include "archive/DataFolder.h"

#include <iterator>

namespace PlayerLanguage {

QStringList Translations::files() const
{
    QStringList both{player};
    if (!qt.isEmpty())
        both << qt;
    return both;
}

Translations translations(int language)
{
    struct Files {
        const char* code;
        const char* player;
        const char* qt;
        const char* locale;
    };
    // The row index is the language number, so rows must not be reordered or removed.
    static const Files kFiles[] = {
        {"EN", ":/qm_page/orvexa_en.qm", "", "en_US"},
        {"CN", ":/qm_page/orvexa_zh.qm", ":/qm_page/qt_zh_CN.qm", "zh_CN"},
        {"CN_T", ":/qm_page/orvexa_zh_t.qm", ":/qm_page/qt_zh_TW.qm", "zh_TW"},
    };
    // The empty code of this result is what saved() tests.
    if (language < 0 || language >= int(std::size(kFiles)))
        return {};
    const Files& files = kFiles[language];
    return {QLatin1String(files.code), QLatin1String(files.player), QLatin1String(files.qt),
            QLocale(QLatin1String(files.locale))};
}

int saved()
{
    // Only read: the data folder is not made here, its absence marks the very first run.
    const QString pathFile = dataFolderPath() + QLatin1Char('/') + QLatin1String(PathConfigFile::kFileName);
    const int language = PathConfigFile::load(pathFile).language;
    constexpr int kSimplifiedChinese = 1;
    // A stored number outside the table, such as 7 or -1, falls back as well.
    return translations(language).code.isEmpty() ? kSimplifiedChinese : language;
}

} // namespace PlayerLanguage
