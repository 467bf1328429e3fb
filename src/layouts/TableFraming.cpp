#include "layouts/TableFraming.hpp"

#include "game/Zorbel.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CameraSwitcher.hpp"
#include "screens/CoinToChestAnimator.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorbel {
namespace {

// Where the seats may reach on the 1080 × 1920 reference, from the screen's middle as a share of its
// half height and width: the names stay under the HUD's lines with room for the holder's arrow
// over them, the feet and chests stay over the bubble, which stands at the keyboard's top edge.
constexpr float kNamesUpTo = 0.42f;
constexpr float kFeetDownTo = -0.34f;
constexpr float kSidesTo = 0.86f;

}  // namespace

CameraBrain* TableFraming::Brain() {
    if (!brain_) brain_ = Ref<CameraBrain>(world().FindObjectOfType<CameraBrain>());
    return brain_.get();
}

SetLevelReferences* TableFraming::References() const {
    if (!references_) references_ = Ref<SetLevelReferences>(world().FindObjectOfType<SetLevelReferences>());
    return references_.get();
}

const Camera* TableFraming::Eye() const {
    if (!eye_) eye_ = Ref<Camera>(Camera::Main(world()));
    return eye_.get();
}

float TableFraming::FittedFieldOfView() const {
    const Camera* eye = Eye();
    auto* references = References();
    Zorbel* controller = references ? references->controller() : nullptr;
    if (!eye || !controller) return 0;
    const float halfTan = std::tan(glm::radians(eye->fieldOfView()) * 0.5f);
    const float w = static_cast<float>(eye->pixelWidth()), h = static_cast<float>(eye->pixelHeight());
    float needed = 0;
    // A point's direction from the view's middle, as the tangent of its angle (vertical; horizontal
    // on the vertical scale), and the share of the half screen it may take.
    auto fit = [&](const glm::vec3& at, float up, float down) {
        const glm::vec3 p = eye->WorldToScreenPoint(at);
        if (p.z <= 0) return;
        const float y = (p.y / h * 2 - 1) * halfTan;
        const float x = (p.x / w * 2 - 1) * halfTan * eye->aspect();
        needed = std::max({needed, y > 0 ? y / up : -y / -down, std::abs(x) / (kSidesTo * eye->aspect())});
    };
    int seats = 0;
    // Every seat at the table, those already out (lying where they were) as well: the game's own
    // list, not a walk over every part of every figure each frame.
    Transform* table = controller->playeContainer.get();
    if (!table) return 0;
    for (const Ref<ZorbelSeat>& held : controller->players()) {
        const auto* seat = dynamic_cast<const ZorbelPlayer*>(held.get());
        if (!seat || seat->gameObject().destroyQueued() || !seat->gameObject().activeInHierarchy() ||
            !seat->transform().IsChildOf(*table))
            continue;
        ++seats;
        if (seat->nameLabel) fit(seat->nameLabel->transform().position(), kNamesUpTo, kFeetDownTo);
        fit(seat->transform().position(), kNamesUpTo, kFeetDownTo);
        if (auto* chest = dynamic_cast<const CoinToChestAnimator*>(seat->coinToChestAnimator.get()); chest && chest->chestPosition)
            fit(chest->chestPosition->position(), kNamesUpTo, kFeetDownTo);
    }
    if (seats == 0 || needed <= 0) return 0;
    return std::clamp(glm::degrees(2 * std::atan(needed)), tightest, widest);
}

void TableFraming::LateUpdate() {
    CameraBrain* brain = Brain();
    VirtualCamera* live = brain ? brain->activeVirtualCamera() : nullptr;
    CameraSwitcher* switcher = CameraSwitcher::Instance();
    if (!live || !switcher || brain->isBlending()) return;
    const int i = switcher->currentCameraSetIndex;
    if (i < 0 || i >= static_cast<int>(switcher->cameraSets.size())) return;
    if (switcher->cameraSets[i].playerZoomOutCamera.get() != live) return;
    const float target = FittedFieldOfView();
    if (target <= 0) return;
    const float step = std::min(1.0f, rate * static_cast<float>(world().clock().deltaTime()));
    live->SetFieldOfView(live->fieldOfView() + (target - live->fieldOfView()) * step);
}

}  // namespace zorbel
