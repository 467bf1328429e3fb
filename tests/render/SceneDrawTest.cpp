// The scene as drawn: meshes land on the pixels the engine's own Camera
// projects their centres to, whatever the window's shape; copies of one mesh
// are one draw; blob shadows darken the ground under what casts them; a copy
// small on the screen is drawn from its coarse mesh.
#include "GlHarness.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/mesh/MeshBuilders.hpp"
#include "platform/mesh/MeshRenderer.hpp"
#include "platform/scene/World.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/string_cast.hpp>

namespace zorbel {
namespace {

Camera& AddCamera(World& world, glm::vec3 at, glm::vec3 lookAt) {
    GameObject& eye = world.CreateObject("Camera");
    eye.transform().SetPosition(at);
    // The camera looks along its +Z with +Y up.
    eye.transform().SetRotation(glm::quatLookAtLH(glm::normalize(lookAt - at), glm::vec3(0, 1, 0)));
    auto& camera = eye.AddComponent<Camera>();
    camera.SetMainCamera(true);
    return camera;
}

MeshRenderer& AddMesh(World& world, std::shared_ptr<const Mesh> mesh, glm::vec3 at, Color color, bool unlit = true) {
    GameObject& o = world.CreateObject("Mesh");
    o.transform().SetPosition(at);
    auto& r = o.AddComponent<MeshRenderer>(std::move(mesh), color);
    r.unlit = unlit;
    return r;
}

// The window pixel of a world point: the camera's reference-unit projection through the frame.
glm::vec2 Projected(const GlHarness& gl, const Camera& camera, glm::vec3 world) {
    return gl.renderer->screen().frame().ToPixels(glm::vec2(camera.WorldToScreenPoint(world)));
}

struct WindowShape {
    int width;
    int height;
};

class SceneAtSize : public ::testing::TestWithParam<WindowShape> {};

TEST_P(SceneAtSize, MeshesLandWhereTheCameraProjectsThem) {
    GlHarness gl(GetParam().width, GetParam().height);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    Camera& camera = AddCamera(world, {0, 6, -9}, {0, 0, 0});
    auto ball = std::make_shared<const Mesh>(meshes::Sphere(0.6f));
    const struct {
        glm::vec3 at;
        Color color;
    } balls[] = {{{-2.5f, 0, 1}, {1, 0, 0, 1}}, {{0, 0.5f, 0}, {0, 1, 0, 1}}, {{2, 1, 3}, {0, 0, 1, 1}},
                 {{1, -1, -3}, {1, 1, 0, 1}}};
    for (const auto& b : balls) AddMesh(world, ball, b.at, b.color);
    const CapturedFrame frame = gl.Draw(world);
    for (const auto& b : balls) {
        SCOPED_TRACE(glm::to_string(b.at));
        EXPECT_TRUE(Near(PixelAt(frame, Projected(gl, camera, b.at)), b.color));
        // A ball's width off its centre is no longer the ball.
        const glm::vec3 beside = b.at + glm::vec3(1.4f, 0, 0);
        EXPECT_FALSE(Near(PixelAt(frame, Projected(gl, camera, beside)), b.color, 0.3f));
    }
    EXPECT_EQ(gl.scene.drawCalls, 1) << "four copies of one mesh are one draw";
}

INSTANTIATE_TEST_SUITE_P(Windows, SceneAtSize,
                         ::testing::Values(WindowShape{540, 960}, WindowShape{1080, 1920}, WindowShape{1920, 1080}));

TEST(SceneDraw, NearerMeshesHideFartherOnesAndBlendedOnesShowWhatIsBehind) {
    GlHarness gl(540, 960);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    Camera& camera = AddCamera(world, {0, 0, -10}, {0, 0, 0});
    auto box = std::make_shared<const Mesh>(meshes::Box({2, 2, 2}));
    // Drawn first but nearer: it must still cover the far one.
    AddMesh(world, box, {0, 0, -2}, {1, 0, 0, 1});
    AddMesh(world, box, {0, 0, 2}, {0, 0, 1, 1});
    AddMesh(world, box, {3, 0, 2}, {0, 1, 0, 1});
    AddMesh(world, box, {3, 0, -2}, {1, 1, 1, 0.5f});
    const CapturedFrame frame = gl.Draw(world);
    EXPECT_TRUE(Near(PixelAt(frame, Projected(gl, camera, {0, 0, -3})), {1, 0, 0, 1}));
    const Color mixed = PixelAt(frame, Projected(gl, camera, {3, 0, -3}));
    EXPECT_TRUE(Near(mixed, {0.5f, 1, 0.5f, 1}, 0.1f)) << glm::to_string(glm::vec4(mixed));
}

TEST(SceneDraw, KeyLightLeavesALitAndAShadedSideAndBlobShadowsDarkenTheGround) {
    GlHarness gl(540, 960);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    Camera& camera = AddCamera(world, {0, 8, -8}, {0, 0, 0});
    auto floor = std::make_shared<const Mesh>(meshes::Plane({40, 40}));
    AddMesh(world, floor, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1});
    MeshRenderer& ball = AddMesh(world, std::make_shared<const Mesh>(meshes::Sphere(1, 32, 20)), {0, 2.5f, 0},
                                 {1, 0.5f, 0.2f, 1}, false);
    ball.castsBlobShadow = true;
    ball.shadowRadius = 1.5f;
    const CapturedFrame frame = gl.Draw(world);
    // The light comes from above, over the viewer's left shoulder: points on the ball facing it
    // and facing away from it, both seen by the camera.
    const glm::vec3 centre(0, 2.5f, 0);
    const Color lit = PixelAt(frame, Projected(gl, camera, centre + 0.95f * glm::normalize(glm::vec3(-0.3f, 0.6f, -0.74f))));
    const Color shaded =
        PixelAt(frame, Projected(gl, camera, centre + 0.95f * glm::normalize(glm::vec3(0.87f, -0.2f, -0.46f))));
    EXPECT_GT(lit.r + lit.g + lit.b, shaded.r + shaded.g + shaded.b + 0.15f);
    const Color ground = PixelAt(frame, Projected(gl, camera, {4, 0, 0}));
    const Color underBall = PixelAt(frame, Projected(gl, camera, {0, 0, 0.3f}));
    EXPECT_TRUE(Near(ground, {0.8f, 0.8f, 0.8f, 1}));
    EXPECT_LT(underBall.r + underBall.g + underBall.b, ground.r + ground.g + ground.b - 0.1f);
}

TEST(SceneDraw, CopiesWhollyOutOfViewAreLeftOutAndOnesAtTheEdgeAreDrawn) {
    GlHarness gl(540, 960);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    Camera& camera = AddCamera(world, {0, 0, -10}, {0, 0, 0});
    auto ball = std::make_shared<const Mesh>(meshes::Sphere(0.5f));
    auto box = std::make_shared<const Mesh>(meshes::Box({1, 1, 1}));
    AddMesh(world, ball, {0, 0, 0}, {1, 0, 0, 1});
    AddMesh(world, ball, {30, 0, 0}, {1, 0, 0, 1});   // far to the right
    AddMesh(world, ball, {0, 0, -20}, {1, 0, 0, 1});  // behind the camera
    AddMesh(world, box, {0, 40, 0}, {0, 1, 0, 1});    // far above: its mesh is not drawn at all
    // Half over the left edge of the view: still drawn.
    camera.SetPixelSize(1080, 1920);
    const glm::vec3 edge = camera.ScreenToWorldPoint({0, 960, 10});
    AddMesh(world, ball, edge, {0, 0, 1, 1});
    const CapturedFrame frame = gl.Draw(world);
    EXPECT_EQ(gl.scene.culledCopies, 3);
    EXPECT_EQ(gl.scene.drawCalls, 1) << "the balls that show in one draw, the box not at all";
    EXPECT_EQ(gl.scene.triangles, static_cast<int>(ball->triangleCount()) * 2);
    EXPECT_TRUE(Near(PixelAt(frame, Projected(gl, camera, edge) + glm::vec2(2, 0)), {0, 0, 1, 1}));
}

TEST(SceneDraw, ACopySmallOnTheScreenIsDrawnFromItsCoarseMesh) {
    GlHarness gl(540, 960);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    Camera& camera = AddCamera(world, {0, 0, -10}, {0, 0, 0});
    // The coarse copy is another colour here, so the picture tells which one was drawn.
    Mesh fine = meshes::Sphere(0.5f, 24, 16);
    Mesh coarse = meshes::Sphere(0.5f, 8, 6);
    coarse.Paint({0, 0, 255, 255});
    fine.Paint({255, 0, 0, 255});
    fine.coarse = std::make_shared<const Mesh>(std::move(coarse));
    auto ball = std::make_shared<const Mesh>(std::move(fine));
    const glm::vec3 near(-0.8f, 0, -6), far(1.5f, 0, 25);
    AddMesh(world, ball, near, {1, 1, 1, 1});
    AddMesh(world, ball, far, {1, 1, 1, 1});
    const CapturedFrame frame = gl.Draw(world);
    EXPECT_TRUE(Near(PixelAt(frame, Projected(gl, camera, near)), {1, 0, 0, 1})) << "near: the fine mesh";
    EXPECT_TRUE(Near(PixelAt(frame, Projected(gl, camera, far)), {0, 0, 1, 1})) << "far: the coarse one";
    EXPECT_EQ(gl.scene.coarseCopies, 1);
    EXPECT_EQ(gl.scene.drawCalls, 2) << "each mesh its own draw";
}

}  // namespace
}  // namespace zorbel
