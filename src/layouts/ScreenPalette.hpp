#pragma once
// The colours the screens are painted in, and the two lookups the builders that dress them share
// (ScreenLook lays out and paints the panels, ScreenMarks draws the marks on them), so that a
// colour changed in one place changes on every screen.
#include "platform/core/Color.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RectTransform.hpp"

#include <string_view>

namespace zorbel::ScreenPalette {

inline const Color kInk{0.23f, 0.17f, 0.43f, 1};     // the dark purple of type on light keys
inline const Color kAction{0.98f, 0.55f, 0.22f, 1};  // the orange of buttons that move the game on
inline const Color kGo{0.30f, 0.80f, 0.42f, 1};
inline const Color kRefusal{0.90f, 0.24f, 0.30f, 1};  // the red of a struck-out row: a word that did not count
inline const Color kGold{1, 0.80f, 0.26f, 1};
inline const Color kSoftShadow{0.12f, 0.05f, 0.30f, 0.35f};

/// The object at `path` under `root`; nullptr when there is none.
inline GameObject* Find(GameObject& root, std::string_view path) {
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

/// The object's rectangle, given one if it has none.
inline RectTransform& Rect(GameObject& o) {
    if (auto* r = o.GetComponent<RectTransform>()) return *r;
    return o.AddComponent<RectTransform>();
}

}  // namespace zorbel::ScreenPalette
