/*
 * Collects dependency checks, tokens and messages in queues and hands them to their handlers in
 * endFrame, on the thread that calls it. The script verbs feed the same queues through the current
 * client, provided that it is a scripted one.
 */
#include "engine/platform/push_messaging.h"

#include <charconv>

#include "engine/script/scenario_script.h"

namespace engine {
namespace {

// A plain pointer without ownership: whoever sets it must replace or clear it before the client is
// destroyed.
PushMessagingClient* currentClient = nullptr;

// Gives nullptr both when there is no client and when the current one is of another kind.
ScriptedPushClient* scriptedClient() { return dynamic_cast<ScriptedPushClient*>(PushMessagingClient::current()); }

// Returns the complaint, or nullopt when the text is accepted. The number must fit an int and use
// up the whole text: "12" passes, while "12x", which stops at the x, and an empty text are
// refused.
std::optional<std::string> wholeNumber(const ScriptLine& line) {
    int value = 0;
    const std::string& text = line.arg(0);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return "\"" + text + "\" is not a whole number";
    return std::nullopt;
}

StepOutcome withScriptedClient(ScriptRun& run, const std::function<void(ScriptedPushClient&)>& act) {
    ScriptedPushClient* client = scriptedClient();
    if (!client) return run.fail("this run has no scripted push-messaging client");
    // Runs before this function returns, so the verbs' lambdas may capture the script line by
    // reference.
    act(*client);
    return StepOutcome::Continue;
}

}  // namespace

PushMessagingClient* PushMessagingClient::current() { return currentClient; }
void PushMessagingClient::setCurrent(PushMessagingClient* client) { currentClient = client; }

void PushMessagingClient::checkAndFixDependencies(StatusHandler completion) {
    pendingChecks_.push_back(std::move(completion));
}

void PushMessagingClient::endFrame() {
    // Handlers may start new work; what they start is delivered in a later frame.
    auto checks = std::exchange(pendingChecks_, {});
    // The status is asked for at delivery, so a push-status that runs after the check was
    // requested, but before the frame ends, still decides its result.
    for (auto& done : checks) done(dependencyStatus());
    auto tokens = std::exchange(pendingTokens_, {});
    for (const auto& token : tokens)
        for (auto& handler : tokenHandlers_) handler(*this, token);
    auto messages = std::exchange(pendingMessages_, {});
    for (const auto& message : messages)
        for (auto& handler : messageHandlers_) handler(*this, message);
}

void registerPushScriptVerbs() {
    ScriptVerbs& verbs = ScriptVerbs::global();
    verbs.add({"push-status", 1, 1, wholeNumber, [](ScriptRun& run, const ScriptLine& line) {
                   return withScriptedClient(run, [&](ScriptedPushClient& c) { c.setNextStatus(std::stoi(line.arg(0))); });
               }});
    verbs.add({"push-token", 1, 1, nullptr, [](ScriptRun& run, const ScriptLine& line) {
                   return withScriptedClient(run, [&](ScriptedPushClient& c) { c.injectToken(line.arg(0)); });
               }});
    // The sender is optional; without it the message carries an empty From.
    verbs.add({"push-message", 0, 1, nullptr, [](ScriptRun& run, const ScriptLine& line) {
                   return withScriptedClient(
                       run, [&](ScriptedPushClient& c) { c.injectMessage(line.argCount() ? line.arg(0) : ""); });
               }});
}

}  // namespace engine
