#pragma once
// The small menu with the sound and vibration switches. Its buttons are bound
// in the layout; each shows its check mark exactly while its switch is on.
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class SettingsMenu : public Behaviour {
public:
    Ref<GameObject> soundCheck;
    Ref<GameObject> vibrationCheck;
    Ref<GameObject> quitButton;
    /// Raised with the sound switch's new state after ToggleSound has stored it.
    Event<bool> OnSoundToggled;

    void UpdateButtons();
    void ToggleSound();
    void ToggleVibration();
    /// Asks the UI manager among the loaded objects to close this menu; nothing while there is none.
    void CloseSettingsMenu();
    void QuitApplication();

protected:
    void OnEnable() override;
};

}  // namespace zorbel
