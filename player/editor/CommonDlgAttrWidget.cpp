#include "CommonDlgAttrWidget.h"

#include "EffectTables.h"
#include "IRendererProbe.h"
#include "controlEditWidget.h"
#include "playback/ActContent.h"
#include "topMainWidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace {

// Material kinds whose attribute blocks differ.
enum MaterialKind {
    PictureKind = 11,
    SingleLineTextKind = 12,
    MultiLineTextKind = 13,
    GifKind = 14,
    DocumentKind = 16,
    PresentationKind = 18,
    FlashKind = 20,
    VideoKind = 21,
    TableKind = 23,
    WebPageKind = 29,
    DesktopCaptureKind = 30,
    ColourfulTextKind = 33,
    CameraKind = 40,
};

bool isOneOfKinds(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void fillEffectCombo(QComboBox* combo, const QVector<EffectTables::Entry>& entries)
{
    for (const EffectTables::Entry& entry : entries)
        combo->insertItem(combo->count(), QIcon(), CommonDlgAttrWidget::tr(entry.name), entry.number);
}

// Past the end of a table there is no source text, and so no name.
QString translatedOrEmpty(const char* source)
{
    return source ? CommonDlgAttrWidget::tr(source) : QString();
}

} // namespace

CommonDlgAttrWidget::CommonDlgAttrWidget(QWidget* parent, IRendererProbe& probe)
    : QWidget(parent)
    , m_probe(probe)
{
    ui.setupUi(this);
}

void CommonDlgAttrWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    QWidget::changeEvent(event);
}

void CommonDlgAttrWidget::setActContent(ActContent* window)
{
    m_actContent = window;
    topMainWidget::instance()->editWidget()->setEditedWindow(window);
}

void CommonDlgAttrWidget::clearActContent()
{
    m_actContent = nullptr;
}

void CommonDlgAttrWidget::disableRemoveItemButton(bool disable)
{
    ui.pBtn_deleteItem->setDisabled(disable);
    ui.pBtn_addWeather->setDisabled(disable);
}

QString CommonDlgAttrWidget::colorWordEffectName(int n) const
{
    return translatedOrEmpty(EffectTables::colorWordEffectSource(n));
}

QString CommonDlgAttrWidget::fontEffectName(int n) const
{
    return translatedOrEmpty(EffectTables::fontEffectSource(n));
}

QString CommonDlgAttrWidget::gradientName(int n) const
{
    return translatedOrEmpty(EffectTables::gradientSource(n));
}

void CommonDlgAttrWidget::buildSupportedList(QVector<int>& numbers, QStringList& names, int first, int last,
                                             NameOf name,
                                             const std::function<bool(IRendererObject&, int)>& supported)
{
    numbers.clear();
    names.clear();
    // A renderer that cannot be made supports nothing.
    const std::unique_ptr<IRendererObject> renderer = m_probe.createRenderer();
    if (!renderer)
        return;
    for (int n = first; n <= last; ++n) {
        if (supported(*renderer, n)) {
            numbers.append(n);
            names.append((this->*name)(n));
        }
    }
}

void CommonDlgAttrWidget::buildColorWordList()
{
    buildSupportedList(m_colorWordNumbers, m_colorWordNames, 1, EffectTables::kColorWordEffectCount - 1,
                       &CommonDlgAttrWidget::colorWordEffectName,
                       [](IRendererObject& renderer, int n) { return renderer.isEffectSupported(n, 0); });
    // "Custom" is always offered, ahead of the rest.
    m_colorWordNumbers.prepend(0);
    m_colorWordNames.prepend(colorWordEffectName(0));
}

void CommonDlgAttrWidget::buildFontEffectList(int colorWordEffect)
{
    buildSupportedList(m_fontEffectNumbers, m_fontEffectNames, 0, EffectTables::kFontEffectCount - 1,
                       &CommonDlgAttrWidget::fontEffectName, [colorWordEffect](IRendererObject& renderer, int mode) {
                           return renderer.isModeSupported(colorWordEffect, mode);
                       });
}

void CommonDlgAttrWidget::buildGradientList(int colorWordEffect)
{
    buildSupportedList(m_gradientNumbers, m_gradientNames, 0, EffectTables::kGradientCount - 1,
                       &CommonDlgAttrWidget::gradientName, [colorWordEffect](IRendererObject& renderer, int gradient) {
                           return renderer.isEffectSupported(colorWordEffect, gradient);
                       });
}

void CommonDlgAttrWidget::setEffectControlsEnabled(bool enable, int kind)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.label_enterEffect, ui.comboBox_approach, ui.label_enterSpeed, ui.enterEffect_widget, ui.label_midTime,
             ui.mediaRemain_widget, ui.label_exitEffect, ui.comboBox_exit, ui.label_exitSpeed, ui.leaveEffect_widget})
        control->setEnabled(enable);
    const bool choosesStay = isOneOfKinds(kind, {PictureKind, DocumentKind, PresentationKind, CameraKind});
    ui.label_RemainTime->setEnabled(choosesStay);
    ui.comboBox_remain->setEnabled(choosesStay);
}

void CommonDlgAttrWidget::setCapturePageMode(int kind)
{
    const bool webPage = kind == WebPageKind;
    ui.pBtn_GrapWin->setVisible(!webPage);
    ui.label_web->setVisible(webPage);
    ui.lineEdit_webUrl->setVisible(webPage);
    ui.pBtn_goWeb->setVisible(webPage);
}

void CommonDlgAttrWidget::setVideoControlsVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{ui.widget_videoProcess, ui.checkBox_mute, ui.slider_volume,
                                                            ui.label_volume, ui.pBtn_videoOption})
        control->setVisible(visible);
}

void CommonDlgAttrWidget::showTextBlock()
{
    ui.widget_textAttr->show();
    ui.widget_efficacy->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{ui.pBtn_Underline, ui.label_shade, ui.comboBox_shade,
                                                            ui.widget_color, ui.label_color_word, ui.comboBox_colorWord})
        control->show();
}

void CommonDlgAttrWidget::showEffectBlock()
{
    ui.widget_textAttr->hide();
    ui.widget_efficacy->show();
    ui.widget_winPrint->hide();
}

void CommonDlgAttrWidget::initEffectLists(int kind)
{
    showTextBlock();
    setVideoControlsVisible(false);
    setEffectControlsEnabled(true, kind);
    ui.mediaRemain_widget->setEnabled(!isOneOfKinds(kind, {GifKind, FlashKind, VideoKind}));
    for (QComboBox* combo :
         {ui.comboBox_colorWord, ui.comboBox_textEffect, ui.comboBox_approach, ui.comboBox_remain, ui.comboBox_exit})
        combo->clear();

    const QVector<EffectTables::Entry> withoutConnect = EffectTables::transitionEffectsWithoutConnect();
    switch (kind) {
    case SingleLineTextKind:
        ui.label_color_word->hide();
        ui.comboBox_colorWord->hide();
        fillEffectCombo(ui.comboBox_textEffect, EffectTables::textEffects());
        break;
    case ColourfulTextKind:
        ui.pBtn_Underline->hide();
        ui.label_enterSpeed->setEnabled(false);
        fillEffectCombo(ui.comboBox_textEffect, EffectTables::textEffects());
        buildColorWordList();
        for (int i = 0; i < m_colorWordNumbers.size(); ++i)
            ui.comboBox_colorWord->insertItem(ui.comboBox_colorWord->count(), QIcon(), m_colorWordNames.at(i),
                                              m_colorWordNumbers.at(i));
        ui.comboBox_colorWord->view()->setFixedWidth(100);
        break;
    case MultiLineTextKind:
        showEffectBlock();
        fillEffectCombo(ui.comboBox_approach, EffectTables::transitionEffects());
        fillEffectCombo(ui.comboBox_exit, withoutConnect);
        break;
    case DocumentKind:
    case PresentationKind:
    case TableKind:
        showEffectBlock();
        fillEffectCombo(ui.comboBox_approach, EffectTables::transitionEffects());
        fillEffectCombo(ui.comboBox_exit, EffectTables::transitionEffects());
        fillEffectCombo(ui.comboBox_remain, EffectTables::fitModes());
        break;
    case PictureKind:
    case CameraKind:
        showEffectBlock();
        fillEffectCombo(ui.comboBox_approach, withoutConnect);
        fillEffectCombo(ui.comboBox_exit, withoutConnect);
        fillEffectCombo(ui.comboBox_remain,
                        kind == CameraKind ? EffectTables::cameraRemainModes() : EffectTables::fitModes());
        break;
    case VideoKind:
        setVideoControlsVisible(true);
        [[fallthrough]];
    case GifKind:
    case FlashKind:
        showEffectBlock();
        fillEffectCombo(ui.comboBox_approach, withoutConnect);
        fillEffectCombo(ui.comboBox_exit, withoutConnect);
        break;
    case WebPageKind:
    case DesktopCaptureKind:
        ui.widget_textAttr->hide();
        ui.widget_efficacy->hide();
        ui.widget_winPrint->show();
        setCapturePageMode(kind);
        break;
    default:
        break;
    }
}
