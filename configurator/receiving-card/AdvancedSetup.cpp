/*
 * Shows a record's clock window, strobe window, break time, driver chip and output mode on
 * controls and two plots, and writes changes straight back. A slider move passes through its slot
 * into takeWindowEnd, which stores the window, and then into updateClockPlot or updateLockPlot,
 * which samples the wave, resets the controls with their signals blocked and redraws.
 * updateLockPlot also sets the range of the break slider, so it must run before updateBreakPlot,
 * which stores the break time as that slider limits it.
 */
#include "AdvancedSetup.h"

#include "DriverTiming.h"
#include "MyComboBox.h"
#include "UnitBoxPara.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <array>

#include <qcustomplot.h>

namespace {

constexpr double kClockSampleStep = 0.01;
constexpr double kStrobeSampleStep = 0.1;
constexpr double kStrobePlotHeight = 1.2;
constexpr double kClockPlotHeight = 1.0;
// These widths hold until a record is bound; from then on the axes follow the clock cycle and the
// latch width.
constexpr int kFirstClockPlotWidth = 7;
constexpr int kFirstStrobePlotWidth = 255;

// Bits 0 to 6 of the output mode hold the expansion code, bit 7 the right mirror.
constexpr uchar kMirrorBit = 0x80;
constexpr uchar kCodeBits = 0x7F;
// The output codes by their place in "Expand output:".
constexpr std::array<uchar, 8> kOutputCodes = {1, 2, 3, 4, 6, 8, 12, 16};
constexpr uchar kDefaultOutputCode = 1;

// Place 5 gives code 8. An empty list reports place -1, which falls back to code 1 instead of
// reading outside the array.
uchar outputCodeAt(int position)
{
    return position >= 0 && position < int(kOutputCodes.size()) ? kOutputCodes[position] : kDefaultOutputCode;
}

// Unknown codes show as the first place.
int outputPositionOf(uchar code)
{
    const auto* found = std::find(kOutputCodes.begin(), kOutputCodes.end(), code);
    return found == kOutputCodes.end() ? 0 : int(found - kOutputCodes.begin());
}

// One period of a square wave over [0, length]: high on [start, end].
void sampleWindow(QVector<double>& keys, QVector<double>& values, int start, int end, int length, double step)
{
    keys.clear();
    values.clear();
    for (double x = 0; x <= length; x += step) {
        keys.append(x);
        // With start 1, end 3 and length 7 the wave rises at 1, falls after 3 and stays low up to
        // 7.
        values.append(start <= x && x <= end ? 1 : 0);
    }
}

// The moved slider's value goes to its end of the window, and store takes both
// ends; false, with nothing stored, while the start slider stands past the end
// slider. By value: the record is packed as on the wire, so its fields may sit
// unaligned.
template <typename Field, typename Store>
bool takeWindowEnd(const QObject* moved, const QSlider* startSlider, const QSlider* endSlider, int value,
                   Field start, Field end, Store store)
{
    // The moved slider already stands at its new value here, so this compares the window as it
    // would become; equal ends pass.
    if (startSlider->value() > endSlider->value())
        return false;
    if (moved == startSlider)
        start = Field(value);
    else if (moved == endSlider)
        end = Field(value);
    store(start, end);
    return true;
}

void showFraction(QLabel* label, int value, int whole)
{
    label->setText(QString::number(value) + QLatin1Char('/') + QString::number(whole));
}

void showOnSlider(QSlider* slider, QLabel* label, int whole, int value)
{
    // The range must come first: a slider still at Qt's default maximum of 99 would cut a value of
    // 211 to 99.
    slider->setRange(0, whole);
    slider->setValue(value);
    showFraction(label, value, whole);
}

// Both ends of a window on their sliders and labels; the sliders stay quiet.
void showWindow(QSlider* startSlider, QLabel* startLabel, QSlider* endSlider, QLabel* endLabel, int start, int end,
                int whole)
{
    // Unblocked, setting the first slider would call the window's slot while the second still
    // shows its old value, and a half-updated window could reach the record.
    const QSignalBlocker quietStart(startSlider);
    const QSignalBlocker quietEnd(endSlider);
    showOnSlider(startSlider, startLabel, whole, start);
    showOnSlider(endSlider, endLabel, whole, end);
}

// The window's square wave over the plot's new width.
void drawWindow(QCustomPlot* plot, int whole, const QVector<double>& keys, const QVector<double>& values)
{
    plot->xAxis->setRange(0, whole);
    plot->graph(0)->setData(keys, values);
    plot->replot();
}

void setUpAxes(QCustomPlot* plot, int width, double height)
{
    plot->xAxis->setRange(0, width);
    plot->yAxis->setRange(0, height);
    plot->yAxis->setTicks(false);
}

QCPGraph* stepGraph(QCustomPlot* plot, const QString& name, const QColor& colour)
{
    QCPGraph* graph = plot->addGraph();
    graph->setName(name);
    graph->setLineStyle(QCPGraph::lsStepCenter);
    graph->setPen(QPen(colour));
    return graph;
}

} // namespace

// Connecting comes last, so choosing the first chip while the plots are set up does not reach the
// slots.
AdvancedSetup::AdvancedSetup(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setUpPlots();
    connectControls();
}

AdvancedSetup::~AdvancedSetup() = default;

// The order of addGraph calls fixes the indexes used later: on the strobe plot the square wave is
// graph 0, which drawWindow fills, and the break line is graph 1, which updateBreakPlot fills.
void AdvancedSetup::setUpPlots()
{
    setUpAxes(ui.clock_plot, kFirstClockPlotWidth, kClockPlotHeight);
    stepGraph(ui.clock_plot, QStringLiteral("clock_plot"), Qt::blue)->setData(m_clockKeys, m_clockValues);

    QCustomPlot* lock = ui.lock_plot;
    setUpAxes(lock, kFirstStrobePlotWidth, kStrobePlotHeight);
    stepGraph(lock, QStringLiteral("lock_plot"), Qt::red)->setData(m_lockKeys, m_lockValues);
    QCPGraph* breakLine = lock->addGraph();
    breakLine->setName(QStringLiteral("phase_break_line"));
    // Impulses draw each point as a vertical stroke down to zero, so points sharing one key make
    // an upright line.
    breakLine->setLineStyle(QCPGraph::lsImpulse);
    breakLine->setPen(QPen(QColor(255, 170, 100, 255), 2, Qt::DotLine));
    breakLine->setData(m_breakKeys, m_breakValues);

    auto* breakText = new QCPItemText(lock);
    // Placed by a ratio of the axis rectangle, the text stays in the top right corner whatever the
    // latch width. The arrow hangs from it, and its tip is in plot coordinates so that it can
    // follow the break time.
    breakText->position->setType(QCPItemPosition::ptAxisRectRatio);
    breakText->position->setCoords(0.99, 0);
    breakText->setPositionAlignment(Qt::AlignTop | Qt::AlignRight);
    breakText->setText(tr("Break time"));
    breakText->setFont(QFont(font().family(), 8));
    breakText->setPen(QPen(Qt::black));
    m_breakArrow = new QCPItemLine(lock);
    m_breakArrow->start->setParentAnchor(breakText->bottom);
    m_breakArrow->end->setCoords(4, 0);
    m_breakArrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));

    ui.comboBox_driverChip->setCurrentIndex(0);
    ui.clock_plot->replot();
    lock->replot();
}

void AdvancedSetup::connectControls()
{
    const auto sliderMoved = &QSlider::valueChanged;
    connect(ui.btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.btnCancel, &QPushButton::clicked, this, &QDialog::close);
    // Both ends of a window share one slot, which tells them apart by sender().
    connect(ui.slider_start_clk, sliderMoved, this, &AdvancedSetup::slotClockValueChanged);
    connect(ui.slider_end_clk, sliderMoved, this, &AdvancedSetup::slotClockValueChanged);
    connect(ui.spinBox_lockWidth, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AdvancedSetup::slotLockWidthChanged);
    connect(ui.slider_start_lock, sliderMoved, this, &AdvancedSetup::slotLockValueChanged);
    connect(ui.slider_end_lock, sliderMoved, this, &AdvancedSetup::slotLockValueChanged);
    connect(ui.slider_break_time, sliderMoved, this, &AdvancedSetup::slotBreakTimeChanged);
    connect(ui.cBoxPut, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AdvancedSetup::slotBisectChanged);
    connect(ui.comboBox_driverChip, &MyComboBox::currDriverChipVal, this, &AdvancedSetup::slotSelectDriverChipVal);
    connect(ui.checkBox_RightMirror, &QCheckBox::stateChanged, this, &AdvancedSetup::slotBisectMirrorChanged);
}

void AdvancedSetup::setAdvanceValue(UnitBoxPara* record)
{
    // Bound before any control moves, because the slots triggered below write into m_record and
    // would otherwise change the previously bound record. Null unbinds, and the slots then do
    // nothing.
    m_record = record;
    if (!record)
        return;
    // The controls' own slots write back what they show.
    ui.checkBox_RightMirror->setChecked(record->screen_output_mode & kMirrorBit);
    // The mirror box has to be set before this list: slotBisectChanged rebuilds the whole byte and
    // takes the mirror bit from the box. Mode 0x88 checks the box, selects place 5 for code 8 and
    // is written back as 0x88.
    ui.cBoxPut->setCurrentIndex(outputPositionOf(record->screen_output_mode & kCodeBits));
    updateClockPlot();
    checkLockValue();
    ui.comboBox_driverChip->setCurrentChipVal(record->led_driver);
}

void AdvancedSetup::slotClockValueChanged(int value)
{
    if (m_record
        && takeWindowEnd(sender(), ui.slider_start_clk, ui.slider_end_clk, value, m_record->clk_high_start,
                         m_record->clk_high_end, [this](auto start, auto end) {
                             m_record->clk_high_start = start;
                             m_record->clk_high_end = end;
                         }))
        updateClockPlot();
}

// The new width reaches the break slider's range first, and updateBreakPlot then cuts the break
// time to it: with a break time of 15, a width of 10 leaves 10 in the record.
void AdvancedSetup::slotLockWidthChanged(int value)
{
    if (!m_record)
        return;
    m_record->str_interval = value;
    updateLockPlot(m_record->str_high_start, m_record->str_high_end, m_record->str_interval);
    updateBreakPlot(m_record->screen_line_change_time);
}

// Unlike the clock window, the strobe window is not fitted again after a move; the slider range
// and the order check in takeWindowEnd limit it.
void AdvancedSetup::slotLockValueChanged(int value)
{
    if (m_record
        && takeWindowEnd(sender(), ui.slider_start_lock, ui.slider_end_lock, value, m_record->str_high_start,
                         m_record->str_high_end, [this](auto start, auto end) {
                             m_record->str_high_start = start;
                             m_record->str_high_end = end;
                         }))
        updateLockPlot(m_record->str_high_start, m_record->str_high_end, m_record->str_interval);
}

// Nothing is stored here, since updateBreakPlot writes the record itself.
void AdvancedSetup::slotBreakTimeChanged(int value)
{
    if (m_record)
        updateBreakPlot(value);
}

void AdvancedSetup::slotBisectChanged(int position)
{
    if (!m_record)
        return;
    const uchar mirror = ui.checkBox_RightMirror->isChecked() ? kMirrorBit : 0;
    m_record->screen_output_mode = outputCodeAt(position) | mirror;
}

void AdvancedSetup::slotSelectDriverChipVal(uchar val)
{
    if (m_record)
        m_record->led_driver = val;
}

void AdvancedSetup::slotBisectMirrorChanged(int state)
{
    if (!m_record)
        return;
    // The code comes from the record rather than the list, so only bit 7 changes: 0x06 becomes
    // 0x86 and back.
    const uchar code = m_record->screen_output_mode & kCodeBits;
    m_record->screen_output_mode = state != Qt::Unchecked ? code | kMirrorBit : code;
}

void AdvancedSetup::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
}

// Fits the clock values and stores the result before drawing, so the record, sliders and plot
// agree. The record holds a code for the cycle, and cycleOf turns it into the length used for the
// slider range and axis.
void AdvancedSetup::updateClockPlot()
{
    if (!m_record)
        return;
    const DriverTiming::ClockWindow window =
        DriverTiming::fitClockWindow({m_record->clkFrequency, m_record->clk_high_start, m_record->clk_high_end});
    m_record->clkFrequency = window.code;
    m_record->clk_high_start = window.start;
    m_record->clk_high_end = window.end;
    const int cycle = DriverTiming::cycleOf(window.code);

    sampleWindow(m_clockKeys, m_clockValues, window.start, window.end, cycle, kClockSampleStep);
    showWindow(ui.slider_start_clk, ui.label_s_clock, ui.slider_end_clk, ui.label_e_clock, window.start, window.end,
               cycle);
    drawWindow(ui.clock_plot, cycle, m_clockKeys, m_clockValues);
}

// Runs when a record is bound; later strobe changes go directly to the two update methods.
void AdvancedSetup::checkLockValue()
{
    if (!m_record)
        return;
    const DriverTiming::StrobeTiming timing = DriverTiming::fitStrobeTiming(
        {m_record->str_interval, m_record->str_high_start, m_record->str_high_end, m_record->screen_line_change_time});
    m_record->str_high_start = timing.start;
    m_record->str_high_end = timing.end;
    m_record->str_interval = timing.width;
    m_record->screen_line_change_time = timing.breakTime;
    updateLockPlot(timing.start, timing.end, timing.width);
    updateBreakPlot(timing.breakTime);
}

void AdvancedSetup::updateLockPlot(int start, int end, int width)
{
    sampleWindow(m_lockKeys, m_lockValues, start, end, width, kStrobeSampleStep);
    showWindow(ui.slider_start_lock, ui.label_s_lock, ui.slider_end_lock, ui.label_e_lock, start, end, width);
    {
        // A smaller range moves the break slider, and a new width changes the spin box. Their
        // signals would re-enter slotBreakTimeChanged and slotLockWidthChanged in the middle of
        // this update.
        const QSignalBlocker quietBreak(ui.slider_break_time);
        const QSignalBlocker quietWidth(ui.spinBox_lockWidth);
        ui.slider_break_time->setRange(0, width);
        ui.spinBox_lockWidth->setValue(width);
    }
    drawWindow(ui.lock_plot, width, m_lockKeys, m_lockValues);
}

void AdvancedSetup::updateBreakPlot(int breakTime)
{
    m_breakKeys.clear();
    m_breakValues.clear();
    // The points share one key and climb to the top of the plot, which the impulse style turns
    // into the break line.
    for (double y = 0; y <= kStrobePlotHeight; y += kStrobeSampleStep) {
        m_breakKeys.append(breakTime);
        m_breakValues.append(y);
    }
    {
        // Without this, a value cut by the slider would call this method again through
        // slotBreakTimeChanged.
        const QSignalBlocker quiet(ui.slider_break_time);
        ui.slider_break_time->setValue(breakTime);
        // The label shows what was asked for, the slider what fits.
        showFraction(ui.label_break, breakTime, ui.slider_break_time->maximum());
    }
    ui.lock_plot->graph(1)->setData(m_breakKeys, m_breakValues);
    m_breakArrow->end->setCoords(breakTime, 0);
    ui.lock_plot->replot();
    // Reading the slider back, not breakTime, keeps the stored value between 0 and the latch
    // width.
    if (m_record)
        m_record->screen_line_change_time = ui.slider_break_time->value();
}

#include "moc_AdvancedSetup.cpp"
