/*
 * Lays the record's text out for the surface when play starts and moves it one step per draw,
 * until its show time or its passes run out.
 */
#include "text/SimpleText.h"

#include "text/ColourCounters.h"

SimpleText::SimpleText()
{
    data().simpletext.clear();
}

int SimpleText::start()
{
    const int delay = TextMaterial::start();
    const DisplaySub* target = surface();
    line_ = TextLine(data(), target ? target->rect().size() : QSize());
    return delay;
}

bool SimpleText::drawStep(QImage& back)
{
    const bool drawn = line_.drawStep(back, ColourCounters::shared());
    // Neither case ever completes a pass, so only the clock can end it.
    if (!drawn || line_.motion().motion() == TextMotion::Still)
        return elapsedMs() > data().AnimationTime;
    return line_.motion().finished();
}

void SimpleText::stop()
{
    line_ = TextLine();
    Material::stop();
}
