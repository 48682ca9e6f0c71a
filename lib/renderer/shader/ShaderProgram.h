#pragma once

#include <vector>

// Building GL programs from source texts, and the matrices the renderer's programs
// take from the fixed pipeline. Everything here needs a GL context current.
namespace ShaderProgram {

struct Stage {
    unsigned type = 0;             // GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, ...
    const char* source = nullptr;
    unsigned shader = 0;           // set while building
};

// An attribute that must sit at a given location, bound before linking.
struct AttributeBinding {
    unsigned location = 0;
    const char* name = nullptr;
};

// Compiles every stage, attaches it and links; the program name, or 0 when a source
// is missing, a stage does not compile or the program does not link (nothing is left
// behind then).
unsigned buildShaderProgram(std::vector<Stage>& stages, const std::vector<AttributeBinding>& bindings = {});

// Loads the current fixed-pipeline projection and model-view matrices into two mat4
// uniforms of the program in use; a location of -1 is skipped.
void loadCurrentMatrices(int projectionLocation, int modelViewLocation);

}  // namespace ShaderProgram
