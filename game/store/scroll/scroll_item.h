#pragma once
// A shelf item, or a drag copy of one. A copy remembers what it is over while it is dragged (a
// customer zone, the order board, the shelf) and, once let go, settles the drop: over the shelf
// it shrinks away; over the order board it ticks an open order; over a waiting customer who
// wishes its colour it is sold; anywhere else it flies back to its shelf item. Whatever is given
// out leaves the clothing stock at once.
#include <array>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CustomerGenerator;

class ScrollItem : public engine::Component {
public:
    enum class MovementType { None = 0, Moving = 1, MoveBack = 2, Static = 3 };

    static constexpr float kShrinkSpeed = 10.0f;
    static constexpr float kGoneScale = 0.5f;
    static constexpr float kFlyBackSpeed = 50.0f;  // units per second
    static constexpr float kHomeDistance = 0.1f;
    static constexpr int kPartSound = 3;     // "Sound": one wish of several served
    static constexpr int kServedSound = 6;  // "Other": the order is complete

    int count = 0;  // above 0 on shelf items, 0 on copies
    bool insideFlag = false;  // over a customer zone
    bool insideTask = false;  // over the order board
    engine::Ref<engine::GameObject> insideObj;  // the queue of the first customer zone entered
    int totalCoinEarned = 0;
    engine::Ref<engine::GameObject> sound;
    engine::Ref<engine::GameObject> other;
    bool outOfScroll = false;  // left the shelf panel while dragged
    float speed = 0.0f;
    engine::Ref<engine::GameObject> parent;  // the shelf item a copy was made from
    bool isDragItem = false;
    MovementType currentMovementType = MovementType::None;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override { over(other, true); }
    void onTriggerStay(engine::Collider2D& other) override { over(other, false); }
    void onTriggerExit(engine::Collider2D& other) override;

private:
    std::string color() const;
    void over(const engine::Collider2D& what, bool entering);
    void shrinkAway();
    void deliverToBoard();
    void deliverToCustomer();
    void sell(CustomerGenerator& queue, size_t wish);
    void completeOrder(CustomerGenerator& queue);
    void refuse();
    void setCollider(bool enabled);
    void flyBack();
    void giveOut(const std::string& colorName);
    void vanish();
    bool inStock() const;
};

}  // namespace game

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<game::ScrollItem::MovementType> {
    static constexpr std::array<std::pair<game::ScrollItem::MovementType, const char*>, 4> values{{
        {game::ScrollItem::MovementType::None, "None"},
        {game::ScrollItem::MovementType::Moving, "Moving"},
        {game::ScrollItem::MovementType::MoveBack, "MoveBack"},
        {game::ScrollItem::MovementType::Static, "Static"},
    }};
};
}  // namespace engine
