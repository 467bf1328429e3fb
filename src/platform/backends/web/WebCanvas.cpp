/*
 * Creates the WebGL 2 context on the canvas and keeps the drawing buffer matched to the element's
 * size on the page. Open hands the context to a WebCanvas only once it is current, then sizes the
 * buffer for the first time through FollowSize. After that the caller's regular FollowSize calls
 * keep both stored sizes up to date.
 */
#include "platform/backends/web/WebCanvas.hpp"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace zorbel {

std::unique_ptr<WebCanvas> WebCanvas::Open(const Options& options, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = options.antialias ? EM_TRUE : EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // A phone with two graphics chips should draw on the one that saves the battery.
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(options.selector.c_str(), &attributes);
    if (context <= 0) {
        error = "this browser has no WebGL 2";
        return nullptr;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        // No WebCanvas owns the context yet, so no destructor would free it.
        emscripten_webgl_destroy_context(context);
        error = "its WebGL 2 context could not be made current";
        return nullptr;
    }
    std::unique_ptr<WebCanvas> canvas(new WebCanvas());
    // FollowSize looks the element up by this selector, so it has to be set first.
    canvas->selector_ = options.selector;
    canvas->context_ = static_cast<int>(context);
    canvas->FollowSize();
    return canvas;
}

WebCanvas::~WebCanvas() {
    if (context_ > 0) emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

bool WebCanvas::FollowSize() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(selector_.c_str(), &width, &height);
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    // Stored even when the pixel size stays the same: 400 CSS pixels at ratio 2 and 800 at ratio 1
    // both give 800, yet pointer positions scale differently.
    css_ = {static_cast<float>(width), static_cast<float>(height)};
    const glm::ivec2 pixels(std::max(1, static_cast<int>(std::lround(width * ratio))),
                            std::max(1, static_cast<int>(std::lround(height * ratio))));
    // Setting a canvas's size clears it, even to the same values, so an unchanged size is left
    // alone.
    if (pixels == pixels_) return false;
    pixels_ = pixels;
    emscripten_set_canvas_element_size(selector_.c_str(), pixels.x, pixels.y);
    return true;
}

}  // namespace zorbel
