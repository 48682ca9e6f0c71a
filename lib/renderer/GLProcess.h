#pragma once

#include "GLCapabilities.h"

#include <string>

class QSurfaceFormat;

// What the whole process knows about its GL, found once, by the first renderer
// object that needs it: a temporary context reads the version and loads the
// extensions (GLEW). Safe to ask from several threads.
namespace GLProcess {

struct GLInfo {
    bool succeeded = false;  // extensions loaded: FBOs and the versioned context can be used
    GLCapabilities::GLVersion version;
    std::string description;  // the text GetGLVersionString answers
};

const GLInfo& info();

// The format a renderer's context is asked for: from version 3.0 on the GL's own
// version in the compatibility profile with 24 depth, 8 stencil bits and 4
// samples; otherwise the plain format of older GLs.
QSurfaceFormat contextFormat();

}  // namespace GLProcess
