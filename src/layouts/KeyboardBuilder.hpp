#pragma once

namespace zorbel {

class KeyboardController;
class RectTransform;
class Transform;
class World;

/// The on-screen keyboard as the layout places it: three rows of small
/// letters (QWERTY order), Delete at the start and Enter at the end of the
/// last row. Each key is a button wired to its key component, so a tap, a
/// test and the front ends all reach the keyboard's events the same way.
class KeyboardBuilder {
public:
    struct Keyboard {
        KeyboardController* controller = nullptr;
        RectTransform* container = nullptr;
    };

    static constexpr const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};

    /// Builds the keyboard's container and keys under `parent`.
    static Keyboard Build(World& world, Transform& parent);
};

}  // namespace zorbel
