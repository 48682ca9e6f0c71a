/*
 * Finds the renderer library once per process and passes calls on to its two exports. create and
 * destroy both go through exports(), whose first call does the loading while other threads wait
 * for it. A failed load is final: create then answers null from there on.
 */
#include "PixelForgeLibrary.h"

#include "IExportOpenGLLib.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

#include <mutex>

namespace {

const PixelForgeLibrary::Exports& exports()
{
    static std::once_flag once;
    static PixelForgeLibrary::Exports found;
    std::call_once(once, [] {
        // Loaded for the life of the process: renderer objects may outlive any owner.
        static QLibrary library;
        const QString besideProgram = QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath() + QStringLiteral("/libPixelForge.so")
            : QString();
        // Without an application object there is no program directory, so only the build's path is
        // tried.
        if ((besideProgram.isEmpty() || !PixelForgeLibrary::load(library, besideProgram, found))
            && !PixelForgeLibrary::load(library, QStringLiteral(ORVEXA_PIXELFORGE_PATH), found)) {
            qWarning().noquote() << "PixelForge cannot be loaded:" << library.errorString();
            // A failed load may have resolved one export; clearing both keeps the pair all or
            // nothing.
            found = {};
        }
    });
    return found;
}

}  // namespace

namespace PixelForgeLibrary {

bool load(QLibrary& library, const QString& path, Exports& exports)
{
    library.setFileName(path);
    if (!library.load())
        return false;
    // resolve answers null for a missing name, hence the check of both.
    exports.create = reinterpret_cast<CreateExportOpenGLObjFn>(library.resolve("CreateExportOpenGLObj"));
    exports.destroy = reinterpret_cast<DestroyExportOpenGLObjFn>(library.resolve("DestroyExportOpenGLObj"));
    return exports.create && exports.destroy;
}

IExportOpenGLLib* create()
{
    const Exports& e = exports();
    return e.create ? e.create() : nullptr;
}

void destroy(IExportOpenGLLib* renderer)
{
    const Exports& e = exports();
    if (renderer && e.destroy)
        e.destroy(renderer);
}

}  // namespace PixelForgeLibrary
