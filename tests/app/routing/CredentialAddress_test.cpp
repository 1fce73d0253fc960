/*
 * Checks which credentials end up in the addresses the app opens, and in what form. The fixture
 * stores two different tokens, then helper methods drive the deep-link, permalink and lineup
 * routes and read the resulting address back from a notification or the presented browser. One
 * table of callers is run against one table of addresses, and each result is split into decoded
 * query items for comparison. The remaining tests cover the printed logs and call the query-item
 * helpers directly, without the fixture.
 */
#include "RoutingFixture.hpp"

#include "App/DeepLink/URLCallbackHandler.hpp"
#include "App/DeepLink/URLSchemeManager.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/HandleActionClick.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace orvo {
namespace {

using Items = std::map<std::string, std::string>;

// The query items of `address`, names and values decoded; a repeated name counts as a fault.
Items queryItems(const std::string& address) {
    Items items;
    const auto question = address.find('?');
    if (question == std::string::npos) {
        return items;
    }
    // With no "#", find gives npos and the count becomes huge, which substr cuts to the end of the
    // string. For "p?a=1#top" the count is 5 - 1 - 1 = 3, so just "a=1" is read.
    const std::string query = address.substr(question + 1, address.find('#') - question - 1);
    std::size_t start = 0;
    // The "<=" gives an empty query, or the empty piece after a trailing "&", one pass too, so it
    // is reported for lacking "=". After the last item start is size + 1 and the loop ends.
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const std::string item = query.substr(start, end - start);
        const auto equals = item.find('=');
        // These are EXPECTs because a fatal ASSERT cannot be used in a function that returns a
        // value. A missing "=" is still harmless below: npos + 1 wraps to 0, so both substr calls
        // take the whole item.
        EXPECT_NE(equals, std::string::npos) << address;
        EXPECT_EQ(item.find('=', equals + 1), std::string::npos) << "an unencoded \"=\" in " << address;
        const auto name = platform::percentDecode(item.substr(0, equals));
        const auto value = platform::percentDecode(item.substr(equals + 1));
        EXPECT_TRUE(name && value) << address;
        // emplace keeps the first value and returns false for a name already present, which is how
        // a repeat is noticed.
        EXPECT_TRUE(items.emplace(name.value_or(""), value.value_or("")).second)
            << "a repeated item in " << address;
        start = end + 1;
    }
    return items;
}

// Every place that puts a credential into an address, run through the one helper: what the caller
// does with `address`, the address it produces, and the credentials it may add.
struct Caller {
    const char* name;
    std::function<std::string(const std::string& address)> run;
    // Expected with these exact values on the service's own host over HTTPS, and absent or empty
    // for every other address.
    Items credentials;
    // Expected whatever the address, since they identify nobody.
    Items plainItems;
};

class CredentialAddressTest : public test::RoutingFixture {
protected:
    // The two tokens differ, so a caller that sends the wrong one fails the value comparison even
    // where the item name is right.
    void SetUp() override {
        test::RoutingFixture::SetUp();
        Defaults::set(DefaultsKeys::token, kToken);
        Defaults::set(DefaultsKeys::tokenNews, kNewsToken);
    }

    static std::string scheme() {
        return URLCallbackHandler::deepLinkScheme(platform::Bundle::main().identifier());
    }

    // A failed ASSERT leaves only this helper, not the calling test. handleURL has to come first,
    // because routeStoredURL works on the link it stored.
    static void open(const std::string& link) {
        auto url = platform::URL::parse(link);
        ASSERT_TRUE(url && URLCallbackHandler::handleURL(*url)) << link;
        URLCallbackHandler::routeStoredURL();
    }

    // Observes just while `action` runs, so the action must advance the run loop far enough for
    // delayed posts to arrive. The observer writes to a local by reference and therefore has to be
    // removed before returning.
    std::string lastPosted(const char* notification, const char* key, const std::function<void()>& action) {
        // Tells "no notification" apart from a notification without the key, which gives an empty
        // string.
        std::string posted = "<nothing posted>";
        auto& center = platform::NotificationCenter::defaultCenter();
        auto token = center.addObserver(notification, [&](const platform::Notification& note) {
            posted = note.userInfo ? note.userInfo->string(key).value_or("") : "";
        });
        action();
        center.removeObserver(token);
        return posted;
    }

    std::string deepLinkNews(const std::string& address) {
        return lastPosted(kDetailPushNotifNews, "url", [&] {
            // The address is itself a query value here, so it is encoded; otherwise its own "&" or
            // "#" would end the value early.
            open(scheme() + "://orvo/news?url_detail=" + platform::percentEncodeQueryValue(address));
            platform::RunLoop::main().advance(1.0);
        });
    }

    std::string permalinkNews(const std::string& address) {
        return lastPosted(kUpdateChangePilarToNews, "link", [&] {
            HandleActionClick action(app->pillarVc, address, false, nullptr);
            action.handleClick();
            platform::RunLoop::main().advance(0.2);
        });
    }

    // Signs in first because the link demands a login. Gives the address the browser was opened
    // with, or a marker text when no such browser is presented.
    std::string lineupWebLink(const std::string& address) {
        signIn();
        open(scheme() +
             "://orvo/special?mandatory_login=true&url=" + platform::percentEncodeQueryValue(address));
        platform::RunLoop::main().advance(2.0);
        auto browser =
            std::dynamic_pointer_cast<SmartWKWebViewController>(navigation->presentedViewController());
        if (!browser) {
            return "<no browser>";
        }
        std::string url = browser->opening().url;
        // A browser left on screen could be taken for the result of the next call, so it is
        // dismissed and the loop is run before returning.
        navigation->dismiss(false);
        platform::RunLoop::main().advance(1.0);
        return url;
    }

    // Holds characters that have a meaning in a query. Added raw as "token=tok+en/with=&#parts",
    // it would be cut at "#" and split at "&", leaving one item with two "=" and one with none,
    // and queryItems reports both.
    static constexpr const char* kToken = "tok+en/with=&#parts";
    static constexpr const char* kNewsToken = "news+tok/=&#";
};

TEST_F(CredentialAddressTest, EveryCallerSendsCredentialsOnlyToTheServicesOwnHostsOverHttps) {
    const std::string ownHost = platform::URL::parse(newsWebBase())->host();
    // The same item name can stand for different secrets: "token" is the news token for the news
    // pages but the account token for the partner page.
    const Caller callers[] = {
        {"deep-link news page",
         [this](const std::string& a) { return deepLinkNews(a); },
         {{"token", kNewsToken}},
         {{"platform", "ios"}}},
        {"permalink news page",
         [this](const std::string& a) { return permalinkNews(a); },
         {{"token", kNewsToken}, {"idfa", deviceIdentifier()}, {"core_token", kToken}},
         {{"platform", "ios"}, {"isNewR", "true"}}},
        {"lineup web link",
         [this](const std::string& a) { return lineupWebLink(a); },
         {{"q", kToken}},
         {{"platform", "ios"}}},
        {"partner page tab",
         [](const std::string& a) { return TabBarViewController::partnerPageAddress(a); },
         {{"token", kToken}},
         {{"platform", "ios"}}},
    };
    struct Address {
        std::string address;
        bool own;
    };
    // Each false row breaks one condition: plain HTTP, a longer host that merely begins with the
    // own host, the own host named only in the query, and no host at all.
    const Address addresses[] = {
        {"https://" + ownHost + "/news/detail/12/title", true},
        {"https://" + ownHost + "/news/detail/12/title?ref=a%26b", true},
        {"http://" + ownHost + "/news/detail/12/title", false},
        {"https://" + ownHost + ".evil.example/news/detail/12/title", false},
        {"https://evil.example/news/detail/12/title?next=" + ownHost, false},
        {"/news/detail/12/title", false},
    };
    for (const auto& caller : callers) {
        for (const auto& a : addresses) {
            SCOPED_TRACE(std::string(caller.name) + " with " + a.address);
            const std::string result = caller.run(a.address);
            if (std::string(caller.name) == "lineup web link" && a.address.front() == '/') {
                EXPECT_EQ(result, "<no browser>") << "an address with no host opens nothing";
                continue;
            }
            const std::string base = a.address.substr(0, a.address.find('?'));
            // rfind with position 0 is a starts-with test: the scheme, host and path must come
            // through unchanged.
            EXPECT_EQ(result.rfind(base, 0), 0u) << result;
            auto items = queryItems(result);
            for (const auto& [name, value] : caller.plainItems) {
                EXPECT_EQ(items[name], value) << result;
            }
            if (a.address.find("ref=") != std::string::npos) {
                // The item arrives as "a%26b". Decoding it without encoding it again would split
                // it into "ref=a" and a bare "b".
                EXPECT_EQ(items["ref"], "a&b") << "the address's own query stays: " << result;
            }
            for (const auto& [name, value] : caller.credentials) {
                if (a.own) {
                    // The count is checked before operator[], which would insert a missing name.
                    EXPECT_EQ(items.count(name), 1u) << result;
                    EXPECT_EQ(items[name], value) << result;
                } else {
                    EXPECT_EQ(items[name], "") << name << " leaked into " << result;
                }
            }
            // Searches the whole address, so a raw token in the path or fragment is found too,
            // which queryItems would not see.
            EXPECT_EQ(result.find(kToken), std::string::npos) << "a token unencoded in " << result;
            EXPECT_EQ(result.find(kNewsToken), std::string::npos) << "a token unencoded in " << result;
        }
    }
}

// A token filled into an item of any name (a lineup link's open "q") is printed nowhere, neither
// as written nor percent-encoded: not by the routing, the browser's navigation log nor its loads.
TEST_F(CredentialAddressTest, AFilledTokenIsPrintedInNoForm) {
    const std::string ownHost = platform::URL::parse(newsWebBase())->host();
    // Capturing starts before the link is opened so that sign-in, routing and browser output are
    // all included.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const std::string opened = lineupWebLink("https://" + ownHost + "/special/page?q=");
    const std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    const std::string encoded = platform::percentEncodeQueryValue(kToken);
    // Proves that the token really was filled in; without this, the searches below could pass
    // merely because no token was used.
    ASSERT_NE(opened.find("q=" + encoded), std::string::npos) << opened;
    EXPECT_NE(printed.find(ownHost + "/special/page"), std::string::npos) << "the address is still logged";
    EXPECT_EQ(printed.find(kToken), std::string::npos) << printed;
    EXPECT_EQ(printed.find(encoded), std::string::npos) << printed;
}

TEST(QueryItemTest, FillsAnOpenItemOrAppendsAndKeepsTheFragment) {
    struct Case {
        const char* address;
        const char* expected;
    };
    // Plain items (no credential): the host does not matter.
    const Case cases[] = {
        {"https://a.example/p?q=", "https://a.example/p?q=v%26w"},
        {"https://a.example/p?x=1&q=", "https://a.example/p?x=1&q=v%26w"},
        {"https://a.example/p", "https://a.example/p?token=v%26w"},
        {"https://a.example/p?x=1", "https://a.example/p?x=1&token=v%26w"},
        {"https://a.example/p?=", "https://a.example/p?=&token=v%26w"},
        {"https://a.example/p#q=", "https://a.example/p?token=v%26w#q="},
    };
    for (const auto& c : cases) {
        // An item left open at the end of the query takes the value under its own name, so "q=" is
        // filled although the item is called "token". An item with an empty name is not open, and
        // "q=" in a fragment is not part of the query.
        EXPECT_EQ(fillingOpenQueryItem(c.address, QueryItem("token", "v&w")), c.expected) << c.address;
    }
    // Names are encoded as well as values, and new items go before the fragment.
    EXPECT_EQ(appendingQueryItems("https://a.example/p?x=1#top", {{"a b", "c+d"}}),
              "https://a.example/p?x=1&a%20b=c%2Bd#top");
}

// An ad request's advertising identifier goes to whichever host serves the ad, but only over
// HTTPS, encoded as a value, and the request log never shows it.
TEST(QueryItemTest, AnAdvertisingIdentifierGoesToAnAdHostOverHttpsOnly) {
    const std::string id = "ad-id+/=&#7F3A";
    // Spelled out by hand, so the expectation does not depend on the encoder being tested.
    const std::string encoded = "ad-id%2B%2F%3D%26%237F3A";
    struct Case {
        const char* address;
        std::string expected;
    };
    // An upper-case scheme counts as HTTPS and keeps its spelling. Addresses that are not HTTPS
    // come back unchanged, without a stray "?" or "&".
    const Case cases[] = {
        {"https://ads.partner.example/tag?sz=640x480",
         "https://ads.partner.example/tag?sz=640x480&aid=" + encoded},
        {"https://ads.partner.example/tag", "https://ads.partner.example/tag?aid=" + encoded},
        {"https://ads.partner.example/tag#break",
         "https://ads.partner.example/tag?aid=" + encoded + "#break"},
        {"HTTPS://ads.partner.example/tag", "HTTPS://ads.partner.example/tag?aid=" + encoded},
        {"http://ads.partner.example/tag?sz=640x480", "http://ads.partner.example/tag?sz=640x480"},
        {"/tag?sz=640x480", "/tag?sz=640x480"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string address =
            appendingQueryItems(c.address, {QueryItem::advertisingIdentifier("aid", id)});
        EXPECT_EQ(address, c.expected);
        const std::string logged = kits::http::maskAddress(address);
        EXPECT_EQ(logged.find(id), std::string::npos) << logged;
        EXPECT_EQ(logged.find(encoded), std::string::npos) << logged;
    }
}

} // namespace
} // namespace orvo
