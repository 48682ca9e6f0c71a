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
    };
    static const Files kFiles[] = {
        {"EN", ":/qm_page/orvexa_en.qm", ""},
        {"CN", ":/qm_page/orvexa_zh.qm", ":/qm_page/qt_zh_CN.qm"},
        {"CN_T", ":/qm_page/orvexa_zh_t.qm", ":/qm_page/qt_zh_TW.qm"},
    };
    if (language < 0 || language >= int(std::size(kFiles)))
        return {};
    const Files& files = kFiles[language];
    return {QLatin1String(files.code), QLatin1String(files.player), QLatin1String(files.qt)};
}

int saved()
{
    // Only read: the data folder is not made here, its absence marks the very first run.
    const QString pathFile = dataFolderPath() + QLatin1Char('/') + QLatin1String(PathConfigFile::kFileName);
    const int language = PathConfigFile::load(pathFile).language;
    constexpr int kSimplifiedChinese = 1;
    return translations(language).code.isEmpty() ? kSimplifiedChinese : language;
}

} // namespace PlayerLanguage
