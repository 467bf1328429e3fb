/*
 * Hands the fixed target frame rate to the application on waking.
 */
#include "flow/ApplicationSettings.hpp"

#include "platform/scene/World.hpp"

namespace zorbel {

void ApplicationSettings::Awake() { world().application().SetTargetFrameRate(targetFrameRate); }

}  // namespace zorbel
