#pragma once

#include "ClockParam.h"
#include "TextEffectParam.h"

#include <string>

class QImage;

#define PIXELFORGE_EXPORT __attribute__((visibility("default")))

// A renderer object of PixelForge: draws colourful text (kind 33) or a clock (kind 15)
// with OpenGL, one frame at a time, and copies each frame into the host's picture.
// The player calls it only through this table, so slots 0 to 17 keep their order;
// HasGLContext is appended after them. One host thread calls an object at a time.
// Objects come from CreateExportOpenGLObj and go back through DestroyExportOpenGLObj.
class IExportOpenGLLib {
public:
    virtual void Release() = 0;                                                  // 0
    // The picture stays the host's; each frame is stretched into it at width × height.
    virtual void SetTargetDC(QImage* target, int width, int height) = 0;         // 1
    virtual int Start(int x, int y, int width, int height) = 0;                  // 2
    virtual void RenderFrame() = 0;                                              // 3
    virtual bool GetPlayState() = 0;                                             // 4
    virtual void Stop() = 0;                                                     // 5
    virtual void SetIntParam(int value) = 0;                                     // 6
    virtual void SetManualRender(bool manual) = 0;                               // 7
    virtual void SetTextEffectParam(TextEffectParam param) = 0;                  // 8
    virtual void SetOverlayA(bool on) = 0;                                       // 9
    virtual void SetOverlayB(bool on) = 0;                                       // 10
    virtual int GetGLVersion() = 0;                                              // 11
    virtual std::string GetGLVersionString() = 0;                                // 12
    virtual bool IsEffectSupported(int textEffect, int colourEffect) = 0;        // 13
    virtual bool IsModeSupported(int textEffect, int textStyle) = 0;             // 14
    virtual void SetMaterialKind(int kind) = 0;                                  // 15
    virtual void SetClockParam(ClockParam param) = 0;                            // 16
    virtual void SetFrameInterval(int milliseconds) = 0;                         // 17
    // Whether the last Start got a GL context to draw with. Start itself always
    // returns 0, so a host asks this to learn that no frame will ever come.
    virtual bool HasGLContext() = 0;                                             // 18

protected:
    ~IExportOpenGLLib() = default;
};

// Resolved by name with QLibrary. Create returns null when the object cannot be made.
extern "C" {
PIXELFORGE_EXPORT IExportOpenGLLib* CreateExportOpenGLObj();
PIXELFORGE_EXPORT void DestroyExportOpenGLObj(IExportOpenGLLib* renderer);
}

using CreateExportOpenGLObjFn = IExportOpenGLLib* (*)();
using DestroyExportOpenGLObjFn = void (*)(IExportOpenGLLib*);
