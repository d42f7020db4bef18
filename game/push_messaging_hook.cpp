/*
 * Connects the app to push messaging in awake(): it starts a dependency check and registers two
 * static handlers that write to the log. Sender text passes through escapedForLog() first.
 */
#include "game/push_messaging_hook.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"

namespace game {

void PushMessagingHook::awake() {
    engine::PushMessagingClient* client = engine::PushMessagingClient::current();
    if (!client) return;
    // The pointer is captured by value, so the callback does not rely on awake()'s locals if it
    // runs later.
    client->checkAndFixDependencies([client](int status) {
        if (status == engine::PushMessagingClient::kAvailable)
            client->fetchDefaultInstance();
        else
            engine::Log::error("Could not resolve all push-messaging dependencies: " + std::to_string(status));
    });
    // Registered whatever the check reports.
    client->onTokenReceived(&PushMessagingHook::OnTokenReceived);
    client->onMessageReceived(&PushMessagingHook::OnMessageReceived);
}

void PushMessagingHook::OnTokenReceived(engine::PushMessagingClient&, const engine::TokenReceivedEvent&) {
    engine::Log::info("Received Registration Token: ");  // the token itself is a secret
}

void PushMessagingHook::OnMessageReceived(engine::PushMessagingClient&, const engine::MessageReceivedEvent& e) {
    engine::Log::info("Received a new message from: " + escapedForLog(e.Message.From));
}

std::string escapedForLog(std::string_view text) {
    std::string safe;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; the cast lets UTF-8 text through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        // Doubling it keeps a typed \x0A distinct from an escaped newline.
        if (c == '\\') {
            safe += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, the x, two hex digits and the terminator.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            safe += escape;
        } else {
            safe += c;
        }
    }
    return safe;
}

}  // namespace game
