#pragma once
// A touch area on the start panel: the first touch shows the in-game panel and starts the game.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/input/PointerHandlers.hpp"

namespace zorbel {

class UIManager;

class SwipeToStart : public Behaviour, public PointerPressHandler {
public:
    Ref<UIManager> uiManager;

    /// Without a UI manager nothing happens, not even the game's start.
    void OnPointerDown();
    void OnPointerDown(const PointerEvent&) override { OnPointerDown(); }
};

}  // namespace zorbel
