#include "layouts/CharacterLook.hpp"

#include "layouts/CharacterClips.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/ui/Text.hpp"

#include <glm/glm.hpp>

namespace zorbel {

void CharacterLook::ApplyColor(const PlayerColors::PlayerColor& color) {
    for (const Ref<MeshRenderer>& part : tinted) {
        if (!part) continue;
        part->baseColor = Color(glm::vec3(color.baseColor), 1);
        part->shadeColor = Color(glm::vec3(color.shadowColor), 1);
    }
    applied_ = color;
    appliedOnce_ = true;
}

void CharacterLook::Start() {
    // Seats of one model would breathe in step; each starts its idle at a point of its own.
    const ZorbelPlayer* seat = player.get();
    if (Animator* a = animator.get(); a && seat) a->Play(clips::kIdle, 0, 0.61f * static_cast<float>(seat->index));
}

namespace {

// A seat that is out keeps a ghost of its colours: it reads as out of the game at a glance.
PlayerColors::PlayerColor Faded(const PlayerColors::PlayerColor& c) {
    const glm::vec3 grey(0.62f, 0.60f, 0.66f);
    PlayerColors::PlayerColor out = c;
    out.baseColor = Color(glm::mix(glm::vec3(c.baseColor), grey, 0.7f), 1);
    out.shadowColor = Color(glm::mix(glm::vec3(c.shadowColor), grey * 0.6f, 0.7f), 1);
    return out;
}

// True when the player's own seat at this table is out: the others' cheer is then the player's loss.
bool PlayerIsOut(const ZorbelPlayer& seat) {
    const Transform* table = seat.transform().parent();
    if (!table) return false;
    for (const Transform* t : table->children())
        if (const auto* other = t->gameObject().GetComponent<ZorbelPlayer>(); other && !other->isAi)
            return !other->isActiveInGame();
    return false;
}

}  // namespace

void CharacterLook::LateUpdate() {
    if (const ZorbelPlayer* seat = player.get()) {
        const PlayerColors::PlayerColor unset;
        const bool own = seat->myColor.baseColor == unset.baseColor && seat->myColor.shadowColor == unset.shadowColor;
        const bool out = !seat->isActiveInGame();
        const PlayerColors::PlayerColor c = out ? Faded(own ? modelColor : seat->myColor) : own ? modelColor : seat->myColor;
        if (!appliedOnce_ || c.baseColor != applied_.baseColor || c.shadowColor != applied_.shadowColor) ApplyColor(c);
        if (out != shownOut_) {
            shownOut_ = out;
            if (Text* name = seat->nameLabel.get()) name->SetColor(out ? Color{0.55f, 0.52f, 0.60f, 0.8f} : Color{1, 1, 1, 1});
        }
    }
    // The cheer starts in the animator's update; this frame's late update sees it begin. The
    // player's own blow-up throws no confetti: over the table it would read as a win.
    if (const Animator* a = animator.get()) {
        if (a->currentClip() != lastClip_) {
            lastClip_ = a->currentClip();
            const ZorbelPlayer* seat = player.get();
            if (lastClip_ == clips::kVictory && !(seat && PlayerIsOut(*seat)))
                if (ParticleSystem* burst = confetti.get()) burst->Emit(40);
        }
    }
}

}  // namespace zorbel
