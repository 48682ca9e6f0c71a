/*
 * Shows the settings of one sending card out of the hub's list and lets the user edit them, search
 * again or give the card a new address. The selected table row picks the card, and each refresh
 * fetches the list anew before it copies the record into the controls. Because filling controls
 * fires the same signals as user input, the order of the fills matters and some slots are detached
 * meanwhile. A search has no direct answer here: a timer reads the list back after a fixed delay,
 * and a pending address change is announced only then.
 */
#include "SendingBoardSetting.h"

#include "AutoChangeBrightnessDlg.h"
#include "CentralHub.h"
#include "ConnectionResources.h"
#include "FormParts.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "SendCardInfo.h"
#include "SingleShotTimer.h"
#include "TransmitterDeck.h"
#include "WiteProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The time a search gets before the card list is read back and shown.
constexpr int kSearchReadBackMs = 1000;
// Bounds both the address box and the value finally sent to the card.
constexpr int kHighestCardAddress = 14;
constexpr int kTableWidth = 958;

// "1920 x 1080 px" as 1920 by 1080; anything unreadable as 0.
QSize resolutionOfText(const QString& text)
{
    // Traced: "1920 x 1080 px" is cut at "px" to "1920 x 1080 ", then at "x" to "1920 " and " 1080
    // ", and trimming makes both readable. A side that is no number becomes 0 by itself.
    const QStringList parts = text.split(QStringLiteral("px"), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {0, 0};
    const QStringList sides = parts.first().split(QLatin1Char('x'), Qt::SkipEmptyParts);
    if (sides.size() < 2)
        return {0, 0};
    return {sides.at(0).trimmed().toInt(), sides.at(1).trimmed().toInt()};
}

// Must match the entries of the resolution box letter for letter, spaces included, because
// showSelectedCard() looks a card's size up there by this text.
QString resolutionText(int width, int height)
{
    return QStringLiteral("%1 x %2 px").arg(width).arg(height);
}

// The multiplied display size, capped later by the display boxes' own limits.
// The ratio comes from the card: a value beyond int's range (or not a number)
// is held to it before the conversion, which would be undefined otherwise.
int zoomedSize(int screenSize, float ratio)
{
    // Computed in double, which holds both limits of int exactly, so the clamped result can always
    // be converted. For example 1920 at a ratio of 0.5 gives 960, and an infinite ratio ends at a
    // limit.
    const double size = double(screenSize) * double(ratio);
    // Tested before the clamp, which would let a NaN through because every comparison with it is
    // false.
    if (std::isnan(size))
        return 0;
    return int(std::clamp(size, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

} // namespace

// A timer passed in is used but not owned; without one the page makes its own. m_ownTimer has to
// be initialised before m_timer, which refers to it, and members are initialised in the order of
// their declaration.
SendingBoardSetting::SendingBoardSetting(QWidget* parent, SingleShotTimer* timer)
    : QWidget(parent)
    , m_ownTimer(timer ? nullptr : std::make_unique<QtSingleShotTimer>())
    , m_timer(timer ? *timer : *m_ownTimer)
    , m_hub(CentralHub::instance())
{
    initConnectionResources();
    m_ui.setupUi(this);
    // Runs before initConnect() so that setting the defaults does not start the slots.
    initWidgets();
    initConnect();
    // Called by hand because no signal has reported the initial state of the check box.
    slotChangAdvanced();
    // Checked first so that opening the page without cards does not raise the message about an
    // empty list.
    if (listedCards()) {
        updateSendCardTable();
        refreshResolution();
    }
}

SendingBoardSetting::~SendingBoardSetting() = default;

void SendingBoardSetting::initWidgets()
{
    m_ui.checkCustom->setChecked(false);
    m_ui.spinBoxWidth->setEnabled(false);
    m_ui.spinBoxHeight->setEnabled(false);
    m_ui.radioBtnBlack->setChecked(true);
    m_ui.radioBtnImage->setChecked(false);
    for (QWidget* picture : std::initializer_list<QWidget*>{m_ui.editImageFile, m_ui.btnSend, m_ui.label_7,
                                                            m_ui.btnBrowse})
        picture->setEnabled(false);

    m_ui.tableWidget->horizontalHeader()->setStretchLastSection(true);
    m_ui.tableWidget->setFixedWidth(kTableWidth);
    // The width is shared out evenly, less 5 pixels a column: six columns would get 958 / 6 - 5 =
    // 154 each. The stretched last section takes up the remainder.
    for (int column = 0; column < m_ui.tableWidget->columnCount(); ++column)
        m_ui.tableWidget->setColumnWidth(column, kTableWidth / m_ui.tableWidget->columnCount() - 5);

    m_ui.send_card_intraval_frame_out->setChecked(false);
    m_ui.label_8->hide();
    m_ui.labelResolution->hide();
    m_ui.checkBox_screenSize->setChecked(false);
    m_ui.led_screen_groupBox->hide();
    m_ui.groupBox_rotation->hide();
    m_ui.zoom_checkbox->setChecked(false);
    for (QWidget* control : m_ui.zoomControls())
        control->setEnabled(false);
    m_ui.comboxResolution->setEnabled(true);

    m_ui.comboxResolution->setCurrentIndex(5);
    m_ui.comboxRefreshRate->setCurrentText(QStringLiteral("60"));
    m_ui.label_scr_width_ratio->setText(QStringLiteral("1.0"));
    m_ui.label_scr_height_ratio->setText(QStringLiteral("1.0"));

    m_ui.spinBoxSendCardAddr->setRange(0, kHighestCardAddress);
    m_ui.send_card_sync_enable->setChecked(true);

    // Player boxes are found, addressed and given pictures their own way, and drive one screen.
    const bool playerBoxes = forPlayerBoxes();
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_ui.btnRefresh, m_ui.changeAddr_groupBox, m_ui.label_4, m_ui.radioBtnBlack, m_ui.radioBtnImage,
             m_ui.label_7, m_ui.editImageFile, m_ui.btnBrowse, m_ui.btnSend, m_ui.groupBox_audio, m_ui.widget_net2})
        control->setVisible(!playerBoxes);

    m_autoBrightness = sct_autoBrightness();

    for (QLabel* picture : {m_ui.label_d0, m_ui.label_d90, m_ui.label_d180, m_ui.label_d270, m_ui.label_23})
        picture->installEventFilter(this);
    m_ui.radioButton_d0->setChecked(true);
}

void SendingBoardSetting::initConnect()
{
    using Page = SendingBoardSetting;
    // Names the int overload, since valueChanged may also exist with a text argument and the bare
    // name would be ambiguous.
    const auto spinChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(m_ui.tableWidget, &QTableWidget::itemClicked, this, &Page::slotTableWidgetItemClick);
    connect(m_ui.btnSet, &QPushButton::clicked, this, &Page::slotSetSendCard);
    connect(m_ui.checkCustom, &QCheckBox::stateChanged, this, &Page::slotChangRefreshMode);
    connect(m_ui.btnBrowse, &QPushButton::clicked, this, &Page::slotFindImageFile);
    connect(m_ui.btnSend, &QPushButton::clicked, this, &Page::slotSendImage);
    // clicked comes from the user only, not from setChecked(). showSelectedCard() therefore has to
    // enable the picture controls itself.
    connect(m_ui.radioBtnBlack, &QRadioButton::clicked, this, &Page::slotSelectNoSignalMode);
    connect(m_ui.radioBtnImage, &QRadioButton::clicked, this, &Page::slotSelectNoSignalMode);
    connect(m_ui.btnRefresh, &QPushButton::clicked, this, &Page::findResolution);
    connect(m_ui.zoom_checkbox, &QCheckBox::stateChanged, this, &Page::slotZoomFunctionChanged);
    connect(m_ui.send_card_intraval_frame_out, &QCheckBox::stateChanged, this, &Page::slotIntravalFrameChanged);
    connect(m_ui.scr_width_spinBox, spinChanged, this, &Page::slotDisplayWidthChanged);
    connect(m_ui.scr_height_spinBox, spinChanged, this, &Page::slotDisplayHeightChanged);
    connect(m_ui.btnSetCardAddr, &QPushButton::clicked, this, &Page::slotSendCardAddrSet);
    connect(m_ui.checkAdvanced, &QCheckBox::stateChanged, this, &Page::slotChangAdvanced);
    // The signal delivers an index, while the slot reads the size out of the entry's text.
    connect(m_ui.comboxResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotPCResolutionChange(m_ui.comboxResolution->itemText(index)); });
    connect(m_ui.spinBoxHeight, spinChanged, this, &Page::slotPCHeightChange);
    connect(m_ui.spinBoxWidth, spinChanged, this, &Page::slotPCWidthChange);
    connect(m_ui.checkBox_screenSize, &QCheckBox::stateChanged, this, &Page::slotShowScrrenSize);
    connect(m_ui.btn_map, &QPushButton::clicked, this, &Page::openSetBrightnessMap);
}

// Makes the rotation pictures work like their radio buttons: a press on label_d90 checks
// radioButton_d90. That press is swallowed by returning true, and everything else goes on to the
// base class.
bool SendingBoardSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const RotationChoice& choice : rotationChoices())
            if (watched == choice.picture) {
                choice.button->setChecked(true);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// Fetches the list from the manager on each call and keeps the pointer for selectedCard() and
// selectedCardIndex(), which use what the last call stored. No manager and an empty list both give
// null, so a non-null result has at least one card.
QList<SendCardInfo*>* SendingBoardSetting::listedCards()
{
    LedScreenBase* manager = m_hub->getLedScreenBase();
    m_sendCardList = manager ? manager->getSendCardList() : nullptr;
    return m_sendCardList && !m_sendCardList->isEmpty() ? m_sendCardList : nullptr;
}

// Table rows and list entries share their index. Without a selection, or when the list has become
// shorter than the selected row, the first card is taken: row 3 with two cards gives 0. The result
// is a valid index only if the list is not empty.
int SendingBoardSetting::selectedCardIndex() const
{
    const QList<QTableWidgetItem*> selected = m_ui.tableWidget->selectedItems();
    if (selected.isEmpty() || !m_sendCardList)
        return 0;
    const int row = selected.first()->row();
    return row >= 0 && row < m_sendCardList->size() ? row : 0;
}

SendCardInfo* SendingBoardSetting::selectedCard()
{
    return m_sendCardList && !m_sendCardList->isEmpty() ? m_sendCardList->at(selectedCardIndex()) : nullptr;
}

bool SendingBoardSetting::hasRecvCardPositions() const
{
    const QList<RecvCardPosInoListInSend>* positions = m_hub->getTransmitterDeck()->getRecvCardPosInoListInSend();
    return positions && !positions->isEmpty();
}

// Shows the selected card and then announces an address change still waiting. If the list is empty
// the change stays pending, and the next successful refresh reports it.
void SendingBoardSetting::refreshResolution()
{
    if (!showSelectedCard())
        return;
    if (m_addrChangePending) {
        // Cleared before the signal, so a receiver that refreshes this page again does not trigger
        // a second announcement.
        m_addrChangePending = false;
        emit signalChangeSendCardAddr(m_oldSendCardAddr, m_newSendCardAddr);
    }
}

bool SendingBoardSetting::showSelectedCard()
{
    // Showing a card must not run the custom switch's own fill from the list.
    disconnect(m_ui.checkCustom, &QCheckBox::stateChanged, this, &SendingBoardSetting::slotChangRefreshMode);
    // Restores the connection on every way out, including the early return for an empty list.
    const auto reconnect = qScopeGuard([this] {
        connect(m_ui.checkCustom, &QCheckBox::stateChanged, this, &SendingBoardSetting::slotChangRefreshMode);
    });
    // Ends the display that findResolution() put up, and does so before the message box below can
    // open.
    WiteProgress::instance()->hide();
    if (!listedCards()) {
        m_hub->dialogs().information(this, QStringLiteral("Warning"),
                                     tr("Send card list is empty, please search again!"));
        return false;
    }
    // Not null here, because listedCards() has just found at least one card.
    const SendCardInfo& card = *selectedCard();
    m_ui.spinBoxSendCardAddr->setValue(card.card_addr);
    m_ui.labelResolution->setText(QStringLiteral("%1x%2").arg(card.screen_width).arg(card.screen_height));
    m_ui.labelResolutionOut->setText(QStringLiteral("%1x%2").arg(card.pc_screen_width).arg(card.pc_screen_height));

    const bool picture = card.screen_die_mode != 0;
    m_ui.radioBtnImage->setChecked(picture);
    m_ui.radioBtnBlack->setChecked(!picture);
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui.btnBrowse, m_ui.editImageFile, m_ui.label_7,
                                                            m_ui.btnSend})
        control->setEnabled(picture);
    m_ui.editImageFile->setText(card.Image_Path);

    // findText() gives -1 for a rate that is not offered, and the first entry is shown instead.
    const int rate = m_ui.comboxRefreshRate->findText(QString::number(card.work_freq));
    m_ui.comboxRefreshRate->setCurrentIndex(std::max(rate, 0));

    // A size found in the box selects that entry and turns custom off. If it is not found, say
    // 1000 by 500, custom goes on, the two size boxes take the numbers and the list keeps its old
    // entry.
    const int listed = m_ui.comboxResolution->findText(resolutionText(card.pc_screen_width, card.pc_screen_height));
    if (listed >= 0)
        m_ui.comboxResolution->setCurrentIndex(listed);
    m_ui.checkCustom->setChecked(listed < 0);
    // Needed because the slot that normally switches these controls is disconnected at this point.
    showCustomResolution(listed < 0);
    if (listed < 0) {
        m_ui.spinBoxWidth->setValue(card.pc_screen_width);
        m_ui.spinBoxHeight->setValue(card.pc_screen_height);
    }

    // Has to follow the resolution: filling the display boxes runs the slots that cap them at the
    // sending resolution, and those read it from the controls set above.
    showZoom(card);
    m_ui.send_card_sync_enable->setChecked(card.screen_recv_sync_enable_flag != 0);
    m_ui.checkBox_audioEnable->setChecked(card.audio_working_status != 0);
    checkRotation(card.screen_rotation);
    // Done without the slot, which would write back into the very card being shown.
    setIntervalFrameQuietly(card.frame_ratio != 0);
    takeAutoBrightness(card);
    // The areas in the card's own record are used only when there are no receiving card positions
    // and the page does not serve player boxes.
    if (hasRecvCardPositions() || forPlayerBoxes())
        refreshScreenArea();
    else
        showRecordAreas(card);
    updateSendCardTable();
    return true;
}

void SendingBoardSetting::showCustomResolution(bool custom)
{
    m_ui.comboxResolution->setEnabled(!custom);
    m_ui.spinBoxWidth->setEnabled(custom);
    m_ui.spinBoxHeight->setEnabled(custom);
}

void SendingBoardSetting::showZoom(const SendCardInfo& card)
{
    const bool zoom = card.Zoom_Enable != 0;
    // May run slotZoomFunctionChanged(), which sets the display boxes to 0 when zoom goes on. The
    // sizes are therefore filled in afterwards.
    m_ui.zoom_checkbox->setChecked(zoom);
    for (QWidget* control : m_ui.zoomControls())
        control->setEnabled(zoom);
    if (zoom) {
        m_ui.scr_width_spinBox->setValue(zoomedSize(card.screen_width, card.Width_Ratio));
        m_ui.scr_height_spinBox->setValue(zoomedSize(card.screen_height, card.Height_Ratio));
    }
    // Written last, because the slots of the display boxes put their own number into the same
    // labels.
    m_ui.label_scr_width_ratio->setText(QString::number(double(card.Width_Ratio), 'g', 6));
    m_ui.label_scr_height_ratio->setText(QString::number(double(card.Height_Ratio), 'g', 6));
}

// Ties each picture to its button and to the code in the card's record. The codes do not follow
// the angle: d0, d90, d180 and d270 stand for 0, 5, 3 and 6. The first entry must remain the
// unturned one, since checkRotation() falls back to it.
std::array<SendingBoardSetting::RotationChoice, 4> SendingBoardSetting::rotationChoices() const
{
    return {{{m_ui.label_d0, m_ui.radioButton_d0, 0},
             {m_ui.label_d90, m_ui.radioButton_d90, 5},
             {m_ui.label_d180, m_ui.radioButton_d180, 3},
             {m_ui.label_d270, m_ui.radioButton_d270, 6}}};
}

// An unknown code shows as no turn.
void SendingBoardSetting::checkRotation(uint8_t rotation)
{
    const auto choices = rotationChoices();
    const auto chosen = std::find_if(choices.cbegin(), choices.cend(),
                                     [rotation](const RotationChoice& choice) { return choice.code == rotation; });
    (chosen != choices.cend() ? chosen->button : choices.front().button)->setChecked(true);
}

// The slot stores only 0 or 1 in the selected card. With it connected, merely showing a card whose
// frame_ratio is 4 could turn that value into 1.
void SendingBoardSetting::setIntervalFrameQuietly(bool on)
{
    disconnect(m_ui.send_card_intraval_frame_out, &QCheckBox::stateChanged, this,
               &SendingBoardSetting::slotIntravalFrameChanged);
    m_ui.send_card_intraval_frame_out->setChecked(on);
    connect(m_ui.send_card_intraval_frame_out, &QCheckBox::stateChanged, this,
            &SendingBoardSetting::slotIntravalFrameChanged);
}

// Copies the card's settings into the page's working copy, which the brightness dialog edits. Any
// non-zero enable value becomes 1.
void SendingBoardSetting::takeAutoBrightness(const SendCardInfo& card)
{
    m_autoBrightness.enable = card.AutoBrightness_Enable != 0 ? 1 : 0;
    m_autoBrightness.sensorLocation = card.AutoBrightness;
    // Emptied first, otherwise each card shown would add its points to those of the card before.
    m_autoBrightness.points.clear();
    // Takes kMaxPoints pairs, used or not, so both arrays in the record must be at least that
    // long.
    for (int point = 0; point < AutoChangeBrightnessDlg::kMaxPoints; ++point)
        m_autoBrightness.points.append({card.autoBrightness_env[point], card.autoBrightness_screen[point]});
}

void SendingBoardSetting::showRecordAreas(const SendCardInfo& card)
{
    setAreaRow(0, {card.sub_xpos0, card.sub_ypos0}, card.sub_width0, card.sub_height0);
    setAreaRow(1, {card.sub_xpos1, card.sub_ypos1}, card.sub_width1, card.sub_height1);
}

// Row 0 fills the Net1 boxes; every other row number goes to Net2.
void SendingBoardSetting::setAreaRow(int row, const QPoint& start, int width, int height)
{
    const bool first = row == 0;
    (first ? m_ui.spinBox_Net1_start_x : m_ui.spinBox_Net2_start_x)->setValue(start.x());
    (first ? m_ui.spinBox_Net1_start_y : m_ui.spinBox_Net2_start_y)->setValue(start.y());
    (first ? m_ui.spinBox_Net1_Width : m_ui.spinBox_Net2_Width)->setValue(width);
    (first ? m_ui.spinBox_Net1_Height : m_ui.spinBox_Net2_Height)->setValue(height);
}

// Writes all rows anew, in list order, which selectedCardIndex() relies on. setItem() deletes the
// item it replaces, so pointers to table items must not be kept across a call.
void SendingBoardSetting::updateSendCardTable()
{
    if (!listedCards())
        return;
    m_ui.tableWidget->setRowCount(m_sendCardList->size());
    for (int row = 0; row < m_sendCardList->size(); ++row) {
        const SendCardInfo& card = *m_sendCardList->at(row);
        // The order here is the order of the table's columns. The last cell joins three version
        // numbers, for example 1, 2 and 3 as "1:2:3".
        const QString cells[] = {QString::number(card.card_addr),
                                 QString::number(card.comPort),
                                 QString::number(card.pc_screen_width),
                                 QString::number(card.pc_screen_height),
                                 QString::number(card.pc_work_freq),
                                 QStringLiteral("%1:%2:%3")
                                     .arg(card.main_version)
                                     .arg(card.hardware_version)
                                     .arg(card.firmware_version)};
        for (int column = 0; column < int(std::size(cells)); ++column)
            m_ui.tableWidget->setItem(row, column, FormParts::centredItem(cells[column]));
    }
}

// The argument is not needed: the row is taken from the table's selection, and the refresh
// replaces the items anyway.
void SendingBoardSetting::slotTableWidgetItemClick(QTableWidgetItem*)
{
    refreshResolution();
}

// Switching to custom starts from the size chosen in the list, so the user adjusts a known value.
// Switching back leaves the numbers in the boxes, which are then only disabled.
void SendingBoardSetting::slotChangRefreshMode(int state)
{
    const bool custom = state != Qt::Unchecked;
    if (custom) {
        const QSize listed = resolutionOfText(m_ui.comboxResolution->currentText());
        m_ui.spinBoxWidth->setValue(listed.width());
        m_ui.spinBoxHeight->setValue(listed.height());
    }
    showCustomResolution(custom);
}

void SendingBoardSetting::slotFindImageFile()
{
    const QString file = m_hub->dialogs().openFileName(
        nullptr, tr("Select Image"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        tr("Image Files (*.jpeg *.jpg *.bmp *.png)"));
    // A cancelled dialog returns an empty name, and the previous path stays.
    if (!file.isEmpty())
        m_ui.editImageFile->setText(file);
}

void SendingBoardSetting::slotSendImage()
{
    const QString path = m_ui.editImageFile->text();
    if (path.isEmpty()) {
        m_hub->dialogs().choice(nullptr, QStringLiteral("WARAING"), tr("Image File is null!"), {tr("Ok")});
        return;
    }
    // listedCards() comes first so that the index is worked out against the current list. With no
    // card, or in another working mode, nothing is sent and no message appears.
    if (listedCards() && m_hub->getWorkingMode() == WorkingSendingCard)
        m_hub->getTransmitterDeck()->setNoSignalImage(selectedCardIndex(), path);
}

void SendingBoardSetting::slotSelectNoSignalMode(bool)
{
    // Both radio buttons share this slot, so it asks the picture button for its state instead of
    // using the argument.
    const bool picture = m_ui.radioBtnImage->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui.editImageFile, m_ui.label_7, m_ui.btnBrowse,
                                                            m_ui.btnSend})
        control->setEnabled(picture);
}

// Starts a search and returns at once; the list is read when the timer fires. The progress display
// stays until showSelectedCard() hides it. Without a manager the wait still runs and ends in the
// message about an empty list.
void SendingBoardSetting::findResolution()
{
    if (LedScreenBase* manager = m_hub->getLedScreenBase())
        manager->findSendCard(2);
    WiteProgress::instance()->show();
    m_timer.start(kSearchReadBackMs, this, [this] { refreshResolution(); });
}

void SendingBoardSetting::slotScreenResolutionInputChanged(int) {}

void SendingBoardSetting::slotZoomFunctionChanged(int state)
{
    const bool zoom = state != Qt::Unchecked;
    // Switching on starts from zero. When a card is being shown, showZoom() fills in the card's
    // sizes right after this.
    if (zoom) {
        m_ui.scr_width_spinBox->setValue(0);
        m_ui.scr_height_spinBox->setValue(0);
        m_ui.label_scr_width_ratio->setText(QStringLiteral("0"));
        m_ui.label_scr_height_ratio->setText(QStringLiteral("0"));
    }
    for (QWidget* control : m_ui.zoomControls())
        control->setEnabled(zoom);
}

void SendingBoardSetting::slotAutoBrightnessEnable(int) {}

// Changes the card's record in the list immediately, without waiting for btnSet. With no card it
// does nothing.
void SendingBoardSetting::slotIntravalFrameChanged(int state)
{
    if (SendCardInfo* card = selectedCard())
        card->frame_ratio = state != Qt::Unchecked ? 1 : 0;
}

void SendingBoardSetting::slotScreenResolutionChanged(int)
{
    limitDisplayWidth();
    limitDisplayHeight();
}

void SendingBoardSetting::slotScreenWidthChanged(int)
{
    limitDisplayWidth();
}

void SendingBoardSetting::slotScreenHeightChanged(int)
{
    limitDisplayHeight();
}

void SendingBoardSetting::slotScreenXChanged(int)
{
    // The limit is never put below the present value, so this line cuts nothing; the next one
    // does. With 1280 sent and 1920 in the box the maximum becomes 1920, and limitDisplayWidth()
    // then lowers the value to 1280.
    m_ui.scr_width_spinBox->setMaximum(std::max(sendingResolution().width(), m_ui.scr_width_spinBox->value()));
    limitDisplayWidth();
}

void SendingBoardSetting::slotScreenYChanged(int)
{
    m_ui.scr_height_spinBox->setMaximum(std::max(sendingResolution().height(), m_ui.scr_height_spinBox->value()));
    limitDisplayHeight();
}

void SendingBoardSetting::slotBrightnessChanged(int) {}

void SendingBoardSetting::slotDisplayWidthChanged(int)
{
    limitDisplayWidth();
}

void SendingBoardSetting::slotDisplayHeightChanged(int)
{
    limitDisplayHeight();
}

// The size the display boxes are measured against: the custom boxes while custom is checked,
// otherwise the list entry. An unreadable entry counts as 0 by 0 and so pulls the display size
// down towards 0.
QSize SendingBoardSetting::sendingResolution() const
{
    if (m_ui.checkCustom->isChecked())
        return {m_ui.spinBoxWidth->value(), m_ui.spinBoxHeight->value()};
    return resolutionOfText(m_ui.comboxResolution->currentText());
}

void SendingBoardSetting::limitDisplayWidth()
{
    const int sending = sendingResolution().width();
    // setValue() fires valueChanged and so enters this method again. That ends after one round: at
    // 1280 sent, 1500 becomes 1280, which is no longer greater.
    if (m_ui.scr_width_spinBox->value() > sending)
        m_ui.scr_width_spinBox->setValue(sending);
    m_ui.label_scr_width_ratio->setText(QString::number(m_ui.scr_width_spinBox->value()));
}

void SendingBoardSetting::limitDisplayHeight()
{
    const int sending = sendingResolution().height();
    if (m_ui.scr_height_spinBox->value() > sending)
        m_ui.scr_height_spinBox->setValue(sending);
    m_ui.label_scr_height_ratio->setText(QString::number(m_ui.scr_height_spinBox->value()));
}

// Orders the new address and starts a search, but reports nothing yet. Going from 3 to 5, the pair
// is remembered, the list is read back after the delay, and refreshResolution() then emits the
// signal with 3 and 5.
void SendingBoardSetting::slotSendCardAddrSet()
{
    const int newAddress = std::clamp(m_ui.spinBoxSendCardAddr->value(), 0, kHighestCardAddress);
    if (!listedCards())
        return;
    const int oldAddress = selectedCard()->card_addr;
    // The manager cannot be null here, as listedCards() finds cards only through one.
    m_hub->getLedScreenBase()->setSendCardAddr(oldAddress, newAddress);
    m_addrChangePending = true;
    m_oldSendCardAddr = oldAddress;
    m_newSendCardAddr = newAddress;
    findResolution();
}

void SendingBoardSetting::slotChangAdvanced()
{
    const bool advanced = m_ui.checkAdvanced->isChecked();
    // Changing an address needs both the advanced view and the sending card mode; the controls
    // below depend on the advanced view alone.
    m_ui.changeAddr_groupBox->setVisible(advanced && m_hub->getWorkingMode() == WorkingSendingCard);
    QList<QWidget*> controls{m_ui.layoutSendImage, m_ui.brightnessled_groupBox, m_ui.groupBox_audio,
                             m_ui.groupBox_SyncOpartion, m_ui.zoom_checkbox};
    controls += m_ui.zoomControls();
    for (QWidget* control : controls)
        control->setVisible(advanced);
}

void SendingBoardSetting::slotPCResolutionChange(const QString& text)
{
    // While these blockers live, the display boxes change without running their slots, so the cap
    // is applied here alone and the ratio labels stay as they are.
    const QSignalBlocker displayWidth(m_ui.scr_width_spinBox);
    const QSignalBlocker displayHeight(m_ui.scr_height_spinBox);
    if (!m_ui.zoom_checkbox->isChecked())
        return;
    const QSize chosen = resolutionOfText(text);
    // Only ever shrinks: a width of 1920 drops to 1280 when 1280 is chosen, but stays 1920 when
    // 3840 is.
    m_ui.scr_width_spinBox->setValue(std::min(m_ui.scr_width_spinBox->value(), chosen.width()));
    m_ui.scr_height_spinBox->setValue(std::min(m_ui.scr_height_spinBox->value(), chosen.height()));
}

void SendingBoardSetting::slotPCHeightChange(int) {}

void SendingBoardSetting::slotPCWidthChange(int) {}

void SendingBoardSetting::slotShowScrrenSize(int state)
{
    const bool shown = state != Qt::Unchecked;
    m_ui.led_screen_groupBox->setVisible(shown);
    m_ui.groupBox_rotation->setVisible(shown);
    refreshScreenArea();
}

void SendingBoardSetting::openSetBrightnessMap()
{
    // The dialog works on this copy through a pointer, so it is declared first and outlives the
    // dialog. Cancelling leaves the page's settings untouched, and showing a card later replaces
    // them with that card's own.
    sct_autoBrightness edited = m_autoBrightness;
    AutoChangeBrightnessDlg dialog(this);
    dialog.setAutoBrightness(&edited);
    dialog.initConnect();
    if (dialog.exec() == QDialog::Accepted)
        m_autoBrightness = edited;
}

#include "moc_SendingBoardSetting.cpp"
