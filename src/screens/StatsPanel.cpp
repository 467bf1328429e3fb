/*
 * Words the stored lifetime figures as four lines and puts them on the labels whenever the panel
 * is enabled. Lines does the wording without touching the panel, and OnEnable pairs its result
 * with the labels by index, so the order of the pushes in Lines must match the label array.
 */
#include "screens/StatsPanel.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"
#include "words/Utf8.hpp"

#include <cstdio>

namespace zorbel {
std::vector<std::string> StatsPanel::Lines(const PlayerStats::Lifetime& life) {
    std::vector<std::string> lines;
    lines.push_back("Words played: " + std::to_string(life.wordsPlayed));
    lines.push_back("Longest word: " + (life.longestWord.empty() ? std::string("none yet") : utf8::ToUpper(life.longestWord)));
    if (life.fastestSeconds) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", *life.fastestSeconds);
        lines.push_back("Fastest word: " + utf8::ToUpper(life.fastestWord) + " in " + seconds + " s");
    } else {
        lines.push_back("Fastest word: none yet");
    }
    std::string letters;
    // Takes the letters in the order they come, without sorting, and stops at the end of the list
    // or at lettersShown, whichever is first.
    for (std::size_t i = 0; i < life.lostByLetter.size() && i < lettersShown; ++i) {
        std::string letter;
        utf8::Append(letter, utf8::ToUpper(life.lostByLetter[i].first));
        letters += (i ? ", " : "") + letter + " " + std::to_string(life.lostByLetter[i].second);
    }
    lines.push_back("Turns lost by letter: " + (letters.empty() ? std::string("none yet") : letters));
    return lines;
}

void StatsPanel::OnEnable() {
    const std::vector<std::string> lines = Lines(PlayerStats::Read(world().store()));
    const Ref<Text>* labels[] = {&wordsLabel, &longestLabel, &fastestLabel, &lettersLabel};
    // Both bounds are checked, so a line without a label is dropped instead of reading past the
    // array.
    for (std::size_t i = 0; i < lines.size() && i < std::size(labels); ++i)
        if (Text* label = labels[i]->get()) label->SetText(lines[i]);
}

void StatsPanel::Close() { gameObject().SetActive(false); }

}  // namespace zorbel
