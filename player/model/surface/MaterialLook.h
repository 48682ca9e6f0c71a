#pragma once

#include <QRect>

// What a surface's drawing steps take from the material that plays in it and from
// its window.
struct MaterialLook {
    bool cropped = false;           // the material's cropRect filled sourceRect
    QRect sourceRect;               // the part of the picture to show when cropped
    bool transparentBlack = false;  // the material's hasTransparentBlack
    bool windowTransparent = false; // the window's IsTransparent
    int rotateVal = 0;              // RotateVal of the material's record, in degrees
};
