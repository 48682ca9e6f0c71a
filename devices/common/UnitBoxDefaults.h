#pragma once

#include "UnitBoxPara.h"
#include "UnitBoxReadback.h"

// Starting values of the receiving-card record and the read-back state. Fields a
// manager gives no value start at zero.
class UnitBoxDefaults {
public:
    static UnitBoxPara transmitterDeck();
    static UnitBoxPara ledScreenManager();
    static UnitBoxReadback transmitterDeckReadback();
    static UnitBoxReadback ledScreenManagerReadback();

    // What initUnitBoxPara resets; every other field keeps its value.
    static void applyInit(UnitBoxPara& record);
};
