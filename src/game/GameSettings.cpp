/*
 * Turns the designer's JSON into the game's tuning values and answers, for a given round, how long
 * an AI seat waits, which word lengths it looks for, how often it errs and what it scores. Reading
 * fills a separate value object and throws at the first bad field, so Load replaces the live
 * values only once everything has passed. The queries first choose a table, the level's own if it
 * has one and otherwise the instance's, and then an entry through TableIndex. The lookups give a
 * null pointer for an empty table, and the queries that return numbers put defaults in its place.
 */
#include "game/GameSettings.hpp"

#include "platform/scene/World.hpp"

#include "game/MinimumWordLengthRule.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace zorbel {


namespace {

// Stand-ins for a table that a settings object built in code left empty: the
// AI still has values to act on, and the log says why they are the defaults.
const AIRoundSettings kDefaultRound{};
// Its own tournamentRoundSettings is empty. That is enough here, because only the mistake chance
// and the score range are read from it; a missing round record is replaced by kDefaultRound
// instead.
const TournamentAISettings kDefaultTournamentRound{};

// Built on the first call and kept until the program ends, so callers may hold the reference. Both
// AI tables in it are empty, as only the single values have defaults.
const GameSettingsValues& Defaults() {
    static const GameSettingsValues values{};
    return values;
}

// The path already carries the entry's index, so a bad value is reported as, for example,
// aIRoundSettings[1].minWordLength.
AIRoundSettings ReadRound(const nlohmann::json& value, const std::string& file, const std::string& path) {
    LayoutReader r(value, file, path);
    AIRoundSettings s;
    ReadFields<AIRoundSettings>(r, s,
                                {{"minWaitPercentage", &AIRoundSettings::minWaitPercentage},
                                 {"maxWaitPercentage", &AIRoundSettings::maxWaitPercentage},
                                 {"minWordLength", &AIRoundSettings::minWordLength},
                                 {"maxWordLength", &AIRoundSettings::maxWordLength}});
    // Unknown names are refused before the ranges are looked at, so a misspelt field is reported
    // as such and not as a range error in some other field.
    r.Finish();
    if (s.minWaitPercentage < 0.0f) r.Fail("minWaitPercentage", "a fraction of the turn of at least 0");
    if (s.maxWaitPercentage < s.minWaitPercentage)
        r.Fail("maxWaitPercentage", "a fraction at least minWaitPercentage");
    // The rules refuse shorter words, so a shorter AI word could never be played.
    if (s.minWordLength < MinimumWordLengthRule::defaultMinLength)
        r.Fail("minWordLength", "a length of at least " + std::to_string(MinimumWordLengthRule::defaultMinLength));
    if (s.maxWordLength < s.minWordLength) r.Fail("maxWordLength", "a length at least minWordLength");
    return s;
}

// Shared by the main scene, the tournament rounds and the levels. It never returns an empty
// vector, which lets an empty table in LevelAISettings mean that the level gave none.
std::vector<AIRoundSettings> ReadRoundTable(LayoutReader& r, const std::string& field) {
    const nlohmann::json& table = r.Array(field);
    if (table.empty()) r.Fail(field, "at least one entry: the computer opponents read this table in every game");
    std::vector<AIRoundSettings> out;
    for (std::size_t i = 0; i < table.size(); ++i) out.push_back(ReadRound(table[i], r.file(), r.PathOf(field, i)));
    return out;
}

// Reads one tournament round together with the table nested in it. The nested entries extend this
// path, as in tournamentAISettings[2].tournamentRoundSettings[0].
TournamentAISettings ReadTournamentRound(const nlohmann::json& value, const std::string& file,
                                         const std::string& path) {
    LayoutReader r(value, file, path);
    TournamentAISettings s;
    ReadFields<TournamentAISettings>(r, s,
                                     {{"mistakeChance", &TournamentAISettings::mistakeChance},
                                      {"minRoundScore", &TournamentAISettings::minRoundScore},
                                      {"maxRoundScore", &TournamentAISettings::maxRoundScore}});
    // The nested table must be read before Finish, which would otherwise refuse its name as
    // unknown.
    s.tournamentRoundSettings = ReadRoundTable(r, "tournamentRoundSettings");
    r.Finish();
    if (s.mistakeChance < 0.0f || s.mistakeChance > 1.0f) r.Fail("mistakeChance", "a chance from 0 to 1");
    if (s.minRoundScore < 0) r.Fail("minRoundScore", "a score of at least 0");
    if (s.maxRoundScore < s.minRoundScore) r.Fail("maxRoundScore", "a score at least minRoundScore");
    return s;
}

// Far past anything a designer means: a turn of hours or a pause of minutes is a
// slip of the keyboard, and would leave a game that never ends in a sitting.
void CheckUpperLimits(const LayoutReader& r, const GameSettingsValues& v) {
    constexpr float kLongestTurn = 600.0f;
    constexpr float kLongestPause = 60.0f;
    // The limit itself still passes. It is cut to an int for the message so that it prints as 600
    // and not 600.000000, while the offending value keeps its fraction.
    auto atMost = [&](const char* field, float value, float limit) {
        if (value > limit)
            r.Fail(field, "a length in seconds of at most " + std::to_string(static_cast<int>(limit)) + ", got " +
                              fmt::format("{}", value));
    };
    // The shortest turn and the shortest typing delay need no line here: Read has already held
    // each of them to its longest counterpart, which is limited below.
    atMost("maxTimerDuration", v.maxTimerDuration, kLongestTurn);
    atMost("fixedTimerDuration", v.fixedTimerDuration, kLongestTurn);
    // The change may have either sign, so both ends are tested. The 600 in the message is written
    // out by hand and must follow kLongestTurn.
    if (v.timerRoundDelta < -kLongestTurn || v.timerRoundDelta > kLongestTurn)
        r.Fail("timerRoundDelta", "a change in seconds from -600 to 600, got " + fmt::format("{}", v.timerRoundDelta));
    atMost("throwBombDuration", v.throwBombDuration, kLongestPause);
    atMost("roundStartDuration", v.roundStartDuration, kLongestPause);
    atMost("aiMaxTypingDelay", v.aiMaxTypingDelay, kLongestPause);
    // The player's place must be inside the largest bracket there is.
    if (v.playerStartDefaultIndex > 15)
        r.Fail("playerStartDefaultIndex", "a position in the list from 0 to 15, got " +
                                              std::to_string(v.playerStartDefaultIndex));
}

}  // namespace

GameSettings::~GameSettings() = default;

// Hands out a reference to the live values, not a copy, so a later Load shows through it. Code
// that needs an AI table must allow for an empty one, which is what it gets while there is no
// instance.
const GameSettingsValues& GameSettings::Values() {
    const GameSettings* settings = Instance();
    return settings ? static_cast<const GameSettingsValues&>(*settings) : Defaults();
}

// Like the two getters after it, this goes through Values(), so it can be called before the
// settings exist.
bool GameSettings::gameDefaultHapticState() { return Values().defaultHapticState; }

float GameSettings::hapticsIntensity() { return Values().intensity; }

float GameSettings::hapticsSharpness() { return Values().sharpness; }

// Works on a local object and touches no instance, so a file can be checked without being put into
// effect. Fields are read first, then unknown names are refused, then ranges and the relations
// between fields are tested.
GameSettingsValues GameSettings::Read(const nlohmann::json& object, const std::string& file,
                                      const std::string& path) {
    LayoutReader r(object, file, path);
    using V = GameSettingsValues;
    V v;
    ReadFields<V>(r, v,
                  {{"defaultHapticState", &V::defaultHapticState},
                   {"intensity", &V::intensity},
                   {"sharpness", &V::sharpness},
                   {"maxTimerDuration", &V::maxTimerDuration},
                   {"minTimerDuration", &V::minTimerDuration},
                   {"timerRoundDelta", &V::timerRoundDelta},
                   {"changeForWrongWord", &V::changeForWrongWord},
                   {"throwBombDuration", &V::throwBombDuration},
                   {"aiMinTypingDelay", &V::aiMinTypingDelay},
                   {"aiMaxTypingDelay", &V::aiMaxTypingDelay},
                   {"roundStartDuration", &V::roundStartDuration},
                   {"playerStartDefaultIndex", &V::playerStartDefaultIndex},
                   {"fixedTimerDuration", &V::fixedTimerDuration}});
    // Unlike a level's tables, both tables are required here: Array throws when the field is
    // missing, and an empty array is refused as well.
    v.aIRoundSettings = ReadRoundTable(r, "aIRoundSettings");
    const nlohmann::json& tournament = r.Array("tournamentAISettings");
    if (tournament.empty())
        r.Fail("tournamentAISettings", "at least one entry: the computer opponents read this table in every match");
    for (std::size_t i = 0; i < tournament.size(); ++i)
        v.tournamentAISettings.push_back(
            ReadTournamentRound(tournament[i], file, r.PathOf("tournamentAISettings", i)));
    // Must follow the last read of this object; a new field that is read after this point would be
    // refused as unknown.
    r.Finish();

    // The timer's fractions divide by the longest turn, and a turn of no length
    // would end before anyone could type.
    if (v.maxTimerDuration <= 0.0f) r.Fail("maxTimerDuration", "a length in seconds above 0");
    if (v.minTimerDuration <= 0.0f) r.Fail("minTimerDuration", "a length in seconds above 0");
    if (v.minTimerDuration > v.maxTimerDuration) r.Fail("minTimerDuration", "a length at most maxTimerDuration");
    if (v.fixedTimerDuration <= 0.0f) r.Fail("fixedTimerDuration", "a length in seconds above 0");
    if (v.changeForWrongWord < 0.0f || v.changeForWrongWord > 1.0f)
        r.Fail("changeForWrongWord", "a chance from 0 to 1");
    if (v.throwBombDuration < 0.0f) r.Fail("throwBombDuration", "a length in seconds of at least 0");
    if (v.roundStartDuration < 0.0f) r.Fail("roundStartDuration", "a length in seconds of at least 0");
    if (v.aiMinTypingDelay < 0.0f) r.Fail("aiMinTypingDelay", "a pause in seconds of at least 0");
    if (v.aiMaxTypingDelay < v.aiMinTypingDelay) r.Fail("aiMaxTypingDelay", "a pause at least aiMinTypingDelay");
    if (v.playerStartDefaultIndex < 0) r.Fail("playerStartDefaultIndex", "a position in the list of at least 0");
    // Runs last because it tests only upper ends and relies on the checks above for the rest, such
    // as the shortest turn not exceeding the longest.
    CheckUpperLimits(r, v);
    return v;
}

// Only the fields that are present are set, and those that do not fit the kind of level are
// refused rather than ignored, so a designer learns that they would have no effect.
LevelAISettings GameSettings::ReadLevelAISettings(LayoutReader& level, bool isTournament) {
    LevelAISettings v;
    if (level.Has("changeForWrongWord")) {
        if (isTournament)
            level.Fail("changeForWrongWord", "no such value in a tournament level (its chance is the mistakeChance "
                                             "of tournamentAISettings)");
        // The fallback is not used, since Has has just found the field. Reading it through Float
        // also marks it as known for the level's Finish.
        v.changeForWrongWord = level.Float("changeForWrongWord", 0.0f);
        if (*v.changeForWrongWord < 0.0f || *v.changeForWrongWord > 1.0f)
            level.Fail("changeForWrongWord", "a chance from 0 to 1");
    }
    if (level.Has("aIRoundSettings")) {
        if (isTournament)
            level.Fail("aIRoundSettings", "no such table in a tournament level (its opponents read tournamentAISettings)");
        // A level's table replaces the main scene's as a whole; entries of the two are not mixed.
        v.aIRoundSettings = ReadRoundTable(level, "aIRoundSettings");
    }
    if (level.Has("tournamentAISettings")) {
        if (!isTournament)
            level.Fail("tournamentAISettings", "no such table in a table game (its opponents read aIRoundSettings)");
        const nlohmann::json& table = level.Array("tournamentAISettings");
        if (table.empty())
            level.Fail("tournamentAISettings", "at least one entry: the computer opponents read this table in every match");
        for (std::size_t i = 0; i < table.size(); ++i)
            v.tournamentAISettings.push_back(
                ReadTournamentRound(table[i], level.file(), level.PathOf("tournamentAISettings", i)));
    }
    return v;
}

// Checks what the level file can show by itself. How its values fit with the main scene's for the
// fields it leaves out is settled later, in Over.
LevelTimerSettings GameSettings::ReadLevelTimerSettings(LayoutReader& level, float scaleMax) {
    LevelTimerSettings t;
    // Leaves the optional unset when the field is absent, which Over takes as keeping the main
    // value. With a scale of 10, a turn of 10 passes, while 0 and 10.5 are refused.
    auto length = [&](const char* field, std::optional<float>& value) {
        if (!level.Has(field)) return;
        value = level.Float(field, 0.0f);
        if (*value <= 0.0f || *value > scaleMax)
            level.Fail(field, "a turn in seconds above 0 and at most the main scene's maxTimerDuration (" +
                                  fmt::format("{}", scaleMax) + ", the timer bar's scale), got " +
                                  fmt::format("{}", *value));
    };
    length("maxTimerDuration", t.maxTimerDuration);
    length("minTimerDuration", t.minTimerDuration);
    length("fixedTimerDuration", t.fixedTimerDuration);
    if (level.Has("timerRoundDelta")) {
        t.timerRoundDelta = level.Float("timerRoundDelta", 0.0f);
        // A change as large as the whole scale is allowed in either direction: with a scale of 10,
        // anything from -10 to 10.
        if (*t.timerRoundDelta < -scaleMax || *t.timerRoundDelta > scaleMax)
            level.Fail("timerRoundDelta", "a change in seconds from -" + fmt::format("{}", scaleMax) + " to " +
                                              fmt::format("{}", scaleMax) + ", got " +
                                              fmt::format("{}", *t.timerRoundDelta));
    }
    // Compared only when the level gives both. If it gives one, the other comes from the main
    // scene and Over keeps the pair in order.
    if (t.minTimerDuration && t.maxTimerDuration && *t.minTimerDuration > *t.maxTimerDuration)
        level.Fail("minTimerDuration", "a turn no longer than maxTimerDuration");
    return t;
}

TurnLengths LevelTimerSettings::Over(const GameSettingsValues& main) const {
    TurnLengths l{maxTimerDuration.value_or(main.maxTimerDuration), minTimerDuration.value_or(main.minTimerDuration),
                  timerRoundDelta.value_or(main.timerRoundDelta), fixedTimerDuration.value_or(main.fixedTimerDuration)};
    // A level may give only a longest turn of 3 while the main scene's shortest is 4. The shortest
    // then becomes 3, so code that clamps between the two gets a valid range.
    l.minTimerDuration = std::min(l.minTimerDuration, l.maxTimerDuration);
    return l;
}

// Read finishes before SetValues begins, so when it throws the old values stay in place. Pointers
// into the old AI tables must not be kept across this call.
void GameSettings::Load(const nlohmann::json& object, const std::string& file, const std::string& path) {
    SetValues(Read(object, file, path));
}

// With five entries, rounds 1 and 2 give index 1, round 3 gives 2, and round 4 and later give 3.
// Rounds of 0 or less are clamped to index 1 as well.
int GameSettings::TableIndex(int count, int round) {
    if (count <= 0) return -1;
    // Must come before the clamp: with two entries its upper bound would be 0, below its lower
    // bound of 1, which std::clamp does not allow.
    if (count <= 2) return 0;
    return std::clamp(round - 1, 1, count - 2);
}

// Returns a reference into the level or into this object, so the result lasts only as long as that
// owner keeps its table unchanged.
const std::vector<TournamentAISettings>& GameSettings::TournamentTable(const LevelAISettings* level) const {
    return level && !level->tournamentAISettings.empty() ? level->tournamentAISettings : tournamentAISettings;
}

const TournamentAISettings* GameSettings::GetTournamentSettings(const ZorbelTournament& tournament,
                                                                const LevelAISettings* level) const {
    const std::vector<TournamentAISettings>& table = TournamentTable(level);
    const int i = TableIndex(static_cast<int>(table.size()), tournament.roundNumber);
    return i < 0 ? nullptr : &table[static_cast<std::size_t>(i)];
}

// In a tournament two picks are made: the tournament's roundNumber chooses the stage, then the
// game's roundNumber chooses the entry in that stage's table. The pointer refers into the chosen
// table and is not owned by the caller.
const AIRoundSettings* GameSettings::GetAISettings(const ZorbelTournament* tournament, int roundNumber,
                                                   const LevelAISettings* level) const {
    const std::vector<AIRoundSettings>* table =
        level && !level->aIRoundSettings.empty() ? &level->aIRoundSettings : &aIRoundSettings;
    // A level's aIRoundSettings has no say in a tournament; the table chosen above is replaced by
    // the stage's own.
    if (tournament) {
        const TournamentAISettings* stage = GetTournamentSettings(*tournament, level);
        if (!stage) return nullptr;
        table = &stage->tournamentRoundSettings;
    }
    const int i = TableIndex(static_cast<int>(table->size()), roundNumber);
    return i < 0 ? nullptr : &(*table)[static_cast<std::size_t>(i)];
}

namespace {

// Turns a failed lookup into the default record, so the AI still acts. The error is logged on each
// such call, not just the first.
const AIRoundSettings& OrDefault(const AIRoundSettings* found, const ZorbelTournament* tournament, int roundNumber) {
    if (found) return *found;
    if (tournament)
        Log::Error("Could not get settings for {0} - {1}", tournament->roundNumber, roundNumber);
    else
        Log::Error("Could not get settings for {0}", roundNumber);
    return kDefaultRound;
}

const TournamentAISettings& OrDefault(const TournamentAISettings* found, const ZorbelTournament& tournament) {
    if (found) return *found;
    Log::Error("Could not get tournament settings for {0}", tournament.roundNumber);
    return kDefaultTournamentRound;
}

}  // namespace

// The result is a fraction, not seconds: with the default range of 0.1 to 0.9 and a turn of 10
// seconds, it stands for a wait of 1 to 9 seconds.
float GameSettings::GetRandomActionDelay(const ZorbelTournament* tournament, int roundNumber,
                                         const LevelAISettings* level) const {
    const AIRoundSettings& s = OrDefault(GetAISettings(tournament, roundNumber, level), tournament, roundNumber);
    return Random::Range(s.minWaitPercentage, s.maxWaitPercentage);
}

// The shorter length is in x and the longer in y, both whole numbers held as floats.
glm::vec2 GameSettings::GetWordLengthForAI(const ZorbelTournament* tournament, int roundNumber,
                                           const LevelAISettings* level) const {
    const AIRoundSettings& s = OrDefault(GetAISettings(tournament, roundNumber, level), tournament, roundNumber);
    return {static_cast<float>(s.minWordLength), static_cast<float>(s.maxWordLength)};
}

// Belongs to the plain values rather than to the component, so it also works on the defaults that
// Values() returns without an instance.
float GameSettingsValues::GetRandomTypingDelay() const { return Random::Range(aiMinTypingDelay, aiMaxTypingDelay); }

float GameSettings::GetChanceForWrongWord(const ZorbelTournament* tournament, const LevelAISettings* level) const {
    // Tests whether the level gave a chance, not whether it is above zero, so a level can set 0 to
    // rule out wrong words.
    if (!tournament) return level && level->changeForWrongWord ? *level->changeForWrongWord : changeForWrongWord;
    return OrDefault(GetTournamentSettings(*tournament, level), *tournament).mistakeChance;
}

glm::vec2 GameSettings::GetAIScoreRange(const ZorbelTournament* tournament, const LevelAISettings* level) const {
    // The bracket asks only for its own range; without one, the first round's range stands in.
    if (!tournament) {
        const std::vector<TournamentAISettings>& table = TournamentTable(level);
        // Round 1 picks index 0 from one or two entries and index 1 from a longer table. An empty
        // table gives the default range of 15 to 20 without logging an error.
        const int i = TableIndex(static_cast<int>(table.size()), 1);
        const TournamentAISettings& s = i < 0 ? kDefaultTournamentRound : table[static_cast<std::size_t>(i)];
        return {static_cast<float>(s.minRoundScore), static_cast<float>(s.maxRoundScore)};
    }
    const TournamentAISettings& s = OrDefault(GetTournamentSettings(*tournament, level), *tournament);
    return {static_cast<float>(s.minRoundScore), static_cast<float>(s.maxRoundScore)};
}

}  // namespace zorbel
