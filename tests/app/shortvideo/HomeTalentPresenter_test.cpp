// The short-video home's presenter over a recording home and a recording interactor: the tabs, then
// the selected tab's sections page by page, what each answer leaves in the state and what the home
// is told to draw; no network and no window.
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Writes down what the home is told, with the loading, more and empty flags added to the section
// count. scheduleCompetitions only notes the call; the tests call applyCompetitions themselves and
// so decide when the tabs are put up.
class RecordingHome : public HomeTalentViewProtocol {
public:
    void scheduleCompetitions() override { seen.push_back("tabs later"); }
    void drawTabs(const HomeTalentState& state) override {
        seen.push_back("tabs " + std::to_string(state.competitionList().size()) + " selected " +
                       std::to_string(state.selectedTab));
    }
    void drawSections(const HomeTalentState& state) override {
        seen.push_back(std::string("sections ") + std::to_string(state.sections.size()) +
                       (state.isLoading ? " loading" : "") + (state.isLoadingMore ? " more" : "") +
                       (state.showsEmpty ? " empty" : ""));
    }
    void showFailure(const std::string& message) override { seen.push_back("toast " + message); }
    std::vector<std::string> seen;
};

// Keeps each request as text and answers none. The last argument of getHomeCompetition is left out
// of the text; the tests take the generation for their answers from the presenter's state.
class RecordingRequests : public HomeTalentInteractorInputProtocol {
public:
    void getHome(std::int64_t page, std::int64_t length) override {
        asked.push_back("home " + std::to_string(page) + "/" + std::to_string(length));
    }
    void getHomeCompetition(std::int64_t competitionId, std::int64_t page, std::int64_t length,
                            std::uint64_t) override {
        asked.push_back("sections " + std::to_string(competitionId) + " " + std::to_string(page) + "/" +
                        std::to_string(length));
    }
    std::vector<std::string> asked;
};

HomeTalentEntity tabs(std::vector<std::int64_t> ids) {
    HomeTalentEntity answer;
    answer.data.emplace();
    for (auto id : ids)
        answer.data->push_back({id, "Tab " + std::to_string(id), std::nullopt});
    return answer;
}

// Sections are numbered from 30, so a count of 2 gives ids 30 and 31. Sections are filled in
// whatever the code is, which lets a refused page show that its content is not used. The
// pagination starts with 1 even where a test uses the answer as page 2.
HomeTalentDescriptionEntity sectionsPage(std::int64_t code, std::size_t count, std::int64_t totalPage) {
    HomeTalentDescriptionEntity answer;
    answer.status = StatusModel{code, "", ""};
    answer.data.emplace();
    for (std::size_t index = 0; index < count; ++index) {
        HomeTalentDescriptionModel section;
        section.id = 30 + static_cast<std::int64_t>(index);
        section.name = "Section " + std::to_string(index);
        answer.data->push_back(section);
    }
    answer.meta = MetaHomeTalentModel{{1, 100, static_cast<std::int64_t>(count), totalPage}};
    return answer;
}

// Kept apart from the test class so that a table test can build a fresh home for each row;
// HomePresenterTest below joins it to a gtest fixture.
struct HomeUnderTest {
    HomeUnderTest() {
        presenter->view = home.get();
        presenter->interactor = requests;
    }
    // Opens the home on the tabs 7 and 8 and the first tab's first page of `count` sections.
    void open(std::size_t count = 2, std::int64_t totalPage = 2) {
        // The order matters: viewLoaded asks for the tabs, homeAnswered keeps them and has them
        // scheduled, and applyCompetitions draws them and asks for the first tab's sections. The
        // generation is read after that, so it is the one this request belongs to.
        presenter->viewLoaded();
        presenter->homeAnswered(tabs({7, 8}));
        presenter->applyCompetitions();
        presenter->homeCompetitionAnswered(presenter->state().tabGeneration,
                                           sectionsPage(200, count, totalPage));
    }

    std::unique_ptr<RecordingHome> home = std::make_unique<RecordingHome>();
    std::shared_ptr<RecordingRequests> requests = std::make_shared<RecordingRequests>();
    std::shared_ptr<HomeTalentPresenter> presenter = std::make_shared<HomeTalentPresenter>();
};

struct HomePresenterTest : ::testing::Test, HomeUnderTest {};

TEST_F(HomePresenterTest, OpeningAsksForTheTabsThenTheFirstTabsSections) {
    open();
    // The tabs are asked for with length 0 and the sections with 100; tab 7 comes first in the
    // list, so its id is in the second request.
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"home 1/0", "sections 7 1/100"}));
    // The loading picture is drawn twice: while the tabs are awaited, then again for the first
    // tab's sections.
    EXPECT_EQ(home->seen, (std::vector<std::string>{"sections 0 loading", "tabs later", "tabs 2 selected 0",
                                                    "sections 0 loading", "sections 2"}));
    EXPECT_EQ(presenter->state().competitionId, 7);
    EXPECT_EQ(presenter->state().cursor.nextPage(), 2);
}

TEST(HomePresenter, WhatEachSectionsAnswerLeaves) {
    using Kind = ApiFailure::Kind;
    struct Case {
        std::string name;
        ApiOutcome<HomeTalentDescriptionEntity> answer;
        std::size_t sections;
        bool empty;
        std::vector<std::string> toasts;
    };
    // Two kinds of failure are kept apart. A 404 in the body or an unreadable body leaves a blank
    // list with no toast and no empty view, while a lost connection or a refusal shows both.
    const std::vector<Case> cases = {
        {"a page of sections", sectionsPage(200, 2, 1), 2, false, {}},
        {"an empty page", sectionsPage(200, 0, 0), 0, true, {}},
        {"a 404 status", sectionsPage(404, 2, 1), 0, false, {}},
        {"a body that does not read", ApiFailure{Kind::decode, "Internal Error", 0}, 0, false, {}},
        {"a reset connection", ApiFailure{Kind::network, "offline", 0}, 0, true, {"toast offline"}},
        {"a refusal", ApiFailure{Kind::status, "Closed", 5}, 0, true, {"toast Closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HomeUnderTest fixture;
        auto& p = *fixture.presenter;
        p.viewLoaded();
        p.homeAnswered(tabs({7}));
        p.applyCompetitions();
        p.homeCompetitionAnswered(p.state().tabGeneration, c.answer);
        EXPECT_EQ(p.state().sections.size(), c.sections);
        EXPECT_EQ(p.state().showsEmpty, c.empty);
        EXPECT_FALSE(p.state().isLoading);
        EXPECT_FALSE(p.state().cursor.inFlight());
        std::vector<std::string> toasts;
        // rfind from position 0 can match only at the very start, so this picks the texts that
        // begin with "toast".
        for (const auto& seen : fixture.home->seen)
            if (seen.rfind("toast", 0) == 0)
                toasts.push_back(seen);
        EXPECT_EQ(toasts, c.toasts);
        // A page that adds nothing is asked for again.
        EXPECT_EQ(p.state().cursor.nextPage(), c.sections > 0 ? 2 : 1);
    }
}

TEST_F(HomePresenterTest, LaterPagesComeOneAtATimeUpToTheLast) {
    open(2, 2);
    // One short of the presenter's own limit, so the check still holds if the limit is changed.
    presenter->pulledPastEnd(HomeTalentPresenter::kLoadMorePull - 1); // not far enough
    presenter->pulledPastEnd(40);
    EXPECT_TRUE(presenter->state().isLoadingMore);
    presenter->pulledPastEnd(40); // one page in flight at a time
    presenter->homeCompetitionAnswered(presenter->state().tabGeneration, sectionsPage(200, 2, 2));
    presenter->pulledPastEnd(40); // the last page has come
    // Four pulls have led to a single request, the one for page 2.
    EXPECT_EQ(requests->asked,
              (std::vector<std::string>{"home 1/0", "sections 7 1/100", "sections 7 2/100"}));
    // 2 + 2: the later page is added behind the first and does not replace it.
    EXPECT_EQ(presenter->state().sections.size(), 4u);
    EXPECT_FALSE(presenter->state().isLoadingMore);
}

TEST_F(HomePresenterTest, ATabStartsOverAndARefreshWithoutItFallsBackToTheFirst) {
    open();
    presenter->tabSelected(1);
    EXPECT_EQ(requests->asked.back(), "sections 8 1/100");
    // The old tab's sections go as soon as the new tab is chosen, before its answer comes.
    EXPECT_TRUE(presenter->state().sections.empty());
    EXPECT_TRUE(presenter->state().isLoading);
    presenter->homeCompetitionAnswered(presenter->state().tabGeneration, sectionsPage(200, 1, 1));

    presenter->refreshPulled();
    // A refresh asks for the tabs with length 10, where opening asks with 0.
    EXPECT_EQ(requests->asked.back(), "home 1/10");
    EXPECT_TRUE(presenter->state().isRefreshing);
    EXPECT_TRUE(presenter->state().sections.empty());
    // Tab 8, selected at index 1, is missing from the new list. Keeping that index would point
    // past the end, so the selection returns to 0 and tab 7 is asked for.
    presenter->homeAnswered(tabs({7}));
    presenter->applyCompetitions();
    EXPECT_EQ(presenter->state().selectedTab, 0);
    EXPECT_EQ(requests->asked.back(), "sections 7 1/100");
    presenter->homeCompetitionAnswered(presenter->state().tabGeneration, sectionsPage(200, 1, 1));
    EXPECT_FALSE(presenter->state().isRefreshing);
}

// The first tab's sections are on their way when the second tab is tapped: their late answer is
// dropped, not appended to the second tab's sections, and the second tab's own answer fills it.
TEST_F(HomePresenterTest, AnAnswerForTheTabJustLeftIsDropped) {
    presenter->viewLoaded();
    presenter->homeAnswered(tabs({7, 8}));
    presenter->applyCompetitions();
    // Read before the tab changes: choosing a tab moves the presenter to another generation, and
    // this earlier value marks an answer as belonging to tab 7.
    const auto firstTab = presenter->state().tabGeneration;
    presenter->tabSelected(1);
    ASSERT_EQ(requests->asked.back(), "sections 8 1/100");
    // Counted after the switch has drawn its loading picture, so that anything more comes from the
    // late answer.
    const auto drawn = home->seen.size();

    presenter->homeCompetitionAnswered(firstTab, sectionsPage(200, 3, 2));
    EXPECT_TRUE(presenter->state().sections.empty());
    EXPECT_TRUE(presenter->state().isLoading) << "the second tab's page is still awaited";
    // Were the late answer to end the request, a pull could send another one while tab 8's page is
    // still on its way.
    EXPECT_TRUE(presenter->state().cursor.inFlight());
    EXPECT_EQ(home->seen.size(), drawn) << "nothing drawn";
    presenter->homeCompetitionAnswered(firstTab, ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_FALSE(presenter->state().showsEmpty) << "nor a failure of the tab left";

    presenter->homeCompetitionAnswered(presenter->state().tabGeneration, sectionsPage(200, 1, 1));
    EXPECT_EQ(presenter->state().sections.size(), 1u);
    EXPECT_FALSE(presenter->state().isLoading);
}

TEST_F(HomePresenterTest, AnswersAfterTheHomeLeftAreKeptAndDrawNothing) {
    presenter->viewLoaded();
    // The presenter outlives its view here; its state must go on being filled without a call to
    // the destroyed home.
    home.reset();
    presenter->homeAnswered(tabs({7}));
    presenter->applyCompetitions();
    presenter->homeCompetitionAnswered(presenter->state().tabGeneration, sectionsPage(200, 2, 1));
    presenter->homeCompetitionAnswered(presenter->state().tabGeneration,
                                       ApiFailure{ApiFailure::Kind::network, "offline", 0});
    // The failure that came after the page has not removed its two sections.
    EXPECT_EQ(presenter->state().sections.size(), 2u);
    presenter->videoTapped(0, 0); // no router, no videos: nothing opens, nothing breaks
    // Only two sections are there, so index 5 lies past the end and must be ignored, not read.
    presenter->sectionTapped(5);
}

} // namespace
} // namespace orvo
