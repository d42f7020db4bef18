/*
 * Routes the primary pointer and the wheel to UI components once per frame, from render. A raycast
 * finds the topmost graphic under the pointer, and events go to the nearest object at or above it
 * that has a live handler of the right kind. A press is remembered from button down to release, so
 * its drag and release reach the objects chosen at the start, wherever the pointer has gone since.
 * Within a frame the order is wheel, hover, press, drag, release, and handlers rely on it.
 */
#include "engine/ui/ui_input_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

template <class Handler>
bool hasLive(const GameObject& object) {
    // A disabled handler does not count, so the search passes over its object and goes on to the
    // parents.
    for (const auto& c : object.components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The first object from `from` up through its parents with a live handler of that kind.
template <class Handler>
GameObject* handlerAbove(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (hasLive<Handler>(*o)) return o;
    return nullptr;
}

// Tells every live handler of that kind on the object; handlers may change the object as they
// run (disable a component, add one), so the list is taken first and each checked again.
template <class Handler, class Call>
void send(GameObject* target, Call&& call) {
    // Callers pass the result of a search or an emptied Ref straight in, so null means nobody to
    // tell.
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    // Disabled handlers are collected too: one that an earlier handler enables during this event
    // still gets it, while a component added meanwhile does not.
    for (const auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& handler : handlers)
        if (handler && handler->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(handler.get()));
}

bool primaryTouchCancelled(const Input& input) {
    return std::any_of(input.touches().begin(), input.touches().end(), [](const Touch& t) {
        return t.fingerId == Input::kPrimaryPointer && t.phase == TouchPhase::Canceled;
    });
}

bool contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& o) { return o.get() == object; });
}

}  // namespace

UiInputSystem* UiInputSystem::current() { return Engine::running() ? Engine::get().system<UiInputSystem>() : nullptr; }

Graphic* UiInputSystem::raycast(Vec2 screenPoint) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vec2 world = camera->screenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).xy();
    // Hit what the player sees on top: the drawing order, read from the end.
    const std::vector<Renderable*> shown = RenderSystem::drawOrder(*camera, camera->scene());
    // Renderables that are not graphics are skipped, so a sprite drawn over a button does not
    // block it.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (auto* graphic = dynamic_cast<Graphic*>(*it);
            graphic && graphic->raycastTarget && graphic->containsWorldPoint(world))
            return graphic;
    return nullptr;
}

bool UiInputSystem::pointerOverUi() const {
    const Input& input = Engine::get().input();
    // A press of this frame that has not been routed yet began where the pointer is now.
    const bool pressRouted = !input.buttonDown(0) || routedFrame_ == Engine::frameCount();
    // The release frame still counts as holding, so code that asks before the release is routed
    // gets the answer of the press.
    const bool holding = input.button(0) || input.buttonUp(0);
    // A press that began on the UI stays on it, even after the pointer is dragged off every
    // graphic.
    if (pressRouted && holding && press_ && press_->onUi) return true;
    return isPointerOverUi(input.pointerPosition());
}

PointerEvent UiInputSystem::eventAt(Vec2 screen) const {
    PointerEvent event;
    event.position = screen;
    event.delta = screen - lastPosition_;
    event.pressPosition = press_ ? press_->position : screen;
    if (const Camera* camera = Camera::main())
        event.worldPosition = camera->screenToWorldPoint({screen.x, screen.y, 0.0f});
    if (Graphic* graphic = raycast(screen)) event.hit = &graphic->gameObject();
    return event;
}

void UiInputSystem::render() {
    // Set before any handler runs, so a handler that calls pointerOverUi is answered from the
    // press being routed.
    routedFrame_ = Engine::frameCount();
    const Input& input = Engine::get().input();
    if (input.wheel() != Vec2{}) scroll(input);
    const bool pressed = input.buttonDown(0), held = input.button(0), released = input.buttonUp(0);
    // Hover is followed only while the button is involved; a pointer that merely moves sends no
    // enter or exit.
    if (!pressed && !held && !released) return;
    const Vec2 screen = input.pointerPosition();
    // Without this, a touch at 400 after one that ended at 100 would start with a delta of 300 and
    // could begin a drag at once.
    if (pressed) lastPosition_ = screen;
    PointerEvent event = eventAt(screen);
    // Enter goes out before down, so a Selectable already knows the pointer is inside when it is
    // pressed.
    updateHover(event);
    if (pressed) beginPress(event);
    if (press_) followPress(event);
    // Up and click come before the exits. A press and release within one frame still pass through
    // both steps.
    if (released) {
        if (press_) endPress(event, primaryTouchCancelled(input));
        leaveAll(event);
    }
    lastPosition_ = screen;
}

void UiInputSystem::scroll(const Input& input) {
    PointerEvent event = eventAt(input.pointerPosition());
    event.scrollDelta = input.wheel();
    send<ScrollHandler>(handlerAbove<ScrollHandler>(event.hit), [&](ScrollHandler& h) { h.onScroll(event); });
}

void UiInputSystem::updateHover(const PointerEvent& event) {
    std::vector<Ref<GameObject>> now;
    // The chain runs from the hit object to the root. Moving between two buttons of one panel
    // exits the first and enters the second, while the panel, in both chains, hears nothing.
    for (GameObject* o = event.hit; o; o = o->parent()) now.emplace_back(o);
    for (const Ref<GameObject>& left : hovered_)
        if (left && !contains(now, left.get()))
            send<PointerHandler>(left.get(), [&](PointerHandler& h) { h.onPointerExit(event); });
    const std::vector<Ref<GameObject>> before = std::exchange(hovered_, now);
    for (const Ref<GameObject>& entered : now)
        if (entered && !contains(before, entered.get()))
            send<PointerHandler>(entered.get(), [&](PointerHandler& h) { h.onPointerEnter(event); });
}

void UiInputSystem::leaveAll(const PointerEvent& event) {
    const std::vector<Ref<GameObject>> left = std::exchange(hovered_, {});
    for (const Ref<GameObject>& o : left)
        send<PointerHandler>(o.get(), [&](PointerHandler& h) { h.onPointerExit(event); });
}

void UiInputSystem::beginPress(PointerEvent& event) {
    Press press;
    press.position = event.position;
    press.onUi = event.hit != nullptr;
    // The two searches are independent: for a button inside a scroll view, the button is pressed
    // and the view is the one to drag.
    press.pressed = handlerAbove<PointerHandler>(event.hit);
    press.dragged = handlerAbove<DragHandler>(event.hit);
    // Stored before the handlers run, so pointerOverUi already sees this press.
    press_ = press;
    send<PointerHandler>(press.pressed.get(), [&](PointerHandler& h) { h.onPointerDown(event); });
    send<DragHandler>(press.dragged.get(), [&](DragHandler& h) { h.onInitializePotentialDrag(event); });
    // Read after the handlers, which may have cleared it in the event, as Slider does to follow
    // the pointer from the first move.
    press_->useDragThreshold = event.useDragThreshold;
}

void UiInputSystem::followPress(PointerEvent& event) {
    Press& press = *press_;
    if (!press.dragged || event.delta == Vec2{}) return;
    // The distance is taken from where the press began, not from the last frame, so slow moves add
    // up: three of 2 pixels one way make 6.
    if (!press.dragging &&
        (!press.useDragThreshold || distance(event.position, press.position) >= kDragThresholdPixels)) {
        press.dragging = true;
        send<DragHandler>(press.dragged.get(), [&](DragHandler& h) { h.onBeginDrag(event); });
    }
    if (!press.dragging) return;
    // A slider is both pressed and dragged, so it stays pressed until the release.
    if (press.pressed != press.dragged) {
        // The drag takes the gesture over: what was pressed is let go, without a click.
        send<PointerHandler>(press.pressed.get(), [&](PointerHandler& h) { h.onPointerUp(event); });
        // With this empty, endPress sends neither a second up nor a click.
        press.pressed = nullptr;
    }
    send<DragHandler>(press.dragged.get(), [&](DragHandler& h) { h.onDrag(event); });
}

void UiInputSystem::endPress(const PointerEvent& event, bool cancelled) {
    // The press is taken out first, so handlers run with no press in progress.
    const Press press = *std::exchange(press_, std::nullopt);
    send<PointerHandler>(press.pressed.get(), [&](PointerHandler& h) { h.onPointerUp(event); });
    // Climbing from the hit as beginPress did makes a release on a button's label count as one on
    // the button.
    const GameObject* releasedOn = handlerAbove<PointerHandler>(event.hit);
    if (!cancelled && press.pressed && press.pressed.get() == releasedOn)
        send<PointerHandler>(press.pressed.get(), [&](PointerHandler& h) { h.onPointerClick(event); });
    // A cancelled touch loses only its click; up and the end of the drag are still sent, so no
    // handler stays in its dragging state.
    if (press.dragging) send<DragHandler>(press.dragged.get(), [&](DragHandler& h) { h.onEndDrag(event); });
}

bool pointerOverUi() {
    if (const UiInputSystem* ui = UiInputSystem::current()) return ui->pointerOverUi();
    return false;
}

bool isPointerOverUi(Vec2 screenPoint) { return UiInputSystem::raycast(screenPoint) != nullptr; }

}  // namespace engine
