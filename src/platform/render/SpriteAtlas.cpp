/*
 * Decodes a PNG and reads its text index into a bitmap and a map from name to pixel rectangle. All
 * checks run in the constructor and throw AtlasError on the first failure, so lookups need none of
 * their own. Find answers in pixels, and UvOf divides that answer by the bitmap's size.
 */
#include "platform/render/SpriteAtlas.hpp"

#include "platform/files/Resources.hpp"

#include <stb/stb_image.h>

#include <fmt/format.h>

#include <memory>
#include <sstream>

namespace zorbel {
namespace {

// Memory from stb has to go back through stb's own free, and holding it in a unique_ptr does so
// even when a later step throws.
struct StbFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

}  // namespace

SpriteAtlas::SpriteAtlas(std::string_view png, std::string_view index, std::string name) : name_(std::move(name)) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count,
    // which must not be used to size the buffer.
    std::unique_ptr<unsigned char, StbFree> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &w, &h,
                              &channels, 4));
    if (!decoded) throw AtlasError(fmt::format("{0}: the picture does not decode ({1})", name_, stbi_failure_reason()));
    width_ = w;
    height_ = h;
    pixels_.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(w) * h * 4);

    std::istringstream lines{std::string(index)};
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(lines, line)) {
        ++number;
        // An index with Windows line ends leaves a carriage return after getline. Blank lines are
        // skipped but still counted, so the numbers in errors match the file.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string word, extra;
        if (!header) {
            int iw = 0, ih = 0;
            if (!(fields >> word >> iw >> ih) || word != "atlas" || (fields >> extra))
                throw AtlasError(fmt::format("{0}: line {1}: expected \"atlas WIDTH HEIGHT\"", name_, number));
            if (iw != width_ || ih != height_)
                throw AtlasError(fmt::format("{0}: the index is for {1}x{2}, the picture is {3}x{4}", name_, iw, ih,
                                             width_, height_));
            header = true;
            continue;
        }
        int x = 0, y = 0, rw = 0, rh = 0;
        // Reading one more word has to fail, which means a name cannot contain spaces.
        if (!(fields >> word >> x >> y >> rw >> rh) || (fields >> extra))
            throw AtlasError(fmt::format("{0}: line {1}: expected \"NAME X Y WIDTH HEIGHT\"", name_, number));
        // A rectangle may touch the edge: in a picture 128 wide, x 96 with width 32 passes and x
        // 97 does not.
        if (x < 0 || y < 0 || rw <= 0 || rh <= 0 || x + rw > width_ || y + rh > height_)
            throw AtlasError(fmt::format("{0}: line {1}: {2} lies outside the {3}x{4} picture", name_, number, word,
                                         width_, height_));
        if (!rects_.emplace(word, Rect{float(x), float(y), float(rw), float(rh)}).second)
            throw AtlasError(fmt::format("{0}: line {1}: {2} is listed twice", name_, number, word));
    }
    // Reached without a header only when the index has no line but blank ones.
    if (!header) throw AtlasError(fmt::format("{0}: the index is empty", name_));
}

SpriteAtlas SpriteAtlas::Flags() {
    const auto png = Resources::Find("flags/flag-atlas");
    const auto index = Resources::Find("flags/flag-index");
    if (!png || !index) throw AtlasError("flags: the flag atlas was not embedded");
    return SpriteAtlas(*png, *index, "flags/flag-atlas");
}

std::optional<Rect> SpriteAtlas::Find(std::string_view name) const {
    const auto it = rects_.find(name);
    if (it == rects_.end()) return std::nullopt;
    return it->second;
}

std::optional<Rect> SpriteAtlas::UvOf(std::string_view name) const {
    auto r = Find(name);
    if (!r) return r;
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // In a bitmap 256 wide, x 64 and width 32 become 0.25 and 0.125.
    return Rect{r->x / w, r->y / h, r->width / w, r->height / h};
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    out.reserve(rects_.size());
    for (const auto& [n, r] : rects_) out.push_back(n);
    return out;
}

}  // namespace zorbel
