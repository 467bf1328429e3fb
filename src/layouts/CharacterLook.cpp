#include "layouts/CharacterLook.hpp"

#include "layouts/CharacterClips.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/fx/ParticleSystem.hpp"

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

void CharacterLook::LateUpdate() {
    if (const ZorbelPlayer* seat = player.get()) {
        const PlayerColors::PlayerColor unset;
        const bool own = seat->myColor.baseColor == unset.baseColor && seat->myColor.shadowColor == unset.shadowColor;
        const PlayerColors::PlayerColor& c = own ? modelColor : seat->myColor;
        if (!appliedOnce_ || c.baseColor != applied_.baseColor || c.shadowColor != applied_.shadowColor) ApplyColor(c);
    }
    // The cheer starts in the animator's update; this frame's late update sees it begin.
    if (const Animator* a = animator.get()) {
        if (a->currentClip() != lastClip_) {
            lastClip_ = a->currentClip();
            if (lastClip_ == clips::kVictory)
                if (ParticleSystem* burst = confetti.get()) burst->Emit(40);
        }
    }
}

}  // namespace zorbel
