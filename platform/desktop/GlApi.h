/*
 * Keeps one process-wide function pointer per GL entry point, with a single macro list as the
 * source for its declaration, its definition and its lookup. load() has to succeed, with a context
 * current, before the first call through a pointer, because the pointers start out null. When the
 * desktop host replaces its context it calls load() again, and code that draws then goes through
 * the new addresses without any change of its own. Types and constants come from the ES 2.0 header
 * on both kinds of context, so callers are written once, against ES names.
 */
#pragma once
// The OpenGL ES 2.0 entry points the renderer uses, loaded at run time through the
// window's context (SDL_GL_GetProcAddress), so one binary drives either an ES 2.0
// context or a desktop GL 2.1 one. Call as gl::clear(...), after gl::load().

#include <GLES2/gl2.h>

namespace platform::desktop::gl {

// One row per entry point: return type, name inside gl::, real GL symbol, parameter types. The
// parameter types keep their own parentheses so that their commas stay within one macro argument.
// The list is expanded three times: for the declarations below, and for the definitions and the
// loading in GlApi.cpp, so a new function needs only a new row. Copy its signature with care,
// because the loader casts the address to whatever type the row states and the compiler cannot
// check it. Each row is also a requirement: load() fails on a context that lacks the function
// under both its plain and its EXT name.
#define VESKO_GL_FUNCTIONS(X)                                                                                     \
  X(void, activeTexture, glActiveTexture, (GLenum))                                                               \
  X(void, attachShader, glAttachShader, (GLuint, GLuint))                                                         \
  X(void, bindAttribLocation, glBindAttribLocation, (GLuint, GLuint, const GLchar*))                              \
  X(void, bindBuffer, glBindBuffer, (GLenum, GLuint))                                                             \
  X(void, bindFramebuffer, glBindFramebuffer, (GLenum, GLuint))                                                   \
  X(void, bindRenderbuffer, glBindRenderbuffer, (GLenum, GLuint))                                                 \
  X(void, bindTexture, glBindTexture, (GLenum, GLuint))                                                           \
  X(void, blendFunc, glBlendFunc, (GLenum, GLenum))                                                               \
  X(void, bufferData, glBufferData, (GLenum, GLsizeiptr, const void*, GLenum))                                    \
  X(void, bufferSubData, glBufferSubData, (GLenum, GLintptr, GLsizeiptr, const void*))                            \
  X(GLenum, checkFramebufferStatus, glCheckFramebufferStatus, (GLenum))                                           \
  X(void, clear, glClear, (GLbitfield))                                                                           \
  X(void, clearColor, glClearColor, (GLfloat, GLfloat, GLfloat, GLfloat))                                         \
  X(void, compileShader, glCompileShader, (GLuint))                                                               \
  X(GLuint, createProgram, glCreateProgram, ())                                                                   \
  X(GLuint, createShader, glCreateShader, (GLenum))                                                               \
  X(void, deleteBuffers, glDeleteBuffers, (GLsizei, const GLuint*))                                               \
  X(void, deleteFramebuffers, glDeleteFramebuffers, (GLsizei, const GLuint*))                                     \
  X(void, deleteProgram, glDeleteProgram, (GLuint))                                                               \
  X(void, deleteRenderbuffers, glDeleteRenderbuffers, (GLsizei, const GLuint*))                                   \
  X(void, deleteShader, glDeleteShader, (GLuint))                                                                 \
  X(void, deleteTextures, glDeleteTextures, (GLsizei, const GLuint*))                                             \
  X(void, disable, glDisable, (GLenum))                                                                           \
  X(void, disableVertexAttribArray, glDisableVertexAttribArray, (GLuint))                                         \
  X(void, drawArrays, glDrawArrays, (GLenum, GLint, GLsizei))                                                     \
  X(void, drawElements, glDrawElements, (GLenum, GLsizei, GLenum, const void*))                                   \
  X(void, enable, glEnable, (GLenum))                                                                             \
  X(void, enableVertexAttribArray, glEnableVertexAttribArray, (GLuint))                                           \
  X(void, finish, glFinish, ())                                                                                   \
  X(void, flush, glFlush, ())                                                                                     \
  X(void, framebufferRenderbuffer, glFramebufferRenderbuffer, (GLenum, GLenum, GLenum, GLuint))                   \
  X(void, framebufferTexture2D, glFramebufferTexture2D, (GLenum, GLenum, GLenum, GLuint, GLint))                  \
  X(void, genBuffers, glGenBuffers, (GLsizei, GLuint*))                                                           \
  X(void, genFramebuffers, glGenFramebuffers, (GLsizei, GLuint*))                                                 \
  X(void, genRenderbuffers, glGenRenderbuffers, (GLsizei, GLuint*))                                               \
  X(void, genTextures, glGenTextures, (GLsizei, GLuint*))                                                         \
  X(void, generateMipmap, glGenerateMipmap, (GLenum))                                                             \
  X(GLenum, getError, glGetError, ())                                                                             \
  X(void, getIntegerv, glGetIntegerv, (GLenum, GLint*))                                                           \
  X(void, getProgramInfoLog, glGetProgramInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                           \
  X(void, getProgramiv, glGetProgramiv, (GLuint, GLenum, GLint*))                                                 \
  X(void, getShaderInfoLog, glGetShaderInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                             \
  X(void, getShaderiv, glGetShaderiv, (GLuint, GLenum, GLint*))                                                   \
  X(const GLubyte*, getString, glGetString, (GLenum))                                                             \
  X(GLint, getUniformLocation, glGetUniformLocation, (GLuint, const GLchar*))                                     \
  X(void, getActiveUniform, glGetActiveUniform, (GLuint, GLuint, GLsizei, GLsizei*, GLint*, GLenum*, GLchar*))    \
  X(void, linkProgram, glLinkProgram, (GLuint))                                                                   \
  X(void, pixelStorei, glPixelStorei, (GLenum, GLint))                                                            \
  X(void, readPixels, glReadPixels, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))                      \
  X(void, renderbufferStorage, glRenderbufferStorage, (GLenum, GLenum, GLsizei, GLsizei))                         \
  X(void, scissor, glScissor, (GLint, GLint, GLsizei, GLsizei))                                                   \
  X(void, shaderSource, glShaderSource, (GLuint, GLsizei, const GLchar* const*, const GLint*))                    \
  X(void, texImage2D, glTexImage2D, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)) \
  X(void, texParameteri, glTexParameteri, (GLenum, GLenum, GLint))                                                \
  X(void, texSubImage2D, glTexSubImage2D,                                                                         \
    (GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*))                                 \
  X(void, uniform1f, glUniform1f, (GLint, GLfloat))                                                               \
  X(void, uniform1i, glUniform1i, (GLint, GLint))                                                                 \
  X(void, uniform1fv, glUniform1fv, (GLint, GLsizei, const GLfloat*))                                             \
  X(void, uniform2fv, glUniform2fv, (GLint, GLsizei, const GLfloat*))                                             \
  X(void, uniform3fv, glUniform3fv, (GLint, GLsizei, const GLfloat*))                                             \
  X(void, uniform4fv, glUniform4fv, (GLint, GLsizei, const GLfloat*))                                             \
  X(void, uniformMatrix4fv, glUniformMatrix4fv, (GLint, GLsizei, GLboolean, const GLfloat*))                      \
  X(void, useProgram, glUseProgram, (GLuint))                                                                     \
  X(void, vertexAttribPointer, glVertexAttribPointer, (GLuint, GLint, GLenum, GLboolean, GLsizei, const void*))   \
  X(void, viewport, glViewport, (GLint, GLint, GLsizei, GLsizei))

// For the clear row this gives: extern void(GL_APIENTRY* clear)(GLbitfield); a variable that is
// called like a function. GL_APIENTRY sets the calling convention the driver expects, which
// matters on 32-bit Windows, where a mismatch would corrupt the stack. extern makes all source
// files share the one set of pointers defined in GlApi.cpp; without it each file that includes
// this header would define its own and linking would fail. The names drop the gl prefix and live
// in a namespace, so they do not collide with the prototypes in gl2.h. The helper macro is
// undefined straight after use to keep it out of including files.
#define VESKO_GL_DECLARE(ret, name, symbol, args) extern ret(GL_APIENTRY* name) args;
VESKO_GL_FUNCTIONS(VESKO_GL_DECLARE)
#undef VESKO_GL_DECLARE

// Loads every entry point through `getProc` (e.g. SDL_GL_GetProcAddress); false, naming
// the first missing one in `missing`, when the context lacks one.
bool load(void* (*getProc)(const char*), const char** missing = nullptr);
// True once the latest load() has found every entry point. It turns false as soon as another
// load() begins and stays so if that one fails, even when an earlier one succeeded: the missing
// pointer is then null, the rows before it hold new addresses and the rows after it keep their
// former values. Ask this before GL calls in code that may run without a loaded API, as
// GlBatcher's destructor does before it deletes its buffers. It says nothing about whether a
// context is current on the calling thread; that remains the caller's concern.
bool isLoaded();

}  // namespace platform::desktop::gl
