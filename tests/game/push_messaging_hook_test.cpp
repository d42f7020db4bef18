// The push hook prepares the client once and only ever writes log lines.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_platform.h"
#include "game/push_messaging_hook.h"

namespace game {
namespace {

// The destructor body runs before the members are destroyed, so the static current-client pointer
// is cleared while the client still exists.
struct PushHookTest : ::testing::Test {
    PushHookTest() {
        engine.addSystem(client);
        engine::PushMessagingClient::setCurrent(&client);
    }
    ~PushHookTest() override { engine::PushMessagingClient::setCurrent(nullptr); }

    void createHook() { engine.scene().createObject("PushMessaging")->addComponent<PushMessagingHook>(); }

    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, nullptr, nullptr};
    engine::ScriptedPushClient client;
};

TEST_F(PushHookTest, TheDefaultInstanceIsFetchedOnlyAfterASuccessfulCheck) {
    // Status 0 is a passed check and must fetch one instance without an error; 3 is a failed one
    // and must fetch none and log one error.
    for (const int status : {0, 3}) {
        engine::ScriptedPushClient fresh;
        engine::PushMessagingClient::setCurrent(&fresh);
        engine.addSystem(fresh);
        fresh.setNextStatus(status);
        engine::LogCapture log;
        createHook();
        engine.runFrame();
        EXPECT_EQ(fresh.instancesFetched(), status == 0 ? 1 : 0) << "status " << status;
        EXPECT_EQ(log.count(engine::LogLevel::Error), status == 0 ? 0 : 1) << log.joined();
        // The engine was handed this client by reference, so it is taken out before the client
        // goes out of scope at the end of the pass.
        engine.removeSystem(fresh);
    }
}

TEST_F(PushHookTest, TokensAreCountedNeverShownAndSendersAreEscaped) {
    createHook();
    engine::LogCapture log;
    client.injectToken("secret-token-1");
    client.injectToken("secret-token-2");
    // Newline, escape and backslash must come out as \x0A, \x1B and a doubled backslash, while the
    // printable [31m passes unchanged.
    client.injectMessage("news\n\x1b[31mdesk\\");
    engine.runFrame();
    EXPECT_EQ(log.joined(),
              "Received Registration Token: \nReceived Registration Token: \n"
              "Received a new message from: news\\x0A\\x1B[31mdesk\\\\\n");
    EXPECT_EQ(log.joined().find("secret"), std::string::npos);
}

}  // namespace
}  // namespace game
