#include "screens/BombContainer.hpp"

#include "platform/scene/World.hpp"
#include "platform/tween/TweenManager.hpp"

namespace zorbel {

void BombContainer::Appear() {
    if (Transform* visible = scaleContainer.get()) {
        popIn_.Kill();
        visible->SetLocalScale({0, 0, 0});
        // Owned by this component rather than the bomb object: the controller kills
        // the bomb object's tweens when it throws, and a quick answer must not leave
        // the bomb stuck half grown.
        Ref<Transform> target = visible;
        popIn_ = world().tweens().To(
            *this, [target] { return target ? target->localScale() : glm::vec3(1); },
            [target](glm::vec3 s) {
                if (target) target->SetLocalScale(s);
            },
            glm::vec3(1), 0.25);
    }
    if (appearTemplate.valid()) appearTemplate.Instantiate(world(), transform().position(), glm::quat(1, 0, 0, 0));
}

void BombContainer::Explode() {
    if (!explosionTemplate.valid()) return;
    GameObject& effect = explosionTemplate.Instantiate(world(), transform().position(), glm::quat(1, 0, 0, 0));
    effect.transform().SetLocalScale(explosionScale);
}

}  // namespace zorbel
