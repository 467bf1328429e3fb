#include "screens/UILevelProgressBar.hpp"

#include "flow/DailyTable.hpp"
#include "flow/LevelLoader.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace zorbel {

void UILevelProgressBar::Update() {
    if (fill) fill->SetFillAmount(0);
    if (!levelLabel) return;
    // The day's table has no level number of its own: the number only counts its games.
    if (const DailyTable* daily = world().services().Find<DailyTable>())
        levelLabel->SetText(daily->isToday() ? "TODAY" : daily->day().ToString().substr(5));
    else
        levelLabel->SetText(std::to_string(LevelLoader::GetCurrentLevel()));
}

}  // namespace zorbel
