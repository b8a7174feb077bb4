/*
 * Turns a vertex and a fragment source into one linked GL program and owns it until destruction.
 * Build runs both sources through Compile, links the results and stores the program in program_,
 * which Use and Uniform read, so Build has to succeed before either is useful. Each failure path
 * deletes the GL objects made so far and hands back the log.
 */
#include "platform/sdl/GlShader.h"

#include <epoxy/gl.h>

namespace kestrune::plat {

namespace {

Result<GLuint> Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(s, length, nullptr, log.data());
    Error failure =
        Fail((kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log);
    glDeleteShader(s);
    return failure;
}

}  // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

Status GlShader::Build(const char* vertexSource, const char* fragmentSource) {
    Result<GLuint> vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Fail(vertex.error());
    Result<GLuint> fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(*vertex);
        return Fail(fragment.error());
    }
    const GLuint vs = *vertex, fs = *fragment;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them once the program itself is
    // deleted, whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(p, length, nullptr, log.data());
        Error failure = Fail("link: " + log);
        glDeleteProgram(p);
        return failure;
    }
    // The old program goes only after the new one has linked, so a failed rebuild leaves the
    // earlier one usable. After a successful rebuild, uniform locations must be looked up again.
    if (program_) glDeleteProgram(program_);
    program_ = p;
    return Ok();
}

void GlShader::Use() const { glUseProgram(program_); }

int GlShader::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace kestrune::plat
