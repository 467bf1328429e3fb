#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class Text;

/// A number on the screen that eases towards its target every frame, closing
/// the share `lerpTime` × frame time of the gap each time, so a higher rate
/// gets there sooner and a rate of 0 never moves. It shows the value as a
/// whole number on the text of its own object.
class ScoreLerp : public Behaviour {
public:
    /// The approach rate per second, 0 to 5.
    float lerpTime = 1;
    float scoreTarget = 0;
    /// The value on display.
    float score = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Show();

    Ref<Text> text_;
};

}  // namespace zorbel
