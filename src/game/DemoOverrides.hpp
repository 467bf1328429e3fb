#pragma once
// What the scripted demo mode changes in the controller's own rules: the
// letter of every rule and the length of every turn. The demo mode itself
// lives with the players; while it is on, it is found among the world's
// services under this name.
namespace zorbel {

class DemoOverrides {
public:
    virtual ~DemoOverrides() = default;
    /// The letter every rule starts with.
    virtual char32_t GetFixedStartingChar() const = 0;
    /// The length of every turn; -1 keeps the level's own.
    virtual float GetFixedTurnDuration() const = 0;
};

}  // namespace zorbel
