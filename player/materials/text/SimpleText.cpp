#include "text/SimpleText.h"

#include "IMessageEngine.h"
#include "surface/DisplaySub.h"
#include "text/ColourCounters.h"

SimpleText::SimpleText()
{
    data().simpletext.clear();
}

int64_t SimpleText::tickMs() const
{
    return clockOf(engine()).tickMs();
}

bool SimpleText::showTimeOver() const
{
    return tickMs() - startTick_ > data().AnimationTime;
}

int SimpleText::start()
{
    Material::start();
    startTick_ = tickMs();
    finished_ = false;
    const DisplaySub* target = surface();
    line_ = TextLine(data(), target ? target->rect().size() : QSize());
    return 1;
}

int SimpleText::work()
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
    const bool drawn = line_.drawStep(back, ColourCounters::shared());
    target->endDraw(true);
    if (!drawn || line_.motion().motion() == TextMotion::Still)
        finished_ = showTimeOver();
    else
        finished_ = line_.motion().finished();
    if (finished_) {
        finish();
        return 0;
    }
    return kStepMs;
}

void SimpleText::stop()
{
    line_ = TextLine();
    Material::stop();
}

int SimpleText::serialize(ILedFile& archive, bool saving)
{
    return data().serialize(archive, saving);
}

int SimpleText::copyTo(Material* other)
{
    if (auto* text = dynamic_cast<SimpleText*>(other))
        text->data() = data();
    return 0;
}
