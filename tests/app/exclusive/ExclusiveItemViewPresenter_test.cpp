/*
 * Drives the presenter of one tab page directly, handing it rows and answers, and checks its state
 * together with the calls it makes on a recording view. Rows arrive through rowsMade and the
 * answer's status through exclusiveItemAnswered, so paging, the end mark and failures can each be
 * set off without a request. SetUp builds a fresh view, which keeps the presenter, and opens the
 * tab as "Drama"; two tests call it again to start over halfway.
 */
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemViewPresenter.hpp"

#include "RecordingExclusiveView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Ids run upwards from firstId, so madeRows(2, 11) gives 11 and 12, and the last id shows that a
// page was appended.
std::vector<ExclusiveDataModel> madeRows(int count, std::int64_t firstId = 1) {
    std::vector<ExclusiveDataModel> rows(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        rows[static_cast<std::size_t>(k)].id = firstId + k;
    }
    return rows;
}

ExclusiveModel answerWithCode(std::int64_t code, const std::string& message) {
    ExclusiveModel model;
    model.status.code = code;
    model.status.messageClient = message;
    return model;
}

// A tab page's presenter over a recording page: the rows of each page are handed to it as made
// (no network, no window).
class ExclusiveItemViewPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<RecordingExclusiveView>();
        tab = &view->keep<ExclusiveItemViewPresenter>();
        tab->open("Drama");
    }
    ExclusiveItemViewPresenter& presenter() { return *tab; }
    const ExclusiveTabState& state() { return tab->state(); }

    std::unique_ptr<RecordingExclusiveView> view;
    // Points to the presenter the view keeps, so it is valid only while that view lives; SetUp
    // sets it anew with each view.
    ExclusiveItemViewPresenter* tab = nullptr;
};

// Full pages move the next page on; a page that leaves fewer than ten rows in all ends the list.
TEST_F(ExclusiveItemViewPresenterTest, FullPagesAdvanceAndAShortListEnds) {
    presenter().rowsMade(madeRows(10));
    EXPECT_EQ(state().rows.size(), 10u);
    EXPECT_EQ(state().nextPage, 2);
    EXPECT_TRUE(state().wantsMore());
    // The limit of ten counts the whole list: this page brings two rows, but 10 + 2 = 12, so
    // nextPage still moves from 2 to 3.
    presenter().rowsMade(madeRows(2, 11));
    EXPECT_EQ(state().rows.size(), 12u) << "later pages append";
    EXPECT_EQ(state().rows.back().id, 12);
    EXPECT_EQ(state().nextPage, 3);
    EXPECT_EQ(state().page, LoadState<std::size_t>::loaded(2));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"rows 10", "rows 12"}));

    // Starts again with an empty list, where four rows in all are below ten: wantsMore turns false
    // and nextPage stays at 1.
    SetUp();
    presenter().rowsMade(madeRows(4));
    EXPECT_FALSE(state().wantsMore());
    EXPECT_EQ(state().nextPage, 1);
    EXPECT_EQ(state().type, "Drama");
}

TEST_F(ExclusiveItemViewPresenterTest, TheEndMarkStopsTheScrollingFromAskingAgain) {
    presenter().rowsMade(madeRows(10));
    // Code 1 sets done, yet wantsMore stays true until the next scrolledToEnd clears it, which
    // makes no further call on the view.
    presenter().exclusiveItemAnswered(answerWithCode(1, "End"));
    EXPECT_TRUE(state().done);
    EXPECT_FALSE(state().page.isLoading());
    EXPECT_TRUE(state().wantsMore()) << "the next scroll to the end finds the list done";
    presenter().scrolledToEnd();
    EXPECT_FALSE(state().wantsMore());
    EXPECT_EQ(view->calls, (std::vector<std::string>{"rows 10", "lastPage", "finished"}));
}

// A failed page shows its text and may be asked for again; the rows stay.
TEST_F(ExclusiveItemViewPresenterTest, AFailedPageKeepsTheRowsAndMayBeAskedAgain) {
    const struct {
        const char* name;
        ApiOutcome<ExclusiveModel> answer;
        std::string text;
    } cases[] = {
        {"refused", answerWithCode(2, "Category closed"), "Category closed"},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error"}, "Internal Error"},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline"}, "offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new view, because the calls are compared as one exact list.
        SetUp();
        presenter().rowsMade(madeRows(10));
        presenter().exclusiveItemAnswered(c.answer);
        EXPECT_EQ(state().page, LoadState<std::size_t>::failed(c.text));
        EXPECT_EQ(state().rows.size(), 10u);
        EXPECT_TRUE(state().wantsMore());
        EXPECT_EQ(view->calls, (std::vector<std::string>{"rows 10", "failed " + c.text, "finished"}));
    }
}

TEST_F(ExclusiveItemViewPresenterTest, RowsAfterThePageHasGoneAreKeptAndDrawnNowhere) {
    // Held outside the view so that it survives view.reset(); the fixture's own presenter goes
    // with the view and is not used afterwards.
    auto presenterAlone = std::make_shared<ExclusiveItemViewPresenter>(view.get());
    view.reset();
    presenterAlone->rowsMade(madeRows(10));
    presenterAlone->exclusiveItemAnswered(answerWithCode(2, "Category closed"));
    EXPECT_EQ(presenterAlone->state().rows.size(), 10u);
    EXPECT_EQ(presenterAlone->state().page, LoadState<std::size_t>::failed("Category closed"));
}

} // namespace
} // namespace orvo
