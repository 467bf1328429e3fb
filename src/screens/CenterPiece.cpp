/*
 * Ties the table's centre to the game controller. Start subscribes to the controller's player and
 * rule events, which swing the pointer and swap the letter through tweens, while Update polls the
 * controller for the ring. The tween handles are members so that a newer event can stop the
 * animation still running before it starts its own.
 */
#include "screens/CenterPiece.hpp"

#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/Utf8.hpp"

namespace zorbel {

void CenterPiece::Start() {
    if (label) label->SetText("");
    Zorbel* controller = zorbel.get();
    if (!controller) return;
    playerChanged_ = controller->OnPlayerChange.Subscribe([this](ZorbelSeat& seat) {
        if (ZorbelPlayer* player = AsPlayer(&seat)) OnPlayerChanged(*player);
    });
    ruleChanged_ = controller->OnRuleChange.Subscribe([this](WordRule& rule) { OnRuleChanged(rule); });
}

// Both handlers capture a bare `this`, so the connections are cut here; an event raised later
// would otherwise call into a destroyed piece.
void CenterPiece::OnDestroy() {
    playerChanged_.Disconnect();
    ruleChanged_.Disconnect();
}

void CenterPiece::Update() {
    Zorbel* controller = zorbel.get();
    // The round is tested here before anything else uses it, which is what lets the ring's fill
    // below dereference it unchecked.
    const bool turnRunning = controller && controller->currentRound() &&
                             controller->currentState() == Zorbel::State::WaitingForInput;
    if (turnRunning && timer) timer->SetFillAmount(controller->currentRound()->roundT());
    if (container && container->activeSelf() != turnRunning) container->SetActive(turnRunning);
}

void CenterPiece::OnRuleChanged(WordRule& rule) {
    auto* letterRule = dynamic_cast<StartsWithLetterRule*>(&rule);
    if (!letterRule) return;
    std::string letter;
    utf8::Append(letter, utf8::ToUpper(letterRule->startingChar()));
    AnimateLetterChange(letter);
}

void CenterPiece::AnimateLetterChange(const std::string& letter) {
    Text* text = label.get();
    if (!text) return;
    // A rule that changes again mid-swap must end on the newer letter.
    letterChange_.Kill();
    // The callback runs about 0.15 s later, so it holds a Ref it can test, in case the label has
    // gone, and its own copy of the letter, since the caller's string is a local that is gone by
    // then.
    Ref<Text> target = text;
    letterChange_ = world().tweens().NewSequence(*this);
    letterChange_.Append(TransformTweens::Scale(text->transform(), 0.0f, 0.15));
    letterChange_.AppendCallback([target, letter] {
        if (target) target->SetText(letter);
    });
    letterChange_.Append(TransformTweens::Scale(text->transform(), 1.0f, 0.15));
}

void CenterPiece::OnPlayerChanged(ZorbelPlayer& seat) {
    indicaterTween.Kill();
    Transform* pointer = indicatorContainer.get();
    if (!pointer) return;
    // LookAt serves as the calculator here: it turns the pointer, the result is read as `to`, and
    // `from` is put back. Aiming at the pointer's own height keeps it from tilting: a seat at (3,
    // 0, 4) and a pointer at height 2 give the aim (3, 2, 4).
    const glm::quat from = pointer->rotation();
    const glm::vec3 seatPosition = seat.transform().position();
    pointer->LookAt({seatPosition.x, pointer->position().y, seatPosition.z});
    const glm::quat to = pointer->rotation();
    // The tween reads its start when it first moves, in the coming tween phase;
    // until then the pointer stays where it was rather than jumping ahead.
    pointer->SetRotation(from);
    // The tween belongs to the pointer's object, which may outlive this piece.
    indicaterTween = TransformTweens::Rotate(*pointer, to, 0.25).OnComplete([self = Ref<CenterPiece>(this)] {
        if (self) self->indicaterTween = {};
    });
}

}  // namespace zorbel
