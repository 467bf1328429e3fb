#include "platform/backends/sdl/SdlAudioDevice.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace zorbel {
namespace {

// SDL's disk driver plays into a file, as fast as it is read when told to wait
// 0 ms between buffers, so the test hears exactly what a card would be sent.
TEST(SdlAudioDeviceTest, ATonePlayedOnTheDeviceReachesItSampleForSample) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zorbel-sdl-audio-test.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::string error;
    {
        auto device = SdlAudioDevice::Open(error);
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
        if (!device) GTEST_SKIP() << "SDL's disk audio driver is not available: " << error;
        EXPECT_STREQ(device->name(), "disk");
        const auto tone = Sound::Tone(440, 0.05, 1, device->mixer().sampleRate());
        device->mixer().Play(tone, 0.5f);
        // The driver's thread plays on its own; wait (at most a few seconds) until the tone
        // and some silence after it have gone out.
        const std::uint64_t wanted = device->mixer().framesMixed() + tone->frames() + 2048;
        for (int i = 0; i < 5000 && device->mixer().framesMixed() < wanted; ++i) SDL_Delay(1);
        ASSERT_GE(device->mixer().framesMixed(), wanted);
        EXPECT_EQ(device->mixer().playingCount(), 0);
    }
    std::vector<float> played(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(played.data()), static_cast<std::streamsize>(played.size() * sizeof(float)));
    std::filesystem::remove(file);
    // The device may have sent a buffer of silence before the tone was started; the tone
    // begins on the frame before its first sample that is not 0 (a sine starts at 0).
    std::size_t onset = 0;
    while (onset < played.size() / 2 && played[2 * onset] == 0) ++onset;
    onset = onset > 0 ? onset - 1 : 0;
    ASSERT_GE(played.size(), 2 * (onset + 2400));
    for (int i = 0; i < 2400; ++i) {
        const float expected = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / 48000.0));
        ASSERT_NEAR(played[2 * (onset + i)], expected, 1e-6f) << i;
        ASSERT_NEAR(played[2 * (onset + i) + 1], expected, 1e-6f) << i;
    }
    for (std::size_t i = 2 * (onset + 2400); i < played.size(); ++i) ASSERT_EQ(played[i], 0.0f) << i;
}

TEST(SdlAudioDeviceTest, WithoutADriverTheGamePlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_EQ(SdlAudioDevice::Open(error), nullptr);
    EXPECT_FALSE(error.empty());
    auto device = SdlAudioDevice::OpenOrNull();
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(device->name(), "null");
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace zorbel
