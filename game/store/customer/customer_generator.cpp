/*
 * Runs one customer queue as a state machine stepped once a frame: idle draws a look and a delay,
 * generate creates the customer and its order bubble, move walks it in, wait counts down its
 * patience, and done hands it to its CustomerController and returns to idle. The wishes are drawn
 * in the step that creates the customer, and they go both into the bubble's slots and into
 * customerList.
 */
#include "game/store/customer/customer_generator.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/map_controller/game_level_controller.h"
#include "game/store/customer/customer_controller.h"
#include "game/store/customer/walking_anim.h"
#include "game/utility/color_chooser.h"
#include "game/utility/move_towards.h"
#include "game/utility/services.h"

namespace game {
namespace {

// The customers' own colour codes, 1 ... 6.
constexpr std::array<const char*, 6> kCustomerColors{"Red", "Yellow", "Blue", "Green", "Orange", "Purple"};
constexpr int kAllColorsLevel = 6;
constexpr int kMostWishes = 3;
constexpr const char* kMarkArt = "marks/";

float now() { return static_cast<float>(engine::Time::sceneTime()); }

// Draws codes in [1, colours + 1) until one is not yet in the bubble.
const char* drawNewColor(engine::Random& random, int colors, const std::vector<std::string>& taken) {
    // Ends only while fewer than `colors` names are taken. The callers keep to that: at most two
    // wishes out of three colours, or three out of four or more.
    for (;;) {
        const char* color = kCustomerColors[static_cast<size_t>(random.range(1, colors + 1) - 1)];
        if (std::find(taken.begin(), taken.end(), color) == taken.end()) return color;
    }
}

// Every slot also shows the shape of its colour, for players who cannot tell the hues apart.
void showColorMark(engine::GameObject& slot, const std::string& color) {
    engine::GameObject* mark = slot.child(1);
    auto* sprite = mark ? mark->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    // The mark art is named in lower case: "Red" loads "marks/red".
    std::string shape = color;
    std::transform(shape.begin(), shape.end(), shape.begin(), [](unsigned char c) { return std::tolower(c); });
    sprite->sprite = engine::Sprite::load(kMarkArt + shape);
}

// Accepts null, so callers can pass a child without checking that it exists.
void raiseSortingOrder(engine::GameObject* object) {
    if (auto* sprite = object ? object->getComponent<engine::SpriteRenderer>() : nullptr) ++sprite->sortingOrder;
}

}  // namespace

std::vector<std::string> CustomerGenerator::drawWishes(int gameLevel, engine::Random& random) {
    if (gameLevel <= 1) return {"Red"};  // a stored level of 0 or below plays as the first
    if (gameLevel == 2) {
        // Two even draws: a quarter of the customers want red alone, a quarter yellow alone, and
        // half want both.
        if (random.range(1, 3) == 1) return {random.range(1, 3) == 1 ? "Red" : "Yellow"};
        return {"Red", "Yellow"};
    }
    if (gameLevel == 3) {
        const int wishes = random.range(1, 4);
        // Three wishes out of three colours leave nothing to draw, so they come in a fixed order.
        if (wishes == kMostWishes) return {"Red", "Yellow", "Blue"};
        std::vector<std::string> drawn;
        for (int i = 0; i < wishes; ++i) drawn.emplace_back(drawNewColor(random, 3, drawn));
        return drawn;
    }
    // Level 4 draws from the first four colours, level 5 from five, level 6 and above from all
    // six.
    const int colors = std::min(gameLevel, kAllColorsLevel);
    const int wishes = random.range(1, 4);
    std::vector<std::string> drawn;
    for (int i = 0; i < wishes; ++i) drawn.emplace_back(drawNewColor(random, colors, drawn));
    return drawn;
}

void CustomerGenerator::start() { controller = findComponent<GameLevelController>("GameLevelStatus"); }

void CustomerGenerator::update() {
    switch (generatorState) {
        case State::idle: pickLook(); break;
        case State::generate:
            if (generateTime - now() <= 0.0f) createCustomer();
            break;
        case State::move: walkIn(); break;
        case State::wait: waitForCloths(); break;
        case State::done: sendOff(); break;
    }
}

// Never the look the other queue drew last, so that two equal customers never stand side by side.
void CustomerGenerator::pickLook() {
    engine::Random& random = engine::Engine::get().random();
    do {
        rnd = random.range(1, kLooks + 1);
    } while (otherGen && rnd == otherGen->rnd);
    generateTime = now() + random.range(kMinGenerateSeconds, kMaxGenerateSeconds);
    generatorState = State::generate;
}

void CustomerGenerator::createCustomer() {
    engine::GameObject* customer = engine::instantiate(customerTemplate(rnd).name);
    selectedCustomer = customer;
    // The state stays at generate with its time already past, so creation is tried again on the
    // next frame.
    if (!customer) return;
    if (id == 1) raiseSortingOrder(customer);
    // Needs selectedCustomer set above: the bubble is hung on that customer's first child.
    selectColorRandom();
    customer->transform().setPosition(transform().position());
    customer->setParent(customerParent.get(), true);
    generatorState = State::move;
}

void CustomerGenerator::walkIn() {
    if (!selectedCustomer || !destinationPoint) return;
    engine::Transform& customer = selectedCustomer->transform();
    const engine::Vec3 spot = destinationPoint->transform().position();
    const engine::Vec3 at = customer.position();
    // The distance includes the height, but the step below moves only sideways. Arrival therefore
    // waits until the bob carries the customer through the spot's height, within 0.1 units.
    if (distance(at, spot) >= kArrivalDistance) {
        customer.setPosition(moveTowards(at, {spot.x, at.y, at.z}, kWalkSpeed * engine::Time::deltaTime()));
        return;
    }
    // Left on, the bob would keep moving the waiting customer up and down.
    if (auto* bob = selectedCustomer->getComponent<WalkingAnim>()) bob->setEnabled(false);
    customer.setPosition(spot);
    // A point in scene time, not a duration: arriving at second 12 gives 22, and remainingTime
    // then runs from 10 down to 0.
    waitTime = now() + kPatienceSeconds;
    generatorState = State::wait;
}

void CustomerGenerator::waitForCloths() {
    remainingTime = waitTime - now();
    if (remainingTime > 0.0f) return;
    customerList.clear();  // out of patience
    generatorState = State::done;
}

void CustomerGenerator::sendOff() {
    if (engine::GameObject* customer = selectedCustomer.get()) {
        if (auto* bob = customer->getComponent<WalkingAnim>()) bob->setEnabled(true);
        if (auto* walk = customer->getComponent<CustomerController>()) {
            const engine::Vec3 queue = transform().position();
            // The exit mirrors the queue across x = 0: a queue at x = -9 sends its customers out
            // at x = 9, at its own height.
            walk->destinationPoint = {-queue.x, queue.y, queue.z};
            walk->isPlay = true;
        }
    }
    // The customer destroys itself at the exit, so the queue lets go of it here and can start the
    // next one while it is still walking.
    selectedCustomer = nullptr;
    generatorState = State::idle;
}

void CustomerGenerator::selectColorRandom() {
    customerList.clear();
    // Without a level controller the customer wishes as on level 1, for red alone.
    const std::vector<std::string> wishes =
        drawWishes(controller ? controller->gameLevel : 1, engine::Engine::get().random());
    engine::GameObject* bubble = engine::instantiate(orderTemplate(wishes.size()).name);
    orderPanel = bubble;
    engine::GameObject* anchor = selectedCustomer ? selectedCustomer->child(0) : nullptr;
    if (!bubble || !anchor) return;
    for (size_t i = 0; i < wishes.size() && i < bubble->childCount(); ++i) {
        engine::GameObject* slot = bubble->child(i);
        if (auto* sprite = slot->getComponent<engine::SpriteRenderer>())
            sprite->color = ColorChooser::color(wishes[i]).value_or(engine::Color::white());
        bubble->setParent(anchor, false);
        bubble->transform().setLocalPosition({});
        // The slot is named with the same string that goes into customerList, which ties each open
        // wish to its slot.
        slot->setName(wishes[i]);
        showColorMark(*slot, wishes[i]);
        customerList.push_back(wishes[i]);
    }
    if (id != 1) return;
    // createCustomer has already raised the customer by one. The bubble, its slots and their two
    // children follow by the same step, which keeps their order among themselves.
    raiseSortingOrder(bubble);
    for (size_t i = 0; i < bubble->childCount(); ++i) {
        raiseSortingOrder(bubble->child(i));
        raiseSortingOrder(bubble->child(i)->child(0));
        raiseSortingOrder(bubble->child(i)->child(1));
    }
}

const engine::TemplateName& CustomerGenerator::customerTemplate(int look) const {
    const std::array<const engine::TemplateName*, kLooks> looks{&customerTemplate1, &customerTemplate2,
                                                                &customerTemplate3, &customerTemplate4,
                                                                &customerTemplate5, &customerTemplate6};
    // The clamp keeps the index inside the array: a look of 0, the initial value of rnd, gives the
    // first template.
    return *looks[static_cast<size_t>(std::clamp(look, 1, kLooks) - 1)];
}

const engine::TemplateName& CustomerGenerator::orderTemplate(size_t slots) const {
    const std::array<const engine::TemplateName*, kMostWishes> bubbles{&orderTemplate1, &orderTemplate2, &orderTemplate3};
    return *bubbles[std::clamp<size_t>(slots, 1, kMostWishes) - 1];
}

}  // namespace game
