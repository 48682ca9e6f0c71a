/*
 * Checks the generated form by itself, without the editor class that normally fills it. The
 * fixture runs setupUi on a plain widget, and the tests then compare cells, ranges, flags and
 * texts with fixed expectations. Widgets are looked up by object name or through the members of
 * the form class, so both ways of reaching them are covered. The last test changes texts and tab
 * order by hand before calling retranslateUi, which must put the texts back without relying on the
 * original order.
 */
#include "SpinBoxControl.h"
#include "Ui_CommonDlgAttrWidget.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The defaults describe no place at all: row -1 is what cellOf returns for a widget outside a
// grid, and what a table entry written as {} uses to say that its cell is not checked.
struct Cell {
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    bool operator==(const Cell& other) const
    {
        return row == other.row && column == other.column && rowSpan == other.rowSpan &&
               columnSpan == other.columnSpan;
    }
};

// Where a widget sits in the grid of its parent widget.
Cell cellOf(QWidget* widget)
{
    Cell cell;
    // The widget must have a parent. A parent with no layout or with another kind of layout gives
    // null here and so the default cell; a widget inside a nested layout is not found by indexOf
    // and ends the same way.
    auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    if (!grid || grid->indexOf(widget) < 0)
        return cell;
    grid->getItemPosition(grid->indexOf(widget), &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    return cell;
}

// Parts Qt's own widgets make for themselves, such as scroll bars and spin box editors.
bool isQtInternal(const QWidget& widget)
{
    // Widgets without a name count as internal too, so a form widget that lost its name would be
    // skipped, not reported.
    const QString name = widget.objectName();
    return name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("Scroll"));
}

class AttrFormTest : public ::testing::Test {
protected:
    AttrFormTest() { ui.setupUi(&form); }
    template <typename T = QWidget>
    T* child(const char* name)
    {
        // Gives null for an unknown name without a message; the caller has to check it.
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    QWidget form;
    Ui_CommonDlgAttrWidget ui;
};

TEST_F(AttrFormTest, ObjectsSitInTheirCellsWithTheirRanges)
{
    struct Row {
        // Names the widget in failures as well, through SCOPED_TRACE.
        const char* name;
        const char* className;
        Cell cell;
        int minimum, maximum;  // ranges of spin boxes and sliders; 0, 0 for others
    };
    const Row rows[] = {
        {"groupBox_Area", "QGroupBox", {0, 0, 1, 1}, 0, 0},
        {"groupBox_File", "QGroupBox", {1, 0, 1, 1}, 0, 0},
        {"spinBox_left", "QSpinBox", {0, 3, 1, 1}, 0, 10000},
        {"spinBox_top", "QSpinBox", {1, 3, 1, 1}, 0, 10000},
        {"spinBox_width", "QSpinBox", {0, 5, 1, 1}, 0, 10000},
        {"spinBox_height", "QSpinBox", {1, 5, 1, 1}, 0, 10000},
        {"transparentSlider", "QSlider", {}, 0, 255},
        {"label_level", "QLabel", {2, 4, 1, 2}, 0, 0},
        {"comboBox_level", "QComboBox", {2, 6, 1, 1}, 0, 0},
        {"widget_file", "QWidget", {1, 0, 1, 1}, 0, 0},
        {"tabWidget", "QTabWidget", {3, 0, 1, 1}, 0, 0},
        {"widget_textAttr", "QWidget", {4, 0, 1, 1}, 0, 0},
        {"widget_winPrint", "QWidget", {5, 0, 1, 1}, 0, 0},
        {"tableWidget", "QTableWidget", {1, 0, 2, 1}, 0, 0},
        {"pBtn_downItem", "QToolButton", {2, 1, 1, 1}, 0, 0},
        {"comboBox_font", "QFontComboBox", {0, 1, 1, 1}, 0, 0},
        {"widget_font", "QWidget", {1, 1, 1, 1}, 0, 0},
        {"spinBox_wordspace", "QSpinBox", {2, 1, 1, 1}, 0, 99},
        {"spinBox_wordTopSpace", "QSpinBox", {2, 3, 1, 1}, 0, 128},
        {"spinBox_wordSpeed", "SpinBoxControl", {3, 1, 1, 1}, 1, 10},
        {"spinBox_wordTimes", "SpinBoxControl", {3, 3, 1, 1}, 1, 100},
        {"widget_color", "QWidget", {5, 3, 1, 1}, 0, 0},
        {"pEdit_color6", "lineEditControl", {}, 0, 0},
        {"spinBox_textRemainTime", "SpinBoxControl", {}, 1, 10000},
        {"comboBox_colorWord", "QComboBox", {7, 1, 1, 3}, 0, 0},
        {"label_enterSpeed", "QLabel", {0, 3, 1, 2}, 0, 0},
        {"spinBox_apporach_speed", "QSpinBox", {}, 0, 1000000},
        {"mediaRemain_widget", "QWidget", {1, 5, 1, 1}, 0, 0},
        {"spinBox_remain", "QSpinBox", {}, 0, 1000000000},
        {"spinBox_exit_speed", "QSpinBox", {}, 0, 1000000},
        {"widget_videoProcess", "QWidget", {3, 0, 1, 5}, 0, 0},
        {"slider_videoProcess", "QSlider", {}, 0, 99},
        {"pBtn_videoOption", "QToolButton", {3, 6, 1, 2}, 0, 0},
        {"lineEdit_backColor", "lineEditControl", {0, 4, 1, 1}, 0, 0},
        {"pBtn_delete", "QToolButton", {0, 10, 1, 1}, 0, 0},
        {"tableWidget_backGround", "QTableWidget", {1, 0, 1, 11}, 0, 0},
        {"lineEdit_borderColor", "lineEditControl", {1, 1, 1, 1}, 0, 0},
        {"spinBox_leftBorder", "QSpinBox", {}, 1, 10},
        {"spinBox_topBorder", "QSpinBox", {}, 1, 10},
        {"spinBox_borderSpeed", "QSpinBox", {}, 0, 10},
        {"widget_borderSpeed", "QWidget", {3, 3, 1, 1}, 0, 0},
        {"lineEdit_winCutX", "QSpinBox", {}, 0, 10000},
        {"lineEdit_winCutHeight", "QSpinBox", {}, 0, 10000},
        {"pBtn_GrapWin", "QToolButton", {1, 7, 1, 1}, 0, 0},
        {"checkBox_noZoom", "QCheckBox", {3, 0, 1, 2}, 0, 0},
        {"lineEdit_webUrl", "QLineEdit", {5, 1, 1, 5}, 0, 0},
    };
    for (const Row& row : rows) {
        // One loop checks all rows, so this adds the widget's name to each failure inside it.
        SCOPED_TRACE(row.name);
        QWidget* widget = child(row.name);
        ASSERT_NE(widget, nullptr);
        // SpinBoxControl adds no meta-object of its own.
        if (QByteArray(row.className) == "SpinBoxControl")
            EXPECT_NE(dynamic_cast<SpinBoxControl*>(widget), nullptr);
        else
            EXPECT_STREQ(widget->metaObject()->className(), row.className);
        // Entries with an empty cell, such as transparentSlider, are still checked for class and
        // range.
        if (row.cell.row >= 0) {
            EXPECT_TRUE(cellOf(widget) == row.cell);
        }
        // The two ranges are compared for spin boxes and sliders alone; the 0, 0 of other widgets
        // is filler and never read. A new spin box entered with 0, 0 would therefore fail.
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            EXPECT_EQ(spin->minimum(), row.minimum);
            EXPECT_EQ(spin->maximum(), row.maximum);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            EXPECT_EQ(slider->minimum(), row.minimum);
            EXPECT_EQ(slider->maximum(), row.maximum);
        }
    }
}

TEST_F(AttrFormTest, SetupLeavesEverythingShownAndOnlyTheStayAndVideoTimesDisabled)
{
    // Must name each widget that is disabled itself or through a parent, since the check below
    // looks at both.
    const QStringList disabled{"label_RemainTime", "comboBox_remain", "timeEdit_curTime", "timeEdit_duration"};
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (isQtInternal(*widget))
            continue;
        SCOPED_TRACE(widget->objectName().toStdString());
        // The tab widget hides the pages that are not current.
        const bool otherPage = widget == ui.tab_backGround || widget == ui.tab_Border;
        // The form is never shown, so isVisible() would be false throughout; isHidden() tells
        // whether the widget itself was hidden.
        EXPECT_EQ(widget->isHidden(), otherPage);
        // isEnabledTo(&form) follows the parents up to the form, so disabling a container would
        // show up on all the named widgets inside it.
        EXPECT_EQ(widget->isEnabledTo(&form), !disabled.contains(widget->objectName()));
    }
    EXPECT_EQ(ui.spinBox_wordSpeed->value(), 1);
    EXPECT_EQ(ui.tabWidget->currentWidget(), ui.tab_Attributes);
    EXPECT_EQ(form.objectName(), QStringLiteral("CommonDlgAttrWidget"));
    EXPECT_EQ(ui.tabWidget->tabText(0), QCoreApplication::translate("CommonDlgAttrWidget", "Attribute"));

    // A widget that already has an object name keeps it; the nameless form above received the
    // class name.
    QWidget named;
    named.setObjectName(QStringLiteral("editor"));
    Ui_CommonDlgAttrWidget other;
    other.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("editor"));
}

TEST_F(AttrFormTest, RetranslationRestoresTextsAndFollowsThePages)
{
    ui.label_transparency->setText(QStringLiteral("80%"));
    ui.label_volume->setText(QStringLiteral("64"));
    ui.pBtn_up->setText(QStringLiteral("up"));
    ui.pBtn_addImage->setText(QStringLiteral("image"));
    // Moves the first page to the end under an empty title. The order is then Background, Border,
    // Attribute, and a title set by fixed position would land on the wrong page.
    ui.tabWidget->removeTab(0);
    ui.tabWidget->addTab(ui.tab_Attributes, QString());

    ui.retranslateUi(&form);

    EXPECT_EQ(ui.label_transparency->text(), QStringLiteral("50%"));
    EXPECT_EQ(ui.label_volume->text(), QStringLiteral("20"));
    // These buttons have no text of their own, so retranslation clears what was written on them
    // and leaves the tool tip to explain them.
    EXPECT_TRUE(ui.pBtn_up->text().isEmpty());
    EXPECT_TRUE(ui.pBtn_addImage->text().isEmpty());
    EXPECT_EQ(ui.pBtn_addImage->toolTip(), QCoreApplication::translate("CommonDlgAttrWidget", "Add Image"));
    EXPECT_EQ(ui.tabWidget->tabText(0), QCoreApplication::translate("CommonDlgAttrWidget", "Background"));
    EXPECT_EQ(ui.tabWidget->tabText(1), QCoreApplication::translate("CommonDlgAttrWidget", "Border"));
    EXPECT_EQ(ui.tabWidget->tabText(2), QCoreApplication::translate("CommonDlgAttrWidget", "Attribute"));
    EXPECT_EQ(ui.timeEdit_cutTime->displayFormat(), QStringLiteral("H:mm:ss"));
    EXPECT_EQ(ui.spinBox_textRemainTime->suffix(), QCoreApplication::translate("CommonDlgAttrWidget", "s"));
}

} // namespace
