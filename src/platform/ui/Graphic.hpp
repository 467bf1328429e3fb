#pragma once
// Something of the screen layer that is drawn in a colour: the common part
// of images and texts, which colour sets and fades work on without knowing
// which of the two they have. Alpha is the colour's fourth channel.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Color.hpp"

namespace zorbel {

class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    float alpha() const { return color_.a; }
    /// Changes only the alpha; red, green and blue stay.
    void SetAlpha(float alpha);

    /// Whether the graphic, when seen, stops the pointer from reaching what is drawn under it.
    /// Off for decoration that lies over controls (a bubble over the keys). Texts never stop it.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

protected:
    /// Called after every change of colour, for graphics that derive data from it.
    virtual void ColorChanged() {}

private:
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
};

}  // namespace zorbel
