/*
 * Builds the bar's widgets in code and turns clicks into signals, with no calls into the player.
 * Two things come back in from outside: the play state through changePlayStatus, which decides
 * what the pause button emits, and the clock text through slotUpdataLCDTime. Both the stored text
 * and the display are written in showTime, so a pause can hand on exactly the time that is on
 * view. The record slots and the blink timer keep their own flags, apart from the play state.
 * setupUi has to run before anything touches ui, since the Form's pointers are null until then.
 */
#include "controlPlayWidget.h"

#include "ShellResources.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLCDNumber>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Eight characters, colons included, which is the digit count setupUi gives the clock.
const char* const kZeroTime = "00:00:00";

// The button belongs to the bar through its parent, so nobody deletes it by hand. It is not placed
// here: the caller adds it to a layout cell.
QToolButton* toolButton(QWidget* bar, const char* name, const char* icon, const char* styleSheet)
{
    auto* button = new QToolButton(bar);
    // The object name is what style sheet selectors and findChild match on, so renaming one can
    // silently detach a style.
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QLatin1String(styleSheet));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(30, 30));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    return button;
}

QPushButton* pushButton(QWidget* parent, const char* name, const char* styleSheet)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QLatin1String(styleSheet));
    return button;
}

// A narrow column of two buttons, without spacing or margins.
QWidget* buttonPair(QWidget* bar, const char* name, const char* layoutName)
{
    auto* pair = new QWidget(bar);
    pair->setObjectName(QLatin1String(name));
    pair->setMaximumWidth(30);
    // Constructing the layout with pair as its parent also installs it on pair. That is why
    // setupUi can add the two buttons later through widget->layout() without keeping a layout
    // pointer.
    auto* layout = new QVBoxLayout(pair);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return pair;
}

} // namespace

void controlPlayWidget::Form::setupUi(QWidget* bar)
{
    bar->setObjectName(QStringLiteral("controlPlayWidget"));
    bar->resize(800, 69);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->setAutoFillBackground(false);
    bar->setStyleSheet(QStringLiteral("QToolButton{border:0;}"));
    // Everything sits in row 0 of this grid. Columns 0 to 4 hold the play buttons, 6 the clock, 8,
    // 10 and 12 the settings pair, the display button and the show pair; 5 and 7 are stretch, and
    // 9 and 11 stay empty.
    mainLayout = new QGridLayout(bar);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));

    toolButton_play = toolButton(bar, "toolButton_play", ":/main_page/images/play.png", "");
    toolButton_previous = toolButton(bar, "toolButton_previous", ":/main_page/images/previous.png",
        "hover:{background-image: url(:/LedSoft/images/Navigator_BackgroundOn.png)};");
    toolButton_next = toolButton(bar, "toolButton_next", ":/main_page/images/next.png",
        "pressed:{background-image: url(:/LedSoft/images/Navigator_BackgroundOn.png)};");
    // The icons go by what a click does, not by the member's name: this button is connected to
    // slotAllScreenStop and so shows stop.png, while toolButton_stop shows pause.png.
    toolButton_pause = toolButton(bar, "toolButton_pause", ":/main_page/images/stop.png",
        "pressed background-image: url(:/LedSoft/images/Navigator_BackgroundOn.png);");
    toolButton_stop = toolButton(bar, "toolButton_stop", ":/main_page/images/pause.png",
        "hover pressed background-image: url(:/LedSoft/images/Navigator_BackgroundOn.png);");
    mainLayout->addWidget(toolButton_play, 0, 0);
    mainLayout->addWidget(toolButton_previous, 0, 1);
    mainLayout->addWidget(toolButton_next, 0, 2);
    mainLayout->addWidget(toolButton_pause, 0, 3);
    mainLayout->addWidget(toolButton_stop, 0, 4);
    // This expanding spacer and its twin in column 7 take up spare width on both sides of the
    // clock, keeping it apart from the buttons when the bar is stretched.
    mainLayout->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);

    widget_LCD = new QWidget(bar);
    widget_LCD->setObjectName(QStringLiteral("widget_LCD"));
    widget_LCD->setMaximumHeight(40);
    // The main window's play area draws its frame.
    widget_LCD->setAttribute(Qt::WA_StyledBackground);
    auto* lcdLayout = new QGridLayout(widget_LCD);
    lcdLayout->setObjectName(QStringLiteral("gridLayout_2"));
    lcdLayout->setSpacing(0);
    lcdLayout->setContentsMargins(0, 0, 0, 0);
    label_LCD = new QLCDNumber(widget_LCD);
    label_LCD->setObjectName(QStringLiteral("label_LCD"));
    label_LCD->setMaximumHeight(25);
    label_LCD->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // One place for each character of "00:00:00": the colons take a place too, so six would not
    // do.
    label_LCD->setDigitCount(8);
    label_LCD->setMode(QLCDNumber::Dec);
    label_LCD->setSegmentStyle(QLCDNumber::Flat);
    label_LCD->setFrameShape(QFrame::NoFrame);
    label_LCD->setFocusPolicy(Qt::NoFocus);
    label_LCD->setLayoutDirection(Qt::RightToLeft);
    label_LCD->setFont(QFont(QStringLiteral("Arial"), 6));
    label_LCD->setStyleSheet(QStringLiteral("font: 6pt \"Arial\";\ncolor:white;"));
    lcdLayout->addWidget(label_LCD, 0, 0);
    mainLayout->addWidget(widget_LCD, 0, 6);
    mainLayout->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 7);

    widget_setting = buttonPair(bar, "widget_setting", "verticalLayout");
    pBtn_setting = pushButton(widget_setting, "pBtn_setting", "image: url(:/main_page/images/settings.png);");
    pBtn_lock = pushButton(widget_setting, "pBtn_lock", "image: url(:/main_page/images/lock.png);");
    widget_setting->layout()->addWidget(pBtn_setting);
    widget_setting->layout()->addWidget(pBtn_lock);
    mainLayout->addWidget(widget_setting, 0, 8);

    toolButton_screenDisplay = toolButton(bar, "toolButton_screenDisplay", ":/main_page/images/monitor-icon.png",
                                          "image: url(:/main_page/images/monitor-icon.png);");
    toolButton_screenDisplay->setCheckable(false);
    mainLayout->addWidget(toolButton_screenDisplay, 0, 10);

    widget_show = buttonPair(bar, "widget_show", "verticalLayout_2");
    pBtn_min = pushButton(widget_show, "pBtn_min", "image: url(:/main_page/images/hide_2.png);");
    pBtn_min->setMaximumHeight(12);
    pBtn_showAttr = pushButton(widget_show, "pBtn_showAttr", "image: url(:/main_page/images/hide.png);");
    widget_show->layout()->addWidget(pBtn_min);
    widget_show->layout()->addWidget(pBtn_showAttr);
    mainLayout->addWidget(widget_show, 0, 12);

    // Has to come last, because retranslateUi dereferences the buttons created above.
    retranslateUi(bar);
}

// Sets texts only, so it can be run again at any time after setupUi. The tool buttons are
// icon-only and do not show the text they are given.
void controlPlayWidget::Form::retranslateUi(QWidget* bar)
{
    const QString dots = QCoreApplication::translate("controlPlayWidget", "...");
    bar->setWindowTitle(QCoreApplication::translate("controlPlayWidget", "Form"));
    toolButton_play->setText(QString());
    toolButton_screenDisplay->setText(QString());
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             toolButton_previous, toolButton_next, toolButton_pause, toolButton_stop, pBtn_setting, pBtn_lock,
             pBtn_min, pBtn_showAttr})
        button->setText(dots);
}

controlPlayWidget::controlPlayWidget(QWidget* parent) : QWidget(parent)
{
    // Comes before setupUi, which refers to its icons by ":/" resource paths.
    ensureShellResources();
    ui.setupUi(this);
    // Fills m_timeText as well as the display, so timeText() has a valid clock before the first
    // update arrives.
    showTime(QLatin1String(kZeroTime));
    // Both pairs are built and stay in the layout, but hidden. Their members remain valid
    // pointers, and the connections below work as soon as a pair is shown.
    ui.widget_show->hide();
    ui.widget_setting->hide();

    connect(ui.toolButton_play, &QToolButton::clicked, this, &controlPlayWidget::slotAllPlayClicked);
    connect(ui.toolButton_previous, &QToolButton::clicked, this, &controlPlayWidget::slotPreFragmentPlay);
    // The crossed names matter here: toolButton_stop goes to the pause slot and toolButton_pause,
    // two lines below, to the stop slot. Matching them up by name would swap the two buttons for
    // the user.
    connect(ui.toolButton_stop, &QToolButton::clicked, this, &controlPlayWidget::slotPauseWindows);
    connect(ui.toolButton_next, &QToolButton::clicked, this, &controlPlayWidget::slotNextFragmentPlay);
    connect(ui.toolButton_pause, &QToolButton::clicked, this, &controlPlayWidget::slotAllScreenStop);
    connect(ui.toolButton_screenDisplay, &QToolButton::clicked, this, &controlPlayWidget::slotAllScreenVisible);
    connect(ui.pBtn_showAttr, &QPushButton::clicked, this, &controlPlayWidget::slotControlBtnClicked);
    connect(ui.pBtn_min, &QPushButton::clicked, this, &controlPlayWidget::slotControlBtnClicked);
}

void controlPlayWidget::showTime(const QString& text)
{
    // Keeps a copy because slotPauseWindows and timeText() need the text back. Writing the display
    // elsewhere would let the two drift apart.
    m_timeText = text;
    ui.label_LCD->display(text);
}

void controlPlayWidget::slotAllPlayClicked()
{
    emit allPlaySignal();
}

void controlPlayWidget::slotPreFragmentPlay()
{
    emit prevActPlaySignal();
}

void controlPlayWidget::slotNextFragmentPlay()
{
    emit nextActPlaySignal();
}

void controlPlayWidget::slotAllScreenVisible()
{
    emit allScreenVisibleSignal();
}

void controlPlayWidget::slotAllScreenStop()
{
    // The clock is zeroed before the signals go out, so a receiver that reads timeText() already
    // finds "00:00:00". m_playStatus is left alone: it changes when changePlayStatus is called.
    showTime(QLatin1String(kZeroTime));
    emit allStopSignal();
    // Zeroes the main window's play-time count.
    emit signalPauseTimer(QLatin1String(kZeroTime));
}

void controlPlayWidget::slotPauseWindows()
{
    // Works from the last state told, not from the last click. With StatusPlaying and the clock at
    // "00:01:30", a click emits pauseAllSignal and then signalPauseTimer("00:01:30"). The next
    // click continues only if changePlayStatus(StatusPaused) has come in between; otherwise it
    // pauses again. In the remaining states, such as StatusStopped, a click does nothing.
    switch (m_playStatus) {
    case StatusPlaying:
    case StatusPreviewing:
        emit pauseAllSignal();
        emit signalPauseTimer(m_timeText);
        break;
    case StatusPaused:
        emit continueAllSignal();
        break;
    default:
        break;
    }
}

void controlPlayWidget::changePlayStatus(PlayStatus status)
{
    m_playStatus = status;
}

void controlPlayWidget::slotControlBtnClicked()
{
    // One slot serves two buttons and tells them apart by sender(), so a direct call, which has no
    // sender, does nothing. The flag starts true: the first click on pBtn_showAttr sends
    // ModeShowEditor, the second ModeHideEditor, and so on. It counts clicks and does not follow
    // an editor shown or hidden by other means.
    if (sender() == ui.pBtn_showAttr) {
        emit signalChangePlayMode(m_showEditorNext ? ModeShowEditor : ModeHideEditor);
        m_showEditorNext = !m_showEditorNext;
    } else if (sender() == ui.pBtn_min) {
        emit signalChangePlayMode(ModeMinimize);
    }
}

void controlPlayWidget::slotRecordPauseOrPlay()
{
    // Flips first and then reports the new state: from the initial false, the first call sends 1
    // and the second 0.
    m_recordRunning = !m_recordRunning;
    emit signalPauseOrContinue(m_recordRunning ? 1 : 0);
}

void controlPlayWidget::slotScreenRecordStop()
{
    // Resetting the flag makes the next slotRecordPauseOrPlay send 1 again, even when the
    // recording was stopped while running.
    m_recordRunning = false;
    emit signalStopRecord();
}

void controlPlayWidget::slotUpdataLCDTime(QString text)
{
    showTime(text);
}

void controlPlayWidget::beginRecord(bool on)
{
    // Starting a QBasicTimer that already runs restarts its interval, so repeated calls with true
    // do not stack timers. m_blinkOn keeps its last value when the timer stops.
    if (on)
        m_blinkTimer.start(kBlinkIntervalMs, this);
    else
        m_blinkTimer.stop();
}

void controlPlayWidget::timerEvent(QTimerEvent* event)
{
    // Timer events of other timers on this widget go on to the base class; swallowing them here
    // would break those timers.
    if (event->timerId() != m_blinkTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Flips once per kBlinkIntervalMs, so a full on and off cycle takes two seconds. Nothing is
    // drawn here: the phase is read through blinkOn().
    m_blinkOn = !m_blinkOn;
}

#include "moc_controlPlayWidget.cpp"
