// A creator's follower and following list presenter over a fake page and a fake interactor: what it
// asks for, how it judges the answers, and the filter; no network and no window.
#include "Classes/UGC/TalentFollowers/TalentUserFollowPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Keeps a copy of each drawn state in order, so a test can still look at the loading state after
// the answer has been drawn over it.
class FakeFollowPage : public TalentUserFollowViewProtocol {
public:
    void drawFollowList(const TalentUserFollowState& state) override { drawn.push_back(state); }
    std::vector<TalentUserFollowState> drawn;
};

// Writes down what was asked for and never answers. A test plays the service by calling
// followListAnswered() itself, which lets it look at the presenter between the request and the
// answer.
class FakeFollowInteractor : public TalentUserFollowInteractorInputProtocol {
public:
    void getFollowers(std::int64_t userID, std::int64_t page, std::int64_t length) override {
        sent.push_back("followers " + std::to_string(userID) + " " + std::to_string(page) + " " +
                       std::to_string(length));
    }
    void getFollowings(std::int64_t userID, std::int64_t page, std::int64_t length) override {
        sent.push_back("followings " + std::to_string(userID) + " " + std::to_string(page) + " " +
                       std::to_string(length));
    }
    std::vector<std::string> sent;
};

// Without a code the answer has no status block at all, which is different from a block with a bad
// code. data is present even for an empty list of names, so "no rows" is never mistaken for a
// missing list.
UserSearchTalentNewEntity followAnswerOf(std::optional<std::int64_t> code, std::vector<std::string> names) {
    UserSearchTalentNewEntity answer;
    if (code) {
        answer.status.emplace();
        answer.status->code = *code;
    }
    answer.data.emplace();
    for (auto& name : names) {
        UserSearchTalentNewEntityModel row;
        row.displayName = std::move(name);
        answer.data->push_back(std::move(row));
    }
    return answer;
}

// A row without a name becomes an empty string and is not skipped, so the length still equals the
// number of rows.
std::vector<std::string> rowNames(const TalentUserFollowState::Rows& rows) {
    std::vector<std::string> found;
    for (const auto& row : rows)
        found.push_back(row.displayName.value_or(""));
    return found;
}

class TalentUserFollowPresenterTest : public ::testing::Test {
protected:
    // Makes a new presenter on the same page and interactor, so what they recorded before a second
    // build() is still there. The fixture owns the page and the presenter only points to it, which
    // lets a test destroy the page first. open() comes last, once view and interactor are set.
    void build(std::optional<std::int64_t> user, std::optional<bool> followers) {
        presenter = std::make_shared<TalentUserFollowPresenter>();
        presenter->view = page.get();
        presenter->interactor = interactor;
        presenter->open({user, followers});
    }

    std::unique_ptr<FakeFollowPage> page = std::make_unique<FakeFollowPage>();
    std::shared_ptr<FakeFollowInteractor> interactor = std::make_shared<FakeFollowInteractor>();
    std::shared_ptr<TalentUserFollowPresenter> presenter;
};

TEST_F(TalentUserFollowPresenterTest, TheWholeListComesInOneRequestAndTheLoadingEndsWithIt) {
    build(42, false);
    presenter->loadFollowList();
    // Page 0 with length 0 is how the whole list is asked for, and false picks followings.
    EXPECT_EQ(interactor->sent, std::vector<std::string>{"followings 42 0 0"});
    ASSERT_EQ(page->drawn.size(), 1u);
    EXPECT_TRUE(page->drawn[0].isLoading);
    presenter->followListAnswered(false, followAnswerOf(200, {"Sekar Ayu", "Raka Putra"}));
    EXPECT_FALSE(page->drawn.back().isLoading);
    EXPECT_EQ(rowNames(page->drawn.back().shownRows()),
              (std::vector<std::string>{"Sekar Ayu", "Raka Putra"}));
}

TEST_F(TalentUserFollowPresenterTest, WithoutAUserOrAKindNothingIsAsked) {
    build(std::nullopt, true);
    presenter->loadFollowList();
    build(42, std::nullopt);
    presenter->loadFollowList();
    // Both tries share one interactor, so the empty record covers the missing user as well as the
    // missing kind. The last draw belongs to the second try.
    EXPECT_TRUE(interactor->sent.empty());
    EXPECT_FALSE(page->drawn.back().isLoading);
}

TEST_F(TalentUserFollowPresenterTest, HowEachListJudgesItsAnswer) {
    struct Case {
        std::string name;
        bool followers;
        ApiOutcome<UserSearchTalentNewEntity> outcome;
        std::vector<std::string> rows;
        std::optional<std::string> emptyView;
    };
    // An empty or refused followers list shows the kNoFollowers text, while followings stay blank
    // in both cases. A refusal also drops the rows that came with it: "Bayu" arrives with code
    // 500, or with no status, and is not shown. A decoding failure shows its own message, even for
    // followings.
    const std::vector<Case> cases = {
        {"followers with rows", true, followAnswerOf(200, {"Bayu"}), {"Bayu"}, std::nullopt},
        {"followers without rows",
         true,
         followAnswerOf(200, {}),
         {},
         TalentUserFollowPresenter::kNoFollowers},
        {"followers refused",
         true,
         followAnswerOf(500, {"Bayu"}),
         {},
         TalentUserFollowPresenter::kNoFollowers},
        {"followings without rows", false, followAnswerOf(200, {}), {}, std::nullopt},
        {"followings refused", false, followAnswerOf(std::nullopt, {"Bayu"}), {}, std::nullopt},
        {"undecodable",
         false,
         ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0},
         {},
         "Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build(42, c.followers);
        presenter->followListAnswered(c.followers, c.outcome);
        const auto& state = presenter->state();
        EXPECT_EQ(rowNames(state.shownRows()), c.rows);
        EXPECT_EQ(state.list.failure() ? std::optional<std::string>(*state.list.failure()) : std::nullopt,
                  c.emptyView);
    }
}

TEST_F(TalentUserFollowPresenterTest, AFailureKeepsTheRowsAndTheFilterMatchesNamesInAnyCase) {
    build(42, true);
    presenter->followListAnswered(true, followAnswerOf(200, {"Raka Putra", "Putri Lestari", "Bayu"}));
    // A network failure after a good answer must not empty the list: the three rows from the first
    // answer stay.
    presenter->followListAnswered(true, ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_EQ(presenter->state().rows().size(), 3u);
    // "PUT" is found in Putra and in Putri whatever the case, and Bayu drops out.
    presenter->filterChanged("PUT");
    EXPECT_EQ(rowNames(page->drawn.back().shownRows()),
              (std::vector<std::string>{"Raka Putra", "Putri Lestari"}));
    // The filter hides rows without removing them, so clearing it brings back all three.
    presenter->filterChanged("");
    EXPECT_EQ(page->drawn.back().shownRows().size(), 3u);
}

TEST_F(TalentUserFollowPresenterTest, AnAnswerAfterThePageLeftDrawsNothing) {
    build(42, true);
    // The page is gone before the answer comes. The presenter must notice that and skip the
    // drawing, yet it still takes in the row.
    page.reset();
    presenter->followListAnswered(true, followAnswerOf(200, {"Bayu"}));
    EXPECT_EQ(presenter->state().rows().size(), 1u);
}

} // namespace
} // namespace orvo
