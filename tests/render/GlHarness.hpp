#pragma once
// An offscreen window with a GLES context and a renderer, for tests that
// draw a world and read back what came out.
#include "platform/backends/sdl/SdlWindow.hpp"
#include "platform/render/gles/FrameCapture.hpp"
#include "platform/render/gles/Renderer.hpp"
#include "platform/core/Color.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace zorbel {

class GlHarness {
public:
    GlHarness(int width, int height) {
        SdlWindow::Options options;
        options.width = width;
        options.height = height;
        options.offscreen = true;
        options.resizable = false;
        window = SdlWindow::Open(options, error);
        if (window) renderer = std::make_unique<Renderer>();
    }
    ~GlHarness() { renderer.reset(); }

    bool ready() const { return window && renderer && renderer->valid(); }

    CapturedFrame Draw(World& world) {
        const glm::ivec2 size = window->drawableSize();
        stats = renderer->Render(world, size.x, size.y);
        scene = renderer->sceneStats();
        CapturedFrame frame = CaptureFrame(size.x, size.y);
        // ZORBEL_RENDER_TEST_DUMP=DIR keeps each test's frame as a PNG there, to look at.
        if (const char* dir = std::getenv("ZORBEL_RENDER_TEST_DUMP")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".png";
            std::replace(name.begin(), name.end(), '/', '_');
            std::string problem;
            if (!WritePng(frame, std::filesystem::path(dir) / name, problem)) ADD_FAILURE() << name << ": " << problem;
        }
        return frame;
    }

    std::string error;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Renderer> renderer;
    FrameStats stats;
    FrameStats scene;
};

/// The pixel's colour, from the lower left, as floats.
inline Color PixelAt(const CapturedFrame& frame, glm::vec2 at) {
    const int x = std::clamp(static_cast<int>(at.x), 0, frame.width - 1);
    const int y = std::clamp(static_cast<int>(at.y), 0, frame.height - 1);
    const std::uint8_t* p = frame.At(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

/// True when the two colours differ by less than `tolerance` in each of red, green and blue.
inline bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

}  // namespace zorbel
