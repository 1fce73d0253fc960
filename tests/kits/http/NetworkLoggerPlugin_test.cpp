/*
 * Checks that secrets are replaced by *** in what gets logged, first in the masking functions
 * alone and then through a NetworkLoggerPlugin attached to requests. isSecretName judges a name,
 * maskAddress and maskBody mask a whole address or body, and rememberSecretValue adds values that
 * those two then mask under any name, through state that no test here clears. The plugin tests
 * collect lines in a sink passed to the constructor or, when none is passed, read them from the
 * file named by ORVO_REQUEST_LOG.
 */
#include "HttpTestSupport.hpp"

#include "kits/http/NetworkLoggerPlugin.hpp"
#include "kits/http/SecretMasking.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kits::http;
using httptest::DemoServiceTest;

namespace {

// Case does not matter, and "token" counts inside a longer name, as in tokenNews and hostToken.
// Other words are held more tightly: keyword is not key, signatures is not signature, and otp_code
// is a secret while otpType is not.
TEST(SecretMaskingTest, NamesThatHoldSecrets) {
    for (const char* name : {"Authorization", "authorization", "x_api_token", "X-Api-Key", "access_token",
                             "token",         "tokenNews",     "hostToken",   "password",  "new_password",
                             "repassword",    "apikey",        "api_key",     "otp",       "otp_code",
                             "client_secret", "Cookie",        "key",         "newpass",   "signature"})
        EXPECT_TRUE(isSecretName(name)) << name;
    for (const char* name : {"username", "code", "platform", "device_id", "Content-Type", "page", "keyword",
                             "otpType", "signatures"})
        EXPECT_FALSE(isSecretName(name)) << name;
}

TEST(SecretMaskingTest, MasksAddressesAndBodiesAtAnyDepth) {
    struct Case {
        std::string in, contentType, expected;
    };
    // Only values change; names stay as written. api%5Fkey is recognised as api_key though its
    // escape is kept, an empty value still becomes ***, and user:pw before the host goes as a
    // whole. A fragment is masked when it holds name=value pairs with a secret name, while #frag
    // and #top stay.
    const std::vector<Case> addresses{
        {"https://n.orvo.example/news/tags/count?apikey=K3y&tag=a", "",
         "https://n.orvo.example/news/tags/count?apikey=***&tag=a"},
        {"https://h.example/x?api%5Fkey=K&token=&q=1#frag", "",
         "https://h.example/x?api%5Fkey=***&token=***&q=1#frag"},
        {"https://user:pw@h.example/x", "", "https://***@h.example/x"},
        {"https://h.example/x", "", "https://h.example/x"},
        {"https://h.example/cb#access_token=t6&state=s", "", "https://h.example/cb#access_token=***&state=s"},
        {"https://h.example/x?a=1#top", "", "https://h.example/x?a=1#top"},
    };
    for (const auto& c : addresses)
        EXPECT_EQ(maskAddress(c.in), c.expected);

    // The content type is not decisive: JSON is recognised with an empty type, and text/html is
    // still searched for secrets. A masked number turns into a string, so 12 becomes "***". The
    // octet-stream body is built with an explicit length of 4, since its first byte is zero and
    // would otherwise end the string at once.
    const std::vector<Case> bodies{
        {R"({"user":{"password":"pw","list":[{"otp":"1"}]},"name":"n"})", "application/json",
         R"({"user":{"password":"***","list":[{"otp":"***"}]},"name":"n"})"},
        {R"({"data":{"access_token":12}})", "", R"({"data":{"access_token":"***"}})"},
        {"username=u&password=pw", "application/x-www-form-urlencoded", "username=u&password=***"},
        {std::string("\x00\x01zz", 4), "application/offset+octet-stream", "<4 bytes>"},
        {"<html>oops</html>", "text/html", "<html>oops</html>"},
        // Bodies that do not parse are masked all the same.
        {R"({"data":{"access_token":"t1",},})", "application/json", R"({"data":{"access_token":"***",},})"},
        {R"({"data":{"access_token":"t2)", "application/json", R"({"data":{"access_token":"***)"},
        {R"({"data":{"access_token": "t\"2b"} )", "text/html", R"({"data":{"access_token": "***"} )"},
        {"access_token=t3&expires_in=60", "text/plain", "access_token=***&expires_in=60"},
        {"<p>Your token: t4</p>", "text/html", "<p>Your token: ***</p>"},
        {"var s = {'refresh_token' : 'a b', n: 1};", "text/javascript",
         "var s = {'refresh_token' : '***', n: 1};"},
        {"Password=hunter2\nnext line", "", "Password=***\nnext line"},
        {"a token is missing; tokenless=no", "text/plain", "a token is missing; tokenless=***"},
        // Text inside JSON that parses: an address's token goes too.
        {R"({"url":"https://h/?token=t5&a=1"})", "application/json", R"({"url":"https://h/?token=***&a=1"})"},
        // Names longer than the short ones the scan writes on the stack, and text members with no
        // secret beside one with a secret.
        {"the_name_of_this_item_is_far_longer_than_any_name_a_service_would_send_token=t6&a=1", "text/plain",
         "the_name_of_this_item_is_far_longer_than_any_name_a_service_would_send_token=***&a=1"},
        {R"({"a":"plain text, no secret","b":"key=k7","c":"after"})", "application/json",
         R"({"a":"plain text, no secret","b":"key=***","c":"after"})"},
        // A secret name with no ":" or "=" after it holds no value.
        {R"({"a":"token t8, key k9","b":"Your key: k10"})", "application/json",
         R"({"a":"token t8, key k9","b":"Your key: ***"})"},
    };
    for (const auto& c : bodies)
        EXPECT_EQ(maskBody(c.in, c.contentType), c.expected) << c.in;

    // Masked before it is shortened: a secret across the cut leaves nothing of itself.
    const std::string longBody = std::string(4090, 'x') + "token=abcdefghij";
    // 4090 letters and the 16 characters of token=abcdefghij make 4106 bytes. The size shown is
    // that of the body as received; the masked text would have 4099, since *** is seven shorter
    // than the value.
    const std::string shown = maskBody(longBody, "text/plain");
    EXPECT_EQ(shown.find("abc"), std::string::npos) << shown.substr(4080);
    EXPECT_NE(shown.find("(4106 bytes)"), std::string::npos);
}

// A JSON body shows as the library writes it, however the service wrote it: the bodies of the
// first group take a one-pass scan, the others a parse and a write, and both give these lines.
TEST(SecretMaskingTest, JsonBodiesShowAsTheLibraryWritesThem) {
    struct Case {
        std::string in, contentType, expected;
    };
    const std::vector<Case> bodies{
        // Masked in one pass: secrets at any depth, a secret member holding a tree,
        // texts with escapes, literals, a bare text or number.
        {R"({"token":{"a":"key=1","c":[1,2,{"d":null}]},"x":1,"y":"after"})", "application/json",
         R"({"token":"***","x":1,"y":"after"})"},
        {R"({"secret":["key=1"],"list":["key=2",3,true]})", "application/json",
         R"({"secret":"***","list":["key=***",3,true]})"},
        {R"({"note":"line\nkey=abc\tdef","q":"say \"hi\" token=\"t1\" ok"})", "application/json",
         R"({"note":"line\nkey=***\tdef","q":"say \"hi\" token=\"***\" ok"})"},
        {R"({"a":"tab\there \\ back \b\f\r","b":"key=\\x"})", "application/json",
         R"({"a":"tab\there \\ back \b\f\r","b":"key=***"})"},
        {R"({"a":"key='v' b","c":"password: \"x\""})", "application/json",
         R"({"a":"key='***' b","c":"password: \"***\""})"},
        {R"({"a":[],"b":{},"c":true,"d":false,"e":null,"f":"","g":-7,"h":123456789012345678})", "",
         R"({"a":[],"b":{},"c":true,"d":false,"e":null,"f":"","g":-7,"h":123456789012345678})"},
        {R"([[[[[[[[[[[[[[[["key=sixteen"]]]]]]]]]]]]]]]])", "application/json",
         R"([[[[[[[[[[[[[[[["key=***"]]]]]]]]]]]]]]]])"},
        {R"("token=abc")", "application/json", R"("token=***")"},
        // Blanks between tokens go, as the library writes none.
        {"{\n  \"data\": [\n    {\"id\": 1, \"link\": \"https://h/?token=t\"},\n    2\n  ],\n  \"token\" "
         ":\t{ \"a\": [ 1 ] } ,\r\n  \"e\": [ ], \"f\": { }\n}\n",
         "application/json",
         R"({"data":[{"id":1,"link":"https://h/?token=***"},2],"token":"***","e":[],"f":{}})"},
        {" [ \"key=1\" , true ,null ] ", "", R"(["key=***",true,null])"},
        {R"(12)", "application/json", R"(12)"},
        // Written otherwise: \u and \/ escapes, other than ASCII text, fractions and
        // exponents, "-0", numbers past 18 digits, a name given twice, escaped names, deep trees.
        {R"({"a":"caf\u00e9 token=x","b":"\u0001"})", "application/json",
         "{\"a\":\"caf\xc3\xa9 token=***\",\"b\":\"\\u0001\"}"},
        {R"({"url":"https:\/\/h\/?token=t&a=1"})", "application/json",
         R"({"url":"https://h/?token=***&a=1"})"},
        {"{\"title\":\"Caf\xc3\xa9 key=v\",\"password\":\"p\"}", "application/json",
         "{\"title\":\"Caf\xc3\xa9 key=***\",\"password\":\"***\"}"},
        {"{\"bad\":\"\xff\xfe\",\"token\":\"t\"}", "application/json",
         "{\"bad\":\"\xff\xfe\",\"token\":\"***\"}"},
        {R"({"rating":4.50,"n":1e3,"m":-2.5E-3,"token":"t"})", "application/json",
         R"({"rating":4.5E0,"n":1E3,"m":-2.5E-3,"token":"***"})"},
        {R"({"a":-0,"b":12345678901234567890,"c":-9223372036854775808})", "application/json",
         R"({"a":0,"b":12345678901234567890,"c":-9223372036854775808})"},
        {R"({"a":"1","a":"key=2","b":{"a":1}})", "application/json", R"({"a":"key=***","b":{"a":1}})"},
        {R"({"to\"ken":"v","k\u0065y":"w"})", "application/json", R"({"to\"ken":"v","key":"***"})"},
        {R"([[[[[[[[[[[[[[[[[[[["key=deep"]]]]]]]]]]]]]]]]]]]])", "application/json",
         R"([[[[[[[[[[[[[[[[[[[["key=***"]]]]]]]]]]]]]]]]]]]])"},
        {R"({"a":"\/"})", "text/plain", R"({"a":"/"})"},
        // Not JSON after all: masked as text, or shown by its size.
        {R"({"a":01,"token":"t"})", "application/json", R"({"a":01,"token":"***"})"},
        {R"({"a":1}x)", "application/json", R"({"a":1}x)"},
        {R"({"a":tru,"token":"t"})", "application/json", R"({"a":tru,"token":"***"})"},
        {R"(["a",])", "application/json", R"(["a",])"},
        {"{\"a\":\"x\x01y\",\"token\":\"t\"}", "application/json", "<23 bytes>"},
        {"", "application/json", ""},
    };
    for (const auto& c : bodies)
        EXPECT_EQ(maskBody(c.in, c.contentType), c.expected) << c.in;
}

// A value filled in as a credential is masked under any name, as written or percent-encoded; short
// values are not remembered.
TEST(SecretMaskingTest, RememberedValuesAreMaskedUnderAnyName) {
    // Remembering takes no object, so the values live in state shared by later calls of
    // maskAddress and maskBody in this process. A new test that expects one of these texts in
    // clear would depend on the order in which tests run.
    rememberSecretValue("filled+tok/en=1");
    rememberSecretValue("0f1e2d3c-device-id");
    rememberSecretValue("abc");
    struct Case {
        std::string in, expected;
    };
    // q is no secret name, as the plain q=1 in an earlier test shows, so only the value can bring
    // about the masking. The first two cases hold the same value, with +, / and = as %2B, %2F and
    // %3D and then as written. abc is too short to be remembered, so it stays in the path, the
    // name and the value.
    const std::vector<Case> addresses{
        {"https://h.example/p?q=filled%2Btok%2Fen%3D1&x=1", "https://h.example/p?q=***&x=1"},
        {"https://h.example/p?q=filled+tok/en=1", "https://h.example/p?q=***"},
        {"https://h.example/ads?aid=0f1e2d3c-device-id", "https://h.example/ads?aid=***"},
        {"https://h.example/abc?abc=abc", "https://h.example/abc?abc=abc"},
    };
    for (const auto& c : addresses)
        EXPECT_EQ(maskAddress(c.in), c.expected);
    EXPECT_EQ(maskBody(R"({"next":"/p?q=filled%2Btok%2Fen%3D1"})", "application/json"),
              R"({"next":"/p?q=***"})");
    EXPECT_EQ(maskBody("device 0f1e2d3c-device-id seen", "text/plain"), "device *** seen");
}

class NetworkLoggerPluginTest : public DemoServiceTest {};

TEST_F(NetworkLoggerPluginTest, LogsRequestAndAnswerWithoutAnySecret) {
    service_->addRoute(
        "POST", "/news/tags/count",
        demo_service::Response::jsonText(
            R"({"data":{"access_token":"answer-SECRET"},"status":{"code":0,"message_client":"ok"}})"));
    std::vector<std::string> lines;
    auto logger =
        std::make_shared<NetworkLoggerPlugin>(true, [&](const std::string& line) { lines.push_back(line); });
    // A secret sits in the query, the JSON body, a nested object of that body and two headers.
    // Each secret value ends in SECRET and no name contains that word in capitals, so a single
    // search of the log finds any leak.
    Target target{"https://news.orvo.example/news/tags/count?apikey=K3y-SECRET", "", Method::POST,
                  ParametersTask{{{"username", "viewer"},
                                  {"password", "pw-SECRET"},
                                  {"profile", boost::json::value{{"otp", "otp-SECRET"},
                                                                 {"new_password", "np-SECRET"}}}}},
                  Headers{{"Authorization", "tok-SECRET"}, {"x_api_token", "gql-SECRET"}}};

    Provider provider(demoSettings());
    auto result = httptest::send(provider, target, {logger});
    ASSERT_TRUE(result && result->isSuccess());
    ASSERT_EQ(service_->requests().at(0).header("Authorization"), "tok-SECRET")
        << "masking is for the log only";

    std::string log;
    for (const auto& line : lines)
        log += line + "\n";
    EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;
    // An empty log would pass the search above, so these texts must be present: names remain
    // beside their masked values, and plain values such as viewer stay readable.
    for (const char* shown : {"POST https://news.orvo.example/news/tags/count?apikey=***",
                              "Authorization: ***", "x_api_token: ***", "\"username\":\"viewer\"",
                              "\"password\":\"***\"", "Response: 200", "\"access_token\":\"***\""})
        EXPECT_NE(log.find(shown), std::string::npos) << shown << "\n" << log;
}

TEST_F(NetworkLoggerPluginTest, QuietLoggerPrintsOneLineEachWay) {
    std::vector<std::string> lines;
    auto logger =
        std::make_shared<NetworkLoggerPlugin>(false, [&](const std::string& line) { lines.push_back(line); });
    // Closing the listener leaves a port number on which nothing listens, so connecting fails
    // without the demo service. port() still gives the number after close().
    httptest::SilentListener closed;
    closed.close();
    Provider provider;
    auto result = httptest::send(
        provider, Target{"http://127.0.0.1:" + std::to_string(closed.port()) + "/x?token=T-SECRET", ""},
        {logger});
    ASSERT_TRUE(result && !result->isSuccess());
    // One line for the request and one for the outcome; with the first constructor argument false,
    // headers and bodies are left out.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Request: GET http://127.0.0.1:" + std::to_string(closed.port()) + "/x?token=***");
    EXPECT_EQ(lines[1].rfind("Error: Could not connect to the server.", 0), 0u) << lines[1];
    EXPECT_EQ(lines[1].find("T-SECRET"), std::string::npos);
}

// Without a sink a callback's lines are written together: each still ends on its own line, in the
// file ORVO_REQUEST_LOG names as on standard error.
TEST_F(NetworkLoggerPluginTest, TheLogFileGetsEachLineOnItsOwn) {
    service_->addRoute("GET", "/lines", demo_service::Response::jsonText(R"({"status":{"code":0}})"));
    // One file per process: copies of this program may run side by side.
    const std::string path =
        ::testing::TempDir() + "orvo-request-log-lines-" + std::to_string(::getpid()) + ".txt";
    // Lines left by an earlier process with the same id must not be counted.
    std::remove(path.c_str());
    // setenv may invalidate the pointer from getenv, so the old value is copied first. Later kept
    // is only tested for null, to tell an unset variable from an empty one.
    const char* kept = std::getenv("ORVO_REQUEST_LOG");
    const std::string previous = kept ? kept : "";
    setenv("ORVO_REQUEST_LOG", path.c_str(), 1);
    Provider provider(demoSettings());
    // The plugin gets no sink here, so its lines go to the file named above. The variable stays
    // set from before the plugin is made until the answer is in.
    auto result = httptest::send(provider, Target{"https://news.orvo.example/lines?token=T-SECRET", ""},
                                 {std::make_shared<NetworkLoggerPlugin>(true)});
    // Restored ahead of the assertions, because a failed ASSERT leaves the function at once and
    // would let later tests log to this path.
    if (kept)
        setenv("ORVO_REQUEST_LOG", previous.c_str(), 1);
    else
        unsetenv("ORVO_REQUEST_LOG");
    ASSERT_TRUE(result && result->isSuccess());

    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    std::remove(path.c_str());
    // This GET sends no body, so there are two request lines and three response lines. The count
    // must hold before the loop, which indexes the five entries of starts by line number.
    ASSERT_EQ(lines.size(), 5u);
    const char* starts[] = {"Request: GET ", "Request Headers: [", "Response: 200 GET ",
                            "Response Headers: [", "Response Body: "};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(starts[i], 0), 0u) << lines[i];
    EXPECT_NE(lines[0].find("/lines?token=***"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[4], R"(Response Body: {"status":{"code":0}})");
}

} // namespace
