// The upload category sheet's presenter over a fake sheet and a fake interactor: the categories,
// the tapped row's join and the upload road; no network and no window.
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using Kind = CompetitionJoin::Step::Kind;

// Keeps one entry per draw, so the length of a list tells how often the presenter drew and the
// entries tell what it drew.
class FakeCategorySheet : public CategoryTalentViewProtocol {
public:
    void drawCategories(const CategoryTalentState& state) override { rows.push_back(state.rows().size()); }
    void drawJoinStep(const CompetitionJoin::Step& step) override { steps.push_back(step); }

    std::vector<std::size_t> rows;
    std::vector<CompetitionJoin::Step> steps;
};

// Requests are kept as text in the order sent and never answered; a test plays the answer by
// calling the presenter itself.
class FakeCategoryInteractor : public CategoryTalentInteractorInputProtocol {
public:
    void getCategoryList() override { sent.push_back("categories"); }
    void joinCompetition(std::int64_t id) override { sent.push_back("join " + std::to_string(id)); }
    void postUploadData(std::int64_t id, const std::string& title) override {
        sent.push_back("post " + std::to_string(id) + " " + title);
    }

    std::vector<std::string> sent;
};

// The ids 7 and 9 differ from the row indexes 0 and 1, so a presenter that sent the row instead of
// the competition would be caught.
CategoryTalentEntity twoCategories() {
    CategoryTalentEntity answer;
    // The list is optional: this creates it with two default entries, which the next lines fill
    // in.
    answer.data.emplace(2);
    (*answer.data)[0].competitionID = 7;
    (*answer.data)[1].competitionID = 9;
    return answer;
}

class CategoryTalentPresenterTest : public ::testing::Test {
protected:
    // The presenter gets a plain pointer to the sheet, which the test alone owns and can destroy,
    // while the interactor is shared with it.
    void SetUp() override {
        presenter->view = sheet.get();
        presenter->interactor = interactor;
    }

    std::unique_ptr<FakeCategorySheet> sheet = std::make_unique<FakeCategorySheet>();
    std::shared_ptr<FakeCategoryInteractor> interactor = std::make_shared<FakeCategoryInteractor>();
    std::shared_ptr<CategoryTalentPresenter> presenter = std::make_shared<CategoryTalentPresenter>();
};

TEST_F(CategoryTalentPresenterTest, ATappedRowJoinsItsCompetitionAndTheUploadGoesThere) {
    presenter->loadCategories();
    presenter->rowTapped(0);
    EXPECT_EQ(interactor->sent, std::vector<std::string>{"categories"}) << "no rows yet";
    presenter->categoriesAnswered(twoCategories());
    EXPECT_EQ(sheet->rows, std::vector<std::size_t>{2});
    presenter->rowTapped(1);
    // Two rows exist, so index 2 is out of range and must send nothing; the last request stays the
    // join for row 1.
    presenter->rowTapped(2);
    EXPECT_EQ(interactor->sent.back(), "join 9");

    JoinCompetitionModel accepted;
    accepted.status.emplace();
    accepted.status->code = 200;
    presenter->joinAnswered(9, accepted);
    // The caller passes no competition here: the 9 in the request comes from the join accepted
    // just before. Confirming sends the request without drawing a further step, hence the single
    // step below.
    presenter->uploadConfirmed(*platform::URL::parse("file:///tmp/clip.mov"), "My dance");
    EXPECT_EQ(interactor->sent.back(), "post 9 My dance");
    ASSERT_EQ(sheet->steps.size(), 1u);
    EXPECT_EQ(sheet->steps[0].kind, Kind::openUpload);
}

TEST_F(CategoryTalentPresenterTest, AFailedListShowsItsTextUnlessItDidNotDecodeAndKeepsTheRowsShown) {
    // An answer that could not be decoded stays silent, while a network failure passes its own
    // text to the sheet as a failed step.
    presenter->categoriesAnswered(ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0});
    EXPECT_TRUE(sheet->steps.empty());
    presenter->categoriesAnswered(ApiFailure{ApiFailure::Kind::network, "offline", 0});
    ASSERT_EQ(sheet->steps.size(), 1u);
    EXPECT_EQ(sheet->steps[0].kind, Kind::failed);
    EXPECT_EQ(sheet->steps[0].message, "offline");

    presenter->categoriesAnswered(twoCategories());
    // A failure after a good list must not empty it, or the rows on screen would no longer match
    // the state that taps are looked up in.
    presenter->categoriesAnswered(ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_EQ(presenter->state().rows().size(), 2u);
}

TEST_F(CategoryTalentPresenterTest, AnswersAfterTheSheetLeftDrawNothing) {
    // With the sheet destroyed, any draw would touch a dead object. The presenter still takes the
    // list into its state, so the rows count reaches 2 without a view.
    sheet.reset();
    presenter->categoriesAnswered(twoCategories());
    presenter->categoriesAnswered(ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_EQ(presenter->state().rows().size(), 2u);
}

} // namespace
} // namespace orvo
