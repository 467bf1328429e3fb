// How many anti-aliasing samples the window keeps, by the driver that draws it.
#include "platform/backends/sdl/SdlWindow.hpp"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <string>

namespace zorbel {
namespace {

// Checks that renderer names are sorted into software and hardware, and that the sample count of a
// real offscreen window follows from that and from the softwareSamples option.
TEST(WindowSamples, SoftwareRasterisersAreToldApartFromGraphicsChips) {
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Mali-G78", false},
        {"Adreno (TM) 650", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const auto& [renderer, software] : cases)
        EXPECT_EQ(SdlWindow::IsSoftwareRenderer(renderer), software) << renderer;
}

std::unique_ptr<SdlWindow> Open(int softwareSamples) {
    SdlWindow::Options options;
    options.width = 64;
    options.height = 64;
    options.offscreen = true;
    options.resizable = false;
    options.softwareSamples = softwareSamples;
    std::string error;
    auto window = SdlWindow::Open(options, error);
    EXPECT_NE(window, nullptr) << error;
    return window;
}

TEST(WindowSamples, ADriverOnTheCpuDrawsWithoutThemUnlessAStillPictureKeepsThem) {
    {
        // The inner block closes this window before the second one is opened.
        auto window = Open(0);
        ASSERT_NE(window, nullptr);
        // The skip returns from the whole test, so on a graphics chip the second window is not
        // tried either.
        if (!window->software()) GTEST_SKIP() << "drawn by a graphics chip here";
        EXPECT_EQ(window->samples(), 0);
        // GL has to overwrite the -1, so a query that writes nothing cannot pass for zero samples.
        GLint samples = -1;
        glGetIntegerv(GL_SAMPLES, &samples);
        EXPECT_EQ(samples, 0) << "the context itself, not only the count kept";
    }
    auto kept = Open(4);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->samples(), 4);
}

}  // namespace
}  // namespace zorbel
