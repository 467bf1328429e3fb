#pragma once
// The vibration service. A shake reaches the phone's vibrator through the
// native bridge while the vibration switch is on; the richer effects are not
// supported and say so in the log.
#include "flow/NativeBridge.hpp"
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class Haptics : public Behaviour {
public:
    /// The current world's instance, or none.
    static Haptics* Instance();
    /// Vibrates for the time given while the switch is on; without a bridge, nothing happens.
    static void Shake(long milliseconds);
    static void ContinuosVibration(float intensity, float sharpness, float duration);
    static void StopAllVibrations();
    static void SetActive(bool status);

    /// The bridge vibrations go through; nullptr (the desktop) for none. Must outlive the component.
    void SetBridge(NativeBridge* bridge) { bridge_ = bridge; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    NativeBridge* bridge_ = nullptr;
};

}  // namespace zorbel
