/*
 * Checks the software mixer by pulling blocks of frames from it and comparing them with waves
 * computed here, then checks the silent device that drives such a mixer from game time. A sound is
 * started as a voice, each block moves the voices on and adds them up, and the master gain and a
 * clamp are applied to the sum. Output is interleaved stereo, so frame i has its left sample at 2i
 * and its right one at 2i + 1. The device also keeps a bounded log of the requests made to it,
 * each stamped with its own clock.
 */
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zorbel {
namespace {

std::vector<float> Mix(Mixer& mixer, int frames) {
    // The buffer starts at 99, far outside the valid range, so a sample the mixer leaves unwritten
    // fails the comparisons, silence included.
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

// Wraps raw samples without checking them, so tests can also build sounds the mixer must refuse.
// Two channels are interleaved as left, right.
std::shared_ptr<const Sound> Samples(std::vector<float> samples, int channels = 1, int rate = 48000) {
    auto s = std::make_shared<Sound>();
    s->samples = std::move(samples);
    s->channels = channels;
    s->sampleRate = rate;
    return s;
}

// The reference wave at 48000 frames a second, with the frame counted from the start of the voice.
float Sine(float hertz, int frame) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * hertz * frame / 48000.0));
}

TEST(MixerTest, AToneComesOutAtItsGainOnBothSidesAndEndsWithItsSound) {
    Mixer mixer;
    const auto tone = Sound::Tone(440, 0.01);
    // 0.01 s at 48000 frames a second is 480 frames, so the block of 600 below runs 120 frames
    // past the end.
    ASSERT_EQ(tone->frames(), 480);
    const Mixer::VoiceId voice = mixer.Play(tone, 0.5f);
    // Voice 0 is what Play returns when it refuses a sound, so a real voice never has it.
    ASSERT_NE(voice, 0u);
    const std::vector<float> out = Mix(mixer, 600);
    for (int i = 0; i < 480; ++i) {
        ASSERT_NEAR(out[2 * i], 0.5f * Sine(440, i), 1e-6f) << i;
        ASSERT_EQ(out[2 * i + 1], out[2 * i]) << i;
    }
    for (int i = 480; i < 600; ++i) ASSERT_EQ(out[2 * i], 0.0f) << i;
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.playingCount(), 0);
    // Silent frames count too: the total follows the frames asked for, not the length of the
    // sound.
    EXPECT_EQ(mixer.framesMixed(), 600u);
}

TEST(MixerTest, VoicesAddUpUntilStoppedAndTheSumIsClamped) {
    Mixer mixer;
    const Mixer::VoiceId a = mixer.Play(Sound::Tone(440, 1), 0.5f);
    const Mixer::VoiceId b = mixer.Play(Sound::Tone(660, 1), 0.25f);
    std::vector<float> out = Mix(mixer, 100);
    for (int i = 0; i < 100; ++i) ASSERT_NEAR(out[2 * i], 0.5f * Sine(440, i) + 0.25f * Sine(660, i), 1e-6f);
    mixer.Stop(a);
    // Stopping a voice that is already gone must change nothing, above all not the other voice.
    mixer.Stop(a);
    out = Mix(mixer, 100);
    // The remaining voice carries on at frame 100, where the previous block left it.
    for (int i = 0; i < 100; ++i) ASSERT_NEAR(out[2 * i], 0.25f * Sine(660, 100 + i), 1e-6f);
    mixer.SetGain(b, 1);
    mixer.SetMasterGain(0.5f);
    out = Mix(mixer, 1);
    // Both gains apply from the very next frame without a ramp: 1 times 0.5, at frame 200 after
    // two blocks of 100.
    EXPECT_NEAR(out[0], 0.5f * Sine(660, 200), 1e-6f);
    mixer.SetMasterGain(0);
    out = Mix(mixer, 10);
    for (float v : out) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(b));  // muted, not stopped

    // Two loud voices: the sum stays within the range a sound card takes.
    mixer.SetMasterGain(1);
    // Voice b is muted but still playing, so it has to go before the exact sums below. Each new
    // sound is a single stereo frame: 0.8 + 0.8 = 1.6 is cut to 1, and the second frame is silent.
    mixer.StopAll();
    mixer.Play(Samples({0.8f, -0.8f}, 2));
    mixer.Play(Samples({0.8f, -0.8f}, 2));
    out = Mix(mixer, 2);
    EXPECT_EQ(out[0], 1.0f);   // left
    EXPECT_EQ(out[1], -1.0f);  // right
    EXPECT_EQ(out[2], 0.0f);
}

TEST(MixerTest, ASoundMadeAtAnotherRatePlaysAtItsOwnPitchAndLoopsRoundItsEnd) {
    Mixer mixer;
    // Half the mixer's rate moves the voice half a source sample per output frame, with the values
    // in between interpolated.
    mixer.Play(Samples({0, 1, 0, -1}, 1, 24000));
    std::vector<float> out = Mix(mixer, 9);
    // Frame 7 is at source position 3.5, past the last sample with nothing to blend towards, so -1
    // is held. At frame 8 the sound is over.
    const float expected[] = {0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -1, 0};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(out[2 * i], expected[i]) << i;

    const Mixer::VoiceId loop = mixer.Play(Samples({0, 1, 0, -1}, 1, 24000), 1, true);
    out = Mix(mixer, 10);
    // The same position 3.5 now blends the last sample with the first: halfway from -1 to 0 is
    // -0.5, and frame 8 starts again at 0. The earlier voice has ended and adds nothing.
    const float looped[] = {0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -0.5f, 0, 0.5f};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * i], looped[i]) << i;
    EXPECT_TRUE(mixer.IsPlaying(loop));
}

TEST(MixerTest, RefusesSoundsItCannotPlayAndGivesTheOldestVoiceWayWhenFull) {
    // Room for two voices only, so that the third Play below finds the mixer full.
    Mixer mixer(48000, 2);
    EXPECT_EQ(mixer.Play(nullptr), 0u);
    EXPECT_EQ(mixer.Play(Samples({})), 0u);
    // Three channels are refused here, a rate of zero on the next line.
    EXPECT_EQ(mixer.Play(Samples({0, 0, 0}, 3)), 0u);
    EXPECT_EQ(mixer.Play(Samples({0}, 1, 0)), 0u);
    const auto tone = Sound::Tone(440, 1);
    // Declarators in one declaration are initialised from left to right, so the voices start in
    // the order of their names.
    const Mixer::VoiceId first = mixer.Play(tone), second = mixer.Play(tone), third = mixer.Play(tone);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(second));
    EXPECT_TRUE(mixer.IsPlaying(third));
    EXPECT_EQ(mixer.playingCount(), 2);
}

TEST(MixerTest, ThePeakIsTheSumBeforeTheClampAndALoopOutlivesTheOneShotsWhenFull) {
    Mixer mixer(48000, 2);
    // The first frames add up to 0.7 + 0.6 = 1.3, which goes out as 1 while the peak keeps the
    // full sum.
    mixer.Play(Samples({0.7f, 0.2f}));
    mixer.Play(Samples({0.6f, -0.9f}));
    std::vector<float> out = Mix(mixer, 2);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(mixer.peak(), 1.3f) << "over 1: the card was sent a clipped wave";
    // Without the reset the earlier 1.3 would remain the highest value and hide the 0.4 that
    // follows.
    mixer.ResetPeak();
    mixer.SetMasterGain(0.5f);
    mixer.Play(Samples({0.8f}));
    Mix(mixer, 1);
    EXPECT_FLOAT_EQ(mixer.peak(), 0.4f) << "after the master gain";

    // The fuse started first and loops; the one-shots started after it give way to each other.
    Mixer full(48000, 2);
    // Though it is the oldest voice, the loop is passed over when b needs a place, and a goes
    // instead.
    const Mixer::VoiceId fuse = full.Play(Sound::Tone(100, 1), 1, true);
    const Mixer::VoiceId a = full.Play(Sound::Tone(440, 1));
    const Mixer::VoiceId b = full.Play(Sound::Tone(440, 1));
    EXPECT_TRUE(full.IsPlaying(fuse));
    EXPECT_FALSE(full.IsPlaying(a));
    EXPECT_TRUE(full.IsPlaying(b));
    // Only loops left: the oldest of them gives way.
    Mixer loops(48000, 2);
    const Mixer::VoiceId first = loops.Play(Sound::Tone(100, 1), 1, true);
    loops.Play(Sound::Tone(100, 1), 1, true);
    loops.Play(Sound::Tone(100, 1), 1, true);
    EXPECT_FALSE(loops.IsPlaying(first));
    EXPECT_EQ(loops.playingCount(), 2);
}

TEST(NullAudioDeviceTest, RecordsWhatItWasAskedAtItsOwnTimeAndKeepsOnlyTheLatest) {
    NullAudioDevice device;
    // A copy of the generated tone, made so that it can be given the name the log is checked for.
    auto beep = std::make_shared<Sound>(*Sound::Tone(440, 0.1));
    beep->name = "beep";
    // Moves the device's clock to 0.5 s before the first request, so the recorded times are told
    // apart from zero.
    device.Update(0.5);
    const Mixer::VoiceId once = device.Play(beep, 0.25f);
    const Mixer::VoiceId loop = device.Play(beep, 0.5f, true);
    EXPECT_EQ(device.Play(nullptr), 0u);
    device.Update(0.25);
    EXPECT_TRUE(device.IsPlaying(loop));
    EXPECT_FALSE(device.IsPlaying(once)) << "ended with its sound";
    device.Stop(loop);
    device.StopAll();
    EXPECT_FALSE(device.IsPlaying(loop));

    using Kind = AudioRequest::Kind;
    const std::deque<AudioRequest>& asked = device.requests();
    // Two plays, the refused play, the stop and the stop-all. Asking whether a voice is playing
    // leaves no record.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0].kind, Kind::Play);
    EXPECT_EQ(asked[0].sound, "beep");
    EXPECT_FLOAT_EQ(asked[0].gain, 0.25f);
    EXPECT_FALSE(asked[0].loop);
    EXPECT_EQ(asked[0].voice, once);
    EXPECT_DOUBLE_EQ(asked[0].at, 0.5);
    EXPECT_TRUE(asked[1].loop);
    EXPECT_EQ(asked[2].voice, 0u) << "nothing to play";
    EXPECT_EQ(asked[3].kind, Kind::Stop);
    EXPECT_EQ(asked[3].voice, loop);
    EXPECT_DOUBLE_EQ(asked[3].at, 0.75);
    EXPECT_EQ(asked[4].kind, Kind::StopAll);

    // A full log's worth of stops pushes out the earlier entries, so the front is no longer a
    // Play. The stops are recorded even though nothing is playing.
    for (std::size_t i = 0; i < NullAudioDevice::kRecordLength; ++i) device.Stop(1);
    EXPECT_EQ(device.requests().size(), NullAudioDevice::kRecordLength);
    EXPECT_EQ(device.requests().front().kind, Kind::Stop);
}

TEST(NullAudioDeviceTest, MovesTheVoicesOnAtTheGamesPaceUnlessPaused) {
    NullAudioDevice device;
    const Mixer::VoiceId voice = device.mixer().Play(Sound::Tone(440, 0.05));  // 2400 frames
    device.Update(1.0 / 60);
    device.Update(1.0 / 60);
    // A sixtieth of a second is 800 frames, so two updates leave 800 of the tone's 2400 to play.
    EXPECT_EQ(device.mixer().framesMixed(), 1600u);
    device.SetPaused(true);
    // A whole second would be far more than the tone has left, so the voice survives only if
    // pausing holds the mixer back.
    device.Update(1.0);
    EXPECT_TRUE(device.mixer().IsPlaying(voice));
    device.SetPaused(false);
    device.Update(1.0 / 60);
    EXPECT_FALSE(device.mixer().IsPlaying(voice));

    // Frames owed by one short step are mixed with the next.
    NullAudioDevice slow(1024);
    // At 1024 frames a second each step of 1/2048 s owes exactly half a frame. Powers of two keep
    // the sum exact, so the second step completes one frame.
    slow.mixer().Play(Sound::Tone(1, 1, 1, 1024));
    slow.Update(1.0 / 2048);
    EXPECT_EQ(slow.mixer().framesMixed(), 0u);
    slow.Update(1.0 / 2048);
    EXPECT_EQ(slow.mixer().framesMixed(), 1u);
}

}  // namespace
}  // namespace zorbel
