#include "PlayerLanguage.h"
#include "ShellResources.h"
#include "TemporaryHome.h"
#include "archive/DataFolder.h"
#include "PathConfigFile.h"

#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The translation of a text through a language's files, the player's first.
QString translated(const PlayerLanguage::Translations& language, const char* context, const char* source)
{
    for (const QString& file : language.files()) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(file)) << file.toStdString();
        const QString found = translator.translate(context, source);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Texts shown outside the windows the language test walks: a refused start, before
// any window; the office import's and the region picker's messages; the data source
// chooser; a file filter; Qt's own buttons; and why a save failed.
TEST(PlayerLanguage, EachChineseTranslatesTheTextsShownBesideTheWindows)
{
    ensureShellResources();
    struct Text {
        const char* context;
        const char* source;
        const char* simplified;
        const char* traditional;
    };
    const Text texts[] = {
        {"PresenceLock", "%1 cannot start: %2", "%1 无法启动：%2", "%1 無法啟動：%2"},
        {"OfficeProcess", "Obtain workbooks has failed!", "获取工作簿失败！", "取得活頁簿失敗！"},
        {"OfficeProcess", "Process exception!", "处理进程异常！", "處理程序異常！"},
        {"OdbcSourceDialog", "Select Data Source", "选择数据源", "選擇資料來源"},
        {"ImageWidget", "Start Pos: X:%1 Y:%2 ;End Pos: X:%3 Y:%4;", "起点：X:%1 Y:%2；终点：X:%3 Y:%4；",
         "起點：X:%1 Y:%2；終點：X:%3 Y:%4；"},
        {"menuWidget", "Close", "关闭", "關閉"},
        {"QPlatformTheme", "Cancel", "取消", "取消"},
        {"SaveTarget", "the folder %1 cannot be written into: %2", "无法写入文件夹 %1：%2", "無法寫入資料夾 %1：%2"},
    };
    for (const Text& text : texts) {
        SCOPED_TRACE(text.source);
        EXPECT_EQ(translated(PlayerLanguage::translations(1), text.context, text.source), QString::fromUtf8(text.simplified));
        EXPECT_EQ(translated(PlayerLanguage::translations(2), text.context, text.source), QString::fromUtf8(text.traditional));
    }
    const QString videoFilter = translated(PlayerLanguage::translations(1), "InsertFileDialog",
        "Video Files(*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG "
        "*.mpeg *.MPEG *.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv "
        "*.AVI *.MTV *.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV)");
    EXPECT_TRUE(videoFilter.startsWith(QStringLiteral("视频文件(*.rm "))) << videoFilter.toStdString();

    EXPECT_EQ(PlayerLanguage::translations(0).files(), QStringList{QStringLiteral(":/qm_page/orvexa_en.qm")})
        << "English needs no translation of Qt's texts";
    EXPECT_TRUE(PlayerLanguage::translations(3).code.isEmpty());
}

// The player starts in the language the path file keeps; without one, or with one
// it does not know, in simplified Chinese.
TEST(PlayerLanguage, TheSavedLanguageComesFromThePathFile)
{
    TemporaryHome home;
    EXPECT_EQ(PlayerLanguage::saved(), 1);
    EXPECT_FALSE(QFileInfo::exists(dataFolderPath())) << "the first run's mark, no data folder, stays";
    const QString pathFile = getDataDirPath() + QLatin1String(PathConfigFile::kFileName);
    for (const int language : {0, 2, 1, 7}) {
        ASSERT_TRUE(PathConfigFile::save(pathFile, language, QString()));
        EXPECT_EQ(PlayerLanguage::saved(), language == 7 ? 1 : language) << language;
    }
}

} // namespace
