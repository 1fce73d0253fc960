#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "support/AppServiceFixture.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;

// A genre menu or sign-up step that writes down what it is told and keeps its presenter, as the
// screens do.
struct RecordingInterestView : InterestView {
    std::vector<std::string> calls;
    std::shared_ptr<InterestPresenter> presenter = std::make_shared<InterestPresenter>(this);
    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("error " + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    void showGenre(const InterestModel& model) override {
        calls.push_back("genres " + std::to_string(model.data.size()));
    }
    void registerSuccess() override { calls.push_back("registered"); }
};

const Response kRegistered = Response::jsonText(
    R"({"data":{"access_token":"tok-new","user_id":31},"status":{"code":0,"message_client":"","message_server":""}})");

class InterestPresenterTest : public support::AppServiceFixture {
protected:
    std::vector<std::string> registering(const Response& answer, std::size_t calls) {
        demo().clearRoutes();
        demo().addRoute("POST", "/api/v1/register", answer);
        RecordingInterestView view;
        view.presenter->registerEmail("a@b.example", "secret", "Ana", {3, 4}, {"News", "Music"});
        EXPECT_TRUE(loop().runUntil([&] { return view.calls.size() >= calls; }, 10));
        EXPECT_TRUE(drain());
        return view.calls;
    }
};

TEST_F(InterestPresenterTest, GenreAnswersReachTheViewBeforeTheLoadingEnds) {
    {
        RecordingInterestView view;
        view.presenter->getGenre();
        ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() >= 3; }, 10));
        EXPECT_EQ(view.calls, (std::vector<std::string>{"start", "genres 6", "stop"}));
    }
    const struct {
        const char* name;
        Response answer;
        std::string shown;
    } cases[] = {
        {"refused",
         Response::jsonText(
             R"({"data":[],"meta":{"pagination":{"current_page":1,"per_page":6,"total":0,"total_page":0},"image_path":""},)"
             R"("status":{"code":4,"message_client":"Genres are resting","message_server":""}})"),
         "error Genres are resting"},
        {"not JSON", Response::text("<html>busy</html>", 500, "text/html"), "error Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().addRoute("GET", "/api/v1/genre", c.answer);
        RecordingInterestView view;
        view.presenter->getGenre();
        ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() >= 3; }, 10));
        EXPECT_EQ(view.calls, (std::vector<std::string>{"start", c.shown, "stop"}));
    }
}

TEST_F(InterestPresenterTest, AnAcceptedRegistrationStoresItsTokenAndAFailedOneKeepsTheStoredOne) {
    Defaults::set(DefaultsKeys::token, std::string("tok-old"));
    EXPECT_EQ(registering(Response::statusBlock(200, 3, "E-mail already used", ""), 2),
              (std::vector<std::string>{"error E-mail already used", "stop"}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "tok-old");
    EXPECT_EQ(registering(Response::statusBlock(200, 0, "", "").withFault(Fault::reset), 2).back(), "stop");
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "tok-old");
    EXPECT_EQ(registering(kRegistered, 2), (std::vector<std::string>{"registered", "stop"}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "tok-new");
    // Accepted without an account: the stored token goes.
    registering(Response::statusBlock(200, 0, "", ""), 2);
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), std::nullopt);
}

TEST_F(InterestPresenterTest, TheTokenIsStoredWhenTheScreenHasGoneWithItsPresenter) {
    demo().addRoute("POST", "/api/v1/register", kRegistered);
    auto view = std::make_unique<RecordingInterestView>();
    view->presenter->registerEmail("a@b.example", "secret", "Ana", {3}, {"News"});
    view.reset();
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_TRUE(drain());
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "tok-new");
}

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
    EXPECT_TRUE(view.presenter->state().genres.isLoading());
    view.presenter->genreAnswered(genresNamed({"News", "Music"}));
    EXPECT_EQ(view.presenter->state().genres,
              LoadState<InterestModel>::loaded(genresNamed({"News", "Music"})));
    view.presenter->genreAnswered(ApiFailure{ApiFailure::Kind::status, "Genres are resting", 4});
    EXPECT_EQ(view.presenter->state().genres, LoadState<InterestModel>::failed("Genres are resting"));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"genres 2", "stop", "error Genres are resting", "stop"}));

    auto gone = std::make_unique<RecordingInterestView>();
    const std::shared_ptr<InterestPresenter> presenter = gone->presenter;
    gone.reset();
    presenter->genreAnswered(genresNamed({"Drama"}));
    EXPECT_EQ(presenter->state().genres, LoadState<InterestModel>::loaded(genresNamed({"Drama"})));
}

} // namespace
} // namespace orvo
