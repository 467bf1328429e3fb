/*
 * Reads the drawn frame back from GL and writes it as a PNG. CaptureFrame needs a current context
 * with the wanted framebuffer bound for reading. WritePng encodes into memory before it opens the
 * file, so a failed encoding leaves an existing file untouched.
 */
#include "platform/render/gles/FrameCapture.hpp"

#include <GLES3/gl3.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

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
    // Rows are packed without padding, as the buffer's size assumes; the setting stays in the
    // context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL counts rows from the bottom; files start at the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Rows swap in pairs from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = &frame.pixels[y * row];
        std::uint8_t* b = &frame.pixels[(height - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return frame;
}

bool WritePng(const CapturedFrame& frame, const std::filesystem::path& path, std::string& problem) {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (frame.width <= 0 || frame.height <= 0 ||
        !stbi_write_png_to_func(append, &bytes, frame.width, frame.height, 4, frame.pixels.data(), frame.width * 4)) {
        problem = "the picture could not be encoded";
        return false;
    }
    // The file's own writes are checked: a full disk took a cut-short picture without a word.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One write may take only part of the bytes, so the loop goes on from where it stopped; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Saved before close, which can overwrite errno.
    const int error = done == bytes.size() ? 0 : errno;
    // Close can report a write that failed late, but an earlier failure takes precedence in the
    // message.
    if (::close(fd) != 0 && done == bytes.size()) {
        problem = std::strerror(errno);
        return false;
    }
    if (done == bytes.size()) return true;
    problem = error ? std::strerror(error) : "the file took only part of it";
    return false;
}

}  // namespace zorbel
