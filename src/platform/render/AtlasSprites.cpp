/*
 * Runs the atlas load on its own thread; the first query to find it finished takes the result.
 */
#include "platform/render/AtlasSprites.hpp"

#include "platform/core/Log.hpp"

#include <chrono>

namespace zorbel {

AtlasSprites::AtlasSprites(std::function<SpriteAtlas()> load)
    : loading_(std::async(std::launch::async, std::move(load))) {}

AtlasSprites::~AtlasSprites() {
    if (loading_.valid()) loading_.wait();
}

bool AtlasSprites::Ready() const {
    if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            atlas_ = loading_.get();
        } catch (const AtlasError& e) {
            Log::Error("{0}", e.what());
        }
        // get() has emptied the future, so the version moves on once per load, after an AtlasError
        // too.
        ++version_;
    }
    return atlas_.has_value();
}

}  // namespace zorbel
