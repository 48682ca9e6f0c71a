/*
 * Wires the attribute editor's controls to its slots from one table of sender, signal and slot.
 * connectControls walks the table to attach the entries and disconnectControls walks the same
 * table to detach them, so a new entry is covered in both directions. The editor's own signals are
 * kept apart: they are attached once, during the first connectControls call, and stay attached
 * when the controls are detached. The form's widgets, the click timer and the weather widget have
 * to exist before that first call, because their pointers are read there.
 */
#include "CommonDlgAttrWidget.h"

#include "ClockTimer.h"
#include "SpinBoxControl.h"
#include "WeatherSettingWidget.h"
#include "lineEditControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

// Builds a fresh table on each call and reads the control pointers at that moment. Detaching
// therefore finds the earlier links only while the members still point to the same objects; a
// control or timer replaced in between would keep its old link. Nothing is connected here, which
// is why the method can be const.
std::vector<CommonDlgAttrWidget::ControlConnection> CommonDlgAttrWidget::controlConnections() const
{
    // Qt matches these signatures as text at run time: a misspelt one still compiles, and connect
    // then fails with a warning. A slot may take fewer arguments than its signal, as with
    // timeChanged(QTime) and slotWinPrintTimeChanged(). Combo boxes use activated, which Qt emits
    // only for a user's choice, while valueChanged, stateChanged and textChanged also fire when
    // code sets a different value. Filling those controls while they are connected thus runs their
    // slots as if the user had typed. Entries are connected in table order, and Qt runs the slots
    // of one signal in that order.
    return {
        // Area
        {ui.lineEdit_backColor, SIGNAL(sigLineEditClicked(QPoint)), SLOT(slotWindowsColorChange(QPoint))},
        {ui.tabWidget, SIGNAL(currentChanged(int)), SLOT(slotTabIndexChanged(int))},
        {ui.lineEdit, SIGNAL(textChanged(const QString&)), SLOT(slotNameChanged(const QString&))},
        {ui.spinBox_left, SIGNAL(valueChanged(int)), SLOT(slotLeftChanged(int))},
        {ui.spinBox_top, SIGNAL(valueChanged(int)), SLOT(slotTopChanged(int))},
        {ui.spinBox_width, SIGNAL(valueChanged(int)), SLOT(slotWidthChanged(int))},
        {ui.spinBox_height, SIGNAL(valueChanged(int)), SLOT(slotHeightChanged(int))},
        {ui.checkBox_Transparent, SIGNAL(stateChanged(int)), SLOT(slotTransparentStateChanged(int))},
        {ui.transparentSlider, SIGNAL(valueChanged(int)), SLOT(slotTransparentyChanged(int))},
        {ui.checkBox_maximize, SIGNAL(stateChanged(int)), SLOT(slotMaximizeStateChanged(int))},
        {ui.checkBox_lockPos, SIGNAL(stateChanged(int)), SLOT(slotLockPosStateChanged(int))},
        {ui.pBtn_up, SIGNAL(clicked()), SLOT(slotUp())},
        {ui.pBtn_left, SIGNAL(clicked()), SLOT(slotLeft())},
        {ui.pBtn_right, SIGNAL(clicked()), SLOT(slotRight())},
        {ui.pBtn_allScreen, SIGNAL(clicked()), SLOT(slotMiddleMax())},
        {ui.pBtn_down, SIGNAL(clicked()), SLOT(slotDown())},
        // Material table
        {m_clickTimer, SIGNAL(timeout()), SLOT(slotHandleSingleClicked())},
        {ui.tableWidget, SIGNAL(itemClicked(QTableWidgetItem*)), SLOT(slotTableItemClicked(QTableWidgetItem*))},
        {ui.tableWidget, SIGNAL(itemDoubleClicked(QTableWidgetItem*)),
         SLOT(slotMediaItemDoubleClicked(QTableWidgetItem*))},
        {ui.tableWidget, SIGNAL(itemSelectionChanged()), SLOT(slotSelectedItemChanged())},
        // Add and list buttons
        {ui.pBtn_addSingleText, SIGNAL(clicked()), SLOT(slotNewSingleTextItem())},
        {ui.pBtn_addColorText, SIGNAL(clicked()), SLOT(slotNewColorTextItem())},
        {ui.pBtn_addMultiText, SIGNAL(clicked()), SLOT(slotNewMultiTextItem())},
        {ui.pBtn_addImage, SIGNAL(clicked()), SLOT(slotNewImageItem())},
        {ui.pBtn_addVideo, SIGNAL(clicked()), SLOT(slotNewVideoItem())},
        {ui.pBtn_addFlash, SIGNAL(clicked()), SLOT(slotNewFlashItem())},
        {ui.pBtn_addGif, SIGNAL(clicked()), SLOT(slotNewGIFItem())},
        {ui.pBtn_addClock, SIGNAL(clicked()), SLOT(slotNewClockItem())},
        {ui.pBtn_addTiming, SIGNAL(clicked()), SLOT(slotNewTimingItem())},
        {ui.pBtn_addWord, SIGNAL(clicked()), SLOT(slotNewWordItem())},
        {ui.pBtn_addTable, SIGNAL(clicked()), SLOT(slotNewTableItem())},
        {ui.pBtn_addPPT, SIGNAL(clicked()), SLOT(slotNewPPtItem())},
        {ui.pBtn_addCamera, SIGNAL(clicked()), SLOT(slotNewCameraItem())},
        {ui.pBtn_addWinPrint, SIGNAL(clicked()), SLOT(slotNewWinPrintItem())},
        {ui.pBtn_addWeb, SIGNAL(clicked()), SLOT(slotNewWebItem())},
        {ui.pBtn_addWeather, SIGNAL(clicked()), SLOT(slotNewWeatherItem())},
        {ui.pBtn_editItem, SIGNAL(clicked()), SLOT(slotEditMediaItem())},
        {ui.pBtn_deleteItem, SIGNAL(clicked()), SLOT(slotDeleteMediaItem())},
        {ui.pBtn_clearItem, SIGNAL(clicked()), SLOT(slotClearMediaItem())},
        {ui.pBtn_upItem, SIGNAL(clicked()), SLOT(slotUpMoveMediaItem())},
        {ui.pBtn_downItem, SIGNAL(clicked()), SLOT(slotDownMoveMediaItem())},
        {ui.pBtn_refresh, SIGNAL(clicked()), SLOT(slotRefreshMediaItem())},
        // Text block
        {ui.comboBox_font, SIGNAL(activated(int)), SLOT(slotTextFontChanged(int))},
        {ui.comboBox_fontsize, SIGNAL(activated(int)), SLOT(slotTextFontSizeChanged(int))},
        {ui.pBtn_Bold, SIGNAL(clicked()), SLOT(slotFontBoldChanged())},
        {ui.pBtn_Italic, SIGNAL(clicked()), SLOT(slotFontItalicChanged())},
        {ui.pBtn_Underline, SIGNAL(clicked()), SLOT(slotFontUnderlineChanged())},
        {ui.pBtn_FontColor, SIGNAL(clicked()), SLOT(slotFontColorChanged())},
        {ui.checkBox_HeadTail, SIGNAL(stateChanged(int)), SLOT(slotWordHeadTailChanged(int))},
        {ui.spinBox_wordspace, SIGNAL(valueChanged(int)), SLOT(slotWordSpaceChanged(int))},
        {ui.spinBox_wordTopSpace, SIGNAL(valueChanged(int)), SLOT(slotWordTopSpaceChanged(int))},
        {ui.spinBox_wordSpeed, SIGNAL(valueChanged(int)), SLOT(slotTextSpeedChanged(int))},
        {ui.spinBox_wordTimes, SIGNAL(valueChanged(int)), SLOT(slotTextTimesChanged(int))},
        {ui.comboBox_txtRotate, SIGNAL(activated(int)), SLOT(slotTextRotateChanged(int))},
        {ui.comboBox_fontEffect, SIGNAL(activated(int)), SLOT(slotFontEffectChanged(int))},
        {ui.comboBox_shade, SIGNAL(activated(int)), SLOT(slotFontShadeChanged(int))},
        {ui.comboBox_colorWord, SIGNAL(activated(int)), SLOT(slotColorWordEffectChanged(int))},
        {ui.comboBox_textEffect, SIGNAL(activated(int)), SLOT(slotTextEffectChanged(int))},
        {ui.spinBox_textRemainTime, SIGNAL(valueChanged(int)), SLOT(slotTextRemainTimeChanged(int))},
        {ui.pEdit_color1, SIGNAL(sigLineEditClicked(QPoint)), SLOT(slotWindowsColorChange(QPoint))},
        {ui.pEdit_color2, SIGNAL(sigLineEditClicked(QPoint)), SLOT(slotWindowsColorChange(QPoint))},
        {ui.pEdit_color3, SIGNAL(sigLineEditClicked(QPoint)), SLOT(slotWindowsColorChange(QPoint))},
        {ui.pEdit_color4, SIGNAL(sigLineEditClicked(QPoint)), SLOT(slotWindowsColorChange(QPoint))},
        {ui.pEdit_color5, SIGNAL(sigLineEditClicked(QPoint)), SLOT(slotWindowsColorChange(QPoint))},
        {ui.pEdit_color6, SIGNAL(sigLineEditClicked(QPoint)), SLOT(slotWindowsColorChange(QPoint))},
        // Effect block
        {ui.comboBox_approach, SIGNAL(activated(int)), SLOT(slotApporachEffectChanged(int))},
        {ui.comboBox_remain, SIGNAL(activated(int)), SLOT(slotRemainEffectChanged(int))},
        {ui.comboBox_exit, SIGNAL(activated(int)), SLOT(slotExitEffectChanged(int))},
        {ui.spinBox_apporach_speed, SIGNAL(valueChanged(int)), SLOT(slotApporachTimeChanged(int))},
        {ui.spinBox_remain, SIGNAL(valueChanged(int)), SLOT(slotRemainTimeChanged(int))},
        {ui.spinBox_exit_speed, SIGNAL(valueChanged(int)), SLOT(slotExitTimeChanged(int))},
        // Background
        {ui.checkBox_Background, SIGNAL(stateChanged(int)), SLOT(slotEnableAnimationSetting(int))},
        {ui.radioBtn_backColor, SIGNAL(clicked()), SLOT(slotBackSettingChanged())},
        {ui.radioBtn_backList, SIGNAL(clicked()), SLOT(slotBackSettingChanged())},
        {ui.pBtn_addSimpleAnimation, SIGNAL(clicked()), SLOT(slotNewSimpleAnimation())},
        {ui.pBtn_addFromSystem, SIGNAL(clicked()), SLOT(slotNewAnimationFromSystem())},
        {ui.pBtn_addFromFile, SIGNAL(clicked()), SLOT(slotNewAnimationFromFile())},
        {ui.pBtn_delete, SIGNAL(clicked()), SLOT(slotDeleteAnimationItem())},
        {ui.tableWidget_backGround, SIGNAL(itemSelectionChanged()), SLOT(slotBackTableItemChanged())},
        // Border
        {ui.checkBox_enableBorder, SIGNAL(stateChanged(int)), SLOT(slotEnableBorderSetting(int))},
        {ui.lineEdit_borderColor, SIGNAL(sigLineEditClicked(QPoint)), SLOT(slotWindowsColorChange(QPoint))},
        {ui.comboBox_borderStyle, SIGNAL(activated(int)), SLOT(slotBorderStyleChanged(int))},
        {ui.comboBox_borderEffect, SIGNAL(activated(int)), SLOT(slotBorderEffectChanged(int))},
        {ui.spinBox_leftBorder, SIGNAL(valueChanged(int)), SLOT(slotBorderLeftChanged(int))},
        {ui.spinBox_topBorder, SIGNAL(valueChanged(int)), SLOT(slotBorderTopChanged(int))},
        {ui.spinBox_borderSpeed, SIGNAL(valueChanged(int)), SLOT(slotBorderSpeedChanged(int))},
        // Video
        {ui.checkBox_mute, SIGNAL(stateChanged(int)), SLOT(slotVideoMuteChanged(int))},
        {ui.slider_volume, SIGNAL(valueChanged(int)), SLOT(slotVideoVolumeChanged(int))},
        {ui.pBtn_videoOption, SIGNAL(clicked()), SLOT(slotOpenVideoAdvanceOption())},
        {ui.slider_videoProcess, SIGNAL(sliderPressed()), SLOT(slotVideoSliderPressed())},
        // The jump comes first, while the slider still counts as held.
        {ui.slider_videoProcess, SIGNAL(sliderReleased()), SLOT(slotVideoSliderMoved())},
        {ui.slider_videoProcess, SIGNAL(sliderReleased()), SLOT(slotVideoSliderReleased())},
        // Capture block
        {ui.timeEdit_cutTime, SIGNAL(timeChanged(QTime)), SLOT(slotWinPrintTimeChanged())},
        {ui.lineEdit_winCutX, SIGNAL(valueChanged(int)), SLOT(slotWinPrintAreaChanged(int))},
        {ui.lineEdit_winCutY, SIGNAL(valueChanged(int)), SLOT(slotWinPrintAreaChanged(int))},
        {ui.lineEdit_winCutWidth, SIGNAL(valueChanged(int)), SLOT(slotWinPrintAreaChanged(int))},
        {ui.lineEdit_winCutHeight, SIGNAL(valueChanged(int)), SLOT(slotWinPrintAreaChanged(int))},
        {ui.checkBox_noZoom, SIGNAL(stateChanged(int)), SLOT(slotWinPrintSettingChanged(int))},
        {ui.pBtn_GrapWin, SIGNAL(clicked()), SLOT(slotWinScreenShot())},
        {ui.lineEdit_webUrl, SIGNAL(editingFinished()), SLOT(slotWebAddressEdited())},
        {ui.pBtn_goWeb, SIGNAL(clicked()), SLOT(slotGoToWebAddress())},
    };
}

// Attaches the whole table in order, then the editor's own signals. Because disconnectControls
// removes every entry, a later call here rebuilds the links in the same sequence, which keeps the
// two sliderReleased slots in their required order. Reconnecting just one of that pair by hand
// would move it behind the other.
void CommonDlgAttrWidget::connectControls()
{
    // Unique: a second call without a disconnect in between adds nothing.
    for (const ControlConnection& link : controlConnections())
        connect(link.sender, link.signal, this, link.slot, Qt::UniqueConnection);
    // Called on every attach, but it does its work only the first time.
    connectEditorSignals();
}

// Detaches the controls so that they can be changed without their slots running; connectControls
// attaches them again. The signals from connectEditorSignals are not in the table and keep working
// meanwhile.
void CommonDlgAttrWidget::disconnectControls()
{
    // Sender, signal, receiver and slot are all named, so links from the same controls to other
    // receivers survive. An entry that is not connected makes disconnect return false, which is
    // ignored, so a repeated call does no harm.
    for (const ControlConnection& link : controlConnections())
        disconnect(link.sender, link.signal, this, link.slot);
}

// Links signals that this widget emits itself. They are not set off by a user's input in a
// control, so they need no detaching while the controls are filled.
void CommonDlgAttrWidget::connectEditorSignals()
{
    // These connections are made without Qt::UniqueConnection, so the flag alone prevents
    // duplicates. Without it, each further connectControls call would add another set, and after
    // three calls one emit would run each slot three times.
    if (m_editorSignalsConnected)
        return;
    // Nothing in these methods clears the flag again, so the links are made once for this object.
    // A receiver created after this point would not be picked up by a later call.
    m_editorSignalsConnected = true;
    // One signal drives two receivers: this widget's own button handling runs first, then the
    // weather widget's, since Qt calls slots in the order of connection.
    connect(this, SIGNAL(signalDisableRemoveItemButton(bool)), this, SLOT(disableRemoveItemButton(bool)));
    // The weather widget must already exist here, as the flag above rules out a second attempt.
    connect(this, SIGNAL(signalDisableRemoveItemButton(bool)), m_weatherWidget, SLOT(slotDisableButtons(bool)));
    // Sender and receiver are the same object. With the default connection type, an emit from the
    // object's own thread runs the slot at once, and one from another thread is queued to it.
    connect(this, SIGNAL(signalUpdateVideoProcess(int, Material*)), this, SLOT(updateVideoProgress(int, Material*)));
}
