#pragma once
// How much larger than designed the screen layer's type is drawn, for a
// player who asked for large text. Texts on a canvas read it when they lay
// themselves out (a text with a maximum width still shrinks to fit it);
// texts that hang in the scene keep their size. A world's own service.
namespace zorbel {

struct TextScale {
    float screen = 1;
};

}  // namespace zorbel
