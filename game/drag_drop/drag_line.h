#pragma once
// Drags the loose end of the sewing thread off its spool. While pulled the thread lengthens and
// the spool turns; released over the "Handle" it is attached there, which readies the sewing
// slider. Released elsewhere, the shortened links pull it home while the spool winds back.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class DragLine : public engine::Component {
public:
    engine::Ref<engine::GameObject> slider;  // its slider control is enabled once attached
    engine::Ref<engine::GameObject> spool;   // turns while the thread is pulled
    engine::Ref<engine::GameObject> arrow1;  // points at the thread end; hidden while dragging
    engine::Ref<engine::GameObject> arrow2;  // shown once attached
    engine::Ref<engine::GameObject> panel;   // hidden once attached
    engine::Ref<engine::GameObject> origin;  // the thread: children linked by distance joints
    engine::Ref<engine::GameObject> point;   // where the thread end is attached; has a distance joint
    engine::Vec3 firstPosition;
    engine::Vec3 lastKnownMousePos;
    bool isClickedObject = false;  // dragging
    bool returnFlag = false;       // going back
    bool stayFlag = false;         // over "Handle"
    bool finalFlag = false;        // attached

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override { overHandle(other); }
    void onTriggerStay(engine::Collider2D& other) override { overHandle(other); }
    void onTriggerExit(engine::Collider2D& other) override;

private:
    void pull();
    void windBack();
    void attach();
    void setInnerLinkDistance(float distance);
    void turnSpool(float degrees);
    void overHandle(const engine::Collider2D& other);
};

}  // namespace game
