/*
 * Runs a plot as a cycle of ripe, harvesting, resting, waiting for water, growing and blooming.
 * The state lives in grab, harvesting_, watering and the two end times, where kNone means no timer
 * is running. update() moves the timed steps on, grabController() handles the taps, and two
 * sequences cover the harvest and bloom delays. start() rebuilds the state from preferences and
 * save() writes it back, so a change to one needs the matching change in the other.
 */
#include "game/map_controller/veg_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/boiler/boiler_area_controller.h"
#include "game/map_controller/game_level_controller.h"
#include "game/map_controller/move_to_boiler_area.h"
#include "game/sound_manager/sound_manager.h"
#include "game/utility/color_chooser.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

constexpr float kNone = -1.0f;
constexpr float kFlightAlpha = 0.5f;
constexpr const char* kRipeSprite = "a_tarla/cicek_3";
constexpr const char* kMarkChild = "Mark";  // the colour-blind mark on the flower

// In the order of the uniform draw.
constexpr std::array<std::string_view, 6> kFlowerColors{"red", "green", "blue", "orange", "yellow", "purple"};

// The odds of a newly watered flower: the first line whose bound the draw does not pass.
struct Odds {
    float upTo;
    const char* color;
};
// The bounds are cumulative and must ascend, because the search stops at the first one that fits.
// A draw of 0.70 passes 0.35 and 0.60 and stops at 0.80, so it is blue; 0.97 passes all five and
// falls to kRarestColor.
constexpr std::array<Odds, 5> kColorOdds{{{0.35f, "red"}, {0.60f, "yellow"}, {0.80f, "blue"}, {0.90f, "green"}, {0.96f, "orange"}}};
constexpr const char* kRarestColor = "purple";

bool isFlowerColor(std::string_view name) {
    return std::find(kFlowerColors.begin(), kFlowerColors.end(), name) != kFlowerColors.end();
}

float now() { return static_cast<float>(engine::Time::sceneTime()); }
engine::Random& random() { return engine::Engine::get().random(); }

// A stored rest, as a sane remaining time: never more than a whole rest, and over when negative.
float storedRest(float seconds) {
    // NaN fails every comparison, so without its own test it would be returned as it is. A stored
    // 75 becomes 60, 12 stays 12 and -3 becomes kNone.
    if (std::isnan(seconds) || seconds > VegController::kRestSeconds) return VegController::kRestSeconds;
    return seconds < 0.0f ? kNone : seconds;
}

}  // namespace

std::string_view flowerColorForDraw(float r) {
    const auto line = std::find_if(kColorOdds.begin(), kColorOdds.end(), [r](const Odds& o) { return r <= o.upTo; });
    return line != kColorOdds.end() ? line->color : kRarestColor;
}

engine::GameObject* VegController::plotChild(size_t index) const { return plot() ? plot()->child(index) : nullptr; }

// The plot's name is the prefix, so two plots with the same name would share one saved state. A
// flower without a parent uses its own name.
std::string VegController::key(std::string_view suffix) const {
    return (plot() ? plot()->name() : gameObject().name()) + std::string(suffix);
}

// Restore.
void VegController::start() {
    inTutorial = prefs().getInt("inTutorial") != 0;
    sound = find("Sound");
    selectedColor = prefs().getString(key("_selectedColor"));
    // The tutorial ignores the stored colour; as save() writes nothing there, the real plot's
    // colour is still stored afterwards.
    if (inTutorial || selectedColor.empty()) {
        selectedColor = kFlowerColors[static_cast<size_t>(random().range(0, static_cast<int>(kFlowerColors.size())))];
    }
    tint(selectedColor);
    // A fresh game and the tutorial replay start with the whole field in bloom.
    if (prefs().getInt("tutorialOrder") == 0 || inTutorial) {
        showRipe();
        return;
    }
    // Read before the ripe check, but harmless to it: save() stores a ripe plot with watering at
    // 0.
    watering = prefs().getInt(key("_watering")) != 0;
    if (prefs().getInt(key("_grab")) != 0) {
        showRipe();
        return;
    }
    restoreUnripe();
}

// Picks up one of three states: a rest, a growth with time left, or no usable timer, which gets a
// short new growth.
void VegController::restoreUnripe() {
    grab = false;
    wateringTime = kNone;
    if (watering) {
        startTime = kNone;
        wateringTime = storedRest(prefs().getFloat(key("_wateringTime")));  // remaining, and the scene has just begun
        if (engine::GameObject* p = plot()) p->transform().setLocalScale({1, 1, 1});
        showWateringCue(true);
        return;
    }
    // A plot saved during its bloom has -1 here, because startCounter was already cleared. It
    // falls through to the short wait below and blooms again.
    if (const float pending = prefs().getFloat(key("_startTime")); pending > 0.0f) {
        startTime = now() + std::min(pending, kLongestGrowth);
        return;
    }
    if (prefs().getInt("FirstKey") == 0) {
        // The first plot to grow in a game takes a little longer, with a colour from the odds.
        startTime = now() + random().range(1.0f, 3.0f);
        // Written at once so that the next plot to get here takes the shorter wait.
        prefs().setInt("FirstKey", 1);
        selectedColor = selectColor();
        return;
    }
    startTime = now() + random().range(0.1f, 1.0f);
}

void VegController::showRipe() {
    grab = true;
    startTime = kNone;
    wateringTime = kNone;
    // The ripe sprite is set by hand here, without the grow animation; harvest() switches the
    // animator on again.
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setEnabled(false);
    if (auto* flower = gameObject().getComponent<engine::SpriteRenderer>()) {
        flower->setSpriteByPath(kRipeSprite);
        flower->setEnabled(true);
    }
}

// The flower's tint and its colour-blind mark; a name outside the six leaves both as they are.
void VegController::tint(std::string_view colorName) {
    // The check comes first because the name also becomes part of the mark's sprite path.
    if (!isFlowerColor(colorName)) return;
    if (auto* flower = gameObject().getComponent<engine::SpriteRenderer>())
        flower->color = ColorChooser::color(colorName).value_or(flower->color);
    if (engine::GameObject* mark = gameObject().child(kMarkChild))
        if (auto* shape = mark->getComponent<engine::SpriteRenderer>()) shape->setSpriteByPath("marks/" + std::string(colorName));
}

// A pending growth is handled first and returns, so the rest timer is not looked at while
// startTime is set.
void VegController::update() {
    const float t = now();
    if (startTime != kNone) {
        startCounter = startTime - t;
        if (startTime - t < 0.0f) growToBloom();
        return;
    }
    if (!watering) return;
    wateringCounter = wateringTime - t;
    // Also true on each update after the rest has ended, since kNone minus the time is negative.
    // The plot is thus asked to play its call for water until water() clears the flag.
    if (wateringTime - t < 0.0f) {
        // The kNone test limits this to the update in which the rest ends. The counter is already
        // below zero, so a save made now stores a value that storedRest() reads as over.
        if (wateringTime != kNone) markProgress();  // the rest is over: a relaunch must find it so
        wateringTime = kNone;
        wateringCounter = kNone;
        setRestBar(1.0f);
        playAnimationOnce(plot());
    } else {
        // With 45 of the 60 seconds left, the bar stands at 1 - 0.75 = 0.25.
        setRestBar(1.0f - (wateringTime - t) / kRestSeconds);
    }
}

void VegController::growToBloom() {
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setBool("grow", true);
    // Cleared before the sequence starts; otherwise the next update would start a second bloom.
    startTime = kNone;
    startCounter = kNone;
    startSequence(changeGrabStatus());
}

// Until the wait is over both grab and watering are false, so a tap during the bloom does nothing.
engine::Sequence VegController::changeGrabStatus() {
    startTime = kNone;
    co_await engine::waitSeconds(kBloomSeconds);
    grab = true;
    markProgress();
}

// A playing attention animation is the sign that the rest is over, as update() starts it only
// then. Taps while the plot rests, grows or blooms match neither branch.
void VegController::grabController() {
    if (grab) {
        harvest();
    } else if (const auto* attention = plot() ? plot()->getComponent<engine::Animation>() : nullptr;
               watering && attention && attention->isPlaying()) {
        water();
    }
}

void VegController::harvest() {
    // Cleared first so that a second tap cannot harvest the same flower. harvesting_ then stands
    // for the plot's state until rest() takes over.
    grab = false;
    harvesting_ = true;
    // The boiler is told at the tap, so the dye does not depend on the colour flight arriving.
    if (auto* boiler = findComponent<BoilerAreaController>("BoilerController"))
        boiler->setCollectedColors(selectedColor, inTutorial);
    if (auto* animator = gameObject().getComponent<engine::Animator>()) {
        if (!animator->enabled()) animator->setEnabled(true);
        animator->setBool("grow", false);
    }
    startSequence(waitForParticle());
    markProgress();
}

// Shows the burst and the flight together, waits kHarvestSeconds, then begins the rest. The rest
// does not wait for the flight to reach the boiler.
engine::Sequence VegController::waitForParticle() {
    if (engine::GameObject* burst = plotChild(3)) burst->setActive(true);
    sendColorFlight();
    playEffect<SoundManager>(sound, kHarvestSound);
    co_await engine::waitSeconds(kHarvestSeconds);
    if (engine::GameObject* burst = plotChild(3)) burst->setActive(false);
    rest();
}

void VegController::sendColorFlight() {
    engine::GameObject* particle = plotChild(4);
    // The particle leaves the plot during its flight, so child 4 can be absent until it has
    // settled back; the harvest then goes on without a new flight.
    if (!particle) return;
    if (isFlowerColor(selectedColor)) {
        engine::Color color = *ColorChooser::color(selectedColor);
        color.a = kFlightAlpha;
        engine::Color base = color;
        auto* trail = particle->getComponent<engine::ParticleSystem>();
        if (selectedColor == "orange") {
            base = *ColorChooser::color("MatOrange");  // orange reads better on a particle material
            base.a = kFlightAlpha;
            if (trail) trail->colorOverLifetime = false;
        }
        if (trail) {
            trail->startColor = color;
            if (trail->material) trail->material->setColor(engine::Material::kBaseColor, base);
        }
    }
    if (auto* flight = particle->getComponent<MoveToBoilerArea>()) {
        flight->parent = plot();
        flight->moveSpeed = random().range(1.5f, 2.0f);
    }
    // Free of the plot, on the farm itself: the flower, its plot, "Tarla", then the farm.
    engine::GameObject* field = plot() ? plot()->parent() : nullptr;
    if (field && field->parent()) particle->setParent(field->parent(), true);
    // Activated last, once its colour, speed and return parent are set.
    particle->setActive(true);
}

void VegController::rest() {
    harvesting_ = false;
    wateringTime = now() + kRestSeconds;
    showWateringCue(true);
    // Must be set before markProgress(), since harvesting_ is already false and save() would
    // otherwise record a growing plot.
    watering = true;
    markProgress();
}

void VegController::water() {
    watering = false;
    if (engine::GameObject* p = plot()) {
        if (auto* attention = p->getComponent<engine::Animation>()) attention->stop();
        // The animation can be stopped at any point of its movement, so the scale is put back by
        // hand.
        p->transform().setLocalScale({1, 1, 1});
    }
    showWateringCue(false);
    setRestBar(0.0f);
    selectedColor = selectColor();
    // Set before markProgress() so that a save can work out the growth time left.
    startTime = now() + random().range(1.0f, 3.0f);
    markProgress();
}

// Draws a colour, tints the flower with it and returns it for the caller to store. The game level
// goes only to the log and does not change the odds.
std::string VegController::selectColor() {
    if (!controller) controller = findComponent<GameLevelController>("GameLevelStatus");
    if (controller) engine::Log::info("flower colour drawn at game level " + std::to_string(controller->gameLevel));
    const std::string drawn{flowerColorForDraw(random().value())};
    tint(drawn);
    return drawn;
}

void VegController::showWateringCue(bool shown) {
    for (size_t index : {1u, 2u})
        if (engine::GameObject* cue = plotChild(index)) cue->setActive(shown);
}

void VegController::setRestBar(float fill) {
    if (auto* bar = plot() ? plot()->getComponent<engine::Image>() : nullptr) bar->setFillAmount(fill);
}

// The counters date from the last update(), while a tap or a sequence may have set a new end time
// since. Timers at kNone are skipped.
void VegController::refreshCounters() {
    const float t = now();
    if (startTime != kNone) startCounter = startTime - t;
    if (watering && wateringTime != kNone) wateringCounter = wateringTime - t;
}

// Teardown, and every pause and checkpoint: the plot's state as remaining seconds.
void VegController::save() {
    if (inTutorial) return;
    refreshCounters();
    // The branches go in order of priority and fill in one state; the values they leave alone are
    // stored as 0 or -1, which replaces what an earlier state had written.
    int ripe = 0, resting = 0;
    float restLeft = kNone, growthLeft = kNone;
    if (grab) {
        ripe = 1;
    } else if (harvesting_) {
        // A plot picked just before the map went must still take its rest.
        resting = 1;
        restLeft = kRestSeconds;
    } else if (watering) {
        resting = 1;
        restLeft = wateringTime >= 0.0f ? wateringCounter : kNone;
    } else {
        growthLeft = startCounter;
    }
    prefs().setInt(key("_grab"), ripe);
    prefs().setInt(key("_watering"), resting);
    prefs().setFloat(key("_wateringTime"), restLeft);
    prefs().setFloat(key("_startTime"), growthLeft);
    prefs().setString(key("_selectedColor"), selectedColor);
}

}  // namespace game
