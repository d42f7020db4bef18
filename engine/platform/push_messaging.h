#pragma once
// The platform's push-messaging client, as the game talks to it: a dependency check that
// completes later with a status (0 = available), a default application instance, and two events
// (a registration token arrived, a message arrived). Results arrive on the client's own schedule:
// here, at the end of the frame after they became known.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

struct TokenReceivedEvent {
    std::string Token;  // a secret: never logged, shown or stored
};

struct PushMessage {
    std::string From;
};

struct MessageReceivedEvent {
    PushMessage Message;
};

class PushMessagingClient : public EngineSystem {
public:
    using StatusHandler = std::function<void(int status)>;
    using TokenHandler = std::function<void(PushMessagingClient& sender, const TokenReceivedEvent&)>;
    using MessageHandler = std::function<void(PushMessagingClient& sender, const MessageReceivedEvent&)>;

    static constexpr int kAvailable = 0;

    // The client of the running game (nullptr when the platform has none).
    static PushMessagingClient* current();
    static void setCurrent(PushMessagingClient* client);

    void checkAndFixDependencies(StatusHandler completion);
    void fetchDefaultInstance() { ++instancesFetched_; }
    void onTokenReceived(TokenHandler handler) { tokenHandlers_.push_back(std::move(handler)); }
    void onMessageReceived(MessageHandler handler) { messageHandlers_.push_back(std::move(handler)); }

    int instancesFetched() const { return instancesFetched_; }

    // Delivers what became known during the frame.
    void endFrame() override;

protected:
    // The status the platform reports for a dependency check.
    virtual int dependencyStatus() = 0;
    void deliverToken(std::string token) { pendingTokens_.push_back({std::move(token)}); }
    void deliverMessage(std::string from) { pendingMessages_.push_back({{std::move(from)}}); }

private:
    std::vector<StatusHandler> pendingChecks_;
    std::vector<TokenReceivedEvent> pendingTokens_;
    std::vector<MessageReceivedEvent> pendingMessages_;
    std::vector<TokenHandler> tokenHandlers_;
    std::vector<MessageHandler> messageHandlers_;
    int instancesFetched_ = 0;
};

// A desktop has no push service: the check reports "available" and nothing is ever delivered.
class DesktopPushClient : public PushMessagingClient {
protected:
    int dependencyStatus() override { return kAvailable; }
};

// Headless runs: scripts and tests say what the platform reports and delivers.
class ScriptedPushClient : public PushMessagingClient {
public:
    void setNextStatus(int status) { nextStatus_ = status; }
    void injectToken(std::string token) { deliverToken(std::move(token)); }
    void injectMessage(std::string from) { deliverMessage(std::move(from)); }

protected:
    int dependencyStatus() override { return nextStatus_; }

private:
    int nextStatus_ = kAvailable;
};

// Script verbs: push-status N, push-token TEXT, push-message FROM (headless client only).
void registerPushScriptVerbs();

}  // namespace engine
