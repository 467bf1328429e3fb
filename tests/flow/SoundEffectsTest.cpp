/*
 * Checks when game sounds are made, when they may play and at what gain. The fixture replaces the
 * sound factory with one that notes each requested rate and returns short named tones, while a
 * silent device records play requests. The device is registered only by the tests that need one,
 * and a step must follow before sounds exist.
 */
#include "flow/SettingsManager.hpp"
#include "flow/SoundEffects.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

class SoundEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.UseStore(store);
        effects = &world.CreateObject("Sounds").AddComponent<SoundEffects>();
        effects->makeSounds = [this](int rate) {
            rates.push_back(rate);
            SoundSet set;
            for (int i = 0; i < soundCueCount; ++i) {
                // The tone is copied because the name has to be written into it; the device later
                // reports that name in its requests.
                auto tone = std::make_shared<Sound>(*Sound::Tone(440, 0.5, 1, rate));
                tone->name = SoundCueName(static_cast<SoundCue>(i));
                // Every cue gets a level of 0.5 and a gap of 0.1 seconds, the numbers that the
                // gain and repeat checks below depend on.
                set[static_cast<std::size_t>(i)] = CueSound{tone, 0.5f, 0.1};
            }
            return set;
        };
        // Runs the first frame while no device is registered, so each test begins with no sounds
        // made.
        world.Step(1.0 / 60);
    }

    MemoryStore store;
    NullAudioDevice device{44100};  // outlives the world
    World world;
    SoundEffects* effects = nullptr;
    std::vector<int> rates;
};

TEST_F(SoundEffectsTest, WithoutADeviceNothingIsMadeOrPlayedAndTheSwitchIsLeftAlone) {
    EXPECT_EQ(effects->Play(SoundCue::Explosion), 0u);
    EXPECT_EQ(effects->sounds(), nullptr);
    EXPECT_TRUE(rates.empty());
    EXPECT_FALSE(store.HasKey(SettingsManager::soundSettingsKey)) << "the terminal game stores no switch it never shows";
}

TEST_F(SoundEffectsTest, SoundsAreMadeOnceAtTheDevicesRateAndPlayAtTheirLevelOutsideTheirGap) {
    world.services().Register<AudioDevice>(device);
    world.Step(1.0 / 60);
    ASSERT_NE(effects->sounds(), nullptr) << "made in the first frame with a device";
    EXPECT_EQ(rates, std::vector<int>{44100});

    const Mixer::VoiceId boom = effects->Play(SoundCue::Explosion, 0.5f);
    ASSERT_NE(boom, 0u);
    EXPECT_EQ(device.requests().back().sound, "explosion");
    // The caller's 0.5 is multiplied by the cue's own level of 0.5, giving 0.25.
    EXPECT_FLOAT_EQ(device.requests().back().gain, 0.25f);
    EXPECT_EQ(effects->Play(SoundCue::Explosion), 0u) << "within its gap";
    EXPECT_NE(effects->Play(SoundCue::CoinInChest), 0u) << "each cue keeps its own gap";
    // Waiting exactly the length of the gap is enough to play the cue again.
    world.Advance(0.1);
    EXPECT_NE(effects->Play(SoundCue::Explosion), 0u);

    const Mixer::VoiceId fuse = effects->Loop(SoundCue::Fuse, 0.4f);
    EXPECT_TRUE(device.requests().back().loop);
    // One second of device time outlasts the explosion, while the looping fuse carries on until it
    // is silenced.
    device.Update(1.0);
    EXPECT_TRUE(effects->IsPlaying(fuse));
    EXPECT_FALSE(effects->IsPlaying(boom));
    effects->SilenceAll();
    EXPECT_FALSE(effects->IsPlaying(fuse));
    world.Step(1.0 / 60);
    EXPECT_EQ(rates.size(), 1u) << "not made again";
}

TEST_F(SoundEffectsTest, TheSwitchOffKeepsEverySoundOut) {
    world.services().Register<AudioDevice>(device);
    SettingsManager::SetSoundOn(store, false);
    // A refused sound returns voice 0, which no playing sound uses.
    for (int i = 0; i < soundCueCount; ++i) EXPECT_EQ(effects->Play(static_cast<SoundCue>(i)), 0u);
    EXPECT_EQ(effects->Loop(SoundCue::Fuse), 0u);
    EXPECT_TRUE(device.requests().empty());
    SettingsManager::SetSoundOn(store, true);
    EXPECT_NE(effects->Play(SoundCue::KeyTap), 0u);
}

}  // namespace
}  // namespace zorbel
