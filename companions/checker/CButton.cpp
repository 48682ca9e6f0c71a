/*
 * Draws a button from a tiled background picture, an icon and a text, in that order, so the text
 * ends up on top. The checked state is kept in checked_ beside the one of QAbstractButton;
 * setCheckedState and mouseReleaseEvent change both, and textColor and the icon read checked_.
 * textPlacement measures with textFont_, the font paintText then draws with.
 */
#include "CButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kLeftMargin = 8;
constexpr int kOtherLeftMargin = 20;
constexpr int kRightMargin = 17;
constexpr int kBottomMargin = 7;
constexpr int kTightEdge = 2;

} // namespace

CButton::CButton(QWidget* parent, int style)
    : QAbstractButton(parent)
{
    // Other styles load no picture, and paintEvent then leaves the background out.
    if (style == 0) {
        normalPicture_.load(QStringLiteral(":/images/control_btn_normal.png"));
        pressedPicture_.load(QStringLiteral(":/images/control_btn_hover.png"));
    } else if (style == 1) {
        normalPicture_.load(QStringLiteral(":/images/normal_btn_pix.png"));
        pressedPicture_.load(QStringLiteral(":/images/hover_btn_pix.png"));
    }
}

QColor CButton::textColor() const
{
    if (!isEnabled())
        return disabledTextColor_;
    return checked_ ? checkedTextColor_ : textColor_;
}

void CButton::setCheckedState(bool checked)
{
    if (!isCheckable() || checked_ == checked)
        return;
    // Set before setChecked, so that handlers of the toggled signal already see the new text
    // colour.
    checked_ = checked;
    setChecked(checked);
}

void CButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Flipped ahead of the base class, which emits the click signals from its own release
    // handling.
    if (isCheckable() && hitButton(event->pos()))
        checked_ = !checked_;
    QAbstractButton::mouseReleaseEvent(event);
}

CButton::TextPlacement CButton::textPlacement() const
{
    const QFontMetrics metrics(textFont_);
    const QString full = text();
    int textWidth = metrics.horizontalAdvance(full);
    int textHeight = metrics.height();
    const int w = width();
    const int h = height();
    const QRect area = rect();
    int top = (area.top() + area.bottom()) / 2 - textHeight / 2;
    const int centred = (area.left() + area.right()) / 2 - textWidth / 2;
    int left = kOtherLeftMargin;
    switch (textAlignment_) {
    case 0: left = kLeftMargin; break;
    case 1: left = centred; break;
    // A text 40 pixels wide in a button of 100 starts at 100 - 1 - 40 - 17 = 42.
    case 2: left = w - 1 - textWidth - kRightMargin; break;
    case 3:
        left = centred;
        top = h - 1 - textHeight - kBottomMargin;
        break;
    default: break;
    }
    if (textWidth > w) {
        textWidth = w;
        left = kTightEdge;
    }
    if (textHeight > h) {
        top = kTightEdge;
        textHeight = h;
    }
    QString shown = full;
    // Finds the first prefix that is too wide and keeps about half of it from each end of the
    // text: at i = 12 the first 5 and last 5 characters remain around the dots. At i = 2 or 3 only
    // the dots are left, and texts of one or two characters are never shortened.
    for (int i = 2; i < full.size(); ++i) {
        if (metrics.horizontalAdvance(full.left(i)) > w - 3) {
            shown = full.left(i / 2 - 1) + QStringLiteral("...") + full.right(i / 2 - 1);
            break;
        }
    }
    return {QRect(left, top, textWidth, textHeight), shown};
}

void CButton::paintText(QPainter* painter)
{
    if (text().isEmpty())
        return;
    painter->setPen(textColor());
    painter->setFont(textFont_);
    const TextPlacement placement = textPlacement();
    // The rectangle already carries the alignment, so the text goes to its top left corner.
    painter->drawText(placement.rect, Qt::AlignLeft | Qt::AlignTop, placement.text);
}

void CButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& background = isDown() ? pressedPicture_ : normalPicture_;
    if (!background.isNull())
        painter.drawTiledPixmap(rect(), background);
    if (!icon().isNull()) {
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : isDown() ? QIcon::Active : QIcon::Normal;
        icon().paint(&painter, rect(), Qt::AlignCenter, mode, checked_ ? QIcon::On : QIcon::Off);
    }
    paintText(&painter);
}

#include "moc_CButton.cpp"
