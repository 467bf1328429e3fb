#pragma once
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace zorbel {

class Image;
class Text;
class WordRule;
class Zorbel;
class ZorbelPlayer;

/// The piece in the middle of the table: the turn's letter in 3D, a pointer
/// that swings round to the seat holding the bomb, and a ring that empties as
/// the turn runs. It lives in the level with its controller and shows the
/// ring only while a seat may type, so the ring vanishes the moment a turn ends.
class CenterPiece : public Behaviour {
public:
    Ref<Zorbel> zorbel;
    Ref<Image> timer;
    Ref<Text> label;
    Ref<GameObject> container;
    Ref<Transform> indicatorContainer;
    /// The pointer's running turn; none once it has completed.
    Tween indicaterTween;

    /// Shows the active letter rule's letter in upper case; other rules leave the letter alone.
    void OnRuleChanged(WordRule& rule);
    /// Shrinks the letter away over 0.15 s, swaps it for `letter` and grows it back over 0.15 s.
    void AnimateLetterChange(const std::string& letter);
    /// Swings the pointer, over 0.25 s, to face the seat at the pointer's own height, starting
    /// from wherever it points now.
    void OnPlayerChanged(ZorbelPlayer& seat);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Connection playerChanged_;
    Connection ruleChanged_;
    Sequence letterChange_;
};

}  // namespace zorbel
