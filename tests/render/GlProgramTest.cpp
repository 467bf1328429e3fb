#include "GlHarness.hpp"
#include "platform/render/gles/GlProgram.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace zorbel {
namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec4 uOffsets[3];
void main() { gl_Position = uViewProjection * vec4(aPosition + uOffsets[2].xyz, 1.0); }
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uTint;
uniform vec4 uUnused;
out vec4 outColor;
void main() { outColor = uTint; }
)";

// The locations are read once when the program links; they must be what the driver would
// answer at any later time, a moved program keeping them.
TEST(GlProgramTest, UniformLocationsAreTheDriversOwnAndSurviveAMove) {
    GlHarness gl(64, 64);
    if (!gl.ready()) GTEST_SKIP() << "no GL context: " << gl.error;
    GlProgram linked("test", kVertex, kFragment);
    ASSERT_TRUE(linked.valid());
    const GLuint id = linked.id();
    GlProgram program(std::move(linked));
    EXPECT_FALSE(linked.valid());
    for (const char* name : {"uViewProjection", "uTint", "uOffsets", "uOffsets[0]"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(glGetUniformLocation(id, name), -1);
        EXPECT_EQ(program.Uniform(name), glGetUniformLocation(id, name));
    }
    EXPECT_NE(program.Uniform("uViewProjection"), program.Uniform("uTint"));
    // Names the driver optimised away or never saw answer -1, as GL does.
    EXPECT_EQ(program.Uniform("uUnused"), glGetUniformLocation(id, "uUnused"));
    EXPECT_EQ(program.Uniform("uMissing"), -1);
    EXPECT_EQ(linked.Uniform("uTint"), -1);
}

}  // namespace
}  // namespace zorbel
