#pragma once

#include <QtGlobal>

// How much text the sheet readers keep. A sheet's XML stands for text in far fewer
// bytes (a run of spaces, a string shared by many cells, a package compressed a
// thousandfold), so without caps a small file could fill memory.
struct SheetTextLimits {
    // What a spreadsheet cell holds.
    static constexpr int kMostCellCharacters = 32767;
    // What a sheet's cells hold together: 64 MB of text.
    static constexpr qint64 kMostSheetCharacters = 32 * 1024 * 1024;
};
