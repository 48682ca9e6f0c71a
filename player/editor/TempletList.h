#pragma once

#include "playback/Act.h"
#include "runtime/IElement.h"

#include <QList>

// Collects the template programs of a screen in list order.
class TempletList : public IElement<Act> {
public:
    explicit TempletList(QList<Act*>& acts) : acts_(acts) {}
    bool visit(Act* act) override
    {
        if (act->data().bTemplet)
            acts_.append(act);
        return false;
    }

private:
    QList<Act*>& acts_;
};
