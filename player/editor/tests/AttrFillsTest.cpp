/*
 * Checks what a freshly built attribute editor offers before any material is shown. Each test
 * reads the lists, icons and flags of child widgets found by their object names, so renaming a
 * widget in the form breaks these tests and not the build. A fake renderer stands behind the
 * editor; one test switches it off before building a second editor, because the choice of buttons
 * is compared between the two.
 */
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class AttrFillsTest : public ::testing::Test {
protected:
    template <typename T = QWidget>
    T* child(const char* name)
    {
        // A missing child is reported by name, but the test goes on and the null is returned, so
        // callers that use the result at once will crash after the message.
        T* found = editor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList texts(const char* comboName)
    {
        QStringList items;
        auto* combo = child<QComboBox>(comboName);
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    }

    // Declared before the editor, which is given a reference to it: members are destroyed in
    // reverse order, so the probe outlives the editor.
    FakeRendererProbe probe;
    CommonDlgAttrWidget editor{nullptr, probe};
};

TEST_F(AttrFillsTest, ConstructionFillsTheTextAndEffectLists)
{
    const QStringList sizes = texts("comboBox_fontsize");
    ASSERT_EQ(sizes.size(), 77);
    EXPECT_EQ(sizes.mid(0, 3), (QStringList{"8", "9", "10"}));
    // With 77 entries, mid(74) is the last three; together with the first three it pins both ends
    // of the list.
    EXPECT_EQ(sizes.mid(74), (QStringList{"180", "190", "200"}));
    EXPECT_EQ(child<QComboBox>("comboBox_fontsize")->currentText(), QStringLiteral("15"));
    EXPECT_EQ(texts("comboBox_colorWord"), QStringList{CommonDlgAttrWidget::tr("Custom")});
    EXPECT_EQ(texts("comboBox_fontEffect").size(), 4);
    EXPECT_EQ(texts("comboBox_shade").size(), 42);
    EXPECT_EQ(child<QComboBox>("comboBox_shade")->currentIndex(), 0);
    EXPECT_EQ(texts("comboBox_txtRotate").last(), CommonDlgAttrWidget::tr("270 degrees"));
    // This effect is missing from the general list; the pages of some kinds show it.
    EXPECT_FALSE(texts("comboBox_approach").contains(QStringLiteral("MoveUpConnect")));
    EXPECT_EQ(texts("comboBox_borderEffect"),
              (QStringList{CommonDlgAttrWidget::tr("Fixed"), CommonDlgAttrWidget::tr("Clockwise"), CommonDlgAttrWidget::tr("Counterclockwise"), CommonDlgAttrWidget::tr("Flashes")}));
    // Filling the lists must leave no renderer behind.
    EXPECT_EQ(probe.alive, 0);
}

TEST_F(AttrFillsTest, BorderStylesShowTheirPictureAndNumber)
{
    auto* styles = child<QComboBox>("comboBox_borderStyle");
    ASSERT_EQ(styles->count(), 8);
    EXPECT_EQ(styles->itemText(0), CommonDlgAttrWidget::tr("Static"));
    EXPECT_TRUE(styles->itemIcon(0).isNull());
    EXPECT_EQ(styles->itemText(3), QStringLiteral("3"));
    EXPECT_EQ(styles->itemData(3, Qt::UserRole).toInt(), 3);
    // Entry 0 has no picture, so the numbers are shifted by one: entry 3 shows border2_icon. Both
    // images are brought to one format because QImage's comparison should depend on the pixels
    // here.
    const QImage expected = QImage(QStringLiteral(":/main_page/images/Border_Icon/border2_icon.png"))
                                .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(styles->itemIcon(3).pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

TEST_F(AttrFillsTest, TheBuildMakesNoClockOrColourTextButtonWithoutOpenGL)
{
    FakeRendererProbe noRenderer;
    // Has to be set before the editor is built, as the buttons are checked straight after
    // construction.
    noRenderer.available = false;
    CommonDlgAttrWidget plain(nullptr, noRenderer);
    for (const char* name : {"pBtn_addColorText", "pBtn_addClock", "pBtn_addWeb", "pBtn_allScreen"})
        EXPECT_TRUE(plain.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name;
    // These belong to the fixture's editor, whose renderer is available.
    for (const char* name : {"pBtn_addColorText", "pBtn_addClock", "pBtn_addWeather", "pBtn_addTiming"})
        EXPECT_FALSE(child(name)->isHidden()) << name;
    EXPECT_TRUE(child("widget_textAttr")->isHidden());
    EXPECT_TRUE(child("widget_color")->isHidden());
    EXPECT_FALSE(child<QToolButton>("pBtn_addImage")->icon().isNull());
    EXPECT_EQ(child<QToolButton>("pBtn_delete")->toolTip(), CommonDlgAttrWidget::tr("Delete"));
}

TEST_F(AttrFillsTest, ScreenshotShowsBothGroupsOnTheFormColourWithTheBorderOff)
{
    editor.resize(626, 703);
    editor.show();
    const QImage shot = editor.grab().toImage();
    auto* area = child<QGroupBox>("groupBox_Area");
    auto* file = child<QGroupBox>("groupBox_File");
    EXPECT_EQ(area->title(), CommonDlgAttrWidget::tr("Area Option"));
    EXPECT_EQ(file->title(), CommonDlgAttrWidget::tr("File Option"));
    EXPECT_FALSE(area->isHidden());
    EXPECT_FALSE(file->isHidden());
    EXPECT_LT(area->geometry().bottom(), file->geometry().top());
    // The form's margin, left of both groups.
    EXPECT_EQ(shot.pixelColor(1, area->geometry().center().y()), QColor(226, 241, 244));
    EXPECT_EQ(shot.pixelColor(1, file->geometry().center().y()), QColor(226, 241, 244));

    EXPECT_FALSE(child<QCheckBox>("checkBox_enableBorder")->isChecked());
    // With the border switched off, the controls that shape it are disabled but stay in place.
    for (const char* name : {"widget_borderStyle", "lineEdit_borderColor", "widget_borderLeft", "widget_borderTop",
                             "widget_borderEffect", "widget_borderSpeed"})
        EXPECT_FALSE(child(name)->isEnabled()) << name;
    EXPECT_EQ(child<QTableWidget>("tableWidget_backGround")->columnCount(), 2);
}

} // namespace
