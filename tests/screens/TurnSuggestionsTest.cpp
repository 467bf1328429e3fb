#include "game/support/GameFixture.hpp"

#include "screens/TurnSuggestions.hpp"
#include "words/Utf8.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gmock/gmock.h>

namespace zorbel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A table of three on the fixture's tiny word files, with the suggestions following the
// level as the level wiring has them, from a service of the shipped word files (the game
// judges the words on the tiny ones; only the suggestions need a real dictionary).
class TurnSuggestionsTest : public GameFixture {
protected:
    void Start() {
        StartLevel({.participants = 3});
        shipped = &world.CreateObject("Shipped").AddComponent<ZorbelDictionary>(shippedStore);
        world.Step(1.0 / 60);
        ASSERT_TRUE(shipped->Loaded());
        suggestions = &world.CreateObject("Suggestions").AddComponent<TurnSuggestions>();
        suggestions->Follow(*controller, shipped);
        suggestions->OnSuggested.Subscribe(suggestions->token(),
                                           [this](const std::string& word, const std::vector<std::string>& near) {
                                               raised.push_back(word);
                                               lastNear = near;
                                           });
        ASSERT_TRUE(RunUntil([this] { return HumanHoldsBomb(); }, 120));
    }
    // The human seat's typing cleared back to the rule's letter.
    void ClearWord() {
        for (int i = 0; i < 20; ++i) AsPlayer(controller->actualPlayer())->PlayerDeletedLetter();
    }
    /// A slip of a list word of the turn's letter: "ant" typed "anqt", which no dictionary holds.
    std::string Slip(const std::string& word) const { return word.substr(0, 2) + "q" + word.substr(2); }

    MemoryStore shippedStore;
    ZorbelDictionary* shipped = nullptr;
    TurnSuggestions* suggestions = nullptr;
    std::vector<std::string> raised;
    std::vector<std::string> lastNear;
};

TEST_F(TurnSuggestionsTest, ATurnWithANonWordEndsWithWordsNearItOfTheTurnsLetter) {
    Start();
    const std::string meant = FreshWord();
    ASSERT_FALSE(meant.empty());
    HumanTypes(Slip(meant));
    world.Step(1.0 / 60);
    EXPECT_THAT(raised, IsEmpty()) << "nothing while the turn goes on: it must not play for the player";
    EXPECT_THAT(suggestions->suggestions(), IsEmpty());
    ClearWord();
    HumanTypes(meant);
    ASSERT_TRUE(RunUntil([this] { return !raised.empty(); }, 5));
    EXPECT_THAT(raised, ElementsAre(Slip(meant)));
    EXPECT_EQ(suggestions->refusedWord(), Slip(meant));
    EXPECT_THAT(lastNear, Contains(meant));
    EXPECT_LE(lastNear.size(), TurnSuggestions::shown);
    for (const std::string& w : lastNear) EXPECT_EQ(static_cast<char32_t>(w[0]), static_cast<char32_t>(meant[0])) << w;
    EXPECT_EQ(suggestions->suggestions(), lastNear);
    EXPECT_FALSE(suggestions->atGameEnd()) << "the game goes on";
}

// "rq" is one delete from the letter "r", which the dictionary holds but no turn takes.
TEST_F(TurnSuggestionsTest, OnlyWordsTheTurnsRulesTakeAreSuggested) {
    Start();
    const char32_t letter = controller->StartingLetter();
    std::string single;
    utf8::Append(single, letter);
    const std::string typed = single + "q";
    ASSERT_THAT(shipped->Suggest(typed, 12, letter), Contains(single)) << "the slip must be one edit from a lone letter";
    HumanTypes(typed);
    ClearWord();
    HumanTypes(FreshWord());
    ASSERT_TRUE(RunUntil([this] { return !raised.empty(); }, 5));
    EXPECT_THAT(lastNear, ::testing::Not(Contains(single)));
    for (const std::string& w : lastNear) EXPECT_GE(utf8::Length(w), 2u) << w;
}

// Refused as too short or as played already: nothing is suggested for those.
TEST_F(TurnSuggestionsTest, OtherRefusalsSuggestNothing) {
    Start();
    std::vector<std::string> refusals;
    Connection heard = controller->OnWordValidation.Subscribe([&](bool valid, const std::string& message) {
        if (!valid) refusals.push_back(message);
    });
    const std::string meant = FreshWord();
    HumanTypes(meant.substr(0, 1));  // too short
    ClearWord();
    const std::string played = controller->GetLastWord();
    if (!played.empty() && played[0] == meant[0]) {
        HumanTypes(played);  // played already
        ClearWord();
    }
    HumanTypes(meant);
    ASSERT_TRUE(RunUntil([this] { return !HumanHoldsBomb(); }, 5));
    world.Advance(0.5);
    ASSERT_FALSE(refusals.empty());
    EXPECT_THAT(refusals, ::testing::Not(Contains(std::string(TurnSuggestions::notAWord))));
    EXPECT_THAT(raised, IsEmpty());
}

// The turn that ends the game, the bomb gone off on a non-word: the finish panel shows it.
TEST_F(TurnSuggestionsTest, ANonWordOnTheLastTurnIsThereAtTheGamesEnd) {
    Start();
    const std::string meant = FreshWord();
    HumanTypes(Slip(meant));
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }, 30));
    ASSERT_THAT(raised, ElementsAre(Slip(meant)));
    EXPECT_TRUE(suggestions->atGameEnd());
    EXPECT_THAT(suggestions->suggestions(), Contains(meant));
}

TEST_F(TurnSuggestionsTest, TheTextListsTheWordsWithAnOrBeforeTheLast) {
    EXPECT_EQ(TurnSuggestions::Text({}, false), "");
    EXPECT_EQ(TurnSuggestions::Text({"ant"}, false), "Did you mean ant?");
    EXPECT_EQ(TurnSuggestions::Text({"ant", "aunt"}, true), "Did you mean ANT or AUNT?");
    EXPECT_EQ(TurnSuggestions::Text({"ant", "aunt", "and"}, false), "Did you mean ant, aunt or and?");
}

}  // namespace
}  // namespace zorbel::testing
