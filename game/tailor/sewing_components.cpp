/*
 * Makes the sewing game known to the engine: its two components with their fields, the methods
 * reached by name, and the scene objects its code looks up. registerSewing does all of this in one
 * call on the given registry, while the method names go into a global table.
 */
#include "game/tailor/sewing_components.h"

#include "engine/io/component_methods.h"
#include "engine/io/registry.h"
#include "game/tailor/tailor.h"
#include "game/tailor/tailor_area_controller.h"
#include "game/tailor/tailor_color_controller.h"

namespace game {

void registerSewing(engine::Registry& registry) {
    // Each string is paired with a member pointer, so renaming a member in C++ does not change the
    // name it is registered under. A value given for otherSound does not last, because
    // Tailor::start replaces it with the object named "Other".
    registry.add<Tailor>("Tailor")
        .field("selectedRope", &Tailor::selectedRope)
        .field("direction", &Tailor::direction)
        .field("maxDirectionVal", &Tailor::maxDirectionVal)
        .field("startValue", &Tailor::startValue)
        .field("lerpValue", &Tailor::lerpValue)
        .field("finalFlag", &Tailor::finalFlag)
        .field("slider", &Tailor::slider)
        .field("scroll", &Tailor::scroll)
        .field("arrow", &Tailor::arrow)
        .field("congrats", &Tailor::congrats)
        .field("lastPoint", &Tailor::lastPoint)
        .field("pointContainer", &Tailor::pointContainer)
        .field("otherSound", &Tailor::otherSound);
    registry.add<TailorColorController>("TailorColorController")
        .field("redBtn", &TailorColorController::redBtn)
        .field("blueBtn", &TailorColorController::blueBtn)
        .field("greenBtn", &TailorColorController::greenBtn)
        .field("orangeBtn", &TailorColorController::orangeBtn)
        .field("yellowBtn", &TailorColorController::yellowBtn)
        .field("purpleBtn", &TailorColorController::purpleBtn)
        .field("lastPoint", &TailorColorController::lastPoint)
        .field("pointContainer", &TailorColorController::pointContainer)
        .field("coloredRopes", &TailorColorController::coloredRopes);

    // These names link the interface to the code. sliderValueChanged is the one that drives the
    // sewing: it lengthens the cloth, turns the sweep and detects the finish.
    engine::ComponentMethods& methods = engine::ComponentMethods::global();
    methods.add<Tailor>("sliderValueChanged", &Tailor::sliderValueChanged);
    methods.add<TailorColorController>("setRopeColor", &TailorColorController::setRopeColor);

    // "Scroll View" is the cloth the needle must find and "Handle" the needle head the thread is
    // tied to; the thread's points colour "Spool" and "Cloth". "TailorController" comes with the hub.
    registry.requireObjects("Tailor",
                            {"Main Camera", "Sound", "Other", "Scroll View", "Handle", "Spool", "Cloth", "ThreadMark"});
}

}  // namespace game
