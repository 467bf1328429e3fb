#include "players/SpeechBubble.hpp"

#include "game/GameSettings.hpp"
#include "game/Zorbel.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"
#include "players/UIColorSwitcher.hpp"
#include "players/UIColors.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace zorbel {
namespace {

constexpr Color32 kOrange{255, 158, 0, 255};
constexpr double kScaleDuration = 0.15;

template <class F>
struct OnExit {
    F onExit;
    ~OnExit() { onExit(); }
};
template <class F>
OnExit(F) -> OnExit<F>;

void SetCharacterAlpha(GlyphMesh& mesh, const TextCharacter& character, std::uint8_t alpha) {
    for (int k = 0; k < 4; ++k) mesh.colors[character.vertexIndex + k].a = alpha;
}

}  // namespace

void SpeechBubble::OnEnable() {
    SetShown(container, false);
    SetShown(playerIndicatorContainer, false);
    SetShown(wordLengthContainer, false);
    if (scaleContainer) scaleContainer->SetLocalScale(glm::vec3(0));
}

void SpeechBubble::AddListeners() {
    gameStartListener_.Disconnect();
    playerChangeListener_.Disconnect();
    roundStartListener_.Disconnect();
    roundFinishListener_.Disconnect();
    bombGoneListener_.Disconnect();
    gameEndListener_.Disconnect();
    Zorbel* game = zorbel.get();
    if (!game) return;
    // Held as connections, not bound to this object, so wiring the next level replaces them.
    gameStartListener_ = game->OnGameStart.Subscribe([this] { OnGameStart(); });
    playerChangeListener_ = game->OnPlayerChange.Subscribe([this](ZorbelSeat& p) {
        if (ZorbelPlayer* player = AsPlayer(&p)) OnPlayerChanged(*player);
    });
    roundStartListener_ = game->OnRoundStarted.Subscribe([this] { OnRoundStarted(); });
    roundFinishListener_ = game->OnRoundFinished.Subscribe([this] { OnRoundFinished(); });
    bombGoneListener_ = game->OnSeatBlownUp.Subscribe([this](ZorbelSeat&) { OnBombGone(); });
    gameEndListener_ = game->OnGameEnd.Subscribe([this] { OnGameEnded(); });
}

void SpeechBubble::OnBombGone() { SetShown(playerIndicatorContainer, false); }

void SpeechBubble::OnGameEnded() {
    OnBombGone();
    ScaleTo(0);
    SetShown(wordLengthContainer, false);
}

void SpeechBubble::OnGameStart() { SetShown(container, true); }

void SpeechBubble::OnPlayerChanged(ZorbelPlayer& player) {
    if (playerIndicatorContainer && !playerIndicatorContainer->gameObject().activeSelf())
        SetShown(playerIndicatorContainer, true);
    const Camera* main = Camera::Main(world());
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (main && own && playerIndicator) {
        const glm::vec3 screen = main->WorldToScreenPoint(player.transform().position());
        glm::vec2 local{0};
        if (own->ScreenPointToLocalPoint(glm::vec2(screen), uiCamera.get(), local))
            playerIndicator->SetAnchoredPosition({local.x, playerIndicator->anchoredPosition().y});
    }
    if (colorSwitcher)
        colorSwitcher->Switch(player.isAi ? UIColors::GetAiColorSet(player.colorSetIndex) : UIColors::GetDefault(),
                              true);
}

void SpeechBubble::OnRoundStarted() { ScaleTo(1); }

void SpeechBubble::OnRoundFinished() {
    ScaleTo(0);
    SetShown(wordLengthContainer, false);
    SetText("", 0, false);
}

void SpeechBubble::ScaleTo(float scale) {
    if (!scaleContainer) return;
    // A round that ends while the bubble still grows must not be undone by the growing.
    if (scaleTween_.IsActive()) scaleTween_.Kill();
    scaleTween_ = TransformTweens::Scale(*scaleContainer, scale, kScaleDuration);
}

void SpeechBubble::SetText(const std::string& text, int length, bool isWord) {
    if (animationRunning_) return;
    if (inputLabel) {
        inputLabel->SetText(text);
        inputLabel->RebuildLayout();
    }
    // The seats clear their word at a round's end as a word too; an empty bubble has nothing to count.
    if (isWord && !text.empty()) {
        if (wordLengthLabel) wordLengthLabel->SetText(std::to_string(length));
        if (wordLengthContainer && !wordLengthContainer->activeSelf() && !CPIVideoController::isEnabled())
            SetShown(wordLengthContainer, true);
    } else if (wordLengthContainer && wordLengthContainer->activeSelf()) {
        SetShown(wordLengthContainer, false);
    }
}

void SpeechBubble::FinishedInput() {
    SetShown(wordLengthContainer, false);
    // One letter change at a time: a second word restarts it from the full word.
    if (animation_.IsRunning()) StopRoutine(animation_);
    animation_ = StartRoutine(ChangeLetter_CR());
}

double SpeechBubble::Now() const { return world().clock().time(); }

}  // namespace zorbel

namespace zorbel {

Routine SpeechBubble::ChangeLetter_CR() {
    if (!inputLabel) co_return;
    inputLabel->RebuildLayout();
    textInfo_ = inputLabel->layout();
    const int n = textInfo_.characterCount;
    if (n == 0) co_return;
    const std::uint64_t generation = ++animationGeneration_;
    animationRunning_ = true;
    // However the change ends, stopped or destroyed mid-way included, the seats must be heard again.
    OnExit unlock{[this, generation] {
        if (animationGeneration_ == generation) animationRunning_ = false;
    }};
    GlyphMesh mesh = textInfo_.mesh;
    const double total = GameSettings::Values().throwBombDuration * 0.5;
    // The last letter glides to the middle to say the next word starts with it; where the next
    // turn asks for another letter that would tell a wrong one, so every letter fades instead,
    // over the same time, and the bubble stays locked as long.
    if (!NextWordStartsWithLastLetter()) {
        co_await FadeLetters_CR(mesh, n, total * 0.25, false);
        co_await Wait::Seconds(total * 0.75 * 0.8);
        co_return;
    }
    co_await FadeLetters_CR(mesh, n, total * 0.25, true);
    co_await Wait::NextFrame();
    co_await GlideLastLetter_CR(mesh, n, total * 0.75 * 0.8);
}

bool SpeechBubble::NextWordStartsWithLastLetter() const {
    const Zorbel* game = zorbel.get();
    const ZorbelPlayer* holder = game ? AsPlayer(game->currentPlayer()) : nullptr;
    if (!holder || holder->lastWord().empty()) return true;
    const char32_t next = game->NextTurnLetter(holder->lastWord());
    if (next == 0) return true;
    std::size_t end = holder->lastWord().size();
    return utf8::ToLower(utf8::Previous(holder->lastWord(), end)) == utf8::ToLower(next);
}

Routine SpeechBubble::FadeLetters_CR(GlyphMesh& mesh, int n, double firstStep, bool keepLast) {
    const double perCharacter = firstStep / n;
    const double start = Now();
    int current = 0;
    while (Now() <= start + firstStep) {
        double t = perCharacter > 0 ? (Now() - (start + perCharacter * current)) / perCharacter : 1;
        while (t >= 1) {
            // The last letter is the next word's first: it stays for the glide.
            if (current >= n - (keepLast ? 2 : 1)) {
                t = 1;
                break;
            }
            current += 1;
            t -= 1;
        }
        const std::uint8_t fading = ToColor32(Color(0, 0, 0, std::clamp(1 - t, 0.0, 1.0))).a;
        for (int j = 0; j <= current; ++j) SetCharacterAlpha(mesh, textInfo_.characters[j], j < current ? 0 : fading);
        if (inputLabel) inputLabel->WriteVertices(mesh.vertices, mesh.colors);
        co_await Wait::NextFrame();
    }
    if (keepLast) co_return;
    // Frames rarely land on the step's end: the last letter still goes.
    for (int j = 0; j < n; ++j) SetCharacterAlpha(mesh, textInfo_.characters[j], 0);
    if (inputLabel) inputLabel->WriteVertices(mesh.vertices, mesh.colors);
}

Routine SpeechBubble::GlideLastLetter_CR(GlyphMesh& mesh, int n, double secondStep) {
    for (int j = 0; j < n - 1; ++j) SetCharacterAlpha(mesh, textInfo_.characters[j], 0);
    const TextCharacter& last = textInfo_.characters[n - 1];
    const std::array<glm::vec3, 4> corners{last.bottomLeft, last.topLeft, last.topRight, last.bottomRight};
    const glm::vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const auto place = [&](double t) {
        const glm::vec3 c = centre + (glm::vec3(0) - centre) * static_cast<float>(t);
        for (int k = 0; k < 4; ++k) {
            mesh.colors[last.vertexIndex + k] = kOrange;
            mesh.vertices[last.vertexIndex + k] = c + (corners[k] - centre);
        }
        if (inputLabel) inputLabel->WriteVertices(mesh.vertices, mesh.colors);
    };
    const double start = Now();
    while (Now() <= start + secondStep) {
        place(secondStep > 0 ? std::clamp((Now() - start) / secondStep, 0.0, 1.0) : 0.0);
        co_await Wait::NextFrame();
    }
    // Frames rarely land on the step's end: the letter still comes to rest in the middle.
    place(1);
}

}  // namespace zorbel
