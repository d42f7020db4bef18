/*
 * Registers the rope, wheel, circle and line components by name, each with a table that ties field
 * names to members. Those names are strings of their own, so renaming a C++ member leaves the
 * registered name as it was. One rope maker method is also added to the global method table.
 */
#include "game/rope/spinning_components.h"

#include "engine/io/component_methods.h"
#include "engine/io/registry.h"
#include "game/rope/line_renderer_controller.h"
#include "game/rope/move_circle.h"
#include "game/rope/rope_creator.h"
#include "game/rope/rotate.h"

namespace game {

// The router reads "Main Camera" RopeCreator.finishFlag through these fields.
void registerSpinning(engine::Registry& registry) {
    // start() sets distance, finishFlag, otherSound and barIndexMax itself, so values put in these
    // fields before it runs do not last; barIndex is not reset there.
    registry.add<RopeCreator>("RopeCreator")
        .field("congrats", &RopeCreator::congrats)
        .field("joint", &RopeCreator::joint)
        .field("pivotPoint", &RopeCreator::pivotPoint)
        .field("lastCreatedJoint", &RopeCreator::lastCreatedJoint)
        .field("otherSound", &RopeCreator::otherSound)
        .field("barImage", &RopeCreator::barImage)
        .field("distance", &RopeCreator::distance)
        .field("barIndex", &RopeCreator::barIndex)
        .field("barIndexMax", &RopeCreator::barIndexMax)
        .field("finishFlag", &RopeCreator::finishFlag)
        .field("targetColor", &RopeCreator::targetColor);
    registry.add<Rotate>("Rotate")
        .field("baseAngle", &Rotate::baseAngle)
        .field("otherWheel", &Rotate::otherWheel)
        .field("otherSound", &Rotate::otherSound)
        .field("before", &Rotate::before)
        .field("active", &Rotate::active);
    registry.add<MoveCircle>("MoveCircle")
        .field("angle", &MoveCircle::angle)
        .field("speed", &MoveCircle::speed)
        .field("radius", &MoveCircle::radius)
        .field("firstPos", &MoveCircle::firstPos);
    registry.add<LineRendererController>("LineRendererController")
        .field("targetPos", &LineRendererController::targetPos)
        .field("targetColor", &LineRendererController::targetColor);
    engine::ComponentMethods::global().add<RopeCreator>("ChangeColor", &RopeCreator::ChangeColor);
    // Each of these names is looked up at run time by the rope maker or the wheel, so a rename
    // there has to be made here too.
    registry.requireObjects("Rope", {"Main Camera", "BigDisk", "AllRopes", "Other", "Sound", "Tutorial"});
}

}  // namespace game
