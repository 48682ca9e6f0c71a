#pragma once

#include "IExportOpenGLLib.h"

class QLibrary;
class QString;

// The OpenGL renderer library, loaded at run time the first time a renderer is
// asked for: from beside the program, else from where the build put it. The two
// exports are resolved by name. Safe to call from any thread.
namespace PixelForgeLibrary {

struct Exports {
    CreateExportOpenGLObjFn create = nullptr;
    DestroyExportOpenGLObjFn destroy = nullptr;
};

// Loads the library file at path into library and resolves both exports by name;
// false when the file does not load or lacks either export.
bool load(QLibrary& library, const QString& path, Exports& exports);

// A new renderer object, or null when the library or the object cannot be had.
IExportOpenGLLib* create();
// Gives a renderer object from create back to the library; null is ignored.
void destroy(IExportOpenGLLib* renderer);

}  // namespace PixelForgeLibrary
