/*
 * Builds the play bar from one table and keeps its play button in step with playback. The
 * constructor creates a button and a caption per table row through Form, then connects each click
 * either straight to a signal or to a slot of the bar. Two flags, m_idle and m_screensRunning,
 * decide whether the play button starts, pauses or continues; the slots and showFace both write
 * them. setPlayState switches the face from outside. The m_playing callback is asked right after a
 * signal is emitted, so the signal's handler has to run at once for the answer to reflect it.
 */
#include "P7ControlPlayWidget.h"

#include "IRendererProbe.h"
#include "ShellResources.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSpacerItem>
#include <QToolButton>

namespace {

// Positions in the bar's lists.
enum Position {
    // The order is shared by kRows, the Form arrays and the button and caption lists, so a new
    // entry needs its table row at the same place. PositionCount stays last: it is the number of
    // entries, 13 here.
    NewProject, Save, NewSimpleText, NewColorText, NewArea, Previous, Play, Stop, Next, ExportRecord,
    ScreenDisplay, InsertMedia, Minimize, PositionCount
};
// The editing commands that the playing face hides: positions 0 to 4.
constexpr int kFirstPlayingButton = Previous;

// One button with its caption: object names, grid column, icon file and the untranslated texts.
// label is the caption's object name, caption its text.
struct ButtonRow {
    const char* name;
    int column;
    const char* icon;
    const char* toolTip;
    const char* label;
    const char* caption;
    // A signal or a slot; the constructor connects the button's click to it.
    void (P7ControlPlayWidget::*clicked)();
};

// Grid columns need not follow the order of the rows: ExportRecord sits in column 18, right of
// Minimize in 17. Columns 2, 6 and 11 are left free for the separators.
const ButtonRow kRows[PositionCount] = {
    {"pBtn_newProject", 0, "new_project.png", "New", "label_newProject", "New", &P7ControlPlayWidget::signalNewProject},
    {"pBtn_save", 1, "save_icon.png", "Save", "label_save", "Save", &P7ControlPlayWidget::signalSaveProject},
    {"pBtn_newSimpleTxtArea", 3, "simpleText_icon.png", "TextDlg", "label_textDlg", "TextDlg",
     &P7ControlPlayWidget::signalNewSimpleTxtDlg},
    {"pBtn_newColorTxtArea", 4, "colorText_icon.png", "ColorDlg", "label_colorDlg", "ColorDlg",
     &P7ControlPlayWidget::signalNewColorTextDlg},
    {"pBtn_newArea", 5, "fileWindow_icon.png", "ComonDlg", "label_commonDlg", "ComonDlg",
     &P7ControlPlayWidget::signalNewCommonDlg},
    {"pBtn_previous", 7, "previous_icon.png", "Previous", "label_previous", "Previous",
     &P7ControlPlayWidget::signalPlayPrevious},
    {"pBtn_play", 8, "play_icon.png", "Play", "label_play", "Play", &P7ControlPlayWidget::slotPlayOrPause},
    {"pBtn_stop", 9, "stop_icon.png", "Stop", "label_stop", "Stop", &P7ControlPlayWidget::slotAllScreenStop},
    {"pBtn_next", 10, "next_icon.png", "Next", "label_next", "Next", &P7ControlPlayWidget::signalPlayNext},
    {"pBtn_exportRecord", 18, "export_icon.png", "Export", "label_export", "Export",
     &P7ControlPlayWidget::signalOpenRecordSetting},
    {"pBtn_screenDisplay", 13, "show_icon.png", "Show", "label_show", "Hide",
     &P7ControlPlayWidget::signalShowOrHideScreen},
    {"pBtn_insertMedia", 16, "insert_media.png", "Insert", "label_insertMedia", "Insert",
     &P7ControlPlayWidget::slotInsertTempMedia},
    {"pBtn_min", 17, "minimize.png", "Minimize", "label_min", "Minimize", &P7ControlPlayWidget::signalPlayerMinimize},
};

const char* const kIconFolder = ":/main_page/images/P7_Icon/";

const char* const kPlayBarStyle =
    "QWidget#P7ControlPlayWidget{background-color: rgb(147, 212, 218);border:none;}"
    "QToolButton{background-color: rgb(147, 212, 218);border-style: outset;border-width: 1px;"
    "border-radius: 5px;border-color: #707070;}"
    "QToolButton:hover{background-color: rgb(18, 154, 224);}"
    "QToolButton:checked{background-color: rgb(74, 207, 245);}"
    "QLabel{qproperty-alignment: AlignCenter;}";

const char* const kInsertMenuStyle =
    "QMenu {background-color: rgba(147, 212, 218, 180); color: rgb(255, 255, 255); border: 1px solid black;margin: 2px}"
    "QMenu::item {padding: 2px 25px 2px 20px;border: 1px solid transparent;}"
    "QMenu::separator {height: 1px;background: rgb(100, 100, 50);}"
    "QMenu::item:selected {background: #129AE0;}"
    "QMenu::item:disabled {background: #129AE0;}"
    "QMenuBar::item {background: #129AE0;}";

// Looks texts up in the widget's own translation context, for code here that is not a member of
// the widget.
QString trBar(const char* text)
{
    return QCoreApplication::translate("P7ControlPlayWidget", text);
}

QIcon barIcon(const char* file)
{
    return QIcon(QLatin1String(kIconFolder) + QLatin1String(file));
}

QFrame* separator(QWidget* bar, const char* name)
{
    auto* line = new QFrame(bar);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// Defined here, so the header needs only the name. The widgets are children of the bar, which
// deletes them; the pointers here own nothing.
struct P7ControlPlayWidget::Form {
    QGridLayout* gridLayout = nullptr;
    QToolButton* buttons[PositionCount] = {};
    QLabel* labels[PositionCount] = {};
    QFrame* line_project = nullptr;
    QFrame* line_dialog = nullptr;
    QFrame* line_3 = nullptr;

    void setupUi(QWidget* bar)
    {
        bar->setObjectName(QStringLiteral("P7ControlPlayWidget"));
        bar->resize(800, 78);
        gridLayout = new QGridLayout(bar);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(6, 6, 6, 6);
        for (int position = 0; position < PositionCount; ++position) {
            const ButtonRow& row = kRows[position];
            auto* button = new QToolButton(bar);
            button->setObjectName(QLatin1String(row.name));
            button->setFixedSize(48, 48);
            button->setIconSize(QSize(36, 36));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setIcon(barIcon(row.icon));
            auto* label = new QLabel(bar);
            label->setObjectName(QLatin1String(row.label));
            label->setAlignment(Qt::AlignCenter);
            gridLayout->addWidget(button, 0, row.column);
            gridLayout->addWidget(label, 2, row.column, Qt::AlignCenter);
            buttons[position] = button;
            labels[position] = label;
        }
        line_project = separator(bar, "line_project");
        line_dialog = separator(bar, "line_dialog");
        line_3 = separator(bar, "line_3");
        gridLayout->addWidget(line_project, 0, 2);
        gridLayout->addWidget(line_dialog, 0, 6);
        gridLayout->addWidget(line_3, 0, 11);
        // The expanding spacer in the last column takes spare width and keeps the buttons together
        // at the left.
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 19);
        bar->setStyleSheet(QLatin1String(kPlayBarStyle));
        retranslateUi(bar);
    }

    void retranslateUi(QWidget* bar)
    {
        bar->setWindowTitle(trBar("Form"));
        for (int position = 0; position < PositionCount; ++position) {
            buttons[position]->setToolTip(trBar(kRows[position].toolTip));
            labels[position]->setText(trBar(kRows[position].caption));
        }
        buttons[Play]->setToolTip(trBar("Pause"));
    }
};

P7ControlPlayWidget::P7ControlPlayWidget(QWidget* parent, IRendererProbe& probe, std::function<bool()> playing)
    : QWidget(parent), ui(std::make_unique<Form>()), m_playing(std::move(playing))
{
    // Comes before setupUi, which loads its icons from resource paths.
    ensureShellResources();
    ui->setupUi(this);
    if (!hasOpenGLEffects(probe)) {
        ui->buttons[NewColorText]->hide();
        ui->labels[NewColorText]->hide();
        // Remembered because showFace(false) shows the editing buttons again and must hide this
        // one afterwards.
        m_colourTextSupported = false;
    }
    // retranslateUi has left the pause tip on this button, but the bar starts idle.
    ui->buttons[Play]->setToolTip(trBar("Play"));
    for (int position = 0; position < PositionCount; ++position) {
        m_buttons << ui->buttons[position];
        m_labels << ui->labels[position];
    }
    ui->buttons[ExportRecord]->hide();
    ui->labels[ExportRecord]->hide();
    setScreenButtonText(true);
    makeInsertMenu();
    for (int position = 0; position < PositionCount; ++position)
        connect(ui->buttons[position], &QToolButton::clicked, this, kRows[position].clicked);
}

// Must stand where Form is complete, since unique_ptr deletes it here.
P7ControlPlayWidget::~P7ControlPlayWidget() = default;

void P7ControlPlayWidget::makeInsertMenu()
{
    m_insertMenu = new QMenu(this);
    m_insertMenu->setStyleSheet(QLatin1String(kInsertMenuStyle));
    m_noticeAction = m_insertMenu->addAction(QIcon(QStringLiteral(":/main_page/images/notify.png")), QString());
    m_pptAction = m_insertMenu->addAction(barIcon("ppt_icon.png"), QString());
    m_scoreAction = m_insertMenu->addAction(barIcon("sport_score.png"), QString());
    m_fileAction = m_insertMenu->addAction(barIcon("fileWindow_icon.png"), QString());
    connect(m_noticeAction, &QAction::triggered, this, &P7ControlPlayWidget::signalNewNoticeDlg);
    connect(m_pptAction, &QAction::triggered, this, &P7ControlPlayWidget::signalInsertPPT);
    connect(m_scoreAction, &QAction::triggered, this, &P7ControlPlayWidget::signalInsertScore);
    connect(m_fileAction, &QAction::triggered, this, &P7ControlPlayWidget::signalInsertGlobalFile);
    // The actions were made without text; this gives them their texts, as a language change does
    // later.
    retranslateMenu();
}

void P7ControlPlayWidget::retranslateMenu()
{
    m_noticeAction->setText(trBar("Insert Notify"));
    m_pptAction->setText(trBar("Insert PPT"));
    m_scoreAction->setText(trBar("Insert Sport Score"));
    m_fileAction->setText(trBar("Insert File"));
}

void P7ControlPlayWidget::setPlayButton(const char* icon, const QString& toolTip)
{
    ui->buttons[Play]->setIcon(barIcon(icon));
    ui->buttons[Play]->setToolTip(toolTip);
}

void P7ControlPlayWidget::slotPlayOrPause()
{
    if (m_idle) {
        // The signal goes out first and the playing state is asked afterwards. If nothing started,
        // the bar stays idle and the next click tries to start again.
        emit signalAllScreenPlay();
        if (m_playing()) {
            setPlayButton("pause_icon.png", trBar("Pause"));
            m_idle = false;
            m_screensRunning = true;
        }
        return;
    }
    // Flips on each click after the start: the first such click turns true into false and emits
    // pause, the next turns it back and emits continue. The button's look changes only if the
    // callback reports playing.
    m_screensRunning = !m_screensRunning;
    if (m_screensRunning) {
        emit signalAllScreenContinue();
        if (m_playing())
            setPlayButton("pause_icon.png", trBar("Pause"));
    } else {
        emit signalAllScreenPause();
        if (m_playing())
            setPlayButton("play_icon.png", trBar("Continue"));
    }
}

void P7ControlPlayWidget::slotAllScreenStop()
{
    // State and look are reset before the signal, so a handler that calls setPlayState has the
    // last word.
    m_idle = true;
    m_screensRunning = false;
    setPlayButton("play_icon.png", trBar("Play"));
    emit signalAllScreenStop();
}

void P7ControlPlayWidget::slotInsertTempMedia()
{
    // exec() blocks in its own event loop until the menu closes; the chosen action emits its
    // signal on the way.
    if (m_insertMenu)
        m_insertMenu->exec(QCursor::pos());
}

void P7ControlPlayWidget::setPlayState(int state)
{
    // Only 0 (stopped) and 1 (playing) switch the face; another value, such as 2, just asks for a
    // repaint.
    if (state == 0 || state == 1)
        showFace(state == 1);
    update();
}

void P7ControlPlayWidget::showFace(bool playing)
{
    for (int position = 0; position < PositionCount; ++position) {
        // While playing, NewArea at position 4 is hidden and Previous at 5 is shown; when stopped,
        // all are shown first and the exceptions hidden below.
        m_buttons[position]->setVisible(!playing || position >= kFirstPlayingButton);
        m_labels[position]->setVisible(!playing);
    }
    ui->line_project->setVisible(!playing);
    ui->line_dialog->setVisible(!playing);
    // The loop has just shown this button, so it is hidden again on both faces.
    ui->buttons[ExportRecord]->hide();
    ui->labels[ExportRecord]->hide();
    if (!playing) {
        for (Position hidden : {InsertMedia, Minimize}) {
            ui->buttons[hidden]->hide();
            ui->labels[hidden]->hide();
        }
        if (!m_colourTextSupported) {
            ui->buttons[NewColorText]->hide();
            ui->labels[NewColorText]->hide();
        }
    }
    // Sets what the play button does next: after showFace(true) a click pauses, after
    // showFace(false) it starts playback.
    m_idle = !playing;
    m_screensRunning = playing;
    if (playing)
        setPlayButton("pause_icon.png", trBar("Pause"));
    else
        setPlayButton("play_icon.png", trBar("Play"));
}

void P7ControlPlayWidget::setScreenButtonText(bool hideText)
{
    m_screenButtonHides = hideText;
    // Uses the QObject translation context, unlike the bar's other texts, and replaces the caption
    // the table gave.
    ui->labels[ScreenDisplay]->setText(hideText ? QObject::tr("HideScreen") : QObject::tr("ShowScreen"));
}

void P7ControlPlayWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The form's own caption would say "Hide" even while the screens are hidden.
    setScreenButtonText(m_screenButtonHides);
    // The menu's texts are not part of Form, so retranslateUi does not reach them.
    retranslateMenu();
}

#include "moc_P7ControlPlayWidget.cpp"
