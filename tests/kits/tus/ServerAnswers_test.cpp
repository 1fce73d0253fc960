#include "TusTestSupport.hpp"

#include "kits/tus/Session.hpp"
#include "support/DemoServiceFixture.hpp"

#include "platform/system/NetworkConditions.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace kits::tus;

namespace {

const std::string kEndpoint = "https://upload.dev.orvo.example/files/";
const std::string kUploadURL = "https://upload.dev.orvo.example/files/u1";

// Answers a tus server must not give, scripted on the demo service: the upload fails with the
// right kind and sends nothing more.
class TusServerAnswersTest : public support::DemoServiceFixture {};

demo_service::Response answer(int status, std::vector<std::pair<std::string, std::string>> headers = {}) {
    auto response = demo_service::Response::text("", status);
    response.headers = std::move(headers);
    return response;
}

TEST_F(TusServerAnswersTest, AnswersOutsideTheProtocolFailTheUpload) {
    const auto created = answer(201, {{"Location", kUploadURL}});
    struct Case {
        std::string name;
        demo_service::Response creation;
        std::optional<demo_service::Response> patch;
        ErrorKind kind;
        std::string text;
    };
    const std::vector<Case> cases{
        {"creation refused", answer(500), std::nullopt, ErrorKind::unexpectedStatus,
         "The upload server answered with status 500."},
        {"no Location", answer(201), std::nullopt, ErrorKind::invalidResponse, ""},
        {"Location of another scheme", answer(201, {{"Location", "file:///etc/passwd"}}), std::nullopt,
         ErrorKind::invalidResponse, ""},
        {"Location down to plain http",
         answer(201, {{"Location", "http://upload.dev.orvo.example/files/u1"}}), std::nullopt,
         ErrorKind::invalidResponse, ""},
        {"no offset", created, answer(204), ErrorKind::invalidResponse, ""},
        {"negative offset", created, answer(204, {{"Upload-Offset", "-5"}}), ErrorKind::invalidResponse, ""},
        {"offset not a number", created, answer(204, {{"Upload-Offset", "12abc"}}),
         ErrorKind::invalidResponse, ""},
        {"offset past the file", created, answer(204, {{"Upload-Offset", "1001"}}),
         ErrorKind::invalidResponse, ""},
        {"offset that did not move", created, answer(204, {{"Upload-Offset", "0"}}),
         ErrorKind::invalidResponse, ""},
        {"chunk refused", created, answer(460), ErrorKind::unexpectedStatus,
         "The upload server answered with status 460."},
    };
    const auto file = sandbox() / "clip.mov";
    tustest::writeFile(file, tustest::makeContent(1000));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("POST", "/files/", c.creation);
        if (c.patch)
            demo().addRoute("PATCH", "/files/u1", *c.patch);
        auto store = std::make_shared<UploadStore>(sandbox() / ("store-" + c.name + ".json"));
        auto upload = Session(kEndpoint, store, true).makeUpload(file);
        std::optional<Error> failure;
        upload->setFailureBlock([&](const std::optional<Error>& error) { failure = error; });
        upload->setResultBlock([](const std::string&) { ADD_FAILURE() << "finished"; });
        upload->resume();
        ASSERT_TRUE(tustest::runToEnd(*upload, 20));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, c.kind);
        if (!c.text.empty()) {
            EXPECT_EQ(failure->localizedDescription, c.text);
        }
        EXPECT_EQ(demo().requests().size(), c.patch ? 2u : 1u);
    }
}

TEST_F(TusServerAnswersTest, RefusesCellularWhenTheSessionMayNotUseIt) {
    const auto file = sandbox() / "clip.mov";
    tustest::writeFile(file, "bytes");
    platform::NetworkConditions::current().setPath(platform::NetworkPath::cellular);
    auto upload =
        Session(kEndpoint, std::make_shared<UploadStore>(sandbox() / "store.json"), false).makeUpload(file);
    std::optional<Error> failure;
    upload->setFailureBlock([&](const std::optional<Error>& error) { failure = error; });
    upload->resume();
    platform::NetworkConditions::current().reset();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, ErrorKind::cellularDenied);
    EXPECT_EQ(failure->localizedDescription, "The Internet connection appears to be offline.");
    EXPECT_TRUE(demo().requests().empty());
}

} // namespace
