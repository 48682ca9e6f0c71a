#pragma once

#include "IExportOpenGLLib.h"

// A renderer that takes every call and does nothing: no context, no frames, no
// end. Stand-ins in tests derive from it and change only what they are about.
class NullRenderer : public IExportOpenGLLib {
public:
    void Release() override {}
    void SetTargetDC(QImage*, int, int) override {}
    int Start(int, int, int, int) override { return 0; }
    void RenderFrame() override {}
    bool GetPlayState() override { return false; }
    void Stop() override {}
    void SetIntParam(int) override {}
    void SetManualRender(bool) override {}
    void SetTextEffectParam(TextEffectParam) override {}
    void SetOverlayA(bool) override {}
    void SetOverlayB(bool) override {}
    int GetGLVersion() override { return 0; }
    std::string GetGLVersionString() override { return {}; }
    bool IsEffectSupported(int, int) override { return false; }
    bool IsModeSupported(int, int) override { return false; }
    void SetMaterialKind(int) override {}
    void SetClockParam(ClockParam) override {}
    void SetFrameInterval(int) override {}
    bool HasGLContext() override { return false; }

protected:
    ~NullRenderer() = default;
};
