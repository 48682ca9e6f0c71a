#pragma once

class IExportOpenGLLib;

// The OpenGL renderer library, loaded at run time the first time a renderer is
// asked for: from beside the program, else from where the build put it. The two
// exports are resolved by name. Safe to call from any thread.
namespace PixelForgeLibrary {

// A new renderer object, or null when the library or the object cannot be had.
IExportOpenGLLib* create();
// Gives a renderer object from create back to the library; null is ignored.
void destroy(IExportOpenGLLib* renderer);

}  // namespace PixelForgeLibrary
