#pragma once
// Reading back what the GPU drew: the pixels of the current target, top row
// first as image files keep them, and writing them as a PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorbel {

struct CapturedFrame {
    int width = 0;
    int height = 0;
    /// RGBA, four bytes a pixel, row 0 at the top.
    std::vector<std::uint8_t> pixels;

    /// The pixel at x, y counted from the lower left, as the camera counts.
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4]; }
};

/// Finishes the drawing and reads the bound framebuffer's pixels.
CapturedFrame CaptureFrame(int width, int height);
/// Writes the frame as a PNG, replacing what the file held; false with `problem` set when
/// it cannot be written whole.
bool WritePng(const CapturedFrame& frame, const std::filesystem::path& path, std::string& problem);

}  // namespace zorbel
