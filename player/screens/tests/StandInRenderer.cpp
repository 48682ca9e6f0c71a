// A renderer library that draws nothing and answers for a fixed OpenGL version
// (STAND_IN_GL_VERSION) by the real renderer's rules, so the notice window's
// colour-word list can be checked for any version without a GL.
#include "GLCapabilities.h"
#include "NullRenderer.h"

namespace {

class StandInRenderer final : public NullRenderer {
public:
    void Release() override { delete this; }
    int GetGLVersion() override { return STAND_IN_GL_VERSION; }
    bool IsEffectSupported(int textEffect, int colourEffect) override
    {
        return GLCapabilities::effectSupported(textEffect, colourEffect, GetGLVersion());
    }
    bool IsModeSupported(int textEffect, int textStyle) override
    {
        return GLCapabilities::modeSupported(textEffect, textStyle, GetGLVersion());
    }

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
