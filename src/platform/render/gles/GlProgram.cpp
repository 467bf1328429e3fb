/*
 * Compiles two shader sources, links them into one GL program and stores the location of each
 * active uniform, so later lookups compare strings instead of calling the driver. A failed step is
 * logged and leaves the id at 0, which is what valid() tests. The constructor links only when both
 * shaders compiled. Moving hands over both the id and the table, so that one object at a time
 * deletes the program, and the context must be current when it does.
 */
#include "platform/render/gles/GlProgram.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <vector>

namespace zorbel {
namespace {

GLuint Compile(const char* name, GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing zero and is 0 when there is no message. One zeroed char at
    // least keeps the log a proper empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Error("Shader {0} ({1}) did not compile: {2}", name, type == GL_VERTEX_SHADER ? "vertex" : "fragment",
               log.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            Log::Error("Shader {0} did not link: {1}", name, log);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    if (id_) {
        GLint count = 0, longest = 0;
        glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
        glGetProgramiv(id_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
        std::vector<char> name(static_cast<std::size_t>(std::max(longest, 1)));
        for (GLint i = 0; i < count; ++i) {
            GLsizei length = 0;
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(id_, static_cast<GLuint>(i), longest, &length, &size, &type, name.data());
            std::string uniform(name.data(), static_cast<std::size_t>(length));
            // A uniform inside a uniform block is listed as active but has no location of its own,
            // so it is stored with -1.
            const GLint location = glGetUniformLocation(id_, uniform.c_str());
            uniforms_.emplace_back(uniform, location);
            // An array is listed as its first element; GL takes its bare name too.
            if (uniform.size() > 3 && uniform.ends_with("[0]"))
                uniforms_.emplace_back(uniform.substr(0, uniform.size() - 3), location);
        }
    }
    // A shader still attached to a program is only marked here and goes when the program does. If
    // its partner failed to compile, it goes at once.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GLint GlProgram::Uniform(const char* name) const {
    for (const auto& [uniform, location] : uniforms_)
        if (uniform == name) return location;
    return -1;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// The old program is deleted before the new one is taken, so assigning an object to itself must
// skip this or it would lose its own program.
GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = other.id_;
        uniforms_ = std::move(other.uniforms_);
        other.id_ = 0;
        other.uniforms_.clear();
    }
    return *this;
}

// The limit of 16 ends the loop even if the driver keeps reporting an error.
int LogGlErrors(const char* where) {
    int count = 0;
    for (GLenum e = glGetError(); e != GL_NO_ERROR && count < 16; e = glGetError(), ++count)
        Log::Error("GL error 0x{0:x} in {1}", static_cast<unsigned>(e), where);
    return count;
}

}  // namespace zorbel
