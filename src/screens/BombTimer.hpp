#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class Image;
class RectTransform;
class Slider;
class Text;
class Zorbel;

/// The turn timer as a bar on the screen, drawn by an image, a slider or
/// both, with a bomb icon marking this round's turn length against the
/// longest turn. It lives in the main scene, reads the controller the level
/// wiring gave it, and is shown only while a seat may type. Every part is
/// optional, so one layout can use the image and another the slider.
class BombTimer : public Behaviour {
public:
    Ref<GameObject> container;
    /// A developer's readout of globalT.
    Ref<Text> label;
    Ref<Image> fill;
    Ref<Slider> fillSlider;
    Ref<RectTransform> bombIcon;
    Ref<Zorbel> zorbel;
    /// True: the bar shows the time left on the scale of the longest turn; false: of this turn.
    bool useglobalFillAmount = false;
    /// The width of this component's own rectangle, taken when the scene starts it.
    float width = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Hide();
};

}  // namespace zorbel
