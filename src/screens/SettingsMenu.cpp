#include "screens/SettingsMenu.hpp"

#include "flow/SettingsManager.hpp"
#include "platform/scene/World.hpp"
#include "screens/UIManager.hpp"

namespace zorbel {

void SettingsMenu::OnEnable() {
    UpdateButtons();
    if (quitButton) quitButton->SetActive(false);
}

void SettingsMenu::UpdateButtons() {
    KeyValueStore& store = world().store();
    if (soundCheck) soundCheck->SetActive(SettingsManager::soundOn(store));
    if (vibrationCheck) vibrationCheck->SetActive(SettingsManager::vibration(store));
}

void SettingsMenu::ToggleSound() {
    KeyValueStore& store = world().store();
    const bool on = !SettingsManager::soundOn(store);
    SettingsManager::SetSoundOn(store, on);
    UpdateButtons();
    OnSoundToggled.Raise(on);
}

void SettingsMenu::ToggleVibration() {
    KeyValueStore& store = world().store();
    SettingsManager::SetVibration(store, !SettingsManager::vibration(store));
    UpdateButtons();
}

void SettingsMenu::CloseSettingsMenu() {
    if (auto* ui = world().FindObjectOfType<UIManager>()) ui->ToggleSettingsMenu(false);
}

void SettingsMenu::QuitApplication() { world().application().Quit(); }

}  // namespace zorbel
