/*
 * Lays the list out in two passes: the first measures the children that count and adds up the
 * block, the second places them from the top edge down, once the block's size and pivot are known.
 * The setters only store their value, so a change shows at the next Layout.
 */
#include "platform/ui/VerticalList.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorbel {

void VerticalList::SetSpacing(float spacing) { spacing_ = std::max(spacing, 0.0f); }

void VerticalList::SetPadding(float padding) { padding_ = std::max(padding, 0.0f); }

void VerticalList::Layout() {
    struct Item {
        RectTransform* rect;
        glm::vec2 scale;
    };
    std::vector<Item> items;
    float height = 0, width = 0;
    for (Transform* child : transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeSelf() || o.destroyQueued()) continue;
        auto* rect = o.GetComponent<RectTransform>();
        if (!rect) continue;
        if (auto* inner = o.GetComponent<VerticalList>(); inner && inner->enabled()) inner->Layout();
        // A mirrored child, with a negative scale, still takes positive room.
        const glm::vec2 scale(std::abs(child->localScale().x), std::abs(child->localScale().y));
        if (!items.empty()) height += spacing_;
        height += rect->size().y * scale.y;
        width = std::max(width, rect->size().x * scale.x);
        items.push_back({rect, scale});
    }

    glm::vec2 pivot(0.5f);
    const glm::vec2 size = glm::vec2(width, height) + 2 * padding_;
    if (auto* own = GetComponent<RectTransform>()) {
        own->SetSize(size);
        pivot = own->pivot();
    }
    const float centreX = (0.5f - pivot.x) * size.x;
    // Two unscaled children 100 high with central pivots, spacing 10, padding 5 and list pivot y
    // 0.5 give size.y 220 and top 105; they land at y 55 and -55.
    float top = (1 - pivot.y) * size.y - padding_;
    for (const Item& item : items) {
        const Rect r = item.rect->rect();
        // Where the child's pivot must stand for its rectangle's top edge to meet the cursor.
        const float y = top - (r.y + r.height) * item.scale.y;
        const float x = centreX - r.center().x * item.scale.x;
        item.rect->SetAnchoredPosition({x, y});
        top -= r.height * item.scale.y + spacing_;
    }
}

}  // namespace zorbel
