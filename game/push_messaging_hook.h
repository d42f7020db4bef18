#pragma once
// Connects the game to the platform's push-messaging client once, when its object is created, and
// afterwards only notes in the log that a token or a message arrived.
#include "engine/core/component.h"
#include "engine/platform/push_messaging.h"

namespace game {

class PushMessagingHook : public engine::Component {
public:
    void awake() override;

    // The handlers keep nothing of the component: the client outlives every scene, and the
    // subscriptions with it.
    static void OnTokenReceived(engine::PushMessagingClient& sender, const engine::TokenReceivedEvent& token);
    static void OnMessageReceived(engine::PushMessagingClient& sender, const engine::MessageReceivedEvent& e);
};

// Text from outside, made safe for a log line: control characters are written as escapes.
std::string escapedForLog(std::string_view text);

}  // namespace game
