/*
 * Runs the settings form of the receiving cards and moves its values between the controls and the
 * current UnitBoxPara record of the screen. The working mode in CentralHub decides which lists are
 * filled, which groups show and how some values are coded, so it has to be set before the panel is
 * built. The constructor fills the widgets, sets the defaults and connects the slots last. From
 * then on choices and settled sliders run the slots, and setParaFromUI gathers the form into the
 * record through the write helpers. Code that fills controls must block their signals, or the
 * slots would take the new values for the operator's.
 */
#include "AcceptorSettingPanel.h"

#include "CardMessage.h"
#include "CentralHub.h"
#include "ColorOrderTable.h"
#include "ColourTemperature.h"
#include "DriverTiming.h"
#include "GreyTable.h"
#include "GreyTiming.h"
#include "LedScreenBase.h"
#include "LedScreenManager.h"
#include "ListChoice.h"
#include "MutilConnectCSetting.h"
#include "PatternStage.h"
#include "RecvCardPosInoListInSend.h"
#include "ScanTypeCatalogue.h"
#include "SendCardInfo.h"
#include "SendingBoardSetting.h"
#include "SliderSettledValue.h"
#include "Step4ColorData.h"
#include "SystemClock.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

// The destructor clears this too, so that after the panel is deleted some other way instance()
// makes a new one instead of returning a dead pointer.
AcceptorSettingPanel* AcceptorSettingPanel::s_instance = nullptr;

namespace {

constexpr int kW1LoadWidthMaximum = 640;
// The number of outputs in a data-group order: writeOutputTable ignores an order with fewer
// entries, and portDataGroupText writes this many.
constexpr int kDataGroups = 24;

const int kBoxListColumnWidths[] = {190, 170, 110, 110, 120, 120, 110, 170};
const int kW1HiddenBoxListColumns[] = {6, 2, 3};

// Colour-order items and the codes the cards take for them.
struct ColourOrder {
    const char* name;
    int code;
    int colours[4]; // 0 blue, 1 green, 2 red, 3 black
};
// The list order is not the code order: Red-Green-Blue is the second entry but has code 0. So the
// code travels as item data and is looked up here, and a list index must not be used as a code.
// The first entry is also the fallback for unknown codes.
const ColourOrder kColourOrders[] = {
    {QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Blue-Green-Red"), 4, {0, 1, 2, 3}},
    {QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Red-Green-Blue"), 0, {2, 1, 0, 3}},
    {QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Green-Red-Blue"), 1, {1, 2, 0, 3}},
    {QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Red-Blue-Green"), 2, {2, 0, 1, 3}},
    {QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Blue-Red-Green"), 3, {0, 2, 1, 3}},
    {QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Green-Blue-Red"), 5, {1, 0, 2, 3}},
};

// Null for a code the table lacks.
const ColourOrder* findColourOrder(int code)
{
    for (const ColourOrder& order : kColourOrders) {
        if (order.code == code)
            return &order;
    }
    return nullptr;
}

const ColourOrder& colourOrderOfCode(int code)
{
    // A code outside the table, such as 6, falls back to Blue-Green-Red, so that the returned
    // reference is always valid.
    const ColourOrder* order = findColourOrder(code);
    return order ? *order : kColourOrders[0];
}

// The shift clocks of the sending and raw-Ethernet cards: 125 MHz divided by 4 to 30.
const char* const kClocks[] = {
    "31.25 MHZ", "25.00 MHZ", "20.83 MHZ", "17.85 MHZ", "15.63 MHZ", "13.89 MHZ", "12.50 MHZ",
    "11.36 MHZ", "10.42 MHZ", "9.615 MHZ", "8.929 MHZ", "8.333 MHZ", "7.813 MHZ", "7.353 MHZ",
    "6.944 MHZ", "6.579 MHZ", "6.250 MHZ", "5.952 MHZ", "5.682 MHZ", "5.435 MHZ", "5.208 MHZ",
    "5.000 MHZ", "4.808 MHZ", "4.630 MHZ", "4.464 MHZ", "4.310 MHZ", "4.167 MHZ",
};
// These are 125 MHz divided by 4, 6, 8 and 10.
const char* const kW1ClocksAtStart[] = {"31.25 MHZ", "20.83 MHZ", "15.625 MHZ", "12.5 MHZ"};

// The index in this table is stored as moduleScanType, so an entry must keep its place. Index 3 is
// 595_Serial_1 and index 4 is 595_Serial_2, the two that setParaFromUI forces for certain scan
// types.
const char* const kLineModes[] = {
    "With 138",      "Without 138_1", "Without 138_2", "595_Serial_1",  "595_Serial_2",  "595_Serial_3",
    "595_Serial_4",  "595_Serial_5",  "595_Serial_6",  "595_Serial_7",  "595_Serial_8",  "595_Serial_9",
    "595_Serial_10", "595_Serial_11", "595_Serial_12", "595_Serial_13", "595_Serial_14", "595_Serial_15",
    "595_Serial_16", "OE_Use_ABCD_1", "OE_Use_ABCD_2",
};

// Entry i stands for 2 to the power 8 + i, so index 3 is 2048. Shorter lists take entries from the
// front, which keeps the index meaning the same level.
const char* const kGrayLevels[] = {"256", "512", "1024", "2048", "4096", "8192", "16384", "32768", "65536"};

// Takes a half-open range, so a caller can pass just the front part of a table. The texts are not
// translated.
QStringList plainTexts(const char* const* first, const char* const* last)
{
    QStringList texts;
    for (; first != last; ++first)
        texts << QLatin1String(*first);
    return texts;
}

QString panelText(const char* text)
{
    // The context has to match the one in QT_TRANSLATE_NOOP, or the lookup would return the source
    // text.
    return QCoreApplication::translate("AcceptorSettingPanel", text);
}

void configureSlider(QScrollBar* slider, int minimum, int maximum, int value)
{
    // The range comes first because a slider clamps its value to the range in force: with Qt's
    // default maximum of 99, a value of 200 would end as 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setSliderPosition(value);
    slider->setSingleStep(1);
    slider->setPageStep(10);
}

void showFigure(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // The figure is display only; the operator changes it through the slider beside it.
    edit->setEnabled(false);
}

// The gathered record is handed over with no card selected: seven zero bytes.
SendSelectMode noSelection()
{
    SendSelectMode none;
    none.bySendCard = 0;
    none.sendCardIndex = 0;
    none.portIndex = 0;
    none.recvCardIndex = 0;
    none.screenIndex = 0;
    none.screenCount = 0;
    none.paraType = 0;
    return none;
}

} // namespace

AcceptorSettingPanel* AcceptorSettingPanel::instance()
{
    // Made on first use and without a parent, so it lives until destroyInstance() or another
    // delete.
    if (!s_instance)
        s_instance = new AcceptorSettingPanel;
    return s_instance;
}

void AcceptorSettingPanel::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

AcceptorSettingPanel::AcceptorSettingPanel(QWidget* parent)
    : QWidget(parent)
    , m_hub(CentralHub::instance())
    , m_clock(&SystemClock::instance())
{
    // The form lives in a scroll area, so a desktop smaller than the form still reaches all of it.
    m_formHost = new QWidget;
    ui.setupUi(m_formHost);
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(m_formHost);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroller);
    // setupUi was given the inner host, so the title went there and has to be copied to the real
    // window.
    setWindowTitle(m_formHost->windowTitle());
    // The order matters: the widgets are filled and given defaults before initConnections, so that
    // these changes do not run the slots connected there.
    initWidgets();
    initDefaults();
    initConnections();
}

AcceptorSettingPanel::~AcceptorSettingPanel()
{
    // Leaving the tabs, the page would otherwise get the tab change half destroyed.
    const QSignalBlocker quiet(ui.tabWidget);
    // In W1 mode the page is never put into the tabs and has no parent, so it would not be deleted
    // otherwise. In the other modes it is removed from the tabs here, while they still exist.
    delete m_sendingBoardPage;
    // A panel other than the shared one must leave the pointer alone.
    if (s_instance == this)
        s_instance = nullptr;
}

LedScreenBase* AcceptorSettingPanel::screenBase() const
{
    return m_hub->getLedScreenBase();
}

int AcceptorSettingPanel::workingMode() const
{
    return m_hub->getWorkingMode();
}

void AcceptorSettingPanel::initWidgets()
{
    blockParaSignals(true);
    const int mode = workingMode();
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    fillLists(mode);
    initSliders();

    ui.label_warning->setStyleSheet(QStringLiteral("color:red;"));
    ui.label_warning->hide();
    ui.radioButton_setBlackScreen->setChecked(true);
    for (QComboBox* colour : {ui.combox_color1, ui.combox_color2, ui.combox_color3, ui.combox_color4})
        colour->hide();
    ui.checkBox_virtualScreen->setChecked(false);
    ui.comBox_colorOrder->setEnabled(true);
    ui.editloadW->setEnabled(false);
    ui.editloadH->setEnabled(false);
    ui.checkBox_CustomSize->setChecked(false);
    ui.tabWidget->setCurrentIndex(0);
    blockParaSignals(false);

    // Left until the lists exist and the signals are on again; the size is fitted after it,
    // because the groups hidden for the mode change how much room the form needs.
    initModeLayout(mode);
    fitToDesktop();
}

void AcceptorSettingPanel::fillLists(int mode)
{
    ui.ScreenTypeComboBox->addItems({tr("Full Color"), tr("Single Color")});
    ui.ScreenTypeComboBox->setCurrentIndex(0);
    ui.comboxGrayMode->clear();
    ui.comboxGrayMode->addItems(SelectedScreenSettingForm::grayModeTexts());
    // Just a first value: initDefaults chooses the entry the panel starts with.
    ui.comboxGrayMode->setCurrentIndex(3);
    if (mode == WorkingPlayerBoxW1)
        ui.ClkFreqComboBox->addItems(plainTexts(std::begin(kW1ClocksAtStart), std::end(kW1ClocksAtStart)));
    else
        ui.ClkFreqComboBox->addItems(plainTexts(std::begin(kClocks), std::end(kClocks)));
    // The Latin-1 copy is a temporary that lives until the whole call ends, so the pointer stays
    // valid during the translation.
    for (const QString& scanMode : ScanTypeCatalogue::scanModeTexts(ScanTypeCatalogue::kFullColour))
        ui.ScanModeComboBox->addItem(panelText(scanMode.toLatin1().constData()));
    const int grayLevels = mode == WorkingPlayerBoxW1 ? GreyTiming::kW1GreyLevels : int(std::size(kGrayLevels));
    for (int level = 0; level < grayLevels; ++level)
        ui.GrayLevelComboBox->addItem(panelText(kGrayLevels[level]));
    ui.DataReverseComboBox->addItems({tr("Data high"), tr("Data low")});
    ui.OEPolarityComboBox->addItems({tr("OE Low"), tr("OE Hight")});
    for (const char* lineMode : kLineModes)
        ui.LineModeComboBox->addItem(panelText(lineMode));
    // The code goes in as item data, from where writeColours and ColorChanged read it back.
    for (const ColourOrder& order : kColourOrders)
        ui.comBox_colorOrder->addItem(panelText(order.name), order.code);
    ui.comBoxBlanking->clear();
    // The items count steps, not the stored value: setParaFromUI multiplies the index by
    // kBlankingStep.
    for (int blanking = 0; blanking <= 10; ++blanking)
        ui.comBoxBlanking->addItem(QString::number(blanking), blanking);
    ui.comBoxBlanking->setCurrentIndex(0);
    const QStringList colours = {tr("Blue"), tr("Green"), tr("Red"), tr("Black")};
    // Indexes into the colour names above: red, green, blue, black, the same as the Red-Green-Blue
    // order.
    const int startColours[] = {2, 1, 0, 3};
    const QList<QComboBox*> colourLists = {ui.combox_color1, ui.combox_color2, ui.combox_color3, ui.combox_color4};
    for (int i = 0; i < colourLists.size(); ++i) {
        colourLists[i]->addItems(colours);
        colourLists[i]->setCurrentIndex(startColours[i]);
    }
}

// The sliders are not connected yet at this point, so their figures are written directly instead
// of following from a value change.
void AcceptorSettingPanel::initSliders()
{
    configureSlider(ui.pScrollBar_Luminance, 0, 255, 200);
    ui.lineEdit_Luminance->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), ui.lineEdit_Luminance));
    showFigure(ui.lineEdit_Luminance, QStringLiteral("80%"));
    for (QScrollBar* colour : {ui.pScrollBar_red, ui.pScrollBar_green, ui.pScrollBar_blue})
        configureSlider(colour, 0, 255, 255);
    for (QLineEdit* percent : {ui.lineEdit_red, ui.lineEdit_green, ui.lineEdit_blue})
        showFigure(percent, QStringLiteral("100%"));
    configureSlider(ui.pScrollBar_gamma, 10, 100, 36);
    showFigure(ui.lineEdit_gamma, QStringLiteral("2.8"));
}

// The W1 boxes get the box list and the screen settings but no shut-down group; in the other modes
// it is the reverse.
void AcceptorSettingPanel::initModeLayout(int mode)
{
    if (mode == WorkingPlayerBoxW1) {
        ui.groupBox_shutDown->hide();
        QTableWidget* boxList = ui.tableWidget_boxList;
        boxList->setSelectionMode(QAbstractItemView::SingleSelection);
        // Hidden columns still keep their indexes, so the widths below can be set for the full row
        // of columns.
        for (int column : kW1HiddenBoxListColumns)
            boxList->setColumnHidden(column, true);
        for (int column = 0; column < int(std::size(kBoxListColumnWidths)); ++column)
            boxList->setColumnWidth(column, kBoxListColumnWidths[column]);
        boxList->horizontalHeaderItem(0)->setText(tr("ID"));
        boxList->horizontalHeaderItem(1)->setText(tr("Addr"));
        boxList->horizontalHeader()->setStretchLastSection(true);
    } else {
        ui.groupBox_screenSetting->hide();
        ui.tableWidget_boxList->hide();
    }
    if (workingMode() == WorkingPlayerBoxW1) {
        ui.editloadW->setMaximum(kW1LoadWidthMaximum);
        ui.groupBox_colorTemperature->setEnabled(false);
    }
}

void AcceptorSettingPanel::initDefaults()
{
    // A second call keeps the existing connection page with its data and connections.
    if (!m_connectSetting) {
        m_connectSetting = new MutilConnectCSetting(ui.screenConnection_tab);
        m_connectSetting->setHost(this);
        // Once the operator's own connection is in force, getMaxLoadSize must measure its cards
        // again instead of repeating the size in the record.
        connect(m_connectSetting, &MutilConnectCSetting::operatorsConnectionTaken, this,
                [this] { m_loadSizeFromRecord = false; });
        ui.gridLayout_screenConnect->addWidget(m_connectSetting, 0, 0, 1, 1);
    }
    // Index 3 is the last entry of the four-item W1 list, 12.5 MHz, and 17.85 MHz in the long
    // list.
    ui.ClkFreqComboBox->setCurrentIndex(3);
    ui.comboxGrayMode->setCurrentIndex(0);
    ui.GrayLevelComboBox->setCurrentIndex(3);
    ui.DataReverseComboBox->setCurrentIndex(0);
    ui.OEPolarityComboBox->setCurrentIndex(0);
    ui.radioButton_setLastFrame->setChecked(true);
    fillLineTypeList(getScanLineCount());
    m_advancedValue = AdvancedSetValue{0, 0, 1, 4, 0, 0, 0, 1};
    ui.label_2->installEventFilter(this);
    ui.label_4->installEventFilter(this);
    m_customUnitBox = CustomUnitBoxRecord{};
}

void AcceptorSettingPanel::initConnections()
{
    using Panel = AcceptorSettingPanel;
    // currentIndexChanged can be overloaded, so the int version is named once here and used for
    // the lists below.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui.btnLoad, &QPushButton::clicked, this, &Panel::loadFrom);
    connect(ui.btnSave, &QPushButton::clicked, this, &Panel::saveTo);
    connect(ui.btnSaveCard, &QPushButton::clicked, this, &Panel::sendSettingToAcceptor);
    connect(ui.btn_paraReadback, &QPushButton::clicked, this, &Panel::screenParaReadback);
    connect(ui.tabWidget, &QTabWidget::currentChanged, this, &Panel::slotCurrectTabChange);
    connect(ui.ScreenTypeComboBox, indexChanged, this, &Panel::slotScreenTypeChange);
    connect(ui.ScanModeComboBox, indexChanged, this, &Panel::setScanModel);
    connect(ui.comBox_lineType, indexChanged, this, &Panel::lineTypeComboxChanged);
    connect(ui.checkBox_virtualScreen, &QCheckBox::toggled, this, &Panel::changeVirtualScreen);
    // The lists whose choice reaches the cards at once can go back to what they showed.
    const auto listChoice = [](QComboBox* list) { return new ListChoice(list); };
    connect(listChoice(ui.comboBoxHue), &ListChoice::settled, this, &Panel::slotHueChange);
    // The sliders send what they show: once it has settled, so that a click is one step and one send.
    // Their figures follow them as they move.
    const auto settledValue = [](QScrollBar* slider) { return new SliderSettledValue(slider); };
    for (QScrollBar* colour : {ui.pScrollBar_red, ui.pScrollBar_green, ui.pScrollBar_blue}) {
        connect(colour, &QScrollBar::valueChanged, this, &Panel::showColourPercents);
        connect(settledValue(colour), &SliderSettledValue::settled, this, &Panel::slotHueRGBValueChanged);
    }
    connect(ui.ClkFreqComboBox, indexChanged, this, &Panel::slotSerialRateChanged);
    connect(listChoice(ui.GrayLevelComboBox), &ListChoice::settled, this, &Panel::slotGrayLevelChanged);
    connect(ui.comboxGrayMode, indexChanged, this, &Panel::slotGrayModeChanged);
    connect(ui.comboxRefresh, indexChanged, this, &Panel::slotRefreshChanged);
    connect(ui.comBoxBlanking, indexChanged, this, &Panel::slotHBlankComboModified);
    connect(ui.LineModeComboBox, indexChanged, this, &Panel::lineComboxChanged);
    connect(ui.DataReverseComboBox, indexChanged, this, &Panel::DataReverseChanged);
    connect(ui.OEPolarityComboBox, indexChanged, this, &Panel::OEPolarityChanged);
    // clicked reports just the operator's choice; setChecked from code does not emit it, so
    // restoring a state does not ask for a save.
    connect(ui.radioButton_setBlackScreen, &QRadioButton::clicked, this, &Panel::needAwokeToSave);
    connect(ui.radioButton_setLastFrame, &QRadioButton::clicked, this, &Panel::needAwokeToSave);
    connect(ui.spinBoxScreenWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, &Panel::slotRecvSizeEditFilnish);
    connect(ui.spinBoxScreenHeight, QOverload<int>::of(&QSpinBox::valueChanged), this, &Panel::slotRecvSizeEditFilnish);
    connect(ui.tableWidget_boxList, &QTableWidget::itemSelectionChanged, this, &Panel::slotBoxListSelect);
    connect(ui.btnAdvanced, &QPushButton::clicked, this, &Panel::openAdvancedSetup);
    connect(ui.btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(listChoice(ui.comBox_colorOrder), &ListChoice::settled, this, &Panel::ColorChanged);
    connect(ui.pScrollBar_Luminance, &QScrollBar::valueChanged, this, &Panel::showBrightness);
    connect(settledValue(ui.pScrollBar_Luminance), &SliderSettledValue::settled, this,
            &Panel::lightLevelSliderValueChanged);
    connect(m_hub->getTransmitterDeck(), &TransmitterDeck::brightnessNotTaken, this, &Panel::showHeldBrightness);
    connect(ui.pScrollBar_gamma, &QScrollBar::valueChanged, this, &Panel::showGamma);
    connect(settledValue(ui.pScrollBar_gamma), &SliderSettledValue::settled, this, &Panel::gammaSliderValueChanged);
    connect(ui.checkBox_CustomSize, &QCheckBox::toggled, this, &Panel::isCustomWidthHeight);
    // toggled above also runs when code sets the box, but clicked comes from the operator alone.
    // So a read-back that ticks the box keeps the record's size, and a click by hand drops it.
    connect(ui.checkBox_CustomSize, &QCheckBox::clicked, this, [this] { m_loadSizeFromRecord = false; });
    connect(ui.btnSendCard, &QPushButton::clicked, this, &Panel::openSendParaDlg);
    connect(ui.btnCustomUnitBox, &QPushButton::clicked, this, &Panel::openCustomUnitBoxDlg);
    connect(ui.btnDataGroupSwap, &QPushButton::clicked, this, &Panel::openDataGroupSwapSetup);
    connect(ui.btnIntelligent, &QPushButton::clicked, this, &Panel::openIntelligentSettingGuidePanel);
    connect(ui.btnFleely, &QPushButton::clicked, this, &Panel::openQuicklySettingGuidePanel);
    ui.btnSendCard->installEventFilter(this);
}

// The base version is not called, so a key that reaches the panel stays accepted and does not
// travel on to a parent.
void AcceptorSettingPanel::keyPressEvent(QKeyEvent*) {}

void AcceptorSettingPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form refills its lists; the operator's refresh and grey modes stay.
    const int refresh = ui.comboxRefresh->currentIndex();
    const int grayMode = ui.comboxGrayMode->currentIndex();
    // Retranslating rewrites the list items and can move their indexes, which would otherwise run
    // the slots as if the operator had chosen.
    blockParaSignals(true);
    // Given the panel rather than the inner host, so that the translated title lands on the window
    // itself.
    ui.retranslateUi(this);
    // This tab was added in code, so retranslateUi does not know it. In W1 mode the page is not
    // among the tabs and indexOf gives -1.
    if (m_sendingBoardPage && ui.tabWidget->indexOf(m_sendingBoardPage) >= 0)
        ui.tabWidget->setTabText(ui.tabWidget->indexOf(m_sendingBoardPage), sendingBoardTitle());
    ui.comboxRefresh->setCurrentIndex(refresh);
    // The available grey modes depend on whether a refresh is chosen, so the list is refilled
    // before the old index is put back.
    fillGrayModes(refresh > 0);
    ui.comboxGrayMode->setCurrentIndex(grayMode);
    blockParaSignals(false);
    slotLoadSizeChange(0);
    fitToDesktop();
}

QString AcceptorSettingPanel::sendingBoardTitle() const
{
    return tr("Sending Board");
}

// To be called once, after the constructor: it makes the page and connects it to m_connectSetting,
// which initDefaults created.
void AcceptorSettingPanel::initSendingBoardSetting()
{
    m_sendingBoardPage = new SendingBoardSetting;
    connect(m_sendingBoardPage, &SendingBoardSetting::signalChangeSendCardAddr, m_connectSetting,
            &MutilConnectCSetting::updateScreenConnectInfo);
    const bool w1 = workingMode() == WorkingPlayerBoxW1;
    if (!w1) {
        // Inserting a tab and selecting it would emit currentChanged and run the tab slot while
        // the page is still being set up.
        const QSignalBlocker quiet(ui.tabWidget);
        ui.tabWidget->insertTab(0, m_sendingBoardPage, sendingBoardTitle());
        ui.tabWidget->setCurrentIndex(0);
    }
    // The sliders report a value only when released, so a drag sends once.
    for (QScrollBar* slider : {ui.pScrollBar_Luminance, ui.pScrollBar_red, ui.pScrollBar_green, ui.pScrollBar_blue,
                               ui.pScrollBar_gamma}) {
        slider->setTracking(false);
        slider->setSingleStep(0);
    }
    if (w1) {
        // The sending board page was not inserted here, so index 1 counts the form's own tabs.
        // removeTab does not delete the page, so the ui pointers into it stay valid.
        ui.tabWidget->removeTab(1);
    } else {
        ui.groupBox_senior->hide();
        ui.groupBox_save->hide();
    }
    fitToDesktop();
}

void AcceptorSettingPanel::fitToDesktop()
{
    // Only until the panel first shows: one that changed its size under the pointer would move its buttons.
    if (m_sizeSettled)
        return;
    // The groups below the tabs count where a tab hides them too, and the warning
    // where it does not show yet, so that neither makes the form scroll later.
    const std::array<QWidget*, 3> comingAndGoing{ui.groupBox_senior, ui.groupBox_save, ui.label_warning};
    std::array<bool, 3> hidden{};
    for (size_t i = 0; i < comingAndGoing.size(); ++i) {
        // isHidden tells the widget's own flag even while the panel is not on screen, where
        // isVisible would be false for all three. That lets the exact state be put back below.
        hidden[i] = comingAndGoing[i]->isHidden();
        comingAndGoing[i]->setHidden(false);
    }
    // Measured while the three are unhidden, since hidden widgets take no room in a layout. The
    // panel gets its standard size, or more where the form needs it.
    const QSize wanted = QSize(kPanelWidth, kPanelHeight).expandedTo(m_formHost->minimumSizeHint());
    for (size_t i = 0; i < comingAndGoing.size(); ++i)
        comingAndGoing[i]->setHidden(hidden[i]);
    WindowPlacement::fixSize(this, wanted);
}

void AcceptorSettingPanel::showEvent(QShowEvent* event)
{
    // The last fit comes as the panel first shows, before it appears: only now do
    // its children count in its layouts.
    if (!m_sizeSettled) {
        fitToDesktop();
        // From here on fitToDesktop returns at once, so the window keeps its size.
        m_sizeSettled = true;
    }
    QWidget::showEvent(event);
}

// The block is a plain flag and does not nest: a call with false switches the signals on again
// even inside an outer block. The three colour sliders are not in the list; setColorTemp blocks
// those itself. While blocked, the brightness and gamma figures do not follow their sliders
// either.
void AcceptorSettingPanel::blockParaSignals(bool block)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.pScrollBar_Luminance, ui.pScrollBar_gamma, ui.GrayLevelComboBox, ui.DataReverseComboBox,
             ui.OEPolarityComboBox, ui.comboxRefresh, ui.comboxGrayMode, ui.ScanModeComboBox, ui.comBox_lineType,
             ui.comBox_colorOrder, ui.comBoxBlanking, ui.LineModeComboBox, ui.ScreenTypeComboBox})
        widget->blockSignals(block);
}

void AcceptorSettingPanel::setWarningVisible(bool visible)
{
    ui.label_warning->setVisible(visible);
}

void AcceptorSettingPanel::showWarning()
{
    if (ui.label_warning->isHidden())
        ui.label_warning->show();
}

void AcceptorSettingPanel::refreshConnectTables()
{
    if (workingMode() == WorkingPlayerBoxW1)
        m_connectSetting->refreshStandardTables();
}

// The order is a text of group numbers counted from 1 and separated by spaces. It is just kept
// here; writeOutputTable turns it into the table when the form is gathered.
void AcceptorSettingPanel::setDataGroupSwap(bool enabled, const QString& order)
{
    m_dataGroupSwapEnable = enabled;
    m_dataGrpArry = order;
}

// Gathers the form into the screen's current record and hands that record back to the screen.
// Without a screen or a record it returns silently and changes nothing. The values are cast to the
// width of the fields, so the ranges of the controls must fit them.
void AcceptorSettingPanel::setParaFromUI()
{
    LedScreenBase* base = screenBase();
    UnitBoxPara* record = base ? base->getCurrentUnitboxPara() : nullptr;
    if (!record)
        return;
    // Scan types 122 and 123 fix their own line mode, 3 and 4, whatever the list shows; other
    // types take the list's index.
    const int id = ScanTypeCatalogue::scanTypeId(ui.comBox_lineType->currentText());
    int lineMode = ui.LineModeComboBox->currentIndex();
    if (id == 122)
        lineMode = 3;
    else if (id == 123)
        lineMode = 4;
    base->setShurtDownState(!ui.radioButton_setBlackScreen->isChecked());

    writeColours(*record);
    // Must come before writeClockWindow, which reads the clock code from the record to decide
    // whether the window has to be centred anew.
    record->clkFrequency = uint8_t(gatheredClockCode());
    // The player-box manager adds the offset to the grey-level code itself.
    const bool playerBox = workingMode() == WorkingPlayerBox || workingMode() == WorkingPlayerBoxW1;
    // For 2048 levels the index is 3: player boxes get 3, other hardware gets 3 +
    // kLevelCodeOffset. Adding the offset here for player boxes would count it twice.
    record->grayLevel = uint8_t(ui.GrayLevelComboBox->currentIndex() + (playerBox ? 0 : GreyTable::kLevelCodeOffset));
    record->grayMode = uint8_t(ui.comboxGrayMode->currentIndex());
    record->refreshValue = uint8_t(chosenRefreshValue());
    record->hBlank = uint8_t(ui.comBoxBlanking->currentIndex() * kBlankingStep);
    record->screen_brightness = uint16_t(ui.pScrollBar_Luminance->value());
    record->mRedCali = uint8_t(ui.pScrollBar_red->value());
    record->mGreenCali = uint8_t(ui.pScrollBar_green->value());
    record->mBlueCali = uint8_t(ui.pScrollBar_blue->value());
    record->redGamma = uint8_t(ui.pScrollBar_gamma->value());
    record->boxModuleHeight = uint8_t(getScanLineCount());
    record->boxPhonyType = uint8_t(id);
    record->screen_data_invert = uint8_t(ui.DataReverseComboBox->currentIndex());
    record->oePolarity = uint8_t(ui.OEPolarityComboBox->currentIndex());
    record->moduleScanType = uint8_t(lineMode);
    record->boxWidth = uint16_t(ui.editloadW->text().toInt());
    record->boxHeight = uint16_t(ui.editloadH->text().toInt());
    // These three start from values already in the record, so they adjust what is there rather
    // than reading controls of their own, apart from the clock code set above.
    writeClockWindow(*record);
    writeStrobeTiming(*record);
    writeOutputTable(*record);

    // The custom box points are handed over apart from the record, because they are kept in
    // m_customUnitBox and not in UnitBoxPara.
    base->setCurrentUnitboxPara(record, noSelection());
    base->setCustomUnitBoxPara(m_customUnitBox.enableCustomUnitBox, m_customUnitBox.pointList);
}

// The cards get the order's code and the same four colours setParaFromUI stores.
void AcceptorSettingPanel::ColorChanged()
{
    if (isW1Guarded())
        return;
    LedScreenBase* base = screenBase();
    // The screen is tested first, so the firmware check runs just when there is something to send
    // to.
    if (!base || refusedWhileFirmwareUpdates())
        return;
    // With nothing selected the data is invalid and toInt gives 0, the code of Red-Green-Blue.
    const int code = ui.comBox_colorOrder->currentData().toInt();
    base->setRGB(code);
    Step4ColorData data;
    const int(&table)[4] = colourOrderOfCode(code).colours;
    std::copy(std::begin(table), std::end(table), data.color);
    base->setStep4ColorData(data);
}

// The colour order goes into the high nibble of the chip type, beside the advanced
// chip bits; the four display colours come from it or, on a virtual screen, from
// the operator's own four lists.
void AcceptorSettingPanel::writeColours(UnitBoxPara& record) const
{
    const int orderCode = ui.comBox_colorOrder->currentData().toInt();
    const int chipBits = (m_advancedValue.chipTypeBit1 * 2) | m_advancedValue.chipTypeBit0;
    // With chip bits 1 and 0 the low part is 2, and Blue-Green-Red has code 4, so the field
    // becomes 0x42. shownColours gets the order back by shifting right by 4.
    record.chipType = uint8_t((chipBits & 15) | (orderCode << 4));
    const bool virtualScreen = ui.checkBox_virtualScreen->isChecked();
    const int* orderColours = colourOrderOfCode(orderCode).colours;
    const QComboBox* const ownColours[4] = {ui.combox_color1, ui.combox_color2, ui.combox_color3, ui.combox_color4};
    int colours[4];
    // The indexes of the four lists use the same numbering as the table, 0 blue to 3 black, so
    // both sources can be stored alike.
    for (int i = 0; i < 4; ++i)
        colours[i] = virtualScreen ? ownColours[i]->currentIndex() : orderColours[i];
    record.screen_have_four_color = virtualScreen ? 1 : 0;
    record.DisplayColor1 = colours[0];
    record.DisplayColor2 = colours[1];
    record.DisplayColor3 = colours[2];
    record.DisplayColor4 = colours[3];
}

// What a record shows of its colours. The W1 boxes and the first sending card or
// box of the other hardware (raw Ethernet aside) keep the colour order in force:
// the display colours follow from its code, or from the record for codes beyond
// the table. Otherwise the record's four display colours stand.
AcceptorSettingPanel::ShownColours AcceptorSettingPanel::shownColours(const UnitBoxPara& record) const
{
    ShownColours shown{record.mRedCali, record.mGreenCali, record.mBlueCali,
                       {record.DisplayColor1, record.DisplayColor2, record.DisplayColor3, record.DisplayColor4}};
    const int mode = workingMode();
    // -1 means that no order is in force: raw Ethernet, no screen, or no first sending card. The
    // record's own colours are then returned as they are.
    int orderCode = -1;
    if (mode == WorkingPlayerBoxW1) {
        // The high nibble that writeColours filled: 0x42 gives 4, which shows as blue, green, red.
        orderCode = record.chipType >> 4;
    } else if (mode != WorkingRawEthernet) {
        const QList<SendCardInfo*>* cards = screenBase() ? screenBase()->getSendCardList() : nullptr;
        if (cards && !cards->isEmpty() && cards->first()) {
            const SendCardInfo& first = *cards->first();
            // The white balance comes from the sending card as well, so that it and the colour
            // order are from the same source.
            shown.red = first.color_r_temp;
            shown.green = first.color_g_temp;
            shown.blue = first.color_b_temp;
            orderCode = first.color_rgb_pos;
        }
    }
    if (orderCode < 0)
        return shown;
    // Three colours are copied and the fourth is set apart below. For a code the table lacks, such
    // as 6, the record's first three stay.
    if (const ColourOrder* order = findColourOrder(orderCode))
        std::copy(order->colours, order->colours + 3, shown.virtualColours);
    shown.virtualColours[3] = ColorOrderTable::fourthPosition(record.screen_have_four_color);
    return shown;
}

// The clock list index; the W1 boxes number their clocks apart.
int AcceptorSettingPanel::gatheredClockCode() const
{
    // The index is the divider less 4: index 3 is 125 MHz divided by 7, shown as 17.85 MHZ.
    if (workingMode() != WorkingPlayerBoxW1)
        return ui.ClkFreqComboBox->currentIndex();
    return GreyTiming::w1ClockCode(w1ClockIndex());
}

int AcceptorSettingPanel::w1ClockIndex() const
{
    // At 32 scan lines the index is shifted by one, so entry 0 counts as clock 1.
    // refreshGrayLevelList relies on the same shift.
    return ui.ClkFreqComboBox->currentIndex() + (getScanLineCount() == 32 ? 1 : 0);
}

// The clock high window sits in the middle of the clock cycle; a window the
// operator tuned for the same clock stays while it fits the cycle.
void AcceptorSettingPanel::writeClockWindow(UnitBoxPara& record)
{
    const int clock = record.clkFrequency;
    DriverTiming::ClockWindow window{clock, record.clk_high_start, record.clk_high_end};
    // m_clockIndex remembers the clock last centred. The first gathering after a change of clock
    // centres the window; further ones with the same clock take the other branch, which keeps a
    // tuned window if it fits.
    if (DriverTiming::isClockCode(clock) && clock != m_clockIndex) {
        m_clockIndex = clock;
        window = DriverTiming::centredClockWindow(clock);
    } else {
        window = DriverTiming::fitClockWindow(window);
    }
    // The code is written back together with the window, so that the two always belong to the same
    // clock cycle.
    record.clkFrequency = uint8_t(window.code);
    record.clk_high_start = uint16_t(window.start);
    record.clk_high_end = uint16_t(window.end);
}

void AcceptorSettingPanel::writeStrobeTiming(UnitBoxPara& record)
{
    // The strobe's width, start and end and the line change time limit one another, so they are
    // fitted as a set and written back together. Changing one of them alone could undo the fit.
    const DriverTiming::StrobeTiming timing = DriverTiming::fitStrobeTiming(
        {record.str_interval, record.str_high_start, record.str_high_end, record.screen_line_change_time});
    record.str_interval = uint8_t(timing.width);
    record.str_high_end = uint8_t(timing.end);
    record.str_high_start = uint8_t(timing.start);
    record.screen_line_change_time = uint8_t(timing.breakTime);
}

void AcceptorSettingPanel::writeOutputTable(UnitBoxPara& record) const
{
    // Cleared first, so that a short or empty order leaves zeros and not entries of an earlier
    // one.
    std::memset(record.screen_output_table, 0, sizeof record.screen_output_table);
    record.screen_output_table_valid = m_dataGroupSwapEnable ? 1 : 0;
    const QStringList groups = m_dataGrpArry.split(QLatin1Char(' '));
    // The test is for too few parts and not for an exact number, because an order that ends in a
    // space splits into 25 parts, the last one empty.
    if (groups.size() < kDataGroups)
        return;
    // The text counts groups from 1 and the table from 0, so "5" is stored as 4.
    for (int output = 0; output < kDataGroups; ++output)
        record.screen_output_table[output] = uint8_t(groups[output].toInt() - 1);
}

// A pending order, else the stored swap, else the groups in their own order.
QString AcceptorSettingPanel::portDataGroupText() const
{
    if (m_dataGroupSwapPending)
        return m_dataGroupOrder;
    if (m_dataGroupSwapEnable)
        return m_dataGrpArry;
    QString text;
    // Gives "1 2 3" and so on up to 24 with a space after the last number, which writeOutputTable
    // can still read.
    for (int group = 1; group <= kDataGroups; ++group)
        text += QString::number(group) + QLatin1Char(' ');
    return text;
}

void AcceptorSettingPanel::setColorTemp(int red, int green, int blue)
{
    // A value outside the range counts as full: both -1 and 300 become 255, so a bad value does
    // not darken a colour.
    auto inRange = [](int value) { return value < 0 || value > 255 ? 255 : value; };
    const int values[3] = {inRange(red), inRange(green), inRange(blue)};
    // Showing a temperature must not send it. With these signals blocked the slots stay quiet, and
    // the percent figures have to be refreshed by hand at the end.
    const QSignalBlocker quietHue(ui.comboBoxHue);
    const QSignalBlocker quietRed(ui.pScrollBar_red);
    const QSignalBlocker quietGreen(ui.pScrollBar_green);
    const QSignalBlocker quietBlue(ui.pScrollBar_blue);
    const int hue = ColourTemperature::hueOf(values[0], values[1], values[2]);
    ui.comboBoxHue->setCurrentIndex(hue);
    QScrollBar* const sliders[3] = {ui.pScrollBar_red, ui.pScrollBar_green, ui.pScrollBar_blue};
    for (int i = 0; i < 3; ++i) {
        // The sliders can be moved just for the custom temperature; a named one fixes their
        // values.
        sliders[i]->setEnabled(hue == ColourTemperature::kCustom);
        sliders[i]->setValue(values[i]);
    }
    showColourPercents();
}

void AcceptorSettingPanel::showColourPercents()
{
    ui.lineEdit_red->setText(ColourTemperature::percentText(ui.pScrollBar_red->value()));
    ui.lineEdit_green->setText(ColourTemperature::percentText(ui.pScrollBar_green->value()));
    ui.lineEdit_blue->setText(ColourTemperature::percentText(ui.pScrollBar_blue->value()));
}

void AcceptorSettingPanel::updateUnitBoxList(QList<RecvCardPosInoListInSend> list)
{
    // An empty list leaves the boxes that are already known untouched.
    if (list.isEmpty())
        return;
    if (workingMode() == WorkingRawEthernet) {
        LedScreenManager* raw = m_hub->getLedScreenManager();
        raw->setSendUnitBoxList(list);
        // The positions are worked out from the list just stored and the display reads them, so
        // these three steps keep this order.
        raw->updateCalculateScreenPosition();
        displayCoordinate(m_connectSetting->isDisplayConnect());
    } else if (LedScreenBase* base = screenBase()) {
        base->addUnitBoxInfoList(list);
    }
}

void AcceptorSettingPanel::displayCoordinate(bool state)
{
    PatternStage* stage = m_hub->getPatternStage();
    if (!state) {
        stage->closeBoxConnectWindow();
        return;
    }
    LedScreenBase* base = screenBase();
    const QList<UnitBoxPara*>* boxes = base ? base->getUniboxList() : nullptr;
    // With no boxes there is nothing to draw, and a window that is already open stays as it is.
    if (!boxes || boxes->isEmpty())
        return;
    QList<CardMessage> cards;
    for (const UnitBoxPara* box : *boxes) {
        CardMessage card;
        card.order = box->boxNum;
        card.left = box->boxStartX;
        card.top = box->boxStartY;
        // The right and bottom edges lie one past the last pixel: a box at 128 that is 64 wide
        // ends at 192.
        card.right = box->boxStartX + box->boxWidth;
        card.bottom = box->boxStartY + box->boxHeight;
        cards.append(card);
    }
    stage->openBoxConnectWindow(cards, QRect(base->getScreenPrintX(), base->getScreenPrintY(),
                                             base->getScreenPrintWidth(), base->getScreenPrintHeight()));
}

QSize AcceptorSettingPanel::getMaxLoadSize() const
{
    constexpr int kSmallest = 32;
    constexpr int kWithoutCards = 128;
    const int mode = workingMode();
    const QList<RecvCardPosInoListInSend>* lists = nullptr;
    if (mode == WorkingRawEthernet)
        lists = m_hub->getLedScreenManager()->getRecvCardPosInoListInSend();
    else if (mode == WorkingSendingCard || mode == WorkingPlayerBox || mode == WorkingPlayerBoxW1)
        lists = screenBase() ? screenBase()->getRecvCardPosInoListInSend() : nullptr;
    else
        return QSize(kSmallest, kSmallest);
    // Without a connection, or after a read-back or a file brought it, the current
    // record holds the size: shown greyed, and taken back into the record at a send.
    const bool noConnection = !lists || lists->isEmpty();
    if (noConnection || m_loadSizeFromRecord) {
        const UnitBoxPara* record = screenBase() ? screenBase()->getCurrentUnitboxPara() : nullptr;
        // A record with a zero width or height has no usable size. Without a connection 128 by 128
        // is then returned; with one, the cards are measured below.
        if (record && record->boxWidth != 0 && record->boxHeight != 0)
            return QSize(record->boxWidth, record->boxHeight);
        if (noConnection)
            return QSize(kWithoutCards, kWithoutCards);
    }
    QSize largest(kSmallest, kSmallest);
    for (const RecvCardPosInoListInSend& port : *lists) {
        // Width and height grow independently: cards of 64 by 128 and 128 by 32 give 128 by 128, a
        // size that no single card needs to have.
        for (const RecvCardPosInfo& card : port.recvCardList)
            largest = largest.expandedTo(QSize(card.width, card.height));
    }
    return largest;
}

void AcceptorSettingPanel::applyConnection()
{
    if (!m_connectSetting)
        return;
    // A custom load size is the operator's own, beside whatever cards there are.
    if (!m_connectSetting->isOperatorsConnection() && !ui.checkBox_CustomSize->isChecked())
        m_connectSetting->setUnitBoxSize(ui.editloadW->value(), ui.editloadH->value());
    m_connectSetting->applyConnectInfo();
}

// The W1 clocks allow fewer grey levels at 1/32 scan.
void AcceptorSettingPanel::refreshGrayLevelList()
{
    const QSignalBlocker quiet(ui.GrayLevelComboBox);
    const int previous = ui.GrayLevelComboBox->currentIndex();
    const int clock = w1ClockIndex();
    // A count of 0 or less leaves the list as it stands, so an unknown clock does not empty it. A
    // positive count must not exceed the entries of kGrayLevels.
    const int levels = GreyTiming::w1GreyLevelCount(clock, getScanLineCount() == 32);
    if (levels > 0) {
        ui.GrayLevelComboBox->clear();
        ui.GrayLevelComboBox->addItems(plainTexts(std::begin(kGrayLevels), std::begin(kGrayLevels) + levels));
    }
    // The old choice is kept if it still exists. With index 3 chosen and three levels left it
    // falls back to 0, which is 256. The signals are blocked, so this change does not run the
    // grey-level slot.
    ui.GrayLevelComboBox->setCurrentIndex(previous >= 0 && previous < ui.GrayLevelComboBox->count() ? previous : 0);
}

#include "moc_AcceptorSettingPanel.cpp"
