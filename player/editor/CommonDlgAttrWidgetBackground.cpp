/*
 * Edits a window's background effects and loads its background and border settings into the
 * controls. One effect lives in three places that share an order: a table row, an entry of
 * GroundEffectList and a material under the window's Background. Effects from the file chooser and
 * from two dialogs made on first use pass through addBackgroundEffect, which adds all three or
 * none, and a delete works on all three by row number. Slots that change the record raise
 * changeSaveFlag once the change is made.
 */
#include "CommonDlgAttrWidget.h"

#include "AddSimpleAnimationDialog.h"
#include "AddSystemAnimationDialog.h"
#include "EditorIcons.h"
#include "IDialogs.h"
#include "KVPicture.h"
#include "MaterialFactory.h"
#include "MaterialKinds.h"
#include "MediaSuffixes.h"
#include "PopupDialog.h"
#include "flash/VideoFlash.h"
#include "gif/GifPlay.h"
#include "lineEditControl.h"
#include "playback/ActContent.h"
#include "playback/Background.h"
#include "records/FlashData.h"
#include "records/GifData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/WindowData.h"
#include "runtime/ElementWalk.h"
#include "runtime/GenerateUid.h"
#include "video/VideoVlc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRadioButton>
#include <QStandardPaths>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <set>

using namespace MaterialKinds;

namespace {

// The file chooser's patterns, as the player has always offered them.
const char* const kPictureFlashGifPatterns = "*.jpeg *.jpg *.bmp *.png *.swf *.SWF *.Swf *gif *GIF *gif";

// A file effect's entry and exit: a slow fade on both sides.
void fadeInAndOut(MaterialBase& record)
{
    record.EnterAnimationType = 40;
    record.EnterAnimationTime = 5000;
    record.MidAnimationTime = 10000;
    record.LeaveAnimationType = 40;
    record.LeaveAnimationTime = 5000;
}

// Picks the path field that belongs to the mode. Unknown modes still yield BackGroundFilePath, so
// callers test the mode themselves. The result refers into the effect and lasts only as long as it
// does.
const std::string& effectFile(const WindowDataBackGroundEffect& effect)
{
    switch (effect.BackGroundMode) {
    case 1:
        return effect.BackGroundGraphic;
    case 2:
        return effect.BackGroundGifFilePath;
    default:
        return effect.BackGroundFilePath;
    }
}

// The file shown in the background list: none for an unknown mode.
QString backgroundRowText(const WindowDataBackGroundEffect& effect)
{
    if (effect.BackGroundMode < 1 || effect.BackGroundMode > 3)
        return QString();
    return QString::fromStdString(effectFile(effect));
}

const char* backgroundRowIcon(int mode)
{
    switch (mode) {
    case 1:
        return ":/main_page/images/P7_Icon/image_icon.png";
    case 2:
        return ":/main_page/images/P7_Icon/flash_icon.png";
    default:
        return ":/main_page/images/P7_Icon/fileWindow_icon.png";
    }
}

void selectByData(QComboBox* combo, int value)
{
    // findData gives -1 for a value the combo lacks; max turns that into the first entry instead
    // of an empty selection.
    combo->setCurrentIndex(std::max(0, combo->findData(value)));
}

// The material kind a background effect makes; 0 when it makes none.
int backgroundMaterialKind(int mode, int fileKind)
{
    // The suffix is not consulted here; a file that is no picture is caught by the read test in
    // addBackgroundMaterial.
    if (mode == 1)
        return PictureKind;
    if (mode != 2 && mode != 3)
        return 0; // an effect of another mode has no file of its own
    const bool animation = fileKind == GifKind || fileKind == FlashKind || fileKind == VideoKind;
    // Mode 2 takes animations only, mode 3 pictures as well: a picture's suffix gives 0 in mode 2
    // and PictureKind in mode 3.
    if (animation || (mode != 2 && fileKind == PictureKind))
        return fileKind;
    return 0;
}

} // namespace

void CommonDlgAttrWidget::addBackgroundRow(const WindowDataBackGroundEffect& effect)
{
    QTableWidget* table = ui.tableWidget_backGround;
    const QSignalBlocker blocker(table);
    // The row goes at the end, as addBackgroundEffect appends to GroundEffectList, so both keep
    // the same index.
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, kRowHeight);
    const QString uid = QString::fromStdString(effect.uid);
    auto* icon = new QTableWidgetItem(EditorIcons::icon(QString::fromLatin1(backgroundRowIcon(effect.BackGroundMode))), QString());
    icon->setTextAlignment(Qt::AlignCenter);
    icon->setData(Qt::UserRole, uid);
    auto* text = new QTableWidgetItem(backgroundRowText(effect));
    text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setData(Qt::UserRole, uid);
    table->setItem(row, 0, icon);
    table->setItem(row, 1, text);
}

void CommonDlgAttrWidget::clearBackgroundTable()
{
    const QSignalBlocker blocker(ui.tableWidget_backGround);
    for (int row = ui.tableWidget_backGround->rowCount() - 1; row >= 0; --row)
        ui.tableWidget_backGround->removeRow(row);
}

void CommonDlgAttrWidget::loadBackground(const WindowData* data)
{
    if (!data)
        return;
    const QSignalBlocker blocker(ui.tableWidget_backGround);
    ui.checkBox_Background->setChecked(data->bBackGround);
    ui.radioBtn_backColor->setChecked(data->bBackColorEnable);
    ui.radioBtn_backList->setChecked(!data->bBackColorEnable);
    // This turns everything on or off, so it must precede showBackgroundMode, which then disables
    // the controls of the mode not chosen. In the other order both modes would end up enabled.
    setBackgroundControlsEnabled(data->bBackGround);
    if (data->bBackGround)
        showBackgroundMode(data->bBackColorEnable);
    clearBackgroundTable();
    for (const WindowDataBackGroundEffect& effect : data->GroundEffectList)
        addBackgroundRow(effect);
}

void CommonDlgAttrWidget::loadBorder(const WindowData* data)
{
    if (!data)
        return;
    ui.checkBox_enableBorder->setChecked(data->bBackBorder);
    selectByData(ui.comboBox_borderStyle, data->BorderType);
    ui.lineEdit_borderColor->setColor(static_cast<QRgb>(data->BorderColor));
    // Read after the style is selected. The colour edit goes with the first style, which
    // selectByData also picks for an unknown BorderType.
    ui.lineEdit_borderColor->setVisible(ui.comboBox_borderStyle->currentIndex() == 0);
    selectByData(ui.comboBox_borderEffect, data->BorderStyle_);
    ui.spinBox_leftBorder->setValue(data->BorderWidth);
    ui.spinBox_topBorder->setValue(data->BorderHeight);
    ui.spinBox_borderSpeed->setValue(data->BorderSpeed);
    showBorderSwitches(data->bBackBorder, data->BorderType, data->BorderStyle_);
}

// Checks the effect, builds its material and puts it under the window's Background. The tests that
// refuse an effect come before createMaterial, so a false return leaves nothing half made.
bool CommonDlgAttrWidget::addBackgroundMaterial(const WindowDataBackGroundEffect& effect)
{
    if (!m_windowData || !m_actContent || !m_actContent->background())
        return false;
    const QString file = QDir::toNativeSeparators(QString::fromStdString(effectFile(effect)));
    const QFileInfo info(file);
    // The chooser's filters match any case ("*.Swf", "*.AVI"), so the suffix is read the same way.
    const int kind =
        backgroundMaterialKind(effect.BackGroundMode, MediaSuffixes::kindOf(info.suffix(), Qt::CaseInsensitive));
    if (kind == 0) {
        // A chosen file that cannot play is named rather than dropped unseen.
        if (effect.BackGroundMode == 2 || effect.BackGroundMode == 3)
            m_dialogs->warning(nullptr, tr("hint"), tr("%1 is not supported now.").arg(info.fileName()));
        return false;
    }
    // Decodes the whole image, so a picture with unreadable content is refused here. The other
    // kinds are judged by suffix alone.
    if (kind == PictureKind && QImageReader(file).read().isNull()) {
        m_dialogs->warning(nullptr, tr("Hint"), tr("The pix file had been damaged!"));
        return false;
    }
    // The casts below are unchecked, so createMaterial must return the class that matches each
    // kind.
    Material* material = createMaterial(static_cast<unsigned>(kind));
    MaterialBase& record = material->data();
    record.itemtype = kind;
    record.uid = newUid();
    record.name = info.fileName().toStdString();
    switch (kind) {
    case PictureKind: {
        static_cast<KVPicture*>(material)->setFilePath(file);
        auto& picture = static_cast<ImageData&>(record);
        picture.ReserveColor = false;
        picture.animationname = record.name;
        picture.Native = true;
        picture.imageFitMode = 0;
        break;
    }
    case GifKind:
        static_cast<GifPlay*>(material)->setFilePath(file);
        static_cast<GifData&>(record).Native = true;
        break;
    case FlashKind:
        static_cast<VideoFlash*>(material)->setFilePath(file);
        static_cast<FlashData&>(record).Native = true;
        break;
    default:
        static_cast<VideoVlc*>(material)->setFilePath(file);
        static_cast<MediaData&>(record).Native = true;
        break;
    }
    // Animations of the system list keep their own timing.
    if (kind == PictureKind || effect.BackGroundMode != 2)
        fadeInAndOut(record);
    Background* background = m_actContent->background();
    record.parentUid = background->data().uid;
    background->addMaterial(material);
    return true;
}

QString CommonDlgAttrWidget::backgroundFileFilter()
{
    const QString videos = MediaSuffixes::videoFilterPatterns();
    // Qt splits the filters at ";;" and reads the patterns from the parentheses, so translations
    // must keep the parentheses and the %1.
    return QStringList{tr("All Files (%1)").arg(QLatin1String(kPictureFlashGifPatterns) + videos),
                       tr("Image Files(*.jpeg *.jpg *.bmp *.png)"), tr("Flash Files(*.swf *.SWF *.Swf)"),
                       tr("Gif Files(*.gif *.GIF *.Gif)"), tr("Video Files(") + videos + QLatin1Char(')')}
        .join(QStringLiteral(";;"));
}

// Shared by the two enabling methods below, so a control added here follows both the background
// switch and the choice between colour and list.
std::array<QWidget*, 5> CommonDlgAttrWidget::backgroundListControls() const
{
    return {ui.pBtn_addFromFile, ui.pBtn_addFromSystem, ui.pBtn_addSimpleAnimation, ui.pBtn_delete,
            ui.tableWidget_backGround};
}

void CommonDlgAttrWidget::setBackgroundControlsEnabled(bool on)
{
    for (QWidget* control : backgroundListControls())
        control->setEnabled(on);
    for (QWidget* control : std::initializer_list<QWidget*>{ui.radioBtn_backColor, ui.lineEdit_backColor,
                                                            ui.radioBtn_backList})
        control->setEnabled(on);
}

void CommonDlgAttrWidget::showBackgroundMode(bool colour)
{
    // The two radio buttons are left alone, since they are the way to the other mode.
    for (QWidget* control : backgroundListControls())
        control->setEnabled(!colour);
    ui.lineEdit_backColor->setEnabled(colour);
}

void CommonDlgAttrWidget::slotEnableAnimationSetting(int state)
{
    const bool on = state != Qt::Unchecked;
    if (m_windowData) {
        // Must be stored before applyBackSetting runs, which reads bBackGround to decide whether a
        // colour is kept and whether to narrow the controls.
        m_windowData->bBackGround = on;
        selectOnCurrentView();
    }
    setBackgroundControlsEnabled(on);
    if (on)
        applyBackSetting();
    if (m_windowData)
        emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotBackSettingChanged()
{
    if (!m_windowData)
        return;
    applyBackSetting();
    emit changeSaveFlag();
}

// Takes the mode and colour from the controls into the record. Raising changeSaveFlag is left to
// the callers.
void CommonDlgAttrWidget::applyBackSetting()
{
    if (!m_windowData)
        return;
    WindowData& data = *m_windowData;
    data.bBackColorEnable = ui.radioBtn_backColor->isChecked();
    // A colour is stored only while it is the background in force.
    data.BackColor = data.bBackGround && data.bBackColorEnable ? static_cast<int>(ui.lineEdit_backColor->color()) : 0;
    selectOnView();
    if (data.bBackGround)
        showBackgroundMode(data.bBackColorEnable);
}

void CommonDlgAttrWidget::slotNewAnimationFromFile()
{
    const QString folder = m_lastFileFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : m_lastFileFolder;
    const QStringList files = m_dialogs->openFileNames(this, tr("Select File"), folder, backgroundFileFilter());
    if (files.isEmpty())
        return;
    m_lastFileFolder = QFileInfo(files.first()).absolutePath();
    bool added = false;
    for (const QString& file : files) {
        WindowDataBackGroundEffect effect;
        effect.uid = newUid();
        effect.BackGroundMode = 3;
        effect.BackGroundFilePath = QDir::toNativeSeparators(file).toStdString();
        // With |= the call runs for each file, where a short-circuiting || could skip those after
        // the first success. A refused file does not hold up the rest.
        added |= addBackgroundEffect(effect);
    }
    if (added)
        emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotAddOneBackEffect(WindowDataBackGroundEffect effect)
{
    if (addBackgroundEffect(effect))
        emit changeSaveFlag();
}

bool CommonDlgAttrWidget::addBackgroundEffect(const WindowDataBackGroundEffect& effect)
{
    // Row, record and background material go in together or not at all: a delete
    // by row must meet the material of that row.
    if (!addBackgroundMaterial(effect))
        return false;
    // m_windowData needs no test here: addBackgroundMaterial returns false when it is null.
    m_windowData->GroundEffectList.push_back(effect);
    addBackgroundRow(effect);
    return true;
}

void CommonDlgAttrWidget::slotNewSimpleAnimation()
{
    // Made once and kept. The connect belongs inside this test, as a second one would add each
    // chosen effect twice.
    if (!m_simpleAnimationDialog) {
        registerBackgroundEffectMetaType();
        m_simpleAnimationDialog = new AddSimpleAnimationDialog(this);
        // SIGNAL and SLOT are matched as text at run time, so renaming slotAddOneBackEffect or
        // changing its argument still compiles but cuts the connection.
        connect(m_simpleAnimationDialog, SIGNAL(signalAddSimpleGif(WindowDataBackGroundEffect)), this,
                SLOT(slotAddOneBackEffect(WindowDataBackGroundEffect)));
    }
    m_simpleAnimationDialog->show();
}

void CommonDlgAttrWidget::slotNewAnimationFromSystem()
{
    if (!m_systemAnimationDialog) {
        registerBackgroundEffectMetaType();
        m_systemAnimationDialog = new AddSystemAnimationDialog(this);
        connect(m_systemAnimationDialog, SIGNAL(signalAddSysGif(WindowDataBackGroundEffect)), this,
                SLOT(slotAddOneBackEffect(WindowDataBackGroundEffect)));
    }
    // The dialog is reused, so the GIF selected last time is cleared before it opens again.
    m_systemAnimationDialog->clearGifSelection();
    m_systemAnimationDialog->show();
}

void CommonDlgAttrWidget::slotDeleteAnimationItem()
{
    QTableWidget* table = ui.tableWidget_backGround;
    // A set, so that a row met twice counts once and the rows come out sorted: ranges 3-4 and 1-3
    // become 1, 2, 3, 4.
    std::set<int> rows;
    for (const QTableWidgetSelectionRange& range : table->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.insert(row);
    }
    if (rows.empty())
        return;
    PopupDialog question(this);
    question.setTitle(tr("Delete Item"));
    question.setText(tr("Do you want to delete the selected item?"));
    question.setButtonMode(3);
    if (question.exec() != 1)
        return;
    {
        const QSignalBlocker blocker(table);
        // From the last row up, so the rows still to go keep their numbers.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (m_windowData && *row < static_cast<int>(m_windowData->GroundEffectList.size()))
                m_windowData->GroundEffectList.erase(m_windowData->GroundEffectList.begin() + *row);
            table->removeRow(*row);
            // Works by position among the materials, so it too depends on the descending order:
            // for rows 1 and 3, deleting 1 first would turn the old 3 into 2.
            slotDeleteBackgroundItem(*row);
        }
    }
    // The table's signals were blocked during the removal, so the button is updated here by hand.
    if (table->rowCount() == 0)
        ui.pBtn_delete->setEnabled(false);
    if (m_windowData)
        emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotDeleteBackgroundItem(int index)
{
    if (!m_windowData || !m_actContent || !m_actContent->background())
        return;
    Background* background = m_actContent->background();
    // Collected anew on each call, so the index counts what earlier removals have left. It is
    // right only while the materials stand in the same order as the rows.
    const std::vector<Material*> materials = childrenOf<Material>(*background);
    if (index >= 0 && index < static_cast<int>(materials.size()))
        background->removeMaterial(materials[static_cast<size_t>(index)]);
}

void CommonDlgAttrWidget::slotBackTableItemChanged()
{
    // Rows can stay selected after the background is switched off, so the check box is tested too.
    ui.pBtn_delete->setEnabled(!ui.tableWidget_backGround->selectedRanges().isEmpty() &&
                               ui.checkBox_Background->isChecked());
}
