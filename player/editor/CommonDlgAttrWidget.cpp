/*
 * Shows one window's record and its materials in a property panel and writes the user's changes
 * back into those records. setActContent points the panel at a window, fills the controls with
 * their signal links cut, and wires them again at the end. m_actContent, m_windowData and
 * m_currentMaterial are bare pointers to things the panel does not own, so they have to be dropped
 * before their targets go. A change to a material ends in applyMaterialChange, which replays it
 * and raises the save flag. Which effects are offered depends partly on a renderer made by the
 * probe, which is asked effect by effect.
 */
#include "CommonDlgAttrWidget.h"

#include "EditorCombos.h"
#include "EditorIcons.h"
#include "EditorResources.h"
#include "EffectTables.h"
#include "ElementList.h"
#include "FontSizeChoices.h"
#include "Form.h"
#include "IRendererProbe.h"
#include "DisplayScreenWidget.h"
#include "ClockAttributeWindow.h"
#include "ClockTimer.h"
#include "ItemType.h"
#include "MaterialKinds.h"
#include "MaterialRows.h"
#include "NoFocusFrameDelegate.h"
#include "PanelResources.h"
#include "SpinBoxControl.h"
#include "StyledTextBox.h"
#include "SystemClock.h"
#include "TimingSettingWidget.h"
#include "TreeNodeTypes.h"
#include "VideoOptionDialog.h"
#include "archive/ProgramFolder.h"
#include "controlEditWidget.h"
#include "lineEditControl.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "records/SingleLineTxtData.h"
#include "WeatherPanelHost.h"
#include "WeatherSettingWidget.h"
#include "live/DesktopShotcut.h"
#include "records/TableData.h"
#include "records/WinPrintData.h"
#include "runtime/ElementWalk.h"
#include "topMainWidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace MaterialKinds;

using EditorCombos::fillNumberedCombo;
using EditorCombos::isOneOfKinds;

namespace {

// The order is that of the four background buttons in initBackgroundControls and
// retranslateBackgroundButtons, which pick their text by index. The macro only marks the texts for
// translation; tr() is applied where they are used.
const char* const kBackgroundToolTips[] = {QT_TRANSLATE_NOOP("CommonDlgAttrWidget", "Add system image"),
                                          QT_TRANSLATE_NOOP("CommonDlgAttrWidget", "Add system animation"),
                                          QT_TRANSLATE_NOOP("CommonDlgAttrWidget", "Add file animation"),
                                          QT_TRANSLATE_NOOP("CommonDlgAttrWidget", "Delete")};

// Widths of the drop-down lists, in pixels: at least these, wider where the names
// of the language shown need it.
constexpr int kColorWordViewWidth = 100;
constexpr int kFontEffectViewWidth = 120;
constexpr int kShadeViewWidth = 100;

// Each entry keeps its source text, so a language change can name it again.
constexpr int kSourceTextRole = Qt::UserRole + 7;

// Appends without clearing, so a box that is filled again must be cleared first. Each entry
// carries two data values: its effect number in the default user role, and its untranslated name
// for retranslateEffectCombo.
void fillEffectCombo(QComboBox* combo, const QVector<EffectTables::Entry>& entries)
{
    for (const EffectTables::Entry& entry : entries) {
        combo->insertItem(combo->count(), QIcon(), CommonDlgAttrWidget::tr(entry.name), entry.number);
        combo->setItemData(combo->count() - 1, QByteArray(entry.name), kSourceTextRole);
    }
}

// Renames entries in place, which leaves the selection and the effect numbers alone. An entry
// without a source text, one that fillEffectCombo did not add, keeps its wording.
void retranslateEffectCombo(QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QByteArray source = combo->itemData(i, kSourceTextRole).toByteArray();
        if (!source.isEmpty())
            combo->setItemText(i, CommonDlgAttrWidget::tr(source.constData()));
    }
}

void setIcon(QAbstractButton* button, const char* path)
{
    button->setIcon(EditorIcons::icon(QString::fromLatin1(path)));
}

struct ButtonIcon {
    QAbstractButton* button;
    const char* path;
};

void setIcons(std::initializer_list<ButtonIcon> icons)
{
    for (const ButtonIcon& icon : icons)
        setIcon(icon.button, icon.path);
}

// A drop-down list that draws no focus frame; the list widget becomes the box's view and model.
void useListView(QComboBox* combo, QWidget* owner)
{
    auto* list = new QListWidget(owner);
    list->setItemDelegate(new NoFocusFrameDelegate(list));
    // The model goes in before the view: setView gives the box's model to a view that has a
    // different one, and a QListWidget has to keep its own.
    combo->setModel(list->model());
    combo->setView(list);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

// A read-only two-column list: a 20-pixel icon column and a stretching text column.
void setUpIconListTable(QTableWidget* table)
{
    table->setColumnCount(2); // the header sections below must exist first
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStyleSheet(QStringLiteral("background-color:#d8d8d8;"));
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setColumnWidth(0, 20);
    table->setShowGrid(false);
    // The style's minimum section size would otherwise make rows taller than the lists' rows.
    table->verticalHeader()->setMinimumSectionSize(CommonDlgAttrWidget::kRowHeight);
}

// Past the end of a table there is no source text, and so no name.
QString translatedOrEmpty(const char* source)
{
    return source ? CommonDlgAttrWidget::tr(source) : QString();
}

} // namespace

// The order matters: the form must exist before any control is touched, the pages before they can
// be hidden or shown, and the signal links come last, so that filling in the first values is not
// taken for editing by the user.
CommonDlgAttrWidget::CommonDlgAttrWidget(QWidget* parent, IRendererProbe& probe)
    : QWidget(parent)
    , m_probe(probe)
{
    ensureEditorResources();
    ensurePanelResources();
    ui.setupUi(this);
    registerTreeNodeTypes();
    // m_glAvailable has to be settled before initControls, whose initAddButtons reads it to decide
    // on the clock button. showAddButtons reads it again for every window loaded.
    if (!hasOpenGLEffects(m_probe)) {
        ui.pBtn_addColorText->hide();
        ui.pBtn_addClock->hide();
        m_glAvailable = false;
    }
    setUpMaterialTable();
    // The text block, the print block and the pages of makeAttributePages all sit in cell 0,0 of
    // this grid, on top of each other; which one is seen depends on show and hide alone.
    ui.tab_Attributes_layout->addWidget(ui.widget_textAttr, 0, 0);
    ui.widget_textAttr->show();
    ui.widget_efficacy->hide();
    ui.tab_Attributes_layout->addWidget(ui.widget_winPrint, 0, 0);
    ui.widget_winPrint->hide();
    makeAttributePages();
    initControls();
    initBorderControls();
    initBackgroundControls();
    Form::fitValues(this);
    Form::fitShownFamily(ui.comboBox_font);
    // Lets eventFilter see mouse presses on the slider before the slider does.
    ui.transparentSlider->installEventFilter(this);
    slotSelectedItemChanged();
    m_clickTimer = new ClockTimer(SystemClock::instance(), this);
    m_clickTimer->setObjectName(QStringLiteral("clickTimer"));
    connectControls();
}

// Makes the pages for clock, timing and weather once, all hidden in the grid cell that the text
// block also uses. They live as long as the tab and are only shown or hidden afterwards.
void CommonDlgAttrWidget::makeAttributePages()
{
    m_clockWindow = new ClockAttributeWindow(ui.tab_Attributes);
    m_timingWidget = new TimingSettingWidget(ui.tab_Attributes);
    m_weatherWidget = new WeatherSettingWidget(ui.tab_Attributes);
    // The panel owns the host through m_weatherHost, while the weather page is given a bare
    // pointer to it, so the host must not be replaced without telling the page.
    m_weatherHost = std::make_unique<WeatherPanelHost>(*this);
    m_weatherWidget->setHost(m_weatherHost.get());
    // These links are matched by name at run time: after renaming a signal or slot the code still
    // compiles, and Qt only logs a warning that the link was not made.
    connect(m_clockWindow, SIGNAL(signalClockSettingChanged()), this, SLOT(slotClockSettingChanged()));
    connect(m_timingWidget, SIGNAL(signalTimingSettingChanged()), this, SLOT(slotTimingSettingChanged()));
    connect(m_weatherWidget, SIGNAL(signalWeatherSettingChanged()), this, SLOT(slotWeatherSettingChanged()));
    for (QWidget* page : std::initializer_list<QWidget*>{m_clockWindow, m_timingWidget, m_weatherWidget}) {
        ui.tab_Attributes_layout->addWidget(page, 0, 0);
        page->hide();
    }
}

// Gives the controls their ranges, icons, lists and first values. It runs from the constructor
// before connectControls, so none of these values reaches the panel's slots through the links made
// there.
void CommonDlgAttrWidget::initControls()
{
    // Transparency is kept as 0 to 255; only the label turns it into percent.
    ui.transparentSlider->setRange(0, 255);
    setControlIcons();
    ui.pBtn_allScreen->hide();
    ui.spinBox_width->setMinimum(0);
    ui.spinBox_height->setMinimum(0);
    ui.widget_textAttr->hide();
    ui.widget_efficacy->hide();
    ui.widget_winPrint->hide();
    initAddButtons();
    fillTextLists();
    initColorPickers();
    ui.comboBox_shade->setCurrentIndex(0);
    ui.comboBox_shade->view()->setMinimumWidth(kShadeViewWidth);
    hideColorBlock();
    initVideoControls();
}

void CommonDlgAttrWidget::setControlIcons()
{
    setIcons({
        {ui.pBtn_up, ":/main_page/images/place_up.png"},
        {ui.pBtn_down, ":/main_page/images/place_down.png"},
        {ui.pBtn_left, ":/main_page/images/place_left.png"},
        {ui.pBtn_right, ":/main_page/images/place_right.png"},
        {ui.pBtn_allScreen, ":/main_page/images/all_screen.png"},
        {ui.pBtn_refresh, ":/main_page/images/P7_Icon/refresh_icon.png"},
        {ui.pBtn_editItem, ":/main_page/images/P7_Icon/edit_icon.png"},
        {ui.pBtn_deleteItem, ":/main_page/images/P7_Icon/delete_icon.png"},
        {ui.pBtn_clearItem, ":/main_page/images/P7_Icon/clear_icon.png"},
        {ui.pBtn_upItem, ":/main_page/images/P7_Icon/up_icon.png"},
        {ui.pBtn_downItem, ":/main_page/images/P7_Icon/down_icon.png"},
        {ui.pBtn_Bold, ":/main_page/images/Bold.png"},
        {ui.pBtn_Italic, ":/main_page/images/Italic.png"},
        {ui.pBtn_Underline, ":/main_page/images/Underline.png"},
        {ui.pBtn_FontColor, ":/main_page/images/FontColor.png"},
    });
    for (QAbstractButton* style : std::initializer_list<QAbstractButton*>{ui.pBtn_Bold, ui.pBtn_Italic,
                                                                         ui.pBtn_Underline, ui.pBtn_FontColor})
        style->setIconSize(QSize(16, 16));
}

// Sets the icons and the first visibility of the add buttons, before a window is loaded.
// showAddButtons decides anew for each window.
void CommonDlgAttrWidget::initAddButtons()
{
    setIcons({
        {ui.pBtn_addSingleText, ":/main_page/images/P7_Icon/simpleText_item.png"},
        {ui.pBtn_addColorText, ":/main_page/images/P7_Icon/colorText_item.png"},
        {ui.pBtn_addMultiText, ":/main_page/images/P7_Icon/multiText_icon.png"},
        {ui.pBtn_addImage, ":/main_page/images/P7_Icon/image_icon.png"},
        {ui.pBtn_addVideo, ":/main_page/images/P7_Icon/video_icon.png"},
        {ui.pBtn_addFlash, ":/main_page/images/P7_Icon/flash_icon.png"},
        {ui.pBtn_addGif, ":/main_page/images/P7_Icon/gif_icon.png"},
        {ui.pBtn_addClock, ":/main_page/images/P7_Icon/clock_icon.png"},
        {ui.pBtn_addTiming, ":/main_page/images/P7_Icon/timing_icon.png"},
        {ui.pBtn_addWord, ":/main_page/images/P7_Icon/word_icon.png"},
        {ui.pBtn_addTable, ":/main_page/images/P7_Icon/excel_icon.png"},
        {ui.pBtn_addPPT, ":/main_page/images/P7_Icon/ppt_icon.png"},
        {ui.pBtn_addCamera, ":/main_page/images/P7_Icon/video_camera.png"},
        {ui.pBtn_addWinPrint, ":/main_page/images/P7_Icon/screen_cut.png"},
        {ui.pBtn_addWeb, ":/main_page/images/P7_Icon/web_icon.png"},
        {ui.pBtn_addWeather, ":/main_page/images/P7_Icon/weather.png"},
    });
    if (m_glAvailable)
        ui.pBtn_addClock->setVisible(true);
    for (QWidget* add : std::initializer_list<QWidget*>{ui.pBtn_addTiming, ui.pBtn_addWord, ui.pBtn_addTable,
                                                        ui.pBtn_addPPT, ui.pBtn_addCamera, ui.pBtn_addWinPrint,
                                                        ui.pBtn_addWeather})
        add->setVisible(true);
    // The web page button is hidden here and again in showAddButtons, so a change to offer it has
    // to be made in both places.
    ui.pBtn_addWeb->setVisible(false);
}

// Fills the lists of the text block. Colour word effects are asked of a renderer, while font
// effects and gradients are taken whole from the tables; buildFontEffectList and buildGradientList
// can later narrow those two to what a colour word effect supports, in the same member lists.
void CommonDlgAttrWidget::fillTextLists()
{
    ui.comboBox_fontsize->addItems(fontSizeChoices());
    ui.comboBox_fontsize->setCurrentIndex(EffectTables::kInitialFontSizeIndex);
    // Speed and repeat count start at 1, so zero cannot be entered.
    ui.spinBox_wordSpeed->setMinimum(1);
    ui.spinBox_wordTimes->setMinimum(1);
    fillEffectCombo(ui.comboBox_approach, EffectTables::transitionEffectsWithoutConnect());
    fillEffectCombo(ui.comboBox_exit, EffectTables::transitionEffectsWithoutConnect());
    fillColorWordCombo();

    // The single-line text offers every font effect and gradient without asking the renderer.
    fillAllNamed(m_fontEffectNumbers, m_fontEffectNames, EffectTables::kFontEffectCount,
                 &CommonDlgAttrWidget::fontEffectName);
    ui.comboBox_fontEffect->clear();
    ui.comboBox_fontEffect->view()->setMinimumWidth(kFontEffectViewWidth);
    fillNumberedCombo(ui.comboBox_fontEffect, m_fontEffectNumbers, m_fontEffectNames);
    fillAllNamed(m_gradientNumbers, m_gradientNames, EffectTables::kGradientCount, &CommonDlgAttrWidget::gradientName);
    ui.comboBox_shade->clear();
    fillNumberedCombo(ui.comboBox_shade, m_gradientNumbers, m_gradientNames);
    fillEffectCombo(ui.comboBox_txtRotate, EffectTables::rotations());
}

// Fills two parallel lists, with the number at an index belonging to the name at the same index.
// For a count of 3 the numbers are 0, 1 and 2. The name method is passed as a member pointer, so
// one loop serves font effects and gradients alike.
void CommonDlgAttrWidget::fillAllNamed(QVector<int>& numbers, QStringList& names, int count, NameOf name)
{
    numbers.clear();
    names.clear();
    for (int n = 0; n < count; ++n) {
        numbers.append(n);
        names.append((this->*name)(n));
    }
}

// Asks the renderer afresh on each call. Without a renderer the box still gets its one entry,
// number 0, from buildColorWordList.
void CommonDlgAttrWidget::fillColorWordCombo()
{
    buildColorWordList();
    ui.comboBox_colorWord->clear();
    ui.comboBox_colorWord->view()->setMinimumWidth(kColorWordViewWidth);
    fillNumberedCombo(ui.comboBox_colorWord, m_colorWordNumbers, m_colorWordNames);
}

// The pickers' order is the order of a gradient's colours: showColorPickers pairs picker i with
// colour i. The default colour table needs at least as many entries as there are pickers, since
// at() does not allow an index past the end.
void CommonDlgAttrWidget::initColorPickers()
{
    m_colorPickers = {ui.pEdit_color1, ui.pEdit_color2, ui.pEdit_color3,
                      ui.pEdit_color4, ui.pEdit_color5, ui.pEdit_color6};
    for (int i = 0; i < m_colorPickers.size(); ++i) {
        m_colorPickers.at(i)->setColor(EffectTables::defaultPickerColors().at(i));
        m_colorPickers.at(i)->show();
    }
}

void CommonDlgAttrWidget::initVideoControls()
{
    setVideoControlsVisible(false);
    ui.timeEdit_cutTime->setTime(QTime(0, 0, 0));
    ui.timeEdit_duration->setTime(QTime(0, 0, 0));
    ui.slider_videoProcess->setRange(0, 100);
    ui.slider_volume->setRange(0, 100);
    ui.checkBox_mute->setChecked(true);
    ui.slider_volume->setEnabled(true);
    ui.label_volume->setEnabled(true);
}

// Builds both border lists and starts with the border off. A style's number equals its position in
// the list: entry 0 is the worded static entry, the others show a picture and their number.
void CommonDlgAttrWidget::initBorderControls()
{
    useListView(ui.comboBox_borderStyle, this);
    ui.comboBox_borderStyle->setEditable(false);
    ui.comboBox_borderStyle->clear();
    ui.comboBox_borderStyle->setIconSize(QSize(72, 20));
    ui.comboBox_borderStyle->insertItem(0, QIcon(), tr(EffectTables::borderStaticSource()), 0);
    // Starts at 1 because style 0 was inserted above with words instead of a picture.
    for (int style = 1; style < EffectTables::kBorderStyleCount; ++style)
        ui.comboBox_borderStyle->insertItem(style, QIcon(EffectTables::borderStyleIcon(style)),
                                            QString::number(style), style);

    useListView(ui.comboBox_borderEffect, this);
    fillEffectCombo(ui.comboBox_borderEffect, EffectTables::borderEffects());

    // The border starts unchecked, so the controls that shape it start disabled to match.
    ui.checkBox_enableBorder->setChecked(false);
    for (QWidget* control : std::initializer_list<QWidget*>{ui.widget_borderStyle, ui.lineEdit_borderColor,
                                                            ui.widget_borderLeft, ui.widget_borderTop,
                                                            ui.widget_borderEffect, ui.widget_borderSpeed})
        control->setEnabled(false);
}

void CommonDlgAttrWidget::initBackgroundControls()
{
    struct BackgroundButton {
        QToolButton* button;
        const char* icon;
        const char* toolTip;
    };
    const BackgroundButton buttons[] = {
        {ui.pBtn_addSimpleAnimation, ":/main_page/images/P7_Icon/image_icon.png", kBackgroundToolTips[0]},
        {ui.pBtn_addFromSystem, ":/main_page/images/P7_Icon/flash_icon.png", kBackgroundToolTips[1]},
        {ui.pBtn_addFromFile, ":/main_page/images/P7_Icon/fileWindow_icon.png", kBackgroundToolTips[2]},
        {ui.pBtn_delete, ":/main_page/images/P7_Icon/delete_icon.png", kBackgroundToolTips[3]},
    };
    for (const BackgroundButton& entry : buttons) {
        setIcon(entry.button, entry.icon);
        entry.button->setIconSize(QSize(24, 24));
    }
    // The tooltips are set by the same method that a language change uses, so both follow one
    // order.
    retranslateBackgroundButtons();
    setUpIconListTable(ui.tableWidget_backGround);
}

// Pairs button i with text i of kBackgroundToolTips. A fifth button needs an entry in both arrays
// and a higher loop bound.
void CommonDlgAttrWidget::retranslateBackgroundButtons()
{
    QToolButton* const buttons[] = {ui.pBtn_addSimpleAnimation, ui.pBtn_addFromSystem, ui.pBtn_addFromFile,
                                    ui.pBtn_delete};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setToolTip(tr(kBackgroundToolTips[i]));
}

void CommonDlgAttrWidget::setUpMaterialTable()
{
    setUpIconListTable(ui.tableWidget);
    ui.tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.tableWidget->setMouseTracking(true);
    ui.tableWidget->setAcceptDrops(false);
}

// Rebuilds the material rows from scratch. Emptying the table deletes its items and with them the
// material pointers they hold; without a window the table simply stays empty.
void CommonDlgAttrWidget::slotRefershTableTree()
{
    // Keeps the table's own signals, such as a changed selection, from going out while rows vanish
    // and return.
    const QSignalBlocker blocker(ui.tableWidget);
    ui.tableWidget->setRowCount(0);
    if (!m_actContent)
        return;
    // ElementList is handed to the window's forEach to visit its elements, and is given this panel
    // to work with.
    ElementList rows(*this);
    m_actContent->forEach(rows);
}

// The row's wording depends on m_windowMode, so the mode has to be chosen before the table is
// filled, as setActContent does.
void CommonDlgAttrWidget::appendMaterialRow(Material* material)
{
    QTableWidgetItem* text =
        insertMaterialRow(MaterialRows::text(material->data(), m_windowMode), material->data().itemtype);
    // The row keeps a bare pointer to the material, which it does not own: the row has to go, or
    // the table be rebuilt, before the material is deleted.
    text->setData(Qt::UserRole + 1, QVariant::fromValue(material));
    // Takes the last row, so insertMaterialRow must already have added it. The table owns the item
    // from here on.
    ui.tableWidget->setItem(ui.tableWidget->rowCount() - 1, 1, text);
}

void CommonDlgAttrWidget::changeEvent(QEvent* event)
{
    // retranslateUi comes first because it overwrites every text of the form, including those the
    // panel had set itself. The calls after it put the real values and names back, and the fitting
    // comes last because it has to measure the final texts.
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        // The form's texts hold sample numbers: the sliders hold the real ones.
        showTransparencyLabel(ui.transparentSlider->value());
        ui.label_volume->setText(QString::number(ui.slider_volume->value()));
        retranslateComboBoxes();
        retranslateBackgroundButtons();
        retranslateLevels();
        // The page shown takes the room its texts and lists need in the new language.
        Form::fitEntries(ui.tab_Attributes);
        Form::fitValues(this);
        Form::refit(ui.tab_Attributes);
    }
    QWidget::changeEvent(event);
}

namespace {

// The number a level entry starts with, whatever the words and colon after it; 0 for none.
int levelNumber(const QString& entry)
{
    // "3: BottomLevel" gives 3. An entry that does not start with a digit captures an empty text,
    // which toInt turns into 0.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\d+"));
    return leadingNumber.match(entry).captured().toInt();
}

} // namespace

// Renames the entries without touching the current index, so no currentIndexChanged goes out and
// the windows keep their order. Entries without a leading number are left as they are.
void CommonDlgAttrWidget::retranslateLevels()
{
    // Each entry keeps its number; the words of the top and bottom level follow the language.
    const int count = ui.comboBox_level->count();
    for (int i = 0; i < count; ++i) {
        if (const int level = levelNumber(ui.comboBox_level->itemText(i)))
            ui.comboBox_level->setItemText(i, levelLabel(level, count));
    }
    Form::fitEntriesOf(ui.comboBox_level);
}

// Loads a window into the panel. A null window is ignored and leaves the previous one shown;
// clearActContent is the way to empty the panel. The pointers are set first, since all the loading
// steps read them.
void CommonDlgAttrWidget::setActContent(ActContent* window)
{
    if (!window)
        return;
    // While the values are loaded the edit slots must not run, or showing the new window would
    // count as changing it. connectControls at the end is the counterpart, so an early return in
    // between would leave the panel dead.
    disconnectControls();
    m_actContent = window;
    m_windowData = &window->data();
    m_allScreenToggle = false;
    // Has to precede showAddButtons and the table refresh, which both depend on m_windowMode.
    chooseWindowMode(m_windowData->type);
    loadArea();
    showAddButtons();
    loadBackground(m_windowData);
    loadBorder(m_windowData);
    setTempletLocked(m_windowData->bTemplet);
    topMainWidget::instance()->editWidget()->setEditedWindow(window);
    slotRefershTableTree();
    // Comes after the refresh, because the rows it works from have just been replaced.
    slotSelectedItemChanged();
    connectControls();
}

// Drops all three pointers and takes the data away from the weather page, which is told separately
// because it was given its own. The controls keep showing their last values, and slots that can
// run afterwards must check the pointers for null.
void CommonDlgAttrWidget::clearActContent()
{
    m_actContent = nullptr;
    m_windowData = nullptr;
    // The window's materials may go with it: nothing here may keep pointing at them.
    m_currentMaterial = nullptr;
    m_weatherWidget->initWeatherData(nullptr);
}

// Lets go of the window only: m_windowData and m_currentMaterial stay as they were.
// applyMaterialChange then skips the replay but still raises the save flag, so the records behind
// those two pointers must still exist.
void CommonDlgAttrWidget::forgetActContent()
{
    m_actContent = nullptr;
}

// Reduces the window kinds to four modes: 0 file window, 1 top file window, 2 simple text, 3
// coloured text. The top variants of the two text windows share the mode of the plain ones.
void CommonDlgAttrWidget::chooseWindowMode(int windowKind)
{
    switch (windowKind) {
    case ItemType::FileWindow:
        m_windowMode = 0;
        break;
    case ItemType::TopFileWindow:
        m_windowMode = 1;
        break;
    case ItemType::SimpleTextWindow:
    case ItemType::TopSimpleTextWindow:
        m_windowMode = 2;
        break;
    case ItemType::ColoredTextWindow:
    case ItemType::TopColoredTextWindow:
        m_windowMode = 3;
        break;
    default:
        break; // other kinds keep the previous window's mode
    }
}

// Offers only what the window can hold. A file window takes nearly everything, mode 2 only
// single-line text, mode 3 only coloured text. Clock and coloured text also need m_glAvailable, so
// a mode 3 window without it offers nothing.
void CommonDlgAttrWidget::showAddButtons()
{
    const std::initializer_list<QWidget*> anyMaterial{
        ui.pBtn_addMultiText, ui.pBtn_addImage,  ui.pBtn_addVideo,  ui.pBtn_addFlash,     ui.pBtn_addGif,
        ui.pBtn_addTiming,    ui.pBtn_addWord,   ui.pBtn_addTable,  ui.pBtn_addPPT,       ui.pBtn_addCamera,
        ui.pBtn_addWinPrint,  ui.pBtn_addWeather};
    const bool fileWindow = m_windowMode == 0 || m_windowMode == 1;
    for (QWidget* add : anyMaterial)
        add->setVisible(fileWindow);
    ui.pBtn_addWeb->setVisible(false);
    ui.pBtn_addSingleText->setVisible(fileWindow || m_windowMode == 2);
    ui.pBtn_addClock->setVisible(fileWindow && m_glAvailable);
    ui.pBtn_addColorText->setVisible((fileWindow || m_windowMode == 3) && m_glAvailable);
}

// Copies the window's record into the area controls. Needs m_windowData, and relies on the caller
// having cut the links, because most of these setters send their change signals.
void CommonDlgAttrWidget::loadArea()
{
    const WindowData& data = *m_windowData;
    ui.lineEdit->setText(QString::fromStdString(data.name));
    ui.checkBox_maximize->setChecked(data.Maximize);
    showAreaValues(data.LeftBorder, data.TopBorder, data.width, data.height);
    ui.checkBox_lockPos->setChecked(data.LockPosition);
    setPositionLocked(data.LockPosition);
    for (QWidget* button : placementButtons())
        button->setEnabled(!data.Maximize);
    ui.checkBox_Transparent->setChecked(data.IsTransparent);
    ui.transparent_widget->setEnabled(data.IsTransparent);
    setTransparency(data.Transparency);
    ui.lineEdit_borderColor->setColor(static_cast<QRgb>(data.BorderColor));
    ui.lineEdit_backColor->setColor(static_cast<QRgb>(data.BackColor));
    loadLevels();
}

// Lists one entry for each window of the act and selects the loaded window's own level. With three
// windows at levels 1, 2 and 3 the entries are 1 with the top words, a bare 2, and 3 with the
// bottom words.
void CommonDlgAttrWidget::loadLevels()
{
    // Filling the list must not reorder the act's windows, nor a reorder refill it.
    withLevelLinksBroken([this] {
        ui.comboBox_level->clear();
        // The windows of the loaded window's act, whichever screen it belongs to.
        std::vector<ActContent*> windows;
        // A window without an act leaves the list empty.
        if (Act* act = m_actContent->act())
            windows = childrenOf<ActContent>(*act);
        // The full count is needed before the first entry is made, since levelLabel knows the
        // bottom level only by comparing with it.
        const int count = static_cast<int>(windows.size());
        for (ActContent* window : windows)
            ui.comboBox_level->addItem(levelLabel(window->data().Level, count));
        // The entry is found by its text, so the label has to be built exactly as above, with the
        // same count.
        ui.comboBox_level->setCurrentText(levelLabel(m_windowData->Level, ui.comboBox_level->count()));
    });
    // The entries come with the windows of the act, after the box first showed.
    Form::fitEntriesOf(ui.comboBox_level);
}

// Runs the change between cutting and restoring two links: from the level box to the edit pane,
// and from the pane's sorting back to this panel. Each disconnect removes every copy of its link
// and one is made afterwards, so repeated calls do not pile up links. Both are connected at the
// end whether or not they were before.
void CommonDlgAttrWidget::withLevelLinksBroken(const std::function<void()>& change)
{
    controlEditWidget* pane = topMainWidget::instance()->editWidget();
    disconnect(ui.comboBox_level, SIGNAL(currentIndexChanged(int)), pane, SLOT(changeSpacialWindowLevel(int)));
    disconnect(pane, SIGNAL(signalSorted(ActContent*)), this, SLOT(slotSorted(ActContent*)));
    change();
    connect(ui.comboBox_level, SIGNAL(currentIndexChanged(int)), pane, SLOT(changeSpacialWindowLevel(int)));
    connect(pane, SIGNAL(signalSorted(ActContent*)), this, SLOT(slotSorted(ActContent*)));
}

std::array<QWidget*, 5> CommonDlgAttrWidget::placementButtons() const
{
    return {ui.pBtn_up, ui.pBtn_left, ui.pBtn_allScreen, ui.pBtn_right, ui.pBtn_down};
}

// Only shows the numbers; the record is not written here. Callers pass the values they want seen,
// which need not be the stored ones.
void CommonDlgAttrWidget::showAreaValues(int left, int top, int width, int height)
{
    EditorCombos::setValueSilently(ui.spinBox_left, left);
    EditorCombos::setValueSilently(ui.spinBox_top, top);
    EditorCombos::setValueSilently(ui.spinBox_width, width);
    EditorCombos::setValueSilently(ui.spinBox_height, height);
    // The space above the text may be at most the window's height, so the range follows each
    // change of height.
    setWordTopSpaceRange(0, height);
}

// Shows the state and also writes it to the record, so m_windowData must not be null. The blocker
// keeps the box from reporting the change as a click by the user.
void CommonDlgAttrWidget::setMaximizeShown(bool maximized)
{
    const QSignalBlocker blocker(ui.checkBox_maximize);
    ui.checkBox_maximize->setChecked(maximized);
    m_windowData->Maximize = maximized;
    for (QWidget* button : placementButtons())
        button->setEnabled(!maximized);
}

// Narrowing the range can move the value: with 50 entered and a new height of 32 the box drops to
// 32 and sends valueChanged. The link is cut so that this is not taken for an edit.
void CommonDlgAttrWidget::setWordTopSpaceRange(int min, int max)
{
    // Reconnected only when it was connected: inside a load the controls stay unwired.
    const bool wired = disconnect(ui.spinBox_wordTopSpace, SIGNAL(valueChanged(int)), this,
                                  SLOT(slotWordTopSpaceChanged(int)));
    ui.spinBox_wordTopSpace->setRange(min, max);
    // UniqueConnection refuses a second identical link, so the slot cannot run twice for one
    // change.
    if (wired)
        connect(ui.spinBox_wordTopSpace, SIGNAL(valueChanged(int)), this, SLOT(slotWordTopSpaceChanged(int)),
                Qt::UniqueConnection);
}

// Switches the position and size fields, the maximize box and the placement buttons together. The
// lock box is not among them, so the user can still release the lock.
void CommonDlgAttrWidget::setPositionLocked(bool locked)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.label_left, ui.spinBox_left, ui.label_top, ui.spinBox_top, ui.label_w, ui.spinBox_width, ui.label_h,
             ui.spinBox_height, ui.checkBox_maximize})
        control->setDisabled(locked);
    for (QWidget* button : placementButtons())
        button->setDisabled(locked);
}

// A template window has whole blocks switched off. Any other window gets them back, with the
// position controls set one by one from its lock. Runs after loadArea in setActContent and reads
// m_windowData only when the window is no template.
void CommonDlgAttrWidget::setTempletLocked(bool templet)
{
    const std::initializer_list<QWidget*> blocks{ui.groupBox_Area, ui.widget_textAttr, ui.widget_winPrint,
                                                 ui.widget_border, m_clockWindow, m_timingWidget, m_weatherWidget};
    if (templet) {
        for (QWidget* block : blocks)
            block->setEnabled(false);
        // Returns before the single controls are touched: a disabled block already disables
        // everything inside it.
        return;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{ui.label_winName, ui.lineEdit, ui.checkBox_lockPos,
                                                            ui.checkBox_Transparent, ui.transparentSlider})
        control->setEnabled(true);
    // The lock is applied to the controls themselves, and a control disabled that way stays
    // disabled when the block around it is enabled below. That is why enabling the blocks does not
    // undo the lock.
    const bool locked = m_windowData->LockPosition;
    for (QWidget* control : std::initializer_list<QWidget*>{ui.checkBox_maximize, ui.spinBox_left, ui.spinBox_top,
                                                            ui.spinBox_width, ui.spinBox_height})
        control->setDisabled(locked);
    for (QWidget* button : placementButtons())
        button->setDisabled(locked);
    for (QWidget* block : blocks)
        block->setEnabled(true);
}

void CommonDlgAttrWidget::setWindowMaximized(int state)
{
    if (!m_windowData)
        return;
    WindowData& data = *m_windowData;
    setMaximizeShown(state == 1);
    const QPoint origin = state == 1 ? QPoint(0, 0) : QPoint(data.x, data.y);
    showAreaValues(origin.x(), origin.y(), data.width, data.height);
    selectOnCurrentView();
}

// Makes the loaded window the current one on the screen shown and then marks it as selected. Does
// nothing without a window.
void CommonDlgAttrWidget::selectOnCurrentView()
{
    if (!m_actContent)
        return;
    selectOnView();
    showWindowSelection(m_actContent, true);
}

// Tells the view only when another window is current there, so an unchanged selection is not set
// again. A missing view is accepted.
void CommonDlgAttrWidget::selectOnView()
{
    DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget();
    if (m_actContent && view && view->currentActContent() != m_actContent)
        view->setCurrentActContent(m_actContent);
}

// Takes over an area given from outside, stores it and shows it. A locked window ignores it
// entirely, without raising the save flag.
void CommonDlgAttrWidget::modifyArea(const QRect& area)
{
    if (!m_windowData || m_windowData->LockPosition)
        return;
    WindowData& data = *m_windowData;
    data.LeftBorder = area.left();
    data.TopBorder = area.top();
    data.width = area.width();
    data.height = area.height();
    emit changeSaveFlag();
    // Shown after storing, and from the record, so the boxes hold what was kept.
    showAreaValues(data.LeftBorder, data.TopBorder, data.width, data.height);
    DisplayScreenWidget* view = topMainWidget::instance()->currentScreenWidget();
    // Without a view there is nothing to compare with, and the maximize state stays as it was.
    if (!view)
        return;
    // Only the size is compared. On a view of 1920 by 1080, a window of 1920 by 1000 is not
    // maximized and one of 1920 by 1080 is. One of 2000 by 1080 matches neither case and keeps its
    // state.
    const QSize viewSize = view->geometry().size();
    if (data.width < viewSize.width() || data.height < viewSize.height())
        setMaximizeShown(false);
    else if (data.width == viewSize.width() && data.height == viewSize.height())
        setMaximizeShown(true);
}

// Style 0 has no picture and gives an empty path. Styles 1 to 7 give a file, and any other number
// gives the folder alone.
QString CommonDlgAttrWidget::borderPicturePath(int style)
{
    constexpr int kBorderPictureCount = 7;
    if (style == 0)
        return QString();
    const QString folder = QDir::toNativeSeparators(getMediaLibDirPath());
    if (style < 1 || style > kBorderPictureCount)
        return folder;
    // File names count from 0 while styles count from 1: style 1 is border0.png and style 7 is
    // border6.png. The name is appended directly, so the folder path has to end with a separator.
    return folder + QStringLiteral("border%1.png").arg(style - 1);
}

// The top level is tested first, so a single window, level 1 of 1, is called top and not bottom.
// The number always leads, because levelNumber reads it back from the text.
QString CommonDlgAttrWidget::levelLabel(int level, int count)
{
    if (level == 1)
        return QStringLiteral("1") + tr(": TopLevel");
    if (level == count)
        return QString::number(level) + tr(": BottomLevel");
    return QString::number(level);
}

// Gives 0 when no entry is chosen, since an empty text has no leading number.
int CommonDlgAttrWidget::windowLevel() const
{
    // The Chinese entries part number and words by a full-width colon.
    return levelNumber(ui.comboBox_level->currentText());
}

// Moves the slider without its valueChanged signal, so nothing is stored by this; whoever changes
// the value for the user has to store it as well.
void CommonDlgAttrWidget::setTransparency(int value)
{
    const QSignalBlocker blocker(ui.transparentSlider);
    ui.transparentSlider->setValue(value);
    showTransparencyLabel(value);
}

// Scales 0 to 255 down to percent and cuts the fraction off: 128 is 50.2 and shows 50%, 127 is
// 49.8 and shows 49%. Only 255 shows 100%.
void CommonDlgAttrWidget::showTransparencyLabel(int value)
{
    ui.label_transparency->setText(QString::number(static_cast<int>(value / 255.0f * 100.0f)) +
                                   QLatin1Char('%'));
}

// Makes a left click on the transparency slider jump to the place clicked. Other objects, other
// buttons and a disabled slider pass through untouched.
bool CommonDlgAttrWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.transparentSlider && ui.transparentSlider->isEnabled() &&
        event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        QSlider* slider = ui.transparentSlider;
        // The click's share of the width becomes the share of the range: x 50 on a slider 200 wide
        // is 0.25, which gives 63 of 255 and a label of 24%. The division has to be done in
        // double, or it would give 0.
        const double share = static_cast<QMouseEvent*>(event)->x() / static_cast<double>(slider->width());
        const int value = static_cast<int>(slider->minimum() + share * (slider->maximum() - slider->minimum()));
        if (value != slider->value())
            setTransparency(value);
        // Called directly because setTransparency silences the slider's signal. It also runs when
        // the slider already stood at that value.
        storeTransparency(value);
    }
    // The base class answers false, so the slider still receives the press and a drag can start
    // from it.
    return QObject::eventFilter(watched, event);
}

void CommonDlgAttrWidget::disableRemoveItemButton(bool disable)
{
    m_removalLocked = disable;
    ui.pBtn_deleteItem->setDisabled(disable);
    ui.pBtn_addWeather->setDisabled(disable);
}

// Renames the entries in place, so selections survive a language change. Three ways are used,
// after how each box was filled: by the number in the entry, by the source text kept with it, or
// by its position.
void CommonDlgAttrWidget::retranslateComboBoxes()
{
    // The name comes from the stored number and not from the row, because a filtered list has
    // gaps: if it holds effects 0, 2 and 5, its third row must get the name of effect 5.
    const auto renameByNumber = [this](QComboBox* box, NameOf name) {
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, (this->*name)(box->itemData(i).toInt()));
    };
    renameByNumber(ui.comboBox_shade, &CommonDlgAttrWidget::gradientName);
    renameByNumber(ui.comboBox_colorWord, &CommonDlgAttrWidget::colorWordEffectName);
    renameByNumber(ui.comboBox_fontEffect, &CommonDlgAttrWidget::fontEffectName);
    for (QComboBox* box : {ui.comboBox_approach, ui.comboBox_exit, ui.comboBox_textEffect, ui.comboBox_remain,
                           ui.comboBox_txtRotate})
        retranslateEffectCombo(box);
    // Only the first style has words; the others are plain numbers that need no translation.
    if (ui.comboBox_borderStyle->count() > 0)
        ui.comboBox_borderStyle->setItemText(0, tr(EffectTables::borderStaticSource()));
    // These are renamed by position, which holds as long as the box lists the effects in table
    // order. The smaller of the two counts bounds the loop, so a box not yet filled is no problem.
    const QVector<EffectTables::Entry>& effects = EffectTables::borderEffects();
    for (int i = 0; i < std::min(ui.comboBox_borderEffect->count(), effects.size()); ++i)
        ui.comboBox_borderEffect->setItemText(i, tr(effects[i].name));
}

QString CommonDlgAttrWidget::colorWordEffectName(int n) const
{
    return translatedOrEmpty(EffectTables::colorWordEffectSource(n));
}

QString CommonDlgAttrWidget::fontEffectName(int n) const
{
    return translatedOrEmpty(EffectTables::fontEffectSource(n));
}

QString CommonDlgAttrWidget::gradientName(int n) const
{
    return translatedOrEmpty(EffectTables::gradientSource(n));
}

// Collects the numbers from first to last, both included, that the renderer supports, with their
// names in a parallel list. The lists are emptied before the renderer is made, so on failure the
// caller finds them empty and not stale.
void CommonDlgAttrWidget::buildSupportedList(QVector<int>& numbers, QStringList& names, int first, int last,
                                             NameOf name,
                                             const std::function<bool(IRendererObject&, int)>& supported)
{
    numbers.clear();
    names.clear();
    // A renderer that cannot be made supports nothing.
    const std::unique_ptr<IRendererObject> renderer = m_probe.createRenderer();
    if (!renderer)
        return;
    // One renderer answers for the whole range and is released when the method returns.
    for (int n = first; n <= last; ++n) {
        if (supported(*renderer, n)) {
            numbers.append(n);
            names.append((this->*name)(n));
        }
    }
}

// Asks from number 1 on, because 0 is put in front afterwards without asking; starting at 0 could
// list it twice. Without a renderer the list is just that one entry.
void CommonDlgAttrWidget::buildColorWordList()
{
    buildSupportedList(m_colorWordNumbers, m_colorWordNames, 1, EffectTables::kColorWordEffectCount - 1,
                       &CommonDlgAttrWidget::colorWordEffectName,
                       [](IRendererObject& renderer, int n) { return renderer.isEffectSupported(n, 0); });
    // "Custom" is always offered, ahead of the rest.
    m_colorWordNumbers.prepend(0);
    // Numbers and names must both be prepended, or every name would shift against its number.
    m_colorWordNames.prepend(colorWordEffectName(0));
}

// Narrows the font effects to the modes the renderer supports for this colour word effect.
// Replaces the complete list that fillTextLists had put in the same members; the box itself is not
// refilled here.
void CommonDlgAttrWidget::buildFontEffectList(int colorWordEffect)
{
    buildSupportedList(m_fontEffectNumbers, m_fontEffectNames, 0, EffectTables::kFontEffectCount - 1,
                       &CommonDlgAttrWidget::fontEffectName, [colorWordEffect](IRendererObject& renderer, int mode) {
                           return renderer.isModeSupported(colorWordEffect, mode);
                       });
}

// The counterpart for gradients. It asks the same question as buildColorWordList, but with the
// effect fixed and the gradient varied.
void CommonDlgAttrWidget::buildGradientList(int colorWordEffect)
{
    buildSupportedList(m_gradientNumbers, m_gradientNames, 0, EffectTables::kGradientCount - 1,
                       &CommonDlgAttrWidget::gradientName, [colorWordEffect](IRendererObject& renderer, int gradient) {
                           return renderer.isEffectSupported(colorWordEffect, gradient);
                       });
}

// The enter, stay and exit controls follow the flag. The choice of how a material remains depends
// on its kind alone, whatever the flag says.
void CommonDlgAttrWidget::setEffectControlsEnabled(bool enable, int kind)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.label_enterEffect, ui.comboBox_approach, ui.label_enterSpeed, ui.enterEffect_widget, ui.label_midTime,
             ui.mediaRemain_widget, ui.label_exitEffect, ui.comboBox_exit, ui.label_exitSpeed, ui.leaveEffect_widget})
        control->setEnabled(enable);
    const bool choosesStay = isOneOfKinds(kind, {PictureKind, DocumentKind, PresentationKind, CameraKind});
    ui.label_RemainTime->setEnabled(choosesStay);
    ui.comboBox_remain->setEnabled(choosesStay);
}

// The web page and the desktop capture share one block: a page shows the address line and its
// button, a capture the button for picking the area.
void CommonDlgAttrWidget::setCapturePageMode(int kind)
{
    const bool webPage = kind == WebPageKind;
    ui.pBtn_GrapWin->setVisible(!webPage);
    ui.label_web->setVisible(webPage);
    ui.lineEdit_webUrl->setVisible(webPage);
    ui.pBtn_goWeb->setVisible(webPage);
}

void CommonDlgAttrWidget::setVideoControlsVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{ui.widget_videoProcess, ui.checkBox_mute, ui.slider_volume,
                                                            ui.label_volume, ui.pBtn_videoOption})
        control->setVisible(visible);
}

// Shows the single controls again as well, because initEffectLists hides some of them for certain
// kinds and the next kind must not inherit that.
void CommonDlgAttrWidget::showTextBlock()
{
    ui.widget_textAttr->show();
    ui.widget_efficacy->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{ui.pBtn_Underline, ui.label_shade, ui.comboBox_shade,
                                                            ui.widget_color, ui.label_color_word, ui.comboBox_colorWord})
        control->show();
}

void CommonDlgAttrWidget::showEffectBlock()
{
    ui.widget_textAttr->hide();
    ui.widget_efficacy->show();
    ui.widget_winPrint->hide();
}

// Fits the effect controls to a material kind. It first returns to a common state, with the text
// block shown, video controls hidden and lists empty, and each case then changes only what
// differs. A kind not listed keeps that common state.
void CommonDlgAttrWidget::initEffectLists(int kind)
{
    showTextBlock();
    setVideoControlsVisible(false);
    setEffectControlsEnabled(true, kind);
    // Has to follow setEffectControlsEnabled, which has just enabled this same widget: GIF, Flash
    // and video get no stay time to enter.
    ui.mediaRemain_widget->setEnabled(!isOneOfKinds(kind, {GifKind, FlashKind, VideoKind}));
    // The lists are emptied because fillEffectCombo only appends. Clearing and refilling change
    // the current index, which Qt signals, so slots still linked to these boxes run during the
    // rebuild.
    for (QComboBox* combo :
         {ui.comboBox_colorWord, ui.comboBox_textEffect, ui.comboBox_approach, ui.comboBox_remain, ui.comboBox_exit})
        combo->clear();

    const QVector<EffectTables::Entry> withoutConnect = EffectTables::transitionEffectsWithoutConnect();
    switch (kind) {
    case SingleLineTextKind:
        ui.label_color_word->hide();
        ui.comboBox_colorWord->hide();
        fillEffectCombo(ui.comboBox_textEffect, EffectTables::textEffects());
        break;
    case ColourfulTextKind:
        ui.pBtn_Underline->hide();
        ui.label_enterSpeed->setEnabled(false);
        fillEffectCombo(ui.comboBox_textEffect, EffectTables::textEffects());
        // Filled again because the loop above has emptied this box too.
        fillColorWordCombo();
        break;
    case MultiLineTextKind:
        showEffectBlock();
        fillEffectCombo(ui.comboBox_approach, EffectTables::transitionEffects());
        // Here entering may use every transition, while leaving gets the list without the
        // connecting one.
        fillEffectCombo(ui.comboBox_exit, withoutConnect);
        break;
    case DocumentKind:
    case PresentationKind:
    case TableKind:
        showEffectBlock();
        fillEffectCombo(ui.comboBox_approach, EffectTables::transitionEffects());
        fillEffectCombo(ui.comboBox_exit, EffectTables::transitionEffects());
        fillEffectCombo(ui.comboBox_remain, EffectTables::fitModes());
        break;
    case PictureKind:
    case CameraKind:
        showEffectBlock();
        fillEffectCombo(ui.comboBox_approach, withoutConnect);
        fillEffectCombo(ui.comboBox_exit, withoutConnect);
        fillEffectCombo(ui.comboBox_remain,
                        kind == CameraKind ? EffectTables::cameraRemainModes() : EffectTables::fitModes());
        break;
    case VideoKind:
        // Video is treated like GIF and Flash below, with its own controls added.
        setVideoControlsVisible(true);
        [[fallthrough]];
    case GifKind:
    case FlashKind:
        showEffectBlock();
        fillEffectCombo(ui.comboBox_approach, withoutConnect);
        fillEffectCombo(ui.comboBox_exit, withoutConnect);
        break;
    case WebPageKind:
    case DesktopCaptureKind:
        ui.widget_textAttr->hide();
        ui.widget_efficacy->hide();
        ui.widget_winPrint->show();
        setCapturePageMode(kind);
        break;
    default:
        break;
    }
}

// Points straight into the material's record, so changes to the list are changes to the material.
// Null for no material or a kind without such a list; the pointer is good only while that material
// exists.
std::vector<int>* CommonDlgAttrWidget::currentColorList() const
{
    if (!m_currentMaterial || !isOneOfKinds(m_currentMaterial->itemtype, {SingleLineTextKind, ColourfulTextKind}))
        return nullptr;
    // The cast is not checked at run time: the kinds tested above are its only guard.
    return &static_cast<SingleLineTxtData*>(m_currentMaterial)->FontColorList;
}

// More than a matter of display: the colours stored in the current material are erased with it.
// Showing a coloured gradient again starts from the pickers' colours.
void CommonDlgAttrWidget::hideColorBlock()
{
    ui.widget_color->hide();
    if (std::vector<int>* colors = currentColorList())
        colors->clear();
}

// Brings the material's colour list to the length the gradient needs and shows as many pickers. A
// list of 2 colours under a gradient of 4 gains the colours of pickers 3 and 4, with the alpha
// bits masked off. The count must not exceed the number of pickers.
void CommonDlgAttrWidget::showColorPickers(int gradient)
{
    const int count = EffectTables::gradientColorCount(gradient);
    std::vector<int>* colors = currentColorList();
    if (count == 0 || !colors)
        return;
    // A longer gradient takes its new colours from the pickers that show them.
    while (static_cast<int>(colors->size()) < count)
        colors->push_back(static_cast<int>(m_colorPickers.at(static_cast<int>(colors->size()))->color() & 0xFFFFFF));
    // Drops the surplus colours when the new gradient needs fewer.
    colors->resize(count);
    for (int i = 0; i < m_colorPickers.size(); ++i) {
        lineEditControl* picker = m_colorPickers.at(i);
        picker->hide();
        if (i < count) {
            picker->show();
            picker->setColor(static_cast<QRgb>(colors->at(i)));
        }
    }
}

// Shows or hides the colour pickers to suit the gradient. One from the table without colours hides
// them and erases the stored list; a number outside the table that has no colours changes nothing.
// With apply false the material is not replayed and no save flag goes out.
void CommonDlgAttrWidget::applyGradient(int gradient, bool apply)
{
    if (EffectTables::gradientColorCount(gradient) > 0) {
        ui.widget_color->show();
        ui.widget_color->setEnabled(true);
        showColorPickers(gradient);
    } else if (gradient >= 0 && gradient < EffectTables::kGradientCount) {
        hideColorBlock();
    }
    // Comes last, so the replay already sees the fitted colour list.
    if (apply)
        applyMaterialChange();
}

// Replaces the system clock that the constructor gave to the click timer.
void CommonDlgAttrWidget::setClock(const IClock& clock)
{
    m_clickTimer->setClock(clock);
}

// m_currentMaterial points at a record, not at the object that plays it. The object is found by
// comparing addresses, so two materials with equal contents are still told apart. Null when the
// window has no material with that record.
Material* CommonDlgAttrWidget::currentMaterialObject() const
{
    if (!m_actContent)
        return nullptr;
    for (Material* material : childrenOf<Material>(*m_actContent)) {
        if (&material->data() == m_currentMaterial)
            return material;
    }
    return nullptr;
}

// The closing step of a change: the record must already hold the new value, because the replay
// works from it. With a window but no material chosen there is no replay, yet the save flag is
// still raised.
void CommonDlgAttrWidget::applyMaterialChange()
{
    if (m_actContent && m_currentMaterial)
        replayCurrentMaterial();
    // Without a window nothing was written, so nothing is to be saved.
    if (m_windowData)
        emit changeSaveFlag();
}

// Needs both m_actContent and m_currentMaterial, which applyMaterialChange has checked. Playback
// is stopped first, even when no object is found to play afterwards.
void CommonDlgAttrWidget::replayCurrentMaterial()
{
    m_actContent->stopPlay();
    const int kind = m_currentMaterial->itemtype;
    Material* material = currentMaterialObject();
    // A capture has its area handed over before it plays again, so the replay uses the new one.
    if (material && kind == DesktopCaptureKind) {
        const auto& capture = static_cast<const WinPrintData&>(*m_currentMaterial);
        // The record keeps start and size while the call takes start and end: a start of 100 and a
        // width of 300 become 100 and 400.
        static_cast<DesktopShotcut*>(material)->setCaptureRect(capture.startX, capture.startX + capture.width,
                                                              capture.startY, capture.startY + capture.height);
    }
    if (material && isOneOfKinds(kind, {PictureKind, SingleLineTextKind, MultiLineTextKind, GifKind, ClockKind,
                                        DocumentKind, PresentationKind, FlashKind, VideoKind, TableKind, TimerKind,
                                        WebPageKind, DesktopCaptureKind, ColourfulTextKind, CameraKind}))
        m_actContent->playMaterial(material, ActContent::RepeatCurrent);
}

// Writes the colour into the record only; it neither replays the material nor raises the save
// flag. Without a selected row, or for other kinds, nothing happens.
void CommonDlgAttrWidget::setCurrentItemBackColor(QRgb colour)
{
    // Only the multi-line text and the office pages keep their page record, with its background colour.
    if (!ui.tableWidget->currentItem() || !m_currentMaterial ||
        !isOneOfKinds(m_currentMaterial->itemtype, {MultiLineTextKind, DocumentKind, PresentationKind, TableKind}))
        return;
    // An unchecked cast, valid only for the kinds let through above: a kind added to that list
    // must have a record of this type.
    static_cast<TableData*>(m_currentMaterial)->BackGroundColor = static_cast<int>(colour);
}

#include "moc_CommonDlgAttrWidget.cpp"
