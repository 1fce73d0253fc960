/*
 * Drives the news and tag rows of the home screen against a scripted count service and checks what
 * is posted, what the row hears and what the home page is asked to do. Some tests call an
 * interactor directly and collect its failures in a recorder; others tap an item through a section
 * controller and read the ordered list kept by a fake home page. An answer has to be scripted
 * before the call that sends the request, and the loop has to run before the outcome is read. The
 * card's date and description texts are checked without any service.
 */
#include "Classes/UI/Home/Lineup/LineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/NewsHorizontalInteractor.hpp"
#include "Classes/UI/Home/Lineup/NewsPopularInteractor.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "GraphQL/GraphQLNetwork.hpp"

#include "support/ScriptedAppFixture.hpp"

#include "platform/foundation/Bundle.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace orvo {
namespace {

namespace json = boost::json;
using support::ScriptedAnswer;

// The count service's `path` with the bundle's key, as the counts are posted.
std::string countTarget(const std::string& path) {
    // A bundle without the key yields an empty value, so the target still ends in "?apikey="
    // instead of the helper failing.
    return path + "?apikey=" + platform::Bundle::main().settingString("newsCountApiKey").value_or("");
}
std::string articleCount() {
    return countTarget("/news/news/count");
}
std::string tagCount() {
    return countTarget("/news/tags/count");
}

// Keeps failure messages in the order they arrive and drops loaded pages, because a count post is
// judged here by its failures alone.
class Failures : public LineupInteractorOutputProtocol<graphql::NewsReGroupingData> {
public:
    void lineupPageLoaded(std::vector<graphql::NewsReGroupingData>,
                          std::optional<graphql::MetaData>) override {}
    void lineupPageFailed(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

class TagFailures : public LineupInteractorOutputProtocol<graphql::NewsTagarData> {
public:
    void lineupPageLoaded(std::vector<graphql::NewsTagarData>, std::optional<graphql::MetaData>) override {}
    void lineupPageFailed(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// A home page that records what the row asks of it.
class FakeHome : public HomeNewSectionControllerDelegate {
public:
    // Each recorded call becomes one line, a verb followed by its detail, so a test can check both
    // the kind of call and the order. The overrides with empty bodies leave no trace in the list.
    void showPopUpMessage(const std::string& message) override { seen.push_back("pop-up " + message); }
    void showSectionToast(const std::string& message) override { seen.push_back("toast " + message); }
    void openLineupItem(const LandscapeLargeCollectionCellEntity& item) override {
        seen.push_back("open " + item.permalink.value_or("-"));
    }
    void updateList() override {}
    void removeEmptySection(const kits::listdiff::ListDiffable&) override {}
    void pushScreen(std::shared_ptr<platform::UIViewController>, bool) override {}
    void openWebLink(const std::string&, std::int64_t, const std::string&) override {}
    void pushNavigationWithType(ContentTapItem) override {}
    std::vector<std::string> seen;
};

class NewsHorizontalTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        // The fixture holds its own shared pointer to the recorder, so the messages stay readable
        // after the interactor has reported.
        interactor->output = failures;
    }

    // The one count request sent, once its answer is in.
    kits::http::Request countRequest() {
        // The request may not have been recorded yet when the post call returns, so the loop runs
        // until the service has seen one. The size check then catches a count that was posted
        // twice.
        EXPECT_TRUE(support::drainAfter([&] { return !service().requests().empty(); }));
        EXPECT_EQ(service().requests().size(), 1u);
        return service().requests().back();
    }

    std::shared_ptr<NewsHorizontalInteractor> interactor = std::make_shared<NewsHorizontalInteractor>();
    std::shared_ptr<Failures> failures = std::make_shared<Failures>();
};

TEST_F(NewsHorizontalTest, TheNewsCountPostsVisitorAndArticleWithTheToken) {
    Defaults::set(DefaultsKeys::token, "tok-9");
    service().post(articleCount(), R"({"news_id":901,"visitor_id":"345"})",
                   ScriptedAnswer::statusBlock(200, 0, "ok", ""), 1);
    interactor->postNewsCount("345", 901);
    const auto request = countRequest();
    const auto sent = support::ScriptedRequest::of(request);
    EXPECT_EQ(sent.method, "POST");
    // Searching backwards from position 0 can match at index 0 alone, so this is a starts-with
    // test on the scheme and host.
    EXPECT_EQ(request.url.rfind("https://news-count.orvo.example/", 0), 0u) << request.url;
    EXPECT_EQ(sent.path, "/news/news/count");
    // Checking for the parameter's name keeps the test independent of the key that the bundle
    // holds.
    EXPECT_TRUE(sent.query.find("apikey=") != std::string::npos) << sent.query;
    // Parsed objects are compared, so the order of the keys does not matter, but the types do: the
    // visitor is the string "345" and the article is the number 901.
    EXPECT_EQ(json::parse(request.body), (json::value{{"visitor_id", "345"}, {"news_id", 901}}));
    // The stored token is sent as it is, with no scheme word in front of it.
    EXPECT_EQ(support::headerOf(request, "Authorization"), "tok-9");
    EXPECT_TRUE(failures->messages.empty()) << "an answer is only logged";
}

// Whatever the count service answers is only written to the console with its status code (the row
// hears nothing); a request that got no answer is the row's failure. Both count posts, news and tag.
TEST_F(NewsHorizontalTest, ACountAnswerIsOnlyLoggedAndNoAnswerIsTheRowsFailure) {
    auto tags = std::make_shared<NewsPopularInteractor>();
    auto tagFailures = std::make_shared<TagFailures>();
    tags->output = tagFailures;
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        std::optional<int> logged; // nullopt: no answer
    };
    // The second case has code 5 in its status block and still expects 200 in the log, and the
    // third is a 500 page that expects 500. What decides between logging and failing is whether an
    // HTTP answer arrived, not what it said.
    const std::vector<Case> cases = {
        {"accepted", ScriptedAnswer::statusBlock(200, 0, "ok", ""), 200},
        {"refused by its status block", ScriptedAnswer::statusBlock(200, 5, "Nope", ""), 200},
        {"a page that is not JSON", ScriptedAnswer::text("<html/>", 500, "text/html"), 500},
        {"no answer", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both posts get the same answer within a round, so one set of expectations covers the two
        // interactors.
        service().post(articleCount(), R"({"news_id":901,"visitor_id":"345"})", c.answer, 1);
        service().post(tagCount(), R"({"tag":"storm"})", c.answer, 1);
        // The recorders outlive a round, so messages left from an earlier case would otherwise be
        // counted in this one.
        failures->messages.clear();
        tagFailures->messages.clear();
        ::testing::internal::CaptureStdout();
        interactor->postNewsCount("345", 901);
        tags->postTagCount("storm");
        // The result is kept until the capture has been closed. ASSERT_TRUE returns from the test
        // at once, and doing that earlier would leave standard output captured.
        const bool drained = drain();
        const std::string console = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(drained);
        if (c.logged) {
            // The newline ends the number, so 200 cannot match the beginning of a longer one. The
            // tag line has no separator before the code and reads "post tagar sukses200".
            const std::string code = std::to_string(*c.logged) + "\n";
            EXPECT_NE(console.find("post news success: " + code), std::string::npos) << console;
            EXPECT_NE(console.find("post tagar sukses" + code), std::string::npos) << console;
            EXPECT_TRUE(failures->messages.empty());
            EXPECT_TRUE(tagFailures->messages.empty());
        } else {
            EXPECT_EQ(console.find("post news success"), std::string::npos) << console;
            EXPECT_EQ(console.find("post tagar sukses"), std::string::npos) << console;
            EXPECT_EQ(failures->messages.size(), 1u);
            // Comparing the two lists shows that the tag row also heard a single message, with the
            // same text as the news row.
            EXPECT_EQ(tagFailures->messages, failures->messages);
        }
    }
}

TEST_F(NewsHorizontalTest, TheVisitorIsTheSignedInUserElseTheDevice) {
    // No profile has been written at this point, so the device's identifier is the visitor.
    EXPECT_EQ(newsVisitorId(), deviceIdentifier());
    ProfileModel profile;
    // The data block is empty until it is assigned, so it must be filled before the id can be set
    // through it.
    profile.data = DataProfileModel{};
    profile.data->id = 345;
    ProfileStore::write(profile);
    EXPECT_EQ(newsVisitorId(), "345");
}

TEST_F(NewsHorizontalTest, AFailedCountIsTheRowsToastAndTheArticleStillOpens) {
    // No profile is stored in this test, so the visitor is the device's identifier, spliced in
    // between the quotes. For an identifier abc the body would be
    // {"news_id":902,"visitor_id":"abc"}.
    service().post(articleCount(), R"({"news_id":902,"visitor_id":")" + deviceIdentifier() + R"("})",
                   ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost), 1);
    auto home = std::make_shared<FakeHome>();
    // The controller is handed a raw pointer. The home page is declared before the row and is
    // therefore destroyed after it.
    auto row = LineupSectionController<NewsHorizontalFamily>::build<NewsHorizontalInteractor>(home.get());
    graphql::NewsReGroupingData article(
        kits::graphql::ResultMap{{"__typename", "NewsReGroupingData"},
                                 {"id", 902},
                                 {"permalink", "https://www.orvo.example/news/detail/902"}});
    row->handleItemTap(article);
    // This is checked before the loop is run, which shows that opening the article does not wait
    // for the count's answer.
    EXPECT_EQ(home->seen, std::vector<std::string>{"open https://www.orvo.example/news/detail/902"});
    ASSERT_TRUE(support::drainAfter([&] { return home->seen.size() == 2; }));
    // The prefix alone is compared, so the wording of the error may change without breaking the
    // test.
    EXPECT_EQ(home->seen[1].rfind("toast ", 0), 0u) << home->seen[1];
    ASSERT_EQ(service().requests().size(), 1u);
    const auto body = json::parse(service().requests().back().body);
    EXPECT_EQ(body.at("news_id"), 902);
    EXPECT_EQ(body.at("visitor_id"), json::value(deviceIdentifier()));
}

TEST_F(NewsHorizontalTest, ATappedTagIsCountedThenOpensWithItsOwnValues) {
    Defaults::set(DefaultsKeys::token, "tok-3");
    // The ampersand stays as it is because the tag travels in the JSON body and not in the query.
    service().post(tagCount(), R"({"tag":"Storm & Sea"})", ScriptedAnswer::statusBlock(200, 0, "ok", ""), 1);
    auto home = std::make_shared<FakeHome>();
    auto row = LineupSectionController<NewsTagFamily>::build<NewsPopularInteractor>(home.get());
    graphql::NewsTagarData tag(
        kits::graphql::ResultMap{{"__typename", "NewsTagarData"},
                                 {"tag", "Storm & Sea"},
                                 {"type", "tag"},
                                 {"permalink", "https://www.orvo.example/news/topic/storm"}});
    row->handleItemTap(tag);
    EXPECT_EQ(home->seen, std::vector<std::string>{"open https://www.orvo.example/news/topic/storm"});
    // The helper looks at the scripted service rather than at the fixture's interactor, so it also
    // works for a row that built its own.
    const auto request = countRequest();
    const auto sent = support::ScriptedRequest::of(request);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/news/tags/count");
    EXPECT_EQ(json::parse(request.body), (json::value{{"tag", "Storm & Sea"}}));
    EXPECT_EQ(support::headerOf(request, "Authorization"), "tok-3");
    const auto entity = NewsTagFamily::tapEntity(tag, "");
    EXPECT_EQ(entity.actionType, "tag") << "the tag's own type, not a placeholder text";
    EXPECT_EQ(entity.contentTitle, "Storm & Sea");
}

// 30 December 2024 is a Monday in ISO week 1 of 2025, so a formatter that used the week year would
// print 2025 here.
TEST(NewsHorizontalCard, DatesReadInYearNotWeekYearAndMissingDatesShowNone) {
    EXPECT_EQ(NewsHorizontalColCellView::dateText("2024-12-30T09:15:00+0000"), "Monday, 30 Dec 2024 - 09:15");
    EXPECT_EQ(NewsHorizontalColCellView::dateText(std::nullopt), "");
    // Text that cannot be read as a date is treated like a missing one and gives an empty string.
    EXPECT_EQ(NewsHorizontalColCellView::dateText("yesterday"), "");
    graphql::NewsReGroupingData article(kits::graphql::ResultMap{
        {"__typename", "NewsReGroupingData"}, {"subcategory_name", "Weather"}, {"source", "Orvo News"}});
    // The article has no date, so the third part is empty while its separator stays, which
    // explains the trailing bar.
    EXPECT_EQ(NewsHorizontalColCellView::descriptionText(article), "Weather | Orvo News | ");
}

} // namespace
} // namespace orvo
