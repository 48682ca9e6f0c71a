#include "FontFamilyChoice.h"
#include "WidgetTestCase.h"

#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

class FontFamilyChoiceTest : public WidgetTestCase {
};

// The Windows names the projects use find the installed faces that stand in for
// them (the install script's fonts and aliases), and a font box shows that face.
TEST_F(FontFamilyChoiceTest, WindowsFontNamesShowTheFaceTheTextIsDrawnWith)
{
    struct Case {
        const char* name;
        const char* drawnWith;
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans"},        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},  {"宋体", "AR PL UMing CN"},
        {"楷体", "AR PL UKai CN"},           {"微软雅黑", "WenQuanYi Micro Hei"},
        // The default faces of the single-line text and of the renderer's text, brush-written.
        {"隶书", "AR PL UKai CN"},           {"LiSu", "AR PL UKai CN"},
        {"华文隶书", "AR PL UKai CN"},       {"STLiti", "AR PL UKai CN"},
        // Other Chinese faces of Windows, each by the installed face of its style.
        {"黑体", "WenQuanYi Zen Hei"},       {"SimHei", "WenQuanYi Zen Hei"},
        {"仿宋", "AR PL UMing CN"},          {"FangSong", "AR PL UMing CN"},
        {"新宋体", "AR PL UMing CN"},        {"NSimSun", "AR PL UMing CN"},
        {"幼圆", "WenQuanYi Micro Hei"},     {"YouYuan", "WenQuanYi Micro Hei"},
    };
    QFontComboBox box;
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QFontInfo(QFont(name)).family(), QString::fromUtf8(c.drawnWith));
        box.setCurrentIndex(-1);
        showFontFamily(box, name);
        EXPECT_EQ(box.currentText(), QString::fromUtf8(c.drawnWith));
    }
}

TEST_F(FontFamilyChoiceTest, AnInstalledFamilyIsShownAsItIsAndNoFamilyShowsNone)
{
    QFontComboBox box;
    showFontFamily(box, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(box.currentText(), QStringLiteral("DejaVu Serif"));
    showFontFamily(box, QString());
    EXPECT_EQ(box.currentIndex(), -1);
}

} // namespace
