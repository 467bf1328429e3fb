/*
 * Follows the sound and vibration switches from the store to what they control: the vibrator
 * reached through a native bridge, and the check marks of the settings menu. The recording bridge
 * hands out an activity, which hands out a vibrator, and all three write to one list owned by the
 * bridge. Components get their store from the world, so UseStore comes before they are created. A
 * last test covers the frame rate that a component sets on the application.
 */
#include "flow/ApplicationSettings.hpp"
#include "flow/Haptics.hpp"
#include "flow/SettingsManager.hpp"
#include "screens/SettingsMenu.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "screens/UIManager.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

struct RecordingVibrator : NativeObject {
    // Borrowed from the bridge; it must be set before a vibrate call, and the bridge must outlive
    // this object.
    std::vector<std::int64_t>* vibrations;
    std::shared_ptr<NativeObject> CallObject(const std::string&, const std::string&) override { return nullptr; }
    void CallVoid(const std::string& method, std::int64_t ms) override {
        if (method == "vibrate") vibrations->push_back(ms);
    }
};

struct RecordingActivity : NativeObject {
    std::vector<std::int64_t>* vibrations;
    std::vector<std::string> services;
    std::shared_ptr<NativeObject> CallObject(const std::string& method, const std::string& arg) override {
        services.push_back(method + ":" + arg);
        // Each lookup returns a new vibrator, but the shared list keeps the durations after that
        // vibrator is gone.
        auto v = std::make_shared<RecordingVibrator>();
        v->vibrations = vibrations;
        return v;
    }
    void CallVoid(const std::string&, std::int64_t) override {}
};

struct RecordingBridge : NativeBridge {
    std::vector<std::int64_t> vibrations;
    int activityCalls = 0;
    std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
    std::shared_ptr<NativeObject> CurrentActivity() override {
        ++activityCalls;
        // The list is handed over on every request, so an activity obtained through the bridge can
        // pass it on to its vibrators.
        activity->vibrations = &vibrations;
        return activity;
    }
};

TEST(SettingsManagerTest, SwitchesDefaultStoreAndReadOddValuesAsOff) {
    MemoryStore store;
    EXPECT_TRUE(SettingsManager::soundOn(store));
    // Reading a switch that was absent also stores its default. The fallback of -1 tells a stored
    // value from a key that is still absent.
    EXPECT_EQ(store.GetInt(SettingsManager::soundSettingsKey, -1), 1);
    EXPECT_FALSE(SettingsManager::vibration(store));  // no settings component: the designers' default (off)
    EXPECT_EQ(store.GetInt(SettingsManager::vibrationSettingsKey, -1), 0);
    EXPECT_EQ(store.SaveCount(), 0);  // switches never flush by themselves

    struct Case {
        StoredValue stored;
        bool sound;
    };
    // Only exactly 1 reads as on; other integers, negative ones included, read as off.
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        store.SetInt(SettingsManager::soundSettingsKey, std::get<int>(c.stored));
        EXPECT_EQ(SettingsManager::soundOn(store), c.sound) << std::get<int>(c.stored);
    }
}

TEST(SettingsManagerTest, SwitchStoredAsTextReadsItsDefaultWithAWarning) {
    MemoryStore store;
    store.SetString(SettingsManager::soundSettingsKey, "on");
    LogCapture capture;
    EXPECT_TRUE(SettingsManager::soundOn(store));
    EXPECT_TRUE(capture.HasSubstring("soundSettings holds text"));
    // The read has replaced the text with an integer, so the key has its proper kind again.
    EXPECT_EQ(store.GetKind(SettingsManager::soundSettingsKey), StoredKind::Int);
}

TEST(HapticsTest, ShakeReachesTheVibratorOnlyWhileTheSwitchIsOn) {
    MemoryStore store;
    World world;
    world.UseStore(store);
    RecordingBridge bridge;
    auto& haptics = world.CreateObject("haptics").AddComponent<Haptics>();
    haptics.SetBridge(&bridge);
    LogCapture capture;
    // The first step starts the component, which logs the state of the switch; the store is new,
    // so that is off.
    world.Step(0.016);
    EXPECT_TRUE(capture.Has("Start Haptics Vibration = False"));

    Haptics::Shake(40);
    EXPECT_EQ(bridge.activityCalls, 0);  // off: no bridge call at all

    // The switch is looked up at each shake, so the change takes effect without restarting the
    // component.
    SettingsManager::SetVibration(store, true);
    Haptics::Shake(40);
    EXPECT_EQ(bridge.vibrations, (std::vector<std::int64_t>{40}));
    // A single lookup is recorded for two shakes, because the first one stopped at the switch.
    EXPECT_EQ(bridge.activity->services, (std::vector<std::string>{"getSystemService:vibrator"}));
}

TEST(SettingsMenuTest, ChecksFollowTheSwitchesAndQuitIsHiddenWhenShown) {
    MemoryStore store;
    World world;
    world.UseStore(store);
    auto& menuObject = world.CreateObject("menu");
    // The menu stays inactive until its three children are assigned, since showing it is what sets
    // their visibility.
    menuObject.SetActive(false);
    auto& menu = menuObject.AddComponent<SettingsMenu>();
    auto& sound = world.CreateObject("sound", &menuObject.transform());
    auto& vibration = world.CreateObject("vibration", &menuObject.transform());
    auto& quit = world.CreateObject("quit", &menuObject.transform());
    menu.soundCheck = &sound;
    menu.vibrationCheck = &vibration;
    menu.quitButton = &quit;

    menuObject.SetActive(true);
    EXPECT_TRUE(sound.activeSelf());
    EXPECT_FALSE(vibration.activeSelf());
    EXPECT_FALSE(quit.activeSelf());

    LogCapture capture;
    menu.ToggleVibration();
    EXPECT_TRUE(vibration.activeSelf());
    menu.ToggleVibration();
    EXPECT_FALSE(vibration.activeSelf());
    // One message per vibration toggle. The toggles still work, so the message does not mean that
    // the change was refused.
    EXPECT_EQ(capture.Count("SetActive not supported!"), 2);
    menu.ToggleSound();
    EXPECT_FALSE(sound.activeSelf());

    // Quit is made visible by hand to show that every opening hides it again, not just the first.
    quit.SetActive(true);
    menuObject.SetActive(false);
    menuObject.SetActive(true);
    EXPECT_FALSE(quit.activeSelf());

    menu.CloseSettingsMenu();  // no UI manager yet: nothing to ask, nothing happens
    EXPECT_TRUE(menuObject.activeSelf());
    auto& ui = world.CreateObject("UI").AddComponent<UIManager>();
    // Closing goes through the manager, which has to know the menu object before it can deactivate
    // it.
    ui.settingsMenu = &menuObject;
    menu.CloseSettingsMenu();
    EXPECT_FALSE(menuObject.activeSelf());

    // Quitting is a direct call on the component and works although its object is now inactive.
    menu.QuitApplication();
    EXPECT_TRUE(world.application().quitRequested());
}

TEST(ApplicationSettingsTest, FixesSixtyFramesPerSecond) {
    World world;
    world.CreateObject("app").AddComponent<ApplicationSettings>();
    EXPECT_EQ(world.application().targetFrameRate(), 60);
}

}  // namespace
}  // namespace zorbel
