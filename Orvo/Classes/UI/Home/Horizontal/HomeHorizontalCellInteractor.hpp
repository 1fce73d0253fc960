#pragma once

#include "Classes/UI/Home/Horizontal/HomeHorizontalCellProtocols.hpp"

namespace orvo {

// Asks the lineup contents query for a page of a horizontal or vertical lineup (the app's GraphQL
// client, default cache policy, answers on the main queue). A lineup block whose status code is
// present and not 0 counts as a failure.
class HomeHorizontalCellInteractor : public HomeHorizontalCellInteractorInputProtocol {
public:
    // Prints the lineup asked for, then fetchPage.
    void fetchLineupPage(std::int64_t lineupId, std::int64_t page, std::int64_t pageSize) override;
    void fetchPage(std::int64_t lineupId, std::int64_t page, std::int64_t pageSize);
};

// The lineup contents query's own page size (its variable's default).
inline constexpr std::int64_t kLineupContentsPageSize = 5;

} // namespace orvo
