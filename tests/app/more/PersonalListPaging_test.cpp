/*
 * Checks the paging rules and the text helpers of the personal lists directly, with no service or
 * screen. Pages are handed to ListPaging as optional lists of integers, where an empty optional
 * stands for an answer without a list. The flags a presenter would change are set by hand between
 * the checks, so the order of the steps within a test matters.
 */
#include "Classes/UI/More/ListPaging.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orvo::testing {
namespace {

using Rows = std::optional<std::vector<int>>;

// `from` keeps the values of different pages apart: rowsOf(10, 100) gives 100 to 109, which shows
// whether rows were replaced or added.
Rows rowsOf(int count, int from = 0) {
    std::vector<int> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(from + i);
    }
    return rows;
}

// Only the first page's size decides whether to go on. With 10 then 2 rows, currentPage goes 1, 2,
// 3 and more stays true despite the short second page. A later page without a list still moves the
// page number on.
TEST(ListPagingTest, PagesOfTenAndNineDecideWhetherToGoOn) {
    const struct {
        const char* name;
        std::vector<Rows> pages;
        std::size_t rows;
        std::int64_t currentPage;
        bool more;
    } cases[] = {
        {"a first page of 10", {rowsOf(10)}, 10, 2, true},
        {"a first page of 9", {rowsOf(9)}, 9, 1, false},
        {"10 then 2 (12 in all)", {rowsOf(10), rowsOf(2, 10)}, 12, 3, true},
        {"a first page without a list", {std::nullopt}, 0, 1, false},
        {"a later page without a list keeps the rows", {rowsOf(10), std::nullopt}, 10, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListPaging<int> paging;
        for (const auto& page : c.pages) {
            paging.takePage(page);
        }
        EXPECT_EQ(paging.count(), c.rows);
        EXPECT_EQ(paging.currentPage, c.currentPage);
        EXPECT_EQ(paging.isMoreDataAvailable, c.more);
    }
}

TEST(ListPagingTest, TheEndStopsPagingAtTheNextCheckAndANewSortStartsAgain) {
    ListPaging<int> paging;
    paging.takePage(rowsOf(10));
    EXPECT_FALSE(paging.shouldLoadMore(10)) << "not yet within 10 points of the end";
    // A request under way blocks another even at distance 0.
    paging.isRequesting = true;
    EXPECT_FALSE(paging.shouldLoadMore(0));
    paging.isRequesting = false;
    EXPECT_TRUE(paging.shouldLoadMore(9.5));

    paging.isDone = true; // the service answered status 1
    // This check has to come before the next line, since it is what turns isMoreDataAvailable off.
    EXPECT_FALSE(paging.shouldLoadMore(0));
    EXPECT_FALSE(paging.isMoreDataAvailable);

    paging.restart(); // a sort choice
    EXPECT_EQ(paging.currentPage, 1);
    EXPECT_FALSE(paging.isDone);
    paging.takePage(rowsOf(10, 100));
    EXPECT_EQ(paging.at(0) != nullptr ? *paging.at(0) : -1, 100) << "page 1 replaces the rows";
    EXPECT_TRUE(paging.shouldLoadMore(0));
    // Index 10 is empty because the new page 1 left 10 rows, not 20.
    EXPECT_EQ(paging.at(10), nullptr);
}

TEST(ListPagingTest, AWholeReloadAndAClearResetPaging) {
    ListPaging<int> paging;
    paging.takePage(rowsOf(10));
    paging.takePage(rowsOf(10, 10));
    paging.isDone = true;
    // A whole list of 13 replaces the 20 rows, lifts isDone and sets paging as after a full first
    // page, so page 2 comes next.
    paging.takeWhole(rowsOf(13));
    EXPECT_EQ(paging.count(), 13u);
    EXPECT_EQ(paging.currentPage, 2);
    EXPECT_TRUE(paging.isMoreDataAvailable);
    EXPECT_FALSE(paging.isDone);
    paging.clear();
    EXPECT_EQ(paging.count(), 0u);
    EXPECT_EQ(paging.currentPage, 1);
    // After a clear, even distance 0 asks for nothing.
    EXPECT_FALSE(paging.shouldLoadMore(0));
}

TEST(PersonalListFormatTest, ProgressPicturesAndLabels) {
    using namespace personallist;
    // The result stays within 0 and 1: 5000 of 1200 gives 1, and -5 of 100 gives 0. A zero
    // duration gives 0 instead of a division.
    const struct {
        std::optional<std::int64_t> last, duration;
        float fraction;
    } fractions[] = {
        {300, 1200, 0.25F}, {1200, 1200, 1.0F}, {600, 2400, 0.25F}, {std::nullopt, std::nullopt, 0.0F},
        {50, 0, 0.0F},      {5000, 1200, 1.0F}, {-5, 100, 0.0F},
    };
    for (const auto& c : fractions) {
        EXPECT_FLOAT_EQ(watchedFraction(c.last, c.duration), c.fraction);
    }
    // The width loses its fraction, 375.9 becoming 375, and a missing prefix or file name is
    // written as "-".
    EXPECT_EQ(pictureAddress("P/", 375.9, "a.jpg"), "P/375a.jpg");
    EXPECT_EQ(pictureAddress("P/", 375, std::nullopt), "P/375-");
    EXPECT_EQ(pictureAddress(std::nullopt, 320, "a.jpg"), "-320a.jpg");
    EXPECT_EQ(displayType("episode"), "Episode");
    EXPECT_EQ(displayType(""), "");
    EXPECT_EQ(seasonLine("Episode", 2, 5), "S2:E5");
    // A kind other than "Episode" gets no season line, even when both numbers are present.
    EXPECT_EQ(seasonLine("Extra", 2, 5), "");
    EXPECT_EQ(decimalOrZero(std::nullopt), "0");
    EXPECT_EQ(decimalOrZero(95), "95");
}

} // namespace
} // namespace orvo::testing
