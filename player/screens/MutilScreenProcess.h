#pragma once

#include <QMetaType>

// How the main window arranges several screen views; the value is the page of
// the multi-screen dialog that chooses it.
enum MutilScreenProcess {
    Synchro = 0,     // every view at one place, with the first screen's size
    Independent = 1, // every view keeps its own place
    Combination = 2, // the views side by side, as one large area
};

Q_DECLARE_METATYPE(MutilScreenProcess)
