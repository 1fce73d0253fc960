/*
 * Checks the vertical home section from three sides: the presenter against hand-written fakes, the
 * section controllers for their sizes and taps, and the interactor against a scripted service. In
 * the presenter tests a load call leaves a line of text in the fake interactor, and the test then
 * plays the answer by calling the presenter itself. State is read from the presenter, effects from
 * the step list of the fake section. The interactor tests do go through the request path, so they
 * script the answer first, then ask, then drain the pending work before reading the recorder.
 */
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellInteractor.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellPresenter.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellSectionController.hpp"
#include "Classes/UI/Home/Vertical/HorizontalSliderCollectionCellSectionController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/uikit/UIScreen.hpp"

#include "GraphQL/Operations/HomePageLineupContentsQuery.hpp"
#include "LineupRequest.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using kits::graphql::ResultMap;
using std::int64_t;
using support::ScriptedAnswer;

// Writes a request down as text and never answers it. The test therefore decides when a page
// arrives, which is how it can ask twice while a page is still pending.
class VerticalFakeInteractor : public HomeVerticalCollectionCellInteractorInputProtocol {
public:
    void fetchLineupPage(int64_t lineupId, int64_t page) override {
        requests.push_back("lineup " + std::to_string(lineupId) + " page " + std::to_string(page));
    }
    void fetchCustomPage(const std::string& address, int64_t page, int64_t length) override {
        requests.push_back(address + " page " + std::to_string(page) + " length " + std::to_string(length));
    }
    std::vector<std::string> requests;
};

// Keeps the three callbacks in one list, so a test can check their order as well as how often each
// came.
class VerticalFakeSection : public HomeVerticalCollectionCellViewProtocol {
public:
    void reloadItems() override { steps.push_back("reload"); }
    void updateHomeList() override { steps.push_back("home"); }
    void removeSection() override { steps.push_back("remove"); }
    std::vector<std::string> steps;
};

// Passing nullopt as `portrait` gives a row without an image path; leaving the argument out gives
// "/p.jpg". The landscape image is not set here.
ItemHomePageContentModel row(std::optional<int64_t> contentId, std::optional<int64_t> programId,
                             std::optional<std::string> portrait = "/p.jpg") {
    ItemHomePageContentModel item;
    item.contentId = contentId;
    item.programId = programId;
    item.contentType = "episode";
    item.potraitImage = std::move(portrait);
    return item;
}

// The total travels inside the meta block, so passing nullopt as `imagePath` drops both: the model
// then has rows but no meta at all. The other pagination numbers stay the same whichever page a
// test plays.
HomePageContentModel restPage(std::vector<ItemHomePageContentModel> rows, std::optional<int64_t> total,
                              std::optional<std::string> imagePath = "https://img/") {
    HomePageContentModel model;
    model.data = std::move(rows);
    if (imagePath) {
        model.meta = MetaHomePageModel{Pagination{1, 2, total, 3}, *imagePath, std::nullopt};
    }
    return model;
}

graphql::MetaData totalMeta(int64_t total) {
    ResultMap pagination{{"__typename", std::string("Pagination")}, {"total", total}};
    return graphql::MetaData(ResultMap{{"__typename", std::string("Meta")}, {"pagination", pagination}});
}

// Content ids run from 0 to count - 1 and start at 0 again on the next call, and no programme id
// is given. Two pages built here therefore repeat each other's ids.
LineupContentItems programs(int count) {
    std::vector<std::optional<graphql::LineupContentData::Datum>> list;
    for (int k = 0; k < count; ++k) {
        list.emplace_back(
            graphql::LineupContentData::Datum(ResultMap{{"__typename", std::string("LineupContentData")},
                                                        {"content_id", std::int64_t{k}},
                                                        {"content_type", std::string("program")}}));
    }
    return list;
}

class HomeVerticalPresenterTest : public ::testing::Test {
protected:
    // Replaces presenter, section and interactor together, so a test can call it again to start
    // from a clean state with empty request and step lists. The 2 given to the presenter comes
    // back as "length 2" in the custom requests. The view is set from a plain pointer, so the
    // fixture's shared pointer is what keeps the section alive.
    void make(std::optional<std::string> contentType) {
        presenter = std::make_shared<HomeVerticalCollectionCellPresenter>(2);
        section = std::make_shared<VerticalFakeSection>();
        interactor = std::make_shared<VerticalFakeInteractor>();
        presenter->view = section.get();
        presenter->interactor = interactor;
        auto entity = std::make_shared<HomeVerticalCollectionCellEntity>();
        // The id is 46 while the address below names 47, so a recorded request shows whether it
        // was built from the entity's id or from its address.
        entity->id = 46;
        entity->title = "Featured";
        entity->contentType = contentType;
        entity->apiUrl = "https://api.dev.orvo.example/api/v1/homepage/47/custom?section=a";
        entity->header = HeaderTitleCollectionViewEntity{"Featured", 46, true};
        // Starts with both flags opposite to what the first test expects once a page with more to
        // come has arrived: {46, false, true} becomes {46, true, false}.
        entity->footer = HomeVerticalCollectionFooterEntity{46, false, true};
        presenter->show(std::move(entity));
    }
    // A card of another type makes the reference cast throw, and an index past the end makes at()
    // throw, so a wrong list ends the test instead of reading invalid memory.
    const HorizontalSliderCollectionCellEntity& card(std::size_t k) const {
        return dynamic_cast<const HorizontalSliderCollectionCellEntity&>(*presenter->state().cards.at(k));
    }
    std::shared_ptr<HomeVerticalCollectionCellPresenter> presenter;
    std::shared_ptr<VerticalFakeSection> section;
    std::shared_ptr<VerticalFakeInteractor> interactor;
};

TEST_F(HomeVerticalPresenterTest, ACustomLineupReadsItsAddressAndTheFooterFollowsTheTotal) {
    make("custom");
    presenter->loadFirstPage();
    presenter->loadFirstPage(); // configured again while page 1 is on its way
    EXPECT_EQ(interactor->requests,
              (std::vector<std::string>{
                  "https://api.dev.orvo.example/api/v1/homepage/47/custom?section=a page 1 length 2"}));

    presenter->customPageLoaded(restPage({row(1, 10), row(2, 20, std::nullopt)}, 5));
    ASSERT_EQ(presenter->state().cards.size(), 2u);
    EXPECT_EQ(card(0).potraitImage, "https://img/500/p.jpg");
    EXPECT_EQ(card(1).potraitImage, "https://img/500-");
    EXPECT_EQ(card(1).landscapeImage, "https://img/500-");
    EXPECT_EQ(card(0).homepageTitle, "Featured");
    // Two of five cards are in, so the footer is shown and its button is visible.
    EXPECT_EQ(presenter->state().entity->footer, (HomeVerticalCollectionFooterEntity{46, true, false}));
    EXPECT_EQ(section->steps, (std::vector<std::string>{"home", "reload"}));
    // `page` is the number to ask for next: 1 before any answer, 2 after the first page, 3 after
    // the second.
    EXPECT_EQ(presenter->state().page, 2);

    presenter->loadNextPage();
    EXPECT_EQ(presenter->state().entity->footer->isHidden, true) << "the button hides until the page arrives";
    // Page 2 is still pending, so this call must add no request: one for page 1 and one for page 2
    // make the two counted below.
    presenter->loadNextPage();
    EXPECT_EQ(interactor->requests.size(), 2u) << "one request per page";
    // A row whose content id and programme id were both seen, but never as a pair, is new.
    presenter->customPageLoaded(restPage({row(1, 10), row(1, 20), row(3, 30), row(4, 40)}, 5));
    // Two cards were in. The pair (1, 10) is already known and is dropped, while (1, 20), (3, 30)
    // and (4, 40) are added: 2 + 3 = 5.
    EXPECT_EQ(presenter->state().cards.size(), 5u);
    EXPECT_EQ(presenter->state().entity->footer->isShow, false) << "all five are in";
    EXPECT_EQ(presenter->state().page, 3);
}

TEST_F(HomeVerticalPresenterTest, FooterRulesAndAnswersWithoutMetaOrData) {
    struct Case {
        const char* name;
        HomePageContentModel page;
        std::optional<bool> isShow;
        std::size_t cards;
        int64_t pageAfter;
    };
    HomePageContentModel noData;
    // The first case delivers one row of a total of 2, so not everything is in and the footer must
    // still stay away. That separates the rule about small totals from the rule that the footer
    // goes once the last card has arrived.
    const Case cases[] = {
        {"total 2 or less: no footer space", restPage({row(1, 1)}, 2), false, 1, 2},
        {"no meta: no footer, image base '-500'", restPage({row(1, 1)}, std::nullopt, std::nullopt), false, 1,
         2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new presenter for each case; otherwise the second case would meet the cards and the
        // page number left by the first.
        make("custom");
        presenter->loadFirstPage();
        presenter->customPageLoaded(test.page);
        EXPECT_EQ(presenter->state().entity->footer->isShow, test.isShow);
        EXPECT_EQ(presenter->state().cards.size(), test.cards);
        EXPECT_EQ(presenter->state().page, test.pageAfter);
        EXPECT_FALSE(presenter->state().lastPage.isLoading());
    }
    // Reads the presenter left by the last case of the loop, so the case without meta has to stay
    // last. With no image path the base becomes "-", which gives "-" + "500" + "/p.jpg".
    EXPECT_EQ(card(0).potraitImage, "-500/p.jpg");

    make("custom");
    presenter->loadFirstPage();
    presenter->customPageLoaded(noData);
    EXPECT_TRUE(presenter->state().cards.empty()) << "an answer without data changes nothing";
    EXPECT_EQ(presenter->state().page, 1);
    EXPECT_FALSE(presenter->state().lastPage.isLoading()) << "the next configuration may ask again";
}

// Without a content type the section asks by lineup id, and the request carries no length. The
// pages hold 5, 5 and 2 items against a total of 12, so the footer is expected to go only with the
// third. The content ids repeat from page to page, yet all 12 cards are expected: on this path a
// repeated content id without a programme id does not drop a card.
TEST_F(HomeVerticalPresenterTest, LineupsOtherThanCustomReadTheContentsQuery) {
    make(std::nullopt);
    presenter->loadFirstPage();
    EXPECT_EQ(interactor->requests, (std::vector<std::string>{"lineup 46 page 1"}));
    presenter->lineupPageLoaded(programs(5), totalMeta(12));
    EXPECT_EQ(presenter->state().cards.size(), 5u);
    EXPECT_EQ(presenter->state().entity->footer->isShow, true);
    presenter->loadNextPage();
    EXPECT_EQ(interactor->requests.back(), "lineup 46 page 2");
    presenter->lineupPageLoaded(programs(5), totalMeta(12));
    presenter->loadNextPage();
    presenter->lineupPageLoaded(programs(2), totalMeta(12));
    EXPECT_EQ(presenter->state().cards.size(), 12u);
    EXPECT_EQ(presenter->state().entity->footer->isShow, false);
}

// The same callback has two outcomes. Before any page has arrived it removes the section and marks
// entity and header as unavailable; after a page it leaves the cards alone and records the failure
// in `lastPage`.
TEST_F(HomeVerticalPresenterTest, OnlyAFailureBeforeAnyPageRemovesTheSection) {
    make("custom");
    presenter->loadFirstPage();
    presenter->hideEmptySection();
    EXPECT_EQ(section->steps, (std::vector<std::string>{"home", "remove"}));
    EXPECT_EQ(presenter->state().entity->isContentAvailable, false);
    EXPECT_EQ(presenter->state().entity->header->isContentAvailable, false);
    EXPECT_EQ(presenter->state().entity->footer->isShow, false);
    // Both calls come after the removal and must do nothing: the request count stays at 1 and
    // "remove" is not recorded again.
    presenter->loadFirstPage();
    presenter->hideEmptySection();
    EXPECT_EQ(interactor->requests.size(), 1u) << "a removed section asks for nothing more";
    EXPECT_EQ(std::count(section->steps.begin(), section->steps.end(), "remove"), 1);

    make("custom");
    presenter->loadFirstPage();
    presenter->customPageLoaded(restPage({row(1, 1), row(2, 2)}, 6));
    presenter->loadNextPage();
    presenter->hideEmptySection();
    EXPECT_EQ(std::count(section->steps.begin(), section->steps.end(), "remove"), 0);
    EXPECT_EQ(presenter->state().cards.size(), 2u);
    // loadNextPage() hid the button when it asked for page 2, and the failure does not bring it
    // back.
    EXPECT_EQ(presenter->state().entity->footer->isHidden, true) << "no retry after a failed next page";
    EXPECT_TRUE(presenter->state().lastPage.failure());
}

TEST_F(HomeVerticalPresenterTest, APageAfterTheSectionHasGoneIsKept) {
    make("custom");
    presenter->loadFirstPage();
    // The fixture holds the owning pointer, so this destroys the section while page 1 is pending.
    // The presenter must then take the page without calling its view.
    section.reset();
    presenter->customPageLoaded(restPage({row(1, 1), row(2, 2), row(3, 3)}, 6));
    EXPECT_EQ(presenter->state().cards.size(), 3u);
    EXPECT_EQ(presenter->state().lastPage, LoadState<std::size_t>::loaded(3));
    EXPECT_EQ(presenter->state().page, 2);
}

// Turns the calls a card makes to its parent into text. A null screen is written as "push
// nothing", so a tap that produced no screen cannot pass for one that did.
class RecordingParent : public HomeVerticalCollectionCellSectionDelegate {
public:
    void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool) override {
        seen.push_back(screen ? "push screen" : "push nothing");
    }
    void openWebLink(const std::string& link, int64_t mandatoryLogin,
                     const std::string& displayType) override {
        seen.push_back("web " + link + " " + std::to_string(mandatoryLogin) + " " + displayType);
    }
    void updateCellSize(bool withTextArea) override {
        seen.push_back(withTextArea ? "size text" : "size bare");
    }
    std::vector<std::string> seen;
};

class SliderCardSizeTest : public support::ScriptedAppFixture {};

// On a screen 375 wide the card is 334 wide, and 334 * 9 / 16 = 187.875 high. Types with a text
// area add 73, giving 260.875. A missing content type is sized like an episode, with text.
TEST_F(SliderCardSizeTest, CardsAreNineSixteenthsOfTheWidthWithTheirTextArea) {
    platform::UIScreen::main().configure({375, 812}, 3, {});
    const struct {
        std::optional<std::string> contentType;
        double height;
        const char* parent;
    } cases[] = {{"episode", 334 * 9.0 / 16 + 73, "size text"},
                 {"program", 334 * 9.0 / 16, "size bare"},
                 {"special", 334 * 9.0 / 16, "size bare"},
                 {std::nullopt, 334 * 9.0 / 16 + 73, "size text"}};
    for (const auto& test : cases) {
        auto parent = std::make_shared<RecordingParent>();
        HorizontalSliderCollectionCellSectionController card;
        // The card gets a plain pointer. `parent` is declared before `card`, so it is destroyed
        // after it.
        card.delegate = parent.get();
        auto entity = std::make_shared<HorizontalSliderCollectionCellEntity>();
        entity->contentType = test.contentType;
        card.didUpdateToObject(entity);
        card.updateCellSizeForContentType();
        EXPECT_DOUBLE_EQ(card.cellSize.width, 334);
        EXPECT_DOUBLE_EQ(card.cellSize.height, test.height);
        EXPECT_EQ(parent->seen, (std::vector<std::string>{test.parent}));
    }
    // The screen is shared by the whole process, so the size must not stay behind for later tests.
    // The checks above are EXPECT ones, which do not return early, so a failed one still reaches
    // this line.
    platform::UIScreen::main().reset();
}

// The entity is the same in each case except for its content type, so the type alone decides the
// outcome. Only "special" uses the link, and it passes the address, the login number and the
// display type on unchanged.
TEST_F(SliderCardSizeTest, ATapOpensTheLiveEventTheWebLinkOrTheProgramme) {
    const struct {
        std::optional<std::string> contentType;
        std::string expected;
    } cases[] = {{"live", "push screen"},
                 {"special", "web https://quiz.orvo.example/?q= 1 hide_url"},
                 {"clip", "push screen"},
                 {std::nullopt, "push screen"}};
    for (const auto& test : cases) {
        auto parent = std::make_shared<RecordingParent>();
        HorizontalSliderCollectionCellSectionController card;
        card.delegate = parent.get();
        auto entity = std::make_shared<HorizontalSliderCollectionCellEntity>();
        entity->contentType = test.contentType;
        entity->contentId = 55;
        entity->link = "https://quiz.orvo.example/?q=";
        entity->mandatoryLogin = 1;
        entity->displayType = "hide_url";
        card.didUpdateToObject(entity);
        card.didSelectItem(0);
        EXPECT_EQ(parent->seen, (std::vector<std::string>{test.expected}));
    }
}

class CountingHome : public HomeNewSectionControllerDelegate {
public:
    void showPopUpMessage(const std::string&) override {}
    void showSectionToast(const std::string&) override {}
    void openLineupItem(const LandscapeLargeCollectionCellEntity&) override {}
    void updateList() override { ++updates; }
    void removeEmptySection(const kits::listdiff::ListDiffable&) override {}
    void pushScreen(std::shared_ptr<platform::UIViewController>, bool) override {}
    void openWebLink(const std::string&, int64_t, const std::string&) override {}
    void pushNavigationWithType(ContentTapItem) override {}
    int updates = 0;
};

// Cards of mixed types report different heights; the rows keep the highest, so reloading them does
// not change the section again (which would reload them again, endlessly).
TEST_F(SliderCardSizeTest, RowsKeepTheHighestCardSoMixedCardsSettle) {
    auto home = std::make_shared<CountingHome>();
    auto section = HomeVerticalCollectionCellSectionController::build(home.get());
    for (const bool withTextArea : {false, true, false, true, false}) {
        section->updateCellSize(withTextArea);
    }
    // The first call sets the height without text and the second raises it by the text area. The
    // other three ask for the same height or a lower one and change nothing, which leaves two
    // updates out of five calls.
    EXPECT_EQ(home->updates, 2);
    EXPECT_DOUBLE_EQ(section->cellSize.height, 349 * 9.0 / 16 + 73);
    // Runs work that is still scheduled while `home` and `section` exist; the count has already
    // been checked by then.
    loop().advance(0.2);
}

// A custom lineup's pages and a lineup's contents, answered by the demo service's fixtures for the
// home slider unless a case says otherwise.
class HomeVerticalInteractorTest : public support::ScriptedAppFixture {
protected:
    class Recorder : public HomeVerticalCollectionCellInteractorOutputProtocol {
    public:
        void lineupPageLoaded(LineupContentItems items, std::optional<graphql::MetaData>) override {
            answers.push_back("lineup page of " + std::to_string(items ? items->size() : 0));
        }
        void customPageLoaded(HomePageContentModel model) override {
            answers.push_back("custom page of " + std::to_string(model.data ? model.data->size() : 0));
        }
        void hideEmptySection() override { answers.push_back("hide"); }
        std::vector<std::string> answers;
    };
    // Returns the newest record, but only if `ask` added one. Without the count taken beforehand,
    // a request that never answered would be mistaken for the previous answer.
    template <class Ask> std::string answer(Ask&& ask) {
        const auto before = recorder->answers.size();
        ask();
        EXPECT_TRUE(drain());
        return recorder->answers.size() > before ? recorder->answers.back() : "<no answer>";
    }
    // Page `page` of five of the featured custom lineup 47.
    void scriptCustomPage(int page, ScriptedAnswer answer) {
        service().get("/api/v1/homepage/47/custom?section=featured&page=" + std::to_string(page) +
                          "&length=5&platform=ios",
                      std::move(answer));
    }
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

// The first two requests succeed. The other two arrive with HTTP 200 and still have to hide the
// section: page 2 carries a status block with code 4, and page 3 is HTML where JSON is expected.
TEST_F(HomeVerticalInteractorTest, CustomAndLineupRequestsAsTheServiceLogsThem) {
    Defaults::set(DefaultsKeys::token, "tok-9");
    auto interactor = std::make_shared<HomeVerticalCollectionCellInteractor>();
    interactor->output = recorder;
    const std::string address = "https://api.dev.orvo.example/api/v1/homepage/47/custom?section=featured";
    scriptCustomPage(1, ScriptedAnswer::fixtureRoute("home-slider.routes.json", "GET",
                                                     "/api/v1/homepage/47/custom", R"({"page":"1"})"));
    // fetchLineupPage() takes no page size, yet `page_size` has to be 5 in the variables sent.
    service().script(testing::graphQLRequest(graphql::HomePageLineupContentsQuery(1, 5, 46),
                                             R"({"page":1,"page_size":5,"lineup_id":46})"),
                     ScriptedAnswer::fixtureGraphQL("graphql/home-slider.routes.json",
                                                    "HomePageLineupContents",
                                                    R"({"lineup_id":46,"page":1})"));
    scriptCustomPage(2, ScriptedAnswer::statusBlock(200, 4, "Nope", ""));
    scriptCustomPage(3, ScriptedAnswer::text("<html>", 200, "text/html"));
    EXPECT_EQ(answer([&] { interactor->fetchCustomPage(address, 1, 5); }), "custom page of 3");
    EXPECT_EQ(answer([&] { interactor->fetchLineupPage(46, 1); }), "lineup page of 3");
    EXPECT_EQ(answer([&] { interactor->fetchCustomPage(address, 2, 5); }), "hide");
    EXPECT_EQ(answer([&] { interactor->fetchCustomPage(address, 3, 5); }), "hide");

    const auto requests = service().requests();
    // An ASSERT, because the checks below index into the list. The requests stand in the order
    // asked: custom page 1 first, the lineup query second.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, kits::http::Method::GET);
    EXPECT_EQ(requests[0].url, "https://api.dev.orvo.example/api/v1/homepage/47/"
                               "custom?section=featured&page=1&length=5&platform=ios")
        << "the lineup's own address, with the page after its query";
    // The token goes out exactly as stored, with no scheme word in front of it.
    EXPECT_EQ(support::headerOf(requests[0], "Authorization"), "tok-9");
    const auto variables = boost::json::parse(requests[1].body).at("variables");
    EXPECT_EQ(variables, (boost::json::value{{"page", 1}, {"page_size", 5}, {"lineup_id", 46}}))
        << "the query's own page size, never null";
}

} // namespace
} // namespace orvo
