#pragma once
#include "platform/sdl/BackEndOnly.h"
// A linked GLSL program. Needs a current GL context for every call but the constructor.
#include <string>

#include "platform/core/Result.h"

namespace kestrune::plat {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; a failure carries the driver's log.
    Status Build(const char* vertexSource, const char* fragmentSource);
    void Use() const;
    // -1 when the program has no such (active) uniform.
    int Uniform(const char* name) const;
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
};

}  // namespace kestrune::plat
