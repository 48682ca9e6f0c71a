#pragma once

#include <QFont>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>

#include <vector>

struct TimerFields;
struct TimingData;

// The pieces of a timer's text placed in its surface: the fixed text, the day part
// (number and "天") and the time part (numbers with unit words, or with colons), on
// one line or each on a line of its own, centred or from the record's left edge.
// Numbers take their own colours; the fixed text, unit words and colons the font colour.
class TimerLayout {
public:
    struct Piece {
        QString text;
        QRgb colour;
        QPoint topLeft;
    };

    // fields: the numbers to show; null shows the fixed text alone.
    TimerLayout(const TimingData& record, const QString& fixedText, const TimerFields* fields, const QFont& font,
                QSize surface);

    const std::vector<Piece>& pieces() const { return pieces_; }
    // The width of the widest line.
    int width() const { return width_; }

private:
    std::vector<Piece> pieces_;
    int width_ = 0;
};
