/*
 * Registers the dye house's components with their fields, two panel methods that can be called by
 * name, and the objects the "Sound" scene must contain. The strings are a contract with the scene
 * data: a C++ member can be renamed freely, but its string has to stay.
 */
#include "game/boiler/dyeing_components.h"

#include "engine/io/component_methods.h"
#include "game/boiler/blow_control.h"
#include "game/boiler/blow_fallback.h"
#include "game/boiler/boiler_color_controller.h"
#include "game/boiler/drag_color_item.h"
#include "game/boiler/hint_position.h"
#include "game/boiler/mic_input.h"
#include "game/boiler/move_color_item.h"

namespace game {

void registerDyeing(engine::Registry& registry) {
    using Panel = BoilerColorController;
    // The counts, flags, counter and finalFlag are state the panel changes as it runs. The
    // buttons, the colours and the object references are what the scene has to supply; controller
    // is looked up again in start, which replaces any stored value.
    registry.add<Panel>("BoilerColorController")
        .field("redCount", &Panel::redCount)
        .field("greenCount", &Panel::greenCount)
        .field("blueCount", &Panel::blueCount)
        .field("orangeCount", &Panel::orangeCount)
        .field("yellowCount", &Panel::yellowCount)
        .field("purpleCount", &Panel::purpleCount)
        .field("redFlag", &Panel::redFlag)
        .field("greenFlag", &Panel::greenFlag)
        .field("blueFlag", &Panel::blueFlag)
        .field("orangeFlag", &Panel::orangeFlag)
        .field("yellowFlag", &Panel::yellowFlag)
        .field("purpleFlag", &Panel::purpleFlag)
        .field("redBtn", &Panel::redBtn)
        .field("greenBtn", &Panel::greenBtn)
        .field("blueBtn", &Panel::blueBtn)
        .field("orangeBtn", &Panel::orangeBtn)
        .field("yellowBtn", &Panel::yellowBtn)
        .field("purpleBtn", &Panel::purpleBtn)
        .field("red", &Panel::red)
        .field("blue", &Panel::blue)
        .field("green", &Panel::green)
        .field("yellow", &Panel::yellow)
        .field("orange", &Panel::orange)
        .field("purple", &Panel::purple)
        .field("water", &Panel::water)
        .field("ip", &Panel::ip)
        .field("arrow", &Panel::arrow)
        .field("flut", &Panel::flut)
        .field("controller", &Panel::controller)
        .field("counter", &Panel::counter)
        .field("finalFlag", &Panel::finalFlag);
    // objTemplate is the one setting here; the rest is the state of a drag. If isClickedObject
    // were stored as true, the button would refuse a touch until the next release had reset it.
    registry.add<DragColorItem>("DragColorItem")
        .field("currentItem", &DragColorItem::currentItem)
        .field("objTemplate", &DragColorItem::objTemplate)
        .field("isClickedObject", &DragColorItem::isClickedObject)
        .field("stayFlag", &DragColorItem::stayFlag);
    // DragColorItem::makeDrop fills in both fields on each drop it creates.
    registry.add<MoveColorItem>("MoveColorItem")
        .field("parent", &MoveColorItem::parent)
        .field("color", &MoveColorItem::color);
    // It has no fields, since its one method is static and reads only the platform.
    registry.add<HintPosition>("HintPosition");
    // The recording clip is made at run time and has no scene form.
    registry.add<MicInput>("MicInput")
        .field("MicLoudness", &MicInput::MicLoudness)
        .field("fireObject", &MicInput::fireObject)
        .field("dragItem", &MicInput::dragItem)
        .field("finish", &MicInput::finish)
        .field("text", &MicInput::text)
        .field("max", &MicInput::max)
        .field("buttonFill", &MicInput::buttonFill)
        .field("maxVal", &MicInput::maxVal)
        .field("delta", &MicInput::delta)
        .field("newTimer", &MicInput::newTimer)
        .field("otherSound", &MicInput::otherSound)
        .field("_device", &MicInput::_device)
        .field("_sampleWindow", &MicInput::_sampleWindow)
        .field("_isInitialized", &MicInput::_isInitialized);
    // Without mic the fallback does nothing at all, so the scene has to set it. The silence limits
    // are compile-time constants and cannot be tuned from scene data.
    registry.add<BlowFallback>("BlowFallback")
        .field("mic", &BlowFallback::mic)
        .field("silentFor", &BlowFallback::silentFor)
        .field("offered", &BlowFallback::offered);
    // A stored value of true would make the first press do nothing, because hold ignores a state
    // it already has.
    registry.add<BlowControl>("BlowControl").field("held", &BlowControl::held);

    // selectColor is also called directly, by DragColorItem::letGo, so a change to its parameter
    // has to suit both routes.
    engine::ComponentMethods::global().add<Panel>("setConfirm", &Panel::setConfirm);
    engine::ComponentMethods::global().add<Panel>("selectColor", &Panel::selectColor);
    // Looked up by name in the dye house: the panel (the tailor's save reads the chosen dye), the
    // rope (the router), the blow hint, the pointer and finder, and the two sound players.
    registry.requireObjects("Sound",
                            {"Main Camera", "Panel", "Ip", "Kazan", "Hint", "Arrow", "Finder", "Other", "Sound"});
}

}  // namespace game
