/*
 * Builds the table editor's window in code: setupUi creates the table, lets three helpers create
 * the setting groups and then lays the groups out. The helpers store what they make in the
 * struct's pointers, so they have to run before setupUi places the groups. Small functions in the
 * unnamed namespace give the widgets their object names, translated texts and common shapes. Each
 * widget gets a parent when it is created, so Qt deletes it with the window. No signal is
 * connected here.
 */
#include "TableEditForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Looks the text up in the "TableEditForm" translation context and gives the source text back when
// there is no translation. A changed source text therefore loses its translation until the
// catalogue follows.
QString tableFormText(const char* text)
{
    return QCoreApplication::translate("TableEditForm", text);
}

// Returns the widget with its concrete type, so that creating, naming and storing it in a typed
// pointer fit in one expression without a cast.
template <typename W>
W* withName(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* formLabel(const char* name, const char* text, QWidget* parent)
{
    return withName(new QLabel(tableFormText(text), parent), name);
}

QPushButton* formButton(const char* name, const char* text, QWidget* parent)
{
    return withName(new QPushButton(tableFormText(text), parent), name);
}

// A spin box clamps what it is given: the range lifts the initial 0 to 5, and a column 300 pixels
// wide is later shown as 200.
QSpinBox* sizeBox(const char* name, QWidget* parent)
{
    auto* box = withName(new QSpinBox(parent), name);
    box->setFixedWidth(60);
    box->setRange(TableEditForm::kSmallestSize, 200);
    return box;
}

// Checkable, because these buttons also display the format of the clicked cell: TableEdit sets
// their checked state as well as reacting to it.
QPushButton* formatButton(const char* name, QWidget* parent)
{
    auto* button = withName(new QPushButton(parent), name);
    button->setFixedSize(24, 24);
    button->setCheckable(true);
    return button;
}

// One look for the buttons of both setting groups.
const char* const kSettingButtonStyle =
    "QPushButton { border: 1px outset #707070; border-radius: 5px; }"
    "QPushButton:hover { background-color: #e6e6e6; }"
    "QPushButton:checked { background-color: #bebdbd; }";

} // namespace

void TableEditForm::setupUi(QDialog* window)
{
    window->setObjectName(QStringLiteral("TableEditForm"));
    window->resize(760, 545);
    window->setWindowTitle(tableFormText("TableEdit Window"));
    auto* layout = new QVBoxLayout(window);

    widget = withName(new QWidget(window), "widget");
    widget->setMinimumHeight(300);
    auto* tableLayout = new QVBoxLayout(widget);
    // Without this the inner layout would add its own margins to those of the window's layout.
    tableLayout->setContentsMargins(0, 0, 0, 0);
    // The 8 by 8 cells start without items, so item() returns null for them until something sets
    // one.
    tableWidget = withName(new QTableWidget(8, 8, widget), "tableWidget");
    tableLayout->addWidget(tableWidget);
    layout->addWidget(widget);

    // The table's and the item's settings one above the other, the table's commands
    // beside them: the window stays narrow enough for a small desktop in every language.
    widget_setting = withName(new QWidget(window), "widget_setting");
    auto* settingLayout = new QGridLayout(widget_setting);
    settingLayout->setContentsMargins(0, 0, 0, 0);
    // The three calls assign the group box pointers that the addWidget calls below use; before
    // them those pointers are still null.
    setupTableSetting(widget_setting);
    setupOptions(widget_setting);
    setupItemSetting(widget_setting);
    settingLayout->addWidget(groupBox_tableSetting, 0, 0);
    settingLayout->addWidget(groupBox_ItemSetting, 1, 0);
    // Row 0, column 1, spanning two rows and one column: the commands stand beside both setting
    // groups.
    settingLayout->addWidget(groupBox, 0, 1, 2, 1);
    // Extra width goes to the settings in column 0, while the commands in column 1 keep the width
    // they ask for.
    settingLayout->setColumnStretch(0, 1);
    layout->addWidget(widget_setting);
}

void TableEditForm::setupTableSetting(QWidget* parent)
{
    groupBox_tableSetting = withName(new QGroupBox(tableFormText("Table Seeting"), parent), "groupBox_tableSetting");
    // A style sheet set on the group box reaches the buttons inside it. A colour button later gets
    // a sheet of its own from TableEdit::showColour; its background colour then wins over the ones
    // given here, and the border still comes from here.
    groupBox_tableSetting->setStyleSheet(QString::fromLatin1(kSettingButtonStyle));
    auto* grid = new QGridLayout(groupBox_tableSetting);
    QWidget* box = groupBox_tableSetting;

    // The three escaped bytes are the UTF-8 form of the full-width colon, U+FF1A. They belong to
    // the translation key as well as to the visible text.
    checkShowHeader = withName(new QCheckBox(tableFormText("ShowHeader\xef\xbc\x9a"), box), "checkShowHeader");
    comBox_headerRow = withName(new QComboBox(box), "comBox_headerRow");
    comBox_headerRow->setMinimumWidth(60);
    label_3 = formLabel("label_3", "Column Width:", box);
    spinBox_columnWidth = sizeBox("spinBox_columnWidth", box);
    // Created here but placed further down, in row 1 of the grid. Qt's default tab order follows
    // creation, so moving the creation of the size boxes changes the order in which Tab visits
    // them.
    label_4 = formLabel("label_4", "Row Height:", box);
    spinBox_rowHeight = sizeBox("spinBox_rowHeight", box);
    grid->addWidget(checkShowHeader, 0, 0);
    grid->addWidget(comBox_headerRow, 0, 1);
    grid->addWidget(label_3, 0, 2);
    grid->addWidget(spinBox_columnWidth, 0, 3);

    labelTableName = formLabel("labelTableName", "Work Sheet:", box);
    editTableName = withName(new QLineEdit(box), "editTableName");
    editTableName->setFixedWidth(120);
    label_2 = formLabel("label_2", "Table Grid:", box);
    pBtn_gridColor = withName(new QPushButton(box), "pBtn_gridColor");
    comLineWidth = withName(new QComboBox(box), "comLineWidth");
    comLineWidth->setFixedWidth(60);
    // The entries are the bare numbers 1 to 7, since TableEdit::slotLineWidthChange turns the text
    // straight into an integer; an entry such as "2 px" would give 0.
    for (int width = 1; width <= 7; ++width)
        comLineWidth->addItem(QString::number(width));
    label_7 = formLabel("label_7", "Color:", box);
    pBtn_tableColor = withName(new QPushButton(box), "pBtn_tableColor");
    label_8 = formLabel("label_8", "Back:", box);
    pBtn_tableBackColor = withName(new QPushButton(box), "pBtn_tableBackColor");
    grid->addWidget(labelTableName, 1, 0);
    grid->addWidget(editTableName, 1, 1);
    grid->addWidget(label_4, 1, 2);
    grid->addWidget(spinBox_rowHeight, 1, 3);
    grid->addWidget(label_2, 2, 0);
    grid->addWidget(pBtn_gridColor, 2, 1);
    grid->addWidget(comLineWidth, 2, 2);
    grid->addWidget(label_7, 3, 0);
    grid->addWidget(pBtn_tableColor, 3, 1);
    grid->addWidget(label_8, 3, 2);
    grid->addWidget(pBtn_tableBackColor, 3, 3);
}

void TableEditForm::setupOptions(QWidget* parent)
{
    groupBox = withName(new QGroupBox(tableFormText("Table Option"), parent), "groupBox");
    auto* grid = new QGridLayout(groupBox);
    btnLoadTBS = formButton("btnLoadTBS", "Load tbs...", groupBox);
    btnLoadExcel = formButton("btnLoadExcel", "Load Excel...", groupBox);
    btnLoadAccess = formButton("btnLoadAccess", "Load Access", groupBox);
    btnSaveAs = formButton("btnSaveAs", "Save As...", groupBox);
    btnGenerateProgram = formButton("btnGenerateProgram", "Generate Pr..", groupBox);
    btnSave = formButton("btnSave", "Save", groupBox);
    btnTabInsert = formButton("btnTabInsert", "Insert", groupBox);
    btnTabDelete = formButton("btnTabDelete", "Delete", groupBox);
    btnTabUnmerge = formButton("btnTabUnmerge", "Combine", groupBox);
    btnTabMerge = formButton("btnTabMerge", "Split", groupBox);
    btnTabAutoSize = formButton("btnTabAutoSize", "AutoSize", groupBox);
    // Each pair is one grid row. The null fills the place beside the last button, and the check in
    // the loop keeps it away from the layout. A new pair needs both the array size and the loop
    // limit raised.
    QPushButton* const rows[6][2] = {{btnLoadTBS, btnLoadExcel},      {btnLoadAccess, btnSaveAs},
                                     {btnGenerateProgram, btnSave},   {btnTabInsert, btnTabDelete},
                                     {btnTabUnmerge, btnTabMerge},    {btnTabAutoSize, nullptr}};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 2; ++column)
            if (rows[row][column])
                grid->addWidget(rows[row][column], row, column);
}

void TableEditForm::setupItemSetting(QWidget* parent)
{
    groupBox_ItemSetting = withName(new QGroupBox(tableFormText("Item Setting"), parent), "groupBox_ItemSetting");
    groupBox_ItemSetting->setStyleSheet(QString::fromLatin1(kSettingButtonStyle));
    QWidget* box = groupBox_ItemSetting;
    // The font on one row, its style and colours on the next.
    auto* rows = new QVBoxLayout(box);
    // Both rows are made without a parent; addLayout hands them over to the outer layout, which
    // owns them from then on.
    auto* fontRow = new QHBoxLayout;
    auto* styleRow = new QHBoxLayout;
    rows->addLayout(fontRow);
    rows->addLayout(styleRow);
    fontLabel = formLabel("fontLabel", "Font:", box);
    comboBox_font_Table = withName(new QFontComboBox(box), "comboBox_font_Table");
    // A font box otherwise asks for the width of its longest family name, which would widen the
    // whole window.
    comboBox_font_Table->setMaximumWidth(100);
    // TableEdit finds the entry for a cell by comparing whole texts with the point size, so the
    // entries have to be plain numbers such as "12".
    comTabTextSize = withName(new QComboBox(box), "comTabTextSize");
    btnTabBold = formatButton("btnTabBold", box);
    btnTabItalic = formatButton("btnTabItalic", box);
    btnTabBaseLine = formatButton("btnTabBaseLine", box);
    btnTabLeft = formatButton("btnTabLeft", box);
    btnTabCenter = formatButton("btnTabCenter", box);
    btnTabRight = formatButton("btnTabRight", box);
    label_5 = formLabel("label_5", "Color:", box);
    pBtn_itemColor = withName(new QPushButton(box), "pBtn_itemColor");
    label_6 = formLabel("label_6", "Back:", box);
    pBtn_itemBackColor = withName(new QPushButton(box), "pBtn_itemBackColor");
    // The list type is spelled out because the widgets have different classes, from which a braced
    // list can't deduce a common element type.
    for (QWidget* w : std::initializer_list<QWidget*>{fontLabel, comboBox_font_Table, comTabTextSize})
        fontRow->addWidget(w);
    // The stretch takes up the spare width at the end of the row, so the widgets stay together at
    // its start.
    fontRow->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{btnTabBold, btnTabItalic, btnTabBaseLine, btnTabLeft, btnTabCenter,
                                                      btnTabRight, label_5, pBtn_itemColor, label_6,
                                                      pBtn_itemBackColor})
        styleRow->addWidget(w);
    styleRow->addStretch();
}
