#pragma once
// The player's two switches, sound and vibration, as integers in the store
// (1 on, 0 off; anything else reads off). Writes are not flushed here: they
// reach the disk with the next flush of the store.
#include "platform/store/KeyValueStore.hpp"

namespace zorbel {

class SettingsManager {
public:
    static constexpr const char* soundSettingsKey = "soundSettings";
    static constexpr const char* vibrationSettingsKey = "vibrationSettings";

    /// On when absent, and then stored as on.
    static bool soundOn(KeyValueStore& store);
    static void SetSoundOn(KeyValueStore& store, bool on);
    /// The designers' default haptic state when absent, and then stored.
    static bool vibration(KeyValueStore& store);
    /// Stores the switch and tells the vibration service.
    static void SetVibration(KeyValueStore& store, bool on);

private:
    static bool ReadSwitch(KeyValueStore& store, const char* key, bool defaultValue);
};

}  // namespace zorbel
