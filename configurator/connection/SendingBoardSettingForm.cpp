/*
 * Builds the widget tree of the sending-card page and gives it its texts. setupUi() creates the
 * widgets with the page as parent, stores them in the form's members, arranges them in group boxes
 * from top to bottom, and finishes with retranslateUi(), which writes the captions. The anonymous
 * helpers cover what repeats: a spin box with its range, a left-packed row, and the start and size
 * row of one output area. No signal is connected here and no card is read; the form only fixes
 * ranges, list entries and starting values that the page later relies on.
 */
#include "SendingBoardSettingForm.h"

#include "FormParts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The form is a plain struct without tr(), so the translation context is named by hand. It is the
// class name of the page, the context that the page's own tr() calls use, so both find their texts
// in one place.
QString pageText(const char* text)
{
    return QCoreApplication::translate("SendingBoardSetting", text);
}

// Without a value the box starts at 0, or at the minimum when that is higher: a box made for 256
// to 16384 starts at 256.
QSpinBox* spinBox(QWidget* parent, const QString& name, int minimum, int maximum, int value = 0)
{
    auto* box = FormParts::named<QSpinBox>(parent, name);
    // The range has to come before the value. A new QSpinBox allows 0 to 99, so setting 1024 first
    // would leave 99, and widening the range afterwards would not bring 1024 back.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// Puts the widgets side by side in a layout installed on owner, which must not have a layout yet.
// Adding them also makes owner their parent in place of the form, so hiding or disabling owner
// covers the whole row.
QHBoxLayout* row(QWidget* owner, const QList<QWidget*>& widgets)
{
    auto* layout = new QHBoxLayout(owner);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // The stretch at the end takes the spare width, which keeps the widgets packed to the left.
    layout->addStretch();
    return layout;
}

// One "Network n:" row of an output area: start x, start y, width x height.
struct AreaRow {
    // Each entry is the address of a form member, to be filled by buildAreaRow(), followed by the
    // object name for that widget. The struct is initialised by position, and many neighbours
    // share a type, so two entries in the wrong order would still compile and end up in each
    // other's place.
    QWidget** widget;
    const char* widgetName;
    QLabel** caption;
    const char* captionName;
    QLabel** startXLabel;
    const char* startXLabelName;
    QSpinBox** startX;
    const char* startXName;
    QLabel** startYLabel;
    const char* startYLabelName;
    QSpinBox** startY;
    const char* startYName;
    QLabel** sizeLabel;
    const char* sizeLabelName;
    QSpinBox** width;
    const char* widthName;
    QLabel** times;
    const char* timesName;
    QSpinBox** height;
    const char* heightName;
};

// Creates the ten widgets of one area, writes them through the addresses in area, and appends the
// finished row to group. Start boxes accept 0 to 2048. Size boxes accept 32 to 2048 and start at
// 1024 x 512, so setting a size of 0 on them shows 32.
void buildAreaRow(QWidget* form, QVBoxLayout* group, const AreaRow& area)
{
    const auto named = [form](const char* name) { return FormParts::named<QLabel>(form, QLatin1String(name)); };
    *area.widget = FormParts::named<QWidget>(form, QLatin1String(area.widgetName));
    *area.caption = named(area.captionName);
    *area.startXLabel = named(area.startXLabelName);
    *area.startX = spinBox(form, QLatin1String(area.startXName), 0, 2048);
    *area.startYLabel = named(area.startYLabelName);
    *area.startY = spinBox(form, QLatin1String(area.startYName), 0, 2048);
    *area.sizeLabel = named(area.sizeLabelName);
    *area.width = spinBox(form, QLatin1String(area.widthName), 32, 2048, 1024);
    *area.times = named(area.timesName);
    *area.height = spinBox(form, QLatin1String(area.heightName), 32, 2048, 512);
    // The list order is the order on screen from left to right. The container must already exist
    // here, since the row's layout is installed on it.
    row(*area.widget, {*area.caption, *area.startXLabel, *area.startX, *area.startYLabel, *area.startY,
                       *area.sizeLabel, *area.width, *area.times, *area.height});
    group->addWidget(*area.widget);
}

} // namespace

// Call it once, on a widget that has no layout, and before any member is used: until then the
// members are null, and Qt does not accept a second layout on the same widget.
void SendingBoardSettingForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("SendingBoardSetting"));
    form->resize(980, 860);
    // Takes the parts in the order they are added: card table, display mode, output areas,
    // rotation, the frame with four groups, and the Set button.
    auto* outer = new QVBoxLayout(form);
    // The four helpers create with form as the parent. The layouts used below then move each
    // widget to the group box or row that holds it.
    const auto caption = [form](const char* name) { return FormParts::named<QLabel>(form, QLatin1String(name)); };
    const auto check = [form](const char* name) { return FormParts::named<QCheckBox>(form, QLatin1String(name)); };
    const auto push = [form](const char* name) { return FormParts::named<QPushButton>(form, QLatin1String(name)); };
    const auto radio = [form](const char* name) { return FormParts::named<QRadioButton>(form, QLatin1String(name)); };

    groupBox = FormParts::named<QGroupBox>(form, QStringLiteral("groupBox"));
    auto* display = new QVBoxLayout(groupBox);
    label_6 = caption("label_6");
    labelResolutionOut = caption("labelResolutionOut");
    label_8 = caption("label_8");
    labelResolution = caption("labelResolution");
    btnRefresh = push("btnRefresh");
    checkAdvanced = check("checkAdvanced");
    checkBox_screenSize = check("checkBox_screenSize");
    auto* displayTop = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{label_6, labelResolutionOut, label_8, labelResolution})
        displayTop->addWidget(widget);
    displayTop->addStretch();
    // The element type is spelled out because a push button and check boxes in one braced list
    // give the loop no single type to deduce.
    for (QWidget* widget : std::initializer_list<QWidget*>{btnRefresh, checkAdvanced, checkBox_screenSize})
        displayTop->addWidget(widget);
    // The inner layout was made without a parent. Adding it here hands it to display and makes
    // groupBox the parent of the widgets in it.
    display->addLayout(displayTop);
    tableWidget = FormParts::named<QTableWidget>(form, QStringLiteral("tableWidget"));
    // Must match the six header labels in retranslateUi(), and be set before them: a label beyond
    // the column count is not shown.
    tableWidget->setColumnCount(6);
    // Cells only show card data; edits go through the controls below the table.
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setTabKeyNavigation(false);
    tableWidget->setDropIndicatorShown(false);
    // A click on any cell marks the entire row, so the selection stands for a card and not for a
    // single value.
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    display->addWidget(tableWidget);
    outer->addWidget(groupBox);

    sendcard_groupBox = FormParts::named<QGroupBox>(form, QStringLiteral("sendcard_groupBox"));
    auto* mode = new QVBoxLayout(sendcard_groupBox);
    zoom_checkbox = check("zoom_checkbox");
    label_13 = caption("label_13");
    // Both display-size boxes start at 0. When zoom is on, readValues() turns a size below 64 into
    // 0.
    scr_width_spinBox = spinBox(form, QStringLiteral("scr_width_spinBox"), 0, 2048);
    label_12 = caption("label_12");
    scr_height_spinBox = spinBox(form, QStringLiteral("scr_height_spinBox"), 0, 2048);
    label_14 = caption("label_14");
    label_scr_width_ratio = caption("label_scr_width_ratio");
    label_16 = caption("label_16");
    label_scr_height_ratio = caption("label_scr_height_ratio");
    // This row has no container widget of its own, unlike the two rows below, so its controls have
    // to be switched one by one through zoomControls().
    auto* zoom = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{zoom_checkbox, label_13, scr_width_spinBox, label_12,
                                                           scr_height_spinBox, label_14, label_scr_width_ratio,
                                                           label_16, label_scr_height_ratio})
        zoom->addWidget(widget);
    zoom->addStretch();
    mode->addLayout(zoom);

    layoutSendImage = FormParts::named<QWidget>(form, QStringLiteral("layoutSendImage"));
    label_4 = caption("label_4");
    // Radio buttons with the same parent exclude each other. Row() moves these two into
    // layoutSendImage, which keeps them apart from the four rotation buttons although all six are
    // created on form. Neither is checked here.
    radioBtnBlack = radio("radioBtnBlack");
    radioBtnImage = radio("radioBtnImage");
    label_7 = caption("label_7");
    editImageFile = FormParts::named<QLineEdit>(form, QStringLiteral("editImageFile"));
    // The path cannot be typed in, but it can still be selected and copied, and set by code.
    editImageFile->setReadOnly(true);
    btnBrowse = push("btnBrowse");
    btnSend = push("btnSend");
    // From here on the no-signal row can be hidden or disabled as a whole through layoutSendImage.
    row(layoutSendImage, {label_4, radioBtnBlack, radioBtnImage, label_7, editImageFile, btnBrowse, btnSend});
    mode->addWidget(layoutSendImage);

    layoutSendResolution = FormParts::named<QWidget>(form, QStringLiteral("layoutSendResolution"));
    label_5 = caption("label_5");
    // Resolutions and rates are numbers, not texts to translate.
    comboxResolution = FormParts::named<QComboBox>(form, QStringLiteral("comboxResolution"));
    // The page takes its sending resolution from this text unless the custom boxes are in use, so
    // a new entry should keep the form "width x height px". The first entry becomes the current
    // one as soon as the list is filled.
    comboxResolution->addItems({"640 x 480 px", "800 x 600 px", "1024 x 768 px", "1280 x 768 px", "1280 x 800 px",
                                "1280 x 1024 px", "1366 x 768 px", "1400 x 900 px", "1400 x 1080 px", "1600 x 900 px",
                                "1600 x 1200 px", "1680 x 1050 px", "1728 x 1296 px", "1792 x 1344 px",
                                "1920 x 1080 px", "1920 x 1200 px", "2048 x 1152 px"});
    checkCustom = check("checkCustom");
    // The upper limits, 16384 here and 8192 for the height, fit the 16-bit fields the resolution
    // is written to. With no starting value given, both boxes begin at their minimum of 256.
    spinBoxWidth = spinBox(form, QStringLiteral("spinBoxWidth"), 256, 16384);
    label_3 = caption("label_3");
    spinBoxHeight = spinBox(form, QStringLiteral("spinBoxHeight"), 256, 8192);
    labelRefreshRate = caption("labelRefreshRate");
    comboxRefreshRate = FormParts::named<QComboBox>(form, QStringLiteral("comboxRefreshRate"));
    // Bare numbers, because readValues() converts the text with toInt(): "60" gives 60, while "60
    // Hz" would give 0. The unit has its own label. The highest rate, 120, fits the 8-bit field of
    // the card record.
    comboxRefreshRate->addItems({"30", "50", "60", "70", "100", "120"});
    labelHZ = caption("labelHZ");
    row(layoutSendResolution, {label_5, comboxResolution, checkCustom, spinBoxWidth, label_3, spinBoxHeight,
                               labelRefreshRate, comboxRefreshRate, labelHZ});
    mode->addWidget(layoutSendResolution);
    outer->addWidget(sendcard_groupBox);

    led_screen_groupBox = FormParts::named<QGroupBox>(form, QStringLiteral("led_screen_groupBox"));
    auto* areas = new QVBoxLayout(led_screen_groupBox);
    // The entries follow the field order of AreaRow, each address with its name. This row is also
    // the one that shows the screen of a player box.
    buildAreaRow(form, areas,
                 {&widget_net1, "widget_net1", &label_15, "label_15", &label_9, "label_9", &spinBox_Net1_start_x,
                  "spinBox_Net1_start_x", &label_11, "label_11", &spinBox_Net1_start_y, "spinBox_Net1_start_y",
                  &label_17, "label_17", &spinBox_Net1_Width, "spinBox_Net1_Width", &label_18, "label_18",
                  &spinBox_Net1_Height, "spinBox_Net1_Height"});
    // Same ranges and starting values as the first row, so both areas begin at (0, 0) with 1024 x
    // 512, as showDefaultAreas() sets them too.
    buildAreaRow(form, areas,
                 {&widget_net2, "widget_net2", &label_20, "label_20", &label_10, "label_10", &spinBox_Net2_start_x,
                  "spinBox_Net2_start_x", &label_21, "label_21", &spinBox_Net2_start_y, "spinBox_Net2_start_y",
                  &label_22, "label_22", &spinBox_Net2_Width, "spinBox_Net2_Width", &label_24, "label_24",
                  &spinBox_Net2_Height, "spinBox_Net2_Height"});
    outer->addWidget(led_screen_groupBox);

    groupBox_rotation = FormParts::named<QGroupBox>(form, QStringLiteral("groupBox_rotation"));
    auto* rotation = new QHBoxLayout(groupBox_rotation);
    label = FormParts::named<QLabel>(form, QStringLiteral("label"));
    rotation->addWidget(label);
    // The same scheme as AreaRow: addresses of members to fill, their object names, and the
    // resource path of the picture for that turn.
    struct Degree {
        QRadioButton** button;
        const char* buttonName;
        QLabel** picture;
        const char* pictureName;
        const char* path;
    };
    const Degree degrees[] = {
        {&radioButton_d0, "radioButton_d0", &label_d0, "label_d0", ":/images/degree0.png"},
        {&radioButton_d90, "radioButton_d90", &label_d90, "label_d90", ":/images/degree90.png"},
        {&radioButton_d180, "radioButton_d180", &label_d180, "label_d180", ":/images/degree180.png"},
        {&radioButton_d270, "radioButton_d270", &label_d270, "label_d270", ":/images/degree270.png"}};
    // Goes through the turns in the order 0, 90, 180 and 270 degrees and puts each picture to the
    // right of its button. If a path is not in the resources, the pixmap is null and the label
    // stays empty.
    for (const Degree& degree : degrees) {
        *degree.button = radio(degree.buttonName);
        *degree.picture = caption(degree.pictureName);
        (*degree.picture)->setPixmap(QPixmap(QLatin1String(degree.path)));
        // The layout belongs to groupBox_rotation, so the four buttons become siblings there and
        // checking one clears the others.
        rotation->addWidget(*degree.button);
        rotation->addWidget(*degree.picture);
    }
    rotation->addStretch();
    outer->addWidget(groupBox_rotation);

    frame = FormParts::named<QFrame>(form, QStringLiteral("frame"));
    // A grid of two by two: brightness and sync in the upper row, address and audio in the lower
    // one.
    auto* options = new QGridLayout(frame);
    brightnessled_groupBox = FormParts::named<QGroupBox>(form, QStringLiteral("brightnessled_groupBox"));
    btn_map = push("btn_map");
    label_23 = caption("label_23");
    // Centres the note within the label, under the button that fills the group's width.
    label_23->setAlignment(Qt::AlignCenter);
    auto* brightness = new QVBoxLayout(brightnessled_groupBox);
    brightness->addWidget(btn_map);
    brightness->addWidget(label_23);
    options->addWidget(brightnessled_groupBox, 0, 0);

    groupBox_SyncOpartion = FormParts::named<QGroupBox>(form, QStringLiteral("groupBox_SyncOpartion"));
    send_card_sync_enable = check("send_card_sync_enable");
    send_card_intraval_frame_out = check("send_card_intraval_frame_out");
    auto* sync = new QVBoxLayout(groupBox_SyncOpartion);
    sync->addWidget(send_card_sync_enable);
    sync->addWidget(send_card_intraval_frame_out);
    options->addWidget(groupBox_SyncOpartion, 0, 1);

    changeAddr_groupBox = FormParts::named<QGroupBox>(form, QStringLiteral("changeAddr_groupBox"));
    // Made without the spinBox() helper, so setupUi() gives it no range or value of its own.
    spinBoxSendCardAddr = FormParts::named<QSpinBox>(form, QStringLiteral("spinBoxSendCardAddr"));
    btnSetCardAddr = push("btnSetCardAddr");
    auto* address = new QHBoxLayout(changeAddr_groupBox);
    address->addWidget(spinBoxSendCardAddr);
    address->addWidget(btnSetCardAddr);
    options->addWidget(changeAddr_groupBox, 1, 0);

    groupBox_audio = FormParts::named<QGroupBox>(form, QStringLiteral("groupBox_audio"));
    checkBox_audioEnable = check("checkBox_audioEnable");
    label_25 = caption("label_25");
    auto* audio = new QVBoxLayout(groupBox_audio);
    audio->addWidget(checkBox_audioEnable);
    audio->addWidget(label_25);
    options->addWidget(groupBox_audio, 1, 1);
    outer->addWidget(frame);

    auto* bottom = new QHBoxLayout;
    // Here the stretch comes first, which pushes the Set button to the right edge.
    bottom->addStretch();
    btnSet = push("btnSet");
    bottom->addWidget(btnSet);
    outer->addLayout(bottom);
    // Lets spare height gather below the button instead of pulling the groups apart.
    outer->addStretch();

    // Comes last because it uses nearly all members, which must point to real widgets by then.
    retranslateUi(form);
}

// Can be called again after a change of language: list entries, selections and typed values stay.
// The labels labelResolutionOut and labelResolution get no text here, so a repeated call leaves
// what they show.
void SendingBoardSettingForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(pageText("Form"));
    groupBox->setTitle(pageText("Send Card Display Mode"));
    label_6->setText(pageText("Send Resolution:"));
    label_8->setText(pageText("Screen Resolution:"));
    btnRefresh->setText(pageText("Refresh"));
    checkAdvanced->setText(pageText("Advanced"));
    checkBox_screenSize->setText(pageText("Screen Size"));
    // The order here fixes the meaning of the columns; code that fills the table has to follow it.
    tableWidget->setHorizontalHeaderLabels({pageText("Location"), pageText("Com"), pageText("Width"),
                                            pageText("Height"), pageText("Reslution"), pageText("Version")});

    sendcard_groupBox->setTitle(pageText("Set the board display mode"));
    zoom_checkbox->setText(pageText("Screen Zoom"));
    label_13->setText(pageText("Display Width:"));
    label_12->setText(pageText("Display Height:"));
    label_14->setText(pageText("Width Ratio:"));
    // Both ratio labels are set back to "1" by each call, so ratios shown before a repeated call
    // have to be written again.
    label_scr_width_ratio->setText(pageText("1"));
    label_16->setText(pageText("Height Ratio:"));
    label_scr_height_ratio->setText(pageText("1"));
    label_4->setText(pageText("No Signal Display:"));
    radioBtnBlack->setText(pageText("Black screen"));
    radioBtnImage->setText(pageText("Image"));
    label_7->setText(pageText("Image File:"));
    btnBrowse->setText(pageText("Browse"));
    btnSend->setText(pageText("Send"));
    label_5->setText(pageText("SendCard Resolution:"));
    checkCustom->setText(pageText("Custom"));
    label_3->setText(pageText("x"));
    labelRefreshRate->setText(pageText("Refresh Rate:"));
    labelHZ->setText(pageText("Hz"));

    led_screen_groupBox->setTitle(pageText("LED Screen Setting"));
    label_15->setText(pageText("Network 1:"));
    label_20->setText(pageText("Network 2:"));
    // The two area rows share their captions, so one loop per caption keeps them alike.
    for (QLabel* startX : {label_9, label_10})
        startX->setText(pageText("Start x:"));
    for (QLabel* startY : {label_11, label_21})
        startY->setText(pageText("Start y:"));
    for (QLabel* size : {label_17, label_22})
        size->setText(pageText("Resolution:"));
    for (QLabel* times : {label_18, label_24})
        times->setText(pageText("x"));

    groupBox_rotation->setTitle(pageText("Screen rotate"));
    label->setText(pageText("Rotate:"));
    brightnessled_groupBox->setTitle(pageText("Auto Brightness Setting"));
    btn_map->setText(pageText("Set Brightness Map"));
    label_23->setText(pageText("NOTE: Need the Light Sensor support."));
    groupBox_SyncOpartion->setTitle(pageText("Sync Opartion"));
    send_card_sync_enable->setText(pageText("Frame Sync Enable"));
    send_card_intraval_frame_out->setText(pageText("Interval Frame Output"));
    changeAddr_groupBox->setTitle(pageText("Change Send Card Addr"));
    btnSetCardAddr->setText(pageText("Alter"));
    groupBox_audio->setTitle(pageText("Audio"));
    checkBox_audioEnable->setText(pageText("Enable Audio output"));
    label_25->setText(pageText("NOTE: Need the multi function Card  support."));
    btnSet->setText(pageText("Set"));
}

// The switch zoom_checkbox itself is not in the list: if it were disabled with the others, the
// user could not turn zoom on again. Before setupUi() the list holds null pointers.
QList<QWidget*> SendingBoardSettingForm::zoomControls() const
{
    return {scr_width_spinBox, scr_height_spinBox, label_scr_width_ratio, label_scr_height_ratio,
            label_12,          label_13,           label_14,              label_16};
}
