#pragma once
// The standard easing curves. Each maps the share of a
// tween's duration that has passed (0 to 1) to the share of the way from the
// start value to the end value; Back and Elastic overshoot on the way, but
// every curve starts at exactly 0 and ends at exactly 1.
namespace zorbel {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    /// What a tween uses unless told otherwise.
    static constexpr Ease kDefault = Ease::OutQuad;

    /// The curve at `t`; t is clamped to [0, 1] first, so 0 and 1 give exactly 0 and 1.
    static double Evaluate(Ease ease, double t);
};

}  // namespace zorbel
