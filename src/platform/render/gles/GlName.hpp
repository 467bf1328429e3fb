#pragma once
// A name GL handed out (a buffer, a vertex array, a texture), owned: it is
// given back to GL when its owner goes, so a pass that drops a mesh, or is
// itself destroyed, cannot leave a buffer behind on the driver. A name is
// made only when Create() asks, so the order names are made in stays the
// caller's. It must go while the context it was made in is current.
#include <GLES3/gl3.h>

#include <utility>

namespace zorbel {

template <class Kind>
class GlName {
public:
    GlName() = default;
    ~GlName() { Release(); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Release();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }

    /// Makes the name unless there is one already.
    void Create() {
        if (!id_) Kind::Generate(&id_);
    }
    /// The name; 0 before Create.
    GLuint id() const { return id_; }

private:
    void Release() {
        if (id_) Kind::Delete(&id_);
        id_ = 0;
    }

    GLuint id_ = 0;
};

struct GlBufferKind {
    static void Generate(GLuint* name) { glGenBuffers(1, name); }
    static void Delete(const GLuint* name) { glDeleteBuffers(1, name); }
};
struct GlVertexArrayKind {
    static void Generate(GLuint* name) { glGenVertexArrays(1, name); }
    static void Delete(const GLuint* name) { glDeleteVertexArrays(1, name); }
};
struct GlTextureKind {
    static void Generate(GLuint* name) { glGenTextures(1, name); }
    static void Delete(const GLuint* name) { glDeleteTextures(1, name); }
};

using GlBuffer = GlName<GlBufferKind>;
using GlVertexArray = GlName<GlVertexArrayKind>;
using GlTexture = GlName<GlTextureKind>;

}  // namespace zorbel
