/*
 * Turns shader sources into a linked GL program and feeds programs with the fixed pipeline's
 * matrices. The build works through the stages in order and leaves by deleteProgram at the first
 * failure, so a caller gets either a linked program or 0.
 */
#include "ShaderProgram.h"

#include <GL/glew.h>

namespace ShaderProgram {
namespace {

// Shaders already attached are merely marked by glDeleteShader and go with the program. Names are
// reset to 0, so a stage list can be built again.
void deleteProgram(GLuint program, std::vector<Stage>& stages)
{
    for (Stage& stage : stages) {
        if (stage.shader)
            glDeleteShader(stage.shader);
        stage.shader = 0;
    }
    glDeleteProgram(program);
}

bool compiled(GLuint shader)
{
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    return status == GL_TRUE;
}

bool linked(GLuint program)
{
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

void loadMatrix(GLenum matrix, int location)
{
    if (location < 0)
        return;
    GLfloat values[16];
    glGetFloatv(matrix, values);
    // GL returns the matrix in column order, as the uniform expects, so nothing is transposed.
    glUniformMatrix4fv(location, 1, GL_FALSE, values);
}

}  // namespace

unsigned buildShaderProgram(std::vector<Stage>& stages, const std::vector<AttributeBinding>& bindings)
{
    const GLuint program = glCreateProgram();
    if (!program)
        return 0;
    for (Stage& stage : stages) {
        stage.shader = glCreateShader(stage.type);
        // Tested after the name is stored in the stage, so deleteProgram also frees a shader
        // created for a missing source.
        if (!stage.source || !stage.shader) {
            deleteProgram(program, stages);
            return 0;
        }
        glShaderSource(stage.shader, 1, &stage.source, nullptr);
        glCompileShader(stage.shader);
        if (!compiled(stage.shader)) {
            deleteProgram(program, stages);
            return 0;
        }
        glAttachShader(program, stage.shader);
    }
    // A location takes effect at the next link, so the bindings have to precede glLinkProgram.
    for (const AttributeBinding& binding : bindings)
        glBindAttribLocation(program, binding.location, binding.name);
    glLinkProgram(program);
    if (!linked(program)) {
        deleteProgram(program, stages);
        return 0;
    }
    // The program keeps the attached shaders alive; these names are no longer needed.
    for (Stage& stage : stages) {
        glDeleteShader(stage.shader);
        stage.shader = 0;
    }
    return program;
}

void loadCurrentMatrices(int projectionLocation, int modelViewLocation)
{
    loadMatrix(GL_PROJECTION_MATRIX, projectionLocation);
    loadMatrix(GL_MODELVIEW_MATRIX, modelViewLocation);
}

}  // namespace ShaderProgram
