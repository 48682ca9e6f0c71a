#include "CommonDlgAttrWidget.h"

#include "EffectTables.h"
#include "IRendererProbe.h"
#include "controlEditWidget.h"
#include "playback/ActContent.h"
#include "topMainWidget.h"

#include <QEvent>
#include <QToolButton>

namespace {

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
