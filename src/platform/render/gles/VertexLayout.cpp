/*
 * Fills the bound vertex array from a table of attributes, enabling and pointing each row in turn.
 */
#include "platform/render/gles/VertexLayout.hpp"

namespace zorbel {

void SetVertexLayout(GLsizei stride, std::initializer_list<VertexAttribute> attributes, std::size_t base,
                     GLuint divisor) {
    for (const VertexAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        // With an array buffer bound, GL takes this pointer as a byte offset: base 64 and offset
        // 12 give 76.
        glVertexAttribPointer(a.location, a.components, a.type, a.normalized, stride,
                              reinterpret_cast<const void*>(base + a.offset));
        if (divisor) glVertexAttribDivisor(a.location, divisor);
    }
}

}  // namespace zorbel
