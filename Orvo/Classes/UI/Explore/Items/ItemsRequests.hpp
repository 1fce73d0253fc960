#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvo {

// What the item grid asks for. Each answer reaches the grid's presenter on the main queue, after
// the call returns: the explore and photo lists as their presenters report them, the home
// lineup's pages through `ItemsPresenter::homePageAnswered`, the picture heights through `done`.
class ItemsRequests {
public:
    virtual ~ItemsRequests() = default;

    virtual void recommendation(const std::string& order, std::int64_t page, std::int64_t length) = 0;
    virtual void genreCategory(std::int64_t genreId, const std::string& category, const std::string& order,
                               std::int64_t page, std::int64_t length) = 0;
    virtual void photos(std::int64_t programId) = 0;
    virtual void homePage(std::int64_t lineup, std::int64_t page, std::int64_t length) = 0;
    // The keyword searches; `dropSearches` drops the answers of every search asked before it.
    virtual void searchProgram(const std::string& keyword, std::int64_t page, std::int64_t length) = 0;
    virtual void searchPhoto(const std::string& keyword, std::int64_t page, std::int64_t length) = 0;
    virtual void dropSearches() = 0;
    // The tallest picture of each group at `width` (0 for a group none of whose pictures answers).
    virtual void measure(const std::vector<std::vector<std::string>>& groups, double width,
                         std::function<void(std::vector<double>)> done) = 0;
};

} // namespace orvo
