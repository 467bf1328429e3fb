#pragma once
// The designers' choice of whether vibration starts on for a player who has
// never touched the switch. The game settings hold it; while they are loaded
// they are found among the world's services under this name.
namespace zorbel {

class HapticDefault {
public:
    /// Vibration is off for a new player unless the designers say otherwise.
    static constexpr bool kWithoutSettings = false;

    virtual ~HapticDefault() = default;
    virtual bool DefaultHapticState() const = 0;
};

}  // namespace zorbel
