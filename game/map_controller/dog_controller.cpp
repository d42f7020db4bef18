/*
 * Places the dog at random once in start(), then lets update() make a random decision whenever the
 * scene clock reaches waitTime. Each decision sets the next waitTime and starts a sequence that
 * clears the animation parameter again.
 */
#include "game/map_controller/dog_controller.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/map_controller/farm_random.h"
#include "game/sound_manager/sound_manager.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr const char* kTypeParameter = "type";

}  // namespace

void DogController::start() {
    soundManager = find("Sound");
    waitTime = farm::sceneTime() + kFirstDecision;
    const std::array<engine::Vec3, 4> spots{point1, point2, point3, point4};
    // A draw of 1 leaves the dog where the scene put it; 2 to 5 pick spots[0] to spots[3].
    if (const int spot = farm::integerFrom(1, 5); spot >= 2) transform().setLocalPosition(spots[spot - 2]);
    if (farm::integerFrom(1, 2) == 1) farm::mirror(gameObject(), !farm::mirrored(gameObject()));
}

void DogController::update() {
    if (farm::sceneTime() < waitTime) return;
    // Of the ten equal draws, 1 to 4 start the other animation, 5 and 6 bark, and 7 to 10 do
    // nothing.
    const int decision = farm::integerFrom(1, 10);
    if (decision <= 4) {
        if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setBool(kTypeParameter, true);
    } else if (decision <= 6) {
        bark();
    }
    waitTime = farm::sceneTime() + farm::realBetween(2.0f, 4.0f);
    // The reset comes after 1.1 seconds, less than the shortest wait of 2.
    startSequence(refreshType());
}

void DogController::bark() {
    auto* voice = gameObject().getComponent<engine::AudioSource>();
    if (voice && !voice->isPlaying() && soundActive<SoundManager>(soundManager)) voice->play();
}

engine::Sequence DogController::refreshType() {
    co_await engine::waitSeconds(kTypeSeconds);
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setBool(kTypeParameter, false);
}

}  // namespace game
