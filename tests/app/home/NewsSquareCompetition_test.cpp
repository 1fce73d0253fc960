/*
 * Fetches first pages of news and competition lineups through the shared lineup interactor, with
 * fixture files supplying the answers, and turns each outcome into one line of text that is easy
 * to compare. The fetch helper scripts the answer, sends the request, drains the loop and returns
 * the newest line from a recorder. The recorder also keeps the items of its last page, which the
 * tests then use to fill cards, build tap entities and feed a presenter.
 */
#include "Classes/UI/Home/Lineup/LineupSectionInteractor.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionPresenter.hpp"
#include "Classes/UI/Home/Lineup/NewsSquareColCellView.hpp"
#include "Classes/UI/Home/Lineup/NewsSquareFamily.hpp"
#include "Classes/UI/Home/Lineup/ZAPCompetitionFamily.hpp"

#include "LineupRequest.hpp"
#include "platform/uikit/UINib.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

namespace json = boost::json;
using support::ScriptedAnswer;

// The demo service's fixture file whose routes answer a family's lineups.
template <class Family> const char* routesOf();
// The general template has no body, so a family without its own specialization cannot be built
// into the tests by mistake.
template <> const char* routesOf<NewsSquareFamily>() {
    return "graphql/news-square.routes.json";
}
template <> const char* routesOf<ZAPCompetitionFamily>() {
    return "graphql/competitions.routes.json";
}

// What a row's interactor handed back, one line per answer.
template <class Item> class NewsRecorder : public LineupInteractorOutputProtocol<Item> {
public:
    using Describe = std::function<std::string(const Item&)>;
    // The describe function turns one item into the text that stands for it in a line, which lets
    // a single recorder serve different item types.
    explicit NewsRecorder(Describe describe) : describe_(std::move(describe)) {}
    void lineupPageLoaded(std::vector<Item> items, std::optional<graphql::MetaData> meta) override {
        std::string line = "page";
        for (const auto& item : items) {
            line += " " + describe_(item);
        }
        // Three articles with a total of 2 read "page 951 952 953 total 2", and an empty page with
        // a total of 1 reads "page total 1".
        answers.push_back(line + " total " + std::to_string(totalPageOf(meta)));
        // The items are moved out after the loop has described them. A failure does not touch this
        // list, so it still holds the page that came before.
        last = std::move(items);
    }
    void lineupPageFailed(const std::string& message) override { answers.push_back("failed: " + message); }
    std::vector<std::string> answers;
    std::vector<Item> last;

private:
    Describe describe_;
};

// Each row's first page, answered by the demo service's fixture for its lineup.
class NewsSquareCompetitionTest : public support::ScriptedAppFixture {
protected:
    // Returns the line produced by this very call, or "<no answer>" when the interactor stayed
    // silent. The query type is taken from the family's factory through decltype, which does not
    // run the call.
    template <class Family, class Output> std::string fetch(Output& output, std::int64_t lineupId) {
        using Query = decltype(Family::makeQuery(lineupId, 1));
        // The query object built here lends nothing but its operation name. The page and the
        // lineup reach the fixture through the variables text, which reads
        // {"lineup_id":60,"page":1} for lineup 60.
        service().script(
            testing::lineupRequest<Query>(lineupId, 1),
            ScriptedAnswer::fixtureGraphQL(routesOf<Family>(), Query(1, lineupId).operationName(),
                                           R"({"lineup_id":)" + std::to_string(lineupId) + R"(,"page":1})"));
        auto interactor = std::make_shared<LineupSectionInteractor<Family>>();
        interactor->output = output;
        // The recorder is shared between calls, so the earlier size tells a new answer from an old
        // one. Without it, a silent interactor would seem to repeat the previous line.
        const auto before = output->answers.size();
        interactor->fetchLineupPage(lineupId, 1, "Title");
        EXPECT_TRUE(drain());
        return output->answers.size() > before ? output->answers.back() : "<no answer>";
    }
    // Lists the requests sent so far in the test, in order, each as its operation name and
    // variables. Serializing keeps the order of the keys, so the expected texts must have page
    // before lineup_id.
    std::vector<std::string> operations() {
        std::vector<std::string> seen;
        for (const auto& request : service().requests()) {
            const auto body = json::parse(request.body).as_object();
            seen.push_back(std::string(body.at("operationName").as_string()) + " " +
                           json::serialize(body.at("variables")));
        }
        return seen;
    }
};

TEST_F(NewsSquareCompetitionTest, NewsPagesKeepTheirArticles) {
    // An article without an id would show as 0 in the line.
    auto news = std::make_shared<NewsRecorder<graphql::NewsReGroupingData>>(
        [](const graphql::NewsReGroupingData& article) { return std::to_string(article.id().value_or(0)); });
    struct Case {
        std::int64_t lineup;
        std::string expected;
    };
    const Case cases[] = {
        {60, "page 951 952 953 total 2"},
        {9023, "page total 1"},
        {9024, "failed: News is resting"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.lineup);
        EXPECT_EQ((fetch<NewsSquareFamily>(news, entry.lineup)), entry.expected);
    }
    // This has to run before lineup 60 is fetched again below, since that adds a fourth request to
    // the list.
    EXPECT_EQ(operations(), (std::vector<std::string>{R"(TypeSquareListNews {"page":1,"lineup_id":60})",
                                                      R"(TypeSquareListNews {"page":1,"lineup_id":9023})",
                                                      R"(TypeSquareListNews {"page":1,"lineup_id":9024})"}));

    // The first page's articles as cards and taps.
    fetch<NewsSquareFamily>(news, 60);
    // Lineup 60 had to be fetched again because the empty page of 9023 had replaced the kept
    // articles and the failure of 9024 left them empty. The assertion guards the indexes 0 to 2
    // used below.
    ASSERT_EQ(news->last.size(), 3u);
    for (const char* picture : {"thumb-1.jpg", "thumb-2.jpg"}) { // the cards' pictures: any answer will do
        service().get(std::string("/images/thumbnails/") + picture, ScriptedAnswer::text("", 404));
    }
    // The nib is registered first, since the card is then instantiated by that name.
    NewsSquareColCellView::registerNib();
    auto card = std::dynamic_pointer_cast<NewsSquareColCellView>(
        platform::UINib("NewsSquareColCellView").instantiate(nullptr).front());
    struct Shown {
        std::size_t article;
        std::string date;
    };
    // Both articles go through the same card, so the second one, which has no date, also proves
    // that the first one's date is cleared on reuse.
    for (const auto& entry : {Shown{0, "Tuesday, 14 Nov 2023 - 02:15"}, Shown{1, ""}}) {
        card->configureCell(news->last[entry.article], std::nullopt);
        EXPECT_EQ(card->dateLabel->text(), entry.date) << "the device's zone (UTC here); no date when none";
        EXPECT_EQ(card->sourceLabel->text(), "Orvo News");
    }

    // The title passed in as the second argument does not show up in the entity: the content title
    // is the article's own and the cluster name stays empty.
    const auto tapped = NewsSquareFamily::tapEntity(news->last[2], "News in Brief");
    EXPECT_EQ(tapped.permalink, "https://www.orvo.example/news/detail/953");
    EXPECT_EQ(tapped.contentTitle, "Football: late goal settles the derby");
    EXPECT_EQ(tapped.landscapeImage, "https://static.orvo.example/images/thumbnails/thumb-3.jpg");
    EXPECT_EQ(tapped.actionType, "") << "no literal action text: the permalink decides";
    EXPECT_EQ(tapped.clusterName, "");
}

TEST_F(NewsSquareCompetitionTest, CompetitionPagesKeepTheCompetitionsAndOpenCentredOnTheSecond) {
    auto competitions = std::make_shared<NewsRecorder<graphql::ZapCompetitionDetailData>>(
        [](const graphql::ZapCompetitionDetailData& competition) {
            return std::to_string(competition.id().value_or(0));
        });
    struct Case {
        std::int64_t lineup;
        std::string expected;
    };
    const Case cases[] = {
        {42, "page 1201 1202 1203 total 3"},
        {9025, "page total 1"},
        {9026, "failed: Competitions are closed"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.lineup);
        EXPECT_EQ((fetch<ZAPCompetitionFamily>(competitions, entry.lineup)), entry.expected);
    }
    // The first request alone is compared, as the cases differ in nothing but the lineup number.
    EXPECT_EQ(operations().front(), R"(TypeLandscapeZapCompetition {"page":1,"lineup_id":42})");

    // The last two cases left no competitions in the recorder, so the full page is loaded once
    // more.
    fetch<ZAPCompetitionFamily>(competitions, 42);
    const auto tapped = ZAPCompetitionFamily::tapEntity(competitions->last[0], "ZAP Competitions");
    EXPECT_EQ(tapped.permalink, "https://www.orvo.example/competitions/detail/1201");
    // A competition opens by the same address whichever of the two fields is read.
    EXPECT_EQ(tapped.link, tapped.permalink);
    EXPECT_EQ(tapped.potraitImage, "https://static.orvo.example/images/posters/zap-competition-1201-art.jpg");
    EXPECT_EQ(tapped.contentTitle, "") << "no literal \"data.title\"";
    EXPECT_EQ(tapped.clusterName, "");

    // The presenter is fed the page directly, without an interactor. Showing item 0 returns true
    // and sets the index to 1, the second competition; showing item 1 afterwards returns false, so
    // the row is not centred again.
    LineupSectionPresenter<ZAPCompetitionFamily> presenter;
    presenter.lineupPageLoaded(competitions->last, std::nullopt);
    EXPECT_TRUE(presenter.willDisplayItem(0)) << "the first card shown centres the row on competition 1";
    EXPECT_EQ(presenter.index, 1);
    EXPECT_FALSE(presenter.willDisplayItem(1));
}

} // namespace
} // namespace orvo
