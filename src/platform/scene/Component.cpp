/*
 * Both lookups go through the owning object, so the component must be attached first.
 */
#include "platform/scene/Component.hpp"

#include "platform/scene/GameObject.hpp"

namespace zorbel {

Transform& Component::transform() const { return gameObject_->transform(); }

World& Component::world() const { return gameObject_->world(); }

}  // namespace zorbel
