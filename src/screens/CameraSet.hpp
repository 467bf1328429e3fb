#pragma once
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class VirtualCamera;

/// The cameras of one table layout: a zoom-out shot of the whole table and a
/// zoom-in shot of one player, both under a container that is on only while
/// the layout is the current one. A layout without a table shot has no
/// zoom-out camera.
struct CameraSet {
    std::string name = "OneTower";
    Ref<GameObject> container;
    Ref<VirtualCamera> playerZoomInCamera;
    Ref<VirtualCamera> playerZoomOutCamera;
};

}  // namespace zorbel
