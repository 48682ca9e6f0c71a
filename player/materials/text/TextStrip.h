#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QStringList>

#include <vector>

class QPainter;

// A single-line text laid out character by character and drawn once, so that every
// step of a moving text only copies the drawn picture to where the text stands now.
// Each character is measured alone and followed by the spacing; it is drawn in its
// own colour, in one of four styles, turned counter-clockwise by the rotation about
// its top-left corner.
class TextStrip {
public:
    enum Style { Plain = 0, Outline = 1, Shadow = 2, Raised = 3 };

    struct Look {
        int style = Plain;
        int rotation = 0; // degrees, a multiple of 90
        int fontSize = 0;
    };

    TextStrip() = default;
    TextStrip(const QStringList& characters, const QFont& font, int spacing);

    // Draws `copies` copies of the text one after the other on black, character k of
    // each in colours[k]; a style other than 0 to 3 draws no glyphs.
    void render(const std::vector<QRgb>& colours, const Look& look, int copies);
    // The drawn copies, opaque, and the first character's top-left corner in them.
    const QImage& picture() const { return picture_; }
    QPoint corner() const { return corner_; }

    int count() const { return static_cast<int>(characters_.size()); }
    // Each character's width plus the spacing, and its height.
    const std::vector<int>& advances() const { return advances_; }
    const std::vector<int>& heights() const { return heights_; }
    int copyWidth() const { return copyWidth_; }
    int textWidth() const { return textWidth_; }
    int lineHeight() const { return lineHeight_; }
    // The copy measured as a whole, without the spacing.
    int wholeWidth() const { return wholeWidth_; }
    // How often a character is drawn in the style: the shadow twice, raised m times.
    static int drawsPerCharacter(const Look& look);

private:
    // The draw points of one character in the style, with the colour of each.
    struct Stroke {
        QPoint offset;
        bool dark;
    };
    static std::vector<Stroke> strokes(const Look& look);
    QRectF footprint(int k, const Look& look) const;
    void drawCharacter(QPainter& painter, int k, QRgb colour, const Look& look) const;

    QStringList characters_;
    QFont font_;
    std::vector<int> advances_;
    std::vector<int> heights_;
    std::vector<int> offsets_;
    int copyWidth_ = 0;
    int textWidth_ = 0;
    int lineHeight_ = 0;
    int wholeWidth_ = 0;
    int ascent_ = 0;
    QImage picture_;
    QPoint corner_;
};
