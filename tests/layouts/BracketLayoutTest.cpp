// The tournament screens and the finish panel of the shipped main scene as the window draws them:
// a 16-player bracket, with the real font's widths, fits the reference
// canvas with nothing on top of anything else.
#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelTournament.hpp"
#include "game/PlayerDetails.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/text/GameFonts.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/Text.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/LookingForOpponentsRow.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/UIManager.hpp"
#include "words/ZorbelDictionary.hpp"
#include "words/WordListTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// A rectangle on the canvas, in reference units from the play area's lower-left corner.
Rect OnCanvas(const Transform& t, const Rect& local) {
    const Transform* canvas = &t;
    while (canvas->parent()) canvas = canvas->parent();
    const glm::vec3 origin = canvas->position() - glm::vec3(540, 960, 0);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 c : {local.min(), local.max(), glm::vec2(local.x, local.y + local.height),
                        glm::vec2(local.x + local.width, local.y)}) {
        const glm::vec2 p(t.TransformPoint(glm::vec3(c, 0)) - origin);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect OnCanvas(const RectTransform& r) { return OnCanvas(r.transform(), r.rect()); }
Rect OnCanvas(const Text& t) { return OnCanvas(t.transform(), t.bounds()); }

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + "×" +
           std::to_string(r.height);
}

// The part of a flag image that shows the flag: its cell in the atlas has a clear margin.
Rect Shown(const Image& flag) {
    static const SpriteAtlas atlas = SpriteAtlas::Flags();
    const Rect cell = OnCanvas(*flag.GetComponent<RectTransform>());
    const auto picture = atlas.Find(flag.sprite());
    if (!picture) return cell;
    glm::ivec2 lo(picture->width, picture->height), hi(-1);
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(picture->y + y) * atlas.width() + picture->x + x) * 4;
            if (atlas.pixels()[at + 3] < 128) continue;
            lo = glm::min(lo, glm::ivec2(x, y));
            hi = glm::max(hi, glm::ivec2(x + 1, y + 1));
        }
    if (hi.x < 0) return Rect{cell.center().x, cell.center().y, 0, 0};
    const glm::vec2 k = cell.size() / glm::vec2(picture->width, picture->height);
    // Atlas rows run down from the top; the canvas' y runs up.
    return Rect{cell.x + lo.x * k.x, cell.y + (picture->height - hi.y) * k.y, (hi.x - lo.x) * k.x, (hi.y - lo.y) * k.y};
}

class BracketLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { Files::SetDataPath(folder.path()); }
    void TearDown() override { Files::SetDataPath({}); }

    // The shipped game at its 16-player tournament, up to the moment its search has every row.
    void BootTournamentOf16() {
        store.SetInt(LevelLoader::currentLevelPPKey, 7);
        world.UseStore(store);
        Random::InitState(7);  // the same opponents every run
        world.scenes().SetBuildList(layout.BuildList());
        world.scenes().LoadScene(0);
        ASSERT_TRUE(RunUntil([this] { return tournament() && screen(); }, 3));
        ASSERT_EQ(tournament()->startingPlayers().size(), 16u);
        ASSERT_TRUE(RunUntil([this] { return Rows().size() == 16 && screen()->label->text() != "Looking for players..."; }, 6));
        world.Advance(0.4);  // the last row grown in; the search stays up 1.5 s more
    }
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (condition()) return true;
            world.Step(1.0 / 60);
        }
        return condition();
    }
    ZorbelTournament* tournament() const {
        auto* references = world.FindObjectOfType<SetLevelReferences>();
        Zorbel* controller = references ? references->controller() : nullptr;
        return controller ? controller->currentTournament() : nullptr;
    }
    LookingForOpponents* screen() const {
        auto* ui = world.FindObjectOfType<UIManager>();
        return ui ? ui->lookingForOpponents.get() : nullptr;
    }
    std::vector<LookingForOpponentsRow*> Rows() const {
        std::vector<LookingForOpponentsRow*> rows;
        if (!screen() || !screen()->rowHolder) return rows;
        for (Transform* child : screen()->rowHolder->children())
            if (!child->gameObject().destroyQueued())
                if (auto* row = child->gameObject().GetComponent<LookingForOpponentsRow>()) rows.push_back(row);
        return rows;
    }

    // Every row inside the play area, below the caption, above whatever is below the list, clear of
    // the next, and each row's texts inside its card and clear of one another.
    void ExpectLaidOut(const Rect* below) {
        const Rect playArea{0, 0, 1080, 1920};
        const Rect caption = OnCanvas(*screen()->label);
        EXPECT_TRUE(Inside(caption, playArea)) << Describe(caption);
        // The board behind caption and rows.
        const Rect board = OnCanvas(*screen()->rowHolder->parent()->gameObject().GetComponent<RectTransform>());
        EXPECT_TRUE(Inside(board, playArea)) << Describe(board);
        if (below) { EXPECT_FALSE(Overlap(board, *below)) << Describe(board) << " under it " << Describe(*below); }
        const std::vector<LookingForOpponentsRow*> rows = Rows();
        ASSERT_EQ(rows.size(), 16u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1) + " " + rows[i]->nameLabel->text());
            const Rect card = OnCanvas(*rows[i]->GetComponent<RectTransform>());
            EXPECT_TRUE(Inside(card, playArea)) << Describe(card);
            EXPECT_GE(card.height, 70) << "too thin for a flag 96 wide";
            if (rows[i]->flag && rows[i]->flag->gameObject().activeInHierarchy()) {
                EXPECT_NEAR(Shown(*rows[i]->flag).width, 96, 4) << "the flag itself, not its cell";
            }
            EXPECT_FALSE(Overlap(card, caption)) << Describe(card) << " caption " << Describe(caption);
            if (below) { EXPECT_FALSE(Overlap(card, *below)) << Describe(card) << " under it " << Describe(*below); }
            if (i + 1 < rows.size()) {
                const Rect next = OnCanvas(*rows[i + 1]->GetComponent<RectTransform>());
                EXPECT_FALSE(Overlap(card, next));
                EXPECT_GT(card.y, next.y) << "rows stand in the order they were made";
            }
            std::vector<std::pair<const char*, Rect>> parts;
            for (const Text* t : {rows[i]->rankLabel.get(), rows[i]->nameLabel.get(), rows[i]->score.get()})
                if (t && t->gameObject().activeInHierarchy() && !t->parsedText().empty())
                    parts.emplace_back(t->gameObject().name().c_str(), OnCanvas(*t));
            if (rows[i]->flag && rows[i]->flag->gameObject().activeInHierarchy())
                parts.emplace_back("flag", Shown(*rows[i]->flag));
            for (std::size_t a = 0; a < parts.size(); ++a) {
                EXPECT_TRUE(Inside(parts[a].second, card)) << parts[a].first << " " << Describe(parts[a].second);
                for (std::size_t b = a + 1; b < parts.size(); ++b)
                    EXPECT_FALSE(Overlap(parts[a].second, parts[b].second)) << parts[a].first << " and " << parts[b].first;
            }
        }
    }

    // The finish panel after a lost and then a won game, `check` run on it each time once the
    // finish menu's count and its buttons have come up.
    void AtEachEnd(const std::function<void(bool won, GameObject& panel)>& check) {
        auto* ui = world.FindObjectOfType<UIManager>();
        ASSERT_NE(ui, nullptr);
        for (bool won : {false, true}) {
            SCOPED_TRACE(won ? "won" : "lost");
            ui->ShowPanel(UIManager::Panel::InGame);
            world.Step(1.0 / 60);
            ScoreManager::AddScore(1234);
            ScoreManager::SetLevelWon(won);
            ui->ShowPanel(UIManager::Panel::Finish);
            world.Advance(1.5);
            check(won, *ui->finishGameContainer);
        }
    }
    // Each part inside the play area and clear of every other; the speech bubble is one of them,
    // as after a game it can stay up with the last word in it.
    static void ExpectApart(std::vector<std::pair<const char*, Rect>> parts, const GameObject& panel) {
        const Transform* canvas = &panel.transform();
        while (canvas->parent()) canvas = canvas->parent();
        const Transform* bubble = canvas->Find("SpeechBubble/Container");
        ASSERT_NE(bubble, nullptr);
        parts.emplace_back("SpeechBubble/Container", OnCanvas(*bubble->gameObject().GetComponent<RectTransform>()));
        for (std::size_t a = 0; a < parts.size(); ++a) {
            EXPECT_TRUE(Inside(parts[a].second, Rect{0, 0, 1080, 1920})) << parts[a].first << " " << Describe(parts[a].second);
            for (std::size_t b = a + 1; b < parts.size(); ++b)
                EXPECT_FALSE(Overlap(parts[a].second, parts[b].second)) << parts[a].first << " and " << parts[b].first;
        }
    }

    GameFonts fonts;
    LogCapture log;
    testing::TempFolder folder;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    MemoryStore store;
    World world;
};

TEST_F(BracketLayoutTest, SixteenRowsOfTheSearchFitUnderTheCaption) {
    BootTournamentOf16();
    ExpectLaidOut(nullptr);
    // The screen dims all of the play area, whatever the window shows beside it.
    const Rect bg = OnCanvas(*screen()->bg->GetComponent<RectTransform>());
    EXPECT_TRUE(Inside(Rect{0, 0, 1080, 1920}, bg)) << Describe(bg);
    EXPECT_LT(screen()->bg->color().a, 0.95f) << "the table shows through";
}

TEST_F(BracketLayoutTest, SixteenRowsOfResultsFitBetweenTheCaptionAndTheContinueButton) {
    BootTournamentOf16();
    // Results with the longest names a name table may hold, scores of three digits, and half out.
    const auto& players = tournament()->startingPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i]->isAi) players[i]->name = i % 2 ? "Maximiliana Bartholomew" : "WWWWWWWWWWWWWWWW";
        players[i]->currentScore = 100 + static_cast<int>(i) * 53;
        players[i]->stillInGame = i < 8;
        players[i]->lostThisRound = i >= 8;
    }
    screen()->ShowRound(*tournament(), [] {});
    ASSERT_TRUE(RunUntil([this] { return screen()->IsWaitingForContinue(); }, 3));
    world.Advance(1.0);  // the strike-throughs drawn in
    ASSERT_TRUE(screen()->continueButton->activeInHierarchy());
    const Rect button = OnCanvas(*screen()->continueButton->GetComponent<RectTransform>());
    EXPECT_LT(button.center().y, 1920 * 0.25f) << "in reach of a thumb: " << Describe(button);
    ExpectLaidOut(&button);
    for (LookingForOpponentsRow* row : Rows()) {
        if (!row->lossIndicator->activeSelf()) continue;
        SCOPED_TRACE(row->nameLabel->text());
        EXPECT_EQ(row->strikeThrough->fillAmount(), 1);
        EXPECT_TRUE(Inside(OnCanvas(*row->strikeThrough->GetComponent<RectTransform>()),
                           OnCanvas(*row->GetComponent<RectTransform>())));
    }
}

// A phone taller than the play area's 9:16 shows a band under it; the keyboard, hidden while the
// bracket is up, must not peek into that band on a screen as tall as 9:21.
TEST_F(BracketLayoutTest, TheHiddenKeyboardStaysClearOfATallScreensLowerBand) {
    BootTournamentOf16();
    auto* ui = world.FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->keyboardContainer, nullptr);
    const Transform* back = ui->keyboardContainer->transform().Find("Back");
    ASSERT_NE(back, nullptr);
    const Rect keys = OnCanvas(*back->gameObject().GetComponent<RectTransform>());
    const float band = (1080.0f * 21 / 9 - 1920) / 2;
    EXPECT_LT(keys.y + keys.height, -band) << Describe(keys);
}

// The end of the tournament on the finish panel, beside the finish menu's own score and button, won
// and lost: everything inside the play area and clear of everything else.
TEST_F(BracketLayoutTest, TheTournamentsEndSitsClearOfTheFinishMenu) {
    BootTournamentOf16();
    AtEachEnd([this](bool won, GameObject& panel) {
        std::vector<std::pair<const char*, Rect>> parts;
        auto text = [&](const char* path) {
            Transform* t = panel.transform().Find(path);
            ASSERT_NE(t, nullptr) << path;
            if (!t->gameObject().activeInHierarchy()) return;
            parts.emplace_back(path, OnCanvas(*t->gameObject().GetComponent<Text>()));
        };
        auto box = [&](const char* path) {
            Transform* t = panel.transform().Find(path);
            ASSERT_NE(t, nullptr) << path;
            parts.emplace_back(path, OnCanvas(*t->gameObject().GetComponent<RectTransform>()));
        };
        text("ScoreHolder/Score");
        box("NextLevelHolder/NextLevelButton");
        text(won ? "TournamentEnd/Won/Title" : "TournamentEnd/Lost/MadeItTo");
        box("TournamentEnd/ContinueHolder/PlayAgainButton");
        ASSERT_EQ(parts.size(), 4u);
        // One score on the screen: the end screen writes the finish menu's, and a table's outcome
        // stays hidden under the tournament's own.
        EXPECT_EQ(panel.transform().Find("ScoreHolder/Score")->gameObject().GetComponent<Text>()->text(),
                  std::to_string(ScoreManager::GetScoreAsInt()));
        EXPECT_EQ(panel.transform().Find("TournamentEnd/Score"), nullptr);
        for (const char* path : {"Outcome/Won", "Outcome/Lost"})
            EXPECT_FALSE(panel.transform().Find(path)->gameObject().activeInHierarchy()) << path;
        ExpectApart(parts, panel);
        // Lost, the bracket comes up over it all, and its own button takes the taps.
        EXPECT_EQ(screen()->continueButton->activeInHierarchy() && screen()->bg->gameObject().activeInHierarchy(), !won);
    });
}

// A table game's end: the headline that says how it went over the finish menu's score, the
// next-level button below, nothing over anything else, and no tournament screen at all.
TEST_F(BracketLayoutTest, ATableGamesEndSaysHowItWentOverTheScore) {
    store.SetInt(LevelLoader::currentLevelPPKey, 1);
    world.UseStore(store);
    world.scenes().SetBuildList(layout.BuildList());
    world.scenes().LoadScene(0);
    ASSERT_TRUE(RunUntil([this] {
        auto* references = world.FindObjectOfType<SetLevelReferences>();
        return references && references->controller();
    }, 3));
    ASSERT_EQ(tournament(), nullptr);
    AtEachEnd([](bool won, GameObject& panel) {
        const Transform* shown = panel.transform().Find(won ? "Outcome/Won" : "Outcome/Lost");
        const Transform* other = panel.transform().Find(won ? "Outcome/Lost" : "Outcome/Won");
        ASSERT_TRUE(shown && other);
        EXPECT_TRUE(shown->gameObject().activeInHierarchy());
        EXPECT_FALSE(other->gameObject().activeInHierarchy());
        EXPECT_NEAR(shown->localScale().x, 1, 1e-4) << "popped in by now";
        const Text* title = shown->Find("Title")->gameObject().GetComponent<Text>();
        EXPECT_EQ(title->text(), won ? "YOU WON!" : "BOOM! YOU LOST");
        for (const char* path : {"TournamentEnd/Won", "TournamentEnd/Lost"})
            EXPECT_FALSE(panel.transform().Find(path)->gameObject().activeInHierarchy()) << path;
        const Rect headline = OnCanvas(*title);
        const Rect score = OnCanvas(*panel.transform().Find("ScoreHolder/Score")->gameObject().GetComponent<Text>());
        EXPECT_GT(headline.y, score.y + score.height) << "the headline over the score";
        const Rect next = OnCanvas(*panel.transform().Find("NextLevelHolder/NextLevelButton")->gameObject().GetComponent<RectTransform>());
        const Transform* retry = panel.transform().Find("NextLevelHolder/TryAgainButton");
        ASSERT_NE(retry, nullptr);
        // Lost, TRY AGAIN stands beside NEXT LEVEL, both on the screen; won, NEXT LEVEL is alone in the middle.
        EXPECT_EQ(retry->gameObject().activeInHierarchy(), !won);
        std::vector<std::pair<const char*, Rect>> parts{{"title", headline}, {"score", score}, {"next level", next}};
        if (!won) {
            const Rect again = OnCanvas(*retry->gameObject().GetComponent<RectTransform>());
            EXPECT_LT(again.x + again.width, next.x) << "TRY AGAIN on the left of NEXT LEVEL";
            EXPECT_NEAR(again.center().y, next.center().y, 1) << "side by side";
            EXPECT_GE(again.x, 0);
            EXPECT_LE(next.x + next.width, 1080);
            parts.emplace_back("try again", again);
        } else {
            EXPECT_NEAR(next.center().x, 540, 1);
        }
        ExpectApart(parts, panel);
    });
}

// The bomb gone off on a word the dictionary does not know: the table's end asks "Did you mean
// ...?" with words of the turn's letter, clear of the headline, the score, the button and the bubble.
TEST_F(BracketLayoutTest, ATableLostOnANonWordAsksDidYouMeanClearOfTheRest) {
    store.SetInt(LevelLoader::currentLevelPPKey, 1);
    world.UseStore(store);
    Random::InitState(3);
    world.scenes().SetBuildList(layout.BuildList());
    world.scenes().LoadScene(0);
    auto human = [this]() -> ZorbelPlayer* {
        auto* references = world.FindObjectOfType<SetLevelReferences>();
        Zorbel* z = references ? references->controller() : nullptr;
        if (!z || z->currentState() != Zorbel::State::WaitingForInput || z->currentPlayer() != z->actualPlayer())
            return nullptr;
        return AsPlayer(z->actualPlayer());
    };
    ASSERT_TRUE(RunUntil([&] { return human() != nullptr; }, 60));
    // A slip of a common word of the turn's letter, "plant" typed "plqant".
    auto* references = world.FindObjectOfType<SetLevelReferences>();
    const auto meant = references->zorbelDictionary->GetRandomWord(references->controller()->StartingLetter(), 5, 6);
    ASSERT_TRUE(meant);
    const std::string slip = meant->substr(0, 2) + "q" + meant->substr(2);
    for (char key : slip) human()->PlayerTypedLetter(std::string(1, key));
    human()->PlayerSubmitWord();
    auto* ui = world.FindObjectOfType<UIManager>();
    ASSERT_TRUE(RunUntil([&] { return ui->finishGameContainer->activeInHierarchy(); }, 30));
    world.Advance(1.5);
    GameObject& panel = *ui->finishGameContainer;
    const Transform* label = panel.transform().Find("Outcome/DidYouMean");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->gameObject().activeInHierarchy());
    const Text& text = *label->gameObject().GetComponent<Text>();
    EXPECT_THAT(text.text(), ::testing::StartsWith("Did you mean "));
    EXPECT_THAT(text.text(), ::testing::EndsWith("?"));
    const Text* title = panel.transform().Find("Outcome/Lost/Title")->gameObject().GetComponent<Text>();
    ExpectApart({{"title", OnCanvas(*title)},
                 {"score", OnCanvas(*panel.transform().Find("ScoreHolder/Score")->gameObject().GetComponent<Text>())},
                 {"did you mean", OnCanvas(text)},
                 {"next level", OnCanvas(*panel.transform().Find("NextLevelHolder/NextLevelButton")->gameObject().GetComponent<RectTransform>())}},
                panel);
}

// The bracket over a lost tournament's end is translucent round its board: the end screen's outcome,
// score and button stay hidden under the board and the bracket's own button, down to a bracket of 4.
TEST_F(BracketLayoutTest, ALostTournamentsOutcomeWaitsUnderTheBracket) {
    BootTournamentOf16();
    auto* ui = world.FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    ScoreManager::SetLevelWon(false);
    ui->ShowPanel(UIManager::Panel::Finish);
    world.Advance(1.5);
    Transform* end = ui->finishGameContainer->transform().Find("TournamentEnd");
    ASSERT_NE(end, nullptr);
    const Rect outcome = OnCanvas(*end->Find("Lost/MadeItTo")->gameObject().GetComponent<Text>());
    // The finish menu's score, which the end screen writes.
    const Rect score = OnCanvas(*ui->finishGameContainer->transform().Find("ScoreHolder/Score")->gameObject().GetComponent<Text>());
    const Rect again = OnCanvas(*end->Find("ContinueHolder/PlayAgainButton")->gameObject().GetComponent<RectTransform>());
    auto* board = screen()->rowHolder->parent()->gameObject().GetComponent<RectTransform>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->gameObject().GetComponent<Image>(), nullptr) << "the column is the board";

    std::vector<PlayerDetailsPtr> four;
    for (int i = 0; i < 4; ++i) four.push_back(tournament()->startingPlayers()[static_cast<std::size_t>(i)]);
    ZorbelTournament small(four, true);
    for (ZorbelTournament* shown : {tournament(), &small}) {
        SCOPED_TRACE(std::to_string(shown->startingPlayers().size()) + " players");
        screen()->ShowRound(*shown, nullptr);
        ASSERT_TRUE(RunUntil([this] { return screen()->container->localScale().x == 1; }, 2));
        world.Advance(0.5);
        const Rect covering = OnCanvas(*board);
        EXPECT_TRUE(Inside(outcome, covering)) << Describe(outcome) << " board " << Describe(covering);
        EXPECT_TRUE(Inside(score, covering)) << Describe(score) << " board " << Describe(covering);
        const Rect button = OnCanvas(*screen()->continueButton->GetComponent<RectTransform>());
        EXPECT_TRUE(Inside(again, button)) << Describe(again) << " bracket's button " << Describe(button);
    }

    // A tap there takes the bracket's continue; once the bracket has gone, the play-again button.
    PointerInput pointer(world);
    const GameObject* hit = pointer.ElementAt(again.center());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, &*screen()->continueButton) << hit->name();
    screen()->Continue();
    world.Advance(1.0);
    hit = pointer.ElementAt(again.center());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "PlayAgainButton") << "the faded background lets taps through";
}

}  // namespace
}  // namespace zorbel
