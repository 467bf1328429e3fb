#include "app/session/ScriptedInput.hpp"

#include "app/session/GameSession.hpp"
#include "app/session/LevelPacer.hpp"
#include "app/session/TableQueries.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/ScreenBatch.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardController.hpp"

namespace zorbel {
namespace {

// The script's own finger, apart from the mouse and the window's touches.
constexpr int kFinger = 1000;
// A clock that adds up frames of 1/60 s lands a hair before a time it should meet.
constexpr double kDueSlack = 1e-6;

// True when the object's name is `path`'s last part and its parents' names the parts before it.
bool NamedBy(const GameObject& object, std::string_view path) {
    const Transform* t = &object.transform();
    while (t) {
        const std::size_t slash = path.rfind('/');
        const std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject().name() != part) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        t = t->parent();
    }
    return false;
}

}  // namespace

ScriptedInput::ScriptedInput(InputScript script, World& world) : script_(std::move(script)), pointer_(world) {}

void ScriptedInput::Update(GameSession& session, LevelPacer& pacer) {
    // Taps are timed on the real clock: a held game (the settings menu open) still takes the tap
    // that closes it.
    const double now = session.world().clock().unscaledTime();
    const auto& lines = script_.lines();
    while (next_ < lines.size() && lines[next_].at <= now + kDueSlack) Play(lines[next_++], session, pacer);
}

void ScriptedInput::Play(const InputScript::Line& line, GameSession& session, LevelPacer& pacer) {
    switch (line.kind) {
        case InputScript::Line::Kind::TapName: TapName(line, session); return;
        case InputScript::Line::Kind::TapPoint: TapPoint(line); return;
        case InputScript::Line::Kind::Keys: break;
    }
    for (const std::string& key : line.keys) {
        if (key == KeyboardController::enterLabel && pacer.PressEnter(session)) continue;
        if (KeyboardController* keyboard = session.keyboard()) TapKey(*keyboard, key);
    }
}

void ScriptedInput::TapName(const InputScript::Line& line, GameSession& session) {
    for (Button* button : session.world().FindObjectsOfType<Button>())
        if (NamedBy(button->gameObject(), line.name) && button->Click()) return;
    Log::Warning("{0}:{1}: nothing named {2} can be tapped at {3:.2f} s", script_.source(), line.number, line.name,
                 session.world().clock().unscaledTime());
}

void ScriptedInput::TapPoint(const InputScript::Line& line) {
    // The script counts from the top as a picture is read; the screen layer counts from the bottom.
    const glm::vec2 point(line.point.x, ScreenFrame::referenceHeight - line.point.y);
    pointer_.SetPlacement({1, glm::vec2(0)});
    pointer_.Press(kFinger, point);
    pointer_.Release(kFinger, point);
}

}  // namespace zorbel
