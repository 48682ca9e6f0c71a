// A renderer library that draws nothing and answers for a fixed OpenGL version
// (STAND_IN_GL_VERSION) by the real renderer's rules, so the notice window's
// colour-word list can be checked for any version without a GL.
#include "GLCapabilities.h"
#include "IExportOpenGLLib.h"

namespace {

class StandInRenderer final : public IExportOpenGLLib {
public:
    void Release() override { delete this; }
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
    int GetGLVersion() override { return STAND_IN_GL_VERSION; }
    std::string GetGLVersionString() override { return {}; }
    bool IsEffectSupported(int textEffect, int colourEffect) override
    {
        return GLCapabilities::effectSupported(textEffect, colourEffect, GetGLVersion());
    }
    bool IsModeSupported(int textEffect, int textStyle) override
    {
        return GLCapabilities::modeSupported(textEffect, textStyle, GetGLVersion());
    }
    void SetMaterialKind(int) override {}
    void SetClockParam(ClockParam) override {}
    void SetFrameInterval(int) override {}
    bool HasGLContext() override { return false; }

private:
    ~StandInRenderer() = default;
};

} // namespace

IExportOpenGLLib* CreateExportOpenGLObj()
{
    return new StandInRenderer;
}

void DestroyExportOpenGLObj(IExportOpenGLLib* renderer)
{
    if (renderer)
        renderer->Release();
}
