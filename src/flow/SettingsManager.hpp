#pragma once
// The player's switches as integers in the store (1 on, 0 off; anything else
// reads off): sound and vibration, and the four that open the game to more
// players (more time, reduced motion, large text, colour-safe seats). Writes
// are not flushed here: they reach the disk with the next flush of the store.
#include "platform/store/KeyValueStore.hpp"

#include <array>
#include <string_view>

namespace zorbel {

class SettingsManager {
public:
    static constexpr const char* soundSettingsKey = "soundSettings";
    static constexpr const char* vibrationSettingsKey = "vibrationSettings";

    /// The switches for players who type slowly, are troubled by motion, read small type with
    /// difficulty or tell colours apart with difficulty. Each is off until the player turns it on.
    enum class Access { MoreTime, ReducedMotion, LargeText, ColourSafe };
    struct AccessSwitch {
        Access access;
        const char* key;
        /// The terminal's option, without its dashes.
        std::string_view option;
    };
    static constexpr std::array<AccessSwitch, 4> accessSwitches = {{
        {Access::MoreTime, "moreTimeSettings", "more-time"},
        {Access::ReducedMotion, "reducedMotionSettings", "reduced-motion"},
        {Access::LargeText, "largeTextSettings", "large-text"},
        {Access::ColourSafe, "colourSafeSettings", "colour-safe"},
    }};
    /// With more time every turn lasts this much longer than the level gives it.
    static constexpr float moreTimeFactor = 1.5f;
    /// With large text the screen layer's type is this much larger.
    static constexpr float largeTextFactor = 1.25f;

    /// On when absent, and then stored as on.
    static bool soundOn(KeyValueStore& store);
    static void SetSoundOn(KeyValueStore& store, bool on);
    /// The designers' default haptic state when absent, and then stored.
    static bool vibration(KeyValueStore& store);
    /// Stores the switch and tells the vibration service.
    static void SetVibration(KeyValueStore& store, bool on);

    /// Off when absent; reading stores nothing, so a player who never chose keeps no key.
    static bool Get(const KeyValueStore& store, Access access);
    static void Set(KeyValueStore& store, Access access, bool on);
    static const char* KeyOf(Access access);

    /// The turn timer's factor: moreTimeFactor with more time on, else 1.
    static float TimerFactor(const KeyValueStore& store);
    /// The screen layer's type factor: largeTextFactor with large text on, else 1.
    static float TextFactor(const KeyValueStore& store);

private:
    static bool ReadSwitch(KeyValueStore& store, const char* key, bool defaultValue);
};

}  // namespace zorbel
