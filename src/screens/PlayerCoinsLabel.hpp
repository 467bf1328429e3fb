#pragma once
// The player's own coins while a level plays: the count in the player's chest,
// which rises as each word's coins land in it and swoops up with a won match's
// steal, shown live on the HUD beside a coin. Between levels and before the
// player is seated it shows the coins the player brings to the table: 0, or in
// a tournament the coins won in the matches before.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class Text;
class Zorbel;

class PlayerCoinsLabel : public Behaviour {
public:
    /// The level's controller; the level wiring sets it for each level.
    Ref<Zorbel> zorbel;
    Ref<Text> label;

    /// The coins on display now.
    int shown() const { return shown_; }

protected:
    // After the routines and tweens of the frame, which land the coins in the chest.
    void LateUpdate() override;

private:
    int shown_ = -1;
};

}  // namespace zorbel
