/*
 * Turns the controller's events into one animated line of text. Init subscribes to the events;
 * each handler picks the colours, and the turn and round handlers build a text, pass it to SetText
 * and make the container visible. SetText keeps at most one change running, held in animatedText,
 * so a quick run of events ends on the newest text.
 */
#include "screens/WordRuleLabel.hpp"

#include "screens/RoundStartLabel.hpp"
#include "game/WordRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"
#include "players/UIColorSwitcher.hpp"
#include "players/UIColors.hpp"
#include "players/ZorbelPlayer.hpp"

#include <fmt/format.h>

namespace zorbel {

namespace {
// The format is a field that can change at run time, so it is checked only when used. "{0} is
// typing" with the name Bo gives "Bo is typing"; "{1} is typing" asks for an argument that is not
// there, so it is logged and shown unformatted.
std::string FormatTyping(const std::string& format, const std::string& name) {
    try {
        return fmt::format(fmt::runtime(format), name);
    } catch (const fmt::format_error& e) {
        Log::Error("Typing notice format \"{0}\" is not usable: {1}", format, e.what());
        return format;
    }
}
}  // namespace

void WordRuleLabel::OnEnable() {
    animatedText.Kill();
    if (container) container->SetActive(false);
    // Emptying the text also makes the next SetText skip its fade-out.
    if (label) label->SetText("");
}

void WordRuleLabel::OnDestroy() {
    // The handlers capture this label, so they must not stay subscribed once it is gone.
    playerChanged_.Disconnect();
    roundStarted_.Disconnect();
    tournamentRoundFinished_.Disconnect();
}

void WordRuleLabel::Init(Zorbel& controller) {
    zorbel = controller;
    // Assigning a connection replaces the one to an earlier controller. Seats that AsPlayer does
    // not turn into a ZorbelPlayer are ignored.
    playerChanged_ = controller.OnPlayerChange.Subscribe([this](ZorbelSeat& seat) {
        if (ZorbelPlayer* player = AsPlayer(&seat)) OnPlayerChanged(*player);
    });
    roundStarted_ = controller.OnBeforeRoundStarted.Subscribe([this] { OnRoundStarted(); });
    tournamentRoundFinished_ = controller.OnTournamentRoundFinished.Subscribe([this] { OnTournamentRoundFinished(); });
}

void WordRuleLabel::OnPlayerChanged(ZorbelPlayer& seat) {
    player = seat;
    if (colorSwitcher)
        colorSwitcher->Switch(seat.isAi ? UIColors::GetAiColorSet(seat.colorSetIndex) : UIColors::GetDefault(), true);
    // Stays empty for a human when there is no controller, or when no rule is active and the
    // minimum length is not above the default; the old text then fades out to nothing.
    std::string newText;
    if (seat.isAi) {
        newText = FormatTyping(aiFormat, seat.nameLabel ? seat.nameLabel->text() : std::string());
    } else if (Zorbel* controller = zorbel.get(); controller && controller->rules) {
        if (std::shared_ptr<WordRule> rule = controller->rules->GetActiveRule()) newText = rule->GetDescription();
        // The letter rule is the one described; a level that takes only longer words says so too.
        if (controller->minimumWordLength > MinimumWordLengthRule::defaultMinLength)
            newText += fmt::format("<size=70%>  ({0}+ letters)</size>", controller->minimumWordLength);
    }
    SetText(newText);
    Show();
}

void WordRuleLabel::OnRoundStarted() {
    // Done before the checks below, so the last seat's colours go even when no round is announced.
    if (colorSwitcher) colorSwitcher->Switch(UIColors::GetDefault(), true);
    Zorbel* controller = zorbel.get();
    if (!controller || controller->fixedTimer) return;
    ZorbelRound* round = controller->currentRound();
    if (!round) return;
    SetText(RoundStartLabel::FormatRound(roundStartedFormat, *round));
    Show();
}

void WordRuleLabel::OnTournamentRoundFinished() {
    if (container) container->SetActive(false);
    if (colorSwitcher) colorSwitcher->Switch(UIColors::GetDefault(), false);
}

void WordRuleLabel::SetText(const std::string& newText) {
    // A change killed before its callback never puts its text in; the fades below then start from
    // the text still shown.
    animatedText.Kill();
    Text* text = label.get();
    if (!text) return;
    Sequence change = world().tweens().NewSequence(*this);
    // With text showing, the whole change takes 0.30 s; with none, just the 0.15 s fade-in.
    if (!text->text().empty()) change.Append(UiTweens::Fade(*text, 0.0f, 0.15));
    Ref<Text> target = text;
    // Runs between the two fades, so the swap happens while the text is faded out. The new text is
    // captured by value because the caller's string may be gone by then, and the target is checked
    // again for the same reason.
    change.AppendCallback([target, newText] {
        if (target) target->SetText(newText);
    });
    change.Append(UiTweens::Fade(*text, 1.0f, 0.15));
    change.OnComplete([this] { animatedText = {}; });
    animatedText = change;
}

void WordRuleLabel::Show() {
    if (container && !container->activeSelf()) container->SetActive(true);
}

}  // namespace zorbel
