/*
 * Offers two exclusive ways to pick a background picture, a cover flow of built-in slides or a
 * file path, and reports the pick by signals. showCustomizedControls() switches the enabled
 * controls and the overlay, while the two check-box slots keep the boxes opposite to each other by
 * setting one from the other. Accept sends what the controls show and then stores it in
 * defaultIndex_ or customPath_; closing sends those stored values again. The controls must be
 * built before anything that sets texts, switches modes or connects slots.
 */
#include "BgPixSettingPanel.h"

#include "CoverFlow.h"
#include "PanelResources.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>

namespace {

// The built-in pictures: every file of this folder that loads, in name order, so
// that a slide's index is the digit in "bgpix<N>".
const char* const kBuiltInPictureFolder = ":/main_page/icons/";
// Reported as the own picture when the panel is closed in the customised mode
// before one was ever stored.
const char* const kInitialCustomPath = ":images/meigui.png";

// The chooser's start: the last picture folder the platform lists, normally the
// user's Pictures folder.
QString lastPicturesFolder()
{
    // Each non-empty entry overwrites the one before, so the last wins; with no usable entry the
    // result is an empty string.
    QString folder;
    for (const QString& entry : QStandardPaths::standardLocations(QStandardPaths::PicturesLocation)) {
        if (!entry.isEmpty())
            folder = QDir::toNativeSeparators(entry);
    }
    return folder;
}

} // namespace

BgPixSettingPanel* BgPixSettingPanel::instance_ = nullptr;

BgPixSettingPanel* BgPixSettingPanel::instance()
{
    // The panel has no parent, so no other widget deletes it; it lives until release(). After that
    // the next call builds a fresh panel, with default index 1 and the initial custom path again.
    if (!instance_)
        instance_ = new BgPixSettingPanel;
    return instance_;
}

void BgPixSettingPanel::release()
{
    delete instance_;
    // Without the reset, instance() would hand out the deleted panel. Calling release() twice, or
    // before any instance(), does nothing.
    instance_ = nullptr;
}

// The process-wide text codec is left alone: every text in the suite is Unicode.
BgPixSettingPanel::BgPixSettingPanel()
    : QWidget(nullptr)
    , customPath_(QString::fromLatin1(kInitialCustomPath))
{
    // Comes first: changeEvent() runs setTexts(), which dereferences the controls made here, and
    // the cover flow below needs groupBox as its parent.
    buildForm();
    setPlayerWindowIcon(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(430, 312);

    coverFlow_ = new CoverFlow(groupBox);
    connect(coverFlow_, &CoverFlow::currentSelected, this, &BgPixSettingPanel::slotCurrentSelected);
    loadBuiltInPictures();
    // Five slides centre on index 2, and so do four. This moves the view only; defaultIndex_ keeps
    // its own value.
    coverFlow_->setCenterIndex(coverFlow_->slideCount() / 2);
    coverFlow_->setBackgroundColor(QColor(117, 117, 117, 100));
    coverFlow_->setGeometry(5, 16, 402, 135);
    coverFlow_->show();

    // Matches the "Use default" box that buildForm() checked. The check boxes are connected
    // further down, so the setup runs neither slot and opens no file chooser.
    showCustomizedControls(false);
    setTexts();
    connect(checkBox, &QCheckBox::stateChanged, this, &BgPixSettingPanel::slotDefaultChecked);
    connect(checkBox_2, &QCheckBox::stateChanged, this, &BgPixSettingPanel::slotCustomizedChecked);
    connect(toolButton, &QToolButton::clicked, this, &BgPixSettingPanel::slotSelectPicture);
    connect(toolButton_2, &QToolButton::clicked, this, &BgPixSettingPanel::slotClearPath);
    connect(pushButton, &QPushButton::clicked, this, &BgPixSettingPanel::slotChangeAttributes);
}

void BgPixSettingPanel::buildForm()
{
    setObjectName(QStringLiteral("backgroundbox"));
    resize(430, 312);

    checkBox = new QCheckBox(this);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setGeometry(10, 10, 111, 16);
    checkBox->setChecked(true);
    checkBox->setContextMenuPolicy(Qt::NoContextMenu);

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(10, 30, 411, 161);

    checkBox_2 = new QCheckBox(this);
    checkBox_2->setObjectName(QStringLiteral("checkBox_2"));
    checkBox_2->setGeometry(10, 200, 81, 16);
    checkBox_2->setContextMenuPolicy(Qt::NoContextMenu);

    groupBox_2 = new QGroupBox(this);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setGeometry(10, 220, 411, 61);

    lineEdit = new QLineEdit(groupBox_2);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(10, 20, 291, 31);
    // The path can't be typed; it comes from the chooser or from setBackPixMode().
    lineEdit->setReadOnly(true);
    lineEdit->setContextMenuPolicy(Qt::NoContextMenu);

    toolButton = new QToolButton(groupBox_2);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setGeometry(300, 20, 31, 31);
    toolButton->setText(QStringLiteral("..."));

    toolButton_2 = new QToolButton(groupBox_2);
    toolButton_2->setObjectName(QStringLiteral("toolButton_2"));
    toolButton_2->setGeometry(330, 20, 81, 31);

    pushButton = new QPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(340, 280, 81, 31);
}

// The texts are looked up through QObject::tr, so their translations belong to the context
// "QObject", not to this class's name.
void BgPixSettingPanel::setTexts()
{
    setWindowTitle(QObject::tr("BackgroundPixSelection"));
    groupBox->setTitle(QObject::tr("Default background picture:"));
    groupBox_2->setTitle(QObject::tr("Customize background picture:"));
    toolButton_2->setText(QObject::tr("ClearImage"));
    pushButton->setText(QObject::tr("Accept"));
    checkBox->setText(QObject::tr("Use default"));
    checkBox_2->setText(QObject::tr("Customized"));
    // Each stands on a line of its own: as wide as its text in the language shown.
    checkBox->resize(checkBox->sizeHint());
    checkBox_2->resize(checkBox_2->sizeHint());
}

void BgPixSettingPanel::loadBuiltInPictures()
{
    // Must precede the listing: a resource folder that is not registered yet lists as empty, and
    // the cover flow would get no slides.
    ensurePanelResources();
    // Names sort as text, so a "bgpix10" would come before "bgpix2"; index and number agree only
    // while the numbers have one digit.
    const QFileInfoList files = QDir(QString::fromLatin1(kBuiltInPictureFolder))
                                    .entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        const QImage picture(file.filePath());
        // A file that does not load takes no index, so the slides after it move down by one.
        if (!picture.isNull())
            coverFlow_->addSlide(picture);
    }
}

void BgPixSettingPanel::setGlobalPlayerBackPixPathSource(std::function<QString()> source)
{
    globalPlayerBackPixPath_ = std::move(source);
}

void BgPixSettingPanel::setCurrentBackPix(int index, const QString& path)
{
    // Both parts may be set in one call, and a negative index or an empty path leaves its stored
    // value alone. The index is not checked against the slide count.
    if (index >= 0)
        defaultIndex_ = index;
    if (!path.isEmpty())
        customPath_ = path;
}

void BgPixSettingPanel::setBackPixMode(int index, const QString& path)
{
    // Neither branch touches defaultIndex_ or customPath_, so a caller that wants closing to
    // report the same choice also calls setCurrentBackPix(). With -1 and an empty path nothing
    // changes.
    if (index >= 0) {
        showCustomizedControls(false);
        coverFlow_->setCenterIndex(index);
        setModeChecks(false);
    }
    if (!path.isEmpty()) {
        showCustomizedControls(true);
        lineEdit->setText(path);
        setModeChecks(true);
    }
}

// Enables the controls of one mode and disables the other's; the customised mode
// lays the overlay over the cover flow.
void BgPixSettingPanel::showCustomizedControls(bool customized)
{
    groupBox->setEnabled(!customized);
    coverFlow_->setEnabled(!customized);
    lineEdit->setEnabled(customized);
    groupBox_2->setEnabled(customized);
    toolButton->setEnabled(customized);
    toolButton_2->setEnabled(customized);
    if (!customized) {
        delete overlay_;
        overlay_ = nullptr;
    } else if (!overlay_) {
        // Made only when absent, since several paths ask for the customised mode twice in a row.
        // It is a sibling of the cover flow, hence raise(), and a child added to a visible parent
        // stays hidden until show().
        overlay_ = new QWidget(groupBox);
        overlay_->setAttribute(Qt::WA_StyledBackground);
        overlay_->setStyleSheet(QStringLiteral("background-color:#FAFAFA"));
        overlay_->setGeometry(0, 0, groupBox->width(), groupBox->height());
        overlay_->raise();
        overlay_->show();
    }
}

// Checks the box of one mode without running either check-box slot.
void BgPixSettingPanel::setModeChecks(bool customized)
{
    // Unblocked, checking checkBox_2 would run slotCustomizedChecked(), which emits a picture
    // change and may open the file chooser.
    const QSignalBlocker blockDefault(checkBox);
    const QSignalBlocker blockCustomized(checkBox_2);
    checkBox->setChecked(!customized);
    checkBox_2->setChecked(customized);
}

void BgPixSettingPanel::slotCurrentSelected(int index)
{
    emit currentCenterPixChanged(index);
}

void BgPixSettingPanel::slotChangeAttributes()
{
    if (checkBox->isChecked()) {
        const int index = coverFlow_->centerIndex();
        emit signalBackPixChanged(index, QString(), true);
        defaultIndex_ = index;
    } else {
        // Taken as shown: after ClearImage the path is empty, and so is the stored one from then
        // on.
        const QString path = lineEdit->text();
        emit signalBackPixChanged(-1, path, true);
        customPath_ = path;
    }
}

void BgPixSettingPanel::slotSelectPicture()
{
    const QString chosen = QDir::toNativeSeparators(dialogs_->openFileName(
        nullptr, QObject::tr("Select your picture:"), lastPicturesFolder(), QObject::tr("Pictures (*.jpg *.png *.tif *.bmp)")));
    if (chosen.isEmpty())
        return;
    // Announces the picture at once but does not store it; customPath_ changes on Accept.
    lineEdit->setText(chosen);
    emit LEDScreenBackPixChanged(chosen);
}

void BgPixSettingPanel::slotClearPath()
{
    lineEdit->clear();
    emit LEDScreenBackPixChanged(globalPlayerBackPixPath_ ? globalPlayerBackPixPath_() : QString());
}

void BgPixSettingPanel::slotCustomizedChecked(int state)
{
    // Checking the box first puts the stored built-in picture back, then lays the overlay. An
    // empty path does not exist as a file, so it opens the chooser; cancelling that still leaves
    // the customised mode on.
    if (state != 0) {
        emit signalBackPixChanged(defaultIndex_, QString(), false);
        coverFlow_->setCenterIndex(defaultIndex_);
        showCustomizedControls(true);
        if (!QFileInfo::exists(lineEdit->text()))
            slotSelectPicture();
    } else {
        showCustomizedControls(false);
    }
    // Runs slotDefaultChecked() when the value changes. That slot finds this box already in the
    // matching state, so the exchange ends after one round.
    checkBox->setChecked(!checkBox_2->isChecked());
}

void BgPixSettingPanel::slotDefaultChecked(int state)
{
    showCustomizedControls(state == 0);
    if (checkBox->isChecked()) {
        checkBox_2->setChecked(false);
    } else {
        // Unchecking "Use default" by hand switches modes without asking for a picture.
        const QSignalBlocker blocker(checkBox_2);
        checkBox_2->setChecked(true);
    }
}

void BgPixSettingPanel::reportStoredChoice()
{
    // The mode is read from the box, the value from the store: with slide 3 centred but not
    // accepted and defaultIndex_ at 1, index 1 is sent.
    if (checkBox->isChecked())
        emit signalBackPixChanged(defaultIndex_, QString(), true);
    else
        emit signalBackPixChanged(-1, customPath_, true);
}

void BgPixSettingPanel::closeEvent(QCloseEvent* event)
{
    reportStoredChoice();
    QWidget::closeEvent(event);
}

void BgPixSettingPanel::changeEvent(QEvent* event)
{
    // Runs for every kind of change event, not just a new language, so setTexts() has to stay
    // repeatable and free of side effects on the chosen picture.
    setTexts();
    QWidget::changeEvent(event);
}

#include "moc_BgPixSettingPanel.cpp"
