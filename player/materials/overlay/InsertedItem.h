#pragma once

#include "playback/IPickPixmap.h"

#include <QString>

// A file inserted over the screens: a material on a surface of its own that draws
// itself into the attached screens' pictures until it finishes.
class InsertedItem : public IPickPixmap {
public:
    // Opens the surface on the screens' picture and starts playing the file; false
    // when no screen has picked from the owner in time.
    virtual bool loadFile(const QString& path) = 0;
    // Stops the item and drops the reference it holds on itself.
    virtual void destroy() = 0;

protected:
    ~InsertedItem() override = default;
};
