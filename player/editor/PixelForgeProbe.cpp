/*
 * Makes renderer objects, either through the default create and destroy functions or through those
 * of a library file, and answers queries with them. makeObject() serves both probe methods; the
 * wrapper it returns gives its renderer back when destroyed.
 */
#include "PixelForgeProbe.h"

#include "PixelForgeLibrary.h"

#include <QLibrary>

namespace {

// Holds the library loaded for as long as its object lives.
class PixelForgeObject : public IRendererObject {
public:
    PixelForgeObject(std::unique_ptr<QLibrary> library, PixelForgeLibrary::Exports exports,
                     IExportOpenGLLib* renderer)
        : library_(std::move(library)), exports_(exports), renderer_(renderer)
    {
    }
    // The body runs before the members are released, so the renderer goes back while library_ is
    // still held.
    ~PixelForgeObject() override { exports_.destroy(renderer_); }

    int glVersion() { return renderer_->GetGLVersion(); }
    bool isEffectSupported(int group, int variant) override { return renderer_->IsEffectSupported(group, variant); }
    bool isModeSupported(int effect, int mode) override { return renderer_->IsModeSupported(effect, mode); }

private:
    std::unique_ptr<QLibrary> library_;
    PixelForgeLibrary::Exports exports_;
    IExportOpenGLLib* renderer_;
};

std::unique_ptr<PixelForgeObject> makeObject(const QString& libraryPath)
{
    // With an empty path these defaults are used and library stays null.
    PixelForgeLibrary::Exports exports{&PixelForgeLibrary::create, &PixelForgeLibrary::destroy};
    std::unique_ptr<QLibrary> library;
    if (!libraryPath.isEmpty()) {
        library = std::make_unique<QLibrary>();
        if (!PixelForgeLibrary::load(*library, libraryPath, exports))
            return nullptr;
    }
    IExportOpenGLLib* renderer = exports.create();
    if (!renderer)
        return nullptr;
    return std::make_unique<PixelForgeObject>(std::move(library), exports, renderer);
}

} // namespace

int PixelForgeProbe::glVersion()
{
    // The object lives for this one query and is destroyed on return.
    const auto object = makeObject(libraryPath_);
    return object ? object->glVersion() : 0;
}

std::unique_ptr<IRendererObject> PixelForgeProbe::createRenderer()
{
    return makeObject(libraryPath_);
}

IRendererProbe& playerRendererProbe()
{
    // Created at the first call, with no path, and shared by later callers.
    static PixelForgeProbe probe;
    return probe;
}
