/*
 * Passes a component's requests on to its owner object and scene, which do the actual work.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner there is no scene to tell, so only the flag changes; repeated values have
    // already returned above.
    if (owner_) owner_->scene().updateComponentState(*this);
}

void Component::startSequence(Sequence sequence) {
    scene().addSequence(*this, std::move(sequence), Engine::frameCount());
}

void Component::stopAllSequences() { scene().stopSequences(*this); }

}  // namespace engine
