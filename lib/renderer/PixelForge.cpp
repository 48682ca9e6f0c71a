/*
 * Hands a host its renderer through the interface; creation yields null when allocation fails.
 */
#include "IExportOpenGLLib.h"
#include "OPENGLLIB_UTIL.h"

#include <new>

IExportOpenGLLib* CreateExportOpenGLObj()
{
    return new (std::nothrow) OPENGLLIB_UTIL;
}

void DestroyExportOpenGLObj(IExportOpenGLLib* renderer)
{
    if (renderer)
        renderer->Release();
}
