#pragma once

#include "runtime/IElement.h"

#include <QRect>
#include <QSize>

class Act;

// Walks the acts of a screen and fits each act's windows into the screen's new
// rectangle (ActContentsList).
class ActsList : public IElement<Act> {
public:
    ActsList(const QRect& newRect, const QSize& currentScreen);
    bool visit(Act* act) override;

private:
    QRect newRect_;
    QSize currentScreen_;
};
