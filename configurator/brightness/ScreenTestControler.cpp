/*
 * Records the test area and the running test in one shared object and reports a test's end to the
 * other process.
 */
#include "ScreenTestControler.h"

#include "InterprocessCommunication.h"

namespace {
ScreenTestControler* screenTests = nullptr;
constexpr int kLastTestKind = 5;
} // namespace

ScreenTestControler* ScreenTestControler::instance()
{
    if (!screenTests)
        screenTests = new ScreenTestControler;
    return screenTests;
}

void ScreenTestControler::destroyInstance()
{
    delete screenTests;
    screenTests = nullptr;
}

void ScreenTestControler::setTestRects(const QList<QRect>& rects)
{
    if (!rects.isEmpty())
        m_testRect = rects.first();
}

// A new start replaces the kind recorded before, without reporting the old test's end.
void ScreenTestControler::startTest(int kind)
{
    if (kind >= 0 && kind <= kLastTestKind)
        m_runningTest = kind;
}

void ScreenTestControler::testEnded()
{
    m_runningTest = -1;
    InterprocessCommunication::sendTestFinished();
}
