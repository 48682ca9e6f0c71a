/*
 * Paints a score board record into an image: render fills the background, then has drawBackImages
 * and drawContent paint over it in that order, so texts lie over the pictures. The record is read
 * and not changed; what lasts between two calls is the pair of cached back images. For the texts,
 * masterLook and visitingLook gather a team's colour, fonts and strings, drawContent works out the
 * baselines of the left and right sides, and drawTeam joins one look with one side. Keeping looks
 * and places apart lets the interchange swap the teams without touching the geometry.
 */
#include "ScoreBoardPainter.h"

#include "ScoreBoardData.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace {

// The weights are on Qt 5's scale, where 50 is normal and 75 bold.
QFont boardFont(const QString& family, int pointSize, bool bold, bool italic, bool underline)
{
    QFont font(family);
    // QFont refuses a point size of zero or less, so a record holding 0 is drawn at 1 point.
    font.setPointSize(qMax(1, pointSize));
    font.setWeight(bold ? 75 : 50);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Takes the font by value, so the caller's stays unspaced and can serve for a second text with
// another pitch. The pitch is added after letters and again between words; zero leaves the font's
// own spacing.
QFont spaced(QFont font, int pitch)
{
    font.setWordSpacing(pitch);
    font.setLetterSpacing(QFont::AbsoluteSpacing, pitch);
    return font;
}

// One team's look: its colour, and the font (with spacing) of each of its three texts.
struct TeamLook {
    QColor colour;
    QFont scoreFont;
    QFont text1Font;
    QFont text2Font;
    QString score;
    QString text1;
    QString text2;
};

// Where one side's texts and score go (baselines).
struct SidePlaces {
    QPoint score;
    QPoint text1;
    QPoint text2;
};

// The score gets the font without extra spacing; the two pitches apply to the texts.
TeamLook masterLook(const ScoreBoardData& d)
{
    const QFont font = boardFont(d.masterFont, d.masterSize, d.masterBold, d.masterItalic, d.masterUnderline);
    return {QColor(d.masterColor), font, spaced(font, d.masterPitch1), spaced(font, d.masterPitch2),
            QString::number(d.masterScore), d.masterText1, d.masterText2};
}

// Here the score shares the first text's spacing, unlike the master's, so its width has to be
// measured with scoreFont and not with a plain font.
TeamLook visitingLook(const ScoreBoardData& d)
{
    const QFont font = boardFont(d.visitingFont, d.visitingSize, d.visitingBold, d.visitingItalic,
                                 d.visitingUnderline);
    const QFont first = spaced(font, d.visitingPitch1);
    return {QColor(d.visitingColor), first, first, spaced(font, d.visitingPitch2),
            QString::number(d.visitingScore), d.visitingText1, d.visitingText2};
}

// Measures for the given device, so the width follows the board image's resolution, as the
// painter's own text does.
int widthOf(const QFont& font, const QString& text, QPaintDevice* device)
{
    return QFontMetrics(font, device).horizontalAdvance(text);
}

int heightOf(const QFont& font, QPaintDevice* device)
{
    return QFontMetrics(font, device).height();
}

// The pen holds for the three texts, but the font must be set again before each of them, since the
// spacing may differ.
void drawTeam(QPainter& painter, const TeamLook& team, const SidePlaces& places)
{
    painter.setPen(team.colour);
    painter.setFont(team.text1Font);
    painter.drawText(places.text1, team.text1);
    painter.setFont(team.text2Font);
    painter.drawText(places.text2, team.text2);
    painter.setFont(team.scoreFont);
    painter.drawText(places.score, team.score);
}

} // namespace

// The path is kept even when the picture fails to load, so a bad path is not tried again for each
// board. A file replaced under the same path is not noticed until another path has been loaded in
// between. The returned reference shows whatever the next load puts there.
const QImage& ScoreBoardPainter::BackImage::load(const QString& wanted)
{
    if (wanted != path) {
        path = wanted;
        picture = wanted.isEmpty() ? QImage() : QImage(wanted);
    }
    return picture;
}

QImage ScoreBoardPainter::render(const ScoreBoardData& data, const QSize& size, bool contentShown)
{
    QImage board(size, QImage::Format_ARGB32_Premultiplied);
    // An empty size, or one too large to allocate, gives a null image, which no painter could
    // open.
    if (board.isNull())
        return board;
    // A new QImage holds undefined pixels, so the fill is needed for a transparent board too.
    board.fill(data.backTransparent ? QColor(Qt::transparent) : QColor(data.backColor));
    if (data.backImageDisplay)
        drawBackImages(board, data);
    if (contentShown)
        drawContent(board, data);
    return board;
}

// With symmetry the right picture mirrors the master's rectangle: on a board 400 wide, x 10 and
// width 50 give 2 * 200 - 10 - 50 = 340, which leaves the same 10 pixels at the right edge.
void ScoreBoardPainter::drawBackImages(QImage& board, const ScoreBoardData& data)
{
    const int halfWidth = board.width() / 2;
    const QRect left(data.masterX, data.masterY, data.masterWidth, data.masterHeight);
    const QRect right = data.symmetry
        ? QRect(2 * halfWidth - data.masterX - data.masterWidth, data.masterY, data.masterWidth, data.masterHeight)
        : QRect(data.visitingX, data.visitingY, data.visitingWidth, data.visitingHeight);
    // Both are loaded before sides are chosen, so an interchange swaps the references and neither
    // cache has to read its file again.
    const QImage& master = master_.load(data.masterBackImage);
    const QImage& visiting = visiting_.load(data.visitingBackImage);
    QPainter painter(&board);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& onLeft = data.yardInterchange ? visiting : master;
    const QImage& onRight = data.yardInterchange ? master : visiting;
    if (!onLeft.isNull())
        painter.drawImage(left, onLeft);
    if (!onRight.isNull())
        painter.drawImage(right, onRight);
}

void ScoreBoardPainter::drawContent(QImage& board, const ScoreBoardData& data)
{
    // A negative coordinate stands for the board's centre; 0 is a real position at the edge.
    const int cx = data.symbolX < 0 ? board.width() / 2 : data.symbolX;
    const int cy = data.symbolY < 0 ? board.height() / 2 : data.symbolY;
    QPainter painter(&board);
    painter.setRenderHint(QPainter::TextAntialiasing);

    if (data.showTime) {
        const QFont font = boardFont(data.timeFont, data.timeSize, data.timeBold, data.timeItalic, data.timeUnderline);
        painter.setPen(QColor(data.timeColor));
        painter.setFont(font);
        // drawText takes a baseline, so the font height is added to put the clock below timeY.
        painter.drawText(QPoint(data.timeX, data.timeY + heightOf(font, &board)), data.clockTime);
    }
    if (!data.showScore)
        return;

    const TeamLook master = masterLook(data);
    const TeamLook visiting = visitingLook(data);
    // A blank still has a width, which keeps room between the scores when there is no symbol.
    const QString symbol = data.symbolText.isEmpty() ? QStringLiteral(" ") : data.symbolText;
    const int half = widthOf(master.scoreFont, symbol, &board) / 2;
    const int sx = cx - half;

    // The left side is measured from the master team, the right side from the
    // visiting team, whichever team the sides show.
    const int hM = heightOf(master.scoreFont, &board);
    // The left side grows away from the symbol. With cx 200, a symbol 20 wide and a score 40 wide,
    // sx is 190 and the score starts at 190 - 40 - 10 = 140; a text 60 wide then starts at 140 -
    // 60 - 20 = 60.
    const int msX = sx - widthOf(master.scoreFont, master.score, &board) - kScoreGap;
    const int mTop = cy - hM / 2;
    const SidePlaces leftSide{{msX, mTop},
                              {msX - widthOf(master.text1Font, master.text1, &board) - kTextGap, mTop - hM},
                              {msX - widthOf(master.text2Font, master.text2, &board) - kTextGap, mTop + hM}};
    const int hV = heightOf(visiting.scoreFont, &board);
    const int vsX = cx + half + kScoreGap;
    const int vTop = cy - hV / 2;
    // Both right texts start at one x past the score: from cx 200 and half 10, vsX is 220, and a
    // score 40 wide puts them at 220 + 40 + 20 = 280.
    const int vtX = vsX + widthOf(visiting.scoreFont, visiting.score, &board) + kTextGap;
    const SidePlaces rightSide{{vsX, vTop}, {vtX, vTop - hV}, {vtX, vTop + hV}};

    QFont symbolFont;
    symbolFont.setPointSize(14);
    painter.setPen(Qt::green);
    painter.setFont(symbolFont);
    painter.drawText(QPoint(sx, mTop), symbol);

    drawTeam(painter, data.yardInterchange ? visiting : master, leftSide);
    drawTeam(painter, data.yardInterchange ? master : visiting, rightSide);
}
