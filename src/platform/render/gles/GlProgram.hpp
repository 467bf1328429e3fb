#pragma once
// A linked shader program of the GLES 3.0 subset (GLSL ES 3.00, which WebGL 2
// also takes). Compile and link errors go to the log with the shader's own
// message, and leave the program invalid rather than throw, so a driver that
// refuses one shader costs that pass, not the game.
#include <GLES3/gl3.h>

#include <string>
#include <utility>
#include <vector>

namespace zorbel {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& other) noexcept : id_(other.id_), uniforms_(std::move(other.uniforms_)) {
        other.id_ = 0;
        other.uniforms_.clear();
    }
    GlProgram& operator=(GlProgram&& other) noexcept;

    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    /// The uniform's location, or -1 when the program has none of that name (as GL answers).
    /// Read from the locations found at link time: asking the driver every frame is a wait on
    /// it wherever it runs on a thread of its own.
    GLint Uniform(const char* name) const;

private:
    GLuint id_ = 0;
    std::vector<std::pair<std::string, GLint>> uniforms_;
};

/// The number of GL errors pending, each written to the log with `where`; 0 when all is well.
int LogGlErrors(const char* where);

}  // namespace zorbel
