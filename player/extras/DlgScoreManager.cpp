/*
 * Runs the score board's form: the widgets write into one ScoreBoardData record, and refresh then
 * has ControlScheduling make the view read it again. Team ties one side's widgets to its record
 * fields through member pointers, so both sides share the code that builds, copies and wires them.
 * The constructor builds the form, fills the record from it, hands the record to the scheduler and
 * connects the signals last, so that setup runs no slot. Slots that rewrite a field set off that
 * field's own slot before they go on.
 */
#include "DlgScoreManager.h"

#include "ControlScheduling.h"
#include "Form.h"
#include "IDialogs.h"
#include "ScoreBoardHost.h"
#include "archive/DataFolder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTimeEdit>

#include <algorithm>

namespace {

// Without an AM/PM part, hh also counts from 00 to 23, so the fields show the same hours as the
// record.
const QString kClockFormat = QStringLiteral("hh:mm:ss");
const QString kRecordTimeFormat = QStringLiteral("HH:mm:ss");
constexpr int kMaxScore = 999;
// The columns of the board's lower row: one team, the other team.
constexpr int kLeftColumn = 0;
constexpr int kRightColumn = 1;
// Rows close together, so the board keeps within a small desktop.
constexpr int kRowSpacing = 2;
// The visiting team's row below its place.
constexpr int kSymmetryRow = 9;

// The context of the form's own texts.
constexpr const char* kScoreContext = "ScoreManager";

// Looks the text up in the language of the moment and keeps no link to it, so retranslate has to
// call it again.
QString formText(const char* text)
{
    return QCoreApplication::translate(kScoreContext, text);
}

// A base-10 number; empty or unreadable text reads as 0.
int numberOf(const QString& text)
{
    bool ok = false;
    // toInt takes the whole text or fails: 12 reads as 12, 12a as 0, and so does a number too
    // large for an int.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// A changed text emits textChanged at once, so the field's slot runs to its end before this
// returns. An equal text emits nothing, which is what stops a slot that rewrites its own field.
void rewrite(QLineEdit* edit, int value)
{
    edit->setText(QString::number(value));
}

// The typed number, lowered to the limit (and the field rewritten) when above it.
int atMost(QLineEdit* edit, const QString& text, int limit)
{
    // With a limit of 64, 80 becomes 64 in the field and in the result, while 50 passes untouched.
    // A limit of 0 turns each positive number into 0. There is no lower bound here.
    int value = numberOf(text);
    if (value > limit) {
        value = limit;
        rewrite(edit, value);
    }
    return value;
}

// The typed number, raised to 0 (and the field rewritten) when below it.
int atLeastZero(QLineEdit* edit, const QString& text)
{
    // The validator keeps a minus sign out of typed text; a negative number comes in through
    // setText, for instance when the master's place is mirrored onto the visiting team.
    int value = numberOf(text);
    if (value < 0) {
        value = 0;
        rewrite(edit, value);
    }
    return value;
}

// A place that keeps an extent inside the limit: raised to 0, then lowered to
// limit - extent when it would pass the limit, the field rewritten when it changes.
int placedWithin(QLineEdit* edit, const QString& text, int extent, int limit)
{
    int value = atLeastZero(edit, text);
    // For an extent that fits the limit: with a limit of 256 and an extent of 122, 144 would end
    // at 266 and becomes 134, while 100 ends at 222 and stays.
    if (value + extent > limit) {
        value = limit - extent;
        rewrite(edit, value);
    }
    return value;
}

QPushButton* textButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// A button with a text of the form, said again on a language change.
QPushButton* formButton(const QString& name, const char* text, QWidget* parent)
{
    return Form::withText(textButton(name, QString(), parent), kScoreContext, text);
}

QCheckBox* checkBox(const QString& name, const char* text, bool ticked, QWidget* parent)
{
    auto* box = Form::withText(new QCheckBox(parent), kScoreContext, text);
    box->setObjectName(name);
    // Ticked before connectSignals runs, so no slot sees the start state.
    box->setChecked(ticked);
    return box;
}

QTimeEdit* clockEdit(const QString& name, const QTime& time, QWidget* parent)
{
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(kClockFormat);
    edit->setTime(time);
    edit->setCalendarPopup(false);
    return edit;
}

QLabel* label(const char* text, QWidget* parent)
{
    return Form::label(parent, kScoreContext, text);
}

// A family's name may be long: the box keeps its width, the list shows it whole.
void keepFontBoxNarrow(QFontComboBox* box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
}

} // namespace

DlgScoreManager::DlgScoreManager(IScoreBoardHost& host, dialogs::IDialogs& dialogs, QWidget* parent)
    : QDialog(parent), host_(host), dialogs_(dialogs)
{
    // The members are filled by position, and many share a type, so two swapped entries would
    // still compile and quietly write to each other's field. The order has to match the
    // declaration of Team, here and for the visiting side.
    master_ = Team{&ScoreBoardData::masterFont,      &ScoreBoardData::masterSize,    &ScoreBoardData::masterBold,
                   &ScoreBoardData::masterItalic,    &ScoreBoardData::masterUnderline,
                   &ScoreBoardData::masterColor,     &ScoreBoardData::masterText1,   &ScoreBoardData::masterText2,
                   &ScoreBoardData::masterPitch1,    &ScoreBoardData::masterPitch2,  &ScoreBoardData::masterScore,
                   &ScoreBoardData::masterBackImage, &ScoreBoardData::masterX,       &ScoreBoardData::masterY,
                   &ScoreBoardData::masterWidth,     &ScoreBoardData::masterHeight};
    visiting_ = Team{&ScoreBoardData::visitingFont,      &ScoreBoardData::visitingSize,
                     &ScoreBoardData::visitingBold,      &ScoreBoardData::visitingItalic,
                     &ScoreBoardData::visitingUnderline, &ScoreBoardData::visitingColor,
                     &ScoreBoardData::visitingText1,     &ScoreBoardData::visitingText2,
                     &ScoreBoardData::visitingPitch1,    &ScoreBoardData::visitingPitch2,
                     &ScoreBoardData::visitingScore,     &ScoreBoardData::visitingBackImage,
                     &ScoreBoardData::visitingX,         &ScoreBoardData::visitingY,
                     &ScoreBoardData::visitingWidth,     &ScoreBoardData::visitingHeight};
    buildForm();
    // Needs the finished widgets, whose start values it reads, and comes before setData so that
    // the scheduler gets a filled record.
    copyWidgetsIntoRecord();
    ControlScheduling::instance()->setData(&data, &host_);
    connectSignals();
    setModal(true);
}

DlgScoreManager::~DlgScoreManager()
{
    ControlScheduling* scheduler = ControlScheduling::instance();
    // The view was built on this dialog's record, so it has to go while the record still exists.
    scheduler->stop();
    // The scheduler is a singleton that outlives the dialog; it must not keep pointers to the
    // record and host.
    scheduler->setData(nullptr, nullptr);
}

// ---- form ----------------------------------------------------------------------

void DlgScoreManager::buildForm()
{
    setObjectName(QStringLiteral("ScoreManager"));
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    setContextMenuPolicy(Qt::NoContextMenu);
    // Made before the groups, since each numberEdit call shares this validator.
    numbers_ = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), this);

    board_ = new QGridLayout(this);
    board_->setVerticalSpacing(kRowSpacing);
    board_->addWidget(buildTimeGroup(), 0, kLeftColumn, 1, 2);
    board_->addLayout(buildBoardControls(), 1, kLeftColumn, 1, 2);
    buildTeamGroup(master_, QStringLiteral("Master"), true);
    buildTeamGroup(visiting_, QStringLiteral("Visting"), false);
    master_.group->setObjectName(QStringLiteral("groupBox_2"));
    visiting_.group->setObjectName(QStringLiteral("groupBox_4"));
    // The groups are not in the grid yet at this first call; removing a widget that a layout
    // doesn't hold has no effect.
    placeTeams(false);

    // The visiting spacing follows the master's; its place follows the master's while symmetric.
    for (QLineEdit* edit : {visiting_.pitch1Edit, visiting_.pitch2Edit}) {
        // Closed to the user for good: slotVistingSymmetry doesn't open the two pitch fields
        // again. setText still reaches them.
        edit->setEnabled(false);
        edit->setReadOnly(true);
    }
    checkSymmetry = checkBox(QStringLiteral("checkSymmetry"), "Symmetry with master", true, visiting_.group);
    // The cast relies on buildTeamGroup giving the group a QGridLayout. The box sits in the row
    // below the place fields, across the five columns.
    static_cast<QGridLayout*>(visiting_.group->layout())->addWidget(checkSymmetry, kSymmetryRow, 0, 1, 5);
    // Matches the ticked symmetry box and the symmetry flag that copyWidgetsIntoRecord sets;
    // slotVistingSymmetry reopens these four.
    for (QLineEdit* edit : {visiting_.startXEdit, visiting_.startYEdit, visiting_.widthEdit, visiting_.heightEdit})
        edit->setEnabled(false);
    // Comes last because it writes to widgets made above. It also fills the screen list, so the
    // record then starts with index 0, all screens.
    retranslate();
}

void DlgScoreManager::retranslate()
{
    setWindowTitle(formText("Score Manager"));
    timeGroup_->setTitle(formText("Time Management"));
    master_.group->setTitle(formText("Master"));
    visiting_.group->setTitle(formText("Visting"));
    // tr looks this up under the dialog's class name, not under the context of formText, so a
    // translation needs it there.
    checkBackTran->setText(tr("BG Transparent"));
    // Screens without a name of their own are named in the chosen language too.
    setScreenNames(host_.screenNameList());
    Form::retranslate(this, kScoreContext);
}

// A fixed size: the form's, or what the texts of the chosen language need where
// that is more.
void DlgScoreManager::fitToTexts()
{
    constexpr QSize kFormSize(768, 429);
    // Runs before the size hint is read. The larger width and the larger height are taken
    // separately: a hint of 800 x 400 gives 800 x 429.
    Form::refit(this);
    setFixedSize(minimumSizeHint().expandedTo(kFormSize));
}

void DlgScoreManager::showEvent(QShowEvent* event)
{
    // Fitted before the base class handles the event, so the dialog has its size when it appears.
    fitToTexts();
    QDialog::showEvent(event);
}

void DlgScoreManager::changeEvent(QEvent* event)
{
    // The new texts go in first, because the fixed size is worked out from them.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        fitToTexts();
    }
    QDialog::changeEvent(event);
}

// The master on the left and the visiting team on the right, or the other way round.
void DlgScoreManager::placeTeams(bool swapped)
{
    // Both groups leave the grid before either returns, so no cell holds two of them in between.
    // They stay children of the dialog meanwhile.
    board_->removeWidget(master_.group);
    board_->removeWidget(visiting_.group);
    board_->addWidget(master_.group, 2, swapped ? kRightColumn : kLeftColumn);
    board_->addWidget(visiting_.group, 2, swapped ? kLeftColumn : kRightColumn);
}

// Two rows: the total time and its switches with the clock's buttons, and the
// clock's font and place.
QGroupBox* DlgScoreManager::buildTimeGroup()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    timeGroup_ = group;
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(kRowSpacing);
    timeEditToyal = clockEdit(QStringLiteral("timeEditToyal"), QTime(1, 0, 0), group);
    timeEdit = clockEdit(QStringLiteral("timeEdit"), QTime(0, 0, 0), group);
    // Never shown, yet its time is what fills clockTime in the record.
    timeEdit->hide();
    checkCount = checkBox(QStringLiteral("checkCount"), "Countdown", false, group);
    fontComboTime = new QFontComboBox(group);
    fontComboTime->setObjectName(QStringLiteral("fontComboTime"));
    keepFontBoxNarrow(fontComboTime);
    // The sizeCombo, styleButton and numberEdit helpers make children of the dialog; adding them
    // to the group's grid moves them into the group.
    comboTimeSize = sizeCombo(QStringLiteral("comboTimeSize"));
    btnTimeBold = styleButton(QStringLiteral("btnTimeBold"), QStringLiteral("Bold"));
    btnTimeItalic = styleButton(QStringLiteral("btnTimeItalic"), QStringLiteral("Italic"));
    btnTimeUnderline = styleButton(QStringLiteral("btnTimeUnderline"), QStringLiteral("Underline"));
    btnTimeColor = styleButton(QStringLiteral("btnTimeColor"), QStringLiteral("FontColor"));
    // styleButton makes switches. This one opens a colour choice and is wired to clicked, so it
    // must not stay pressed.
    btnTimeColor->setCheckable(false);
    editTimeStartX = numberEdit(QStringLiteral("editTimeStartX"), QStringLiteral("190"));
    editTimeStartY = numberEdit(QStringLiteral("editTimeStartY"), QStringLiteral("0"));
    btnTimeRerst = formButton(QStringLiteral("btnTimeRerst"), "Reset", group);
    btnTimeStart = formButton(QStringLiteral("btnTimeStart"), "Start", group);
    btnTimeStop = formButton(QStringLiteral("btnTimeStop"), "Stop", group);
    checkInterchangeYard = checkBox(QStringLiteral("checkInterchangeYard"), "Yard Interchange", false, group);

    grid->addWidget(label("Toyal", group), 0, 0);
    grid->addWidget(timeEditToyal, 0, 1);
    grid->addWidget(checkCount, 0, 2);
    grid->addWidget(checkInterchangeYard, 0, 3, 1, 2);
    auto* clockButtons = new QHBoxLayout;
    for (QPushButton* button : {btnTimeRerst, btnTimeStart, btnTimeStop})
        clockButtons->addWidget(button);
    // Spans the four columns that hold the StartX and StartY labels and fields in the row below.
    grid->addLayout(clockButtons, 0, 5, 1, 4);
    grid->addWidget(label("Font", group), 1, 0);
    grid->addWidget(fontComboTime, 1, 1, 1, 2);
    grid->addWidget(comboTimeSize, 1, 3);
    auto* styles = new QHBoxLayout;
    for (QPushButton* button : {btnTimeBold, btnTimeItalic, btnTimeUnderline, btnTimeColor})
        styles->addWidget(button);
    grid->addLayout(styles, 1, 4);
    grid->addWidget(label("StartX", group), 1, 5);
    grid->addWidget(editTimeStartX, 1, 6);
    grid->addWidget(label("StartY", group), 1, 7);
    grid->addWidget(editTimeStartY, 1, 8);
    return group;
}

// Two rows: the screen, the background and Play and Stop; what is played and the
// symbol between the scores.
QBoxLayout* DlgScoreManager::buildBoardControls()
{
    // Left empty here; setScreenNames fills it when buildForm calls retranslate.
    comboScreen = new QComboBox(this);
    comboScreen->setObjectName(QStringLiteral("comboScreen"));
    comboScreen->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    btnBackColor = textButton(QStringLiteral("btnBackColor"), QString(), this);
    // The same black that copyWidgetsIntoRecord puts into backColor.
    paintBackButton(Qt::black);
    checkBackTran = new QCheckBox(this);
    checkBackTran->setObjectName(QStringLiteral("checkBackTran"));
    btnPlayAll = formButton(QStringLiteral("btnPlayAll"), "Play", this);
    btnStop = formButton(QStringLiteral("btnStop"), "Stop", this);
    // The ticks of this box and the next aren't part of copyWidgetsIntoRecord; they enter the
    // record when Play is pressed or a box changes.
    checkBoxTime = checkBox(QStringLiteral("checkBoxTime"), "PlayTime", true, this);
    checkBoxScore = checkBox(QStringLiteral("checkBoxScore"), "PlayScore", true, this);
    // copyWidgetsIntoRecord stores this colon as a constant instead of reading the field, so the
    // two have to stay equal.
    editSymbol = new QLineEdit(QStringLiteral(":"), this);
    editSymbol->setObjectName(QStringLiteral("editSymbol"));
    editSymbolStartX = numberEdit(QStringLiteral("editSymbolStartX"), QStringLiteral("126"));
    editSymbolStartY = numberEdit(QStringLiteral("editSymbolStartY"), QStringLiteral("128"));
    btnSymbolDisplay = formButton(QStringLiteral("btnSymbolDisplay"), "Display", this);
    // A switch whose pressed start matches the true stored in backImageDisplay, the field its
    // toggled signal writes.
    btnSymbolDisplay->setCheckable(true);
    btnSymbolDisplay->setChecked(true);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(kRowSpacing);
    auto* playing = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{label("Screen", this), comboScreen,
                                                           label("Back Color", this), btnBackColor, checkBackTran,
                                                           btnPlayAll, btnStop})
        playing->addWidget(widget);
    playing->addStretch();
    auto* content = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             label("Play Content", this), checkBoxTime, checkBoxScore, label("Symbol", this), editSymbol,
             label("StartX", this), editSymbolStartX, label("StartY", this), editSymbolStartY, btnSymbolDisplay})
        content->addWidget(widget);
    content->addStretch();
    rows->addLayout(playing);
    rows->addLayout(content);
    return rows;
}

void DlgScoreManager::buildTeamGroup(Team& team, const QString& stem, bool master)
{
    team.group = new QGroupBox(this);
    // Puts the side's stem into an object name: btn%1Add with Master gives btnMasterAdd. The
    // numbered buttons append their digit to that, as in btnMasterAdd1.
    auto name = [&stem](const char* pattern) { return QString::fromLatin1(pattern).arg(stem); };
    team.fontCombo = new QFontComboBox(team.group);
    team.fontCombo->setObjectName(name("fontCombo%1"));
    keepFontBoxNarrow(team.fontCombo);
    team.sizeCombo = sizeCombo(name("combo%1Size"));
    team.boldButton = styleButton(name("btn%1Bold"), QStringLiteral("Bold"));
    team.italicButton = styleButton(name("btn%1Italic"), QStringLiteral("Italic"));
    team.underlineButton = styleButton(name("btn%1Underline"), QStringLiteral("Underline"));
    team.colorButton = styleButton(name("btn%1Color"), QStringLiteral("FontColor"));
    team.colorButton->setCheckable(false);
    team.text1Edit = new QLineEdit(team.group);
    team.text1Edit->setObjectName(name("edit%1Text1"));
    team.text2Edit = new QLineEdit(team.group);
    team.text2Edit->setObjectName(name("edit%1Text2"));
    // A length of 1 limits the pitch to a single digit, 0 to 9.
    team.pitch1Edit = numberEdit(name("edit%1Pitch1"), QStringLiteral("1"), 1);
    team.pitch2Edit = numberEdit(name("edit%1Pitch2"), QStringLiteral("1"), 1);
    for (int i = 0; i < 3; ++i) {
        team.addButtons[i] = textButton(name("btn%1Add") + QString::number(i + 1), QStringLiteral("+%1").arg(i + 1),
                                        team.group);
        team.reduceButtons[i] = textButton(name("btn%1Reduce") + QString::number(i + 1),
                                           QStringLiteral("-%1").arg(i + 1), team.group);
    }
    team.addStepEdit = numberEdit(name("edit%1Add"), QStringLiteral("4"));
    team.addButton = textButton(name("btn%1Add"), QStringLiteral("+"), team.group);
    team.valueEdit = numberEdit(name("edit%1Value"), QStringLiteral("0"));
    team.reduceStepEdit = numberEdit(name("edit%1Reduce"), QStringLiteral("4"));
    team.reduceButton = textButton(name("btn%1Reduce"), QStringLiteral("-"), team.group);
    team.backImageEdit = new QLineEdit(team.group);
    team.backImageEdit->setObjectName(name("edit%1BackImg"));
    // Only shows the path; chooseBackImage is what sets it.
    team.backImageEdit->setEnabled(false);
    team.backImageEdit->setReadOnly(true);
    team.backImageButton = textButton(name("btn%1BackImg"), QStringLiteral("..."), team.group);
    // With the width of 126 set below, the master ends at 126 and the visiting side starts at 130,
    // a gap of 4.
    team.startXEdit = numberEdit(name("edit%1StartX"), master ? QStringLiteral("0") : QStringLiteral("130"));
    team.startYEdit = numberEdit(name("edit%1StartY"), QStringLiteral("144"));
    team.widthEdit = numberEdit(name("edit%1Width"), QStringLiteral("126"));
    team.heightEdit = numberEdit(name("edit%1Height"), QStringLiteral("122"));
    for (QPushButton* button : {team.addButtons[0], team.addButtons[1], team.addButtons[2], team.reduceButtons[0],
                                team.reduceButtons[1], team.reduceButtons[2], team.addButton, team.reduceButton,
                                team.backImageButton})
        Form::fitShortCaption(button);

    auto* grid = new QGridLayout(team.group);
    grid->setVerticalSpacing(kRowSpacing);
    grid->addWidget(label("Font", team.group), 0, 0);
    grid->addWidget(team.fontCombo, 0, 1, 1, 3);
    grid->addWidget(team.sizeCombo, 0, 4);
    auto* styles = new QHBoxLayout;
    for (QPushButton* button : {team.boldButton, team.italicButton, team.underlineButton, team.colorButton})
        styles->addWidget(button);
    styles->addStretch();
    grid->addLayout(styles, 1, 1, 1, 4);
    grid->addWidget(label("Text 1", team.group), 2, 0);
    grid->addWidget(team.text1Edit, 2, 1, 1, 2);
    grid->addWidget(label("Pitch", team.group), 2, 3);
    grid->addWidget(team.pitch1Edit, 2, 4);
    grid->addWidget(label("Text 2", team.group), 3, 0);
    grid->addWidget(team.text2Edit, 3, 1, 1, 2);
    grid->addWidget(label("Pitch", team.group), 3, 3);
    grid->addWidget(team.pitch2Edit, 3, 4);
    // The score between its steps down and up, each step with its own amount.
    auto* steps = new QHBoxLayout;
    // Added from the highest down, so the row reads -3 -2 -1, the score, +1 +2 +3.
    for (int i = 2; i >= 0; --i)
        steps->addWidget(team.reduceButtons[i]);
    team.valueEdit->setAlignment(Qt::AlignCenter);
    // The stretch gives the spare width of the row to the score.
    steps->addWidget(team.valueEdit, 1);
    for (QPushButton* button : team.addButtons)
        steps->addWidget(button);
    grid->addLayout(steps, 4, 0, 1, 5);
    auto* amounts = new QHBoxLayout;
    // The list's type is spelled out because a QLineEdit pointer and a QPushButton pointer don't
    // deduce to a common one.
    for (QWidget* widget : std::initializer_list<QWidget*>{team.reduceStepEdit, team.reduceButton})
        amounts->addWidget(widget);
    amounts->addStretch();
    for (QWidget* widget : std::initializer_list<QWidget*>{team.addStepEdit, team.addButton})
        amounts->addWidget(widget);
    grid->addLayout(amounts, 5, 0, 1, 5);
    // The two sides look up differently spelled source texts, so a translation needs both.
    grid->addWidget(label(master ? "BackGround" : "Background", team.group), 6, 0);
    grid->addWidget(team.backImageEdit, 6, 1, 1, 3);
    grid->addWidget(team.backImageButton, 6, 4);
    grid->addWidget(label("StartX", team.group), 7, 0);
    grid->addWidget(team.startXEdit, 7, 1);
    grid->addWidget(label("StartY", team.group), 7, 2);
    grid->addWidget(team.startYEdit, 7, 3);
    grid->addWidget(label("Width", team.group), 8, 0);
    grid->addWidget(team.widthEdit, 8, 1);
    grid->addWidget(label("Height", team.group), 8, 2);
    grid->addWidget(team.heightEdit, 8, 3);
    // Both teams' rows line up; what height is left goes below them.
    grid->setRowStretch(kSymmetryRow + 1, 1);
}

QLineEdit* DlgScoreManager::numberEdit(const QString& name, const QString& text, int maxLength)
{
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    // Keeps letters and signs out of typing. An emptied field still emits textChanged, and its
    // slot then reads 0.
    edit->setValidator(numbers_);
    // The limit also cuts what setText puts in: with a length of 1, the text 12 is kept as 1.
    edit->setMaxLength(maxLength);
    // As wide as its longest number and a little room, not as a line of text, and
    // never narrower than that number.
    constexpr int kFrameAndMargins = 16;
    const auto digits = [edit](int count) {
        return edit->fontMetrics().horizontalAdvance(QString(count, QLatin1Char('0')));
    };
    // For three digits the field may grow to the width of four plus the margin, or to the style's
    // own minimum if that is more, so the minimum set next can't exceed it.
    edit->setMaximumWidth(std::max(edit->minimumSizeHint().width(), digits(maxLength + 1) + kFrameAndMargins));
    edit->setMinimumWidth(digits(maxLength) + kFrameAndMargins);
    return edit;
}

QPushButton* DlgScoreManager::styleButton(const QString& name, const QString& icon)
{
    const QIcon face(QStringLiteral(":/main_page/images/%1.png").arg(icon));
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setCheckable(true);
    // An icon whose picture can't be found has no sizes; the button then shows the first letter of
    // the icon's name, B for Bold.
    if (face.availableSizes().isEmpty())
        button->setText(icon.left(1));
    else
        button->setIcon(face);
    return button;
}

QComboBox* DlgScoreManager::sizeCombo(const QString& name)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    for (int size : QFontDatabase::standardSizes())
        combo->addItem(QString::number(size));
    // The seventh of Qt's standard sizes, 12. The record takes the entry's text, not its index.
    combo->setCurrentIndex(6);
    return combo;
}

void DlgScoreManager::paintBackButton(const QColor& colour)
{
    QPalette palette = btnBackColor->palette();
    // The Button role is what a push button is filled with. Auto-fill paints that colour, and a
    // flat button draws no raised face over it.
    palette.setBrush(QPalette::Button, QBrush(colour, Qt::SolidPattern));
    btnBackColor->setPalette(palette);
    btnBackColor->setAutoFillBackground(true);
    btnBackColor->setFlat(true);
}

// ---- record --------------------------------------------------------------------

void DlgScoreManager::copyWidgetsIntoRecord()
{
    // The constants in this function repeat what the fresh form shows: black behind, symmetry
    // ticked, a colon as symbol. A start value changed in the form has to change here too.
    data.backColor = QStringLiteral("#000000");
    data.backTransparent = checkBackTran->isChecked();
    data.timeBold = btnTimeBold->isChecked();
    data.countDown = checkCount->isChecked();
    data.timeItalic = btnTimeItalic->isChecked();
    data.timeUnderline = btnTimeUnderline->isChecked();
    data.timeColor = QStringLiteral("#ffffff");
    data.timeSize = numberOf(comboTimeSize->currentText());
    data.timeFont = fontComboTime->currentText();
    data.yardInterchange = checkInterchangeYard->isChecked();
    data.symmetry = true;
    copyTeamIntoRecord(visiting_);
    copyTeamIntoRecord(master_);
    data.symbolX = numberOf(editSymbolStartX->text());
    data.symbolY = numberOf(editSymbolStartY->text());
    // The list's index is the screen number: 0 for all screens, 1 for the first name.
    data.screenNumber = comboScreen->currentIndex();
    data.backImageDisplay = true;
    data.timeX = numberOf(editTimeStartX->text());
    data.timeY = numberOf(editTimeStartY->text());
    data.symbolText = QStringLiteral(":");
    data.clockTime = timeEdit->time().toString(kRecordTimeFormat);
    data.totalTime = timeEditToyal->time().toString(kRecordTimeFormat);
}

void DlgScoreManager::copyTeamIntoRecord(const Team& team)
{
    // The member pointer in team picks the field of data, so this one body fills the master or the
    // visiting half of the record.
    data.*team.backImage = QString();
    data.*team.bold = false;
    data.*team.italic = false;
    data.*team.underline = false;
    data.*team.color = QStringLiteral("#ffffff");
    data.*team.size = numberOf(team.sizeCombo->currentText());
    data.*team.font = team.fontCombo->currentText();
    data.*team.height = numberOf(team.heightEdit->text());
    data.*team.width = numberOf(team.widthEdit->text());
    data.*team.x = numberOf(team.startXEdit->text());
    data.*team.y = numberOf(team.startYEdit->text());
    // The value field starts with the text 0, so the form and the record agree.
    data.*team.score = 0;
    data.*team.text1 = QString();
    data.*team.text2 = QString();
    data.*team.pitch1 = numberOf(team.pitch1Edit->text());
    data.*team.pitch2 = numberOf(team.pitch2Edit->text());
}

void DlgScoreManager::refresh()
{
    // Without a view this does nothing, so changes made before Play only collect in the record.
    ControlScheduling::instance()->refresh();
}

void DlgScoreManager::storeText(QString ScoreBoardData::*field, const QString& text)
{
    // The record is written before refresh, since the view reads its values from there.
    data.*field = text;
    refresh();
}

void DlgScoreManager::storeNumber(int ScoreBoardData::*field, const QString& text)
{
    // An emptied field stores 0 and doesn't keep the last number.
    data.*field = numberOf(text);
    refresh();
}

void DlgScoreManager::storeFlag(bool ScoreBoardData::*field, bool on)
{
    data.*field = on;
    refresh();
}

// A screen number without a screen view counts as a screen of 0 x 0.
QSize DlgScoreManager::boardSize() const
{
    const QSize size = host_.screenSize(data.screenNumber);
    // An invalid QSize is -1 x -1 and would make the limits negative. With 0 x 0, a width or
    // height typed in is lowered to 0.
    return {qMax(0, size.width()), qMax(0, size.height())};
}

// ---- connections ---------------------------------------------------------------

void DlgScoreManager::connectSignals()
{
    using D = ScoreBoardData;
    // Each helper turns a record field into a slot for it. The returned lambda copies the member
    // pointer, because the helper's own argument is gone by the time a signal arrives.
    auto textInto = [this](QString D::*field) { return [this, field](const QString& text) { storeText(field, text); }; };
    auto numberInto = [this](int D::*field) { return [this, field](const QString& text) { storeNumber(field, text); }; };
    auto flagInto = [this](bool D::*field) { return [this, field](bool on) { storeFlag(field, on); }; };
    // Times go into the record as text, so the view reads 01:00:00 for one hour.
    auto clockInto = [this](QString D::*field) {
        return [this, field](const QTime& time) { storeText(field, time.toString(kRecordTimeFormat)); };
    };
    auto* scheduler = ControlScheduling::instance();

    connect(timeEditToyal, &QTimeEdit::timeChanged, this, clockInto(&D::totalTime));
    connect(timeEdit, &QTimeEdit::timeChanged, this, clockInto(&D::clockTime));
    connect(checkCount, &QCheckBox::stateChanged, this, &DlgScoreManager::slotCountDown);
    // textActivated reports a user's choice only; a selection made in code doesn't reach the
    // record this way.
    connect(fontComboTime, &QComboBox::textActivated, this, textInto(&D::timeFont));
    connect(comboTimeSize, &QComboBox::textActivated, this, numberInto(&D::timeSize));
    connect(btnTimeBold, &QPushButton::toggled, this, flagInto(&D::timeBold));
    connect(btnTimeItalic, &QPushButton::toggled, this, flagInto(&D::timeItalic));
    connect(btnTimeUnderline, &QPushButton::toggled, this, flagInto(&D::timeUnderline));
    connect(btnTimeColor, &QPushButton::clicked, this, [this] { chooseColour(&D::timeColor, Qt::white); });
    connect(editTimeStartX, &QLineEdit::textChanged, this, numberInto(&D::timeX));
    connect(editTimeStartY, &QLineEdit::textChanged, this, numberInto(&D::timeY));
    connect(btnTimeRerst, &QPushButton::clicked, this, [scheduler] { scheduler->resetTime(); });
    connect(btnTimeStart, &QPushButton::clicked, this, [scheduler] { scheduler->playTime(); });
    connect(btnTimeStop, &QPushButton::clicked, this, [scheduler] { scheduler->pauseTime(); });
    connect(checkInterchangeYard, &QCheckBox::stateChanged, this, &DlgScoreManager::slotYardInterchange);

    // Unlike textActivated this also fires on changes made in code, which is why setScreenNames
    // blocks the box while it refills it.
    connect(comboScreen, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DlgScoreManager::slotScreenNumChange);
    connect(btnBackColor, &QPushButton::clicked, this, &DlgScoreManager::slotBackColorEdit);
    // The state arrives as an int and becomes a bool: 0 is false, other states are true.
    connect(checkBackTran, &QCheckBox::stateChanged, this, [this](int state) { storeFlag(&D::backTransparent, state); });
    connect(btnPlayAll, &QPushButton::clicked, this, &DlgScoreManager::slotPlayAll);
    connect(btnStop, &QPushButton::clicked, this, &DlgScoreManager::slotPlayStop);
    connect(checkBoxTime, &QCheckBox::stateChanged, this, &DlgScoreManager::slotPlayTime);
    connect(checkBoxScore, &QCheckBox::stateChanged, this, &DlgScoreManager::slotPlayScores);
    connect(editSymbol, &QLineEdit::textChanged, this, textInto(&D::symbolText));
    connect(editSymbolStartX, &QLineEdit::textChanged, this, numberInto(&D::symbolX));
    connect(editSymbolStartY, &QLineEdit::textChanged, this, numberInto(&D::symbolY));
    connect(btnSymbolDisplay, &QPushButton::toggled, this, flagInto(&D::backImageDisplay));

    connectTeam(master_);
    connectTeam(visiting_);
    // The pitch and place fields are wired outside connectTeam because the two sides differ: a
    // master change may carry over to the visiting side, never the reverse.
    connect(master_.pitch1Edit, &QLineEdit::textChanged, this, &DlgScoreManager::slotMasterPitch1Change);
    connect(master_.pitch2Edit, &QLineEdit::textChanged, this, &DlgScoreManager::slotMasterPitch2Change);
    connect(visiting_.pitch1Edit, &QLineEdit::textChanged, this, numberInto(&D::visitingPitch1));
    connect(visiting_.pitch2Edit, &QLineEdit::textChanged, this, numberInto(&D::visitingPitch2));
    connect(master_.startXEdit, &QLineEdit::textChanged, this, &DlgScoreManager::slotMasterStartXChange);
    connect(master_.startYEdit, &QLineEdit::textChanged, this, &DlgScoreManager::slotMasterStartYChange);
    connect(master_.widthEdit, &QLineEdit::textChanged, this, &DlgScoreManager::slotMasterWidthChange);
    connect(master_.heightEdit, &QLineEdit::textChanged, this, &DlgScoreManager::slotMasterHeightChange);
    connect(visiting_.startXEdit, &QLineEdit::textChanged, this, &DlgScoreManager::slotVistingStartXChange);
    connect(visiting_.startYEdit, &QLineEdit::textChanged, this, &DlgScoreManager::slotVistingStartYChange);
    connect(visiting_.widthEdit, &QLineEdit::textChanged, this, &DlgScoreManager::slotVistingWidthChange);
    connect(visiting_.heightEdit, &QLineEdit::textChanged, this, &DlgScoreManager::slotVistingHeightChange);
    connect(checkSymmetry, &QCheckBox::stateChanged, this, &DlgScoreManager::slotVistingSymmetry);
}

// What both teams share: style, texts, scores and back image.
void DlgScoreManager::connectTeam(Team& team)
{
    // The lambdas keep this pointer as long as the connections last, so team has to be a member of
    // the dialog, not a local copy.
    Team* side = &team;
    connect(team.fontCombo, &QComboBox::textActivated, this,
            [this, side](const QString& family) { storeText(side->font, family); });
    connect(team.sizeCombo, &QComboBox::textActivated, this,
            [this, side](const QString& size) { storeNumber(side->size, size); });
    connect(team.boldButton, &QPushButton::toggled, this, [this, side](bool on) { storeFlag(side->bold, on); });
    connect(team.italicButton, &QPushButton::toggled, this, [this, side](bool on) { storeFlag(side->italic, on); });
    connect(team.underlineButton, &QPushButton::toggled, this,
            [this, side](bool on) { storeFlag(side->underline, on); });
    connect(team.colorButton, &QPushButton::clicked, this, [this, side] { chooseColour(side->color, Qt::white); });
    connect(team.text1Edit, &QLineEdit::textChanged, this,
            [this, side](const QString& text) { storeText(side->text1, text); });
    connect(team.text2Edit, &QLineEdit::textChanged, this,
            [this, side](const QString& text) { storeText(side->text2, text); });
    for (int i = 0; i < 3; ++i) {
        // i is copied into each lambda, so the buttons keep their own amounts: index 0 adds 1,
        // index 2 adds 3.
        connect(team.addButtons[i], &QPushButton::clicked, this, [this, side, i] { changeScore(*side, i + 1); });
        connect(team.reduceButtons[i], &QPushButton::clicked, this, [this, side, i] { changeScore(*side, -(i + 1)); });
    }
    // The step amounts are kept in Team, not in the record; stepScore reads them at the next
    // click.
    connect(team.addStepEdit, &QLineEdit::textChanged, this, [this, side](const QString& text) {
        side->addStep = numberOf(text);
        refresh();
    });
    connect(team.reduceStepEdit, &QLineEdit::textChanged, this, [this, side](const QString& text) {
        side->reduceStep = numberOf(text);
        refresh();
    });
    connect(team.addButton, &QPushButton::clicked, this, [this, side] { stepScore(*side, true); });
    connect(team.reduceButton, &QPushButton::clicked, this, [this, side] { stepScore(*side, false); });
    // Also runs when changeScore or stepScore rewrites the field, so typed and stepped scores end
    // up in the same place.
    connect(team.valueEdit, &QLineEdit::textChanged, this,
            [this, side](const QString& text) { storeNumber(side->score, text); });
    connect(team.backImageButton, &QPushButton::clicked, this, [this, side] { chooseBackImage(*side); });
}

// ---- slots ---------------------------------------------------------------------

void DlgScoreManager::chooseColour(QString ScoreBoardData::*field, const QColor& initial)
{
    const QColor colour = dialogs_.color(this, QString(), initial);
    // A cancelled choice gives an invalid colour; the record and the button then keep the old one.
    if (!colour.isValid())
        return;
    // name() gives the #rrggbb form, the same as the start values in the record.
    data.*field = colour.name();
    // Only the background button shows its colour on itself, so the other colour fields need no
    // repaint.
    if (field == &ScoreBoardData::backColor)
        paintBackButton(colour);
    refresh();
}

void DlgScoreManager::slotBackColorEdit()
{
    chooseColour(&ScoreBoardData::backColor, Qt::black);
}

void DlgScoreManager::chooseBackImage(Team& team)
{
    const QString path = dialogs_.openFileName(nullptr, tr("Select Image"), getPicturesPath(),
                                               tr("Image Files (*.jpeg *.jpg *.bmp *.png)"));
    // A cancelled choice gives an empty path, which leaves the earlier picture in place.
    if (!path.isEmpty()) {
        data.*team.backImage = path;
        team.backImageEdit->setText(path);
    }
    refresh();
}

// +1 .. +3 have no upper bound; -1 .. -3 stop at 0. The field may then hold fewer
// digits than the score: its own change stores what it shows.
void DlgScoreManager::changeScore(Team& team, int delta)
{
    int& score = data.*team.score;
    // From a score of 2, -3 gives 0 and not -1.
    score = qMax(0, score + delta);
    rewrite(team.valueEdit, score);
    refresh();
}

// "+" and "-" step from the number the field shows: "+" stays within 0 .. 999, "-" at 0 or above.
void DlgScoreManager::stepScore(Team& team, bool up)
{
    const int shown = numberOf(team.valueEdit->text());
    // With a step of 4, "+" takes 998 to 999, not 1002, and "-" takes 3 to 0.
    const int score = up ? qBound(0, shown + team.addStep, kMaxScore) : qMax(0, shown - team.reduceStep);
    // Stored directly, because the rewrite sends no signal when the text stays the same, as with
    // "+" at 999.
    data.*team.score = score;
    rewrite(team.valueEdit, score);
    refresh();
}

void DlgScoreManager::slotMasterPitch1Change(const QString& text)
{
    // The visiting pitch follows here whether or not symmetry is on, unlike the place and size.
    data.masterPitch1 = data.visitingPitch1 = numberOf(text);
    // If the text differs, the visiting field's own connection stores the same number again and
    // refreshes.
    visiting_.pitch1Edit->setText(text);
    refresh();
}

void DlgScoreManager::slotMasterPitch2Change(const QString& text)
{
    data.masterPitch2 = data.visitingPitch2 = numberOf(text);
    visiting_.pitch2Edit->setText(text);
    refresh();
}

// While symmetric the visiting field takes the master's value (and its own rule runs on it).
void DlgScoreManager::followMaster(int ScoreBoardData::*visitingField, QLineEdit* visitingEdit, int value)
{
    if (!data.symmetry)
        return;
    // Written before the field is, as an unchanged text would run no slot. When the text does
    // change, the visiting slot has the last word on the value.
    data.*visitingField = value;
    rewrite(visitingEdit, value);
}

void DlgScoreManager::slotMasterStartXChange(const QString& text)
{
    // The master has to stay in the left half, so half the board width is its limit; an odd width
    // loses its last column to the rounding.
    const int halfWidth = boardSize().width() / 2;
    const int typed = atLeastZero(master_.startXEdit, text);
    data.masterX = typed;
    // With a board of 300 and a master width of 100, a typed 70 would end at 170, past 150, so the
    // record gets 50. The field keeps the typed number.
    if (data.masterX + data.masterWidth > halfWidth)
        data.masterX = halfWidth - data.masterWidth;
    // Mirrors the place across the middle: on a board of 300 with a width of 100, a typed 20 puts
    // the visiting side at 180, which leaves the same 20 free at the right edge.
    if (data.symmetry)
        rewrite(visiting_.startXEdit, 2 * halfWidth - data.masterWidth - typed);
    refresh();
}

void DlgScoreManager::slotMasterStartYChange(const QString& text)
{
    // masterHeight comes from the record, so the place is limited by the height accepted last. The
    // limited value, not the typed text, goes on to the visiting side.
    data.masterY = placedWithin(master_.startYEdit, text, data.masterHeight, boardSize().height());
    followMaster(&ScoreBoardData::visitingY, visiting_.startYEdit, data.masterY);
    refresh();
}

void DlgScoreManager::slotMasterWidthChange(const QString& text)
{
    // The limit is the whole board, not the half that slotMasterStartXChange uses for the place.
    data.masterWidth = atMost(master_.widthEdit, text, boardSize().width());
    followMaster(&ScoreBoardData::visitingWidth, visiting_.widthEdit, data.masterWidth);
    refresh();
}

void DlgScoreManager::slotMasterHeightChange(const QString& text)
{
    // Only the height is limited here; the row's place is worked out in slotMasterStartYChange.
    data.masterHeight = atMost(master_.heightEdit, text, boardSize().height());
    followMaster(&ScoreBoardData::visitingHeight, visiting_.heightEdit, data.masterHeight);
    refresh();
}

void DlgScoreManager::slotVistingStartXChange(const QString& text)
{
    // Measured against the full board width, so without symmetry the visiting side may stand
    // anywhere on it. The mirrored number from the master passes through here too, and a negative
    // one is raised to 0.
    data.visitingX = placedWithin(visiting_.startXEdit, text, data.visitingWidth, boardSize().width());
    refresh();
}

void DlgScoreManager::slotVistingStartYChange(const QString& text)
{
    data.visitingY = placedWithin(visiting_.startYEdit, text, data.visitingHeight, boardSize().height());
    refresh();
}

void DlgScoreManager::slotVistingWidthChange(const QString& text)
{
    // Reached by typing when symmetry is off and through followMaster when it is on; the same
    // limit holds for both.
    data.visitingWidth = atMost(visiting_.widthEdit, text, boardSize().width());
    refresh();
}

void DlgScoreManager::slotVistingHeightChange(const QString& text)
{
    data.visitingHeight = atMost(visiting_.heightEdit, text, boardSize().height());
    refresh();
}

void DlgScoreManager::slotCountDown(int state)
{
    data.countDown = state != 0;
    // restartTime pauses and starts again, so with a view the clock is started even if it was
    // paused before the change.
    ControlScheduling::instance()->restartTime();
}

void DlgScoreManager::slotVistingSymmetry(int state)
{
    data.symmetry = state != 0;
    // Ticking the box closes the fields but copies nothing; they take the master's values with its
    // next changes.
    for (QLineEdit* edit : {visiting_.startXEdit, visiting_.startYEdit, visiting_.widthEdit, visiting_.heightEdit})
        edit->setEnabled(!data.symmetry);
    refresh();
}

void DlgScoreManager::slotYardInterchange(int state)
{
    const bool swapped = state != 0;
    // Only the groups on the form change sides. The team fields in the record stay as they are,
    // and yardInterchange tells the view about the swap.
    placeTeams(swapped);
    data.yardInterchange = swapped;
    refresh();
}

void DlgScoreManager::slotPlayAll()
{
    // Read from the boxes at this moment, so the record matches them even if neither was touched
    // since the form opened.
    data.showTime = checkBoxTime->isChecked();
    data.showScore = checkBoxScore->isChecked();
    auto* scheduler = ControlScheduling::instance();
    scheduler->playAll(&data);
    // Has to follow playAll, which makes the view; without one, showContent does nothing.
    scheduler->showContent();
    refresh();
}

void DlgScoreManager::slotPlayStop()
{
    ControlScheduling::instance()->stop();
    refresh();
}

void DlgScoreManager::slotPlayTime(int state)
{
    data.showTime = state == Qt::Checked;
    // Ticking starts the clock; unticking only clears the flag and doesn't pause it.
    if (data.showTime)
        ControlScheduling::instance()->playTime();
    refresh();
}

void DlgScoreManager::slotPlayScores(int state)
{
    data.showScore = state == Qt::Checked;
    // playScores makes the view if there is none, so ticking this box hands the board to the
    // screens without Play.
    if (data.showScore)
        ControlScheduling::instance()->playScores();
    refresh();
}

void DlgScoreManager::slotScreenNumChange(int index)
{
    // Stored first, because changeScreen reads the number from the record to choose the screens.
    data.screenNumber = index;
    ControlScheduling::instance()->changeScreen();
}

void DlgScoreManager::setScreenNames(const QStringList& names)
{
    // clear() and the first addItem would each emit an index change, and slotScreenNumChange would
    // switch the board's content off just because the names were refreshed.
    const QSignalBlocker quiet(comboScreen);
    // Read before clear(), which drops the selection.
    const int shown = comboScreen->currentIndex();
    comboScreen->clear();
    comboScreen->addItem(tr("All screens"));
    comboScreen->addItems(names);
    // The first entry shows when the shown screen is gone.
    if (shown > 0 && shown < comboScreen->count())
        comboScreen->setCurrentIndex(shown);
}

void DlgScoreManager::closeEvent(QCloseEvent* event)
{
    // Closing normally just hides a dialog, and the destructor may run much later, so the board is
    // taken off the screens here.
    ControlScheduling::instance()->stop();
    event->accept();
}

#include "moc_DlgScoreManager.cpp"
