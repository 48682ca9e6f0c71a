#pragma once

// The GLSL texts of the text shader: one program whose behaviour each effect picks by
// the uniform `inMode` (vertex modes 1, 6, 7, 11; fragment modes 0 to 14).
namespace TextShaderSource {

extern const char* const kVertex;
extern const char* const kFragment;

}  // namespace TextShaderSource
