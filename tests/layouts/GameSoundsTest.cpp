// The game's sounds as they are made and mixed: each one there and soft-edged,
// none much louder than the rest, and the busiest moments of play summed with
// the worst luck in how their waves line up still clear of clipping.
#include "layouts/GameSounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorbel {
namespace {

constexpr int kRate = 48000;
// Short-term loudness and the peak envelope are taken over windows of this many frames (5 ms).
constexpr int kWindow = 240;

const SoundSet& Sounds() {
    static const SoundSet set = GameSounds::Make(kRate);
    return set;
}
const CueSound& Of(SoundCue cue) { return Sounds()[static_cast<std::size_t>(cue)]; }

// The loudest 50 ms of the cue at its level, in dB below full scale.
double ShortTermLoudness(SoundCue cue) {
    const CueSound& c = Of(cue);
    const std::vector<float>& s = c.sound->samples;
    const std::size_t span = 10 * kWindow;
    double loudest = 0;
    for (std::size_t start = 0; start == 0 || start + span <= s.size(); start += kWindow) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(s.size(), start + span); ++i) sum += double(s[i]) * s[i];
        loudest = std::max(loudest, std::sqrt(sum / span));
    }
    return 20 * std::log10(loudest * c.level);
}

struct Start {
    SoundCue cue;
    double at;        // seconds into the moment
    float gain = 1;   // on top of the cue's level, as the game asks for it
};

// Every cue that may start again within its gap, from `from` on for `seconds`, as often as allowed.
std::vector<Start> Shower(SoundCue cue, double from, double seconds) {
    std::vector<Start> out;
    for (double t = from; t < from + seconds; t += Of(cue).minGap) out.push_back({cue, t});
    return out;
}

// The loudest the moment can get whatever the phases of its waves: window by window, the sum of
// each sound's largest sample near that window. A mix that is under 1 here cannot clip.
double WorstPeak(const std::vector<Start>& moment) {
    std::vector<double> bound;
    for (const Start& s : moment) {
        const CueSound& c = Of(s.cue);
        const std::vector<float>& v = c.sound->samples;
        const auto first = static_cast<std::size_t>(s.at * kRate / kWindow);
        const std::size_t windows = v.size() / kWindow + 2;
        if (bound.size() < first + windows + 1) bound.resize(first + windows + 1, 0);
        for (std::size_t w = 0; w < windows; ++w) {
            // The start falls anywhere inside its window, so a window may hold this one's or the next one's samples.
            float peak = 0;
            for (std::size_t i = (w == 0 ? 0 : (w - 1) * kWindow); i < std::min(v.size(), (w + 1) * kWindow); ++i)
                peak = std::max(peak, std::abs(v[i]));
            bound[first + w] += double(peak) * c.level * s.gain;
        }
    }
    return *std::max_element(bound.begin(), bound.end());
}

TEST(GameSoundsTest, EveryCueHasAShortSoundOfItsOwnThatStartsAndEndsQuietly) {
    for (int i = 0; i < soundCueCount; ++i) {
        const auto cue = static_cast<SoundCue>(i);
        SCOPED_TRACE(SoundCueName(cue));
        const CueSound& c = Of(cue);
        ASSERT_NE(c.sound, nullptr);
        EXPECT_EQ(c.sound->name, SoundCueName(cue));
        EXPECT_EQ(c.sound->sampleRate, kRate);
        EXPECT_GT(c.sound->seconds(), 0.03);
        EXPECT_LE(c.sound->seconds(), 2.0);
        EXPECT_GT(c.level, 0);
        EXPECT_LE(c.level, 0.5f) << "nothing near full scale on its own";
        EXPECT_GT(c.minGap, 0) << "no cue may stack up within a frame";
        // The fuse loops: its start follows on from its end (the seam is the synth's to keep smooth).
        if (cue == SoundCue::Fuse) continue;
        const std::vector<float>& v = c.sound->samples;
        EXPECT_LT(std::abs(v.front()), 0.05f) << "a click at the start";
        EXPECT_EQ(v.back(), 0.0f) << "a click at the end";
    }
    EXPECT_EQ(SoundCueName(SoundCue::CountdownGo), std::string("countdownGo"));
}

TEST(GameSoundsTest, NoneStartlesTheExplosionIsTheLoudestAndNotByMuch) {
    const double explosion = ShortTermLoudness(SoundCue::Explosion);
    const double tap = ShortTermLoudness(SoundCue::KeyTap);
    for (int i = 0; i < soundCueCount; ++i) {
        const auto cue = static_cast<SoundCue>(i);
        EXPECT_LE(ShortTermLoudness(cue), explosion + 0.01) << SoundCueName(cue);
    }
    EXPECT_LT(explosion, -12) << "dB below full scale";
    EXPECT_LT(explosion - tap, 15) << "dB between the tap of a key and the bomb going off";
    EXPECT_LT(ShortTermLoudness(SoundCue::Fuse), ShortTermLoudness(SoundCue::BombTick)) << "the fuse is a bed";
}

TEST(GameSoundsTest, TheBusiestMomentsOfPlayNeverClip) {
    using C = SoundCue;
    struct Moment {
        const char* name;
        std::vector<Start> sounds;
    };
    auto with = [](std::vector<Start> a, const std::vector<Start>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Moment> moments = {
        // The player's time runs out at its loudest tick and fuse, keys hammered to the end, the
        // last word's coins still pouring into a chest.
        {"explosion over a tick and coins",
         with(with({{C::Explosion, 0}, {C::BombTick, 0}, {C::Fuse, 0}}, Shower(C::CoinInChest, 0, 1.5)),
              Shower(C::KeyTap, 0, 0.3))},
        // A tournament match won: the blast, then the jingle and the winner's chest taking every coin.
        {"a match won", with({{C::Explosion, 0}, {C::MatchWon, 1.0}, {C::Steal, 1.0}}, Shower(C::CoinInChest, 1.0, 1.0))},
        // A table game lost, and the next-level button tapped as the sting plays.
        {"a game lost", {{C::Explosion, 0}, {C::MatchLost, 1.0}, {C::ButtonTap, 1.0}}},
        // A word in as the bomb is thrown: the next holder's first tick and fuse come with the catch.
        {"a word accepted",
         with(with({{C::WordAccepted, 0}, {C::BombTick, 0.25}, {C::Fuse, 0.25}}, Shower(C::KeyTap, 0, 0.2)),
              Shower(C::CoinInChest, 0.5, 1.0))},
        // A refusal straight after a tick, typing on.
        {"a word refused", with({{C::WordRefused, 0}, {C::BombTick, 0}, {C::Fuse, 0}}, Shower(C::KeyTap, 0, 0.4))},
        // The countdown after CONTINUE, its go over the first tick.
        {"the countdown",
         {{C::ButtonTap, 0}, {C::CountdownBeep, 0}, {C::CountdownBeep, 1}, {C::CountdownBeep, 2}, {C::CountdownGo, 3},
          {C::BombTick, 3}, {C::Fuse, 3}}},
    };
    for (const Moment& m : moments) EXPECT_LT(WorstPeak(m.sounds), 0.95) << m.name;
}

}  // namespace
}  // namespace zorbel
