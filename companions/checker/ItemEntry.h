#pragma once

#include "SItem.h"

#include <QRect>
#include <QString>

// One check of the checker: the row's kind, texts and state, and the area of its
// button, stored in the list's coordinates each time the row is painted.
class ItemEntry : public SItem {
public:
    enum State { kFine = 1, kMissing = 2, kAttention = 3 };

    ItemEntry()
        : SItem(false)
    {
    }

    void setButtonRect(const QRect& rect) { m_buttonRect = rect; }

    int m_kind = -1;
    QString m_title;
    QString m_value;
    int m_state = kMissing;
    QRect m_buttonRect;
};
