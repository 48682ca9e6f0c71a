#pragma once

#include <QImage>
#include <QSize>
#include <QString>

struct ScoreBoardData;

// Draws the score board with QPainter into a picture of the board's size: the
// background, the two back images, and (with the content switched on) the clock,
// the symbol and both teams' texts and scores. It paints no widget, so it may run
// on any thread; one painter serves one thread at a time (it caches the back
// images it has read, by path).
class ScoreBoardPainter {
public:
    // The gap between the symbol and each score, and between a score and its texts.
    static constexpr int kScoreGap = 10;
    static constexpr int kTextGap = 20;

    // The board, ARGB32 premultiplied (a transparent background stays transparent).
    QImage render(const ScoreBoardData& data, const QSize& size, bool contentShown);

private:
    // A back image read once per path; a path that does not load gives a null picture.
    struct BackImage {
        QString path;
        QImage picture;
        const QImage& load(const QString& wanted);
    };

    void drawBackImages(QImage& board, const ScoreBoardData& data);
    static void drawContent(QImage& board, const ScoreBoardData& data);

    BackImage master_;
    BackImage visiting_;
};
