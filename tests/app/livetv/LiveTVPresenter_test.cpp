/*
 * Runs the live-TV presenter against a scripted service and compares the calls it makes on its
 * view, in order, with an expected list. Most tests are tables: each row scripts an answer to the
 * same request, sends it through a new presenter and waits for everything it causes to settle. The
 * remaining tests cover what is sent for an empty avatar, the clearing of stored credentials when
 * the session ends, and a view destroyed while its answer is on the way.
 */
#include "Classes/UI/LiveTV/LiveTVPresenter.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;
using support::ScriptedRequest;

// A view that writes down what the presenter tells it.
struct RecordingLiveTVView : LiveTVView {
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("showLoading"); }
    void finishLoading() override { calls.push_back("hideLoading"); }
    void showFailure(const std::string& message) override { calls.push_back("message " + message); }
    void showSignInRequired() override { calls.push_back("requireLogin"); }
    // Missing data and a missing url both come out as "link " with nothing after it, so the
    // recorder itself never fails on a sparse answer.
    void getLinkSuccess(const GetLinkModel& link) override {
        calls.push_back("link " + link.data.value_or(DataLink{}).url.value_or(""));
    }
    void getStickyMessageSuccess(const StickyModel& sticky) override {
        calls.push_back("sticky " + sticky.data.value_or(DataSticky{}).sponsorName.value_or(""));
    }
    void getLinkFailure(std::int64_t code, const std::string& message) override {
        calls.push_back("refused " + std::to_string(code) + " " + message);
    }
    void agreementLiveChatFailure() override { calls.push_back("agreement failed"); }
    void agreementLiveChatSuccess(bool isSigned) override {
        calls.push_back(std::string("agreement ") + (isSigned ? "signed" : "not signed"));
    }
};

// One table row: the answer to script and the full list of view calls it must lead to. An empty
// list means that the view hears nothing at all.
struct AnswerCase {
    const char* name;
    ScriptedAnswer answer;
    std::vector<std::string> calls;
};

// The chat line "Halo" from rina to channel 1 with the given avatar, as it is posted.
ScriptedRequest chatLine(std::int64_t channel, const std::string& avatar) {
    // The avatar is pasted into the JSON text without escaping, so it must not contain a quote or
    // a backslash. The name and message are fixed, and callers have to send the same ones.
    return {"POST", "/api/v1/chat/" + std::to_string(channel), "",
            R"({"avatar":")" + avatar + R"(","msg":"Halo","user":"rina"})"};
}

// Shared table runner for the request tests; the scripted service comes from the base fixture and
// outlives the single cases, while view and presenter are new for each.
class LiveTVPresenterTest : public support::ScriptedAppFixture {
protected:
    // Sends one request per case, `request` answered by the case, and compares the calls once the
    // answer and everything it led to have landed.
    void runCases(const ScriptedRequest& request, const std::vector<AnswerCase>& cases,
                  const std::function<void(LiveTVPresenter&)>& send) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Drops the script and the recorded requests of the case before; without this the
            // count of one request below would fail from the second case on.
            service().clear();
            service().script(request, c.answer);
            // Declared before the presenter so that it is destroyed after it; the presenter holds
            // a pointer to it.
            RecordingLiveTVView view;
            LiveTVPresenter presenter(&view);
            send(presenter);
            // A failed wait returns from this helper and skips the remaining cases, since their
            // results would mean little with work still pending.
            ASSERT_TRUE(drain());
            // Exactly one request also rules out a retry or a follow-up request caused by the
            // answer.
            EXPECT_EQ(service().requests().size(), 1u);
            EXPECT_EQ(view.calls, c.calls);
        }
    }
    static ScriptedRequest get(std::string path, std::string query = "") {
        return {"GET", std::move(path), std::move(query), ""};
    }
};

// A bare member without the outer braces, to be spliced into a body: the caller supplies "{", any
// data with its comma, and the closing "}".
const std::string kOk = R"("status":{"code":0,"message_client":"","message_server":""})";

// The sponsor is shown only when the status block is present with code 0. Code 5 and a missing
// block are both passed over in silence, and an undecodable body gives a message. Loading ends
// last in all four cases, so dropping an answer must not skip that step.
TEST_F(LiveTVPresenterTest, StickyMessageAnswers) {
    runCases(
        get("/api/v1/sticky-message/1"),
        {
            {"a message",
             ScriptedAnswer::jsonText(R"({"data":{"sponsor_name":"Kopi"},)" + kOk + "}"),
             {"showLoading", "sticky Kopi", "hideLoading"}},
            {"another code", ScriptedAnswer::statusBlock(200, 5, "Nope", ""), {"showLoading", "hideLoading"}},
            {"no status",
             ScriptedAnswer::jsonText(R"({"data":{"sponsor_name":"Kopi"}})"),
             {"showLoading", "hideLoading"}},
            {"undecodable",
             ScriptedAnswer::text("<html/>", 502, "text/html"),
             {"showLoading", "message Internal Error", "hideLoading"}},
        },
        [](LiveTVPresenter& p) { p.getStickyMessage(1); });
}

// Unlike the sticky message, this request does not announce loading, and a refusal reaches the
// view with its code and text: code 12 becomes "refused 12 Tidak tersedia".
TEST_F(LiveTVPresenterTest, LiveLinkAnswers) {
    runCases(
        get("/api/v1/live-event/2/url", "appierid=" + deviceIdentifier()),
        {
            {"a link",
             ScriptedAnswer::jsonText(R"({"data":{"url":"https://s.example/l.m3u8"},)" + kOk + "}"),
             {"link https://s.example/l.m3u8", "hideLoading"}},
            {"refused",
             ScriptedAnswer::statusBlock(200, 12, "Tidak tersedia", ""),
             {"refused 12 Tidak tersedia", "hideLoading"}},
            // No status block: dropped whole, without even the end of loading.
            {"no status", ScriptedAnswer::jsonText(R"({"data":{"url":"https://s.example/l.m3u8"}})"), {}},
            {"undecodable",
             ScriptedAnswer::text("oops", 200, "text/plain"),
             {"message Internal Error", "hideLoading"}},
        },
        [](LiveTVPresenter& p) { p.getTvLink(2); });
}

// Only the data decides: code 9 with is_signed true still counts as signed, while code 0 without
// data is a failure. A lost connection gives the same failure call, with no message and no loading
// calls around it.
TEST_F(LiveTVPresenterTest, AgreementAnswersIgnoreTheStatus) {
    runCases(
        get("/api/v1/agreement/live-chat/status"),
        {
            {"signed",
             ScriptedAnswer::jsonText(
                 R"({"data":{"is_signed":true},"status":{"code":9,"message_client":"x","message_server":""}})"),
             {"agreement signed"}},
            {"not signed",
             ScriptedAnswer::jsonText(R"({"data":{"is_signed":false},)" + kOk + "}"),
             {"agreement not signed"}},
            {"no data", ScriptedAnswer::jsonText("{" + kOk + "}"), {"agreement failed"}},
            {"reset",
             ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost),
             {"agreement failed"}},
        },
        [](LiveTVPresenter& p) { p.agreementLiveChat(false); });
}

// A line that was accepted tells the view nothing. A refusal shows the text of the status block
// without its code, and a body that cannot be decoded shows the general error text.
TEST_F(LiveTVPresenterTest, ChatLineAnswers) {
    runCases(
        chatLine(1, "https://img.orvo.example/a.png"),
        {
            {"sent", ScriptedAnswer::statusBlock(200, 0, "", ""), {}},
            {"refused", ScriptedAnswer::statusBlock(200, 4, "Terlalu cepat", ""), {"message Terlalu cepat"}},
            {"undecodable", ScriptedAnswer::text("", 500, "text/plain"), {"message Internal Error"}},
        },
        [](LiveTVPresenter& p) { p.sendChat(1, "Halo", "https://img.orvo.example/a.png", "rina"); });
}

// Only a zero-length avatar is replaced by the placeholder address; a single space is not trimmed
// and goes out unchanged. The scripted body carries the expected avatar.
TEST_F(LiveTVPresenterTest, AnEmptyAvatarIsSentAsThePlaceholderAndABlankOneAsItIs) {
    for (const std::string avatar : {"", " "}) {
        service().clear();
        const std::string expected = avatar.empty() ? "https://img.orvo.example/avatar/null" : " ";
        service().script(chatLine(3, expected), ScriptedAnswer::statusBlock(200, 0, "", ""));
        RecordingLiveTVView view;
        LiveTVPresenter presenter(&view);
        presenter.sendChat(3, "Halo", avatar, "rina");
        ASSERT_TRUE(drain());
        EXPECT_EQ(service().requests().size(), 1u);
    }
}

// Code 13: the session is over. Every credential and the user's records go, and the view is asked
// once to have the user sign in.
TEST_F(LiveTVPresenterTest, ARefusalWithCode13EndsTheSession) {
    // Stores all three credentials and a profile first, so that their absence at the end shows
    // they were removed and not merely never set.
    Defaults::set(DefaultsKeys::token, std::string("tok.user"));
    Defaults::set(DefaultsKeys::loginNew, std::string("tok.user"));
    Defaults::set(DefaultsKeys::tokenNews, std::string("tok.news"));
    ProfileModel profile;
    profile.data = DataProfileModel{};
    profile.data->displayName = "Rina";
    ProfileStore::write(profile);
    // The line is sent with an empty avatar below, so the scripted body has to name the
    // placeholder.
    service().script(chatLine(1, "https://img.orvo.example/avatar/null"),
                     ScriptedAnswer::statusBlock(200, 13, "Session expired", ""));
    // Ending the session leads to a request for a visitor token, which needs an answer of its own.
    service().get(
        "/api/v1/visitor?platform=ios&device_id=" + deviceIdentifier(),
        ScriptedAnswer::jsonText(R"({"data":{"access_token":"visitor-demo-token"},)"
                                 R"("status":{"code":0,"message_client":"","message_server":""}})"));
    RecordingLiveTVView view;
    LiveTVPresenter presenter(&view);
    presenter.sendChat(1, "Halo", "", "rina");
    ASSERT_TRUE(drain());
    ASSERT_EQ(service().requests().size(), 2u); // the chat, then the visitor token that follows
    // The text "Session expired" is not shown, unlike the text of a refusal with code 4; the
    // request to sign in takes its place.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"requireLogin"}));
    EXPECT_FALSE(ProfileStore::read());
    EXPECT_FALSE(Defaults::get(DefaultsKeys::loginNew));
    EXPECT_FALSE(Defaults::get(DefaultsKeys::tokenNews));
    // The visitor token may by now be stored under this key, so the check is only that the user's
    // token is gone; an absent value would pass too.
    EXPECT_NE(Defaults::get(DefaultsKeys::token), std::optional<std::string>("tok.user"));
}

// An answer that arrives after the view has gone is dropped.
TEST_F(LiveTVPresenterTest, AnswersAfterTheViewHasGoneAreDropped) {
    service().get("/api/v1/live-event/1/url?appierid=" + deviceIdentifier(),
                  ScriptedAnswer::jsonText(R"({"data":{"url":"https://s.example/l.m3u8"},)" + kOk + "}"));
    auto view = std::make_unique<RecordingLiveTVView>();
    LiveTVPresenter presenter(view.get());
    presenter.getTvLink(1);
    // The order matters: the request is already out, and the view goes before the drain delivers
    // the answer.
    view.reset();
    ASSERT_EQ(service().requests().size(), 1u);
    ASSERT_TRUE(drain());
    EXPECT_EQ(presenter.view(), nullptr);
}

} // namespace
} // namespace orvo::testing
