#include "text/TextLine.h"

#include "archive/TextConversion.h"
#include "records/SingleLineTxtData.h"
#include "text/TextFont.h"

#include <QPainter>

namespace {

// Far outside every surface, where the pacing draws land.
const QPoint kOffSurface(1000, -1000);

// The text as characters; a character outside the basic plane stays whole.
QStringList characters(const QString& text)
{
    QStringList list;
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        list.push_back(text.mid(i, length));
        i += length - 1;
    }
    return list;
}

} // namespace

TextLine::TextLine(const SingleLineTxtData& record, QSize surface)
    : mode_(record.TxtColorMode), colours_(ColourMode::buildColourList(record)), surface_(surface)
{
    const QFont font = makeTextFont(toWideString(record.Font), record.FontSize, record.BeBold, record.BeItalic,
                                    record.BeUnderline);
    strip_ = TextStrip(characters(toWideString(record.simpletext)), font, record.FontSpace);
    look_.style = record.TxtEffect;
    look_.rotation = record.RotateDirection * 90;
    look_.fontSize = record.FontSize;

    seamless_ = record.closeMove && TextMotion::isHorizontal(record.SimpleTxtType);
    if (seamless_ && strip_.copyWidth() > 0)
        copies_ = static_cast<int>(surface.width() / static_cast<double>(strip_.copyWidth())) + 2;
    motion_ = TextMotion(record.SimpleTxtType, seamless_, record.AnimationSpeed, record.Times, metrics(), record.y);
    overlay_ = ColourOverlay(mode_, colours_, record.SimpleTxtType, record.AnimationSpeed);
    if (canPlay())
        strip_.render(characterColours(), look_, copies_);
}

// Turned glyphs are shifted back into place by the first character's advance (turned
// by 180 or 270 degrees) and height (by 90 or 180 degrees).
TextMotion::Metrics TextLine::metrics() const
{
    TextMotion::Metrics m;
    m.surface = surface_;
    m.copyWidth = strip_.copyWidth();
    m.textWidth = strip_.textWidth();
    m.lineHeight = strip_.lineHeight();
    if (strip_.count() > 0) {
        const int rotation = look_.rotation;
        m.turn = QPoint(rotation == 180 || rotation == 270 ? strip_.advances()[0] : 0,
                        rotation == 90 || rotation == 180 ? strip_.heights()[0] : 0);
    }
    return m;
}

std::vector<QRgb> TextLine::characterColours() const
{
    const int n = strip_.count();
    const ColourMode::ColourPair pair = ColourMode::colourPair(mode_, colours_);
    std::vector<QRgb> colours;
    for (int k = 0; k < n; ++k)
        colours.push_back(ColourMode::characterColour(mode_, colours_, pair, k, n));
    return colours;
}

bool TextLine::canPlay() const
{
    return strip_.count() > 0 && !colours_.empty() && TextMotion::isKnown(motion_.motion());
}

bool TextLine::drawStep(QImage& surface, ColourCounters& counters)
{
    if (!canPlay())
        return false;
    motion_.step();
    {
        QPainter painter(&surface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        strip_.draw(painter, motion_.position(), surface.rect());
        pacingDraws_ = seamless_ ? 0 : pacingCount(visibleCharacters());
        for (int i = 0; i < pacingDraws_; ++i)
            strip_.draw(painter, kOffSurface, QRect(kOffSurface, strip_.pictureSize()));
    }
    overlay_.drawColourOverlay(surface, counters);
    return true;
}

// The characters a step would draw one by one: those whose cell reaches into the
// surface, with twice the advance as reach when the glyphs are turned.
int TextLine::visibleCharacters() const
{
    const int w = surface_.width();
    const int reach = look_.rotation == 0 ? 1 : 2;
    const int n = strip_.count();
    int offset = 0;
    int drawn = 0;
    for (int i = 0; i < n * copies_; ++i) {
        const int advance = strip_.advances()[static_cast<size_t>(i % n)];
        const int cx = motion_.position().x() + offset;
        const int left = reach == 1 ? cx : cx - reach * advance;
        if (left <= w && cx + reach * advance >= 0)
            ++drawn;
        offset += advance;
    }
    return drawn;
}

// Enough copies of the text drawn off the surface to make up for the characters that
// were not drawn on it; the shadow and raised styles draw each copy more than once.
int TextLine::pacingCount(int drawn) const
{
    if (strip_.wholeWidth() <= 0)
        return 0;
    const int r = static_cast<int>(surface_.width() / static_cast<double>(strip_.wholeWidth()) + 3) - drawn;
    return r > 0 ? r * TextStrip::drawsPerCharacter(look_) : 0;
}
