#include "text/TextStrip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kShadowColour = 0x323232;

QRgb halved(QRgb c)
{
    return qRgb(qRed(c) >> 1, qGreen(c) >> 1, qBlue(c) >> 1);
}

} // namespace

TextStrip::TextStrip(const QStringList& characters, const QFont& font, int spacing, int pieceWidth)
    : characters_(characters), font_(font), pieceWidth_(std::max(1, pieceWidth))
{
    const QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    lineHeight_ = metrics.height();
    for (const QString& character : characters_) {
        offsets_.push_back(copyWidth_);
        advances_.push_back(metrics.horizontalAdvance(character) + spacing);
        heights_.push_back(metrics.height());
        copyWidth_ += advances_.back();
    }
    textWidth_ = characters_.isEmpty() ? 0 : copyWidth_ - spacing;
    wholeWidth_ = metrics.horizontalAdvance(characters_.join(QString()));
}

int TextStrip::drawsPerCharacter(const Look& look)
{
    return std::max<int>(1, static_cast<int>(strokes(look).size()));
}

// Shadow: a grey copy moved right and down by an eighth and a sixteenth of the
// font size. Raised: dark copies one pixel apart, m = font size / 30 (at least 3).
std::vector<TextStrip::Stroke> TextStrip::strokes(const Look& look)
{
    switch (look.style) {
    case Plain:
    case Outline:
        return {{QPoint(), false}};
    case Shadow:
        return {{QPoint(std::max(look.fontSize / 8, 5), std::max(look.fontSize / 16, 2)), true}, {QPoint(), false}};
    case Raised: {
        std::vector<Stroke> list;
        const int m = std::max(look.fontSize / 30, 3);
        for (int j = 1; j < m; ++j)
            list.push_back({QPoint(j, j), true});
        list.push_back({QPoint(), false});
        return list;
    }
    default:
        return {};
    }
}

QRectF TextStrip::footprint(int k, const Look& look) const
{
    QPainterPath glyph;
    glyph.addText(0, ascent_, font_, characters_[k]);
    const QRectF cell = QRectF(0, 0, advances_[k], heights_[k]) | glyph.boundingRect();
    const QRectF turned = QTransform().rotate(-look.rotation).mapRect(cell);
    QRectF all;
    for (const Stroke& stroke : strokes(look))
        all |= turned.translated(stroke.offset);
    return all.translated(offsets_[k], 0);
}

// Every character is laid straight on black, copy after copy, so that ink reaching
// into a neighbouring character or copy adds up as it would on the surface.
void TextStrip::render(const std::vector<QRgb>& colours, const Look& look, int copies)
{
    std::vector<QRectF> footprints;
    QRectF bounds;
    qreal widest = 0;
    for (int k = 0; k < count(); ++k) {
        footprints.push_back(footprint(k, look));
        bounds |= footprints.back();
        widest = std::max(widest, footprints.back().width());
    }
    // Past its outline a character's ink reaches by its pen, its antialiased edges and
    // a slant the face is drawn with, never by a line's height.
    reach_ = static_cast<int>(std::ceil(widest)) + lineHeight_;
    const QRect area = bounds.toAlignedRect().adjusted(-2, -2, 2, 2);
    corner_ = -area.topLeft();
    pictureSize_ = QSize(area.width() + (copies - 1) * copyWidth_, area.height());
    pieces_.clear();
    for (int left = 0; left < pictureSize_.width(); left += pieceWidth_)
        pieces_.push_back(
            renderPiece(left, std::min(pieceWidth_, pictureSize_.width() - left), footprints, colours, look, copies));
}

// The columns [left, left + width) of the drawn copies. They are drawn with room on
// both sides, where every character whose ink reaches them lies whole and left of no
// edge: a character cut by the drawing's edge or drawn left of it would not get
// exactly the pixels it gets on the text drawn whole.
QImage TextStrip::renderPiece(int left, int width, const std::vector<QRectF>& footprints,
                              const std::vector<QRgb>& colours, const Look& look, int copies) const
{
    QImage drawing(width + 2 * reach_, pictureSize_.height(), QImage::Format_RGB32);
    drawing.fill(Qt::black);
    QPainter painter(&drawing);
    painter.setFont(font_);
    const QRectF columns(left - reach_ - corner_.x(), -1e9, width + 2 * reach_, 2e9);
    for (int c = 0; c < copies; ++c) {
        const qreal copyLeft = qreal(c) * copyWidth_;
        for (int k = 0; k < count(); ++k) {
            if (!footprints[static_cast<size_t>(k)].translated(copyLeft, 0).intersects(columns))
                continue;
            painter.save();
            painter.translate(corner_.x() - left + reach_ + c * copyWidth_, corner_.y());
            drawCharacter(painter, k, colours[static_cast<size_t>(k)], look);
            painter.restore();
        }
    }
    painter.end();
    return drawing.copy(reach_, 0, width, drawing.height());
}

void TextStrip::draw(QPainter& painter, QPoint at, const QRect& area) const
{
    const QPoint origin = at - corner_;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const QRect placed(QPoint(origin.x() + static_cast<int>(i) * pieceWidth_, origin.y()), pieces_[i].size());
        if (placed.intersects(area))
            painter.drawImage(placed.topLeft(), pieces_[i]);
    }
}

void TextStrip::drawCharacter(QPainter& painter, int k, QRgb colour, const Look& look) const
{
    const QRgb dark = look.style == Shadow ? kShadowColour : halved(colour);
    for (const Stroke& stroke : strokes(look)) {
        const QColor ink(stroke.dark ? dark : colour);
        painter.save();
        painter.translate(offsets_[k] + stroke.offset.x(), stroke.offset.y());
        painter.rotate(-look.rotation);
        if (look.style == Outline) {
            QPainterPath path;
            path.addText(0, ascent_, font_, characters_[k]);
            painter.strokePath(path, QPen(ink, 1));
        } else {
            painter.setPen(ink);
            painter.drawText(QPointF(0, ascent_), characters_[k]);
        }
        painter.restore();
    }
}
