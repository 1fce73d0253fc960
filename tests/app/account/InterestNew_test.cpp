/*
 * Sends the interest picker's requests through its interactor to the demo service and checks two
 * results: the one report its output gets, and what is left in storage. An accepted profile or
 * news token is stored, while refused and failed answers store nothing. The interactor belongs to
 * the fixture and outlives the output, so the last test can let the output go while the answers
 * are still on their way.
 */
#include "AccountFixture.hpp"

#include "Classes/UI/Account/InterestNew/InterestNewInteractor.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// What the interactor reported, in order.
struct RecordingInterestOutput : InterestNewInteractorOutputProtocol {
    std::vector<std::string> reports;
    // An answer without a list is recorded as "genres 0", the same as an empty list.
    void genreLoaded(InterestNewEntity entity) override {
        reports.push_back("genres " + std::to_string(entity.data ? entity.data->size() : 0));
    }
    void interestSaved(InterestNewEntity) override { reports.push_back("saved"); }
    void profileLoaded() override { reports.push_back("profileLoaded"); }
    void profileRefused() override { reports.push_back("profileRefused"); }
    void newsTokenLoaded() override { reports.push_back("newsTokenLoaded"); }
    void requestFailed(const std::string& message) override { reports.push_back("failed " + message); }
};

const std::string kInterestProfileBody = R"({"data":{"id":9},"meta":{"image_path":""},"status":)" + kOk + "}";

class InterestNewTest : public AccountFixture {
protected:
    // Gives the request a new output, so reports do not carry over, and returns once the first one
    // is there. The loop is not run again before the caller's checks, so an accepted answer has to
    // be stored by then.
    void send(const std::function<void(InterestNewInteractor&)>& request) {
        output = std::make_shared<RecordingInterestOutput>();
        interactor.output = output;
        request(interactor);
        ASSERT_TRUE(loop().runUntil([&] { return !output->reports.empty(); }, 10));
    }

    InterestNewInteractor interactor;
    std::shared_ptr<RecordingInterestOutput> output;
};

TEST_F(InterestNewTest, EachAnswerReachesItsReportAndStoresOnlyWhatWasAccepted) {
    // One request, the answer it gets, and what should follow. A case without a report text
    // accepts any failure, for a dropped connection whose wording the test does not fix.
    struct Case {
        std::string name;
        std::string method;
        std::string path;
        Response answer;
        std::function<void(InterestNewInteractor&)> request;
        std::string report;
        bool storesProfile;
        bool storesNewsToken;
    };
    const auto genres = [](InterestNewInteractor& i) { i.getGenre(); };
    const auto save = [](InterestNewInteractor& i) { i.saveInterest({1, 3, 4}); };
    const auto profile = [](InterestNewInteractor& i) { i.getUserProfile(); };
    const auto news = [](InterestNewInteractor& i) { i.postTokenNews("host"); };
    // Genres differ from the profile on a refusal: a refused genre answer still reaches the
    // output, just without entries, while a refused profile has a report of its own. Only an
    // answer that cannot be decoded makes the genres fail.
    const std::vector<Case> cases = {
        {"genres", "GET", "/api/v1/genre",
         Response::jsonText(R"({"data":[{"id":1,"name":"Drama"},{"id":2,"name":"News"}]})"), genres,
         "genres 2", false, false},
        {"genres refused are still shown", "GET", "/api/v1/genre", Response::statusBlock(200, 4, "No", "x"),
         genres, "genres 0", false, false},
        {"genres undecodable", "GET", "/api/v1/genre", Response::text("<html/>", 502, "text/html"), genres,
         "failed Internal Error", false, false},
        {"interest saved", "POST", "/api/v2/interest", Response::jsonText(R"({"status":)" + kOk + "}"), save,
         "saved", false, false},
        {"profile", "GET", "/api/v3/user", Response::jsonText(kInterestProfileBody), profile, "profileLoaded",
         true, false},
        {"profile refused", "GET", "/api/v3/user",
         Response::jsonText(R"({"meta":{"image_path":""},"status":)" + statusBlock(4, "Expired", "c") + "}"),
         profile, "profileRefused", false, false},
        {"news token", "POST", "/news/api/v1/token", Response::jsonText(R"({"data":{"news_token":"n-1"}})"),
         news, "newsTokenLoaded", false, true},
        {"news token dropped", "POST", "/news/api/v1/token",
         Response::jsonText(R"({"data":{}})").withFault(Fault::reset), news, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().addRoute(c.method, c.path, c.answer);
        // Both stores are emptied for each case, so the two checks at the end speak of this answer
        // alone. Otherwise the profile stored by one case would still be there in the next.
        ProfileStore::remove();
        Defaults::remove(DefaultsKeys::tokenNews);

        send(c.request);

        ASSERT_EQ(output->reports.size(), 1U);
        if (c.report.empty()) {
            // With a start position of 0, rfind can match only at the very beginning, so this
            // tests for the prefix.
            EXPECT_EQ(output->reports[0].rfind("failed ", 0), 0U) << output->reports[0];
        } else {
            EXPECT_EQ(output->reports[0], c.report);
        }
        EXPECT_EQ(ProfileStore::isSignedIn(), c.storesProfile);
        EXPECT_EQ(Defaults::contains(DefaultsKeys::tokenNews), c.storesNewsToken);
    }
}

TEST_F(InterestNewTest, ProfileAndNewsTokenAreStoredAfterThePickerHasGone) {
    demo().addRoute("GET", "/api/v3/user", Response::jsonText(kInterestProfileBody));
    demo().addRoute("POST", "/news/api/v1/token",
                    Response::jsonText(R"({"data":{"news_token":"late-news"}})"));
    {
        // The test's own reference to this output ends with the block, before the loop has run to
        // bring the answers.
        auto gone = std::make_shared<RecordingInterestOutput>();
        interactor.output = gone;
        interactor.getUserProfile();
        interactor.postTokenNews("host");
    }
    ASSERT_TRUE(runUntilRequests(2));
    // Both stores are waited for separately, because the two answers may arrive in either order.
    ASSERT_TRUE(loop().runUntil([] { return Defaults::contains(DefaultsKeys::tokenNews); }, 10));
    ASSERT_TRUE(loop().runUntil([] { return ProfileStore::isSignedIn(); }, 10));
    EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "late-news");
}

} // namespace
} // namespace orvo::testing
