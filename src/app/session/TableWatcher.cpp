/*
 * Turns the running game into one TableView per frame. Two sources feed it: controller events,
 * which the subscribed lambdas queue in pending_ as they are raised, and the Read methods, which
 * compare the game's state with what the last frame saw. Update hands over the queue first and
 * then lets the Read methods append what they find. A new controller makes Follow drop the old
 * subscriptions and memory before anything is read. Flags such as throwing_ and ruleLine_ carry
 * over from events to the reads of later frames.
 */
#include "app/session/TableWatcher.hpp"

#include "app/session/GameSession.hpp"
#include "flow/DailyTable.hpp"
#include "app/session/TableQueries.hpp"
#include "flow/CurrencyStorage.hpp"
#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "game/PlayerDetails.hpp"
#include "game/WordRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/random/Random.hpp"
#include "platform/text/RichText.hpp"
#include "players/UIColors.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/LookingForOpponentsRow.hpp"
#include "screens/StartGameCountdown.hpp"
#include "screens/TurnReview.hpp"
#include "screens/TurnSuggestions.hpp"
#include "screens/UIManager.hpp"
#include "words/Utf8.hpp"

namespace zorbel {
namespace {

using Kind = TableEvent::Kind;

// The rule's own description carries the screen's colour and size tags; the view has the words.
std::string PlainText(const std::string& markup) { return RichText::PlainText(RichText::Parse(markup, 36)); }

// A seat without player details goes by its game object's name, so events and rows still have
// something to call it.
std::string NameOf(const ZorbelSeat& seat) {
    return seat.myPlayerDetails ? seat.myPlayerDetails->name : seat.gameObject().name();
}

// colorSetIndex counts only for computer seats; the others get the default set, the same one
// Update uses for humanColour.
Color SeatColour(const ZorbelPlayer& seat) {
    return (seat.isAi ? UIColors::GetAiColorSet(seat.colorSetIndex) : UIColors::GetDefault()).fillColor;
}

// What a seat's display says, the hint letter included, as a line of text reads it.
std::string Shown(const ZorbelPlayer& seat) {
    const ZorbelPlayer::Display& d = seat.display();
    std::string shown;
    // The letter is added only while a turn is attached and has a starting letter. With the hint
    // on, letter p and "la" typed, the result is "PLA".
    if (d.hint && seat.turn() && seat.turn()->StartingLetter()) utf8::Append(shown, utf8::ToUpper(seat.turn()->StartingLetter()));
    return shown + utf8::ToUpper(d.letters);
}

// The turn's length as the round runs it (more time included), before the first round the level's.
float TurnLength(const Zorbel& z) {
    return z.currentRound() ? z.currentRound()->duration() : z.currentTimerLength();
}

}  // namespace

// Returns the same view_ every time, so a caller that keeps the reference sees the next frame's
// values after the next call; copy what has to last.
const TableView& TableWatcher::Update(GameSession& session) {
    view_.events.clear();
    Zorbel* z = session.controller();
    // Runs before the queue is handed over below, so the LevelStarted event that Follow queues is
    // told in this same frame.
    if (z && controller_.get() != z) Follow(session, *z);
    // After Follow, which starts a new level's view afresh: its first frame shows the balance too.
    view_.coinsBanked = CurrencyStorage::GetCurrentAmount();
    view_.humanColour = UIColors::GetDefault().fillColor;
    if (!z) {
        // Between levels there is no table; what the last one raised is still told.
        TableView between;
        // Only these few fields are carried over; the rest of the view falls back to its defaults,
        // so no seat, bomb or finish of the last level lingers.
        between.level.number = session.currentLevel();
        between.level.name = session.LevelName();
        between.coinsBanked = view_.coinsBanked;
        between.humanColour = view_.humanColour;
        view_ = std::move(between);
    }
    // The view's list is empty here, so the swap hands over the queued events in order and leaves
    // the queue ready for the next ones.
    view_.events.swap(pending_);
    pending_.clear();
    view_.playing = z != nullptr;
    if (!z) return view_;
    ReadLevel(session, *z);
    ReadBracket(session, *z);
    // Has to come before ReadTurn: it sets throwing_ when a word has been taken, which ReadTurn
    // uses to keep the bubble up.
    ReadSeats(*z);
    ReadTurn(session, *z);
    ReadFinish(session, *z);
    return view_;
}

void TableWatcher::Follow(GameSession& session, Zorbel& z) {
    controller_ = z;
    // The old level's subscriptions go first, so that its events no longer reach the state reset
    // below. pending_ is left alone: what the last level raised is still told, ahead of the new
    // level's start.
    connections_.clear();
    seats_.clear();
    out_.clear();
    view_ = TableView{};
    wordsSeen_ = 0;
    bracketRound_ = 0;
    ruleLine_ = TableView::RuleLine::None;
    throwing_ = false;
    finished_ = false;
    winner_.clear();
    // Fills in the name and number that the LevelStarted event copies on the next line.
    ReadLevel(session, z);
    pending_.push_back({.kind = Kind::LevelStarted, .text = view_.level.name, .number = view_.level.number});
    Listen(z);
    // Raised when the player's turn is over, before the next holder is told.
    if (auto* turn = session.world().FindObjectOfType<TurnSuggestions>())
        connections_.push_back(turn->OnSuggested.Subscribe([this](const std::string&, const std::vector<std::string>& words) {
            // An empty list of words means there is nothing to ask, and no event is queued.
            if (!words.empty()) pending_.push_back({.kind = Kind::Suggested, .text = TurnSuggestions::Text(words, false)});
        }));
}

// Subscribes to what cannot be read from the state afterwards, or only too late. Lambdas that need
// the controller hold a Ref and test it before use; the others touch only the watcher's own
// members.
void TableWatcher::Listen(Zorbel& z) {
    connections_.push_back(z.OnRuleChange.Subscribe(
        [this](WordRule& rule) { pending_.push_back({.kind = Kind::RuleChanged, .text = PlainText(rule.GetDescription())}); }));
    connections_.push_back(z.OnBeforeRoundStarted.Subscribe([this, c = Ref<Zorbel>(z)] {
        // A level whose turns all last the same has no round to announce.
        if (c && !c->fixedTimer) ruleLine_ = TableView::RuleLine::Round;
    }));
    connections_.push_back(z.OnRoundStarted.Subscribe([this, c = Ref<Zorbel>(z)] {
        if (c)
            pending_.push_back({.kind = Kind::RoundStarted, .number = c->roundNumber(), .seconds = TurnLength(*c)});
    }));
    // The bomb has arrived: the throw is over, and the rule line turns from the round's
    // announcement to the turn.
    connections_.push_back(z.OnPlayerChange.Subscribe([this](ZorbelSeat& seat) {
        throwing_ = false;
        ruleLine_ = TableView::RuleLine::Turn;
        pending_.push_back(SeatEvent(Kind::HolderChanged, seat));
    }));
    // Accepted words are passed over here; ReadSeats reports them from the game's word list.
    connections_.push_back(z.OnWordValidation.Subscribe([this](bool valid, const std::string& message) {
        if (!valid) pending_.push_back({.kind = Kind::WordRefused, .text = PlainText(message)});
    }));
    // A round or game that ends in mid-throw brings no new holder to clear the flag, so these two
    // do it.
    connections_.push_back(z.OnRoundFinished.Subscribe([this] { throwing_ = false; }));
    connections_.push_back(z.OnGameEnd.Subscribe([this] { throwing_ = false; }));
    connections_.push_back(z.OnTournamentRoundFinished.Subscribe([this, c = Ref<Zorbel>(z)] {
        ruleLine_ = TableView::RuleLine::None;
        pending_.push_back({.kind = Kind::MatchWon});
        if (!c || !c->actualPlayer()) return;
        // The winner's chest takes what the loser's holds now, once this event is over.
        for (const Ref<ZorbelSeat>& seat : c->players())
            if (seat && seat.get() != c->actualPlayer() && seat->myPlayerDetails) {
                // The event's seat is the player who takes the coins, and `other` the one who
                // loses them. The amount is read now, while the loser still holds it: a loser with
                // 12 coins gives number 12. The first opponent found ends the search.
                TableEvent taken = SeatEvent(Kind::CoinsTaken, *c->actualPlayer());
                taken.other = NameOf(*seat);
                taken.number = seat->myPlayerDetails->currentScore;
                pending_.push_back(std::move(taken));
                break;
            }
    }));
    connections_.push_back(z.OnShowFinishPanel.Subscribe([this] {
        // Remembered because ReadFinish fills in the finish only once this has been raised; Follow
        // clears it for the next level.
        finished_ = true;
        pending_.push_back({.kind = Kind::LevelFinished});
    }));
}

TableEvent TableWatcher::SeatEvent(TableEvent::Kind kind, const ZorbelSeat& seat) const {
    Zorbel* z = controller_.get();
    // When the controller knows its player, identity decides; only without one does the seat's own
    // isAi flag stand in.
    const bool human = z && z->actualPlayer() ? z->actualPlayer() == &seat : !seat.isAi;
    return {.kind = kind, .seat = IndexOf(&seat), .name = NameOf(seat), .human = human};
}

// The position in the controller's current list, which is also the index into view_.seats once
// ReadSeats has run. Gives -1 for a null seat, a seat no longer at the table, or a controller that
// is gone.
int TableWatcher::IndexOf(const ZorbelSeat* seat) const {
    const Zorbel* z = controller_.get();
    if (!z || !seat) return -1;
    for (std::size_t i = 0; i < z->players().size(); ++i)
        if (z->players()[i].get() == seat) return static_cast<int>(i);
    return -1;
}

// Read anew each frame, not just at the start, since the round and turn length change during a
// level.
void TableWatcher::ReadLevel(GameSession& session, Zorbel& z) {
    TableView::Level& level = view_.level;
    level.number = session.currentLevel();
    level.name = session.LevelName();
    level.tournament = z.isTournament;
    level.seats = z.playerCount;
    level.participants = z.tournamentPlayerCount;
    level.fixedTimer = z.fixedTimer;
    level.newLetterEachTurn = z.changeRuleAfterEachPlayer;
    level.lastLetterRule = !z.useRandomLetter;
    level.minimumWordLength = z.minimumWordLength;
    level.daily = session.daily() != nullptr;
    // Outside a tournament the label is empty, even if a tournament object is there.
    const ZorbelTournament* t = z.isTournament ? z.currentTournament() : nullptr;
    view_.roundLabel = t ? t->GetRoundLabel().value_or("") : "";
    view_.round = z.roundNumber();
    view_.turnLength = TurnLength(z);
}

void TableWatcher::ReadSeats(Zorbel& z) {
    // A changed line-up starts the comparisons over: displays count as blank and nobody as out, so
    // a seat that blew up in one match can be reported again in the next.
    if (seats_ != z.players()) {
        seats_ = z.players();
        out_.assign(seats_.size(), false);
        view_.seats.assign(seats_.size(), {});
    }
    // The words the game took since the last frame, each from the seat holding the bomb.
    const std::vector<std::string>& words = z.words();
    // With 7 words seen and 2 in the list now, counting restarts at 0 and both are reported.
    if (words.size() < wordsSeen_) wordsSeen_ = 0;  // a new match starts its own list
    // Looked up only when there are new words; -1 matches no seat in the loop below.
    const int playedBy = words.size() > wordsSeen_ ? IndexOf(z.currentPlayer()) : -1;
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        const ZorbelPlayer* seat = AsPlayer(seats_[i].get());
        TableView::Seat& shown = view_.seats[i];
        if (!seat) continue;
        shown.name = NameOf(*seat);
        shown.human = seat == z.actualPlayer();
        shown.out = !seat->isActiveInGame();
        shown.coins = seat->myPlayerDetails ? seat->myPlayerDetails->currentScore : 0;
        shown.colour = SeatColour(*seat);
        // Compares with the text shown last frame, so a display that stays the same raises
        // nothing. One that was cleared is updated in the view but raises no Typed event.
        if (const std::string now = Shown(*seat); now != shown.shown) {
            shown.shown = now;
            if (!now.empty()) {
                TableEvent typed = SeatEvent(Kind::Typed, *seat);
                typed.text = now;
                view_.events.push_back(std::move(typed));
            }
        }
        if (playedBy == static_cast<int>(i)) {
            // Usually one word, but all that came in since the last frame are told, oldest first.
            // The coins are the word's length: "plant" gives 5.
            for (; wordsSeen_ < words.size(); ++wordsSeen_) {
                TableEvent played = SeatEvent(Kind::WordPlayed, *seat);
                played.text = words[wordsSeen_];
                played.number = static_cast<int>(utf8::Length(played.text));
                played.mistyped = seat->mistyped();
                view_.events.push_back(std::move(played));
            }
            throwing_ = true;
        }
        // out_ remembers that the seat was reported, so the event comes once although the seat
        // stays out in every later frame.
        if (shown.out && !out_[i]) {
            out_[i] = true;
            view_.events.push_back(SeatEvent(Kind::SeatOut, *seat));
        }
    }
    // Also catches up when no seat matched, so that those words are not credited to a later
    // holder.
    wordsSeen_ = words.size();
}

void TableWatcher::ReadTurn(GameSession& session, Zorbel& z) {
    const ZorbelPlayer* holder = AsPlayer(z.currentPlayer());
    // A seat that has blown up can still be the current player; it no longer holds the bomb, but
    // turnSeat below goes on naming it.
    const bool holds = holder && holder->isActiveInGame() && z.currentState() != Zorbel::State::Finished;
    view_.holder = holds ? IndexOf(holder) : -1;
    view_.turnSeat = IndexOf(holder);
    view_.turn = holds && z.currentState() == Zorbel::State::WaitingForInput;
    view_.letter = RuleLetter(z);
    const std::shared_ptr<WordRule> rule = z.rules ? z.rules->GetActiveRule() : nullptr;
    view_.ruleText = rule ? PlainText(rule->GetDescription()) : "";
    // A seat that has just blown up, or a game that is over, has nobody typing.
    view_.ruleLine = ruleLine_ == TableView::RuleLine::Turn && !holds ? TableView::RuleLine::None : ruleLine_;
    const auto* countdown = session.world().FindObjectOfType<StartGameCountdown>();
    view_.countdown = countdown ? countdown->shownNumber() : 0;
    view_.timer.reset();
    // The clock shows only while a word is awaited; in every other state the timer stays empty.
    if (const ZorbelRound* round = z.currentRound(); round && view_.turn)
        view_.timer = TableView::Timer{round->timer(), round->duration(), round->IsTimerRunning()};
    view_.bubble.reset();
    // Needs both: a word was taken from this holder, and the end-of-turn animation is still
    // playing. The word then stays in the bubble after the turn itself has stopped.
    const bool thrown = throwing_ && z.currentState() == Zorbel::State::EndTurnAnimation;
    if (holds && (view_.turn || thrown)) {
        const ZorbelPlayer::Display& d = holder->display();
        // The hint takes view_.letter, so the letter has to be read earlier in this method. The
        // cursor shows only on the player's own running turn, not while the bomb is thrown on.
        view_.bubble = TableView::Bubble{.seat = view_.holder,
                                         .hint = d.hint ? view_.letter : U'\0',
                                         .letters = utf8::ToUpper(d.letters),
                                         .dots = d.dots,
                                         .cursor = view_.turn && holder == z.actualPlayer()};
    }
}

void TableWatcher::ReadBracket(GameSession& session, Zorbel& z) {
    TableView::Bracket& bracket = view_.bracket;
    const ZorbelTournament* t = z.currentTournament();
    // Rebuilt each frame, so the scores in the matches follow the coins as they change.
    bracket.matches.clear();
    if (t)
        for (const Match& m : t->matches())
            bracket.matches.push_back({m.a->name, m.b->name, !m.onlyAI(), m.a->currentScore, m.b->currentScore});
    // Waits until there are seats, then tells each round number once: a change from 1 to 2 gives a
    // single event with number 2.
    if (t && t->roundNumber != bracketRound_ && !z.players().empty()) {
        bracketRound_ = t->roundNumber;
        view_.events.push_back({.kind = Kind::BracketDrawn, .number = t->roundNumber});
    }
    UIManager* ui = session.ui();
    const LookingForOpponents* screen = ui ? ui->lookingForOpponents.get() : nullptr;
    // The object being active is not enough; its panel has to be up as well. With no screen all of
    // this is false and the rows stay empty.
    bracket.shown = screen && screen->gameObject().activeInHierarchy() && screen->panelShown();
    bracket.searching = bracket.shown && screen->searching();
    bracket.caption = bracket.shown && !bracket.searching && t ? t->GetRoundLabel().value_or("") : "";
    bracket.rows.clear();
    if (bracket.shown)
        for (const Ref<LookingForOpponentsRow>& row : screen->rows())
            if (row)
                bracket.rows.push_back({row->rank(), row->name(), row->human(), row->shownScore(), row->lost(), row->struck()});
    // The button's presence is the sign that the results are complete, whether or not the bracket
    // is shown.
    bracket.waiting = session.roundResultsButton() != nullptr;
}

void TableWatcher::ReadFinish(GameSession& session, Zorbel& z) {
    TableView::Finish& finish = view_.finish;
    // finished_ stays set until the next level, while this follows the panel and can turn false
    // again.
    finish.shown = finished_ && session.finishPanelShown();
    if (!finished_) return;
    const ZorbelTournament* t = z.currentTournament();
    finish.won = ScoreManager::GetLevelWon();
    finish.score = ScoreManager::GetScoreAsInt();
    finish.again = session.playAgainButton() != nullptr;
    const LevelLoader* loader = LevelLoader::Instance();
    finish.banked = loader ? loader->coinsBanked() : 0;
    // Set only for a lost tournament; the winner below hangs on it, so a won level or a plain
    // table names neither.
    finish.roundReached = !finish.won && t ? t->GetRoundLabel() : std::nullopt;
    // The name is kept in winner_, so the bracket is played out once and not in every frame the
    // finish is up. The seed is mixed by exclusive or: seed 40 on level 3 gives 43.
    if (finish.roundReached && winner_.empty()) {
        // The rest of the bracket is played out on a generator of the view's own, from the run's
        // seed and the level, so that the same run names the same winner and the game's random
        // numbers stay as they were.
        Rng rng(session.seed() ^ static_cast<std::uint64_t>(view_.level.number));
        if (const PlayerDetailsPtr winner = t->PlayOutWinner(rng)) winner_ = winner->name;
    }
    finish.winner = finish.roundReached ? winner_ : "";
    const DailyTable* daily = session.daily();
    // False without a daily table as well as for a practice game.
    finish.dailyCounted = daily && daily->counted();
    finish.dailyLine = session.DailyLine();
    // Emptied first, so that reading the review again each frame does not pile up the same turns.
    finish.lostTurns.clear();
    if (const auto* review = session.world().FindObjectOfType<TurnReview>())
        for (const TurnReview::LostTurn& lost : review->lostTurns())
            finish.lostTurns.push_back({lost.letter, lost.typed, lost.words});
}

}  // namespace zorbel
