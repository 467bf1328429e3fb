/*
 * Each toggle reads its switch from the world's store, writes the opposite and then calls
 * UpdateButtons, which sets every check mark again from the store. The menu keeps no copy of a
 * switch, so a toggle has to store its change before the redraw. Enabling the menu runs the same
 * redraw, which picks up changes made while it was hidden.
 */
#include "screens/SettingsMenu.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/TextScale.hpp"
#include "screens/UIManager.hpp"
#include "words/ZorbelDictionary.hpp"

namespace zorbel {
namespace {

// Any stored value other than exactly "en-GB" counts as not British, so the next toggle then
// writes "en-GB".
bool British(const KeyValueStore& store) { return store.GetString(ZorbelDictionary::languagePPKey) == "en-GB"; }

}  // namespace

void SettingsMenu::OnEnable() {
    UpdateButtons();
    if (quitButton) quitButton->SetActive(false);
}

void SettingsMenu::UpdateButtons() {
    KeyValueStore& store = world().store();
    if (soundCheck) soundCheck->SetActive(SettingsManager::soundOn(store));
    if (vibrationCheck) vibrationCheck->SetActive(SettingsManager::vibration(store));
    // accessChecks takes its size from accessSwitches, so one index is in range for both.
    for (std::size_t i = 0; i < accessChecks.size(); ++i)
        if (accessChecks[i]) accessChecks[i]->SetActive(SettingsManager::Get(store, SettingsManager::accessSwitches[i].access));
    if (britishCheck) britishCheck->SetActive(British(store));
}

void SettingsMenu::ToggleSound() {
    KeyValueStore& store = world().store();
    const bool on = !SettingsManager::soundOn(store);
    SettingsManager::SetSoundOn(store, on);
    UpdateButtons();
    // Raised last, so a listener finds both the store and the check marks already changed.
    OnSoundToggled.Raise(on);
}

void SettingsMenu::ToggleVibration() {
    KeyValueStore& store = world().store();
    SettingsManager::SetVibration(store, !SettingsManager::vibration(store));
    UpdateButtons();
}

void SettingsMenu::ToggleAccess(SettingsManager::Access access) {
    KeyValueStore& store = world().store();
    SettingsManager::Set(store, access, !SettingsManager::Get(store, access));
    // More time takes the next round's length, reduced motion the next throw, colour-safe seats
    // the next change of seat; the type changes size at once.
    if (access == SettingsManager::Access::LargeText) ApplyTextScale(world());
    UpdateButtons();
}

void SettingsMenu::ToggleBritishEnglish() {
    KeyValueStore& store = world().store();
    store.SetString(ZorbelDictionary::languagePPKey, British(store) ? "en-US" : "en-GB");
    store.Save();
    // Reload is given no language, so the choice is stored first; with no dictionary loaded it is
    // stored all the same.
    if (auto* dictionary = world().FindObjectOfType<ZorbelDictionary>()) dictionary->Reload();
    UpdateButtons();
}

void SettingsMenu::OpenStats() {
    if (statsPanel) statsPanel->SetActive(true);
}

void SettingsMenu::ApplyTextScale(World& world) {
    // The factor is worked out from the store on each call, so a changed switch must be stored
    // before this runs.
    world.services().Own<TextScale>().screen = SettingsManager::TextFactor(world.store());
}

void SettingsMenu::CloseSettingsMenu() {
    if (statsPanel) statsPanel->SetActive(false);
    if (auto* ui = world().FindObjectOfType<UIManager>()) ui->ToggleSettingsMenu(false);
}

void SettingsMenu::QuitApplication() { world().application().Quit(); }

}  // namespace zorbel
