#include "CommonDlgAttrWidget.h"

#include "IDialogs.h"
#include "KVPicture.h"
#include "MaterialFactory.h"
#include "MaterialKinds.h"
#include "MediaSuffixes.h"
#include "flash/VideoFlash.h"
#include "gif/GifPlay.h"
#include "lineEditControl.h"
#include "playback/ActContent.h"
#include "playback/Background.h"
#include "records/FlashData.h"
#include "records/GifData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "runtime/GenerateUid.h"
#include "video/VideoVlc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace MaterialKinds;

namespace {

// A file effect's entry and exit: a slow fade on both sides.
void fadeInAndOut(MaterialBase& record)
{
    record.EnterAnimationType = 40;
    record.EnterAnimationTime = 5000;
    record.MidAnimationTime = 10000;
    record.LeaveAnimationType = 40;
    record.LeaveAnimationTime = 5000;
}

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
    combo->setCurrentIndex(std::max(0, combo->findData(value)));
}

// The material kind a background effect makes; 0 when it makes none.
int backgroundMaterialKind(int mode, int fileKind)
{
    if (mode == 1)
        return PictureKind;
    if (mode != 2 && mode != 3)
        return 0; // an effect of another mode has no file of its own
    const bool animation = fileKind == GifKind || fileKind == FlashKind || fileKind == VideoKind;
    if (animation || (mode != 2 && fileKind == PictureKind))
        return fileKind;
    return 0;
}

} // namespace

void CommonDlgAttrWidget::addBackgroundRow(const WindowDataBackGroundEffect& effect)
{
    QTableWidget* table = ui.tableWidget_backGround;
    const QSignalBlocker blocker(table);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, kRowHeight);
    const QString uid = QString::fromStdString(effect.uid);
    auto* icon = new QTableWidgetItem(QIcon(QString::fromLatin1(backgroundRowIcon(effect.BackGroundMode))), QString());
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
    slotEnableAnimationSetting(data->bBackGround);
    slotBackSettingChanged();
    clearBackgroundTable();
    for (const WindowDataBackGroundEffect& effect : data->GroundEffectList)
        addBackgroundRow(effect);
}

void CommonDlgAttrWidget::loadBorder(const WindowData* data)
{
    if (!data)
        return;
    const bool on = data->bBackBorder;
    ui.checkBox_enableBorder->setChecked(on);
    for (QWidget* control : std::initializer_list<QWidget*>{ui.widget_borderStyle, ui.lineEdit_borderColor,
                                                            ui.widget_borderLeft, ui.widget_borderTop,
                                                            ui.widget_borderEffect, ui.widget_borderSpeed})
        control->setEnabled(on);
    selectByData(ui.comboBox_borderStyle, data->BorderType);
    ui.lineEdit_borderColor->setColor(static_cast<QRgb>(data->BorderColor));
    ui.lineEdit_borderColor->setVisible(ui.comboBox_borderStyle->currentIndex() == 0);
    selectByData(ui.comboBox_borderEffect, data->BorderStyle_);
    if (on)
        ui.widget_borderEffect->setEnabled(data->BorderType != 0);
    ui.spinBox_leftBorder->setValue(data->BorderWidth);
    ui.spinBox_topBorder->setValue(data->BorderHeight);
    ui.spinBox_borderSpeed->setValue(data->BorderSpeed);
    if (on)
        ui.widget_borderSpeed->setEnabled(data->BorderType != 0 && data->BorderStyle_ != 0);
}

void CommonDlgAttrWidget::addBackgroundMaterial(const WindowDataBackGroundEffect& effect)
{
    if (!m_windowData || !m_actContent || !m_actContent->background())
        return;
    const QString file = QDir::toNativeSeparators(QString::fromStdString(effectFile(effect)));
    const QFileInfo info(file);
    const int kind =
        backgroundMaterialKind(effect.BackGroundMode, MediaSuffixes::kindOf(info.suffix(), Qt::CaseSensitive));
    if (kind == 0)
        return;
    if (kind == PictureKind && QImageReader(file).read().isNull()) {
        m_dialogs->warning(this, tr("Hint"), tr("The pix file had been damaged!"));
        return;
    }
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
}
