#pragma once

#include <QPoint>
#include <QSize>

// Where a single-line text stands in its window and how it moves: its start
// position by motion, the move of every step and the passes it makes. Positions are
// those of the first character's top-left corner in surface pixels.
class TextMotion {
public:
    enum Motion { ScrollLeft = 402, Still = 403, ScrollRight = 404, ScrollUp = 405, ScrollDown = 406 };

    // What the layout measured of the text.
    struct Metrics {
        QSize surface;       // W x H
        int copyWidth = 0;   // one copy, spacing after every character included
        int textWidth = 0;   // one copy without the spacing after the last character
        int lineHeight = 0;
        QPoint turn;         // J and K: the shift that keeps turned glyphs in place
    };

    static bool isKnown(int motion) { return motion >= ScrollLeft && motion <= ScrollDown; }
    static bool isHorizontal(int motion) { return motion == ScrollLeft || motion == ScrollRight; }
    static bool isVertical(int motion) { return motion == ScrollUp || motion == ScrollDown; }

    TextMotion() = default;
    // top: the line's top in the window; a negative value centres it vertically.
    TextMotion(int motion, bool seamless, int speed, int passes, const Metrics& metrics, int top);

    // Moves the text by its speed; a pass that has ended counts, and either the next
    // pass begins or the motion has finished. A seamless text jumps back by one copy
    // before it is drawn, so its copies always reach across the window.
    void step();

    int motion() const { return motion_; }
    QPoint position() const { return position_; }
    int passCount() const { return passCount_; }
    bool finished() const { return finished_; }

private:
    bool passEnded() const;
    void beginNextPass();

    int motion_ = Still;
    bool seamless_ = false;
    int speed_ = 0;
    int passes_ = 1;
    Metrics metrics_;
    QPoint position_;
    int passCount_ = 0;
    bool finished_ = false;
};
