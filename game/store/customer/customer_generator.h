#pragma once
// One of the store's two customer queues. It picks a look, lets the customer walk in from the
// queue to its counter spot with an order bubble of one to three wished cloth colours, waits up
// to ten seconds for the shelf to serve it, then sends it off, paid or not; the next customer
// follows two to four seconds later. What customers wish grows with the game level.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/io/scene_library.h"

namespace game {

class GameLevelController;

class CustomerGenerator : public engine::Component {
public:
    enum class State { idle = 0, generate = 1, move = 2, wait = 3, done = 4 };

    static constexpr float kMinGenerateSeconds = 2.0f;
    static constexpr float kMaxGenerateSeconds = 4.0f;
    static constexpr float kWalkSpeed = 7.5f;  // units per second
    static constexpr float kArrivalDistance = 0.1f;
    static constexpr float kPatienceSeconds = 10.0f;
    static constexpr int kLooks = 6;

    State generatorState = State::idle;
    int id = 0;   // 1: the front queue, drawn one sorting step above the other
    int rnd = 0;  // look of the current or next customer, 1 ... 6
    engine::TemplateName customerTemplate1;
    engine::TemplateName customerTemplate2;
    engine::TemplateName customerTemplate3;
    engine::TemplateName customerTemplate4;
    engine::TemplateName customerTemplate5;
    engine::TemplateName customerTemplate6;
    engine::TemplateName orderTemplate1;  // order bubbles with one, two and three wish slots
    engine::TemplateName orderTemplate2;
    engine::TemplateName orderTemplate3;
    engine::Ref<engine::GameObject> customerParent;
    engine::Ref<engine::GameObject> selectedCustomer;
    engine::Ref<engine::GameObject> orderPanel;
    engine::Ref<engine::GameObject> destinationPoint;  // the counter spot
    engine::Ref<CustomerGenerator> otherGen;
    float generateTime = 0.0f;  // scene time
    float waitTime = 0.0f;      // scene time
    float remainingTime = 0.0f;
    engine::Ref<GameLevelController> controller;
    std::vector<std::string> customerList;  // the open wishes, in bubble order

    void start() override;
    void update() override;

    void selectColorRandom();

    // The wishes of one customer at a game level, drawn as the bubble is filled.
    static std::vector<std::string> drawWishes(int gameLevel, engine::Random& random);

private:
    void pickLook();
    void createCustomer();
    void walkIn();
    void waitForCloths();
    void sendOff();
    const engine::TemplateName& customerTemplate(int look) const;
    const engine::TemplateName& orderTemplate(size_t slots) const;
};

}  // namespace game

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<game::CustomerGenerator::State> {
    static constexpr std::array<std::pair<game::CustomerGenerator::State, const char*>, 5> values{{
        {game::CustomerGenerator::State::idle, "idle"},
        {game::CustomerGenerator::State::generate, "generate"},
        {game::CustomerGenerator::State::move, "move"},
        {game::CustomerGenerator::State::wait, "wait"},
        {game::CustomerGenerator::State::done, "done"},
    }};
};
}  // namespace engine
