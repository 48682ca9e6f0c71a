/*
 * Builds the attribute form in code and fills in its texts. setupUi() has the File and Area groups
 * made, stacks them in the form's grid, sets the texts and then connects slots by object name. The
 * helpers at the top create named children and layouts with common settings, while the setup
 * methods keep the pointers in members that later steps use. A widget must therefore be created
 * before the step that places it, and retranslateUi() can run only after both groups exist.
 */
#include "Ui_CommonDlgAttrWidget.h"

#include "SpinBoxControl.h"
#include "lineEditControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Set on widget_file, so it reaches the tool bar and the up and down buttons beneath it: no border
// until the mouse is over a button, and a filled background while one is checked.
const char* const kListButtonStyle =
    "QPushButton,QToolButton{border:none;}\n"
    "QPushButton:hover,QToolButton:hover{border:1px solid #4199CA;border-radius:2px;}\n"
    "QPushButton:checked,QToolButton:checked{background-color:rgb(74, 207, 245);border:0px;border-radius:5px;}";

// Set on widget_background and so applied to the tool buttons on that page. The qproperty- prefix
// makes the sheet set a Qt property, here the alignment of labels.
const char* const kBackgroundButtonStyle =
    "QToolButton{background-color:rgb(147, 212, 218);border:1px outset #707070;border-radius:5px;}\n"
    "QToolButton:hover{background-color:rgb(18, 154, 224);}\n"
    "QToolButton:checked{background-color:rgb(74, 207, 245);}\n"
    "QLabel{qproperty-alignment:AlignCenter;}";

// Shared by the material table and the background list. Each item draws just its bottom border,
// which gives lines between rows and none between columns.
const char* const kTableStyle =
    "QTableWidget{background-color:#ffffff;color:#3b3b3b;}\n"
    "QTableWidget::item{background:transparent;font:12px \"Century Gothic\";"
    "border-bottom:1px solid #b6b6b6;border-left:0px;border-right:0px;border-top:0px;}\n"
    "QTableWidget::item:!selected{background:transparent;}\n"
    "QTableWidget::item:hover{background-color:#b3b3b3;}\n"
    "QTableWidget::item:selected{background-color:#4b91d5;color:#ffffff;}";

// Used by the two combo boxes of the border page. Once a sheet styles a combo box's border, the
// native drawing of its parts is no longer assured, so the drop-down, the arrow and the list items
// are styled here as well.
const char* const kComboStyle =
    "QComboBox{border:1px solid gray;border-radius:3px;padding:1px 2px 1px 2px;min-width:8em;}\n"
    "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:20px;"
    "border-left:1px solid darkgray;border-top-right-radius:3px;border-bottom-right-radius:3px;}\n"
    "QComboBox::down-arrow{image:url(:/main_page/images/arrow_down.png);}\n"
    "QComboBox QAbstractItemView::item{height:25px;background-color:white;}\n"
    "QComboBox QAbstractItemView::item:hover,QComboBox QAbstractItemView::item:selected"
    "{background-color:#BDD7FD;color:black;}";

// Outset-bordered push and tool buttons; the font row uses radius 5, small buttons 2.
QString outsetButtonStyle(int radius)
{
    // arg() puts the radius in place of %1, so outsetButtonStyle(5) yields "border-radius:5px". A
    // marker with another number would need an arg() call of its own.
    return QStringLiteral("QPushButton,QToolButton{border:1px outset #707070;border-radius:%1px;}\n"
                          "QPushButton:hover,QToolButton:hover{background-color:#e6e6e6;}\n"
                          "QPushButton:checked,QToolButton:checked{background-color:#bebdbd;}")
        .arg(radius);
}

// Creates a child and names it. The parent owns and deletes the child; with a null parent, as for
// the tab pages, it has no owner until it is added somewhere. The name matters at run time:
// connectSlotsByName() pairs slots called on_name_signal with it, so renaming a widget breaks such
// a pairing without a compile error.
template <typename T>
T* formChild(QWidget* parent, const char* name)
{
    auto* child = new T(parent);
    child->setObjectName(QString::fromLatin1(name));
    return child;
}

// Passing the owner to the constructor installs the layout on that widget. A widget takes one
// layout only, so call this once per owner; layouts nested in a grid are made without an owner
// instead.
template <typename Layout>
Layout* formLayout(QWidget* owner, const char* name, int left, int top, int right, int bottom)
{
    auto* layout = new Layout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

// A box layout with the style's default margins above and below and none at the sides.
QHBoxLayout* sideFlushBox(QWidget* owner, const char* name)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    // Read after the layout is installed, as the default margins come from the owner's style. The
    // top and bottom values are then written back unchanged, and the sides become 0.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    return layout;
}

// Setting the range also pulls the current value into it: a QSpinBox starts at 0, so
// spinBox_leftBorder with the range 1 to 10 starts at 1. The template parameter lets callers ask
// for a SpinBoxControl with the same set-up.
template <typename Spin = QSpinBox>
Spin* formSpin(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* spin = formChild<Spin>(parent, name);
    spin->setRange(minimum, maximum);
    return spin;
}

// Both ends of the range count, so a maximum of 99 gives 100 positions, from 0 to 99.
QSlider* formSlider(QWidget* parent, const char* name, int maximum)
{
    auto* slider = formChild<QSlider>(parent, name);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, maximum);
    return slider;
}

// A spacer that takes up spare width. The width is a preferred size that may shrink to nothing,
// while the 20 is a least height for the row. The layout that receives the item owns it, so each
// place needs a new one.
QSpacerItem* rowStretch(int width = 40)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The upright counterpart of rowStretch(): it takes up spare height, may shrink from its 40 to
// nothing, and keeps its column at least 20 wide.
QSpacerItem* columnStretch()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Unlike the stretches, this gap neither grows nor shrinks in width; its height is a least value.
QSpacerItem* fixedGap(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

// A gap of width that gives way where the texts of a language need the room.
QSpacerItem* yieldingGap(int width, int height)
{
    // Preferred lets the gap shrink below its width, down to nothing, without claiming spare room
    // the way an Expanding item does.
    return new QSpacerItem(width, height, QSizePolicy::Preferred, QSizePolicy::Minimum);
}

// An equal minimum and maximum pin the width against both the size hint and the layout; the height
// stays free.
void fixWidth(QWidget* widget, int width)
{
    widget->setMinimumWidth(width);
    widget->setMaximumWidth(width);
}

void fixHeight(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

// The pictures of the form are set for the normal mode and the off state.
QIcon formPicture(const char* path)
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(path), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

QToolButton* iconButton(QWidget* parent, const char* name, int iconSize)
{
    auto* button = formChild<QToolButton>(parent, name);
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

// Adds a picture to iconButton(). A maximum of 0 means no limit, so the button may then grow as
// its layout allows; a positive value limits both sides.
QToolButton* pictureButton(QWidget* parent, const char* name, const char* picture, int iconSize, int maximum = 0)
{
    auto* button = iconButton(parent, name, iconSize);
    button->setIcon(formPicture(picture));
    if (maximum > 0)
        button->setMaximumSize(maximum, maximum);
    return button;
}

QPushButton* fontStyleButton(QWidget* parent, const char* name, const char* picture)
{
    auto* button = formChild<QPushButton>(parent, name);
    // Checkable, so the button stays down while its style is on and takes the :checked look of
    // outsetButtonStyle().
    button->setCheckable(true);
    button->setMaximumSize(25, 25);
    button->setIcon(formPicture(picture));
    return button;
}

lineEditControl* colourSwatch(QWidget* parent, const char* name, const char* style)
{
    auto* swatch = formChild<lineEditControl>(parent, name);
    // The swatch shows its colour as the background in its style sheet, not as text. Read-only
    // stops typing, and the fixed size keeps the six in an even row.
    swatch->setReadOnly(true);
    swatch->setFixedSize(16, 16);
    swatch->setStyleSheet(QString::fromLatin1(style));
    return swatch;
}

QTimeEdit* formTime(QWidget* parent, const char* name)
{
    return formChild<QTimeEdit>(parent, name);
}

// A time in tenths of a second on widget: a spin box 80 wide and its unit label.
QHBoxLayout* tenthsField(QWidget* widget, const char* layoutName, const char* spinName, int maximum, QSpinBox*& spin,
                         const char* unitName, QLabel*& unit)
{
    // Fills two members of the caller through the reference parameters and returns the layout for
    // a third. The spin box counts tenths, so a value of 25 stands for 2.5 seconds; its unit label
    // gets the text "0.1s" in retranslateUi().
    auto* layout = formLayout<QHBoxLayout>(widget, layoutName, 0, 0, 0, 0);
    spin = formSpin(widget, spinName, 0, maximum);
    fixWidth(spin, 80);
    unit = formChild<QLabel>(widget, unitName);
    layout->addWidget(spin);
    layout->addWidget(unit);
    return layout;
}

// A labelled capture field: a widget holding its label and spin box, as wide as both
// need (more than 100 in either language); a width set on it would squeeze them.
QWidget* captureField(QWidget* parent, const char* widgetName, const char* layoutName, const char* labelName,
                      QLabel*& label, const char* spinName, QSpinBox*& spin)
{
    // Returns the outer widget and hands out the label and spin box by reference. The layout is
    // not handed out, so setupCapture() fetches it again through layout(). The range 0 to 10000
    // admits no negative start or size.
    auto* field = formChild<QWidget>(parent, widgetName);
    auto* layout = formLayout<QHBoxLayout>(field, layoutName, 0, 2, 0, 2);
    label = formChild<QLabel>(field, labelName);
    spin = formSpin(field, spinName, 0, 10000);
    layout->addWidget(label);
    layout->addWidget(spin);
    return field;
}

} // namespace

void Ui_CommonDlgAttrWidget::setupUi(QWidget* form)
{
    // A name the caller has already given the form is kept, which matters to slots and lookups
    // that use it.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("CommonDlgAttrWidget"));
    form->resize(626, 703);
    // A sheet without a selector also applies to the widgets inside the form, so a child that
    // needs another background has to set its own.
    form->setStyleSheet(QStringLiteral("background-color: rgb(226, 241, 244);"));
    gridLayout_10 = new QGridLayout(form);
    gridLayout_10->setObjectName(QStringLiteral("gridLayout_10"));
    gridLayout_10->setVerticalSpacing(0);

    // The File group is created first although it is shown below: the grid rows fix the position,
    // while the default Tab key order follows creation. Both groups must exist before they are
    // placed.
    setupFileGroup(form);
    setupAreaGroup(form);
    gridLayout_10->addWidget(groupBox_Area, 0, 0);
    gridLayout_10->addWidget(groupBox_File, 1, 0);

    // Needs the widgets of both groups and the tab pages, so it follows all the set-up calls.
    retranslateUi(form);
    // Opens the form on the page at index 0, the attributes.
    tabWidget->setCurrentIndex(0);
    // Looks through the children that exist at this moment, so it has to stay last: a widget
    // created later would not have its slots connected by name.
    QMetaObject::connectSlotsByName(form);
}

void Ui_CommonDlgAttrWidget::setupFileGroup(QWidget* form)
{
    groupBox_File = formChild<QGroupBox>(form, "groupBox_File");
    groupBox_File->setAutoFillBackground(false);
    groupBox_File->setStyleSheet(QString());
    gridLayout_7 = formLayout<QGridLayout>(groupBox_File, "gridLayout_7", 6, 4, 6, 6);
    gridLayout_7->setVerticalSpacing(2);

    // Each of these makes one block as a child of groupBox_File, which must exist by now. They
    // don't use each other's widgets, so their order matters only to the default Tab key order.
    setupMaterialList();
    setupTextAttributes();
    setupTabs();
    setupCapture();

    // The grid rows give the order from top to bottom: list, stretch, tabs, text attributes,
    // capture. It differs from the creation order above, where the text attributes come before the
    // tabs.
    gridLayout_7->addWidget(widget_file, 1, 0);
    gridLayout_7->addItem(columnStretch(), 2, 0);
    gridLayout_7->addWidget(tabWidget, 3, 0);
    gridLayout_7->addWidget(widget_textAttr, 4, 0);
    gridLayout_7->addWidget(widget_winPrint, 5, 0);
}

void Ui_CommonDlgAttrWidget::setupMaterialList()
{
    widget_file = formChild<QWidget>(groupBox_File, "widget_file");
    widget_file->setStyleSheet(QString::fromLatin1(kListButtonStyle));
    fileTableLayout = formLayout<QGridLayout>(widget_file, "fileTableLayout", 0, 0, 0, 0);
    fileTableLayout->setSpacing(0);
    widget_table = formChild<QWidget>(widget_file, "widget_table");
    // The list block asks for spare room in both directions, while the tool bar inside it has a
    // fixed height, so extra height goes to the table.
    widget_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_8 = formLayout<QGridLayout>(widget_table, "gridLayout_8", 0, 0, 0, 2);
    gridLayout_8->setHorizontalSpacing(2);
    gridLayout_8->setVerticalSpacing(0);

    // Creates fileTitleWidget as a child of widget_table, so it must follow that widget and
    // precede the grid placement below.
    setupToolBar();
    tableWidget = formChild<QTableWidget>(widget_table, "tableWidget");
    // Cells can't be edited by clicking or typing; the rows are for selecting and showing only.
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Room for two materials, more by scrolling: the pages below keep theirs in the
    // main window's height.
    constexpr int kShownRows = 2;
    // The frame counts twice, for the top and bottom edges. With rows 30 high and a frame of 1,
    // this gives 2 * 30 + 2 * 1 = 62.
    tableWidget->setMinimumHeight(kShownRows * tableWidget->verticalHeader()->defaultSectionSize()
                                  + 2 * tableWidget->frameWidth());
    tableWidget->setStyleSheet(QString::fromLatin1(kTableStyle));
    pBtn_upItem = pictureButton(widget_table, "pBtn_upItem", "../images/up.png", 20);
    pBtn_downItem = pictureButton(widget_table, "pBtn_downItem", "../images/down.png", 20);

    gridLayout_8->addWidget(fileTitleWidget, 0, 0);
    // The table spans rows 1 and 2, so the up and down buttons can share its height in column 1,
    // one in each row.
    gridLayout_8->addWidget(tableWidget, 1, 0, 2, 1);
    gridLayout_8->addWidget(pBtn_upItem, 1, 1);
    gridLayout_8->addWidget(pBtn_downItem, 2, 1);
    fileTableLayout->addWidget(widget_table, 0, 0);
}

void Ui_CommonDlgAttrWidget::setupToolBar()
{
    fileTitleWidget = formChild<QWidget>(widget_table, "fileTitleWidget");
    fileTitleWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The pinned height keeps the bar from growing when the list block gets more room.
    fixHeight(fileTitleWidget, 30);
    horizontalLayout = formLayout<QHBoxLayout>(fileTitleWidget, "horizontalLayout", 0, 0, 0, 0);
    horizontalLayout->setSpacing(5);
    QWidget* bar = fileTitleWidget;
    // The two numbers are the icon size and the greatest side of the button. Where the second is
    // left out, the button has no upper limit.
    pBtn_addSingleText = pictureButton(bar, "pBtn_addSingleText", "../images/text_icon.png", 18, 24);
    pBtn_addColorText = pictureButton(bar, "pBtn_addColorText", "../images/colorText_icon.png", 18, 24);
    pBtn_addMultiText = pictureButton(bar, "pBtn_addMultiText", "../images/P7_Icon/MultiText_icon.png", 18);
    pBtn_addImage = pictureButton(bar, "pBtn_addImage", "../images/image_icon.png", 18, 24);
    pBtn_addVideo = pictureButton(bar, "pBtn_addVideo", "../images/vlc_icon.png", 18);
    pBtn_addFlash = pictureButton(bar, "pBtn_addFlash", "../images/flash_icon.png", 18);
    pBtn_addGif = pictureButton(bar, "pBtn_addGif", "../images/gif_icon.png", 18);
    pBtn_addCamera = pictureButton(bar, "pBtn_addCamera", "../images/P7_Icon/video_camera.png", 20);
    pBtn_addClock = pictureButton(bar, "pBtn_addClock", "../images/P7_Icon/clock_icon.png", 18);
    pBtn_addTiming = pictureButton(bar, "pBtn_addTiming", "../images/P7_Icon/timing_icon.png", 20);
    pBtn_addWinPrint = pictureButton(bar, "pBtn_addWinPrint", "../images/P7_Icon/screen_cut.png", 18);
    pBtn_addWeb = pictureButton(bar, "pBtn_addWeb", "../images/P7_Icon/web_icon.png", 20, 20);
    pBtn_addWeather = pictureButton(bar, "pBtn_addWeather", "../images/P7_Icon/weather.png", 22, 20);
    pBtn_addWord = pictureButton(bar, "pBtn_addWord", "../images/P7_Icon/word_icon.png", 22);
    pBtn_addTable = pictureButton(bar, "pBtn_addTable", "../images/P7_Icon/excel_icon.png", 22);
    pBtn_addPPT = pictureButton(bar, "pBtn_addPPT", "../images/P7_Icon/ppt_icon.png", 22);
    pBtn_editItem = pictureButton(bar, "pBtn_editItem", "../images/P7_Icon/edit_icon.png", 20, 20);
    pBtn_deleteItem = pictureButton(bar, "pBtn_deleteItem", "../images/P7_Icon/delete_icon.png", 20, 20);
    pBtn_clearItem = pictureButton(bar, "pBtn_clearItem", "../images/P7_Icon/clear_icon.png", 20, 20);
    // icon() returns a copy, so the picture added for the on state takes effect only when the icon
    // is set again.
    QIcon clearPicture = pBtn_clearItem->icon();
    clearPicture.addFile(QStringLiteral("../images/P7_Icon/clear_icon.png"), QSize(), QIcon::Normal, QIcon::On);
    pBtn_clearItem->setIcon(clearPicture);
    pBtn_refresh = pictureButton(bar, "pBtn_refresh", "../images/P7_Icon/refresh_icon.png", 20);

    // The order in this list is the order on the bar, whatever the order of creation above.
    for (QToolButton* button : {pBtn_addSingleText, pBtn_addColorText, pBtn_addMultiText, pBtn_addImage,
                                pBtn_addVideo, pBtn_addFlash, pBtn_addGif, pBtn_addCamera, pBtn_addClock,
                                pBtn_addTiming, pBtn_addWinPrint, pBtn_addWeb, pBtn_addWeather, pBtn_addWord,
                                pBtn_addTable, pBtn_addPPT})
        horizontalLayout->addWidget(button);
    // The stretch between the two loops pushes the edit, delete, clear and refresh buttons to the
    // right end of the bar.
    horizontalLayout->addItem(rowStretch());
    for (QToolButton* button : {pBtn_editItem, pBtn_deleteItem, pBtn_clearItem, pBtn_refresh})
        horizontalLayout->addWidget(button);
}

void Ui_CommonDlgAttrWidget::setupTextAttributes()
{
    widget_textAttr = formChild<QWidget>(groupBox_File, "widget_textAttr");
    // This grid is filled at the end of the method from one table, so creating a control here
    // doesn't place it yet: a new control needs an entry there too.
    gridLayout = formLayout<QGridLayout>(widget_textAttr, "gridLayout", 6, 6, 6, 6);
    QWidget* block = widget_textAttr;

    label_15 = formChild<QLabel>(block, "label_15");
    comboBox_font = formChild<QFontComboBox>(block, "comboBox_font");
    // A QFontComboBox is editable by default; this limits the operator to the fonts in the list.
    comboBox_font->setEditable(false);
    comboBox_font->setMinimumWidth(60);
    label_19 = formChild<QLabel>(block, "label_19");
    comboBox_fontsize = formChild<QComboBox>(block, "comboBox_fontsize");
    comboBox_fontsize->setMaximumWidth(70);
    widget_font = formChild<QWidget>(block, "widget_font");
    // Set on the container, so one sheet styles all four buttons in it.
    widget_font->setStyleSheet(outsetButtonStyle(5));
    horizontalLayout_2 = formLayout<QHBoxLayout>(widget_font, "horizontalLayout_2", 2, 0, 2, 0);
    pBtn_Bold = fontStyleButton(widget_font, "pBtn_Bold", "../images/Bold.png");
    pBtn_Italic = fontStyleButton(widget_font, "pBtn_Italic", "../images/Italic.png");
    pBtn_Underline = fontStyleButton(widget_font, "pBtn_Underline", "../images/Underline.png");
    pBtn_FontColor = pictureButton(widget_font, "pBtn_FontColor", "../images/FontColor.png", 16, 25);
    // The list type is spelled out because the buttons are of two classes, QPushButton and
    // QToolButton, from which no common type would be deduced.
    for (QWidget* button : std::initializer_list<QWidget*>{pBtn_Bold, pBtn_Italic, pBtn_Underline, pBtn_FontColor})
        horizontalLayout_2->addWidget(button);
    // Keeps the buttons together at the left when the cell is wider than they need.
    horizontalLayout_2->addItem(rowStretch());
    checkBox_HeadTail = formChild<QCheckBox>(block, "checkBox_HeadTail");

    label_14 = formChild<QLabel>(block, "label_14");
    spinBox_wordspace = formSpin(block, "spinBox_wordspace", 0, 99);
    spinBox_wordspace->setMinimumWidth(60);
    label_18 = formChild<QLabel>(block, "label_18");
    spinBox_wordTopSpace = formSpin(block, "spinBox_wordTopSpace", 0, 128);
    spinBox_wordTopSpace->setMaximumWidth(70);
    label_20 = formChild<QLabel>(block, "label_20");
    // Starts at 1 because a speed of 0 is outside the range; the template argument makes this a
    // SpinBoxControl instead of a plain QSpinBox.
    spinBox_wordSpeed = formSpin<SpinBoxControl>(block, "spinBox_wordSpeed", 1, 10);
    spinBox_wordSpeed->setValue(1);
    fixWidth(spinBox_wordSpeed, 60);
    label_wordTimes = formChild<QLabel>(block, "label_wordTimes");
    spinBox_wordTimes = formSpin<SpinBoxControl>(block, "spinBox_wordTimes", 1, 100);

    label_font_effect = formChild<QLabel>(block, "label_font_effect");
    comboBox_fontEffect = formChild<QComboBox>(block, "comboBox_fontEffect");
    comboBox_fontEffect->setMinimumWidth(60);
    label_shade = formChild<QLabel>(block, "label_shade");
    comboBox_shade = formChild<QComboBox>(block, "comboBox_shade");
    comboBox_shade->setLayoutDirection(Qt::LeftToRight);
    widget_color = formChild<QWidget>(block, "widget_color");
    widget_color->setStyleSheet(QString());
    horizontalLayout_6 = formLayout<QHBoxLayout>(widget_color, "horizontalLayout_6", 0, 0, 0, 0);
    horizontalLayout_6->setSpacing(3);
    // A small lead before the first swatch, which the layout can't take away.
    horizontalLayout_6->addItem(fixedGap(2, 20));
    // These are starting colours only. A new sheet on a swatch replaces the whole old one, so any
    // other rule it should keep must be repeated there.
    pEdit_color1 = colourSwatch(widget_color, "pEdit_color1", "background-color: rgb(170, 85, 0);");
    pEdit_color2 = colourSwatch(widget_color, "pEdit_color2", "background-color: rgb(0, 255, 0);");
    pEdit_color3 = colourSwatch(widget_color, "pEdit_color3", "background-color: rgb(255, 255, 0);");
    pEdit_color4 = colourSwatch(widget_color, "pEdit_color4", "background-color: rgb(255, 0, 255);");
    pEdit_color5 = colourSwatch(widget_color, "pEdit_color5", "background-color: rgb(170, 255, 255);");
    pEdit_color6 = colourSwatch(widget_color, "pEdit_color6", "background-color: rgb(0, 0, 255);");
    for (lineEditControl* swatch : {pEdit_color1, pEdit_color2, pEdit_color3, pEdit_color4, pEdit_color5, pEdit_color6})
        horizontalLayout_6->addWidget(swatch);
    horizontalLayout_6->addItem(rowStretch());
    label_txtRotate = formChild<QLabel>(block, "label_txtRotate");
    comboBox_txtRotate = formChild<QComboBox>(block, "comboBox_txtRotate");

    label_text_effect = formChild<QLabel>(block, "label_text_effect");
    comboBox_textEffect = formChild<QComboBox>(block, "comboBox_textEffect");
    label_txtTime = formChild<QLabel>(block, "label_txtTime");
    txtRemainTime = formChild<QWidget>(block, "txtRemainTime");
    horizontalLayout_4 = formLayout<QHBoxLayout>(txtRemainTime, "horizontalLayout_4", 0, 0, 0, 0);
    horizontalLayout_4->setSpacing(0);
    // Counts whole seconds, as the "s" suffix set in retranslateUi() shows, unlike the attribute
    // page's fields, which count tenths. A value of 3 here is 3 seconds; there it is 0.3.
    spinBox_textRemainTime = formSpin<SpinBoxControl>(txtRemainTime, "spinBox_textRemainTime", 1, 10000);
    spinBox_textRemainTime->setMaximumWidth(70);
    horizontalLayout_4->addWidget(spinBox_textRemainTime);
    label_color_word = formChild<QLabel>(block, "label_color_word");
    comboBox_colorWord = formChild<QComboBox>(block, "comboBox_colorWord");

    // The effect lists change with the material: each box as wide as its longest entry.
    for (QComboBox* box : {comboBox_fontEffect, comboBox_shade, comboBox_txtRotate, comboBox_textEffect,
                           comboBox_colorWord})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Two label and field pairs a row, so the block keeps within the attribute tab's
    // width in either language; the colour pickers share the shade's row.
    const struct {
        // The entries give widget, row, column and columns covered. For example,
        // comboBox_colorWord with 7, 1, 3 lies in row 7 and covers columns 1 to 3.
        QWidget* widget;
        int row, column, columnSpan;
    } places[] = {
        {label_15, 0, 0, 1}, {comboBox_font, 0, 1, 1}, {label_19, 0, 2, 1}, {comboBox_fontsize, 0, 3, 1},
        {widget_font, 1, 1, 1}, {checkBox_HeadTail, 1, 2, 2},
        {label_14, 2, 0, 1}, {spinBox_wordspace, 2, 1, 1}, {label_18, 2, 2, 1}, {spinBox_wordTopSpace, 2, 3, 1},
        {label_20, 3, 0, 1}, {spinBox_wordSpeed, 3, 1, 1}, {label_wordTimes, 3, 2, 1}, {spinBox_wordTimes, 3, 3, 1},
        {label_font_effect, 4, 0, 1}, {comboBox_fontEffect, 4, 1, 1}, {label_shade, 4, 2, 1}, {comboBox_shade, 4, 3, 1},
        {label_txtRotate, 5, 0, 1}, {comboBox_txtRotate, 5, 1, 1}, {widget_color, 5, 3, 1},
        {label_text_effect, 6, 0, 1}, {comboBox_textEffect, 6, 1, 1},
        {label_txtTime, 6, 2, 1}, {txtRemainTime, 6, 3, 1},
        {label_color_word, 7, 0, 1}, {comboBox_colorWord, 7, 1, 3},
    };
    // The row span is fixed at 1, so a control that needs two rows can't be described by the table
    // as it stands.
    for (const auto& place : places)
        gridLayout->addWidget(place.widget, place.row, place.column, 1, place.columnSpan);
    // No control lies in column 4. As the one column with a stretch factor it takes the spare
    // width, so the pairs in columns 0 to 3 stay close together at the left.
    gridLayout->setColumnStretch(4, 1);
}

void Ui_CommonDlgAttrWidget::setupTabs()
{
    tabWidget = formChild<QTabWidget>(groupBox_File, "tabWidget");
    // A floor for all three pages; the attribute page scrolls when it needs more than this.
    tabWidget->setMinimumHeight(160);
    setupAttributePage();
    setupBackgroundPage();
    setupBorderPage();
    // The pages are made without a parent, and addTab() makes the tab widget their owner. The
    // titles stay empty until retranslateUi() sets them by page.
    tabWidget->addTab(tab_Attributes, QString());
    tabWidget->addTab(tab_backGround, QString());
    tabWidget->addTab(tab_Border, QString());
}

void Ui_CommonDlgAttrWidget::setupAttributePage()
{
    // Null parent: setupTabs() hands the page over to the tab widget.
    tab_Attributes = formChild<QWidget>(nullptr, "tab_Attributes");
    // Each page keeps the size its texts need; where the main window leaves less
    // room, the page scrolls instead of squeezing its rows.
    auto* tabLayout = formLayout<QVBoxLayout>(tab_Attributes, "tab_Attributes_frame", 0, 0, 0, 0);
    auto* scroll = formChild<QScrollArea>(tab_Attributes, "scrollArea_attributes");
    // Lets the inner widget grow with the visible area but not shrink below its minimum, which is
    // when the scroll bars appear. Without it the inner widget would keep its own size and leave
    // spare width unused.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* pages = formChild<QWidget>(scroll, "widget_attributePages");
    tab_Attributes_layout = formLayout<QGridLayout>(pages, "tab_Attributes_layout", 2, 2, 2, 2);
    tab_Attributes_layout->setSpacing(0);
    // The layout is already on the inner widget, as QScrollArea requires before setWidget(). From
    // here on the scroll area owns that widget.
    scroll->setWidget(pages);
    tabLayout->addWidget(scroll);
    widget_efficacy = formChild<QWidget>(pages, "widget_efficacy");
    // No lower than its captions need once they wrap: the page scrolls down instead.
    widget_efficacy->setAutoFillBackground(false);
    // Made directly, not through formLayout(), so this grid keeps the style's default margins.
    gridLayout_4 = new QGridLayout(widget_efficacy);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    QWidget* page = widget_efficacy;

    label_enterEffect = formChild<QLabel>(page, "label_enterEffect");
    comboBox_approach = formChild<QComboBox>(page, "comboBox_approach");
    // As wide as its longest effect in the language shown, as the exit's.
    comboBox_approach->setMinimumWidth(100);
    label_enterSpeed = formChild<QLabel>(page, "label_enterSpeed");
    // A plain container for one grid cell: tenthsField() puts the spin box and its unit inside, so
    // the two move, hide and disable together.
    enterEffect_widget = formChild<QWidget>(page, "enterEffect_widget");
    // Sets three members at once: the layout as the return value, the spin box and the unit label
    // by reference. The upper limit of 1000000 tenths is 100000 seconds.
    horizontalLayout_3 = tenthsField(enterEffect_widget, "horizontalLayout_3", "spinBox_apporach_speed", 1000000,
                                     spinBox_apporach_speed, "label_11", label_11);

    label_RemainTime = formChild<QLabel>(page, "label_RemainTime");
    // The caption and its box start disabled together; code that enables one has to enable the
    // other as well.
    label_RemainTime->setEnabled(false);
    comboBox_remain = formChild<QComboBox>(page, "comboBox_remain");
    comboBox_remain->setEnabled(false);
    fixWidth(comboBox_remain, 100);
    label_midTime = formChild<QLabel>(page, "label_midTime");
    mediaRemain_widget = formChild<QWidget>(page, "mediaRemain_widget");
    // remainEffect_widget is the layout, and mediaRemain_widget is the widget it lies on. The
    // limit of 1000000000 tenths, or 100000000 seconds, still fits a 32-bit int, but ten times as
    // much would not.
    remainEffect_widget = tenthsField(mediaRemain_widget, "remainEffect_widget", "spinBox_remain", 1000000000,
                                      spinBox_remain, "label_remainSec", label_remainSec);

    label_exitEffect = formChild<QLabel>(page, "label_exitEffect");
    comboBox_exit = formChild<QComboBox>(page, "comboBox_exit");
    comboBox_exit->setMinimumWidth(100);
    label_exitSpeed = formChild<QLabel>(page, "label_exitSpeed");
    leaveEffect_widget = formChild<QWidget>(page, "leaveEffect_widget");
    horizontalLayout_5 = tenthsField(leaveEffect_widget, "horizontalLayout_5", "spinBox_exit_speed", 1000000,
                                     spinBox_exit_speed, "label_12", label_12);

    // Creates widget_videoProcess, horizontalLayout_15 and pBtn_videoOption, which are placed in
    // row 3 below, so it must run first.
    setupVideoRow();
    // Where the editor is narrower than the captions of a language side by side with
    // their boxes, a caption wraps rather than the page scrolling sideways.
    for (QLabel* caption : {label_enterEffect, label_enterSpeed, label_RemainTime, label_midTime, label_exitEffect,
                            label_exitSpeed})
        caption->setWordWrap(true);

    gridLayout_4->addWidget(label_enterEffect, 0, 0);
    gridLayout_4->addWidget(comboBox_approach, 0, 1);
    // The speed captions cover columns 3 and 4, so they have more room before they wrap; the three
    // time fields line up in column 5.
    gridLayout_4->addWidget(label_enterSpeed, 0, 3, 1, 2);
    gridLayout_4->addWidget(enterEffect_widget, 0, 5);
    gridLayout_4->addWidget(label_RemainTime, 1, 0);
    gridLayout_4->addWidget(comboBox_remain, 1, 1);
    gridLayout_4->addWidget(label_midTime, 1, 3);
    gridLayout_4->addWidget(mediaRemain_widget, 1, 5);
    gridLayout_4->addWidget(label_exitEffect, 2, 0);
    gridLayout_4->addWidget(comboBox_exit, 2, 1);
    gridLayout_4->addWidget(label_exitSpeed, 2, 3, 1, 2);
    gridLayout_4->addWidget(leaveEffect_widget, 2, 5);
    // The three effect rows get the same two gaps: column 2 gives way when room is short, and
    // column 6 takes the spare width so that the fields stay at the left.
    for (int row = 0; row < 3; ++row) {
        gridLayout_4->addItem(yieldingGap(40, 20), row, 2);
        gridLayout_4->addItem(rowStretch(), row, 6);
    }
    // The video row has its own division: progress over columns 0 to 4, volume in column 5, and
    // the options button from column 6 on.
    gridLayout_4->addWidget(widget_videoProcess, 3, 0, 1, 5);
    // Adding the layout makes the grid its parent; until here horizontalLayout_15 has no owner.
    gridLayout_4->addLayout(horizontalLayout_15, 3, 5);
    gridLayout_4->addWidget(pBtn_videoOption, 3, 6, 1, 2);
    tab_Attributes_layout->addWidget(widget_efficacy, 0, 0);
}

void Ui_CommonDlgAttrWidget::setupVideoRow()
{
    QWidget* page = widget_efficacy;
    // The progress controls have a widget of their own, so they can be shown or hidden as one; the
    // volume controls lie directly on the page.
    widget_videoProcess = formChild<QWidget>(page, "widget_videoProcess");
    horizontalLayout_14 = formLayout<QHBoxLayout>(widget_videoProcess, "horizontalLayout_14", 0, 0, 0, 0);
    label_process = formChild<QLabel>(widget_videoProcess, "label_process");
    // Positions run from 0 to 99, so the slider holds a share of the length and not a time; the
    // two time fields beside it show times.
    slider_videoProcess = formSlider(widget_videoProcess, "slider_videoProcess", 99);
    timeEdit_curTime = formTime(widget_videoProcess, "timeEdit_curTime");
    // Both time fields are disabled and serve as displays, with the "/" label between them.
    timeEdit_curTime->setEnabled(false);
    label_2 = formChild<QLabel>(widget_videoProcess, "label_2");
    timeEdit_duration = formTime(widget_videoProcess, "timeEdit_duration");
    timeEdit_duration->setEnabled(false);
    // The element type is named because the list mixes labels, a slider and time fields.
    for (QWidget* child : std::initializer_list<QWidget*>{label_process, slider_videoProcess, timeEdit_curTime,
                                                          label_2, timeEdit_duration})
        horizontalLayout_14->addWidget(child);

    // Made without an owner on purpose: the page already has gridLayout_4, and a widget can't take
    // a second layout. The controls below are children of the page, and setupAttributePage() nests
    // this layout in the grid.
    horizontalLayout_15 = new QHBoxLayout();
    horizontalLayout_15->setObjectName(QStringLiteral("horizontalLayout_15"));
    checkBox_mute = formChild<QCheckBox>(page, "checkBox_mute");
    // The range ends at 99, while the label beside it keeps room for three digits.
    slider_volume = formSlider(page, "slider_volume", 99);
    label_volume = formChild<QLabel>(page, "label_volume");
    // Room for the loudest value.
    label_volume->setMinimumWidth(label_volume->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    horizontalLayout_15->addWidget(checkBox_mute);
    horizontalLayout_15->addWidget(slider_volume);
    horizontalLayout_15->addWidget(label_volume);
    pBtn_videoOption = formChild<QToolButton>(page, "pBtn_videoOption");
    // The sheet is set on the button itself, as its parent page has no button style to pass down.
    pBtn_videoOption->setStyleSheet(outsetButtonStyle(2));
}

void Ui_CommonDlgAttrWidget::setupBackgroundPage()
{
    // Made without a parent, like the other two pages, and handed over in setupTabs().
    tab_backGround = formChild<QWidget>(nullptr, "tab_backGround");
    gridLayout_6 = formLayout<QGridLayout>(tab_backGround, "gridLayout_6", 2, 2, 2, 2);
    gridLayout_6->setSpacing(2);
    widget_background = formChild<QWidget>(tab_backGround, "widget_background");
    widget_background->setAutoFillBackground(false);
    // Styles the tool buttons of the page through their common parent, so a button added to this
    // page gets the same look without a call of its own.
    widget_background->setStyleSheet(QString::fromLatin1(kBackgroundButtonStyle));
    gridLayout_3 = formLayout<QGridLayout>(widget_background, "gridLayout_3", 6, 6, 6, 6);
    QWidget* page = widget_background;

    checkBox_Background = formChild<QCheckBox>(page, "checkBox_Background");
    radioBtn_backColor = formChild<QRadioButton>(page, "radioBtn_backColor");
    lineEdit_backColor = formChild<lineEditControl>(page, "lineEdit_backColor");
    lineEdit_backColor->setMaximumWidth(60);
    // The background shows the chosen colour, with black to start with. A new colour means a new
    // sheet, which must repeat the border rule or the frame comes back.
    lineEdit_backColor->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);\nborder :0px"));
    radioBtn_backList = formChild<QRadioButton>(page, "radioBtn_backList");
    pBtn_addSimpleAnimation = formChild<QToolButton>(page, "pBtn_addSimpleAnimation");
    pBtn_addFromSystem = formChild<QToolButton>(page, "pBtn_addFromSystem");
    pBtn_addFromFile = formChild<QToolButton>(page, "pBtn_addFromFile");
    // The three add buttons are pinned to 20 by 20. They have neither text nor a tool tip from
    // retranslateUi(), which just clears their text.
    for (QToolButton* button : {pBtn_addSimpleAnimation, pBtn_addFromSystem, pBtn_addFromFile})
        button->setFixedSize(20, 20);
    pBtn_delete = formChild<QToolButton>(page, "pBtn_delete");
    pBtn_delete->setMinimumSize(20, 20);
    pBtn_delete->setMaximumSize(20, 24);

    tableWidget_backGround = formChild<QTableWidget>(page, "tableWidget_backGround");
    // The columns must exist before header items are set for them.
    tableWidget_backGround->setColumnCount(2);
    tableWidget_backGround->setHorizontalHeaderItem(0, new QTableWidgetItem());
    // Needed although the header is hidden: retranslateUi() writes the title through
    // horizontalHeaderItem(1), which would be null without this item.
    tableWidget_backGround->setHorizontalHeaderItem(1, new QTableWidgetItem());
    tableWidget_backGround->horizontalHeader()->setVisible(false);
    tableWidget_backGround->verticalHeader()->setVisible(false);
    // Permits rows as low as 20 pixels; without it the style's own minimum could keep them higher.
    tableWidget_backGround->verticalHeader()->setMinimumSectionSize(20);
    tableWidget_backGround->setStyleSheet(QString::fromLatin1(kTableStyle));

    gridLayout_3->addWidget(checkBox_Background, 0, 0);
    // The stretches in columns 1 and 5 share the spare width and so part the row into three
    // groups: the enabling box, the colour choice and the list choice with its buttons.
    gridLayout_3->addItem(rowStretch(), 0, 1);
    gridLayout_3->addWidget(radioBtn_backColor, 0, 3);
    gridLayout_3->addWidget(lineEdit_backColor, 0, 4);
    gridLayout_3->addItem(rowStretch(), 0, 5);
    gridLayout_3->addWidget(radioBtn_backList, 0, 6);
    gridLayout_3->addWidget(pBtn_addSimpleAnimation, 0, 7);
    gridLayout_3->addWidget(pBtn_addFromSystem, 0, 8);
    gridLayout_3->addWidget(pBtn_addFromFile, 0, 9);
    gridLayout_3->addWidget(pBtn_delete, 0, 10);
    // Covers columns 0 to 10, the full width of the row above, whose last button lies in column
    // 10. A further column up there calls for a wider span here.
    gridLayout_3->addWidget(tableWidget_backGround, 1, 0, 1, 11);
    gridLayout_6->addWidget(widget_background, 0, 0);
}

void Ui_CommonDlgAttrWidget::setupBorderPage()
{
    tab_Border = formChild<QWidget>(nullptr, "tab_Border");
    // The outer grid has no margins or spacing, so the distance to the page edge comes from the
    // inner grid alone.
    gridLayout_5 = formLayout<QGridLayout>(tab_Border, "gridLayout_5", 0, 0, 0, 0);
    gridLayout_5->setSpacing(0);
    widget_border = formChild<QWidget>(tab_Border, "widget_border");
    // Made without formLayout() to keep the style's default margins, which the outer grid leaves
    // out.
    gridLayout_9 = new QGridLayout(widget_border);
    gridLayout_9->setObjectName(QStringLiteral("gridLayout_9"));
    QWidget* page = widget_border;

    checkBox_enableBorder = formChild<QCheckBox>(page, "checkBox_enableBorder");

    widget_borderStyle = formChild<QWidget>(page, "widget_borderStyle");
    // The style and effect rows are both pinned to a height of 40, so the two combo boxes keep the
    // same distance when the page grows.
    fixHeight(widget_borderStyle, 40);
    // No side margins, so the captions line up with the check box above; the style's margins stay
    // above and below.
    horizontalLayout_9 = sideFlushBox(widget_borderStyle, "horizontalLayout_9");
    label_borderStyle = formChild<QLabel>(widget_borderStyle, "label_borderStyle");
    comboBox_borderStyle = formChild<QComboBox>(widget_borderStyle, "comboBox_borderStyle");
    comboBox_borderStyle->setEditable(false);
    horizontalLayout_9->addWidget(label_borderStyle);
    horizontalLayout_9->addWidget(comboBox_borderStyle);

    lineEdit_borderColor = formChild<lineEditControl>(page, "lineEdit_borderColor");
    fixWidth(lineEdit_borderColor, 25);
    // The colour field shows its choice as the background, blue at first; the second rule removes
    // the line edit's frame.
    lineEdit_borderColor->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255);\nborder: 0px;"));

    widget_borderLeft = formChild<QWidget>(page, "widget_borderLeft");
    horizontalLayout_12 = sideFlushBox(widget_borderLeft, "horizontalLayout_12");
    label_border_left = formChild<QLabel>(widget_borderLeft, "label_border_left");
    // Border widths run from 1 to 10, so no width of 0 can be entered; whether there is a border
    // at all is a matter for checkBox_enableBorder.
    spinBox_leftBorder = formSpin(widget_borderLeft, "spinBox_leftBorder", 1, 10);
    horizontalLayout_12->addWidget(label_border_left);
    horizontalLayout_12->addWidget(spinBox_leftBorder);

    widget_borderTop = formChild<QWidget>(page, "widget_borderTop");
    // Take care with the names here: widget_borderRight is the layout that lies on
    // widget_borderTop, and label_border_right carries the caption "Border Top:". The value
    // belongs to spinBox_topBorder.
    widget_borderRight = new QHBoxLayout(widget_borderTop);
    widget_borderRight->setObjectName(QStringLiteral("widget_borderRight"));
    label_border_right = formChild<QLabel>(widget_borderTop, "label_border_right");
    spinBox_topBorder = formSpin(widget_borderTop, "spinBox_topBorder", 1, 10);
    widget_borderRight->addWidget(label_border_right);
    widget_borderRight->addWidget(spinBox_topBorder);

    widget_borderEffect = formChild<QWidget>(page, "widget_borderEffect");
    fixHeight(widget_borderEffect, 40);
    horizontalLayout_11 = sideFlushBox(widget_borderEffect, "horizontalLayout_11");
    label_borderEffect = formChild<QLabel>(widget_borderEffect, "label_borderEffect");
    comboBox_borderEffect = formChild<QComboBox>(widget_borderEffect, "comboBox_borderEffect");
    horizontalLayout_11->addWidget(label_borderEffect);
    horizontalLayout_11->addWidget(comboBox_borderEffect);

    widget_borderSpeed = formChild<QWidget>(page, "widget_borderSpeed");
    horizontalLayout_13 = sideFlushBox(widget_borderSpeed, "horizontalLayout_13");
    label_borderSpeed = formChild<QLabel>(widget_borderSpeed, "label_borderSpeed");
    // Unlike the two widths, the speed may be 0.
    spinBox_borderSpeed = formSpin(widget_borderSpeed, "spinBox_borderSpeed", 0, 10);
    horizontalLayout_13->addWidget(label_borderSpeed);
    horizontalLayout_13->addWidget(spinBox_borderSpeed);

    // The three boxes get one width so that they match in the column they share.
    for (QSpinBox* spin : {spinBox_leftBorder, spinBox_topBorder, spinBox_borderSpeed})
        fixWidth(spin, 50);
    // The width may vary between 102 and 120. The sheet goes on each box itself, so other combo
    // boxes of the form keep their look.
    for (QComboBox* combo : {comboBox_borderStyle, comboBox_borderEffect}) {
        combo->setMinimumWidth(102);
        combo->setMaximumWidth(120);
        combo->setStyleSheet(QString::fromLatin1(kComboStyle));
    }

    gridLayout_9->addWidget(checkBox_enableBorder, 0, 0);
    // One stretch over columns 1 to 5 keeps the check box at the left of its row.
    gridLayout_9->addItem(rowStretch(), 0, 1, 1, 5);
    gridLayout_9->addWidget(widget_borderStyle, 1, 0);
    gridLayout_9->addWidget(lineEdit_borderColor, 1, 1);
    gridLayout_9->addItem(rowStretch(), 1, 2);
    // The widths one above the other: side by side they left no room for the captions.
    gridLayout_9->addWidget(widget_borderLeft, 1, 3);
    gridLayout_9->addItem(rowStretch(), 1, 5);
    // Row 2 pairs the effect with the top width, and row 3 holds the speed alone, under the two
    // widths in column 3.
    gridLayout_9->addWidget(widget_borderEffect, 2, 0);
    gridLayout_9->addWidget(widget_borderTop, 2, 3);
    gridLayout_9->addWidget(widget_borderSpeed, 3, 3);
    gridLayout_5->addWidget(widget_border, 0, 0);
}

void Ui_CommonDlgAttrWidget::setupCapture()
{
    widget_winPrint = formChild<QWidget>(groupBox_File, "widget_winPrint");
    // The stretches between the rows may shrink to nothing, so this floor is what keeps the block
    // from collapsing onto its rows.
    widget_winPrint->setMinimumHeight(120);
    gridLayout_11 = new QGridLayout(widget_winPrint);
    gridLayout_11->setObjectName(QStringLiteral("gridLayout_11"));
    QWidget* block = widget_winPrint;

    label_16 = formChild<QLabel>(block, "label_16");
    timeEdit_cutTime = formTime(block, "timeEdit_cutTime");
    timeEdit_cutTime->setMinimumWidth(100);
    // Each call sets the label and spin box members by reference. The members named
    // lineEdit_winCut... are spin boxes, so they are read with value() and not parsed from text.
    widget_WinCutX = captureField(block, "widget_WinCutX", "horizontalLayout_16", "label_8", label_8,
                                  "lineEdit_winCutX", lineEdit_winCutX);
    widget_WinCutY = captureField(block, "widget_WinCutY", "horizontalLayout_17", "label_9", label_9,
                                  "lineEdit_winCutY", lineEdit_winCutY);
    widget_WinCutWidth = captureField(block, "widget_WinCutWidth", "horizontalLayout_18", "label_10", label_10,
                                      "lineEdit_winCutWidth", lineEdit_winCutWidth);
    widget_WinCutHeight = captureField(block, "widget_WinCutHeight", "horizontalLayout_19", "label_13", label_13,
                                       "lineEdit_winCutHeight", lineEdit_winCutHeight);
    // Valid because captureField() installs a QHBoxLayout on each field. The cast isn't checked,
    // so another layout type there means changing these four lines too.
    horizontalLayout_16 = static_cast<QHBoxLayout*>(widget_WinCutX->layout());
    horizontalLayout_17 = static_cast<QHBoxLayout*>(widget_WinCutY->layout());
    horizontalLayout_18 = static_cast<QHBoxLayout*>(widget_WinCutWidth->layout());
    horizontalLayout_19 = static_cast<QHBoxLayout*>(widget_WinCutHeight->layout());
    pBtn_GrapWin = formChild<QToolButton>(block, "pBtn_GrapWin");
    checkBox_noZoom = formChild<QCheckBox>(block, "checkBox_noZoom");
    label_web = formChild<QLabel>(block, "label_web");
    // A plain text field: nothing here checks or completes the address that is typed.
    lineEdit_webUrl = formChild<QLineEdit>(block, "lineEdit_webUrl");
    pBtn_goWeb = formChild<QToolButton>(block, "pBtn_goWeb");
    pBtn_goWeb->setMinimumWidth(40);
    for (QToolButton* button : {pBtn_GrapWin, pBtn_goWeb})
        button->setStyleSheet(outsetButtonStyle(2));

    // Controls lie in rows 1, 3 and 5; the stretches in rows 0, 2, 4 and 6 take the spare height
    // around and between them.
    for (int row : {0, 2, 4, 6})
        gridLayout_11->addItem(columnStretch(), row, 0);
    gridLayout_11->addWidget(label_16, 1, 0);
    gridLayout_11->addWidget(timeEdit_cutTime, 1, 1);
    gridLayout_11->addItem(rowStretch(), 1, 2);
    // X lies above the width in column 3, and Y above the height in column 5, so the four fields
    // form two columns with a stretch in column 4 between them.
    gridLayout_11->addWidget(widget_WinCutX, 1, 3);
    gridLayout_11->addItem(rowStretch(), 1, 4);
    gridLayout_11->addWidget(widget_WinCutY, 1, 5);
    gridLayout_11->addItem(rowStretch(), 1, 6);
    gridLayout_11->addWidget(pBtn_GrapWin, 1, 7);
    // Covers the caption and time columns of the row above, so the longer text doesn't widen
    // column 0.
    gridLayout_11->addWidget(checkBox_noZoom, 3, 0, 1, 2);
    gridLayout_11->addWidget(widget_WinCutWidth, 3, 3);
    gridLayout_11->addWidget(widget_WinCutHeight, 3, 5);
    gridLayout_11->addItem(rowStretch(), 3, 6);
    gridLayout_11->addWidget(label_web, 5, 0);
    // Runs from column 1 to column 5, up to the right edge of the Y and height fields, which
    // leaves column 7 to the button.
    gridLayout_11->addWidget(lineEdit_webUrl, 5, 1, 1, 5);
    gridLayout_11->addItem(rowStretch(), 5, 6);
    gridLayout_11->addWidget(pBtn_goWeb, 5, 7);
}

void Ui_CommonDlgAttrWidget::setupAreaGroup(QWidget* form)
{
    groupBox_Area = formChild<QGroupBox>(form, "groupBox_Area");
    // Takes the border from the tool buttons inside the group, so the five position buttons show
    // just their icons.
    groupBox_Area->setStyleSheet(QStringLiteral("QToolButton{\n\tborder: 0;\n}"));
    gridLayout_2 = formLayout<QGridLayout>(groupBox_Area, "gridLayout_2", 6, 4, 6, 6);
    QWidget* group = groupBox_Area;

    label_winName = formChild<QLabel>(group, "label_winName");
    lineEdit = formChild<QLineEdit>(group, "lineEdit");
    label_left = formChild<QLabel>(group, "label_left");
    // The range starts at 0, so a position left of or above the origin can't be entered; the other
    // three fields have the same limits.
    spinBox_left = formSpin(group, "spinBox_left", 0, 10000);
    spinBox_left->setMinimumWidth(40);
    label_w = formChild<QLabel>(group, "label_w");
    spinBox_width = formSpin(group, "spinBox_width", 0, 10000);
    // The width field may be between 40 and 60 wide, so spare room in its column doesn't stretch
    // it.
    spinBox_width->setMinimumWidth(40);
    spinBox_width->setMaximumWidth(60);
    // Without an owner until addLayout() below, because the group already has gridLayout_2; the
    // buttons themselves are children of the group.
    horizontalLayout_8 = new QHBoxLayout();
    horizontalLayout_8->setObjectName(QStringLiteral("horizontalLayout_8"));
    // Made by iconButton(), which sets the size but no picture, so an icon has to be set
    // elsewhere. The text is cleared in retranslateUi(), and the tool tip comes from there.
    pBtn_up = iconButton(group, "pBtn_up", 24);
    pBtn_allScreen = iconButton(group, "pBtn_allScreen", 24);
    // A stretch on each side centres these two buttons in the cell, above the three of the row
    // below.
    horizontalLayout_8->addItem(rowStretch());
    horizontalLayout_8->addWidget(pBtn_up);
    horizontalLayout_8->addWidget(pBtn_allScreen);
    horizontalLayout_8->addItem(rowStretch());

    checkBox_lockPos = formChild<QCheckBox>(group, "checkBox_lockPos");
    checkBox_maximize = formChild<QCheckBox>(group, "checkBox_maximize");
    label_top = formChild<QLabel>(group, "label_top");
    spinBox_top = formSpin(group, "spinBox_top", 0, 10000);
    label_h = formChild<QLabel>(group, "label_h");
    spinBox_height = formSpin(group, "spinBox_height", 0, 10000);
    // The second button row, again without an owner until it is nested in the grid; it needs no
    // stretches, as its three buttons fill the cell.
    horizontalLayout_7 = new QHBoxLayout();
    horizontalLayout_7->setObjectName(QStringLiteral("horizontalLayout_7"));
    pBtn_left = iconButton(group, "pBtn_left", 24);
    pBtn_down = iconButton(group, "pBtn_down", 24);
    pBtn_right = iconButton(group, "pBtn_right", 24);
    for (QToolButton* button : {pBtn_left, pBtn_down, pBtn_right})
        horizontalLayout_7->addWidget(button);

    checkBox_Transparent = formChild<QCheckBox>(group, "checkBox_Transparent");
    transparent_widget = formChild<QWidget>(group, "transparent_widget");
    horizontalLayout_10 = formLayout<QHBoxLayout>(transparent_widget, "horizontalLayout_10", 0, 0, 0, 0);
    // The slider runs from 0 to 255, while the label beside it starts as a percentage, so a slider
    // value must be converted before it is shown there: 255 is the full range and not 255%.
    transparentSlider = formSlider(transparent_widget, "transparentSlider", 255);
    label_transparency = formChild<QLabel>(transparent_widget, "label_transparency");
    // As wide as the widest value it shows.
    fixWidth(label_transparency, label_transparency->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    horizontalLayout_10->addWidget(transparentSlider);
    horizontalLayout_10->addWidget(label_transparency);
    label_level = formChild<QLabel>(group, "label_level");
    // With this policy the label and the level box leave a right click to their parent instead of
    // opening a menu of their own.
    label_level->setContextMenuPolicy(Qt::NoContextMenu);
    comboBox_level = formChild<QComboBox>(group, "comboBox_level");
    comboBox_level->setContextMenuPolicy(Qt::NoContextMenu);

    gridLayout_2->addWidget(label_winName, 0, 0);
    gridLayout_2->addWidget(lineEdit, 0, 1);
    gridLayout_2->addWidget(label_left, 0, 2);
    gridLayout_2->addWidget(spinBox_left, 0, 3);
    gridLayout_2->addWidget(label_w, 0, 4);
    gridLayout_2->addWidget(spinBox_width, 0, 5);
    // The two button layouts share column 6, which keeps the upper pair above the lower three.
    // From here on the grid owns them.
    gridLayout_2->addLayout(horizontalLayout_8, 0, 6);
    gridLayout_2->addItem(rowStretch(), 0, 7);
    gridLayout_2->addWidget(checkBox_lockPos, 1, 0);
    gridLayout_2->addWidget(checkBox_maximize, 1, 1);
    gridLayout_2->addWidget(label_top, 1, 2);
    gridLayout_2->addWidget(spinBox_top, 1, 3);
    gridLayout_2->addWidget(label_h, 1, 4);
    gridLayout_2->addWidget(spinBox_height, 1, 5);
    gridLayout_2->addLayout(horizontalLayout_7, 1, 6);
    // The 27 is only the preferred width; like the stretches above and below it, this one grows
    // with the spare room.
    gridLayout_2->addItem(rowStretch(27), 1, 7);
    gridLayout_2->addWidget(checkBox_Transparent, 2, 0);
    gridLayout_2->addWidget(transparent_widget, 2, 1);
    // Covers columns 4 and 5, the caption and field of the sizes above, so that the level box
    // starts in column 6 under the arrow buttons.
    gridLayout_2->addWidget(label_level, 2, 4, 1, 2);
    gridLayout_2->addWidget(comboBox_level, 2, 6);
    gridLayout_2->addItem(rowStretch(), 2, 7);
}

// Sets the texts from tables, so a new control needs one more entry and no new call. It creates
// nothing and can run again after a change of language, provided that the set-up has been
// completed once.
void Ui_CommonDlgAttrWidget::retranslateUi(QWidget* form)
{
    // Texts are looked up by this context and their English source, so changing a literal gives up
    // its translation. Where none is found, translate() returns the source, and the form then
    // shows English.
    const auto text = [](const char* source) { return QCoreApplication::translate("CommonDlgAttrWidget", source); };
    form->setWindowTitle(text("Form"));
    groupBox_Area->setTitle(text("Area Option"));
    groupBox_File->setTitle(text("File Option"));

    // Two of these are starting values and not captions: "50%" for the transparency and "20" for
    // the volume. Another call writes them again, so after a change of language the current values
    // have to be put back.
    const std::pair<QLabel*, const char*> labels[] = {
        {label_winName, "Area Name:"}, {label_left, "X:"}, {label_w, "Width:"}, {label_top, "Y:"},
        {label_h, "Height:"}, {label_transparency, "50%"}, {label_level, "WindowLevel:"},
        {label_15, "Font:"}, {label_19, "FontSize:"}, {label_14, "LetterSpace:"}, {label_18, "Top:"},
        {label_20, "Speed:"}, {label_wordTimes, "Times:"}, {label_font_effect, "Font Effects:"},
        {label_shade, "Shade:"}, {label_txtRotate, "Rotate:"}, {label_text_effect, "Text Effects:"},
        {label_txtTime, "Remain Time:"}, {label_color_word, "Color Word:"},
        {label_enterEffect, "Approach Effects:"}, {label_enterSpeed, "Approach Speed:"}, {label_11, "0.1s"},
        {label_RemainTime, "Remain Time:"}, {label_midTime, "Time:"}, {label_remainSec, "0.1s"},
        {label_exitEffect, "Exit Effects:"}, {label_exitSpeed, "Exit Speed:"}, {label_12, "0.1s"},
        {label_process, "Process:"}, {label_2, "/"}, {label_volume, "20"},
        {label_borderStyle, "Border Style:"}, {label_border_left, "Border Left:"},
        {label_border_right, "Border Top:"}, {label_borderEffect, "Border Effect:"},
        {label_borderSpeed, "Border Speed:"}, {label_16, "Show Time:"}, {label_8, "Start X:"},
        {label_9, "Start Y:"}, {label_10, "Width:"}, {label_13, "Height:"}, {label_web, "WebPage:"},
    };
    for (const auto& [label, source] : labels)
        label->setText(text(source));

    // QAbstractButton is the common base of the check boxes, radio buttons and tool buttons, which
    // lets one table serve them all.
    const std::pair<QAbstractButton*, const char*> captions[] = {
        {checkBox_lockPos, "Lock"}, {checkBox_maximize, "Maximize"}, {checkBox_Transparent, "Transparent"},
        {checkBox_HeadTail, "Head To Tail"}, {checkBox_mute, "Volume"}, {pBtn_videoOption, "More"},
        {checkBox_Background, "Enable Background"}, {radioBtn_backColor, "Back Color:"},
        {radioBtn_backList, "Back List:"}, {checkBox_enableBorder, "Enable Border"}, {pBtn_GrapWin, "Grap"},
        {checkBox_noZoom, "No Zoom"}, {pBtn_goWeb, "Go"},
    };
    for (const auto& [button, source] : captions)
        button->setText(text(source));

    // Icon buttons show no text; those with a tool tip get it here.
    const std::pair<QAbstractButton*, const char*> iconButtons[] = {
        {pBtn_up, "Top"}, {pBtn_allScreen, "All Screen"}, {pBtn_left, "Home left"}, {pBtn_down, "Bottom"},
        {pBtn_right, "Home right"}, {pBtn_addSingleText, "Add Simple Text"}, {pBtn_addColorText, "Add Color Text"},
        {pBtn_addMultiText, "Add Multi Line Text"}, {pBtn_addImage, "Add Image"}, {pBtn_addVideo, "Add Video"},
        {pBtn_addFlash, "Add Flash"}, {pBtn_addGif, "Add Gif"}, {pBtn_addCamera, "Add Camera"},
        {pBtn_addClock, "Add Clock"}, {pBtn_addTiming, "Add Timing"}, {pBtn_addWinPrint, "Add WinPrint"},
        {pBtn_addWeb, "Web"}, {pBtn_addWeather, "Weather"}, {pBtn_addWord, "Add Word"}, {pBtn_addTable, "Add Table"},
        {pBtn_addPPT, "Add PPT"}, {pBtn_editItem, "Edit"}, {pBtn_deleteItem, "Delete"}, {pBtn_clearItem, "Clear"},
        {pBtn_refresh, "Apply to same item"}, {pBtn_upItem, "Up"}, {pBtn_downItem, "Down"},
        {pBtn_Bold, nullptr}, {pBtn_Italic, nullptr}, {pBtn_Underline, nullptr}, {pBtn_FontColor, nullptr},
        {pBtn_addSimpleAnimation, nullptr}, {pBtn_addFromSystem, nullptr}, {pBtn_addFromFile, nullptr},
        {pBtn_delete, nullptr},
    };
    for (const auto& [button, toolTip] : iconButtons) {
        // A null entry means the button has no tool tip from here, and any tip it has is left
        // alone; its text is cleared all the same.
        if (toolTip)
            button->setToolTip(text(toolTip));
        button->setText(QString());
    }

    spinBox_textRemainTime->setSuffix(text("s"));
    spinBox_textRemainTime->setPrefix(QString());
    // The formats go through the translation too. With "hh" an hour is padded, so 1:02:03 reads
    // "01:02:03"; the "H" of timeEdit_cutTime shows it as "1:02:03".
    timeEdit_curTime->setDisplayFormat(text("hh:mm:ss"));
    timeEdit_duration->setDisplayFormat(text("hh:mm:ss"));
    timeEdit_cutTime->setDisplayFormat(text("H:mm:ss"));
    // By page, so that pages the editor removes or reorders keep their own texts.
    tabWidget->setTabText(tabWidget->indexOf(tab_Attributes), text("Attribute"));
    // For a page that has been removed indexOf() gives -1, and setTabText() ignores such an index.
    tabWidget->setTabText(tabWidget->indexOf(tab_backGround), text("Background"));
    tabWidget->setTabText(tabWidget->indexOf(tab_Border), text("Border"));
    // Relies on the header item made in setupBackgroundPage(); column 0 gets no title.
    tableWidget_backGround->horizontalHeaderItem(1)->setText(text("Name"));
}
