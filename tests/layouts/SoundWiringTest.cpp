// The sounds of the game as it ships, heard through the null device's record:
// the real main scene and levels, the real word files, the headless engine,
// and the player's seat played by the test through the on-screen keyboard.
#include "flow/LevelLoader.hpp"
#include "flow/SettingsManager.hpp"
#include "flow/SoundEffects.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "layouts/TurnSounds.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardController.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/UIManager.hpp"
#include "words/Utf8.hpp"
#include "words/WordListTestSupport.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zorbel {
namespace {

using Kind = AudioRequest::Kind;

class SoundWiringTest : public ::testing::Test {
protected:
    void SetUp() override { Files::SetDataPath(folder.path()); }
    void TearDown() override { Files::SetDataPath({}); }

    void Boot(int storedLevel = 1) {
        Random::InitState(5);  // the same opponents, words and mistakes every run
        store.SetInt(LevelLoader::currentLevelPPKey, storedLevel);
        world.UseStore(store);
        world.services().Register<AudioDevice>(device);
        world.scenes().SetBuildList(layout.BuildList());
        world.scenes().LoadScene(0);
        ASSERT_TRUE(RunUntil([this] { return controller() && !LevelLoader::Instance()->isLoading(); }, 2));
    }
    int FirstTournament() const {
        for (std::size_t i = 0; i < layout.levels().size(); ++i)
            if (layout.levels()[i].values.isTournament) return static_cast<int>(i) + 1;
        ADD_FAILURE() << "no shipped tournament";
        return 1;
    }
    /// One frame of the game and of the sound card, as the window runs them.
    void Step() {
        world.Step(1.0 / 60);
        device.Update(1.0 / 60);
        ASSERT_LT(device.mixer().peak(), 1.0f) << "the mix clipped at " << device.time() << " s";
    }
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    Zorbel* controller() const {
        auto* r = world.FindObjectOfType<SetLevelReferences>();
        return r ? r->controller() : nullptr;
    }
    ZorbelPlayer* Holder() const {
        Zorbel* c = controller();
        return c && c->currentState() == Zorbel::State::WaitingForInput ? AsPlayer(c->currentPlayer()) : nullptr;
    }
    bool HumanHolds() const { return Holder() && Holder() == controller()->actualPlayer(); }
    bool Counting() const {
        const ZorbelRound* round = Holder() ? controller()->currentRound() : nullptr;
        return round && round->IsTimerRunning() && round->timer() < round->duration();
    }
    void Press(const std::string& key) { world.FindObjectOfType<KeyboardController>()->PressKey(key); }
    /// Types a word the game takes, in one frame, as the bot does, over whatever was typed before.
    void TypeGoodWord() {
        for (int i = 0; i < 40; ++i) Press(KeyboardController::deleteLabel);
        // A word of the list the game has not had yet.
        const std::vector<std::string>& used = controller()->words();
        std::optional<std::string> word;
        for (int tries = 0; tries < 100 && (!word || std::find(used.begin(), used.end(), *word) != used.end()); ++tries)
            word = world.FindObjectOfType<ZorbelDictionary>()->GetRandomWord(controller()->StartingLetter(), 3, 6);
        ASSERT_TRUE(word.has_value());
        std::size_t at = 0;
        while (at < word->size()) {
            const std::size_t from = at;
            utf8::Next(*word, at);
            Press(word->substr(from, at - from));
        }
        Press(KeyboardController::enterLabel);
    }
    /// Answers for the player whenever its countdown runs; true while some seat holds the bomb.
    bool KeepPlayerIn() {
        if (HumanHolds() && Counting()) TypeGoodWord();
        return Holder() != nullptr;
    }
    Button* FindButton(const std::string& name) const {
        for (Button* b : world.FindObjectsOfType<Button>(true))
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }

    /// The sounds started since `from` (an index into the record), by name.
    std::vector<AudioRequest> Played(const std::string& name, std::size_t from = 0) const {
        std::vector<AudioRequest> out;
        const auto& asked = device.requests();
        for (std::size_t i = from; i < asked.size(); ++i)
            if (asked[i].kind == Kind::Play && asked[i].voice != 0 && asked[i].sound == name) out.push_back(asked[i]);
        return out;
    }
    std::size_t Mark() const { return device.requests().size(); }
    float Level(SoundCue cue) const { return (*SoundEffects::Instance()->sounds())[static_cast<std::size_t>(cue)].level; }

    LogCapture log;
    testing::TempFolder folder;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    MemoryStore store;
    NullAudioDevice device;  // outlives the world that plays on it
    World world;
};

// A table game from its first turn to the player's end, each moment with the sound it makes.
TEST_F(SoundWiringTest, EachMomentOfATableGameIsHeard) {
    Boot();
    ASSERT_NE(SoundEffects::Instance()->sounds(), nullptr) << "made as soon as the device was there";

    struct Moment {
        const char* what;
        std::function<void()> act;
        const char* heard;
        float gain;  // of the cue's level; 0: not checked
    };
    std::size_t mark = 0;
    const std::vector<Moment> moments = {
        {"a turn's countdown", [&] { ASSERT_TRUE(RunUntil([&] { return Counting(); }, 10)); }, "fuse", 0},
        {"its first tick, with the catch", [] {}, "bombTick", 0},
        {"a key", [&] { ASSERT_TRUE(RunUntil([&] { return HumanHolds() && Counting(); }, 20)); Press("z"); }, "keyTap", 1},
        {"a refused word", [&] { Press("q"); Press(KeyboardController::enterLabel); }, "wordRefused", 1},
        {"the player's word", [&] {
             for (int i = 0; i < 3; ++i) Press(KeyboardController::deleteLabel);
             Step();
             TypeGoodWord();
         }, "wordAccepted", 1},
        {"its coins landing", [&] { ASSERT_TRUE(RunUntil([&] { return !Played("coinInChest", mark).empty(); }, 3)); },
         "coinInChest", 1},
        {"a computer's word", [&] {
             ASSERT_TRUE(RunUntil([&] {
                 const std::vector<AudioRequest> words = Played("wordAccepted", mark);
                 if (!words.empty() && words.back().gain < Level(SoundCue::WordAccepted)) return true;
                 KeepPlayerIn();
                 return false;
             }, 60));
         }, "wordAccepted", 0.6f},
        {"the player's time running out", [&] {
             ASSERT_TRUE(RunUntil([&] { return HumanHolds() && Counting(); }, 30));
             ASSERT_TRUE(RunUntil([&] { return !controller()->actualPlayer()->isActiveInGame(); }, 15));
         }, "explosion", 1},
        {"the game lost", [&] { ASSERT_TRUE(RunUntil([&] { return !Played("matchLost", mark).empty(); }, 3)); },
         "matchLost", 1},
        {"the next-level button", [&] {
             Button* next = FindButton("NextLevelButton");
             ASSERT_NE(next, nullptr);
             ASSERT_TRUE(RunUntil([next] { return next->IsInteractable(); }, 10));
             ASSERT_TRUE(next->Click());
         }, "buttonTap", 1},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        if (std::string(m.what) != "its first tick, with the catch") mark = Mark();
        m.act();
        if (::testing::Test::HasFatalFailure()) return;
        const std::vector<AudioRequest> heard = Played(m.heard, mark);
        ASSERT_FALSE(heard.empty()) << m.heard;
        const auto cue = [&] {
            for (int i = 0; i < soundCueCount; ++i)
                if (m.heard == std::string(SoundCueName(static_cast<SoundCue>(i)))) return static_cast<SoundCue>(i);
            return SoundCue::KeyTap;
        }();
        if (m.gain > 0) { EXPECT_FLOAT_EQ(heard.back().gain, Level(cue) * m.gain) << m.heard; }
    }
}

TEST_F(SoundWiringTest, AWordTypedInOneFrameTapsOnceAndTheFuseStopsWithTheTurn) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return HumanHolds() && Counting(); }, 30));
    ASSERT_EQ(Played("fuse").size(), 2u) << "one fuse for each turn so far";
    const Mixer::VoiceId fuse = Played("fuse").back().voice;
    EXPECT_TRUE(device.IsPlaying(fuse));
    EXPECT_TRUE(Played("fuse").back().loop);
    const std::size_t mark = Mark();
    TypeGoodWord();
    Step();
    EXPECT_EQ(Played("keyTap", mark).size(), 1u) << "the letters and Enter of one frame";
    EXPECT_EQ(Played("wordAccepted", mark).size(), 1u);
    EXPECT_FALSE(device.IsPlaying(fuse)) << "the word is in: the fuse falls silent";
}

TEST_F(SoundWiringTest, TheTicksQuickenAsTheTurnRunsOut) {
    Boot();
    // A computer's turn that it will not answer: the whole countdown ticks away.
    ASSERT_TRUE(RunUntil([&] { return Holder() && Holder()->isAi && Counting(); }, 10));
    ZorbelPlayer* silent = Holder();
    silent->StopAllRoutines();
    const double length = controller()->currentRound()->duration();
    const std::size_t mark = Mark() - 2;  // the fuse and the first tick came in this frame
    ASSERT_TRUE(RunUntil([&] { return !silent->isActiveInGame(); }, length + 1));
    const std::vector<AudioRequest> ticks = Played("bombTick", mark);
    ASSERT_GE(ticks.size(), 10u);
    EXPECT_NEAR(ticks[1].at - ticks[0].at, TurnSounds::TickInterval(length), 1.0 / 60 + 1e-6);
    for (std::size_t i = 2; i < ticks.size(); ++i)
        EXPECT_LE(ticks[i].at - ticks[i - 1].at, ticks[i - 1].at - ticks[i - 2].at + 1.0 / 60 + 1e-6) << i;
    EXPECT_LT(ticks.back().at - ticks[ticks.size() - 2].at, 0.2);
    EXPECT_LT(ticks.front().gain, ticks.back().gain) << "louder as it burns down";
    // The fuse ends in the frame the bomb goes off, not a frame after.
    const auto& asked = device.requests();
    std::size_t explosion = 0, fuseStopped = 0;
    for (std::size_t i = mark; i < asked.size(); ++i) {
        if (asked[i].kind == Kind::Play && asked[i].sound == "explosion") explosion = i;
        if (asked[i].kind == Kind::Stop && asked[i].voice == Played("fuse", mark).front().voice) fuseStopped = i;
    }
    ASSERT_NE(explosion, 0u);
    ASSERT_NE(fuseStopped, 0u);
    EXPECT_DOUBLE_EQ(asked[fuseStopped].at, asked[explosion].at);
}

// A match of a tournament: the countdown, the player's words, and the opponent blowing up, which
// wins the match and brings its coins over.
TEST_F(SoundWiringTest, AMatchCountsDownAndAWinBringsTheLosersCoinsOver) {
    Boot(FirstTournament());
    ASSERT_TRUE(RunUntil([&] { return Played("countdownGo").size() == 1; }, 30));
    std::vector<double> beeps;
    for (const AudioRequest& r : Played("countdownBeep")) beeps.push_back(r.at);
    ASSERT_EQ(beeps.size(), 3u);
    EXPECT_LT(beeps[0], beeps[1]);
    EXPECT_LT(beeps[1], beeps[2]);
    EXPECT_LT(beeps[2], Played("countdownGo").front().at);

    // The player answers until the opponent holds the bomb; with coins in its chest (as if it had
    // answered before), its time runs out.
    ASSERT_TRUE(RunUntil([&] { return KeepPlayerIn() && Holder()->isAi && Counting(); }, 60));
    Holder()->coinToChestAnimator->SetCoinCount(5);
    const std::size_t mark = Mark();
    controller()->OnRoundTimerFinished();
    EXPECT_EQ(Played("explosion", mark).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !Played("steal", mark).empty(); }, 5));
    EXPECT_EQ(Played("matchWon", mark).size(), 1u);
    EXPECT_LE(Played("matchWon", mark).front().at, Played("steal", mark).front().at);
    // The loser's coins land in the winner's chest, each with its clink.
    const std::size_t stolen = Mark();
    ASSERT_TRUE(RunUntil([&] { return !Played("coinInChest", stolen).empty(); }, 3));

    // On to the final: the round results' button, the countdown again, and a win that ends the
    // tournament, heard once, as it is won.
    LookingForOpponents* results = world.FindObjectOfType<UIManager>()->lookingForOpponents.get();
    ASSERT_TRUE(RunUntil([&] { return results->IsWaitingForContinue(); }, 10));
    const std::size_t final = Mark();
    ASSERT_TRUE(results->continueButton->GetComponentInChildren<Button>()->Click());
    EXPECT_EQ(Played("buttonTap", final).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return KeepPlayerIn() && Holder()->isAi && Counting(); }, 30));
    EXPECT_EQ(Played("countdownBeep", final).size(), 3u);
    controller()->OnRoundTimerFinished();
    ASSERT_TRUE(RunUntil([&] { return world.FindObjectOfType<UIManager>()->finishGameContainer->activeSelf(); }, 10));
    world.Advance(2);
    EXPECT_EQ(Played("matchWon", final).size(), 1u);
    EXPECT_TRUE(Played("matchLost", mark).empty());
}

TEST_F(SoundWiringTest, NothingPlaysWithTheSwitchOffAndSwitchingItOffSilencesWhatPlays) {
    SettingsManager::SetSoundOn(store, false);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return HumanHolds() && Counting(); }, 30));
    Press("a");
    for (const AudioRequest& r : device.requests()) ASSERT_NE(r.kind, Kind::Play) << r.sound;

    auto* ui = world.FindObjectOfType<UIManager>();
    ui->ToggleSettingsMenu(true);
    Step();
    Button* sound = FindButton("SoundButton");
    ASSERT_NE(sound, nullptr);
    std::size_t mark = Mark();
    ASSERT_TRUE(sound->Click());
    EXPECT_EQ(Played("buttonTap", mark).size(), 1u) << "the switch's own tap, as it turns sound on";
    ASSERT_TRUE(RunUntil([&] { return !Played("fuse", mark).empty(); }, 1)) << "the turn's fuse takes up";
    EXPECT_GT(device.mixer().playingCount(), 0);

    mark = Mark();
    world.Advance(0.1);  // past the tap's gap
    ASSERT_TRUE(sound->Click());
    ASSERT_EQ(Played("buttonTap", mark).size(), 0u) << "turning sound off is silent";
    ASSERT_GT(Mark(), mark);
    EXPECT_EQ(device.requests()[mark].kind, Kind::StopAll);
    EXPECT_EQ(device.mixer().playingCount(), 0) << "what played has stopped";
    ui->ToggleSettingsMenu(false);
    for (int frame = 0; frame < 120; ++frame) Step();
    Press("b");
    for (std::size_t i = mark; i < device.requests().size(); ++i)
        ASSERT_NE(device.requests()[i].kind, Kind::Play) << device.requests()[i].sound;
}

}  // namespace
}  // namespace zorbel
