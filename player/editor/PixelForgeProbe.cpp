#include "PixelForgeProbe.h"

#include "PixelForgeLibrary.h"

#include <QLibrary>

namespace {

int askVersion(const PixelForgeLibrary::Exports& exports)
{
    IExportOpenGLLib* renderer = exports.create();
    if (!renderer)
        return 0;
    const int version = renderer->GetGLVersion();
    exports.destroy(renderer);
    return version;
}

} // namespace

int PixelForgeProbe::glVersion()
{
    if (libraryPath_.isEmpty())
        return askVersion({&PixelForgeLibrary::create, &PixelForgeLibrary::destroy});
    QLibrary library;
    PixelForgeLibrary::Exports exports;
    if (!PixelForgeLibrary::load(library, libraryPath_, exports))
        return 0;
    return askVersion(exports);
}
