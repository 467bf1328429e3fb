#pragma once

namespace zorbel {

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
};

}  // namespace zorbel
