// The player model behind the balance runs: its timings over many seeded
// draws keep the shape they claim (a skewed first letter around 1.2 s, a
// pause of about a fifth of a second per letter, slow above typical above
// fast), and the turns it plans type the word they say they type.
#include "app/bots/PlayerModel.hpp"
#include "app/bots/PlayerVocabulary.hpp"
#include "words/Utf8.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace zorbel {
namespace {

using Pace = PlayerModel::Pace;

constexpr int kDraws = 10000;

double Quantile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

struct Spread {
    double median, p10, p90, mean;
};

template <class Draw>
Spread Sample(Draw draw) {
    std::vector<double> v;
    for (int i = 0; i < kDraws; ++i) v.push_back(draw());
    return {Quantile(v, 0.5), Quantile(v, 0.1), Quantile(v, 0.9),
            std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size())};
}

const PlayerVocabulary& Words() {
    static const PlayerVocabulary words = PlayerVocabulary::Shipped();
    return words;
}

// Plays the keys back the way the keyboard would take them.
std::string Typed(const PlayerModel::Turn& turn) {
    std::vector<std::string> letters;
    for (const auto& k : turn.keys) {
        if (k.kind == PlayerModel::Keystroke::Kind::Letter) letters.push_back(k.letter);
        else if (k.kind == PlayerModel::Keystroke::Kind::Delete && !letters.empty()) letters.pop_back();
    }
    std::string word;
    for (const auto& l : letters) word += l;
    return word;
}

TEST(PlayerModelTest, TypicalFirstLetterIsSkewedAroundASecondAndAFifth) {
    PlayerModel model(Pace::Typical, 11);
    const Spread easy = Sample([&] { return model.ThinkTime(0.0); });
    EXPECT_GT(easy.median, 1.0);
    EXPECT_LT(easy.median, 1.4);
    // A long tail: the slow answers stretch further above the median than the quick ones below it.
    EXPECT_GT(easy.mean, easy.median);
    EXPECT_GT(easy.p90 - easy.median, easy.median - easy.p10);
    EXPECT_LT(easy.p90, 4 * easy.median);
    EXPECT_GT(easy.p10, 0.3);

    // Rare letters take longer, and the whole distribution moves, not only its tail.
    const Spread hard = Sample([&] { return model.ThinkTime(1.0); });
    EXPECT_GT(hard.median, 1.5 * easy.median);
    EXPECT_GT(hard.p10, easy.p10);
}

TEST(PlayerModelTest, TypicalPauseBetweenLettersIsAFifthOfASecond) {
    PlayerModel model(Pace::Typical, 12);
    const Spread key = Sample([&] { return model.KeyPause(); });
    EXPECT_GE(key.median, 0.18);
    EXPECT_LE(key.median, 0.25);
    EXPECT_GT(key.p10, 0.1);
    EXPECT_LT(key.p90, 0.4);
}

TEST(PlayerModelTest, SlowIsSlowerThanTypicalIsSlowerThanFast) {
    std::map<Pace, Spread> think, key, turn;
    for (Pace pace : {Pace::Slow, Pace::Typical, Pace::Fast}) {
        PlayerModel model(pace, 13);
        think[pace] = Sample([&] { return model.ThinkTime(0.3); });
        key[pace] = Sample([&] { return model.KeyPause(); });
        // Whole turns on a common letter: the moment of Enter, which is what the bomb cares about.
        turn[pace] = Sample([&] {
            const PlayerModel::Turn t = model.PlanTurn(U's', Words(), {});
            return t.keys.empty() ? 100.0 : t.keys.back().at;
        });
    }
    for (auto* spreads : {&think, &key, &turn}) {
        auto& s = *spreads;
        EXPECT_GT(s[Pace::Slow].median, s[Pace::Typical].median);
        EXPECT_GT(s[Pace::Typical].median, s[Pace::Fast].median);
        EXPECT_GT(s[Pace::Slow].p90, s[Pace::Typical].p90);
        EXPECT_GT(s[Pace::Typical].p90, s[Pace::Fast].p90);
    }
}

TEST(PlayerModelTest, PlannedTurnsTypeTheirWordAndEndWithEnter) {
    PlayerModel model(Pace::Typical, 14);
    int slips = 0, turns = 0;
    for (int i = 0; i < 2000; ++i) {
        const PlayerModel::Turn t = model.PlanTurn(U"sbtpmc"[i % 6], Words(), {});
        if (t.blank) continue;
        ++turns;
        slips += t.slips;
        ASSERT_FALSE(t.keys.empty());
        EXPECT_EQ(t.keys.back().kind, PlayerModel::Keystroke::Kind::Enter);
        EXPECT_EQ(Typed(t), t.word);
        EXPECT_TRUE(std::is_sorted(t.keys.begin(), t.keys.end(),
                                   [](const auto& a, const auto& b) { return a.at < b.at; }));
        std::size_t pos = 0;
        EXPECT_EQ(utf8::Next(t.word, pos), static_cast<char32_t>(U"sbtpmc"[i % 6]));
    }
    // Slips happen, and deleting back over one always restores the word (checked above).
    EXPECT_GT(slips, 0);
    EXPECT_GT(turns, 1900);
}

TEST(PlayerModelTest, WordsAtHandAreShortEverydayOnesAndNeverAPlayedOne) {
    PlayerModel model(Pace::Typical, 15);
    std::vector<double> lengths;
    std::set<std::string> played = {"sun", "see", "say", "set", "sit", "six", "sea", "son"};
    for (int i = 0; i < kDraws; ++i) {
        const PlayerModel::Turn t = model.PlanTurn(U's', Words(), [&](const std::string& w) { return played.contains(w); });
        ASSERT_FALSE(t.blank);
        EXPECT_FALSE(played.contains(t.word)) << t.word;
        lengths.push_back(static_cast<double>(utf8::Length(t.word)));
    }
    EXPECT_GE(Quantile(lengths, 0.5), 4);
    EXPECT_LE(Quantile(lengths, 0.5), 6);
    EXPECT_LE(Quantile(lengths, 0.9), 8);
}

TEST(PlayerModelTest, AHardLetterLeavesThePlayerWithoutAWordMoreOften) {
    // The shipped list has 1221 words on s, 62 on k, 5 on z and none on x.
    EXPECT_LT(Words().Hardness(U's'), 0.1);
    EXPECT_GT(Words().Hardness(U'z'), Words().Hardness(U'k'));
    EXPECT_GT(Words().Hardness(U'k'), Words().Hardness(U's'));
    EXPECT_EQ(Words().Hardness(U'x'), 1.0);

    std::map<char32_t, int> blanks;
    PlayerModel model(Pace::Typical, 16);
    for (char32_t letter : {U's', U'z', U'x'})
        for (int i = 0; i < kDraws; ++i) blanks[letter] += model.PlanTurn(letter, Words(), {}).blank;
    EXPECT_LT(blanks[U's'], kDraws / 100);
    EXPECT_GT(blanks[U'z'], 5 * std::max(blanks[U's'], 1));
    EXPECT_LT(blanks[U'z'], kDraws / 2);
    EXPECT_EQ(blanks[U'x'], kDraws);
}

TEST(PlayerModelTest, TheSameSeedPlansTheSameTurns) {
    PlayerModel a(Pace::Fast, 99), b(Pace::Fast, 99), c(Pace::Fast, 100);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const auto ta = a.PlanTurn(U'b', Words(), {}), tb = b.PlanTurn(U'b', Words(), {});
        const auto tc = c.PlanTurn(U'b', Words(), {});
        ASSERT_EQ(ta.word, tb.word);
        ASSERT_EQ(ta.keys.size(), tb.keys.size());
        for (std::size_t k = 0; k < ta.keys.size(); ++k) EXPECT_DOUBLE_EQ(ta.keys[k].at, tb.keys[k].at);
        differs = differs || ta.word != tc.word;
    }
    EXPECT_TRUE(differs);
}

TEST(PlayerVocabularyTest, WeightsFavourPlainShortWordsOverTheirForms) {
    // Only "box" forms: the derived ones exist, but the plain word is drawn most.
    const PlayerVocabulary words = PlayerVocabulary::FromText("// test list\nbox\nboxes\nboxed\nboxing\nbrave\n");
    EXPECT_EQ(words.WordCount(), 5u);
    std::map<std::string, int> drawn;
    Rng rng(3);
    for (int i = 0; i < kDraws; ++i) {
        int refused = 0;
        ++drawn[*words.Draw(U'b', rng, {}, 1, refused)];
    }
    EXPECT_GT(drawn["box"], drawn["boxes"]);
    EXPECT_GT(drawn["brave"], drawn["boxing"]);
    EXPECT_GT(drawn["boxing"], 0);

    // Every draw refused: nothing, and each refusal counted.
    int refused = 0;
    EXPECT_FALSE(words.Draw(U'b', rng, [](const std::string&) { return true; }, 7, refused));
    EXPECT_EQ(refused, 7);
    EXPECT_FALSE(words.Draw(U'q', rng, {}, 7, refused));
}

}  // namespace
}  // namespace zorbel
