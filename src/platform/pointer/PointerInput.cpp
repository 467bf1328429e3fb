#include "platform/pointer/PointerInput.hpp"

#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>
#include <vector>

namespace zorbel {
namespace {

glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), t.localPosition());
    m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

bool Takes(const Component& c) {
    const auto* b = dynamic_cast<const Behaviour*>(&c);
    return b && !c.destroyed() && b->isActiveAndEnabled();
}

template <class H>
Component* HandlerOn(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<H*>(c.get()) && Takes(*c)) return c.get();
    return nullptr;
}

/// The nearest handler of the kind from the element up through its parents.
template <class H>
Component* HandlerFrom(const GameObject* object) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (Component* c = HandlerOn<H>(t->gameObject())) return c;
    return nullptr;
}

/// Whether the element stops the pointer: something that listens, or a picture that can be
/// seen. Texts are read, not pressed: a word or a count that lies over the keys lets a tap
/// through to the key, and a button's own label passes it to the button under it.
bool Blocks(const GameObject& object) {
    if (HandlerOn<PointerPressHandler>(object) || HandlerOn<PointerClickHandler>(object) ||
        HandlerOn<PointerDragHandler>(object))
        return true;
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget() && g->alpha() > 0 && !dynamic_cast<const Text*>(g)) return true;
    return false;
}

void Walk(const GameObject& object, const glm::mat4& parent, glm::vec2 point, const GameObject*& hit) {
    if (!object.activeSelf()) return;
    const glm::mat4 m = parent * LocalMatrix(object.transform());
    // Shrunk to nothing (or turned edge-on), the element and all it holds cover no point.
    if (std::abs(glm::determinant(glm::mat2(m))) < 1e-9f) return;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const glm::vec4 local = glm::inverse(m) * glm::vec4(point, 0, 1);
        if (rect->rect().Contains(glm::vec2(local)) && Blocks(object)) hit = &object;
    }
    for (const Transform* child : object.transform().children()) Walk(child->gameObject(), m, point, hit);
}

}  // namespace

template <class H>
H* PointerInput::Held::As() const {
    if (!component || !token.Alive() || !Takes(*component)) return nullptr;
    return dynamic_cast<H*>(component);
}

GameObject* PointerInput::ElementAt(glm::vec2 pixel) const {
    const glm::vec2 reference = (pixel - placement_.offset) / placement_.scale;
    const GameObject* hit = nullptr;
    for (RectTransform* canvas : world_.FindObjectsOfType<RectTransform>()) {
        if (canvas->transform().parent()) continue;
        // A canvas keeps the reference frame's scale; its rectangle's corner is the frame's.
        const Rect r = canvas->rect();
        const glm::vec3 origin = canvas->transform().position() + glm::vec3(r.x, r.y, 0);
        Walk(canvas->gameObject(), glm::translate(glm::mat4(1), -origin), reference, hit);
    }
    return const_cast<GameObject*>(hit);
}

void PointerInput::Press(int pointerId, glm::vec2 pixel) {
    if (IsDown(pointerId)) Lift(pointerId, pixel, false);
    GameObject* element = ElementAt(pixel);
    Pointer p;
    p.event = {pointerId, pixel, {0, 0}, pixel};
    auto keep = [](Component* c) {
        return c ? Held{c, c->token(), c->gameObject().id()} : Held{};
    };
    p.press = keep(HandlerFrom<PointerPressHandler>(element));
    p.click = keep(HandlerFrom<PointerClickHandler>(element));
    p.drag = keep(HandlerFrom<PointerDragHandler>(element));
    const PointerEvent event = p.event;
    pointers_[pointerId] = p;
    if (auto* h = p.press.As<PointerPressHandler>()) h->OnPointerDown(event);
}

void PointerInput::Move(int pointerId, glm::vec2 pixel) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    p.event.delta = pixel - p.event.position;
    p.event.position = pixel;
    const PointerEvent event = p.event;
    if (!p.dragging) {
        const float moved = glm::length(pixel - p.event.pressPosition) / placement_.scale;
        if (moved < dragThreshold) return;
        p.dragging = true;
        auto* drag = p.drag.As<PointerDragHandler>();
        if (!drag) return;
        // A drag taken by another element than the one pressed ends the press without a click.
        if (p.drag.object != p.click.object) p.clickable = false;
        // The move that starts the drag is the drag's first step, given once, not again as a drag.
        drag->OnBeginDrag(event);
        return;
    }
    if (auto* drag = p.drag.As<PointerDragHandler>()) drag->OnDrag(event);
}

void PointerInput::Release(int pointerId, glm::vec2 pixel) { Lift(pointerId, pixel, true); }

void PointerInput::Cancel(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) Lift(pointerId, it->second.event.position, false);
}

void PointerInput::Lift(int pointerId, glm::vec2 pixel, bool click) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    pointers_.erase(it);
    p.event.delta = pixel - p.event.position;
    p.event.position = pixel;
    const PointerEvent& event = p.event;
    if (auto* h = p.press.As<PointerPressHandler>()) h->OnPointerUp(event);
    if (p.dragging)
        if (auto* h = p.drag.As<PointerDragHandler>()) h->OnEndDrag(event);
    if (!click || !p.clickable) return;
    // A click needs the release over the element that took the press.
    Component* here = HandlerFrom<PointerClickHandler>(ElementAt(pixel));
    if (auto* h = p.click.As<PointerClickHandler>(); h && here == p.click.component) h->OnPointerClick(event);
}

}  // namespace zorbel
