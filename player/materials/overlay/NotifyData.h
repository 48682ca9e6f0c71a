#pragma once

#include "records/SingleLineTxtData.h"
#include "records/WindowData.h"

#include <QMetaType>

// The notice's one record: the notice window's geometry, then its text and style
// in the fields of a single-line text. Both parts have an x, a y and a name; the
// window's x and y place the notice on the screen, the text's y is its top space
// and the text's name holds the typed text.
struct NotifyData : WindowData, SingleLineTxtData {
    NotifyData()
    {
        width = 256;
        height = 64;
    }

    WindowData& window() { return *this; }
    SingleLineTxtData& text() { return *this; }
};

Q_DECLARE_METATYPE(NotifyData*)
