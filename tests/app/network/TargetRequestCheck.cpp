/*
 * Sends the cases of a request table one at a time and compares what the demo service recorded
 * with what the table expects. The credentials are stored before the test body runs;
 * checkRequest() then clears the log, sends the case, turns the main loop until it completes and
 * checks address, body and Authorization header. The expected header is worked out here from the
 * rule and the stored state, independently of the code that signs requests.
 */
#include "TargetRequestCheck.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace orvo::testing {

namespace {

std::string replacingDevice(std::string text, const std::string& device) {
    const std::string placeholder = "{device}";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), device);
        // Continues after the inserted text, so an identifier that itself contained the
        // placeholder could not make the loop run forever.
        at += device.size();
    }
    return text;
}

bool storesToken(StoredCredentials stored) {
    return stored == StoredCredentials::token || stored == StoredCredentials::both;
}

bool storesLoginNew(StoredCredentials stored) {
    return stored == StoredCredentials::loginNew || stored == StoredCredentials::both;
}

// The header each rule must give, written out from the rules: T sends the token, L the loginNew,
// L/T the loginNew in preference to the token but only while a token is stored.
std::optional<std::string> expectedAuthorization(AuthorizationRule rule, StoredCredentials stored) {
    switch (rule) {
    case AuthorizationRule::token:
        return storesToken(stored) ? std::optional<std::string>(kStoredToken) : std::nullopt;
    case AuthorizationRule::loginNew:
        return storesLoginNew(stored) ? std::optional<std::string>(kStoredLoginNew) : std::nullopt;
    // With only loginNew stored this rule gives no header; with only the token it gives the token,
    // and with both it gives loginNew.
    case AuthorizationRule::loginNewOrToken:
        if (!storesToken(stored)) {
            return std::nullopt;
        }
        return storesLoginNew(stored) ? kStoredLoginNew : kStoredToken;
    case AuthorizationRule::none:
        return std::nullopt;
    }
    return std::nullopt;
}

// Builds the form in which ExpectedRequest::request is written, so the two can be compared as
// plain strings.
std::string address(const demo_service::RecordedRequest& request) {
    return request.method + (request.tls ? " https://" : " http://") + request.hostName() + request.target();
}

void checkBody(const demo_service::RecordedRequest& request, const std::optional<std::string>& jsonBody,
               const std::string& device) {
    // A case without a body demands an empty one; the content type is then left unchecked.
    if (!jsonBody) {
        EXPECT_EQ(request.body, "");
        return;
    }
    EXPECT_EQ(request.header("Content-Type"), std::optional<std::string>("application/json"));
    boost::system::error_code error;
    const auto sent = boost::json::parse(request.body, error);
    ASSERT_FALSE(error) << "the body is not JSON: " << request.body;
    // The device identifier goes into the body as it is, whereas the address takes it
    // percent-encoded. This parse throws on a malformed table entry, while a malformed sent body
    // is reported as a test failure.
    const auto wanted = boost::json::parse(replacingDevice(*jsonBody, device));
    // Parsed values are compared, so spacing and the order of keys do not matter, but the order of
    // array elements does.
    EXPECT_EQ(sent, wanted) << "sent " << boost::json::serialize(sent) << "\n wanted "
                            << boost::json::serialize(wanted);
}

} // namespace

// Entries are only added, never removed: calling this with `none` after `both` would leave both
// credentials in place.
void storeCredentials(StoredCredentials stored) {
    if (storesToken(stored)) {
        Defaults::set(DefaultsKeys::token, std::string(kStoredToken));
    }
    if (storesLoginNew(stored)) {
        Defaults::set(DefaultsKeys::loginNew, std::string(kStoredLoginNew));
    }
}

std::string credentialsName(StoredCredentials stored) {
    switch (stored) {
    case StoredCredentials::none:
        return "none";
    case StoredCredentials::token:
        return "token";
    case StoredCredentials::loginNew:
        return "loginNew";
    case StoredCredentials::both:
        return "both";
    }
    return "unknown";
}

std::ostream& operator<<(std::ostream& out, StoredCredentials stored) {
    return out << credentialsName(stored);
}

void checkRequest(demo_service::DemoService& demo, const ExpectedRequest& expected,
                  StoredCredentials stored) {
    SCOPED_TRACE(expected.label + " with " + credentialsName(stored) + " stored");
    // Rows of one table share the same service, so the log must be emptied for the count of one
    // request below to hold for each row.
    demo.clearRequests();
    bool done = false;
    expected.send([&done](const kits::http::Result& result) {
        // Set on failure too, so a failed request is reported with its error at once and not as a
        // timeout.
        done = true;
        if (const auto* error = result.error()) {
            ADD_FAILURE() << "the request failed: " << error->localizedDescription << " (" << error->detail
                          << ")";
        }
    });
    ASSERT_TRUE(platform::RunLoop::main().runUntil([&done] { return done; }, support::kWaitTimeoutSeconds))
        << "no completion";

    const auto requests = demo.requests();
    // Catches a repeated or additional request, and stops here when there is none, since front()
    // needs an element.
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests.front();
    EXPECT_FALSE(request.unexpected) << "no fixture answers " << address(request);
    const std::string device = deviceIdentifier();
    EXPECT_EQ(address(request), replacingDevice(expected.request, platform::percentEncodeQueryValue(device)));
    checkBody(request, expected.jsonBody, device);
    EXPECT_EQ(request.header("Authorization"), expectedAuthorization(expected.authorization, stored));
}

void StoredCredentialsTest::SetUp() {
    ServiceTestFixture::SetUp();
    // Must follow the base SetUp(), which prepares the fixture whose stores receive the
    // credentials.
    storeCredentials(GetParam());
}

void StoredCredentialsTest::checkEach(const std::vector<ExpectedRequest>& table) {
    // A fatal failure inside checkRequest() leaves only that call, so the remaining rows are still
    // checked.
    for (const auto& expected : table) {
        checkRequest(demo(), expected, GetParam());
    }
}

} // namespace orvo::testing
