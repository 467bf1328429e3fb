#include "platform/render/gles/FrameCapture.hpp"

#include "platform/core/Log.hpp"

#include <GLES3/gl3.h>

#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace zorbel {

CapturedFrame CaptureFrame(int width, int height) {
    CapturedFrame frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL counts rows from the bottom; files start at the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = &frame.pixels[y * row];
        std::uint8_t* b = &frame.pixels[(height - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return frame;
}

bool WritePng(const CapturedFrame& frame, const std::filesystem::path& path) {
    if (frame.width <= 0 || frame.height <= 0 ||
        !stbi_write_png(path.c_str(), frame.width, frame.height, 4, frame.pixels.data(), frame.width * 4)) {
        Log::Error("Could not write the screenshot to {0}", path.string());
        return false;
    }
    return true;
}

}  // namespace zorbel
