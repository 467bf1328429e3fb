#pragma once
// The small drawn pieces of the screen layer that tell a player something at
// a glance: the tick and cross a submitted word earns, the refusal's toast,
// the switches' check marks, the demo's pointing hand, the bomb on the timer
// bar and the coin badge over each chest. Each is made of the screen layer's
// own shapes (pills, circles, rounded boxes), so nothing needs a picture and
// the browser draws them the same way.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <glm/vec2.hpp>

#include <vector>

namespace zorbel {

class GameObject;
class Graphic;
class Text;
class Transform;
class World;

namespace ScreenMarks {

/// Pops in each time its object is shown, stays for `hold` seconds, then fades out over `fade`
/// (the object stays shown, as the game left it; only its look goes).
class Flash : public Behaviour {
public:
    float pop = 0.18f;
    float hold = 1.4f;
    float fade = 0.3f;

    /// How far through its life the flash is, in seconds since it was last shown.
    float elapsed() const { return elapsed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply();

    float elapsed_ = 0;
    std::vector<std::pair<Ref<Graphic>, float>> graphics_;
};

/// Keeps a backing shape as wide as its text and a margin, so a short message gets a short toast.
class FitToText : public Behaviour {
public:
    Ref<Text> text;
    float margin = 80;
    float minWidth = 240;

protected:
    void LateUpdate() override;
};

/// Styles the marks, the toast, the switches, the hand and the timer's bomb of the canvas built
/// by MainSceneBuilder, after ScreenLook has placed the rest.
void Apply(World& world, GameObject& canvas);

/// Builds one chest's count badge: a coin and the number on a white pill; returns the number's text.
Text& ChestBadge(World& world, GameObject& badge);

}  // namespace ScreenMarks
}  // namespace zorbel
