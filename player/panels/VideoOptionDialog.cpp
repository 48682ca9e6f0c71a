/*
 * Lets the user set a video's rotation, excerpt, crop region and player, and keeps the choices in
 * a private record. setVideoData copies the options in, takes the control connections away while
 * the form is filled, then restores them. Edits of times and crop boxes are corrected and written
 * to the record quietly; the rotation box, the group boxes and the Apply buttons also emit
 * signalStartPlayVideo, and the player box emits signalChangePlayer. Times are shown in whole
 * seconds but stored as fractions; the crop is shown as position and size but stored as four
 * margins.
 */
#include "VideoOptionDialog.h"

#include "Form.h"
#include "PanelResources.h"
#include "records/MediaData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>

namespace {

// QSpinBox stops at 99 by default, so the crop boxes start with a wide range; showCrop later sets
// it to the window's size.
constexpr int kCropBoxMaximum = 10000;
// The time editors show hh:mm:ss; a longer clip shows its last second of the day.
constexpr int kLastSecondOfDay = 24 * 3600 - 1;
// The degrees are the combo box's item data, and their order must match rotationTexts in setTexts,
// which labels the items by index.
const int kRotations[] = {0, 90, 180, 270};

// This helper lies outside the class, so it names the translation context itself; it has to equal
// the one in the QT_TRANSLATE_NOOP marks, or the texts stay in the source language.
QString videoOptionText(const char* text)
{
    return QCoreApplication::translate("VideoOptionDialog", text);
}

// The clamp comes before addSecs because QTime wraps at midnight: 90000 seconds would show as
// 01:00:00, but is held at 23:59:59. Negative input gives 00:00:00.
QTime timeAtSecond(long long seconds)
{
    return QTime(0, 0).addSecs(int(std::clamp<long long>(seconds, 0, kLastSecondOfDay)));
}

int secondsOf(const QTime& time)
{
    return QTime(0, 0).secsTo(time);
}

// trunc(length × fraction / 1000) seconds; a fraction outside 0..1 (or not a number)
// read from a file cannot overflow the conversion.
QTime timeAtFraction(int lengthMs, double fraction)
{
    // The argument order matters for a fraction that is not a number: both comparisons come out
    // false, min passes it on, and max then returns its first argument, 0.0.
    const double bounded = std::max(0.0, std::min(fraction, 1.0));
    return timeAtSecond((long long)(lengthMs * bounded / 1000.0));
}

QTimeEdit* makeTimeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    edit->setCurrentSection(QDateTimeEdit::HourSection);
    edit->setTime(QTime(0, 0));
    return edit;
}

QSpinBox* makeCropBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, kCropBoxMaximum);
    box->setMinimumWidth(50);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// A label and its control side by side in one cell of a grid.
void addPair(QGridLayout* grid, int row, int column, QWidget* label, QWidget* control)
{
    auto* pair = new QHBoxLayout;
    pair->addWidget(label);
    pair->addWidget(control);
    grid->addLayout(pair, row, column);
}

void addStretch(QGridLayout* grid, int row, int column)
{
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), row, column);
}

void addFixedGap(QGridLayout* grid, int row, int column)
{
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), row, column);
}

} // namespace

VideoOptionDialog::VideoOptionDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    setTexts();
    setPlayerWindowIcon(this);
    // This connection stays out of controlConnections_, so it is live while setVideoData fills the
    // form: a load that flips the box still emits signalChangePlayer.
    connect(wmplayer_checkbox, &QCheckBox::stateChanged, this, &VideoOptionDialog::slotVideoPlayerChanged);
    connect(pBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connectControls();
}

// Defined here, where MediaData is complete: the header just declares it, and unique_ptr needs the
// full type to delete the record.
VideoOptionDialog::~VideoOptionDialog() = default;

void VideoOptionDialog::buildForm()
{
    setObjectName(QStringLiteral("VideoOptionDialog"));
    resize(423, 243);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    widget_videoRotate = new QWidget(this);
    widget_videoRotate->setObjectName(QStringLiteral("widget_videoRotate"));
    auto* rotateRow = new QHBoxLayout(widget_videoRotate);
    rotateRow->setContentsMargins(0, 0, 0, 0);
    label_itemRotate = makeLabel(widget_videoRotate, "label_itemRotate");
    comboBox_itemRotate = new QComboBox(widget_videoRotate);
    comboBox_itemRotate->setObjectName(QStringLiteral("comboBox_itemRotate"));
    comboBox_itemRotate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    comboBox_itemRotate->setMinimumWidth(90);
    comboBox_itemRotate->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int degrees : kRotations)
        comboBox_itemRotate->addItem(QString(), degrees);
    rotateRow->addWidget(label_itemRotate);
    rotateRow->addWidget(comboBox_itemRotate);
    grid->addWidget(widget_videoRotate, 0, 0);
    addStretch(grid, 0, 1);
    wmplayer_checkbox = new QCheckBox(this);
    wmplayer_checkbox->setObjectName(QStringLiteral("wmplayer_checkbox"));
    // Never narrower than its text.
    wmplayer_checkbox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    grid->addWidget(wmplayer_checkbox, 0, 2);
    addStretch(grid, 0, 4);

    buildCutGroup();
    grid->addWidget(groupBox_cut, 1, 0, 1, 5);
    buildClipGroup();
    grid->addWidget(groupBox_Clip, 2, 0, 1, 5);

    addStretch(grid, 3, 0);
    addStretch(grid, 3, 3);
    pBtn_OK = makeButton(this, "pBtn_OK");
    pBtn_OK->setMaximumWidth(80);
    grid->addWidget(pBtn_OK, 3, 4);
}

void VideoOptionDialog::buildCutGroup()
{
    groupBox_cut = new QGroupBox(this);
    groupBox_cut->setObjectName(QStringLiteral("groupBox_cut"));
    groupBox_cut->setCheckable(true);
    groupBox_cut->setChecked(true);
    auto* grid = new QGridLayout(groupBox_cut);

    label_start = makeLabel(groupBox_cut, "label_start");
    timeEdit_start = makeTimeEdit(groupBox_cut, "timeEdit_start");
    grid->addWidget(label_start, 0, 0);
    grid->addWidget(timeEdit_start, 0, 1);
    addFixedGap(grid, 0, 2);
    label_end = makeLabel(groupBox_cut, "label_end");
    timeEdit_end = makeTimeEdit(groupBox_cut, "timeEdit_end");
    grid->addWidget(label_end, 0, 3);
    grid->addWidget(timeEdit_end, 0, 4);

    label_total = makeLabel(groupBox_cut, "label_total");
    timeEdit_videoTotal = makeTimeEdit(groupBox_cut, "timeEdit_videoTotal");
    timeEdit_videoTotal->setEnabled(false);
    timeEdit_videoTotal->setReadOnly(true);
    grid->addWidget(label_total, 1, 0);
    grid->addWidget(timeEdit_videoTotal, 1, 1);
    pBtn_applyCut = makeButton(groupBox_cut, "pBtn_applyCut");
    pBtn_applyCut->setFixedWidth(76);
    grid->addWidget(pBtn_applyCut, 1, 4);
}

void VideoOptionDialog::buildClipGroup()
{
    groupBox_Clip = new QGroupBox(this);
    groupBox_Clip->setObjectName(QStringLiteral("groupBox_Clip"));
    groupBox_Clip->setCheckable(true);
    groupBox_Clip->setChecked(true);
    auto* grid = new QGridLayout(groupBox_Clip);

    label_x = makeLabel(groupBox_Clip, "label_x");
    lineEdit_shotX = makeCropBox(groupBox_Clip, "lineEdit_shotX");
    addPair(grid, 0, 0, label_x, lineEdit_shotX);
    addFixedGap(grid, 0, 1);
    label_y = makeLabel(groupBox_Clip, "label_y");
    lineEdit_shotY = makeCropBox(groupBox_Clip, "lineEdit_shotY");
    addPair(grid, 0, 2, label_y, lineEdit_shotY);

    label_w = makeLabel(groupBox_Clip, "label_w");
    lineEdit_shotWidth = makeCropBox(groupBox_Clip, "lineEdit_shotWidth");
    addPair(grid, 1, 0, label_w, lineEdit_shotWidth);
    label_h = makeLabel(groupBox_Clip, "label_h");
    lineEdit_shotHeight = makeCropBox(groupBox_Clip, "lineEdit_shotHeight");
    addPair(grid, 1, 2, label_h, lineEdit_shotHeight);
    pBtn_applyClip = makeButton(groupBox_Clip, "pBtn_applyClip");
    pBtn_applyClip->setMaximumWidth(76);
    grid->addWidget(pBtn_applyClip, 1, 3);
}

void VideoOptionDialog::setTexts()
{
    setWindowTitle(videoOptionText("Video Options"));
    label_itemRotate->setText(videoOptionText(" Rotate:"));
    // One text for each entry of kRotations, in the same order; the loop below needs at least as
    // many texts as the box has items.
    const char* rotationTexts[] = {
        QT_TRANSLATE_NOOP("VideoOptionDialog", "0 degrees"), QT_TRANSLATE_NOOP("VideoOptionDialog", "90 degrees"),
        QT_TRANSLATE_NOOP("VideoOptionDialog", "180 degrees"), QT_TRANSLATE_NOOP("VideoOptionDialog", "270 degrees")};
    for (int i = 0; i < comboBox_itemRotate->count(); ++i)
        comboBox_itemRotate->setItemText(i, videoOptionText(rotationTexts[i]));
    wmplayer_checkbox->setText(videoOptionText("Windows Media Player"));
    groupBox_cut->setTitle(videoOptionText("Cut"));
    label_start->setText(videoOptionText("Start:"));
    label_end->setText(videoOptionText("End:"));
    label_total->setText(videoOptionText("Total:"));
    pBtn_applyCut->setText(videoOptionText("Apply"));
    groupBox_Clip->setTitle(videoOptionText("Clip Region"));
    label_x->setText(videoOptionText("X:    "));
    label_y->setText(videoOptionText("Y:     "));
    label_w->setText(videoOptionText("Width:"));
    label_h->setText(videoOptionText("Height:"));
    pBtn_applyClip->setText(videoOptionText("Apply"));
    pBtn_OK->setText(videoOptionText("OK"));
    // Its own size, or larger where the texts of the language shown need it
    // (measured anew: a new language changes the texts after the first showing).
    Form::fitEntries(this);
    Form::refit(this);
    // expandedTo takes the larger value in each direction: a minimum hint of 460 by 230 gives a
    // fixed size of 460 by 243.
    setFixedSize(QSize(423, 243).expandedTo(minimumSizeHint()));
}

void VideoOptionDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QDialog::changeEvent(event);
}

// The assignment replaces the list without disconnecting what it held, so call this with an empty
// list or right after disconnectControls. Otherwise a slot would run twice per change and the old
// handles would be lost.
void VideoOptionDialog::connectControls()
{
    controlConnections_ = {
        connect(timeEdit_start, &QTimeEdit::timeChanged, this, &VideoOptionDialog::slotVideoCutTimeChanged),
        connect(timeEdit_end, &QTimeEdit::timeChanged, this, &VideoOptionDialog::slotVideoCutTimeChanged),
        connect(groupBox_cut, &QGroupBox::toggled, this, &VideoOptionDialog::slotPlayOptionVideo),
        connect(groupBox_Clip, &QGroupBox::toggled, this, &VideoOptionDialog::slotPlayOptionVideo),
        connect(comboBox_itemRotate, QOverload<int>::of(&QComboBox::activated), this,
                &VideoOptionDialog::slotVideoRotateChanged),
        connect(pBtn_applyCut, &QPushButton::clicked, this, &VideoOptionDialog::slotApplyVideoOption),
        connect(pBtn_applyClip, &QPushButton::clicked, this, &VideoOptionDialog::slotApplyVideoOption),
    };
    for (QSpinBox* box : {lineEdit_shotX, lineEdit_shotY, lineEdit_shotWidth, lineEdit_shotHeight})
        controlConnections_.append(connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                                           &VideoOptionDialog::slotVideoOutputAreaChanged));
}

void VideoOptionDialog::disconnectControls()
{
    for (const QMetaObject::Connection& connection : qAsConst(controlConnections_))
        disconnect(connection);
    controlConnections_.clear();
}

void VideoOptionDialog::setWindowSize(int width, int height)
{
    windowWidth_ = width;
    windowHeight_ = height;
}

void VideoOptionDialog::setVideoData(const MediaData* data)
{
    if (!data)
        return;
    // The record is created once and then overwritten, so a pointer obtained from videoData()
    // stays valid across later loads.
    if (!video_)
        video_ = std::make_unique<MediaData>();
    video_->itemtype = 21;
    video_->RotateVal = data->RotateVal;
    video_->NeedsExcerpt = data->NeedsExcerpt;
    video_->DelayTime = data->DelayTime;
    video_->mfstart = data->mfstart;
    video_->mfend = data->mfend;
    video_->NeedsAeraCrop = data->NeedsAeraCrop;
    video_->mcuttop = data->mcuttop;
    video_->mcutdown = data->mcutdown;
    video_->mcutleft = data->mcutleft;
    video_->mcutright = data->mcutright;
    video_->builtInPlayer = data->builtInPlayer;

    // With the connections in place, setting the values below would run the slots: toggling a
    // group box, for one, would store the times still shown for the previous clip and emit
    // signalStartPlayVideo.
    disconnectControls();
    // findData gives -1 for an angle that is not in kRotations, which leaves the box without a
    // selection; RotateVal keeps its value until the user picks an entry.
    comboBox_itemRotate->setCurrentIndex(comboBox_itemRotate->findData(video_->RotateVal));
    groupBox_cut->setChecked(video_->NeedsExcerpt);
    groupBox_Clip->setChecked(video_->NeedsAeraCrop);
    showExcerpt();
    showCrop();
    wmplayer_checkbox->setChecked(!video_->builtInPlayer);
    connectControls();
}

// Whole seconds of the clip, cut off: 61500 ms gives 61. No record, a negative length and anything
// below 1000 ms give 0, so code that divides by the result tests it first.
int VideoOptionDialog::lengthSeconds() const
{
    return video_ ? std::max(0, video_->DelayTime / 1000) : 0;
}

void VideoOptionDialog::showExcerpt()
{
    const QTime length = timeAtSecond(lengthSeconds());
    // The maxima go first, because the editors clamp to them: the limit of a shorter clip shown
    // before would cut the new times off.
    timeEdit_start->setMaximumTime(length);
    timeEdit_end->setMaximumTime(length);
    timeEdit_videoTotal->setTime(length);
    timeEdit_start->setTime(timeAtFraction(video_->DelayTime, video_->mfstart));
    timeEdit_end->setTime(timeAtFraction(video_->DelayTime, video_->mfend));
}

void VideoOptionDialog::showCrop()
{
    lineEdit_shotX->setRange(0, windowWidth_);
    lineEdit_shotWidth->setRange(0, windowWidth_);
    lineEdit_shotY->setRange(0, windowHeight_);
    lineEdit_shotHeight->setRange(0, windowHeight_);
    lineEdit_shotX->setValue(video_->mcutleft);
    lineEdit_shotY->setValue(video_->mcuttop);
    // In a window 1920 wide, margins of 100 left and 200 right give a width of 1620.
    lineEdit_shotWidth->setValue(windowWidth_ - video_->mcutleft - video_->mcutright);
    lineEdit_shotHeight->setValue(windowHeight_ - video_->mcuttop - video_->mcutdown);
    // Negative margins in a file would otherwise show a region past the window.
    fitCropIntoWindow();
}

// The position wins and the size gives way: in a window 1920 wide, X 500 with width 1600 leaves
// width 1420. The setValue calls would trigger slotVideoOutputAreaChanged, so callers have the
// boxes disconnected or blocked.
void VideoOptionDialog::fitCropIntoWindow()
{
    if (lineEdit_shotX->value() + lineEdit_shotWidth->value() > windowWidth_)
        lineEdit_shotWidth->setValue(windowWidth_ - lineEdit_shotX->value());
    if (lineEdit_shotY->value() + lineEdit_shotHeight->value() > windowHeight_)
        lineEdit_shotHeight->setValue(windowHeight_ - lineEdit_shotY->value());
}

// The way back from position and size to margins: window 1920, X 500 and width 1420 give left 500
// and right 0. It needs a record, and boxes already fitted into the window, or the right and
// bottom margins could turn negative.
void VideoOptionDialog::storeCropMargins()
{
    video_->mcuttop = lineEdit_shotY->value();
    video_->mcutdown = windowHeight_ - lineEdit_shotHeight->value() - lineEdit_shotY->value();
    video_->mcutleft = lineEdit_shotX->value();
    video_->mcutright = windowWidth_ - lineEdit_shotWidth->value() - lineEdit_shotX->value();
}

void VideoOptionDialog::slotVideoCutTimeChanged()
{
    const QObject* changed = sender();
    const int length = lengthSeconds();
    // The corrections below set the time again; the blockers keep that from calling this slot a
    // second time.
    const QSignalBlocker startBlocker(timeEdit_start);
    const QSignalBlocker endBlocker(timeEdit_end);
    if (changed == timeEdit_start) {
        // A start at or after the end falls back to 00:00:00; below, an end at or before the start
        // jumps to the clip's length. The editor that the user did not touch keeps its time.
        if (timeEdit_start->time() >= timeEdit_end->time())
            timeEdit_start->setTime(QTime(0, 0));
        // 30 seconds into a clip of 120 seconds is stored as 0.25. With length 0 the division is
        // skipped and the fraction stays.
        if (video_ && length > 0)
            video_->mfstart = secondsOf(timeEdit_start->time()) / double(length);
    }
    if (changed == timeEdit_end) {
        if (timeEdit_end->time() <= timeEdit_start->time())
            timeEdit_end->setTime(timeAtSecond(length));
        if (video_ && length > 0)
            video_->mfend = secondsOf(timeEdit_end->time()) / double(length);
    }
}

void VideoOptionDialog::slotVideoOutputAreaChanged(int)
{
    const QSignalBlocker xBlocker(lineEdit_shotX);
    const QSignalBlocker yBlocker(lineEdit_shotY);
    const QSignalBlocker widthBlocker(lineEdit_shotWidth);
    const QSignalBlocker heightBlocker(lineEdit_shotHeight);
    fitCropIntoWindow();
    if (video_)
        storeCropMargins();
}

// Takes the form into the record except for rotation and player, which have slots of their own,
// then announces it. Times and margins are stored even with their group unchecked, so switching it
// on again finds them.
void VideoOptionDialog::storeOptions()
{
    if (!video_)
        return;
    video_->NeedsExcerpt = groupBox_cut->isChecked();
    video_->NeedsAeraCrop = groupBox_Clip->isChecked();
    const int length = lengthSeconds();
    // A clip of 10500 ms counts as 10 seconds both ways: a fraction of 1.0 is shown as 00:00:10
    // and goes back as 10 / 10 = 1.0.
    if (length > 0) {
        video_->mfstart = secondsOf(timeEdit_start->time()) / double(length);
        video_->mfend = secondsOf(timeEdit_end->time()) / double(length);
    }
    storeCropMargins();
    emit signalStartPlayVideo();
}

void VideoOptionDialog::slotPlayOptionVideo(bool)
{
    storeOptions();
}

void VideoOptionDialog::slotApplyVideoOption()
{
    storeOptions();
}

void VideoOptionDialog::slotVideoRotateChanged(int)
{
    if (!video_)
        return;
    // Reads the degrees from the item data, so neither the index nor the translated text matters.
    video_->RotateVal = comboBox_itemRotate->currentData().toInt();
    emit signalStartPlayVideo();
}

void VideoOptionDialog::slotVideoPlayerChanged(int state)
{
    if (!video_)
        return;
    // The box means the opposite of the field: checked selects Windows Media Player and clears
    // builtInPlayer. The signal carries the raw check state.
    video_->builtInPlayer = state == Qt::Unchecked;
    emit signalChangePlayer(state);
}

#include "moc_VideoOptionDialog.cpp"
