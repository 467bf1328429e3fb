#pragma once
#include <functional>

namespace zorbel {

class Button;
class Scene;
class World;
struct MainSceneValues;

/// Builds the main scene, build index 0, which lives for the whole run: the
/// services (settings, names, flags, looks, dictionary, game state, score,
/// coin balance, input, vibration, frame rate), the screen layer with its
/// panels, settings menu and on-screen keyboard, the keyboard adapter, the
/// level wiring and, last, the level loader, whose waking starts the first
/// level once everything it needs is awake.
class MainSceneBuilder {
public:
    static void Build(const MainSceneValues& values, World& world, Scene& scene);

    /// Puts a button of another screen (stats, a daily table ...) in the start screen's row, beside
    /// the ones there, in the row's look: `name` is its object's name (what an input script taps),
    /// `label` its text, `onClick` what a tap does. Call it once the main scene is built (from the
    /// builder of a screen, or a main-scene component's Awake); null when the world has no start
    /// screen.
    static Button* AddStartButton(World& world, const char* name, const char* label, std::function<void()> onClick);
};

}  // namespace zorbel
