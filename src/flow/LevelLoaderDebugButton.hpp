#pragma once
// One button of the development level menu: it names a level scene and loads it.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class Text;

class LevelLoaderDebugButton : public Behaviour {
public:
    Ref<Text> label;
    int buildIndex = 0;

    void SetDetails(const std::string& sceneName, int sceneBuildIndex);
    void OnClick();
};

}  // namespace zorbel
