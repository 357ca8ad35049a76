/*
 * Adds up, for each thread, the wall-clock seconds that pass inside the wrapped OpenGL calls. A
 * wrapper made by `YOLN_TIMED` finds the driver's function on its first call, then starts a
 * `GlTimer` and forwards its arguments. When the wrapper returns, the timer's destructor adds the
 * elapsed time to a thread-local total, which `GlSeconds` reads. The total runs on from the
 * thread's start, so the cost of a stretch of work is the difference between a reading before it
 * and one after it.
 */
#include "GlTime.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>

// This program stands in front of the OpenGL driver: each function that the engine calls is defined here, and the
// definition times the driver's own on the monotonic clock. (The thread's CPU clock would be the better measure, but
// reading it is a system call that takes longer than most of the functions.) The engine is linked statically, so its
// calls come here, and the linker then leaves the driver out: it is opened by name. A function missing from the list is
// counted as the engine's time.

namespace Yoln::Testing {
namespace {

// One total per thread: the wrappers need no lock, and calls made on another thread do not show in
// this thread's reading. Nothing sets it back to zero.
thread_local double glSeconds = 0;

// Times one call by its own lifetime, so the time is added on every way out of the wrapper,
// whether or not the function returns a value. It cannot be copied, because a copy's destructor
// would add the same interval a second time.
class GlTimer {
public:
    GlTimer() : _start(std::chrono::steady_clock::now()) {}
    GlTimer(const GlTimer&) = delete;
    GlTimer& operator=(const GlTimer&) = delete;
    // `duration<double>` turns the clock's whole ticks into fractional seconds, so a call of 250
    // microseconds adds 0.00025. The steady clock does not go backwards, so the total cannot
    // shrink between two readings.
    ~GlTimer() { glSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start;
};

// Finds the driver's function by name and casts it to the pointer type given. The cast checks
// nothing, so `Function` has to match the real signature; the macro takes it from the wrapper's
// own declaration.
template <class Function>
Function Driver(const char* name) {
    // There is one such static for each function type, not for each name: `glEnable` and
    // `glDisable` share theirs. Opening the library again for another type yields the same handle.
    // It is not closed, since the wrappers keep pointers into it. `RTLD_NOW` binds the library's
    // symbols here, so that this work does not fall inside a timed call.
    static void* const library = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_LOCAL);
    // The search goes through the library's handle, not the program's global symbols, where the
    // same name could lead back to the wrapper and make it call itself without end.
    void* found = library ? dlsym(library, name) : nullptr;
    // A library that does not open and a name that it lacks both end the process, at the first
    // call of the function concerned and not at start-up.
    if (!found) std::abort();
    return reinterpret_cast<Function>(found);
}

}  // namespace

// Only differences between readings on the same thread mean anything. If a frame lasts 10 ms and
// the reading goes from 1.200 to 1.204, then 4 ms went to OpenGL and 6 ms to the rest.
double GlSeconds() {
    return glSeconds;
}

}  // namespace Yoln::Testing

// Defines the function under its C name, so a signature that disagrees with the header's
// declaration does not compile. `parameters` and `arguments` each carry their own brackets, which
// lets a list with commas pass as one macro argument. The order of the lines matters: `driver` is
// initialised once, before the timer exists, so opening the library and looking up the name are
// not counted. The timer is destroyed after the driver has returned, and `return` also serves the
// void functions.
#define YOLN_TIMED(Result, name, parameters, arguments)                           \
    extern "C" Result name parameters {                                           \
        static const auto driver = Yoln::Testing::Driver<decltype(&name)>(#name); \
        const Yoln::Testing::GlTimer timer;                                       \
        return driver arguments;                                                  \
    }

// clang-format off
YOLN_TIMED(void, glActiveTexture, (GLenum texture), (texture))
YOLN_TIMED(void, glAttachShader, (GLuint program, GLuint shader), (program, shader))
YOLN_TIMED(void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer))
YOLN_TIMED(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))
YOLN_TIMED(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))
YOLN_TIMED(void, glBindTexture, (GLenum target, GLuint texture), (target, texture))
YOLN_TIMED(void, glBindVertexArray, (GLuint array), (array))
YOLN_TIMED(void, glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))
YOLN_TIMED(void, glBlitFramebuffer, (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter), (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter))
YOLN_TIMED(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage))
YOLN_TIMED(void, glClear, (GLbitfield mask), (mask))
YOLN_TIMED(void, glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
YOLN_TIMED(void, glCompileShader, (GLuint shader), (shader))
YOLN_TIMED(GLuint, glCreateProgram, (), ())
YOLN_TIMED(GLuint, glCreateShader, (GLenum type), (type))
YOLN_TIMED(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))
YOLN_TIMED(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))
YOLN_TIMED(void, glDeleteProgram, (GLuint program), (program))
YOLN_TIMED(void, glDeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))
YOLN_TIMED(void, glDeleteShader, (GLuint shader), (shader))
YOLN_TIMED(void, glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))
YOLN_TIMED(void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays), (n, arrays))
YOLN_TIMED(void, glDepthFunc, (GLenum func), (func))
YOLN_TIMED(void, glDepthMask, (GLboolean flag), (flag))
YOLN_TIMED(void, glDisable, (GLenum cap), (cap))
YOLN_TIMED(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))
YOLN_TIMED(void, glEnable, (GLenum cap), (cap))
YOLN_TIMED(void, glEnableVertexAttribArray, (GLuint index), (index))
YOLN_TIMED(void, glFramebufferRenderbuffer, (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer), (target, attachment, renderbuffertarget, renderbuffer))
YOLN_TIMED(void, glFramebufferTexture2D, (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level), (target, attachment, textarget, texture, level))
YOLN_TIMED(void, glFrontFace, (GLenum mode), (mode))
YOLN_TIMED(void, glGenBuffers, (GLsizei n, GLuint* buffers), (n, buffers))
YOLN_TIMED(void, glGenFramebuffers, (GLsizei n, GLuint* framebuffers), (n, framebuffers))
YOLN_TIMED(void, glGenRenderbuffers, (GLsizei n, GLuint* renderbuffers), (n, renderbuffers))
YOLN_TIMED(void, glGenTextures, (GLsizei n, GLuint* textures), (n, textures))
YOLN_TIMED(void, glGenVertexArrays, (GLsizei n, GLuint* arrays), (n, arrays))
YOLN_TIMED(void, glGenerateMipmap, (GLenum target), (target))
YOLN_TIMED(void, glGetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog), (program, bufSize, length, infoLog))
YOLN_TIMED(void, glGetProgramiv, (GLuint program, GLenum pname, GLint* params), (program, pname, params))
YOLN_TIMED(GLint, glGetUniformLocation, (GLuint program, const GLchar* name), (program, name))
YOLN_TIMED(void, glLinkProgram, (GLuint program), (program))
YOLN_TIMED(void, glPixelStorei, (GLenum pname, GLint param), (pname, param))
YOLN_TIMED(void, glReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels), (x, y, width, height, format, type, pixels))
YOLN_TIMED(void, glRenderbufferStorage, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height), (target, internalformat, width, height))
YOLN_TIMED(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
YOLN_TIMED(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length), (shader, count, string, length))
YOLN_TIMED(void, glTexImage2D, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void* pixels), (target, level, internalformat, width, height, border, format, type, pixels))
YOLN_TIMED(void, glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))
YOLN_TIMED(void, glTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels), (target, level, xoffset, yoffset, width, height, format, type, pixels))
YOLN_TIMED(void, glUniform1f, (GLint location, GLfloat v0), (location, v0))
YOLN_TIMED(void, glUniform1i, (GLint location, GLint v0), (location, v0))
YOLN_TIMED(void, glUniform2f, (GLint location, GLfloat v0, GLfloat v1), (location, v0, v1))
YOLN_TIMED(void, glUniform3f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2), (location, v0, v1, v2))
YOLN_TIMED(void, glUniform3fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
YOLN_TIMED(void, glUniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3), (location, v0, v1, v2, v3))
YOLN_TIMED(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value), (location, count, transpose, value))
YOLN_TIMED(void, glUseProgram, (GLuint program), (program))
YOLN_TIMED(void, glVertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer), (index, size, type, normalized, stride, pointer))
YOLN_TIMED(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
YOLN_TIMED(void, glFinish, (), ())
// clang-format on
