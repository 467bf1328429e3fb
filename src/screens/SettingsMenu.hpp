#pragma once
// The small menu with the player's switches: sound and vibration, the four
// that open the game to more players (more time, reduced motion, large text,
// colour-safe seats) and English (UK) for the words. Its buttons are bound in
// the layout; each shows its check mark exactly while its switch is on. It
// also opens the player's lifetime figures.
#include "flow/SettingsManager.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

#include <array>

namespace zorbel {

class SettingsMenu : public Behaviour {
public:
    Ref<GameObject> soundCheck;
    Ref<GameObject> vibrationCheck;
    Ref<GameObject> quitButton;
    /// The check marks of SettingsManager::accessSwitches, in that order.
    std::array<Ref<GameObject>, SettingsManager::accessSwitches.size()> accessChecks;
    /// The check mark of English (UK): on while the words are judged in British English.
    Ref<GameObject> britishCheck;
    /// The lifetime figures, opened over the menu.
    Ref<GameObject> statsPanel;
    /// Raised with the sound switch's new state after ToggleSound has stored it.
    Event<bool> OnSoundToggled;

    void UpdateButtons();
    void ToggleSound();
    void ToggleVibration();
    /// Stores the switch's new state and puts it in force at once.
    void ToggleAccess(SettingsManager::Access access);
    /// Switches the words between British and American English, stores the choice (flushed, as
    /// --words stores it) and loads the chosen word files.
    void ToggleBritishEnglish();
    /// Shows the lifetime figures (the panel fills itself as it is shown).
    void OpenStats();
    /// Asks the UI manager among the loaded objects to close this menu; nothing while there is none.
    void CloseSettingsMenu();
    void QuitApplication();

    /// Puts the stored large-text switch in force on the world's screen layer.
    static void ApplyTextScale(World& world);

protected:
    void OnEnable() override;
};

}  // namespace zorbel
