/*
 * Builds a row of four font buttons and lets its owner change the look of the last one. The
 * constructor sets up the layout and fills it through two helpers. The strip connects no signals
 * itself: its owner reads, sets and connects the buttons through the accessors.
 */
#include "FontStyleStrip.h"

#include "Form.h"
#include "PanelResources.h"

#include <QColor>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace {

const QSize kButtonSize(25, 25);

template <typename Button>
Button* makeStyleButton(QWidget* strip, const char* name, const char* icon)
{
    auto* button = Form::named<Button>(strip, name);
    button->setFixedSize(kButtonSize);
    button->setIconSize(QSize(16, 16));
    button->setIcon(QIcon(QLatin1String(icon)));
    // The strip must have its layout by now, so the constructor creates it before the first
    // button.
    strip->layout()->addWidget(button);
    return button;
}

QPushButton* makeCheckable(QWidget* strip, const char* name, const char* icon)
{
    QPushButton* button = makeStyleButton<QPushButton>(strip, name, icon);
    button->setCheckable(true);
    return button;
}

} // namespace

FontStyleStrip::FontStyleStrip(QWidget* parent)
    : QWidget(parent)
{
    ensurePanelResources();
    setObjectName(QStringLiteral("widget_font"));
    setStyleSheet(QStringLiteral(
        "QPushButton, QToolButton { border: 1px outset #707070; border-radius: 5px; }"
        "QPushButton:hover, QToolButton:hover { background-color: #e6e6e6; }"
        "QPushButton:checked, QToolButton:checked { background-color: #bebdbd; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    bold_ = makeCheckable(this, "pBtn_Bold", ":/main_page/images/Bold.png");
    italic_ = makeCheckable(this, "pBtn_Italic", ":/main_page/images/Italic.png");
    underline_ = makeCheckable(this, "pBtn_Underline", ":/main_page/images/Underline.png");
    colour_ = makeStyleButton<QToolButton>(this, "pBtn_FontColor", kColourIcon);
    layout->addStretch();
}

void FontStyleStrip::showColour(QRgb colour)
{
    // name() gives the colour as #rrggbb, a form style sheets accept: 0x80ff0000 becomes
    // "#ff0000".
    colour_->setStyleSheet(QStringLiteral("background-color: ") + QColor(colour).name());
}

void FontStyleStrip::setColourIcon(const char* icon)
{
    colour_->setIcon(QIcon(QLatin1String(icon)));
}

#include "moc_FontStyleStrip.cpp"
