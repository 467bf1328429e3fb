#pragma once
// The page's canvas and its WebGL 2 context: the browser's counterpart of
// the window. The canvas fills the page's layout box (the page's style sets
// that); its drawing buffer follows that box at the device's pixel ratio, so
// the picture is sharp on a phone, and is resized when the box or the ratio
// changes (a rotation, a zoom, a move to another screen).
#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace zorbel {

class WebCanvas {
public:
    struct Options {
        /// The canvas element, as a CSS selector.
        std::string selector = "#canvas";
        /// Anti-aliasing asked for; the browser may give none.
        bool antialias = true;
    };

    /// Makes the context current; null with `error` set (one line) when the browser has no WebGL 2.
    static std::unique_ptr<WebCanvas> Open(const Options& options, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// Sizes the drawing buffer to the canvas's box at the current pixel ratio; call before each
    /// frame is drawn. True when the size changed.
    bool FollowSize();
    /// The drawing buffer's size in pixels, as of the last FollowSize.
    glm::ivec2 drawableSize() const { return pixels_; }
    /// The canvas's box in CSS pixels, which pointer positions are given in.
    glm::vec2 cssSize() const { return css_; }
    const std::string& selector() const { return selector_; }

private:
    WebCanvas() = default;

    std::string selector_;
    int context_ = 0;
    glm::ivec2 pixels_{0};
    glm::vec2 css_{0};
};

}  // namespace zorbel
