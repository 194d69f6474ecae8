#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/core/math.h"

/// Owners of OpenGL's objects. All of them need a current context for as long as they live.
namespace Quorvath::Gl {

/// Counts every draw call.
inline int drawCalls = 0;

template <auto Create, auto Delete>
class Handle {
public:
    Handle() { Create(1, &id_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Each kind of texture has a unit to itself, and a sampler of the same name in the shaders.
enum class Unit { Picture, Bones, Shadows };

/// A pair of shaders. Mistakes in them throw.
class Program {
public:
    /// `header` goes before both.
    Program(const std::string& header, const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }

private:
    GLuint id_ = glCreateProgram();
};

/// Binds the buffer and replaces what it holds.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

void Bind(Unit unit, GLuint texture, GLenum target = GL_TEXTURE_2D);
/// For the bound texture, which has no smaller levels and does not repeat.
void SetFilter(GLint filter, GLenum target = GL_TEXTURE_2D);

enum class Per { Vertex, Instance };

/// Feeds a shader's input from the bound array buffer. Bytes arrive as fractions of 255.
void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset,
                  Per per = Per::Vertex);

void DrawArrays(GLenum mode, std::size_t first, std::size_t count, std::size_t instances = 1);
/// From the start of the bound index buffer.
void DrawTriangles(std::size_t indexCount, std::size_t instances = 1);

/// Whether the processor does the drawing.
bool IsSoftware();

}  // namespace Quorvath::Gl
