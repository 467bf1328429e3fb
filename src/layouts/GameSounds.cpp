#include "layouts/GameSounds.hpp"

#include "platform/audio/Synth.hpp"

namespace zorbel {
namespace {

using Wave = Synth::Wave;
using Envelope = Synth::Envelope;

// Equal-tempered pitches of the notes the jingles use.
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50, D6 = 1174.66, E6 = 1318.51, A5 = 880.00;
constexpr double G4 = 392.00, Fs4 = 369.99, F4 = 349.23, E4 = 329.63, G3 = 196.00, Bb3 = 233.08, C7 = 2093.00;

// A bell: the note with its octave and twelfth, the higher partials dying first.
void Bell(Synth& s, double hertz, double decay, double level, double at) {
    s.Tone(Wave::Sine, hertz, hertz, {0.003, 0, decay}, level, at);
    s.Tone(Wave::Sine, 2 * hertz, 2 * hertz, {0.002, 0, decay * 0.45}, 0.35 * level, at);
    s.Tone(Wave::Sine, 3 * hertz, 3 * hertz, {0.001, 0, decay * 0.2}, 0.15 * level, at);
}

// A short burst of noise within a band: clicks, crackles and the grit of a blast.
Synth Burst(int rate, double seconds, Envelope envelope, double lowHz, double highHz) {
    Synth s(seconds, rate);
    s.Noise(envelope).HighPass(lowHz).LowPass(highHz);
    return s;
}

// The on-screen key under a fingertip: a dry tick, bright but short.
std::shared_ptr<const Sound> KeyTap(int rate) {
    Synth s(0.05, rate);
    s.Tone(Wave::Sine, 1900, 1500, {0.0005, 0, 0.012}, 0.6);
    s.Add(Burst(rate, 0.05, {0.0005, 0, 0.006}, 1500, 7000), 0.9);
    return s.Make(SoundCueName(SoundCue::KeyTap));
}

// A word that counts: two bell notes a fifth apart, the second a beat later.
std::shared_ptr<const Sound> WordAccepted(int rate) {
    Synth s(0.7, rate);
    Bell(s, A5, 0.18, 0.8, 0);
    Bell(s, E6, 0.25, 1, 0.085);
    return s.Make(SoundCueName(SoundCue::WordAccepted));
}

// A word that does not: two low, muffled buzzes falling a third. A shrug, not an alarm.
std::shared_ptr<const Sound> WordRefused(int rate) {
    Synth s(0.36, rate);
    s.Tone(Wave::Square, Bb3, Bb3, {0.004, 0.07, 0.03}, 1, 0);
    s.Tone(Wave::Square, G3, G3 * 0.97, {0.004, 0.09, 0.05}, 1, 0.14);
    s.LowPass(1400);
    return s.Make(SoundCueName(SoundCue::WordRefused));
}

// The bomb's clockwork: a wooden tick.
std::shared_ptr<const Sound> BombTick(int rate) {
    Synth s(0.06, rate);
    s.Tone(Wave::Sine, 2300, 1900, {0.0003, 0, 0.007}, 1);
    s.Tone(Wave::Sine, 1150, 1100, {0.0005, 0, 0.014}, 0.5);
    s.Add(Burst(rate, 0.02, {0.0002, 0, 0.002}, 1000, 9000), 0.35);
    return s.Make(SoundCueName(SoundCue::BombTick));
}

// The burning fuse: a thin hiss with the odd crackle, a second long and looped without a seam.
std::shared_ptr<const Sound> Fuse(int rate) {
    Synth s(1.2, rate);
    s.Add(Burst(rate, 1.2, {0.0, 10, 1}, 2500, 8000), 1);
    for (double at : {0.07, 0.19, 0.26, 0.41, 0.55, 0.63, 0.78, 0.86, 0.93, 1.02})
        s.Add(Burst(rate, 0.02, {0.0003, 0, 0.003}, 800, 6000), 2.2, at);
    s.Loopable(0.2);
    return s.Make(SoundCueName(SoundCue::Fuse));
}

// The bomb going off: a crack, a thump that drops away, and a roar that darkens as it fades.
std::shared_ptr<const Sound> Explosion(int rate) {
    Synth roar(1.6, rate);
    roar.Noise({0.004, 0.05, 0.3}).LowPass(3500, 160);
    Synth rumble(1.6, rate);
    rumble.Noise({0.01, 0.12, 0.45}).LowPass(180);
    Synth s(1.6, rate);
    s.Add(roar, 1).Add(rumble, 1.6);
    s.Tone(Wave::Sine, 110, 38, {0.003, 0.03, 0.22}, 0.5);
    s.Add(Burst(rate, 0.05, {0.0005, 0, 0.012}, 1500, 9000), 0.45);
    s.HighPass(25);
    return s.Make(SoundCueName(SoundCue::Explosion));
}

// A coin dropping into a chest: a high, inharmonic ting with a second glance off the rim.
std::shared_ptr<const Sound> CoinInChest(int rate) {
    Synth s(0.3, rate);
    s.Tone(Wave::Sine, C7, C7, {0.001, 0, 0.07}, 1);
    s.Tone(Wave::Sine, C7 * 2.76, C7 * 2.76, {0.001, 0, 0.03}, 0.35);
    s.Tone(Wave::Sine, C7 * 1.26, C7 * 1.26, {0.001, 0, 0.06}, 0.6, 0.04);
    return s.Make(SoundCueName(SoundCue::CoinInChest));
}

// The winner's chest drawing the loser's coins over: a rising swoop through a breath of air.
std::shared_ptr<const Sound> Steal(int rate) {
    Synth air(0.9, rate);
    air.Noise({0.3, 0.1, 0.18}).HighPass(300).LowPass(500, 4000);
    Synth s(0.9, rate);
    s.Add(air, 1);
    s.Tone(Wave::Triangle, 330, 990, {0.25, 0.15, 0.15}, 0.35);
    return s.Make(SoundCueName(SoundCue::Steal));
}

// A match won: a bright arpeggio up to the octave, the top note left to ring.
std::shared_ptr<const Sound> MatchWon(int rate) {
    Synth s(1.5, rate);
    const double notes[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i) {
        s.Tone(Wave::Triangle, notes[i], notes[i], {0.004, 0.05, 0.14}, 0.8, 0.11 * i);
        s.Tone(Wave::Sine, 2 * notes[i], 2 * notes[i], {0.004, 0.03, 0.1}, 0.3, 0.11 * i);
    }
    s.Tone(Wave::Triangle, C6, C6, {0.004, 0.25, 0.35}, 1, 0.33);
    s.Tone(Wave::Sine, 2 * C6, 2 * C6, {0.004, 0.1, 0.3}, 0.3, 0.33);
    s.Tone(Wave::Sine, C7, C7, {0.002, 0, 0.2}, 0.15, 0.33);
    s.LowPass(7000);
    return s.Make(SoundCueName(SoundCue::MatchWon));
}

// A match lost: four muted notes sliding down, the last one drooping. Sorry, not scolding.
std::shared_ptr<const Sound> MatchLost(int rate) {
    Synth s(1.8, rate);
    const double notes[] = {G4, Fs4, F4};
    for (int i = 0; i < 3; ++i) s.Tone(Wave::Square, notes[i], notes[i], {0.025, 0.14, 0.07}, 0.8, 0.3 * i);
    s.Tone(Wave::Square, E4, E4 * 0.93, {0.025, 0.45, 0.25}, 0.9, 0.9);
    s.LowPass(1100);
    return s.Make(SoundCueName(SoundCue::MatchLost));
}

// A button on the screens: a soft, round pop.
std::shared_ptr<const Sound> ButtonTap(int rate) {
    Synth s(0.09, rate);
    s.Tone(Wave::Sine, 900, 420, {0.001, 0, 0.024}, 1);
    s.Add(Burst(rate, 0.02, {0.0003, 0, 0.002}, 800, 5000), 0.25);
    return s.Make(SoundCueName(SoundCue::ButtonTap));
}

// The 3, 2, 1 before a match, and the higher, longer note as the bomb comes out.
std::shared_ptr<const Sound> Beep(int rate, SoundCue cue, double hertz, double hold) {
    Synth s(hold + 0.25, rate);
    s.Tone(Wave::Sine, hertz, hertz, {0.003, hold, 0.04}, 1);
    s.Tone(Wave::Sine, 2 * hertz, 2 * hertz, {0.003, hold * 0.5, 0.03}, 0.2);
    return s.Make(SoundCueName(cue));
}

}  // namespace

SoundSet GameSounds::Make(int rate) {
    // Each sound is made to a peak of 1; the levels here set the mix. The gaps keep a cue from
    // piling up on itself: the bot and the terminal type a whole word in one frame, and coins
    // land in showers; a cue asked for twice within its gap is heard once.
    SoundSet set;
    auto put = [&set](SoundCue cue, std::shared_ptr<const Sound> sound, float level, double minGap) {
        set[static_cast<std::size_t>(cue)] = CueSound{std::move(sound), level, minGap};
    };
    put(SoundCue::KeyTap, KeyTap(rate), 0.2f, 0.03);
    put(SoundCue::WordAccepted, WordAccepted(rate), 0.21f, 0.1);
    put(SoundCue::WordRefused, WordRefused(rate), 0.1f, 0.1);
    put(SoundCue::BombTick, BombTick(rate), 0.15f, 0.08);
    put(SoundCue::Fuse, Fuse(rate), 0.06f, 0.1);
    put(SoundCue::Explosion, Explosion(rate), 0.36f, 0.1);
    put(SoundCue::CoinInChest, CoinInChest(rate), 0.11f, 0.045);
    put(SoundCue::Steal, Steal(rate), 0.2f, 0.1);
    put(SoundCue::MatchWon, MatchWon(rate), 0.24f, 0.1);
    put(SoundCue::MatchLost, MatchLost(rate), 0.12f, 0.1);
    put(SoundCue::ButtonTap, ButtonTap(rate), 0.16f, 0.05);
    put(SoundCue::CountdownBeep, Beep(rate, SoundCue::CountdownBeep, G5, 0.09), 0.12f, 0.1);
    put(SoundCue::CountdownGo, Beep(rate, SoundCue::CountdownGo, D6, 0.2), 0.13f, 0.1);
    return set;
}

}  // namespace zorbel
