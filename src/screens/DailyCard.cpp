/*
 * Rebuilds the card from the stored daily record each frame. One string decides the layout: when
 * it is empty the balance shows, otherwise the result line does, with the copy button if a
 * DailyShare exists.
 */
#include "screens/DailyCard.hpp"

#include "flow/DailyTable.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"

namespace zorbel {

void DailyCard::Update() {
    const DailyTable* daily = world().services().Find<DailyTable>();
    const DailyTable::Record record = DailyTable::ReadRecord(world().store());
    // A record from another day gives an empty string, so yesterday's result gives way to the
    // balance.
    const std::string text = daily && record.day == daily->today() ? DailyTable::ShareLine(record) : "";
    if (line) {
        line->SetText(text);
        line->gameObject().SetActive(!text.empty());
    }
    if (balance) balance->SetActive(text.empty());
    const DailyShare* share = world().services().Find<DailyShare>();
    if (copyButton) copyButton->SetActive(share && !text.empty());
    if (copyLabel && share) copyLabel->SetText(share->copied ? "COPIED!" : "COPY RESULT");
}

}  // namespace zorbel
