#include "text/TimingText.h"

#include "IMessageEngine.h"
#include "archive/TextConversion.h"
#include "surface/DisplaySub.h"
#include "text/TextFont.h"
#include "text/TimerDestination.h"
#include "text/TimerFields.h"
#include "text/TimerLayout.h"

#include <QFontMetrics>
#include <QPainter>

int64_t TimingText::tickMs() const
{
    return clockOf(engine()).tickMs();
}

int TimingText::start()
{
    Material::start();
    startTick_ = tickMs();
    finished_ = false;
    const TimingData& record = data();
    fixedText_ = toWideString(record.fixedText);
    font_ = makeTextFont(toWideString(record.font), record.size, record.bold, record.italic, record.underline);
    destination_ = parseDestination(record.dest_time);
    return 1;
}

int TimingText::work()
{
    if (finished_)
        return 0;
    DisplaySub* target = surface();
    if (!target) {
        finish();
        return 0;
    }
    QImage& back = target->beginDraw();
    back.fill(Qt::black);
    drawStep(back, now());
    target->endDraw(true);
    finished_ = tickMs() - startTick_ > int64_t(data().AnimationTime) * 1000;
    if (finished_) {
        finish();
        return 0;
    }
    return kStepMs;
}

void TimingText::drawStep(QImage& surface, int64_t now) const
{
    std::optional<TimerFields> fields;
    if (destination_)
        fields = TimerFields::updateFields(*destination_ - now, data());
    const TimerLayout layout(data(), fixedText_, fields ? &*fields : nullptr, font_, surface.size());
    QPainter painter(&surface);
    painter.setFont(font_);
    const int ascent = QFontMetrics(font_).ascent();
    for (const TimerLayout::Piece& piece : layout.pieces()) {
        painter.setPen(QColor(piece.colour));
        painter.drawText(piece.topLeft + QPoint(0, ascent), piece.text);
    }
}

void TimingText::stop()
{
    destination_.reset();
    Material::stop();
}

int TimingText::serialize(ILedFile& archive, bool saving)
{
    return data().serialize(archive, saving);
}

int TimingText::copyTo(Material* other)
{
    if (auto* timer = dynamic_cast<TimingText*>(other))
        timer->data() = data();
    return 0;
}
