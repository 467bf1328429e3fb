#include "screens/UILevelProgressBar.hpp"

#include "flow/LevelLoader.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace zorbel {

void UILevelProgressBar::Update() {
    if (fill) fill->SetFillAmount(0);
    if (levelLabel) levelLabel->SetText(std::to_string(LevelLoader::GetCurrentLevel()));
}

}  // namespace zorbel
