#pragma once
// The player's lifetime figures (PlayerStats) on a panel of their own: words
// played, the longest, the fastest, and the letters the player lost turns on,
// those lost on most first. It fills its labels each time it is shown.
#include "flow/PlayerStats.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"

#include <string>
#include <vector>

namespace zorbel {

class Text;

class StatsPanel : public Behaviour {
public:
    /// The most letters listed.
    static constexpr std::size_t lettersShown = 5;

    Ref<Text> wordsLabel;
    Ref<Text> longestLabel;
    Ref<Text> fastestLabel;
    Ref<Text> lettersLabel;

    /// The panel's lines for these figures, in the order of the labels above.
    static std::vector<std::string> Lines(const PlayerStats::Lifetime& life);

    void Close();

protected:
    void OnEnable() override;
};

}  // namespace zorbel
