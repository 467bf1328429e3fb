#include "app/web/WebRunner.hpp"

#include "app/bots/FrameStep.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/GameSession.hpp"
#include "app/session/StopSignal.hpp"
#include "app/session/TableQueries.hpp"
#include "app/session/WallClockSteps.hpp"
#include "app/web/WebInput.hpp"
#include "app/web/WebPage.hpp"
#include "flow/CurrencyStorage.hpp"
#include "game/Zorbel.hpp"
#include "platform/backends/web/WebAudioDevice.hpp"
#include "platform/backends/web/WebCanvas.hpp"
#include "platform/backends/web/WebPointer.hpp"
#include "platform/core/Log.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/render/AtlasSprites.hpp"
#include "platform/render/gles/GlProgram.hpp"
#include "platform/render/gles/Renderer.hpp"
#include "platform/text/GameFonts.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "words/ZorbelDictionary.hpp"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace zorbel {

WebRunner::WebRunner(GameSession& session, const GameOptions& options, const GameFonts* fonts)
    : session_(session), options_(options), fonts_(fonts) {}

WebRunner::~WebRunner() {
    if (audio_) session_.world().services().Unregister<AudioDevice>(audio_.get());
}

bool WebRunner::Open(std::string& error) {
    WebCanvas::Options canvas;
    canvas.antialias = web_page::WantsAntialias();
    canvas_ = WebCanvas::Open(canvas, error);
    if (!canvas_) return false;
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->valid()) {
        error = "its shaders did not build in this browser's WebGL 2";
        return false;
    }
    if (fonts_) renderer_->SetGlyphs(&fonts_->atlas());
    // Without threads the flags are decoded here and now; the browser's atlas holds only the
    // flags the game deals, so that is a few milliseconds.
    try {
        flags_ = std::make_unique<AtlasSprites>(SpriteAtlas::Flags());
        renderer_->SetSprites(flags_.get());
    } catch (const AtlasError& e) {
        Log::Error("{0}", e.what());
    }
    frame_ = std::make_unique<FrameStep>(session_, options_);
    pointer_ = std::make_unique<PointerInput>(session_.world());
    webPointer_ = std::make_unique<WebPointer>(*pointer_, *canvas_);
    input_ = std::make_unique<WebInput>(session_, frame_->pacer(), options_.autoplay);
    audio_ = WebAudioDevice::OpenOrNull();
    // The game's sounds find the device through the world, as in the window.
    session_.world().services().Register<AudioDevice>(*audio_);
    // A fast game (?speed=20) may step more than the window's few frames of catching up.
    const double speed = options_.speed.value_or(1.0);
    owed_ = std::make_unique<WallClockSteps>(FrameStep::seconds, speed, std::max(4, static_cast<int>(std::ceil(speed * 4))));
    return true;
}

// A still picture on the fixed clock, as the window's screenshot is: the same options give the
// same frame, held on the canvas for the browser to capture.
void WebRunner::HoldStill() {
    while (session_.world().clock().unscaledTime() + FrameStep::seconds * 0.5 < options_.at) frame_->Run(true);
    over_ = still_ = true;
}

bool WebRunner::Frame(double milliseconds) {
    if (over_) return false;
    if (options_.screenshot) {
        HoldStill();
        Draw();
        return false;
    }
    const bool paused = input_->paused();
    if (audio_->paused() != paused) audio_->SetPaused(paused);
    const int steps = owed_->Take(milliseconds / 1000.0, paused);
    if (paused) return true;
    const StopSignal stop;
    const double stepStart = emscripten_get_now();
    for (int n = 0; n < steps; ++n) {
        frame_->Run(options_.autoplay);
        audio_->Update(FrameStep::seconds);
        if (frame_->Over(stop)) {
            over_ = true;
            session_.store().Save();
            break;
        }
    }
    const double drawStart = emscripten_get_now();
    Draw();
    const double drawEnd = emscripten_get_now();
    // The game's own share of each frame, smoothed over about a second, for the benchmarks.
    stepMs_ += ((drawStart - stepStart) - stepMs_) * 0.02;
    drawMs_ += ((drawEnd - drawStart) - drawMs_) * 0.02;
    return !over_;
}

void WebRunner::Draw() {
    canvas_->FollowSize();
    const glm::ivec2 size = canvas_->drawableSize();
    drawCalls_ = renderer_->Render(session_.world(), size.x, size.y).drawCalls;
    const ScreenFrame& placed = renderer_->screen().frame();
    pointer_->SetPlacement({placed.scale, placed.offset});
    // Asking WebGL for its errors waits for the GPU, so only now and then.
    if (frames_ % 240 == 0) glErrors_ += LogGlErrors("web frame");
    if (frames_++ == 0) web_page::Ready();
}

namespace {

// The CSS position on the canvas of an element's middle, through the frame the screen was drawn in.
nlohmann::json CssCentre(const RectTransform& element, const ScreenFrame& frame, glm::vec2 css, glm::ivec2 pixels) {
    const Transform* root = &element.transform();
    while (root->parent()) root = root->parent();
    const RectTransform* canvas = root->gameObject().GetComponent<RectTransform>();
    if (!canvas) return nullptr;
    const Rect r = canvas->rect();
    const glm::vec3 origin = root->position() + glm::vec3(r.x, r.y, 0);
    const glm::vec3 world = element.transform().TransformPoint(glm::vec3(element.rect().center(), 0));
    const glm::vec2 pixel = frame.ToPixels(glm::vec2(world - origin));
    const glm::vec2 ratio = css / glm::max(glm::vec2(pixels), glm::vec2(1));
    return {pixel.x * ratio.x, css.y - pixel.y * ratio.y};
}

}  // namespace

std::string WebRunner::Query() const {
    nlohmann::json q;
    q["frames"] = frames_;
    q["time"] = session_.world().clock().time();
    q["paused"] = input_ && input_->paused();
    q["over"] = over_;
    q["still"] = still_;
    q["drawCalls"] = drawCalls_;
    q["stepMs"] = stepMs_;
    q["drawMs"] = drawMs_;
    q["frameMs"] = stepMs_ + drawMs_;
    q["glErrors"] = glErrors_;
    q["level"] = session_.currentLevel();
    q["levelsFinished"] = session_.levelsFinished();
    q["balance"] = CurrencyStorage::HasInstance() ? CurrencyStorage::GetCurrentAmount() : 0;
    q["finish"] = session_.finishPanelShown();
    q["audio"] = audio_ ? audio_->name() : "none";
    // Frames the page's audio has pulled from the mixer: none until the first tap lets it start.
    q["framesMixed"] = audio_ ? audio_->mixer().framesMixed() : 0;
    // The language words are judged in now: a second one is fetched before it is played.
    if (ZorbelDictionary* words = session_.dictionary()) q["language"] = std::string(words->loadedLanguage().code);
    Zorbel* controller = session_.controller();
    q["playing"] = controller != nullptr;
    if (controller) {
        q["humanToMove"] = HumanToMove(*controller);
        const char32_t letter = RuleLetter(*controller);
        q["letter"] = letter >= 'a' && letter <= 'z' ? std::string(1, static_cast<char>(letter)) : "";
        q["words"] = controller->words();
    }
    nlohmann::json keys = nlohmann::json::object();
    KeyboardController* keyboard = session_.keyboard();
    if (keyboard && canvas_ && renderer_) {
        std::vector<std::string> labels = {KeyboardController::enterLabel, KeyboardController::deleteLabel};
        for (char c = 'a'; c <= 'z'; ++c) labels.emplace_back(1, c);
        for (const std::string& label : labels)
            if (KeyboardButtonController* key = keyboard->FindKey(label))
                if (auto* rect = key->GetComponent<RectTransform>())
                    keys[label] = CssCentre(*rect, renderer_->screen().frame(), canvas_->cssSize(),
                                            canvas_->drawableSize());
    }
    q["keys"] = keys;
    if (Button* next = session_.finishPanelShown() ? session_.nextLevelButton() : nullptr)
        if (auto* rect = next->GetComponent<RectTransform>(); rect && canvas_ && renderer_)
            q["nextButton"] = CssCentre(*rect, renderer_->screen().frame(), canvas_->cssSize(), canvas_->drawableSize());
    // The start screen's play button while a level waits for its tap.
    if (Button* start = session_.startButton())
        if (auto* rect = start->GetComponent<RectTransform>(); rect && canvas_ && renderer_)
            q["startButton"] = CssCentre(*rect, renderer_->screen().frame(), canvas_->cssSize(), canvas_->drawableSize());
    return q.dump();
}

}  // namespace zorbel
