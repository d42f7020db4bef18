#pragma once
// What the hub's children share: a tutorial mode read at start, in which nothing is saved, and a
// save that runs at every pause or resume and at the hub teardown (never from the tutorial map).
// The four stock controllers add the two return flags the router sets.
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/utility/checkpoint.h"

namespace game {

class HubStage : public SavingComponent {
public:
    bool inTutorial = false;

protected:
    static bool tutorialReplayRunning();
    // The hub teardown's save (the router calls it on the way to the main menu).
    void teardownSave();
};

class ProductionController : public HubStage {
public:
    bool returnFlag = false;  // a unit went through this stage's mini-game; the map credits it
    bool backFlag = false;    // the map was re-entered without one

protected:
    // True once a freshly loaded map shows the widget whose count `text` was bound to: the
    // reference died with the old map and the widget exists again.
    static bool mapIsBack(const engine::Ref<engine::Text>& text, const char* widgetName);
};

}  // namespace game
