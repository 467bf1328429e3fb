/*
 * Reads and writes the player's switches by two different policies. Sound and vibration go through
 * ReadSwitch, which writes the default back when no integer is stored, so their getters need a
 * writable store. The access switches go through Get, which leaves the store alone, and the timer
 * and text factors build on it.
 */
#include "flow/SettingsManager.hpp"

#include "flow/Haptics.hpp"
#include "flow/HapticDefault.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

bool SettingsManager::ReadSwitch(KeyValueStore& store, const char* key, bool defaultValue) {
    switch (store.GetKind(key)) {
        // An integer is taken as it stands: 2 or -1 reads off and is not rewritten.
        case StoredKind::Int: return store.GetInt(key) == 1;
        case StoredKind::String:
            // Only an older or hand-edited file can hold text here; the switch's
            // default is the reading the player would expect, and the log says so.
            Log::Warning("Stored switch {0} holds text \"{1}\", not 1 or 0; it is reset to {2}", key,
                         store.GetString(key), defaultValue ? 1 : 0);
            break;
        case StoredKind::Absent: break;
    }
    store.SetInt(key, defaultValue ? 1 : 0);
    return defaultValue;
}

bool SettingsManager::soundOn(KeyValueStore& store) { return ReadSwitch(store, soundSettingsKey, true); }

void SettingsManager::SetSoundOn(KeyValueStore& store, bool on) { store.SetInt(soundSettingsKey, on ? 1 : 0); }

bool SettingsManager::vibration(KeyValueStore& store) {
    const HapticDefault* designers = CurrentService<HapticDefault>();
    // The designers' default matters only until a read stores it; a later change to it does not
    // reach a player who already has the key.
    return ReadSwitch(store, vibrationSettingsKey,
                      designers ? designers->DefaultHapticState() : HapticDefault::kWithoutSettings);
}

void SettingsManager::SetVibration(KeyValueStore& store, bool on) {
    store.SetInt(vibrationSettingsKey, on ? 1 : 0);
    Haptics::SetActive(on);
}

}  // namespace zorbel

namespace zorbel {

const char* SettingsManager::KeyOf(Access access) {
    for (const AccessSwitch& s : accessSwitches)
        if (s.access == access) return s.key;
    return accessSwitches[0].key;
}

bool SettingsManager::Get(const KeyValueStore& store, Access access) {
    const char* key = KeyOf(access);
    // The kind is checked first, so stored text reads off here, with no warning and no reset.
    return store.GetKind(key) == StoredKind::Int && store.GetInt(key) == 1;
}

void SettingsManager::Set(KeyValueStore& store, Access access, bool on) { store.SetInt(KeyOf(access), on ? 1 : 0); }

float SettingsManager::TimerFactor(const KeyValueStore& store) {
    return Get(store, Access::MoreTime) ? moreTimeFactor : 1.0f;
}

float SettingsManager::TextFactor(const KeyValueStore& store) {
    return Get(store, Access::LargeText) ? largeTextFactor : 1.0f;
}

}  // namespace zorbel
