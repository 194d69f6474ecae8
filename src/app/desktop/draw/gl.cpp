/*
 * Builds shader programs and wraps the calls that bind textures, describe attributes and draw.
 * Apart from building programs, the functions work on OpenGL's current state, so their callers
 * must bind the right objects first. Both drawing functions add to the shared `drawCalls`.
 */
#include "app/desktop/draw/gl.h"

#include <array>
#include <stdexcept>

namespace Quorvath::Gl {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& header, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version before all else, so the header comes after it, and ahead of the
    // source that may depend on it.
    const std::array pieces = {"#version 300 es\nprecision highp float;\n", header.c_str(), source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lasts as long as the program that holds it.
    glDeleteShader(shader);

    // The status can still be read, because a deleted shader lives on while it is attached.
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("The graphics driver rejects a shader: ") + log.data());
    }
}

}  // namespace

Program::Program(const std::string& header, const char* vertexSource, const char* fragmentSource)
{
    Attach(id_, GL_VERTEX_SHADER, header, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, header, fragmentSource);
    glLinkProgram(id_);
    GLint isLinked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("The graphics driver cannot link the shaders.");

    // glUniform1i writes to the program in use. A program keeps the units of its samplers, so
    // setting them once is enough; for a sampler that it lacks the location is -1, which OpenGL
    // ignores.
    Use();
    glUniform1i(glGetUniformLocation(id_, "picture"), static_cast<GLint>(Unit::Picture));
    glUniform1i(glGetUniformLocation(id_, "bones"), static_cast<GLint>(Unit::Bones));
    glUniform1i(glGetUniformLocation(id_, "shadows"), static_cast<GLint>(Unit::Shadows));
}

void Bind(Unit unit, GLuint texture, GLenum target)
{
    // The unit stays active, so that a SetFilter or an upload that follows reaches this texture.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, texture);
}

void SetFilter(GLint filter, GLenum target)
{
    // The default filter expects smaller levels, and a texture without them would count as
    // incomplete.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset, Per per)
{
    glEnableVertexAttribArray(location);
    // The offset counts from the start of the bound array buffer, and the bound vertex array
    // remembers both. Bytes are normalized, so 255 arrives as 1.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    // A divisor of 1 moves on once per instance, and 0 once per vertex.
    glVertexAttribDivisor(location, per == Per::Instance ? 1 : 0);
}

void DrawArrays(GLenum mode, std::size_t first, std::size_t count, std::size_t instances)
{
    // Nothing to draw makes no call and is not counted.
    if (count == 0 || instances == 0)
        return;
    glDrawArraysInstanced(mode, static_cast<GLint>(first), static_cast<GLsizei>(count),
                          static_cast<GLsizei>(instances));
    ++drawCalls;
}

void DrawTriangles(std::size_t indexCount, std::size_t instances)
{
    if (indexCount == 0)
        return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances));
    ++drawCalls;
}

bool IsSoftware()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names of Mesa's software renderers.
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace Quorvath::Gl
