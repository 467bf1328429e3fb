#pragma once
// What a seat may ask of the game it sits in while it plays: the letter its
// word must start with, whether a word would be taken, the round and the
// tournament stage its computer's pace and word lengths depend on, and who
// holds the bomb. The controller answers; the seat needs no more of it than
// this, so the players layer never reaches into the controller itself.
#include <string>

namespace zorbel {

struct LevelAISettings;
class ZorbelDictionary;
class ZorbelRound;
class ZorbelSeat;
class ZorbelTournament;

class SeatTurn {
public:
    /// The first letter the active rule asks for; 0 when no letter rule is active.
    virtual char32_t StartingLetter() const = 0;
    /// Whether `word` (lower case) would be accepted now: the rules first, then the dictionaries,
    /// then the words already played this game. A refusal fills `message` with what the player sees.
    virtual bool JudgeWord(const std::string& word, std::string& message) const = 0;
    /// False for an empty word or one already accepted this game; the comparison is exact.
    virtual bool IsValidWordThisRound(const std::string& word) const = 0;
    /// The dictionaries the words are looked up in and picked from; none before the level is wired.
    virtual ZorbelDictionary* dictionaries() const = 0;
    /// The current round's timer; none before the first game starts.
    virtual ZorbelRound* currentRound() const = 0;
    /// The bracket; none outside tournament levels.
    virtual ZorbelTournament* currentTournament() const = 0;
    /// The level's own computer-opponent values; none leaves the main scene's.
    virtual const LevelAISettings* levelAISettings() const = 0;
    /// The seat that holds the bomb or has just held it.
    virtual ZorbelSeat* currentPlayer() const = 0;
    /// The shortest word the level takes: the floor of the computer's word lengths.
    virtual int MinimumWordLength() const = 0;

protected:
    ~SeatTurn() = default;
};

}  // namespace zorbel
