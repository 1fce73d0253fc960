#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvo {

// The rows of a list that loads ten at a time, and when it may ask for the next page.
template <class Item> struct ListPaging {
    static constexpr std::size_t kPageLength = 10;
    // How close to the end (points) a scroll must come to ask for more.
    static constexpr double kTriggerDistance = 10;

    std::optional<std::vector<Item>> rows;
    std::int64_t currentPage = 1;     // the page the next request asks for
    bool isMoreDataAvailable = false; // scrolling may ask for the next page
    bool isRequesting = false;        // a request of the screen is running
    bool isDone = false;              // the service said there is nothing more

    // A page answered with status 0: page 1 replaces the rows, a later page adds to them (a later
    // page without a list keeps them). More than 9 rows in all move on to the next page.
    void takePage(const std::optional<std::vector<Item>>& data) {
        if (currentPage == 1) {
            rows = data;
        } else if (rows && data) {
            rows->insert(rows->end(), data->begin(), data->end());
        }
        advance();
    }

    // A whole list that replaces the rows (a reload): paging continues after the rows it brought.
    void takeWhole(const std::optional<std::vector<Item>>& data) {
        rows = data;
        const std::size_t count = rows ? rows->size() : 0;
        currentPage = static_cast<std::int64_t>(count / kPageLength) + 1;
        isMoreDataAvailable = count >= kPageLength;
        isDone = false;
    }

    // Back to the first page (a new sort order, a cleared list); the rows stay until page 1 arrives.
    void restart() {
        currentPage = 1;
        isDone = false;
    }

    // The list is gone: nothing shown, paging from the start.
    void clear() {
        rows.reset();
        currentPage = 1;
        isMoreDataAvailable = false;
        isDone = false;
    }

    // A scroll has left `remaining` points to the end: whether to ask for page `currentPage` now.
    // After the service said it is done, the next check stops paging for good.
    bool shouldLoadMore(double remaining) {
        if (isRequesting || !isMoreDataAvailable || !(remaining < kTriggerDistance)) {
            return false;
        }
        if (isDone) {
            isMoreDataAvailable = false;
            return false;
        }
        return true;
    }

    std::size_t count() const { return rows ? rows->size() : 0; }
    // The row at `index`, or nullptr outside the rows.
    const Item* at(std::size_t index) const {
        return rows && index < rows->size() ? &(*rows)[index] : nullptr;
    }

private:
    void advance() {
        if (count() > 9) {
            isMoreDataAvailable = true;
            ++currentPage;
        } else {
            isMoreDataAvailable = false;
        }
    }
};

} // namespace orvo
