/*
 * Feeds hand-made Targets to buildRequest and inspects the variant it returns, which holds either
 * a Request or an Error. Accepted targets are compared field by field with the address, body and
 * headers they must produce, and refused ones by the kind of error. Nothing is sent and the tests
 * share no state, so they can run in any order. Table rows stream their name or base into the
 * checks, so that a failure says which row broke.
 */
#include "kits/http/RequestBuilder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace kits::http;

namespace {

// Compares names exactly, case included, and returns the first match. An absent header gives
// nullopt while a header with an empty value gives "", and the tests below rely on telling the two
// apart.
std::optional<std::string> headerOf(const Request& request, const std::string& name) {
    for (const auto& [key, value] : request.headers) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

TEST(RequestBuilderTest, FormsAddressBodyAndHeadersFromTheTask) {
    struct Case {
        std::string name;
        Target target;
        std::string url;
        // Kept apart from the body text because an empty string alone can't say whether a body is
        // sent.
        bool hasBody;
        std::string body;
        // nullopt demands that the header is absent, not that it is empty.
        std::optional<std::string> contentType;
    };
    const std::string base = "https://api.orvo.example/api/v3";
    // The rows cover joining too: "user" and "/login" both end up behind exactly one slash, and an
    // empty path leaves the base as it is. JSON keys come out sorted (interest, password,
    // username), while the list keeps its own order, 3 then 1. The raw body is built with an
    // explicit length of 3, since a plain C string would end at its leading zero byte.
    const std::vector<Case> cases{
        {"plain GET",
         {base, "user", Method::GET, PlainTask{}, std::nullopt},
         base + "/user",
         false,
         "",
         std::nullopt},
        {"JSON body, keys in order, nested values",
         {base, "/login", Method::POST,
          ParametersTask{
              {{"username", "u"}, {"password", "p w"}, {"interest", ParameterValue::IntegerList{3, 1}}},
              ParameterEncoding::jsonBody}},
         base + "/login",
         true,
         R"({"interest":[3,1],"password":"p w","username":"u"})",
         "application/json"},
        {"empty JSON parameters still send an object",
         {base, "user", Method::POST, ParametersTask{{}, ParameterEncoding::jsonBody}},
         base + "/user",
         true,
         "{}",
         "application/json"},
        {"query parameters on a POST: no body",
         {base, "user/exist", Method::POST,
          ParametersTask{{{"username", "a b"}}, ParameterEncoding::urlQuery}},
         base + "/user/exist?username=a%20b",
         false,
         "",
         std::nullopt},
        {"POST with empty query parameters: neither query nor body",
         {base, "my-task-checker", Method::POST, ParametersTask{{}, ParameterEncoding::urlQuery}},
         base + "/my-task-checker",
         false,
         "",
         std::nullopt},
        {"raw body with its content type",
         {"http://upload.orvo.example/files/abc", "", Method::PATCH,
          RawBodyTask{std::string("\x00\x01\x02", 3), "application/offset+octet-stream"}},
         "http://upload.orvo.example/files/abc",
         true,
         std::string("\x00\x01\x02", 3),
         "application/offset+octet-stream"},
    };
    for (const auto& c : cases) {
        auto built = buildRequest(c.target, 30);
        // Has to stop the test here: std::get on a variant holding the Error would throw.
        ASSERT_TRUE(std::holds_alternative<Request>(built)) << c.name;
        const auto& request = std::get<Request>(built);
        EXPECT_EQ(request.url, c.url) << c.name;
        EXPECT_EQ(request.method, c.target.method) << c.name;
        EXPECT_EQ(request.hasBody, c.hasBody) << c.name;
        EXPECT_EQ(request.body, c.body) << c.name;
        EXPECT_EQ(headerOf(request, "Content-Type"), c.contentType) << c.name;
        EXPECT_EQ(request.timeoutSeconds, 30) << c.name;
    }
}

TEST(RequestBuilderTest, SendsHeaderValuesVerbatimButNeverALineBreak) {
    Target target{"https://api.orvo.example", "", Method::GET, PlainTask{},
                  Headers{{"Authorization", "tok en=="},
                          {"x_api_token", ""},
                          {"X-Evil", "a\r\nHost: other"},
                          {"Bad Name", "x"},
                          {"Content-Type", "text/plain"}}};
    // Replaces the plain task so that two content types compete, application/json from the body
    // and text/plain from the target's headers.
    target.task = RawBodyTask{"hello", "application/json"};
    auto request = std::get<Request>(buildRequest(target, 60));
    EXPECT_EQ(headerOf(request, "Authorization"), "tok en==");
    EXPECT_EQ(headerOf(request, "x_api_token"), "");
    // Only the CR and LF are removed and the rest of the value stays, so the text after them can't
    // become a header line of its own.
    EXPECT_EQ(headerOf(request, "X-Evil"), "aHost: other");
    // A name with a space drops the whole header, unlike a bad value, which is kept without its
    // line breaks.
    EXPECT_EQ(headerOf(request, "Bad Name"), std::nullopt);
    EXPECT_EQ(headerOf(request, "Content-Type"), "text/plain") << "the target's own content type wins";
}

TEST(RequestBuilderTest, RefusesAddressesThatAreNotHttpURLs) {
    struct Case {
        std::string base, path;
        ErrorKind kind;
    };
    // A raw space in the query, a lone percent sign and an address without a host are all invalid.
    // The ftp address is well formed and fails only for its scheme, hence the different kind.
    const std::vector<Case> cases{
        {"", "", ErrorKind::invalidURL},
        {"https://api.orvo.example/api/v1/search/extra?q=a b", "", ErrorKind::invalidURL},
        {"https://api.orvo.example/%", "x", ErrorKind::invalidURL},
        {"mailto:someone@orvo.example", "", ErrorKind::invalidURL},
        {"ftp://files.orvo.example/a", "b", ErrorKind::unsupportedURL},
    };
    for (const auto& c : cases) {
        auto built = buildRequest(Target{c.base, c.path}, 60);
        ASSERT_TRUE(std::holds_alternative<Error>(built)) << c.base;
        EXPECT_EQ(std::get<Error>(built).kind, c.kind) << c.base;
    }
}

} // namespace
