/*
 * Plays the timer: start() reads text, font and destination from the record once, drawStep() works
 * out the time left and a new layout at each call, and stop() forgets the destination.
 */
#include "text/TimingText.h"

#include "archive/TextConversion.h"
#include "text/TextFont.h"
#include "text/TimerDestination.h"
#include "text/TimerFields.h"
#include "text/TimerLayout.h"

#include <QFontMetrics>
#include <QPainter>

int TimingText::start()
{
    const int delay = TextMaterial::start();
    const TimingData& record = data();
    fixedText_ = toWideString(record.fixedText);
    font_ = makeTextFont(toWideString(record.font), record.size, record.bold, record.italic, record.underline);
    destination_ = parseDestination(record.dest_time);
    return delay;
}

bool TimingText::drawStep(QImage& back)
{
    std::optional<TimerFields> fields;
    // Without a destination the fields stay empty and the layout gets null, so the fixed text is
    // drawn alone.
    if (destination_)
        fields = TimerFields::updateFields(*destination_ - now(), data());
    const TimerLayout layout(data(), fixedText_, fields ? &*fields : nullptr, font_, back.size());
    {
        QPainter painter(&back);
        painter.setFont(font_);
        // The layout gives the tops of the pieces, but drawText places text by its baseline.
        const int ascent = QFontMetrics(font_).ascent();
        for (const TimerLayout::Piece& piece : layout.pieces()) {
            painter.setPen(QColor(piece.colour));
            painter.drawText(piece.topLeft + QPoint(0, ascent), piece.text);
        }
    }
    // Widened before multiplying: 3,000,000 seconds are 3,000,000,000 ms, more than a 32-bit int
    // holds.
    return elapsedMs() > int64_t(data().AnimationTime) * 1000;
}

void TimingText::stop()
{
    destination_.reset();
    Material::stop();
}
