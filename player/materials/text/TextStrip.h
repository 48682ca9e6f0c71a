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
    // pieceWidth: the widest piece the drawing is kept in (kPieceWidth unless a test asks for others).
    TextStrip(const QStringList& characters, const QFont& font, int spacing, int pieceWidth = kPieceWidth);

    // Draws `copies` copies of the text one after the other on black, character k of
    // each in colours[k]; a style other than 0 to 3 draws no glyphs. The drawing is kept
    // in pieces of at most kPieceWidth pixels, each holding every character whose ink
    // may reach into it, so that no draw needs coordinates past what a painter can
    // reach (about 32,767 pixels) however long the text, and the pieces laid side by
    // side equal the text drawn whole.
    void render(const std::vector<QRgb>& colours, const Look& look, int copies);
    // Lays the drawn copies, opaque, with the first character's top-left corner at `at`:
    // only the pieces that reach into `area` are drawn.
    void draw(QPainter& painter, QPoint at, const QRect& area) const;
    // The size of the drawn copies, and the first character's top-left corner in them.
    QSize pictureSize() const { return pictureSize_; }
    QPoint corner() const { return corner_; }

    static constexpr int kPieceWidth = 4096;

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
    // Where character k may put ink, relative to the first character's corner.
    QRectF footprint(int k, const Look& look) const;
    QImage renderPiece(int left, int width, const std::vector<QRectF>& footprints, const std::vector<QRgb>& colours,
                       const Look& look, int copies) const;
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
    int pieceWidth_ = kPieceWidth;
    // How far the ink of one character reaches from where its outline starts.
    int reach_ = 0;
    std::vector<QImage> pieces_;
    QSize pictureSize_;
    QPoint corner_;
};
