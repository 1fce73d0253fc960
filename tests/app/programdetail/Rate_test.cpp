/*
 * Follows a rating from its JSON record to the screen, at three depths. The record tests decode
 * and encode text alone. The presenter tests join the real interactor and presenter over a
 * scripted service and compare what the view is told. The screen tests present the real screen in
 * a window, press its buttons and check the request, the analytics event, the stored value, the
 * opener and the closing. In the service tests the answer is scripted first, then the request is
 * made, and the loop runs before anything is checked.
 */
#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateInteractor.hpp"
#include "Classes/UI/ProgramDetail/Rate/RatePresenter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateRouter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/UIKitFixture.hpp"

#include "kits/json/Json.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

// A status member without outer braces. Each use adds the braces and whatever stands before it.
const std::string kOk = R"("status":{"code":0,"message_client":"","message_server":""})";

// The rating request as it is posted: `id`, `type` and `status` in the body.
std::string rateBody(int id, const std::string& type, const std::string& status) {
    // The values are pasted in without escaping, so callers must pass plain words. For 12,
    // "program" and "LIKE" the text is {"id":12,"status":"LIKE","type":"program"}.
    return R"({"id":)" + std::to_string(id) + R"(,"status":")" + status + R"(","type":")" + type + R"("})";
}

TEST(RateRecordsTest, RatingAnswersDecodeWhole) {
    // Only the status block is required, but it has to be complete. A wrong type anywhere, even in
    // the second rating, rejects the whole answer.
    const struct {
        const char* name;
        std::string json;
        bool decodes;
    } cases[] = {
        {"only a status", "{" + kOk + "}", true},
        {"an empty meta", R"({"meta":{},)" + kOk + "}", true},
        {"a meta image path as a number", R"({"meta":{"image_path":3},)" + kOk + "}", false},
        {"a status with only its code", R"({"status":{"code":0}})", false},
        {"no status", R"({"data":[]})", false},
        {"a wrong type in the second rating",
         R"({"data":[{"status":"LIKE"},{"content_id":"7"}],)" + kOk + "}", false},
        {"a content id of 7.0", R"({"data":[{"content_id":7.0}],)" + kOk + "}", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<RateModel>(c.json).ok(), c.decodes) << c.name;
    }
    // A full model must survive being written and read again, and a record with only a status
    // writes only that key.
    RateModel model;
    model.data = std::vector<DataRate>{{7, "program", "LIKE"}};
    model.status = StatusRate{0, "ok", ""};
    EXPECT_EQ(kits::json::decode<RateModel>(kits::json::encode(model)).value(), model);
    EXPECT_EQ(kits::json::encode(DataRate{std::nullopt, std::nullopt, "LIKE"}), R"({"status":"LIKE"})");
}

// A view of the rating presenter that writes down what it is told.
struct RecordingRateView : RateView {
    // Loading steps are recorded too, so an exact comparison also shows that the presenter sends
    // none of them for these requests.
    std::vector<std::string> calls;
    void didRate(const std::string& status) override { calls.push_back("didRate " + status); }
    void showRate(const std::string& status) override { calls.push_back("showRate " + status); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("finish"); }
    void showSignInRequired() override { calls.push_back("sign in"); }
};

// Uses the real interactor, so these tests cover the path from the request through decoding to the
// call on the view.
class RatePresenterTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        presenter->view = &view;
        presenter->interactor = interactor;
        // The interactor answers to the presenter, which in turn holds the interactor. This link
        // must not keep the presenter alive, as the test that drops the presenter depends on it.
        interactor->output = presenter;
    }

    // Rates programme 12 (or reads its rating), answered `answer`, and gives what the view was told.
    std::vector<std::string> ask(const ScriptedAnswer& answer, bool rate) {
        // Requests add up over the rows of a table, so each call counts from where the last one
        // ended.
        const auto from = service().requests().size();
        view.calls.clear();
        if (rate) {
            // The answer is scripted before the presenter asks, so that it is there when the
            // request arrives.
            service().post("/api/v1/like", rateBody(12, "program", "LIKE"), answer, 1);
            presenter->rate(12, "program", "LIKE");
        } else {
            service().get("/api/v1/like?id=12&type=program", answer, 1);
            presenter->getRate(12, "program");
        }
        EXPECT_TRUE(support::drainAfter([&] { return service().requests().size() > from; }));
        // Exactly one more request: a failed answer must not lead to a second try.
        EXPECT_EQ(service().requests().size(), from + 1);
        return view.calls;
    }

    RecordingRateView view;
    std::shared_ptr<RateInteractor> interactor = std::make_shared<RateInteractor>();
    std::shared_ptr<RatePresenter> presenter = std::make_shared<RatePresenter>();
};

TEST_F(RatePresenterTest, RateReportsTheStatusItSentOrTheFailure) {
    // The body's code decides, not the HTTP status, so code 0 under 500 is a success. The view
    // hears the status that was sent: the first row answers "DISLIKE" and still gives "didRate
    // LIKE". A body that cannot be decoded gives "Internal Error".
    const struct {
        const char* name;
        ScriptedAnswer answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"code 0 holding another rating",
         ScriptedAnswer::jsonText(R"({"data":[{"status":"DISLIKE"}],)" + kOk + "}"),
         {"didRate LIKE"}},
        {"code 0 under HTTP 500", ScriptedAnswer::jsonText("{" + kOk + "}", 500), {"didRate LIKE"}},
        {"code 5 with an empty message", ScriptedAnswer::statusBlock(200, 5, "", "x"), {"failure "}},
        {"a status with only its code",
         ScriptedAnswer::jsonText(R"({"status":{"code":0}})"),
         {"failure Internal Error"}},
        {"an HTML error page", ScriptedAnswer::text("<html/>", 500, "text/html"), {"failure Internal Error"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ask(c.answer, true), c.calls) << c.name;
    }
    // A lost connection brings a message of its own, different from the one for an unreadable
    // body. Only its prefix is compared, so the exact wording stays free.
    const auto closed = ask(ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost), true);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].rfind("failure ", 0), 0u);
    EXPECT_NE(closed[0], "failure Internal Error");
}

TEST_F(RatePresenterTest, GetRateReadsTheFirstRatingAndIsSilentOnFailure) {
    // With code 0, a missing list, an empty list and a rating without a status all read as
    // "INDIFFERENT". Every failure leaves the view untold, and the refusal row shows that a "LIKE"
    // sent along with code 5 is ignored.
    const struct {
        const char* name;
        ScriptedAnswer answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"a rating",
         ScriptedAnswer::jsonText(R"({"data":[{"status":"DISLIKE"}],)" + kOk + "}"),
         {"showRate DISLIKE"}},
        {"two ratings",
         ScriptedAnswer::jsonText(R"({"data":[{"status":"LIKE"},{"status":"DISLIKE"}],)" + kOk + "}"),
         {"showRate LIKE"}},
        {"an empty list", ScriptedAnswer::jsonText(R"({"data":[],)" + kOk + "}"), {"showRate INDIFFERENT"}},
        {"data null", ScriptedAnswer::jsonText(R"({"data":null,)" + kOk + "}"), {"showRate INDIFFERENT"}},
        {"no data", ScriptedAnswer::jsonText("{" + kOk + "}"), {"showRate INDIFFERENT"}},
        {"a rating without status",
         ScriptedAnswer::jsonText(R"({"data":[{"content_id":12}],)" + kOk + "}"),
         {"showRate INDIFFERENT"}},
        {"a refusal",
         ScriptedAnswer::jsonText(
             R"({"data":[{"status":"LIKE"}],"status":{"code":5,"message_client":"No","message_server":""}})"),
         {}},
        {"a status with only its code", ScriptedAnswer::jsonText(R"({"status":{"code":0}})"), {}},
        {"an HTML error page", ScriptedAnswer::text("<html/>", 500, "text/html"), {}},
        {"a closed connection", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ask(c.answer, false), c.calls) << c.name;
    }
}

TEST_F(RatePresenterTest, AnAnswerAfterThePresenterHasGoneIsDropped) {
    service().post("/api/v1/like", rateBody(12, "program", "LIKE"), ScriptedAnswer::jsonText("{" + kOk + "}"),
                   1);
    presenter->rate(12, "program", "LIKE");
    // Dropped after the request is made and before the loop runs. The fixture still holds the
    // interactor and the view, so only the receiver of the answer is gone.
    presenter.reset();
    // Makes sure that the request did go out. Without this, the empty list of calls would prove
    // nothing.
    ASSERT_TRUE(support::drainAfter([&] { return service().requests().size() == 1; }));
    EXPECT_TRUE(view.calls.empty());
}

// The opener behind the rate screen: records the stored rating at the moment it is told.
struct Opener : RateViewDelegate {
    std::vector<std::string> seen;
    void didChangeRate() override {
        // Read inside the callback, so a presenter that told its opener before storing would leave
        // "-" or the old rating here.
        seen.push_back(Defaults::get(DefaultsKeys::isProgramRated).value_or("-"));
    }
};

// Presents the real screen over a host controller in a key window, on a virtual clock that tests
// move on by hand.
class RateScreenTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        // UIKit state is shared between tests, so it is reset before the window is made and again
        // in `TearDown`.
        support::resetUIKit();
        loop().useVirtualClock();
        platform::AnalyticsService::shared().configure();
        host = std::make_shared<platform::UIViewController>();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
    }
    void TearDown() override {
        // Taken down in the reverse order: the host leaves the window, both are released, and only
        // then is UIKit reset and the base fixture closed.
        window->setRootViewController(nullptr);
        window.reset();
        host.reset();
        support::resetUIKit();
        ScriptedAppFixture::TearDown();
    }

    std::shared_ptr<RateViewController> open(RateInput input) {
        // Overwrites whatever delegate the caller gave, which is why the tests pass nullptr there.
        input.delegate = &opener;
        auto screen = RateRouter::createModule(std::move(input));
        // Presented without animation and flushed, so the screen is in place when this returns and
        // its buttons can be pressed at once.
        host->present(screen, false);
        platform::CATransaction::flush();
        return screen;
    }

    // The rate events sent so far, with their parameters.
    std::vector<platform::ServiceCall> events() const {
        std::vector<platform::ServiceCall> found;
        for (const auto& call : platform::AnalyticsService::shared().calls()) {
            // Event names begin with their context, as in "search_program_rate_clicked", so the
            // shared part of the name is matched.
            if (call.method == "logEvent" && call.name.find("rate_clicked") != std::string::npos) {
                found.push_back(call);
            }
        }
        return found;
    }

    boost::json::object lastBody() {
        // Parsed to an object, so comparisons do not depend on the order of keys. At least one
        // request must have been made before this is called.
        return boost::json::parse(service().requests().back().body).as_object();
    }

    Opener opener;
    std::shared_ptr<platform::UIViewController> host;
    std::shared_ptr<platform::UIWindow> window;
};

std::string text(const platform::ServiceCall& call, const char* key) {
    const auto found = call.parameters.find(key);
    return found == call.parameters.end() ? "<none>" : platform::describe(found->second);
}

TEST_F(RateScreenTest, TheEventFollowsTheContextAndCarriesTheProgrammesTypeId) {
    ItemProgramDetailModel programme;
    // The id 12 and the type id 7 differ, so the table can tell which of them the event carries as
    // "program_id".
    programme.id = 12;
    programme.title = "Harbour Lights";
    programme.programTypeId = 7;
    programme.programTypeName = "Series";
    // Search and home with a record send the type id and the title. Library sends its event even
    // without a record, filled with "0" and "N/A", while home without a record sends none. The
    // context `other` sends none even with a record.
    const struct {
        const char* name;
        TypeAnalytic context;
        std::optional<ItemProgramDetailModel> data;
        const char* event; // nullptr: none
        const char* programId;
        const char* programName;
    } cases[] = {
        {"search", TypeAnalytic::search, programme, "search_program_rate_clicked", "\"7\"",
         "\"Harbour Lights\""},
        {"library without a record", TypeAnalytic::library, std::nullopt, "library_program_rate_clicked",
         "\"0\"", "\"N/A\""},
        {"home", TypeAnalytic::home, programme, "homepage_program_rate_clicked", "\"7\"",
         "\"Harbour Lights\""},
        {"home without a record", TypeAnalytic::home, std::nullopt, nullptr, "", ""},
        {"the player detail page", TypeAnalytic::other, programme, nullptr, "", ""},
    };
    // A refusal leaves the screen open, so each row ends with the test closing it.
    service().post("/api/v1/like", rateBody(12, "program", "DISLIKE"),
                   ScriptedAnswer::statusBlock(200, 5, "Try later", ""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the events of the row before. The service is configured again afterwards, as
        // `SetUp` does.
        platform::AnalyticsService::shared().reset();
        platform::AnalyticsService::shared().configure();
        const auto from = service().requests().size();
        auto screen = open({12, std::string("program"), nullptr, c.data, c.context});
        screen->dislikeButton->sendActions(platform::touchUpInside);
        // Waiting for the request gives a fixed point at which any event of the tap must already
        // be recorded.
        ASSERT_TRUE(loop().runUntil([&] { return service().requests().size() == from + 1; },
                                    support::kWaitTimeoutSeconds));
        const auto sent = events();
        if (!c.event) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name, c.event);
            EXPECT_EQ(text(sent[0], "program_id"), c.programId);
            EXPECT_EQ(text(sent[0], "program_name"), c.programName);
            EXPECT_EQ(text(sent[0], "status"), "\"DISLIKE\"");
        }
        // The request carries the screen's own id, whatever the event says.
        EXPECT_EQ(lastBody(), (boost::json::object{{"id", 12}, {"type", "program"}, {"status", "DISLIKE"}}));
        // Lets the answer arrive while the screen is still there, so that nothing is carried into
        // the next row.
        drain();
        host->dismiss(false);
        platform::CATransaction::flush();
    }
}

TEST_F(RateScreenTest, AStoredLikeIsSavedThenToldThenTheScreenCloses) {
    // Starts from another rating, so the "LIKE" seen by the opener can only come from this answer.
    Defaults::set(DefaultsKeys::isProgramRated, std::optional<std::string>("INDIFFERENT"));
    service().post("/api/v1/like", rateBody(5, "episode", "LIKE"), ScriptedAnswer::jsonText("{" + kOk + "}"),
                   1);
    auto screen = open({5, std::string("episode"), nullptr, std::nullopt, TypeAnalytic::other});
    EXPECT_EQ(screen->modalPresentationStyle(), platform::UIModalPresentationStyle::overFullScreen);
    screen->likeButton->sendActions(platform::touchUpInside);
    // Waits for the opener to be told, which is the step after storing. The single "LIKE" shows
    // that it was told once and after the value was saved.
    ASSERT_TRUE(loop().runUntil([&] { return !opener.seen.empty(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(opener.seen, std::vector<std::string>{"LIKE"});
    EXPECT_EQ(lastBody(), (boost::json::object{{"id", 5}, {"type", "episode"}, {"status", "LIKE"}}));
    // The closing comes after the opener is told, so the virtual clock is moved on before the host
    // is checked.
    loop().advance(1);
    platform::CATransaction::flush();
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

TEST_F(RateScreenTest, ARefusalShowsItsMessageAndChangesNothing) {
    Defaults::set(DefaultsKeys::isProgramRated, std::optional<std::string>("INDIFFERENT"));
    service().post("/api/v1/like", rateBody(12, "program", "LIKE"),
                   ScriptedAnswer::statusBlock(200, 5, "Rating is closed", ""), 1);
    auto screen = open({12, std::string("program"), nullptr, std::nullopt, TypeAnalytic::other});
    screen->likeButton->sendActions(platform::touchUpInside);
    ASSERT_TRUE(
        loop().runUntil([&] { return service().requests().size() == 1; }, support::kWaitTimeoutSeconds));
    // Looks for a label inside the toast first and then tries the toast itself as the label. An
    // empty text means that no toast is showing yet, which lets the wait below poll it.
    auto toast = [&]() -> std::string {
        for (const auto& subview : screen->view()->subviews()) {
            if (subview->accessibilityIdentifier() == "toast") {
                for (const auto& label : subview->subviews()) {
                    if (auto* text = dynamic_cast<platform::UILabel*>(label.get())) {
                        return text->text();
                    }
                }
                if (auto* text = dynamic_cast<platform::UILabel*>(subview.get())) {
                    return text->text();
                }
            }
        }
        return "";
    };
    // The request being recorded does not mean that it was answered, so this waits until the
    // message is on screen.
    ASSERT_TRUE(loop().runUntil([&] { return !toast().empty(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(toast(), "Rating is closed");
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "INDIFFERENT");
    EXPECT_TRUE(opener.seen.empty());
    // After a refusal the screen stays up, so the user can try again or close it.
    EXPECT_EQ(host->presentedViewController(), screen);
}

TEST_F(RateScreenTest, CloseSendsNothingAndAGoneOpenerStillLetsTheRatingStore) {
    auto screen = open({12, std::string("program"), nullptr, std::nullopt, TypeAnalytic::other});
    screen->closeButton->sendActions(platform::touchUpInside);
    loop().advance(1);
    platform::CATransaction::flush();
    EXPECT_EQ(host->presentedViewController(), nullptr);
    // Gives a request that was still waiting the chance to go out, so the empty list below means
    // that none was made.
    drain();
    EXPECT_TRUE(service().requests().empty());
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), std::nullopt);

    // The opener goes before the answer: the rating is still stored and the screen still closes.
    service().post("/api/v1/like", rateBody(12, "program", "DISLIKE"),
                   ScriptedAnswer::jsonText("{" + kOk + "}"), 1);
    auto gone = std::make_unique<Opener>();
    // Built without `open`, which would put the fixture's own opener in place of this one. The
    // separate owner lets the opener be destroyed alone.
    auto again =
        RateRouter::createModule({12, std::string("program"), gone.get(), std::nullopt, TypeAnalytic::other});
    host->present(again, false);
    platform::CATransaction::flush();
    again->dislikeButton->sendActions(platform::touchUpInside);
    // Happens between the tap and the answer, so the screen has to find its opener gone when it
    // comes to tell it.
    gone.reset();
    // With no opener left to watch, the stored value is the sign that the answer arrived. The
    // first half left the key unset, so any value is new.
    ASSERT_TRUE(loop().runUntil([] { return Defaults::get(DefaultsKeys::isProgramRated).has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "DISLIKE");
    loop().advance(1);
    platform::CATransaction::flush();
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

} // namespace
} // namespace orvo::testing
