#pragma once
// Saving without waiting for a pause. A desktop game gets no pause before a crash, so whenever a
// unit of progress changes (a stock, coins, the level, an upgrade, a plot, an order), the frame
// that changed it ends with every saving component writing its state, in that frame's one commit.
// A kill then loses at most the frame's own change and never splits a unit between two stations.
#include "engine/core/component.h"

namespace game {

// A component that writes its state to the store at every pause or resume, and at checkpoints.
class SavingComponent : public engine::Component {
public:
    void onApplicationPause(bool) override { save(); }
    // Writes the whole in-memory state; does nothing where the component saves nothing (tutorial).
    virtual void save() = 0;
};

// Progress changed this frame: every live saving component saves at the frame's end.
void markProgress();

}  // namespace game
