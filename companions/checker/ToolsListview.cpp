/*
 * Paints the rows of the checker's list and picks the pictures that go with them. For each row
 * paintItem draws the title and value through drawCell, which lets cellLines break a text too wide
 * for its column, then adds the status icon and the picture chosen by actionPicture from the row's
 * kind and state. Painting also stores the button's area in the row, where ToolsListPanel later
 * tests clicks against it. loadButtonPictures swaps the action pictures in place and does not
 * repaint, so it belongs before the rows are added.
 */
#include "ToolsListview.h"

#include "CheckKind.h"
#include "ItemEntry.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kFrameWidth = 3;
// Columns of a row, from its left; a text keeps this clear of the column line that ends it.
constexpr int kTitleLeft = 5;
constexpr int kValueLeft = 242;
constexpr int kCellGap = 4;
constexpr int kIconLeft = 585;
constexpr int kButtonLeft = 631;
constexpr int kTextAboveBottom = 10;
constexpr int kIconAboveBottom = 25;
constexpr int kButtonAboveBottom = 28;
constexpr int kButtonAreaHeight = 22;
// The title ends at the first line and the value at the second; the status icon stands between the
// second and the third, and the button picture follows the third. The left edges above have to
// agree with these.
const int kColumnLines[] = {220, 580, 611};

} // namespace

// The action pictures set here hold until loadButtonPictures replaces them; the icons and lines
// serve all languages. QPixmap needs a running QApplication, so the list cannot be made before
// one.
ToolsListview::ToolsListview(QWidget* parent)
    : AbstractListView(parent)
    , errorIcon_(QStringLiteral(":/images/error_icon.png"))
    , correctIcon_(QStringLiteral(":/images/correct_icon.png"))
    , warningIcon_(QStringLiteral(":/images/waring_icon.png"))
    , rowLine_(QStringLiteral(":/images/cut_line_hor_center.png"))
    , columnLine_(QStringLiteral(":/images/cut_line_ver.png"))
    , installDevicePicture_(QStringLiteral(":/images/normal_btn_pix.png"))
    , closeFirewallPicture_(QStringLiteral(":/images/hover_btn_pix.png"))
    , installPicture_(QStringLiteral(":/images/install_cn.png"))
    , enablePicture_(QStringLiteral(":/images/startusing_en.png"))
    , disablePicture_(QStringLiteral(":/images/forbidden_en.png"))
{
}

void ToolsListview::loadButtonPictures(int language)
{
    if (language < 0 || language > 2)
        return;
    const bool english = language == 0;
    const auto load = [english](QPixmap& picture, const char* englishName, const char* chineseName) {
        picture.load(QString::fromLatin1(english ? englishName : chineseName));
    };
    load(installDevicePicture_, ":/images/normal_btn_pix.png", ":/images/normal_btn_pix2.png");
    load(closeFirewallPicture_, ":/images/hover_btn_pix.png", ":/images/hover_btn_pix2.png");
    load(installPicture_, ":/images/install_en.png", ":/images/install_cn.png");
    load(enablePicture_, ":/images/startusing_en.png", ":/images/startusing_cn.png");
    load(disablePicture_, ":/images/forbidden_en.png", ":/images/forbidden_cn.png");
    pictureLanguage_ = language;
}

QStringList ToolsListview::cellLines(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    // Measures the first length characters. The search below relies on this never going from false
    // back to true as length grows.
    const auto fits = [&](int length) { return metrics.horizontalAdvance(text.left(length)) <= width; };
    if (fits(int(text.size())))
        return {text};
    // The first line ends at the last run of blanks that lets it fit, a run of two or
    // more (between the parts of a value) before a single one; without a blank that
    // fits, after as many characters as fit.
    int wideGap = 0;
    // Zero means that no break was found, which is unambiguous because the loop starts at 1 and a
    // blank at the very start is not considered.
    int gap = 0;
    for (int i = 1; i < text.size(); ++i) {
        // Stops only at the first blank of a run, so the first line carries no blanks at its end.
        if (text.at(i) != QLatin1Char(' ') || text.at(i - 1) == QLatin1Char(' '))
            continue;
        // A longer first line is never narrower.
        if (!fits(i))
            break;
        gap = i;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char(' '))
            wideGap = i;
    }
    // In "Word: Installed  Excel: Not installed" with room for 30 characters, single blanks fit up
    // to 27 but the double one at 15 wins, giving "Word: Installed" and "Excel: Not installed".
    int cut = wideGap ? wideGap : gap;
    if (!cut) {
        // The most characters that fit, found by halving.
        int tooMany = int(text.size());
        // cut always fits and tooMany never does, until they are neighbours. With 10 characters of
        // which 4 fit, the middles are 5, 2, 3 and 4, and cut ends at 4. If not even one fits, cut
        // stays 0 and the first line is empty.
        while (tooMany - cut > 1) {
            const int middle = (cut + tooMany) / 2;
            (fits(middle) ? cut : tooMany) = middle;
        }
    }
    // Trimming removes the blanks at the break, so the second line starts with text.
    const QString rest = text.mid(cut).trimmed();
    return {text.left(cut), metrics.elidedText(rest, Qt::ElideRight, width)};
}

void ToolsListview::drawCell(QPainter* painter, const QString& text, int left, int right, const QRect& row)
{
    const QStringList lines = cellLines(text, painter->font(), right - left);
    if (lines.size() == 1) {
        painter->drawText(QPoint(left, row.bottom() - kTextAboveBottom), text);
        return;
    }
    const QFontMetrics metrics = painter->fontMetrics();
    // drawText takes a baseline, hence the ascent. In a row 34 high with a line spacing of 15 and
    // an ascent of 12, the block starts 2 below the top and the baselines lie at 14 and 29.
    int baseline = row.top() + (row.height() - int(lines.size()) * metrics.lineSpacing()) / 2 + metrics.ascent();
    for (const QString& line : lines) {
        painter->drawText(QPoint(left, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

// Returns null where a row has no action. The pointers lead to members, so they stay valid when
// loadButtonPictures loads other pictures into them.
const QPixmap* ToolsListview::actionPicture(int kind, int state) const
{
    switch (state) {
    case ItemEntry::kFine:
        return kind == CheckKind::kFirewall ? &enablePicture_ : nullptr;
    case ItemEntry::kMissing:
        if (kind == CheckKind::kDisplay || kind == CheckKind::kPacketCapture || kind == CheckKind::kUsbSerial
            || kind == CheckKind::kRuntime)
            return &installDevicePicture_;
        return kind == CheckKind::kDotNet ? &installPicture_ : nullptr;
    case ItemEntry::kAttention:
        // runChecks gives the attention state to two kinds, Office and the firewall, so whatever
        // is not Office here is the firewall.
        return kind == CheckKind::kOffice ? &installPicture_ : &closeFirewallPicture_;
    default:
        return nullptr;
    }
}

void ToolsListview::paintItem(QPainter* painter, SItem* item, const QRect& rect, bool)
{
    auto* row = static_cast<ItemEntry*>(item);
    const int x = rect.left();
    const int bottom = rect.bottom();
    painter->save();
    painter->setPen(Qt::white);
    // For a row at x 0 the title has 216 - 5 = 211 pixels and the value 576 - 242 = 334.
    drawCell(painter, row->m_title, x + kTitleLeft, kColumnLines[0] - kCellGap, rect);
    drawCell(painter, row->m_value, x + kValueLeft, kColumnLines[1] - kCellGap, rect);
    row->setButtonRect(QRect(QPoint(x + kButtonLeft, bottom), QPoint(x + width() - 1, bottom + kButtonAreaHeight)));

    const QPixmap* icon = row->m_state == ItemEntry::kFine ? &correctIcon_
        : row->m_state == ItemEntry::kMissing              ? &errorIcon_
        : row->m_state == ItemEntry::kAttention            ? &warningIcon_
                                                           : nullptr;
    if (icon)
        painter->drawPixmap(x + kIconLeft, bottom - kIconAboveBottom, *icon);
    if (const QPixmap* picture = actionPicture(row->m_kind, row->m_state))
        painter->drawPixmap(x + kButtonLeft, bottom - kButtonAboveBottom, *picture);

    painter->drawTiledPixmap(QRect(x, bottom, rect.width(), 1), rowLine_);
    // Each row draws the lines from the list's top down to its own bottom, so together they run
    // unbroken to the last row.
    for (int column : kColumnLines)
        painter->drawTiledPixmap(QRect(column, 0, 1, bottom), columnLine_);
    painter->restore();
}

void ToolsListview::paintEvent(QPaintEvent* event)
{
    // The base class paints the rows first, so the frame lies over their edges.
    AbstractListView::paintEvent(event);
    QPainter painter(this);
    painter.drawTiledPixmap(QRect(0, 0, width(), kFrameWidth), rowLine_);
    painter.drawTiledPixmap(QRect(0, height() - kFrameWidth, width(), kFrameWidth), rowLine_);
    painter.drawTiledPixmap(QRect(0, 0, kFrameWidth, height()), columnLine_);
    painter.drawTiledPixmap(QRect(width() - kFrameWidth, 0, kFrameWidth, height()), columnLine_);
}

#include "moc_ToolsListview.cpp"
