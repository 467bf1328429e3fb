#pragma once
// The vibration service. A shake reaches the phone's vibrator through the
// native bridge while the vibration switch is on; the richer effects are not
// supported and say so in the log.
#include "flow/NativeBridge.hpp"
#include "platform/scene/Service.hpp"

namespace zorbel {

class Haptics : public Service<Haptics> {
public:
    /// Vibrates for the time given while the switch is on; without a bridge, nothing happens.
    static void Shake(long milliseconds);
    static void ContinuosVibration(float intensity, float sharpness, float duration);
    static void StopAllVibrations();
    static void SetActive(bool status);

    /// The bridge vibrations go through; nullptr (the desktop) for none. Must outlive the component.
    void SetBridge(NativeBridge* bridge) { bridge_ = bridge; }

protected:
    void Start() override;

private:
    NativeBridge* bridge_ = nullptr;
};

}  // namespace zorbel
