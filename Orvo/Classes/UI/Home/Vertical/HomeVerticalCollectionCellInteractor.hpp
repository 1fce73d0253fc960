#pragma once

#include "Classes/UI/Home/Horizontal/HomeHorizontalCellInteractor.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellProtocols.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The requests of a vertical lineup: the lineup contents query (as the horizontal lineup asks it,
// with the query's own page size), or a "custom" lineup's address with page and length and the
// stored token. A failed request, an answer that does not decode and a status other than 0 all
// hide the section.
class HomeVerticalCollectionCellInteractor : public HomeVerticalCollectionCellInteractorInputProtocol {
public:
    void fetchLineupPage(std::int64_t lineupId, std::int64_t page) override;
    void fetchCustomPage(const std::string& address, std::int64_t page, std::int64_t length) override;

    NetworkManager<HomeApi> provider;

private:
    HomeHorizontalCellInteractor lineupContents_;
};

} // namespace orvo
