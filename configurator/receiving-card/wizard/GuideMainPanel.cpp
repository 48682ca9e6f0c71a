/*
 * Turns the operator's description of a module into a sized test area and a set-up record for the
 * cards. The constructor fills the page from the current record, and nextStep then does the work
 * in a fixed order: back up, size the boxes, check the geometry, open the test window, hand over
 * the set-up record. m_curPara points at the manager's own record, so the sizing edits it
 * directly, while the set-up values go into a separate copy. A refused attempt leaves the sizing
 * in place, and the backups survive it so that the original state is not lost.
 */
#include "GuideMainPanel.h"

#include "CentralHub.h"
#include "ColorOrderTable.h"
#include "ConfiguratorWidgetResources.h"
#include "GuideModuleLists.h"
#include "GuideStep.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "ParamSettingDisplayWindow.h"
#include "PatternStage.h"
#include "UnitBoxPara.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

constexpr int kLargestModuleSide = 255;
constexpr int kDefaultModuleSide = 32;
constexpr int kLargest138Option = 20;
constexpr int kFullColour = 0;
constexpr int kSingleColour = 1;
constexpr int kBlack = 3;

// The status colours the quick guide shows for a record's colour order (0 to 5,
// others as 0). For orders 1 and 2 this is not the colour step's table
// (ColorOrderTable): the two read each other's colours.
Step4ColorData quickGuideColours(int order)
{
    static constexpr Step4ColorData kColours[ColorOrderTable::kSequences] = {
        {{2, 1, 0, kBlack}}, {{1, 2, 0, kBlack}}, {{2, 0, 1, kBlack}},
        {{0, 2, 1, kBlack}}, {{0, 1, 2, kBlack}}, {{1, 0, 2, kBlack}}};
    return order >= 0 && order < ColorOrderTable::kSequences ? kColours[order] : kColours[0];
}

// The width or height a box of this size gets for the test, in module columns (or
// rows) of unit: 128 for a size outside 64 to 256, and a size that is no multiple
// of unit rounded down to one (two units when it is smaller than one).
int fitToModules(int size, int unit)
{
    // unit is used as a divisor and must not be zero.
    int fit = qMax(size, unit);
    if (size < 64 || size > 256)
        fit = 128;
    // The remainder is taken from the original size and this branch has the last word over the 128
    // above: with a unit of 32, a size of 100 gives 96, 300 gives 288 and 20 gives 64.
    if (size % unit != 0)
        fit = size < unit ? 2 * unit : size / unit * unit;
    return fit;
}

} // namespace

GuideMainPanel::GuideMainPanel(QWidget* parent, int guideKind)
    : QDialog(parent)
    , m_guideKind(guideKind)
    , m_hub(CentralHub::instance())
{
    ui.setupUi(this);
    initConfiguratorWidgetResources();
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    // The lists are filled before initFromPara, which selects entries by index; an empty combo box
    // would ignore the selection.
    initLists();
    initFromPara();
    initConnect();
    // Locks the dialog at the size the form has just given it.
    setFixedSize(size());
}

GuideMainPanel::~GuideMainPanel() = default;

bool GuideMainPanel::isW1() const
{
    return m_hub->getWorkingMode() == WorkingPlayerBoxW1;
}

// The result is dereferenced at once, so the hub must have a manager whenever this is called.
LedScreenBase& GuideMainPanel::screen() const
{
    return *m_hub->getLedScreenBase();
}

void GuideMainPanel::initLists()
{
    // Hidden fields still take part: describedModule divides by the value of sBox_RowPort, and
    // nextStep reads both check boxes.
    const QList<QWidget*> hidden{ui.label_RGB,    ui.comboBox_RGB, ui.label_5,
                                 ui.sBox_RowPort, ui.checkBox_2,   ui.checkBox_3};
    for (QWidget* widget : hidden)
        widget->hide();
    ui.comboBox_scan->addItems(GuideModuleLists::scanModes());
    // Entries go in without gaps or sorting because describedModule uses the selected index to
    // look up the same portTypes list.
    for (const GuideModuleLists::PortTypeEntry& entry : GuideModuleLists::portTypes())
        ui.comboBox_PortType->addItem(entry.comboText());
    ui.comboBox_RGB->addItems({tr("Red-Green-Blue"), tr("Red-Blue-Green"), tr("Green-Red-Blue"), tr("Blue-Red-Green"),
                               tr("Blue-Green-Red"), tr("Green-Blue-Red")});
}

void GuideMainPanel::initFromPara()
{
    const bool fullColour = screen().getScreenColorType() == kFullColour;
    ui.radioButtonFullColor->setChecked(fullColour);
    ui.radioButtonSingleColor->setChecked(!fullColour);
    // Without a record the page keeps the form's defaults, and nextStep returns early for the same
    // reason.
    m_curPara = screen().getCurrentUnitboxPara();
    if (!m_curPara)
        return;
    // Called by hand because setChecked does not emit clicked, the signal this slot is connected
    // to.
    slotScreenTypeChange();
    ui.comboBox_scan->setCurrentIndex(GuideModuleLists::scanModeOfModuleHeight(m_curPara->boxModuleHeight));
    // By value: the record is packed as on the wire, so its fields may sit unaligned.
    const auto sane = [](int32_t side) { return side < 1 || side > kLargestModuleSide ? kDefaultModuleSide : side; };
    // The corrected sides are written back to the record as well as shown: 0 or 300 becomes 32,
    // while 255 is kept.
    m_curPara->moduleWidth = sane(m_curPara->moduleWidth);
    m_curPara->moduleHeight = sane(m_curPara->moduleHeight);
    ui.sBox_Column->setValue(m_curPara->moduleWidth);
    ui.sBox_Row->setValue(m_curPara->moduleHeight);
    // An option the list does not hold would leave no item selected, and Next would send it as 255.
    const int option138 = m_curPara->moduleScanType;
    ui.comboBox_138->setCurrentIndex(option138 < ui.comboBox_138->count() ? option138 : 0);
    ui.checkBox_2->setChecked(m_curPara->oePolarity != 0);
    ui.checkBox_3->setChecked(m_curPara->screen_data_invert != 0);
    if (m_guideKind == Intelligent) {
        m_curPara->chipType = 0;
        ui.comboBox_RGB->setCurrentIndex(0);
    } else {
        // The colour order sits above the low four bits of chipType: 0x20 gives order 2. An order
        // beyond the six known sequences selects the first one.
        const int order = m_curPara->chipType >> 4;
        ui.comboBox_RGB->setCurrentIndex(order < ColorOrderTable::kSequences ? order : 0);
    }
}

void GuideMainPanel::initConnect()
{
    connect(ui.pushButton_2, &QPushButton::clicked, this, &GuideMainPanel::nextStep);
    connect(ui.pushButton_3, &QPushButton::clicked, this, &GuideMainPanel::close);
    connect(ui.radioButtonSingleColor, &QRadioButton::clicked, this, &GuideMainPanel::slotScreenTypeChange);
    connect(ui.radioButtonFullColor, &QRadioButton::clicked, this, &GuideMainPanel::slotScreenTypeChange);
    connect(ui.comboBox_138, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GuideMainPanel::slot138Changed);
    // Queued, so the step starts from the event loop after nextStep has returned. A direct call
    // would run the step inside the emit, before nextStep hands over the set-up record.
    connect(this, &GuideMainPanel::signalGuidSetIndex, this, &GuideMainPanel::slotGuidSetIndex, Qt::QueuedConnection);
}

void GuideMainPanel::slotScreenTypeChange()
{
    // Replaces whatever port type was selected, even when the operator clicks the button that is
    // already checked, since that emits clicked too.
    ui.comboBox_PortType->setCurrentIndex(ui.radioButtonFullColor->isChecked()
                                              ? GuideModuleLists::kFirstFullColourPort
                                              : GuideModuleLists::kFirstSingleColourPort);
}

void GuideMainPanel::slot138Changed(int) {}

UnitBoxPara* GuideMainPanel::targetBox(const QList<UnitBoxPara*>& boxes) const
{
    if (isW1())
        for (UnitBoxPara* box : boxes)
            if (MediaCrate::w1Identifier(*box) == m_recvCardId)
                return box;
    return nullptr;
}

void GuideMainPanel::backUp(const QList<UnitBoxPara*>& boxes, const UnitBoxPara* target)
{
    // Copies are appended in list order, which restoreBoxes relies on, so nextStep empties the
    // list before a fresh backup. With no target in W1 mode, only the current record is backed up.
    if (!isW1()) {
        for (const UnitBoxPara* box : boxes)
            m_backupBoxes.append(*box);
    } else if (target) {
        m_backupBoxes.append(*target);
    }
    m_backupPara = *m_curPara;
}

void GuideMainPanel::restoreBoxes(QList<UnitBoxPara*>& boxes) const
{
    if (!isW1()) {
        // Boxes are paired with their backups by position, so nothing is restored when the counts
        // differ.
        if (m_backupBoxes.size() == boxes.size())
            for (int i = 0; i < boxes.size(); ++i)
                *boxes[i] = m_backupBoxes[i];
        return;
    }
    // The list is empty when no box matched the card at backup time.
    if (m_backupBoxes.isEmpty())
        return;
    // The box is found again by its identifier, so its position in the list may have changed since
    // the backup.
    const QString id = MediaCrate::w1Identifier(m_backupBoxes.first());
    for (UnitBoxPara* box : qAsConst(boxes)) {
        if (MediaCrate::w1Identifier(*box) == id) {
            *box = m_backupBoxes.first();
            return;
        }
    }
}

GuideMainPanel::Module GuideMainPanel::describedModule() const
{
    Module module;
    module.columns = ui.sBox_Column->value();
    module.rows = ui.sBox_Row->value();
    // Integer division by the hidden spin box, whose value must not be zero: 32 rows with a value
    // of 2 give 16.
    module.rowsPerPort = module.rows / ui.sBox_RowPort->value();
    module.channels = GuideModuleLists::portTypes().at(ui.comboBox_PortType->currentIndex()).channelCount;
    const int option138 = ui.comboBox_138->currentIndex();
    module.option138 = option138 > kLargest138Option ? 0 : option138;
    // The first entry counts as 1 without reading its text; the others get their count from the
    // text.
    module.scanCount =
        ui.comboBox_scan->currentIndex() == 0 ? 1 : GuideModuleLists::scanCountOf(ui.comboBox_scan->currentText());
    return module;
}

int GuideMainPanel::sizeBoxesForTest(QList<UnitBoxPara*>& boxes, UnitBoxPara* target, const Module& module)
{
    const int scanTextCount = GuideModuleLists::scanCountOf(ui.comboBox_scan->currentText());
    // The current record holds the scan count less one, so a count of 8 is stored as 7. A text
    // that yields 0 leaves the old value alone.
    if (scanTextCount != 0)
        m_curPara->boxModuleHeight = uint8_t(scanTextCount - 1);
    m_curPara->boxStartX = 0;
    m_curPara->boxStartY = 0;
    const bool w1 = isW1();
    int width = m_curPara->boxWidth;
    const int height = m_curPara->boxHeight < 16 || m_curPara->boxHeight > 768 ? 128 : m_curPara->boxHeight;
    // An out-of-range width falls back to 256 instead of the nearest limit: 600 is kept in W1 mode
    // but becomes 256 in the others.
    if (width < 32 || width > (w1 ? 640 : 512))
        width = 256;
    m_curPara->boxWidth = uint16_t(width);
    m_curPara->boxHeight = uint16_t(height);

    const auto fit = [&module, width, height](UnitBoxPara& box) {
        box.boxStartX = 0;
        box.boxStartY = 0;
        box.boxWidth = uint16_t(fitToModules(width, module.columns));
        box.boxHeight = uint16_t(fitToModules(height, module.rowsPerPort));
    };
    if (w1) {
        m_curPara->clkFrequency = kW1ClockFrequency;
        m_curPara->grayLevel = 0;
        if (target)
            fit(*target);
    } else {
        for (UnitBoxPara* box : qAsConst(boxes))
            fit(*box);
        fit(*m_curPara);
    }
    // This is the width before fitting to modules. Outside W1 mode the record may hold a smaller
    // one: for 100 with 32 columns, the record gets 96 and the caller 100.
    return width;
}

void GuideMainPanel::openTestWindow(const Module& module, int testWidth, int screenWidth, int lines)
{
    LedScreenBase& manager = screen();
    PatternStage* pattern = m_hub->getPatternStage();
    // The window must be opened before it is fetched below; the fetched pointer may be null, so
    // each use is guarded.
    pattern->openParamSettingWindow(QRect(0, 0, testWidth, m_curPara->boxHeight));
    ParamSettingDisplayWindow* window = pattern->getParaSettingWindow();
    if (window)
        window->setWorkingMode(m_hub->getWorkingMode());
    manager.setParaSettingTestState(testWidth, m_curPara->boxHeight, 1);
    if (window) {
        window->setUnitBoxPara(manager.getCurrentUnitboxPara());
        window->setColumnWidth(module.columns);
        window->setFactScreenWidth(screenWidth);
        window->setBrokeLineCount(lines);
    }
    // Outside the guard, so the manager learns the line count even without a window.
    manager.setBrokeLineCount(lines);
}

UnitBoxPara GuideMainPanel::setUpRecord(const Module& module, bool dataInverted, bool oeHigh,
                                        const Step4ColorData& colours) const
{
    // Works on a copy, so the set-up values below leave the current record untouched.
    UnitBoxPara record = *m_curPara;
    record.moduleScanType = uint8_t(module.option138);
    record.boxModuleHeight = uint8_t(module.scanCount);
    record.screen_data_invert = dataInverted ? 1 : 0;
    record.oePolarity = oeHigh ? 1 : 0;
    record.moduleWidth = module.columns;
    record.moduleHeight = module.rowsPerPort;
    record.screen_brightness = 30;
    record.mRedCali = record.mGreenCali = record.mBlueCali = 255;
    record.redGamma = record.greenGamma = record.blueGamma = 10;
    record.grayLevel = 11;
    record.boxPhonyType = UnitBoxPara::kNoBoxPhonyType;
    record.DisplayColor1 = colours.color[0];
    record.DisplayColor2 = colours.color[1];
    record.DisplayColor3 = colours.color[2];
    record.DisplayColor4 = colours.color[3];
    record.led_driver = 0;
    record.clk_high_start = 2;
    record.clk_high_end = 4;
    record.str_interval = 20;
    record.str_high_end = 14;
    record.str_high_start = 8;
    record.sr_clk_end = 14;
    record.sr_clk_start = 8;
    record.GCLK_division = 8;
    record.refresh_rate = 0;
    record.Nclk = 0;
    record.work_mode_reg7 = 0;
    record.oe_extra = 0;
    // Must follow the general values, because it replaces the maxima of 255 and the gray level of
    // 11 set above.
    if (isW1()) {
        // The W1 cards take the module description in the colour maxima.
        record.mRedCali = uint8_t(module.columns);
        record.mGreenCali = uint8_t(module.rows);
        record.mBlueCali = uint8_t(module.channels);
        record.clkFrequency = kW1ClockFrequency;
        record.grayLevel = 0;
    }
    return record;
}

void GuideMainPanel::nextStep()
{
    // A set-up this page refused left the record and the boxes changed: the
    // backups taken before it still hold what the wizard must restore.
    if (!m_setUpRefused)
        m_backupBoxes.clear();
    LedScreenBase& manager = screen();
    QList<UnitBoxPara*>* boxes = manager.getUniboxList();
    if (!m_curPara || !boxes || boxes->isEmpty())
        return;
    const bool w1 = isW1();
    if (w1 && m_recvCardId.isEmpty())
        return;
    UnitBoxPara* target = targetBox(*boxes);
    if (!m_setUpRefused)
        backUp(*boxes, target);

    const Module module = describedModule();
    // Has to come after backUp, since it overwrites the sizes and positions in place.
    int width = sizeBoxesForTest(*boxes, target, module);
    bool dataInverted = ui.checkBox_3->isChecked();
    bool oeHigh = ui.checkBox_2->isChecked();
    manager.setScreenColorType(ui.radioButtonFullColor->isChecked() ? kFullColour : kSingleColour);
    // A single-colour 1/4 module of 32 columns on one data group shows 64 columns of the screen.
    if (module.scanCount == 4 && module.channels == 1 && module.columns == 32 && width > 64
        && ui.radioButtonSingleColor->isChecked())
        width = 64;
    manager.setBoxChannel(module.channels);
    qDebug() << "alleyway:" << module.channels;

    // Uses the box width that sizeBoxesForTest has just set. With 32 rows, a scan count of 8, 2
    // channels and a width of 256, this is 32 / 8 / 2 * 256 = 512.
    const int portWidth = module.rowsPerPort / module.scanCount / module.channels * m_curPara->boxWidth;
    const int lines = module.rowsPerPort / module.channels / module.scanCount;
    // Integer division gives 0 when the rows cannot fill one line per channel: 16 rows, 2 channels
    // and a scan count of 16 give 16 / 2 / 16 = 0. An accepted set-up resets the flag, so the next
    // press takes new backups.
    m_setUpRefused = lines == 0;
    if (m_setUpRefused) {
        m_hub->dialogs().information(nullptr, tr("Zerur"),
                                     tr("The width of the box body or highly inappropriate input!"));
        return;
    }
    openTestWindow(module, w1 ? portWidth : m_curPara->boxWidth, w1 ? portWidth : width, lines);

    Step4ColorData colours{{2, 1, 0, kBlack}};
    if (m_guideKind == Intelligent) {
        // The intelligent guide starts from fixed polarities and colours, whatever the check boxes
        // say.
        oeHigh = true;
        dataInverted = false;
        emit signalGuidSetIndex(DataPolarity);
    } else {
        // The quick guide takes the colours from the record's own order, not from the hidden combo
        // box.
        colours = quickGuideColours(m_curPara->chipType >> 4);
        emit signalGuidSetIndex(Tracing);
    }
    UnitBoxPara record = setUpRecord(module, dataInverted, oeHigh, colours);
    manager.setCurrentUnitboxPara(&record, SendSelectMode::none());
    manager.setUnitBoxSamePara(GuideStep::SetUpStart);
}

#include "moc_GuideMainPanel.cpp"
