/*
 * Passes a shake on to Android's vibrator service one step at a time, and the first thing missing
 * ends the call without a log line. The switch is read from the store at each shake, so a change
 * counts from the next one.
 */
#include "flow/Haptics.hpp"

#include "flow/SettingsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

void Haptics::Start() {
    Log::Info("Start Haptics Vibration = {0}", SettingsManager::vibration(world().store()) ? "True" : "False");
}

void Haptics::Shake(long milliseconds) {
    Haptics* instance = Instance();
    if (!instance || !SettingsManager::vibration(instance->world().store())) return;
    if (!instance->bridge_) return;
    auto activity = instance->bridge_->CurrentActivity();
    if (!activity) return;
    // Java's vibrate takes a 64-bit long, while a C++ long can be 32 bits.
    if (auto vibrator = activity->CallObject("getSystemService", "vibrator"))
        vibrator->CallVoid("vibrate", static_cast<std::int64_t>(milliseconds));
}

void Haptics::ContinuosVibration(float, float, float) { Log::Error("ContinuosVibration not supported!"); }

void Haptics::StopAllVibrations() { Log::Error("StopAllVibrations not supported!"); }

void Haptics::SetActive(bool) { Log::Error("SetActive not supported!"); }

}  // namespace zorbel
