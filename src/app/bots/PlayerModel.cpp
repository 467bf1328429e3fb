/*
 * Simulates a person's turn: thinking, recalling a word, typing it with slips and corrections,
 * then pressing Enter. PlanTurn works the whole turn out ahead as keystrokes timed from its start
 * and taps nothing itself. Chances and pauses are drawn from rng_, so one draw more or fewer
 * changes what a seed gives from there on.
 */
#include "app/bots/PlayerModel.hpp"

#include "app/bots/PlayerVocabulary.hpp"
#include "words/Utf8.hpp"

#include <cmath>
#include <numbers>

namespace zorbel {
namespace {

// Keys beside each key on a phone's QWERTY layout, where a thumb slips to.
constexpr std::string_view kNeighbours[26] = {
    "qwsz", "vghn", "xdfv", "serfcx", "wsdr", "drtgvc", "ftyhbv", "gyujnb", "ujko", "huikmn", "jiolm", "kop", "njk",
    "bhjm", "iklp", "ol",   "wa",     "edft", "awedxz", "rfgy", "yhji",   "cfgb",   "qase", "zsdc", "tghu", "asx"};

// How many letters go by before the player sees the slip: most see it at once.
int NoticeAfter(Rng& rng) {
    // Gives 0 in 55% of slips, 1 in 30% and 2 in 15%.
    const double r = rng.NextDouble();
    return r < 0.55 ? 0 : r < 0.85 ? 1 : 2;
}

}  // namespace

// The numbers match the members of Settings by position, so a change to their order there must be
// made in all three rows.
PlayerModel::Settings PlayerModel::For(Pace pace) {
    switch (pace) {
    case Pace::Slow: return {1.9, 0.5, 1.5, 0.32, 0.15, 0.05, 0.6, 0.5};
    case Pace::Fast: return {0.8, 0.4, 1.0, 0.15, 0.12, 0.025, 0.3, 0.5};
    case Pace::Typical: break;
    }
    return {1.2, 0.45, 1.2, 0.215, 0.12, 0.035, 0.45, 0.5};
}

std::optional<PlayerModel::Pace> PlayerModel::Parse(std::string_view name) {
    if (name == "slow") return Pace::Slow;
    if (name == "typical") return Pace::Typical;
    if (name == "fast") return Pace::Fast;
    return std::nullopt;
}

std::string_view PlayerModel::Name(Pace pace) {
    switch (pace) {
    case Pace::Slow: return "slow";
    case Pace::Fast: return "fast";
    case Pace::Typical: break;
    }
    return "typical";
}

double PlayerModel::LogNormal(double median, double spread) {
    // Box-Muller by hand: the library's normal distribution may differ between
    // standard libraries, and a seed must replay the same turns everywhere.
    const double u1 = 1.0 - rng_.NextDouble();
    const double u2 = rng_.NextDouble();
    // u1 is 1 minus the draw so that a draw of 0 gives log(1) and not log(0), which is infinite.
    const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    // z = 0 gives the median itself; with a spread of 0.5, z = 1 gives about 1.65 times the
    // median.
    return median * std::exp(spread * z);
}

double PlayerModel::ThinkTime(double hardness) {
    return LogNormal(settings_.thinkMedian * (1.0 + settings_.hardLetterSlowdown * hardness), settings_.thinkSpread);
}

double PlayerModel::KeyPause() { return LogNormal(settings_.keyMedian, settings_.keySpread); }

std::string PlayerModel::Slip(char32_t letter) {
    // Only a to z have a row of neighbours; the test keeps other letters from indexing outside the
    // table.
    if (letter < U'a' || letter > U'z') return "z";
    const std::string_view row = kNeighbours[letter - U'a'];
    return std::string(1, row[static_cast<std::size_t>(rng_.Next(0, static_cast<int>(row.size())))]);
}

PlayerModel::Turn PlayerModel::PlanTurn(char32_t letter, const PlayerVocabulary& words,
                                        const std::function<bool(const std::string&)>& played) {
    Turn turn;
    const double hardness = words.Hardness(letter);
    // Squaring makes blanks fall off quickly on easier letters: hardness 0.5 blanks a quarter as
    // often as hardness 1.
    if (rng_.NextDouble() < settings_.blankChance * hardness * hardness) {
        turn.blank = true;
        return turn;
    }
    double t = ThinkTime(hardness);
    int refused = 0;
    const std::optional<std::string> word = words.Draw(letter, rng_, played, 12, refused);
    // Each refused word adds a share of one further thinking time, which is drawn even when none
    // was refused.
    t += refused * settings_.recallShare * ThinkTime(hardness);
    if (!word) {
        turn.blank = true;
        return turn;
    }
    turn.word = *word;
    std::vector<std::string> letters;
    for (std::size_t pos = 0; pos < word->size();) {
        const std::size_t start = pos;
        utf8::Next(*word, pos);
        letters.push_back(word->substr(start, pos - start));
    }
    // Stamps the key with the current t, so t has to be moved on before each call.
    auto press = [&](Keystroke::Kind kind, std::string key = {}) { turn.keys.push_back({t, kind, std::move(key)}); };
    press(Keystroke::Kind::Letter, letters[0]);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        t += KeyPause();
        if (rng_.NextDouble() >= settings_.typoChance) {
            press(Keystroke::Kind::Letter, letters[i]);
            continue;
        }
        // A slip: the wrong key, maybe a letter or two more, a moment to see it, then back over it.
        ++turn.slips;
        std::size_t p = 0;
        press(Keystroke::Kind::Letter, Slip(utf8::Next(letters[i], p)));
        // Typing ahead cannot pass the end of the word: on the last letter the cap is 0.
        const std::size_t more = std::min<std::size_t>(NoticeAfter(rng_), letters.size() - 1 - i);
        for (std::size_t k = 1; k <= more; ++k) {
            t += KeyPause();
            press(Keystroke::Kind::Letter, letters[i + k]);
        }
        t += LogNormal(0.35, 0.3);
        // Runs more + 1 times, to delete the letters typed ahead and the wrong key itself.
        for (std::size_t k = 0; k <= more; ++k) {
            t += 0.6 * KeyPause();
            press(Keystroke::Kind::Delete);
        }
        t += KeyPause();
        // Only the slipped letter is put back here; those typed ahead come round again in the
        // outer loop and may slip too. For "word" with a slip on o and one letter more: w, p, r,
        // Delete, Delete, o, then r and d.
        press(Keystroke::Kind::Letter, letters[i]);
    }
    // A glance at the word before Enter.
    t += 1.3 * KeyPause();
    press(Keystroke::Kind::Enter);
    return turn;
}

}  // namespace zorbel
