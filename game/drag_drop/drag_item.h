#pragma once
// Drags a whole object with the finger. In the dye house it is the rope "Ip": dropped into the
// boiler "Kazan" it waits for the blowing, then comes out in the chosen dye and finishes the
// dyeing. In the shearing shed it is the scissors, whose drag the shearing game reads and whose
// leaving the sheep's body stops the snipping. Released anywhere else, the item eases home.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class DragItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> hint;             // shown once the item lies in the boiler
    engine::Ref<engine::GameObject> congrats;         // shown when the dyeing is done
    engine::Ref<engine::GameObject> colorController;  // the dye panel; empty for the scissors
    engine::Vec3 firstPosition;
    engine::Color firstColor;
    engine::Color finalColor;
    bool isClickedObject = false;  // a drag is running
    bool returnFlag = false;       // easing back to firstPosition
    bool stayFlag = false;         // dragged over the boiler
    bool finalFlag = false;        // the dye may come out (set by the blowing)
    bool insideFlag = false;       // lying in the boiler
    bool finishFlag = false;       // the dyeing is done; the router reads it

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override { overBoiler(other); }
    void onTriggerStay(engine::Collider2D& other) override { overBoiler(other); }
    void onTriggerExit(engine::Collider2D& other) override;

    engine::Sequence finishCurrentGame();

private:
    void followTouch();
    void release();
    void easeHome();
    void dyeComesOut();
    void finishDyeing();
    void overBoiler(const engine::Collider2D& other);
    void setSortingOrder(int ownSpriteOrder, int partSpriteOrder);
    engine::SpriteRenderer* ownSprite() const;
};

}  // namespace game
