/*
 * Describes the UI components to the registry: each type gets a name and a chain of named fields
 * bound to its members. Helpers add the fields that graphics and selectables have in common, then
 * hand the builder back so the type's own fields can follow. The strings are the names scene data
 * uses, so renaming one breaks the data that holds it, while a member can be renamed freely.
 */
#include "engine/ui/ui_components.h"

#include "engine/io/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A UI element's sorting order is its canvas's, so it has no field of its own.
template <class G>
TypeBuilder<G> graphicFields(TypeBuilder<G> type) {
    return type.template field<Color>("color", &G::color).template field<bool>("raycastTarget", &G::raycastTarget);
}

// S stays the concrete type through the call, so the chain can go on with members that only Button
// or Slider has.
template <class S>
TypeBuilder<S> selectableFields(TypeBuilder<S> type) {
    // The field types are spelled out because &S::interactable is a pointer to a member of
    // Selectable, the class that declares it, and not of S.
    return type.template field<bool>("interactable", &S::interactable)
        .template field<Ref<Graphic>>("targetGraphic", &S::targetGraphic);
}

}  // namespace

void registerUiComponents(Registry& registry) {
    registry.add<Canvas>("Canvas").field("sortingOrder", &Canvas::sortingOrder);

    registry.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMinField_)
        .field("anchorMax", &RectTransform::anchorMaxField_)
        .field("pivot", &RectTransform::pivotField_)
        .field("sizeDelta", &RectTransform::sizeDeltaField_)
        .field("anchoredPosition", &RectTransform::anchoredPositionField_);

    graphicFields(registry.add<Image>("Image"))
        .field("sprite", &Image::sprite)
        .field("imageType", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillAmount", &Image::fillAmountField_)
        .field<Ref<Material>>("material", &Image::material);

    graphicFields(registry.add<Text>("Text"))
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("bestFit", &Text::bestFit)
        .field("font", &Text::font);

    selectableFields(registry.add<Button>("Button")).field("onClick", &Button::onClick);

    // The value is bound through valueField_, whose setter does not notify, so loading a slider
    // leaves onValueChanged silent. It is listed after the range because set clamps to the range
    // of that moment: 5 applied while maxValue is still 1 would be stored as 1.
    selectableFields(registry.add<Slider>("Slider"))
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("direction", &Slider::direction)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::valueField_)
        .field("onValueChanged", &Slider::onValueChanged);

    // The velocity is not registered: it is the state of a running fling, which scene data has no
    // part in.
    registry.add<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity);

    registry.add<EventTrigger>("EventTrigger")
        .field("pointerEnter", &EventTrigger::pointerEnter)
        .field("pointerExit", &EventTrigger::pointerExit)
        .field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp)
        .field("pointerClick", &EventTrigger::pointerClick);
}

}  // namespace engine
