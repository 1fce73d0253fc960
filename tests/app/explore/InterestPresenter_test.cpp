/*
 * Checks how the presenter asks for genres and registers accounts, using a view that writes down
 * each call it gets. Some tests run the whole way through a scripted service; others hand a
 * ready-made answer straight to the presenter, which needs no network. An answer reaches the view
 * first, followed by the end of loading, and an accepted registration is logged only after the
 * view has heard of it. The stored token, the analytics log and the presenter's state must also
 * come out right when the view has gone before the answer.
 */
#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include "support/AnalyticsEvents.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// How many new accounts the analytics log has heard of.
std::size_t registrationsLogged() {
    // Counts over the whole log, so a caller has to compare with an earlier count to learn whether
    // something new was logged.
    const auto events = support::loggedEvents();
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), "registration_initiation"));
}

// A genre menu or sign-up step that writes down what it is told and keeps its presenter, as the
// screens do. It tells whether the new account was logged before it heard of it.
struct RecordingInterestView : InterestView {
    std::vector<std::string> calls;
    // Taken when the view is made. Events logged earlier in the test are thereby left out of the
    // comparison in registerSuccess.
    std::size_t loggedBefore = registrationsLogged();
    // The view owns its presenter and gives it a plain pointer to itself, so destroying the view
    // also drops this hold on the presenter.
    std::shared_ptr<InterestPresenter> presenter = std::make_shared<InterestPresenter>(this);
    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("error " + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    void showGenre(const InterestModel& model) override {
        calls.push_back("genres " + std::to_string(model.data.size()));
    }
    void registerSuccess() override {
        // Compares the log with the count from the view's creation. If the event were logged
        // before this call, the recorded text would change and the tests expecting a plain
        // "registered" would fail.
        calls.push_back(registrationsLogged() == loggedBefore ? "registered" : "registered after its log");
    }
};

const ScriptedAnswer kRegistered = ScriptedAnswer::jsonText(
    R"({"data":{"access_token":"tok-new","user_id":31},"status":{"code":0,"message_client":"","message_server":""}})");

// The sign-up body the screen posts for Ana with `interests`.
std::string registration(const std::string& interests) {
    return R"({"device_id":")" + deviceIdentifier() + R"(","emailphone":"a@b.example","interest":[)" +
           interests + R"(],"password":"secret","platform":"ios","username":"Ana"})";
}

class InterestPresenterTest : public support::ScriptedAppFixture {
protected:
    // Runs one whole registration against the given answer and returns what the view heard;
    // `calls` is how many messages that should be. Earlier scripted answers are cleared first, so
    // each run meets only its own.
    std::vector<std::string> registering(const ScriptedAnswer& answer, std::size_t calls) {
        service().clear();
        service().post("/api/v1/register", registration("3,4"), answer);
        RecordingInterestView view;
        view.presenter->registerEmail("a@b.example", "secret", "Ana", {3, 4}, {"News", "Music"});
        // The view is a local, so the answer has to arrive before this function returns.
        EXPECT_TRUE(drain());
        EXPECT_EQ(view.calls.size(), calls);
        return view.calls;
    }
};

TEST_F(InterestPresenterTest, GenreAnswersReachTheViewBeforeTheLoadingEnds) {
    {
        service().get(
            "/api/v1/genre?infos=id%2Cname%2Cimage&status=active",
            ScriptedAnswer::jsonText(
                R"({"data":[{"id":1,"name":"Drama","image":""},{"id":2,"name":"Comedy","image":""},)"
                R"({"id":3,"name":"News","image":""},{"id":4,"name":"Sports","image":""},)"
                R"({"id":5,"name":"Music","image":""},{"id":6,"name":"Kids","image":""}],)"
                R"("meta":{"pagination":{"current_page":1,"per_page":6,"total":6,"total_page":1},)"
                R"("image_path":""},"status":{"code":0,"message_client":"","message_server":""}})"));
        RecordingInterestView view;
        view.presenter->getGenre();
        ASSERT_TRUE(drain());
        // The genres come before "stop", so the loading sign ends only once there is something to
        // show.
        EXPECT_EQ(view.calls, (std::vector<std::string>{"start", "genres 6", "stop"}));
    }
    // A refused answer shows the service's own message, while a body that is not JSON shows a
    // general text. Both still end the loading.
    const struct {
        const char* name;
        ScriptedAnswer answer;
        std::string shown;
    } cases[] = {
        {"refused",
         ScriptedAnswer::jsonText(
             R"({"data":[],"meta":{"pagination":{"current_page":1,"per_page":6,"total":0,"total_page":0},"image_path":""},)"
             R"("status":{"code":4,"message_client":"Genres are resting","message_server":""}})"),
         "error Genres are resting"},
        {"not JSON", ScriptedAnswer::text("<html>busy</html>", 500, "text/html"), "error Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service().clear();
        service().get("/api/v1/genre?infos=id%2Cname%2Cimage&status=active", c.answer);
        RecordingInterestView view;
        view.presenter->getGenre();
        ASSERT_TRUE(drain());
        EXPECT_EQ(view.calls, (std::vector<std::string>{"start", c.shown, "stop"}));
    }
}

TEST_F(InterestPresenterTest, AnAcceptedRegistrationStoresItsTokenAndAFailedOneKeepsTheStoredOne) {
    Defaults::set(DefaultsKeys::token, std::string("tok-old"));
    // The HTTP status is 200; the 3 in the status block is what refuses the registration.
    EXPECT_EQ(registering(ScriptedAnswer::statusBlock(200, 3, "E-mail already used", ""), 2),
              (std::vector<std::string>{"error E-mail already used", "stop"}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "tok-old");
    // Only the last call is compared, since the text for a lost connection is not this test's
    // concern. The count of 2 still demands a message before "stop".
    EXPECT_EQ(registering(ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost), 2).back(),
              "stop");
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "tok-old");
    EXPECT_EQ(registrationsLogged(), 0u);
    // The plain "registered" also proves the order: the view heard of the account before the event
    // was logged.
    EXPECT_EQ(registering(kRegistered, 2), (std::vector<std::string>{"registered", "stop"}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "tok-new");
    EXPECT_EQ(registrationsLogged(), 1u);
    // Accepted without an account: the stored token goes.
    registering(ScriptedAnswer::statusBlock(200, 0, "", ""), 2);
    // No value at all, not an empty string: "tok-new" from the run before must not stay behind.
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), std::nullopt);
}

TEST_F(InterestPresenterTest, TheTokenIsStoredWhenTheScreenHasGoneWithItsPresenter) {
    service().post("/api/v1/register", registration("3"), kRegistered);
    auto view = std::make_unique<RecordingInterestView>();
    view->presenter->registerEmail("a@b.example", "secret", "Ana", {3}, {"News"});
    // Destroys the view and its hold on the presenter while the request is still unanswered.
    // Storing the token and logging the account must therefore not depend on either being held by
    // the screen.
    view.reset();
    EXPECT_TRUE(drain());
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "tok-new");
    EXPECT_EQ(registrationsLogged(), 1u);
}

// Without an id the model's data stays absent, which stands for an answer that was accepted but
// brought no account.
RegisterModel registered(std::optional<std::int64_t> userId) {
    RegisterModel model;
    if (userId) {
        model.data.emplace();
        model.data->accessToken = "tok-new";
        model.data->userId = *userId;
    }
    return model;
}

// Each answer the registration can get (made-up answers, no network): the view hears it, then an
// accepted one is logged with the new account's id and the interests' names.
TEST_F(InterestPresenterTest, ARegistrationsAnswerIsHeardThenAnAcceptedOneIsLogged) {
    const struct {
        const char* name;
        ApiOutcome<RegisterModel> outcome;
        std::string shown;
        // Empty means that no event may be logged. An accepted answer without an account is still
        // logged, with the id "0".
        std::optional<std::string> loggedUserId;
    } cases[] = {
        {"accepted", registered(31), "registered", "31"},
        {"accepted without an account", registered(std::nullopt), "registered", "0"},
        {"refused", ApiFailure{ApiFailure::Kind::status, "E-mail already used", 3},
         "error E-mail already used", std::nullopt},
        {"failed request",
         ApiFailure{ApiFailure::Kind::network, "The Internet connection appears to be offline.", 0},
         "error The Internet connection appears to be offline.", std::nullopt},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0}, "error Internal Error",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the view is made. The view counts the logged registrations as it is
        // created, so resetting afterwards would leave it with a stale 1 in the second row and it
        // would record "registered after its log".
        platform::AnalyticsService::shared().reset();
        RecordingInterestView view;
        // Hands the answer over directly, without registerEmail, so neither a request nor a
        // scripted service is involved.
        view.presenter->registrationAnswered("a@b.example", {"News", "Music"}, c.outcome);
        EXPECT_EQ(view.calls, (std::vector<std::string>{c.shown, "stop"}));
        const auto events = platform::AnalyticsService::shared().calls("logEvent");
        ASSERT_EQ(events.size(), c.loggedUserId ? 1u : 0u);
        if (c.loggedUserId) {
            EXPECT_EQ(events[0].name, "registration_initiation");
            EXPECT_EQ(events[0].parameters.at("user_id"), platform::ServiceValue(*c.loggedUserId));
            // The names are joined by a comma without a space, in the order they were given.
            EXPECT_EQ(events[0].parameters.at("interest"), platform::ServiceValue(std::string("News,Music")));
            EXPECT_EQ(events[0].parameters.at("email"), platform::ServiceValue(std::string("a@b.example")));
        }
    }
}

// Sets only the names; the other fields keep their defaults, so two models built from the same
// names compare equal.
InterestModel genresNamed(const std::vector<std::string>& names) {
    InterestModel model;
    for (const auto& name : names) {
        ItemModel genre;
        genre.name = name;
        model.data.push_back(genre);
    }
    return model;
}

// The presenter keeps the genres or the failure's text, also once its view has gone (no network,
// no window).
TEST(InterestPresenterStateTest, KeepsTheGenresOrTheFailure) {
    RecordingInterestView view;
    // The state counts as loading from the start, before any genres have been asked for.
    EXPECT_TRUE(view.presenter->state().genres.isLoading());
    view.presenter->genreAnswered(genresNamed({"News", "Music"}));
    EXPECT_EQ(view.presenter->state().genres,
              LoadState<InterestModel>::loaded(genresNamed({"News", "Music"})));
    // A failure replaces the genres that were loaded before; they are not kept beside it.
    view.presenter->genreAnswered(ApiFailure{ApiFailure::Kind::status, "Genres are resting", 4});
    EXPECT_EQ(view.presenter->state().genres, LoadState<InterestModel>::failed("Genres are resting"));
    // There is no "start" here because getGenre is never called; each answer brings its own result
    // and its own "stop".
    EXPECT_EQ(view.calls, (std::vector<std::string>{"genres 2", "stop", "error Genres are resting", "stop"}));

    auto gone = std::make_unique<RecordingInterestView>();
    // This copy keeps the presenter alive once the view is destroyed. The answer below must then
    // update the state without calling the view.
    const std::shared_ptr<InterestPresenter> presenter = gone->presenter;
    gone.reset();
    presenter->genreAnswered(genresNamed({"Drama"}));
    EXPECT_EQ(presenter->state().genres, LoadState<InterestModel>::loaded(genresNamed({"Drama"})));
}

} // namespace
} // namespace orvo
