// Values a link can carry that the stores must never choke on: after each is routed, the stores
// reload (as at the next launch) with every other key intact.
#include "RoutingFixture.hpp"

#include "App/DeepLink/URLCallbackHandler.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvo {
namespace {

class HostileLinkValuesTest : public test::RoutingFixture {
protected:
    void openLink(const std::string& pathAndQuery) {
        const std::string scheme = URLCallbackHandler::deepLinkScheme(platform::Bundle::main().identifier());
        auto url = platform::URL::parse(scheme + "://orvo/" + pathAndQuery);
        ASSERT_TRUE(url) << pathAndQuery.substr(0, 80);
        ASSERT_TRUE(URLCallbackHandler::handleURL(*url));
        URLCallbackHandler::routeStoredURL();
        platform::RunLoop::main().advance(2.0);
    }

    // What a later launch finds: the stores opened again from their files.
    static void relaunchStores() {
        platform::UserDefaults::resetStandard();
        platform::Keychain::resetStandard();
    }

    // Nothing in the sandbox was set aside.
    static bool nothingSetAside() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::Sandbox::root())) {
            if (entry.path().filename().string().find(".corrupt") != std::string::npos) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(HostileLinkValuesTest, TheStoresReloadWithEveryOtherKeyIntact) {
    struct Case {
        const char* name;
        std::string encoded;                // as the link carries it
        std::optional<std::string> channel; // what the live-TV tab is then asked to show
    };
    const std::vector<Case> cases{
        {"a byte that is not UTF-8", "%FF", std::nullopt},
        {"a cut-off character", "caf%C3", std::nullopt},
        {"an encoded surrogate", "%ED%A0%80", std::nullopt},
        {"NUL", "a%00b", std::string("a\0b", 3)},
        {"one megabyte", std::string(1 << 20, 'k'), std::string(1 << 20, 'k')},
        {"a well-formed name", "pelo%20tv%F0%9F%93%BA", "pelo tv\xF0\x9F\x93\xBA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Defaults::set(DefaultsKeys::token, std::string("visitor-token"));
        Defaults::set(DefaultsKeys::selectedChannel, std::string("orvo"));
        platform::UserDefaults::standard().setBool(PlainDefaultsKeys::launchedBefore, true);

        testing::internal::CaptureStderr();
        openLink("livetv?channel_id=" + c.encoded);
        const std::string diagnostics = testing::internal::GetCapturedStderr();
        EXPECT_EQ(diagnostics.find("refused"), std::string::npos) << "the link stops such text first";

        relaunchStores();
        EXPECT_TRUE(nothingSetAside());
        EXPECT_EQ(platform::UserDefaults::standard().boolean(PlainDefaultsKeys::launchedBefore), true);
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), "visitor-token");
        // A refused value leaves the stored channel; an accepted one opened live TV, which applied
        // it once and emptied it.
        EXPECT_EQ(Defaults::get(DefaultsKeys::selectedChannel), c.channel ? "" : "orvo");
    }
}

} // namespace
} // namespace orvo
