/*
 * Checks what the explore and photo presenters tell their view for each kind of answer, and which
 * request each call sends. RecordingExploreView turns the callbacks into strings, so a test
 * compares a whole sequence at once. The ExplorePresenterTest cases go through the scripted
 * service: run scripts one answer, sends one request and returns the calls. The last test skips
 * the service, hands outcomes straight to the presenters and reads the state they keep, even after
 * the view is gone.
 */
#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"
#include "Classes/UI/Explore/Photo/PhotoPresenter.hpp"

#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// A fragment without its braces, so each use adds them and the comma. It has to stand above the
// constants built from it, since those of one file are initialised in the order they are written.
const std::string kOk = R"("status":{"code":0,"message_client":"","message_server":""})";

// A view that writes down what the explore and photo presenters tell it and, as the screens do,
// keeps the presenters it asks through.
struct RecordingExploreView : ExploreView, PhotoView {
    // One list for both presenters' callbacks, so a comparison checks their order as well as their
    // content.
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<platform::Object>> presenters;
    // The presenter gets a plain pointer to this view, and the view shares ownership of the
    // presenter. The reference returned stays good when more are kept, because a growing vector
    // moves the pointers and not the presenters.
    template <class Presenter> Presenter& keep() {
        auto presenter = std::make_shared<Presenter>(this);
        presenters.push_back(presenter);
        return *presenter;
    }
    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("error " + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    // The count is 0 both for an empty list and for an answer without data.
    void showRecommendation(const RecommendationModel& m) override {
        calls.push_back("recommendation " + std::to_string(m.data ? m.data->size() : 0));
    }
    void showGenreCategory(const GenreCategoryModel& m) override {
        calls.push_back("genre " + std::to_string(m.data ? m.data->size() : 0));
    }
    void showSearchResult(const ExploreSearchResultModel& m) override {
        calls.push_back("search " + std::to_string(m.data ? m.data->size() : 0));
    }
    void didGetPhoto(const PhotoModel& m) override {
        calls.push_back("photo " + std::to_string(m.data ? m.data->size() : 0));
    }
    // Carries no text and also stands for a photo search that can't be decoded, so the reason can
    // be checked only in the presenter's state.
    void didFailGetPhoto() override { calls.push_back("photoFailed"); }
    void didSearchPhoto(const ExploreSearchResultModel& m) override {
        calls.push_back("searchPhoto " + std::to_string(m.data ? m.data->size() : 0));
    }
};

class ExplorePresenterTest : public support::ScriptedAppFixture {
protected:
    // Sends one request, `target` ("/path?query") answering `answer`, and returns the view's calls
    // once the answer has landed.
    std::vector<std::string> run(const std::function<void(RecordingExploreView&)>& send,
                                 const std::string& target, ScriptedAnswer answer) {
        // Drops what an earlier call scripted and recorded, so a test can call run in a loop and
        // still count one request each time.
        service().clear();
        service().get(target, std::move(answer));
        RecordingExploreView view;
        send(view);
        // The view is still alive here, so the answer can reach it. EXPECT is used because ASSERT
        // would need a function returning void.
        EXPECT_TRUE(drain());
        return view.calls;
    }
};

const ScriptedAnswer kEmptyList = ScriptedAnswer::jsonText("{\"data\":[]," + kOk + "}");
// Refused in the body with code 5 while the HTTP status is 200; it has no meta block, which
// getPhoto needs.
const ScriptedAnswer kRefused = ScriptedAnswer::statusBlock(200, 5, "Genre is not available", "");
const ScriptedAnswer kNotJson = ScriptedAnswer::text("<html>busy</html>", 500, "text/html");
const ScriptedAnswer kDropped = ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost);

TEST_F(ExplorePresenterTest, ListAnswersReachTheViewBeforeTheLoadingEnds) {
    const auto recommend = [](RecordingExploreView& v) {
        v.keep<ExplorePresenter>().getRecommendation("", "", 1, 21);
    };
    const auto genre = [](RecordingExploreView& v) {
        v.keep<ExplorePresenter>().getGenreCategory(12, "program", "", 1, 21);
    };
    const std::string recommended = "/api/v1/recommendation?page=1&length=21";
    const std::string genres = "/api/v1/search/12/program?page=1&length=21";
    const struct {
        const char* name;
        std::function<void(RecordingExploreView&)> send;
        std::string target;
        ScriptedAnswer answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"recommendation", recommend, recommended, kEmptyList, {"start", "recommendation 0", "stop"}},
        {"recommendation refused",
         recommend,
         recommended,
         kRefused,
         {"start", "error Genre is not available", "stop"}},
        {"recommendation not JSON",
         recommend,
         recommended,
         kNotJson,
         {"start", "error Internal Error", "stop"}},
        {"genre", genre, genres, kEmptyList, {"start", "genre 0", "stop"}},
        {"genre refused", genre, genres, kRefused, {"start", "error Genre is not available", "stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.send, c.target, c.answer), c.calls);
    }
    // The message for a lost connection isn't compared, only that one call stands between start
    // and stop.
    const auto dropped = run(genre, genres, kDropped);
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_EQ(dropped.front(), "start");
    EXPECT_EQ(dropped.back(), "stop");
}

// The first stop comes before the result is passed on, the second after it. An undecodable answer
// ends differently for the two: three calls for programmes, four for photos.
TEST_F(ExplorePresenterTest, SearchesEndTheLoadingBeforeAndAfterTheAnswer) {
    const auto search = [](RecordingExploreView& v) {
        v.keep<ExplorePresenter>().searchProgram("harbour", 1, 10);
    };
    const auto photos = [](RecordingExploreView& v) {
        v.keep<PhotoPresenter>().searchPhoto("harbour", 1, 10);
    };
    const std::string programmes = "/api/v1/search/program?page=1&length=10&q=harbour";
    const std::string pictures = "/api/v1/search/photo?page=1&length=10&q=harbour";
    const struct {
        const char* name;
        std::function<void(RecordingExploreView&)> send;
        std::string target;
        ScriptedAnswer answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"programmes", search, programmes, kEmptyList, {"start", "stop", "search 0", "stop"}},
        {"programmes refused",
         search,
         programmes,
         kRefused,
         {"start", "stop", "error Genre is not available", "stop"}},
        {"programmes not JSON", search, programmes, kNotJson, {"start", "stop", "error Internal Error"}},
        {"photos", photos, pictures, kEmptyList, {"start", "stop", "searchPhoto 0", "stop"}},
        {"photos refused",
         photos,
         pictures,
         kRefused,
         {"start", "stop", "error Genre is not available", "stop"}},
        {"photos not JSON", photos, pictures, kNotJson, {"start", "stop", "photoFailed", "stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.send, c.target, c.answer), c.calls);
    }
    const auto dropped = run(search, programmes, kDropped);
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_EQ(dropped[2], "stop");
    const auto droppedPhotos = run(photos, pictures, kDropped);
    ASSERT_EQ(droppedPhotos.size(), 3u);
    EXPECT_EQ(droppedPhotos[1], "stop");
}

TEST_F(ExplorePresenterTest, ProgrammePhotosReportTheirCards) {
    const auto photo = [](RecordingExploreView& v) { v.keep<PhotoPresenter>().getPhoto(12); };
    // The page and length are the screen's own.
    const std::string target = "/api/v1/program/12/photo?page=1&length=5";
    const ScriptedAnswer cards =
        ScriptedAnswer::jsonText(R"({"data":[{"id":1},{"id":2}],"meta":{},)" + kOk + "}");
    // The extra parentheses keep the macro from taking the commas in the braces as argument
    // separators.
    EXPECT_EQ(run(photo, target, cards), (std::vector<std::string>{"start", "photo 2", "stop"}));
    EXPECT_EQ(run(photo, target, kNotJson), (std::vector<std::string>{"start", "photoFailed", "stop"}));
    // Has a meta block but no data, so it decodes and its own text reaches the view.
    const ScriptedAnswer refused = ScriptedAnswer::jsonText(
        R"({"meta":{},"status":{"code":1,"message_client":"No photos yet","message_server":""}})");
    EXPECT_EQ(run(photo, target, refused),
              (std::vector<std::string>{"start", "error No photos yet", "stop"}));
    // Without its meta block the answer does not decode.
    EXPECT_EQ(run(photo, target, kRefused), (std::vector<std::string>{"start", "photoFailed", "stop"}));
}

// Which request each call sends, by order, sort, page and length.
TEST_F(ExplorePresenterTest, TheCallChoosesTheRequest) {
    // Order, sort and page exclude one another, in that sequence: "date" with "ASC" and page 3
    // sends order=date alone. An order counts as given when it isn't empty, so a single space is
    // sent, encoded as %20.
    const struct {
        const char* name;
        std::function<void(ExplorePresenter&)> call;
        std::string path;
        std::string query;
    } cases[] = {
        {"order wins over sort", [](ExplorePresenter& p) { p.getRecommendation("date", "ASC", 3, 21); },
         "/api/v1/recommendation", "order=date"},
        {"sort without order", [](ExplorePresenter& p) { p.getRecommendation("", "ASC", 3, 21); },
         "/api/v1/recommendation", "dir=ASC"},
        {"a page", [](ExplorePresenter& p) { p.getRecommendation("", "", 3, 21); }, "/api/v1/recommendation",
         "page=3&length=21"},
        {"spaces are an order", [](ExplorePresenter& p) { p.getRecommendation(" ", "", 3, 21); },
         "/api/v1/recommendation", "order=%20"},
        {"genre by order", [](ExplorePresenter& p) { p.getGenreCategory(12, "program", "title", 2, 21); },
         "/api/v1/search/12/program", "order=title"},
        {"genre page", [](ExplorePresenter& p) { p.getGenreCategory(12, "program", "", 2, 21); },
         "/api/v1/search/12/program", "page=2&length=21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only that request is scripted: another fails the test.
        const auto calls = run([&](RecordingExploreView& v) { c.call(v.keep<ExplorePresenter>()); },
                               c.path + "?" + c.query, kEmptyList);
        EXPECT_EQ(service().requests().size(), 1u);
        // Start, result and stop; ListAnswersReachTheViewBeforeTheLoadingEnds checks what they
        // say.
        EXPECT_EQ(calls.size(), 3u);
    }
}

// Fills the list with default items, as only the count matters. Neither type can be deduced, so
// callers name both.
template <class Model, class Item> Model listOf(int count) {
    Model model;
    model.data = std::vector<Item>(static_cast<std::size_t>(count));
    return model;
}

// Each presenter keeps the last answer of each request, also once its view has gone; an answer of
// one request leaves the others' as they were (no network, no window).
TEST(ExplorePresenterStateTest, EachRequestKeepsItsOwnLastAnswer) {
    // Held by pointer so that the test can destroy the view half way.
    auto view = std::make_unique<RecordingExploreView>();
    auto& explore = view->keep<ExplorePresenter>();
    auto& photos = view->keep<PhotoPresenter>();
    const auto recommended = listOf<RecommendationModel, ItemRecommendationModel>(2);
    // The two member pointers name the state to fill and the view method to call, so one function
    // serves both lists.
    explore.listAnswered(&ExploreState::recommendation, &ExploreView::showRecommendation,
                         ApiOutcome<RecommendationModel>(recommended));
    explore.listAnswered(
        &ExploreState::genreCategory, &ExploreView::showGenreCategory,
        ApiOutcome<GenreCategoryModel>(ApiFailure{ApiFailure::Kind::status, "Genre is resting", 4}));
    explore.searchAnswered(listOf<ExploreSearchResultModel, ItemSearchResultModel>(3));
    photos.photoAnswered(ApiFailure{ApiFailure::Kind::decode, "Internal Error"});
    photos.searchAnswered(listOf<ExploreSearchResultModel, ItemSearchResultModel>(1));
    // No start appears because no request is sent. The twelve calls are two for each list, two for
    // the photo failure and three for each search, whose result stands between two stops.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"recommendation 2", "stop", "error Genre is resting",
                                                     "stop", "stop", "search 3", "stop", "photoFailed",
                                                     "stop", "stop", "searchPhoto 1", "stop"}));

    // Read after all five answers, so an answer written to another request's place would show
    // here.
    EXPECT_EQ(explore.state().recommendation, LoadState<RecommendationModel>::loaded(recommended));
    EXPECT_EQ(explore.state().genreCategory, LoadState<GenreCategoryModel>::failed("Genre is resting"));
    ASSERT_NE(explore.state().search.value(), nullptr);
    EXPECT_EQ(explore.state().search.value()->data->size(), 3u);
    EXPECT_EQ(photos.state().photos, LoadState<PhotoModel>::failed("Internal Error"));
    ASSERT_NE(photos.state().search.value(), nullptr);

    // The view owns the presenters, so a second owner is taken before it goes. The photos
    // reference must not be used after the reset, as nothing here keeps that presenter.
    auto keptExplore = std::dynamic_pointer_cast<ExplorePresenter>(view->presenters[0]);
    view.reset();
    // Arrives with no view to tell: the failure replaces the three results kept so far, and
    // nothing may be called on the view.
    keptExplore->searchAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(keptExplore->state().search, LoadState<ExploreSearchResultModel>::failed("offline"));
    EXPECT_TRUE(keptExplore->state().recommendation.value()) << "the other answers stay";
}

} // namespace
} // namespace orvo
