#pragma once
// The attributes of a vertex as a table, one row an attribute, so that each
// pass states its layout once beside its vertex struct instead of spelling
// out the GL calls for every attribute.
#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

namespace zorbel {

/// One attribute: its location in the shaders, how many components of which type, whether
/// integers are read as fractions of 1, and where it sits in the vertex.
struct VertexAttribute {
    GLuint location;
    GLint components;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

/// Points the bound vertex array's attributes at the bound array buffer, `stride` bytes a vertex
/// and the first vertex `base` bytes in. With a `divisor` the attributes step once per that many
/// instances instead of once a vertex.
void SetVertexLayout(GLsizei stride, std::initializer_list<VertexAttribute> attributes, std::size_t base = 0,
                     GLuint divisor = 0);

}  // namespace zorbel
