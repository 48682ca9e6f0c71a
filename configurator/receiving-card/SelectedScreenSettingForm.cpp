/*
 * Builds the widget tree of the receiving-card parameter panel on a host widget and writes its
 * texts in the current language. setupUi makes the outer column, then runs the setup steps in a
 * fixed order: the first makes the box list, the tabs and the grid of the scan tab, and the later
 * ones hang their groups into the column or that grid. The pieces meet in the form's fields, so
 * none may be used before the step that makes it. Texts are kept apart from construction in
 * retranslateUi, which can run again after a language change and also refills three lists and
 * recalculates least sizes.
 */
#include "SelectedScreenSettingForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using FormParts::named;

namespace {

// Width and height are only the starting size: the host may be resized afterwards, and the layouts
// then share out whatever room it has.
constexpr int kFormWidth = 992;
constexpr int kFormHeight = 648;
// Ties three places together: the column count of the table, the loop that creates its header
// items and the array of header texts in retranslateUi. A ninth column needs a ninth text there,
// since a missing entry would be a null pointer.
constexpr int kBoxListColumns = 8;
constexpr int kGroupMinimumWidth = 245;
constexpr int kButtonHeight = 31;
constexpr int kFigureEditWidth = 40;

// Looks the text up in the installed translators under this form's context and gives the text
// itself back when there is no entry. Context and text together form the key, so a changed
// literal, even by one space, no longer finds its translation. The result is a plain string that
// does not follow a later language change, which is why retranslateUi asks for every text again.
QString formText(const char* text)
{
    return QCoreApplication::translate("SelectedScreenSettingForm", text);
}

QComboBox* combo(QWidget* parent, const char* name)
{
    return named<QComboBox>(parent, QLatin1String(name));
}

QLabel* label(QWidget* parent, const char* name)
{
    return named<QLabel>(parent, QLatin1String(name));
}

// A QScrollBar is vertical unless told otherwise, so the orientation has to be set for each one.
// No range is set here; the bar's limits must be given before its position means anything.
QScrollBar* horizontalSlider(QWidget* parent, const char* name)
{
    auto* slider = named<QScrollBar>(parent, QLatin1String(name));
    slider->setOrientation(Qt::Horizontal);
    return slider;
}

// Caps the width so that spare room in the row goes to the slider. No validator or length limit is
// set here, so whoever reads the figure has to deal with text that is not a number.
QLineEdit* figureEdit(QWidget* parent, const char* name)
{
    auto* edit = named<QLineEdit>(parent, QLatin1String(name));
    edit->setMaximumWidth(kFigureEditWidth);
    return edit;
}

// With a host, the layout becomes that widget's own layout, so the host must not have one yet.
// Without a host it belongs to nobody until the caller adds it to another layout with addLayout;
// every row made that way has to be added, or its widgets are never placed.
template <typename Layout>
Layout* layout(const char* name, QWidget* host = nullptr)
{
    auto* made = host ? new Layout(host) : new Layout;
    made->setObjectName(QLatin1String(name));
    return made;
}

// Returns a row without a parent. In setupParameters it is addRows that puts it into the grid, in
// the same column as the lists of the other rows.
QHBoxLayout* sliderRow(const char* name, QScrollBar* slider, QLineEdit* edit)
{
    auto* row = layout<QHBoxLayout>(name);
    row->setSpacing(3);
    row->addWidget(slider);
    row->addWidget(edit);
    return row;
}

// A group of labelled settings in a two-column grid.
QGroupBox* settingsGroup(QWidget* parent, const char* name, const char* gridName, QGridLayout*& grid)
{
    auto* group = named<QGroupBox>(parent, QLatin1String(name));
    group->setMinimumWidth(kGroupMinimumWidth);
    // The grid is bound to the group at once and handed back through the reference, so the
    // caller's field is already set when it passes the grid on to addRows.
    grid = layout<QGridLayout>(gridName, group);
    return group;
}

// A label and a control in each row of a two-column grid.
void addRows(QGridLayout* grid, const QList<QPair<QWidget*, QObject*>>& rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows[row].first, row, 0);
        // The second entry is typed QObject because that is the only base widgets and layouts
        // share, and the cast finds out which one it is. ClkFreqComboBox takes the first branch,
        // horizontalLayout_7 the second. An entry must be one or the other, as anything else would
        // reach addLayout as null.
        if (auto* widget = qobject_cast<QWidget*>(rows[row].second))
            grid->addWidget(widget, row, 1);
        else
            grid->addLayout(qobject_cast<QLayout*>(rows[row].second), row, 1);
    }
}

// The range has to come before the value. A new QSpinBox runs from 0 to 99, so setting 128 first
// would cut it to 99, and widening the range to 32 to 640 afterwards would leave it at 99.
QSpinBox* spinBox(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    auto* box = named<QSpinBox>(parent, QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// Places a caption, a right-aligned figure and its unit. Stretched rows divide their width 3:2:1,
// so a row 240 wide gives about 120, 80 and 40 before spacing, and two such rows line up under
// each other. With all factors at 0 the labels' own size hints decide instead.
QHBoxLayout* threeLabels(const char* name, QLabel* text, QLabel* figure, QLabel* unit, bool stretched)
{
    auto* row = layout<QHBoxLayout>(name);
    figure->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    row->addWidget(text, stretched ? 3 : 0);
    row->addWidget(figure, stretched ? 2 : 0);
    row->addWidget(unit, stretched ? 1 : 0);
    return row;
}

// The rows share their proportions, so the three sliders line up at one length.
QHBoxLayout* colourRow(const char* name, QLabel* text, QScrollBar* slider, QLineEdit* edit)
{
    auto* row = layout<QHBoxLayout>(name);
    row->addWidget(text, 10);
    row->addWidget(slider, 40);
    row->addWidget(edit, 10);
    return row;
}

// Clearing moves the current index to -1, and adding to the empty list moves it to 0, so the
// former choice is lost and listeners hear of both changes. A caller that must keep the choice or
// stay quiet has to save the index and block the signals itself, as refillLists does for the hue.
void setItems(QComboBox* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}

} // namespace

// To be called once on a host that has no layout yet, since Qt does not replace an existing one.
// The order of the steps matters: the box list and tabs come first because the groups need
// scanBoard_tab and gridLayout, and the two bottom rows come last because the outer column stacks
// its parts in the order they are added.
void SelectedScreenSettingForm::setupUi(QWidget* host)
{
    // A name the host already has is kept, so style rules or lookups that use it go on working.
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("SelectedScreenSettingForm"));
    host->resize(kFormWidth, kFormHeight);
    verticalLayout_10 = layout<QVBoxLayout>("verticalLayout_10", host);
    // Read after the layout is bound to the host, because only then do the margins come from the
    // host's style; an unbound layout would report 0. Left and right are kept, top and bottom are
    // narrowed to 3.
    QMargins margins = verticalLayout_10->contentsMargins();
    verticalLayout_10->setContentsMargins(margins.left(), 3, margins.right(), 3);

    setupBoxListAndTabs(host);
    setupParameters();
    setupUnitBoard();
    setupScreenGroups();
    setupPerformance();
    setupColourTemperature();
    setupAdvanced();
    setupSeniorAndSave(host);
    setupCloseRow(host);

    // Needs every object of the steps above, as it uses their pointers without checking them.
    // Running it before the slots are connected also means that the first filling of the lists
    // triggers no slot connected by name.
    retranslateUi(host);
    tabWidget->setCurrentIndex(0);
    // Connects slots of the host by name: a slot on_btnClose_clicked(), if the host has one, is
    // tied to the child called btnClose. It works on object names, so it must follow their
    // creation, and renaming an object silently cuts such a connection.
    QMetaObject::connectSlotsByName(host);
}

// Makes the two parts that take the upper space of the column, the list above the tabs. Both tab
// pages get their titles later, in retranslateUi.
void SelectedScreenSettingForm::setupBoxListAndTabs(QWidget* host)
{
    tableWidget_boxList = named<QTableWidget>(host, QStringLiteral("tableWidget_boxList"));
    tableWidget_boxList->setColumnCount(kBoxListColumns);
    // A table has no header items of its own until they are set. retranslateUi writes into them
    // directly, so a column left out here would give it a null pointer.
    for (int column = 0; column < kBoxListColumns; ++column)
        tableWidget_boxList->setHorizontalHeaderItem(column, new QTableWidgetItem);
    // This stops the user from editing cells; code can still change them. Together with selection
    // by rows, a click picks one whole box and not a single cell.
    tableWidget_boxList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget_boxList->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget_boxList->horizontalHeader()->setCascadingSectionResizes(false);
    tableWidget_boxList->horizontalHeader()->setStretchLastSection(true);
    verticalLayout_10->addWidget(tableWidget_boxList);

    tabWidget = named<QTabWidget>(host, QStringLiteral("tabWidget"));
    tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tabWidget->setStyleSheet(QString());
    tabWidget->setTabPosition(QTabWidget::North);
    tabWidget->setTabShape(QTabWidget::Rounded);
    scanBoard_tab = named<QWidget>(tabWidget, QStringLiteral("scanBoard_tab"));
    scanBoard_tab->setStyleSheet(QString());
    gridLayout = layout<QGridLayout>("gridLayout", scanBoard_tab);
    // The bottom margin is dropped and the other three stay as the style gives them, again read
    // after binding the grid to its page.
    const QMargins margins = gridLayout->contentsMargins();
    gridLayout->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    tabWidget->addTab(scanBoard_tab, QString());
    screenConnection_tab = named<QWidget>(tabWidget, QStringLiteral("screenConnection_tab"));
    gridLayout_screenConnect = layout<QGridLayout>("gridLayout_screenConnect", screenConnection_tab);
    gridLayout_screenConnect->setSpacing(0);
    gridLayout_screenConnect->setContentsMargins(0, 0, 0, 0);
    tabWidget->addTab(screenConnection_tab, QString());
    verticalLayout_10->addWidget(tabWidget);
}

// Fills the upper left cell of the scan tab. The lists and sliders are created without entries or
// limits here; of this group, only the refresh and grey mode lists are filled by the form, in
// refillLists.
void SelectedScreenSettingForm::setupParameters()
{
    groupBox_paramSetting = settingsGroup(scanBoard_tab, "groupBox_paramSetting", "gridLayout_2", gridLayout_2);
    QWidget* group = groupBox_paramSetting;
    label_2 = label(group, "label_2");
    ClkFreqComboBox = combo(group, "ClkFreqComboBox");
    label_3 = label(group, "label_3");
    GrayLevelComboBox = combo(group, "GrayLevelComboBox");
    label_10 = label(group, "label_10");
    comboxRefresh = combo(group, "comboxRefresh");
    label_14 = label(group, "label_14");
    comboxGrayMode = combo(group, "comboxGrayMode");
    label_31 = label(group, "label_31");
    comBoxBlanking = combo(group, "comBoxBlanking");
    comBoxBlanking->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label_4 = label(group, "label_4");
    pScrollBar_Luminance = horizontalSlider(group, "pScrollBar_Luminance");
    lineEdit_Luminance = figureEdit(group, "lineEdit_Luminance");
    horizontalLayout_7 = sliderRow("horizontalLayout_7", pScrollBar_Luminance, lineEdit_Luminance);
    label_8 = label(group, "label_8");
    pScrollBar_gamma = horizontalSlider(group, "pScrollBar_gamma");
    lineEdit_gamma = figureEdit(group, "lineEdit_gamma");
    horizontalLayout_8 = sliderRow("horizontalLayout_8", pScrollBar_gamma, lineEdit_gamma);
    // The position in this list is the grid row, so moving a pair moves the setting on screen. The
    // tab order does not follow it, as that comes from the order in which the controls were
    // created.
    addRows(gridLayout_2, {{label_2, ClkFreqComboBox},
                           {label_3, GrayLevelComboBox},
                           {label_10, comboxRefresh},
                           {label_14, comboxGrayMode},
                           {label_31, comBoxBlanking},
                           {label_4, horizontalLayout_7},
                           {label_8, horizontalLayout_8}});
    gridLayout->addWidget(groupBox_paramSetting, 0, 0);
}

// Fills the upper middle cell, built like the parameter group beside it. None of its seven lists
// gets an entry in this form, so each is empty until the panel fills it.
void SelectedScreenSettingForm::setupUnitBoard()
{
    groupBox_UnixBoxSetting = settingsGroup(scanBoard_tab, "groupBox_UnixBoxSetting", "gridLayout_3", gridLayout_3);
    QWidget* group = groupBox_UnixBoxSetting;
    label_12 = label(group, "label_12");
    ScreenTypeComboBox = combo(group, "ScreenTypeComboBox");
    label_17 = label(group, "label_17");
    ScanModeComboBox = combo(group, "ScanModeComboBox");
    label_28 = label(group, "label_28");
    comBox_lineType = combo(group, "comBox_lineType");
    label_15 = label(group, "label_15");
    DataReverseComboBox = combo(group, "DataReverseComboBox");
    label_16 = label(group, "label_16");
    OEPolarityComboBox = combo(group, "OEPolarityComboBox");
    label_21 = label(group, "label_21");
    LineModeComboBox = combo(group, "LineModeComboBox");
    label_9 = label(group, "label_9");
    comBox_colorOrder = combo(group, "comBox_colorOrder");
    addRows(gridLayout_3, {{label_12, ScreenTypeComboBox},
                           {label_17, ScanModeComboBox},
                           {label_28, comBox_lineType},
                           {label_15, DataReverseComboBox},
                           {label_16, OEPolarityComboBox},
                           {label_21, LineModeComboBox},
                           {label_9, comBox_colorOrder}});
    gridLayout->addWidget(groupBox_UnixBoxSetting, 0, 1);
}

// Fills the upper right cell with a column of its own: size and shutdown groups side by side on
// top, the virtual screen group below. The column has to be nested because the grid gives this
// area just one cell.
void SelectedScreenSettingForm::setupScreenGroups()
{
    verticalLayout_2 = layout<QVBoxLayout>("verticalLayout_2");
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_5 = layout<QHBoxLayout>("horizontalLayout_5");
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);

    groupBox_screenSetting = named<QGroupBox>(scanBoard_tab, QStringLiteral("groupBox_screenSetting"));
    verticalLayout = layout<QVBoxLayout>("verticalLayout", groupBox_screenSetting);
    label_30 = label(groupBox_screenSetting, "label_30");
    // Limits are 32 to 640 for the width and 16 to 640 for the height, both starting at 128. The
    // spin box keeps values within them, whether typed or set by code.
    spinBoxScreenWidth = spinBox(groupBox_screenSetting, "spinBoxScreenWidth", 32, 640, 128);
    // Values are reported while the user types, not just at the end. Typing 640 passes through 6,
    // which is below the minimum and not reported, then 64, which is, and then 640; listeners must
    // cope with such in-between values.
    spinBoxScreenWidth->setKeyboardTracking(true);
    horizontalLayout_3 = layout<QHBoxLayout>("horizontalLayout_3");
    horizontalLayout_3->setSpacing(3);
    horizontalLayout_3->addWidget(label_30);
    horizontalLayout_3->addWidget(spinBoxScreenWidth);
    label_32 = label(groupBox_screenSetting, "label_32");
    spinBoxScreenHeight = spinBox(groupBox_screenSetting, "spinBoxScreenHeight", 16, 640, 128);
    horizontalLayout_4 = layout<QHBoxLayout>("horizontalLayout_4");
    horizontalLayout_4->setSpacing(3);
    horizontalLayout_4->addWidget(label_32);
    horizontalLayout_4->addWidget(spinBoxScreenHeight);
    verticalLayout->addLayout(horizontalLayout_3);
    verticalLayout->addLayout(horizontalLayout_4);
    horizontalLayout_5->addWidget(groupBox_screenSetting);

    groupBox_shutDown = named<QGroupBox>(scanBoard_tab, QStringLiteral("groupBox_shutDown"));
    groupBox_shutDown->setMinimumWidth(220);
    gridLayout_4 = layout<QGridLayout>("gridLayout_4", groupBox_shutDown);
    // The two buttons exclude each other because they share this group box as parent; moving one
    // to another parent would end that. Neither is checked here, so the starting choice has to be
    // set from outside.
    radioButton_setBlackScreen = named<QRadioButton>(groupBox_shutDown, QStringLiteral("radioButton_setBlackScreen"));
    radioButton_setLastFrame = named<QRadioButton>(groupBox_shutDown, QStringLiteral("radioButton_setLastFrame"));
    gridLayout_4->addWidget(radioButton_setBlackScreen, 0, 0);
    gridLayout_4->addWidget(radioButton_setLastFrame, 1, 0);
    horizontalLayout_5->addWidget(groupBox_shutDown);
    verticalLayout_2->addLayout(horizontalLayout_5);

    groupBox_virtualScreen = named<QGroupBox>(scanBoard_tab, QStringLiteral("groupBox_virtualScreen"));
    groupBox_virtualScreen->setFixedWidth(220);
    gridLayout_5 = layout<QGridLayout>("gridLayout_5", groupBox_virtualScreen);
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    checkBox_virtualScreen = named<QCheckBox>(groupBox_virtualScreen, QStringLiteral("checkBox_virtualScreen"));
    combox_color1 = combo(groupBox_virtualScreen, "combox_color1");
    combox_color2 = combo(groupBox_virtualScreen, "combox_color2");
    combox_color3 = combo(groupBox_virtualScreen, "combox_color3");
    combox_color4 = combo(groupBox_virtualScreen, "combox_color4");
    // The check box spans three columns, while the four lists stand in columns 0 and 2 of the next
    // two rows. Column 1 stays empty between them.
    gridLayout_5->addWidget(checkBox_virtualScreen, 0, 0, 1, 3);
    gridLayout_5->addWidget(combox_color1, 1, 0);
    gridLayout_5->addWidget(combox_color2, 1, 2);
    gridLayout_5->addWidget(combox_color3, 2, 0);
    gridLayout_5->addWidget(combox_color4, 2, 2);
    verticalLayout_2->addWidget(groupBox_virtualScreen);
    gridLayout->addLayout(verticalLayout_2, 0, 2);
}

// Fills the lower left cell with two halves of equal stretch: the load size the user can set, and
// three figures that are only shown.
void SelectedScreenSettingForm::setupPerformance()
{
    groupBox_performance = named<QGroupBox>(scanBoard_tab, QStringLiteral("groupBox_performance"));
    horizontalLayout_17 = layout<QHBoxLayout>("horizontalLayout_17", groupBox_performance);

    groupBox_2 = named<QGroupBox>(groupBox_performance, QStringLiteral("groupBox_2"));
    verticalLayout_5 = layout<QVBoxLayout>("verticalLayout_5", groupBox_2);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    checkBox_CustomSize = named<QCheckBox>(groupBox_2, QStringLiteral("checkBox_CustomSize"));
    verticalLayout_5->addWidget(checkBox_CustomSize);
    label_20 = label(groupBox_2, "label_20");
    editloadW = spinBox(groupBox_2, "editloadW", 32, 512, 128);
    // The step applies to the arrows and the wheel only: one step up from 128 gives 132, but a
    // typed 130 is accepted. Code that needs a multiple of 4 cannot rely on this box for it. The
    // same holds for the height.
    editloadW->setSingleStep(4);
    editloadW->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_12 = layout<QHBoxLayout>("horizontalLayout_12");
    horizontalLayout_12->addWidget(label_20);
    horizontalLayout_12->addWidget(editloadW);
    verticalLayout_5->addLayout(horizontalLayout_12);
    label_22 = label(groupBox_2, "label_22");
    editloadH = spinBox(groupBox_2, "editloadH", 32, 768, 128);
    editloadH->setSingleStep(4);
    horizontalLayout_13 = layout<QHBoxLayout>("horizontalLayout_13");
    horizontalLayout_13->addWidget(label_22);
    horizontalLayout_13->addWidget(editloadH);
    verticalLayout_5->addLayout(horizontalLayout_13);
    horizontalLayout_17->addWidget(groupBox_2, 1);

    groupBox_3 = named<QGroupBox>(groupBox_performance, QStringLiteral("groupBox_3"));
    verticalLayout_6 = layout<QVBoxLayout>("verticalLayout_6", groupBox_3);
    verticalLayout_6->setContentsMargins(0, 0, 0, 0);
    QWidget* figures = groupBox_3;
    label_24 = label(figures, "label_24");
    labelBreightness = label(figures, "labelBreightness");
    label_27 = label(figures, "label_27");
    horizontalLayout_14 = threeLabels("horizontalLayout_14", label_24, labelBreightness, label_27, true);
    label_25 = label(figures, "label_25");
    labelMinOE = label(figures, "labelMinOE");
    label_26 = label(figures, "label_26");
    horizontalLayout_15 = threeLabels("horizontalLayout_15", label_25, labelMinOE, label_26, true);
    label_23 = label(figures, "label_23");
    // A label despite its name, so the user cannot type a rate here; like the two figures above,
    // it shows what code writes into it.
    editRefreshRate = label(figures, "editRefreshRate");
    label_29 = label(figures, "label_29");
    // This row takes the widths its texts need and so does not line up with the two stretched rows
    // above.
    horizontalLayout_16 = threeLabels("horizontalLayout_16", label_23, editRefreshRate, label_29, false);
    verticalLayout_6->addLayout(horizontalLayout_14);
    verticalLayout_6->addLayout(horizontalLayout_15);
    verticalLayout_6->addLayout(horizontalLayout_16);
    horizontalLayout_17->addWidget(groupBox_3, 1);
    gridLayout->addWidget(groupBox_performance, 1, 0);
}

// Fills the lower middle cell: the hue list on top and one slider row each for red, green and
// blue. Nothing here ties a slider to its edit or to the hue, so whoever changes one must update
// the others.
void SelectedScreenSettingForm::setupColourTemperature()
{
    groupBox_colorTemperature = named<QGroupBox>(scanBoard_tab, QStringLiteral("groupBox_colorTemperature"));
    groupBox_colorTemperature->setMinimumSize(300, 130);
    verticalLayout_3 = layout<QVBoxLayout>("verticalLayout_3", groupBox_colorTemperature);
    QWidget* group = groupBox_colorTemperature;
    label_33 = label(group, "label_33");
    comboBoxHue = combo(group, "comboBoxHue");
    horizontalLayout_11 = layout<QHBoxLayout>("horizontalLayout_11");
    // Shares of 10 and 53 put the list nearly where the sliders below start, whose rows use 10, 40
    // and 10. In a width of 300, before spacing, the caption gets about 48 here and 50 there.
    horizontalLayout_11->addWidget(label_33, 10);
    horizontalLayout_11->addWidget(comboBoxHue, 53);
    verticalLayout_3->addLayout(horizontalLayout_11);
    label_5 = label(group, "label_5");
    pScrollBar_red = horizontalSlider(group, "pScrollBar_red");
    lineEdit_red = named<QLineEdit>(group, QStringLiteral("lineEdit_red"));
    horizontalLayout_6 = colourRow("horizontalLayout_6", label_5, pScrollBar_red, lineEdit_red);
    label_6 = label(group, "label_6");
    pScrollBar_green = horizontalSlider(group, "pScrollBar_green");
    lineEdit_green = named<QLineEdit>(group, QStringLiteral("lineEdit_green"));
    horizontalLayout_9 = colourRow("horizontalLayout_9", label_6, pScrollBar_green, lineEdit_green);
    label_7 = label(group, "label_7");
    pScrollBar_blue = horizontalSlider(group, "pScrollBar_blue");
    lineEdit_blue = named<QLineEdit>(group, QStringLiteral("lineEdit_blue"));
    horizontalLayout_10 = colourRow("horizontalLayout_10", label_7, pScrollBar_blue, lineEdit_blue);
    verticalLayout_3->addLayout(horizontalLayout_6);
    verticalLayout_3->addLayout(horizontalLayout_9);
    verticalLayout_3->addLayout(horizontalLayout_10);
    gridLayout->addWidget(groupBox_colorTemperature, 1, 1);
}

// Fills the lower right cell, the last one of the two-by-three grid.
void SelectedScreenSettingForm::setupAdvanced()
{
    groupBox = named<QGroupBox>(scanBoard_tab, QStringLiteral("groupBox"));
    verticalLayout_4 = layout<QVBoxLayout>("verticalLayout_4", groupBox);
    verticalLayout_4->setContentsMargins(2, 2, 2, 2);
    btnAdvanced = FormParts::button(groupBox, QStringLiteral("btnAdvanced"), kButtonHeight);
    btnDataGroupSwap = FormParts::button(groupBox, QStringLiteral("btnDataGroupSwap"), kButtonHeight);
    btnCustomUnitBox = FormParts::button(groupBox, QStringLiteral("btnCustomUnitBox"), kButtonHeight);
    verticalLayout_4->addWidget(btnAdvanced);
    verticalLayout_4->addWidget(btnDataGroupSwap);
    verticalLayout_4->addWidget(btnCustomUnitBox);
    gridLayout->addWidget(groupBox, 1, 2);
}

// The groups belong to the host and not to a tab page, so they stay visible whichever tab is open.
// Their least sizes are missing here because they depend on the texts, and keepSeniorAndSaveWhole
// sets them once those are written.
void SelectedScreenSettingForm::setupSeniorAndSave(QWidget* host)
{
    horizontalLayout_20 = layout<QHBoxLayout>("horizontalLayout_20");
    groupBox_senior = named<QGroupBox>(host, QStringLiteral("groupBox_senior"));
    horizontalLayout_2 = layout<QHBoxLayout>("horizontalLayout_2", groupBox_senior);
    btnIntelligent = named<QPushButton>(groupBox_senior, QStringLiteral("btnIntelligent"));
    btnFleely = named<QPushButton>(groupBox_senior, QStringLiteral("btnFleely"));
    btn_paraReadback = named<QPushButton>(groupBox_senior, QStringLiteral("btn_paraReadback"));
    horizontalLayout_2->addWidget(btnIntelligent);
    horizontalLayout_2->addWidget(btnFleely);
    horizontalLayout_2->addWidget(btn_paraReadback);
    // Works with the 210 of the save group: in a row 684 wide, before spacing, the two get 264 and
    // 420, as long as neither falls below its least size.
    horizontalLayout_20->addWidget(groupBox_senior, 132);

    groupBox_save = named<QGroupBox>(host, QStringLiteral("groupBox_save"));
    horizontalLayout = layout<QHBoxLayout>("horizontalLayout", groupBox_save);
    btnLoad = FormParts::button(groupBox_save, QStringLiteral("btnLoad"), kButtonHeight);
    btnSave = FormParts::button(groupBox_save, QStringLiteral("btnSave"), kButtonHeight);
    btnSendCard = FormParts::button(groupBox_save, QStringLiteral("btnSendCard"), kButtonHeight);
    btnSaveCard = FormParts::button(groupBox_save, QStringLiteral("btnSaveCard"), kButtonHeight);
    for (QPushButton* button : {btnLoad, btnSave, btnSendCard, btnSaveCard})
        horizontalLayout->addWidget(button);
    horizontalLayout_20->addWidget(groupBox_save, 210);
    verticalLayout_10->addLayout(horizontalLayout_20);
}

// Two expanding spacers hold the warning away from both the left edge and the close button, and a
// fixed one of 13 keeps the button off the right edge. The warning is not hidden here, so showing
// it only when needed is up to the code using the form.
void SelectedScreenSettingForm::setupCloseRow(QWidget* host)
{
    horizontalLayout_19 = layout<QHBoxLayout>("horizontalLayout_19");
    horizontalSpacer = new QSpacerItem(323, 28, QSizePolicy::Expanding, QSizePolicy::Minimum);
    label_warning = label(host, "label_warning");
    horizontalSpacer_2 = new QSpacerItem(161, 28, QSizePolicy::Expanding, QSizePolicy::Minimum);
    btnClose = named<QPushButton>(host, QStringLiteral("btnClose"));
    btnClose->setMinimumSize(130, kButtonHeight);
    horizontalSpacer_3 = new QSpacerItem(13, 28, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // From here the layout owns the spacers and deletes them; the fields merely point to them.
    horizontalLayout_19->addItem(horizontalSpacer);
    horizontalLayout_19->addWidget(label_warning);
    horizontalLayout_19->addItem(horizontalSpacer_2);
    horizontalLayout_19->addWidget(btnClose);
    horizontalLayout_19->addItem(horizontalSpacer_3);
    verticalLayout_10->addLayout(horizontalLayout_19);
}

// May be called again whenever the language changes, but not before setupUi. Besides captions it
// resets some state: the three performance figures return to 0 and the refresh and grey mode lists
// to their first item. The caller has to write these values again afterwards.
void SelectedScreenSettingForm::retranslateUi(QWidget* host)
{
    host->setWindowTitle(formText("Screen Setting"));
    // The order is the column order of the box list. Each literal is also a translation key, so
    // its spelling and the space after "Location" must match the translation entries.
    const char* const headers[kBoxListColumns] = {"Location ", "Com",    "StartX",    "StartY",
                                                  "Width",     "Height", "Reslution", "Version"};
    for (int column = 0; column < kBoxListColumns; ++column)
        tableWidget_boxList->horizontalHeaderItem(column)->setText(formText(headers[column]));

    groupBox_paramSetting->setTitle(formText("Parameters Setting"));
    label_2->setText(formText("Serial rate"));
    label_3->setText(formText("Gray level grade"));
    label_10->setText(formText("Refresh Mode"));
    label_14->setText(formText("Gray Mode"));
    label_31->setText(formText("Blanking"));
    label_4->setText(formText("Luminance grade"));
    label_8->setText(formText("gamma value"));

    groupBox_UnixBoxSetting->setTitle(formText("LED Unit Board  Setting"));
    label_12->setText(formText("Screen type"));
    label_17->setText(formText("Scan mode"));
    label_28->setText(formText("Routing Type"));
    label_15->setText(formText("Data direction"));
    label_16->setText(formText("OE Valid"));
    label_21->setText(formText("Have 138"));
    label_9->setText(formText("Color order"));

    groupBox_screenSetting->setTitle(formText("Scan Board Size"));
    label_30->setText(formText("Width: "));
    label_32->setText(formText("Height:"));
    groupBox_shutDown->setTitle(formText("Close Software Shown"));
    radioButton_setBlackScreen->setText(formText("Black screen"));
    radioButton_setLastFrame->setText(formText("Save the last frame"));
    groupBox_virtualScreen->setTitle(formText("Screen"));
    checkBox_virtualScreen->setText(formText("Virtual Screen"));

    groupBox_performance->setTitle(formText("Performance"));
    checkBox_CustomSize->setText(formText("Custom"));
    label_20->setText(formText("Load Width"));
    label_22->setText(formText("Load Height"));
    label_24->setText(formText("Brightness Efficient"));
    // A placeholder until a value is worked out; since it is written on every retranslation, a
    // figure already shown is overwritten, as with the OE width and refresh rate below.
    labelBreightness->setText(formText("0"));
    label_27->setText(formText("%"));
    label_25->setText(formText("Minimum width of OE"));
    labelMinOE->setText(formText("0"));
    label_26->setText(formText("ns"));
    label_23->setText(formText("Refresh rate"));
    editRefreshRate->setText(formText("0"));
    label_29->setText(formText("HZ"));

    groupBox_colorTemperature->setTitle(formText("Color Temperature"));
    label_33->setText(formText("Hue"));
    label_5->setText(formText("Red"));
    label_6->setText(formText("Green"));
    label_7->setText(formText("Blue"));

    groupBox->setTitle(formText("Advanced Setup"));
    btnAdvanced->setText(formText("Advanced Setup"));
    btnDataGroupSwap->setText(formText("Group swap"));
    btnCustomUnitBox->setText(formText("Custom UnitBox"));
    // The page is looked up to find its index, so the titles stay right if the tabs are reordered.
    tabWidget->setTabText(tabWidget->indexOf(scanBoard_tab), formText("Scan Board"));
    tabWidget->setTabText(tabWidget->indexOf(screenConnection_tab), formText("Screen Connection"));

    groupBox_senior->setTitle(formText("Senior Setting"));
    btnIntelligent->setText(formText("Setting Intelligent"));
    btnFleely->setText(formText("Setting Fleetly"));
    btn_paraReadback->setText(formText("Para readback"));
    groupBox_save->setTitle(formText("Save"));
    btnLoad->setText(formText("LoadFromFile"));
    btnSave->setText(formText("SaveToFile"));
    btnSendCard->setText(formText("SendToHW"));
    btnSaveCard->setText(formText("SaveToHW"));
    label_warning->setText(formText("The parameter has been modified please save it!"));
    btnClose->setText(formText("Close"));

    // Least sizes come last because they are measured from the button and group texts set above.
    refillLists();
    keepSeniorAndSaveWhole();
}

// Keeps translated texts from being cut off. Running on every retranslation, it lets the sizes
// shrink again when a language with shorter texts follows one with longer texts.
void SelectedScreenSettingForm::keepSeniorAndSaveWhole()
{
    // Set least sizes count before the layouts' own, so each is raised to what the
    // texts of the language shown need.
    btnIntelligent->setMinimumSize(0, 0);
    groupBox_senior->setMinimumSize(0, 0);
    groupBox_save->setMinimumSize(0, 0);
    // Style and font must be applied before measuring; otherwise the first call, made before the
    // form is shown, could get hints for the wrong font.
    for (QWidget* widget : {static_cast<QWidget*>(btnIntelligent), static_cast<QWidget*>(groupBox_senior),
                            static_cast<QWidget*>(groupBox_save)})
        widget->ensurePolished();
    // expandedTo takes the larger value in each direction: a hint of 150 by 25 gives 150 by 31,
    // one of 90 by 40 gives 120 by 40.
    btnIntelligent->setMinimumSize(QSize(120, kButtonHeight).expandedTo(btnIntelligent->sizeHint()));
    // Measured after the button, since the group's layout counts the button's new least width in
    // its own.
    groupBox_senior->setMinimumSize(QSize(320, 50).expandedTo(groupBox_senior->minimumSizeHint()));
    groupBox_save->setMinimumSize(QSize(0, 50).expandedTo(groupBox_save->minimumSizeHint()));
}

// Fills the three lists whose entries are fixed texts. The first two fall back to item 0 and send
// their change signals, so on a later retranslation connected slots run; only the hue is kept and
// silent.
void SelectedScreenSettingForm::refillLists()
{
    setItems(comboxRefresh, {formText("Normal"), formText("Photo Good 1"), formText("Photo Good 2")});
    setItems(comboxGrayMode, grayModeTexts());
    // The hue list reaches the cards on a change, so a new language neither sends
    // nor changes the hue.
    const QSignalBlocker quietHue(comboBoxHue);
    // On the first call the list is still empty and this is -1, which leaves the hue without a
    // selection until one is set. Later, an index of 3 is restored as 3 and shows "Cool Colour" in
    // the new language. This relies on the order and number of the items staying the same.
    const int hue = comboBoxHue->currentIndex();
    setItems(comboBoxHue, {formText("Standard"), formText("Warm"), formText("Nature"), formText("Cool Colour"),
                           formText("Bright Colored"), formText("Custom")});
    comboBoxHue->setCurrentIndex(hue);
}

// The position in the list is the item's index, from 0 for highest brightness to 5 for highest
// refresh rate, so the order matters to whoever stores or compares indexes. The texts are
// translated at each call; a list kept from before a language change is outdated.
QStringList SelectedScreenSettingForm::grayModeTexts()
{
    return {formText("Highest Brightness"), formText("Very High Brightness"), formText("High Brightness"),
            formText("High Refresh Rate"),  formText("Very High Refresh Rate"), formText("Highest Refresh Rate")};
}
