#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void HomeVerticalCollectionCellInteractor::fetchLineupPage(std::int64_t lineupId, std::int64_t page) {
    lineupContents_.output = output;
    // The operation's own page size, sent as such: a variable sent as null would not take the
    // default.
    lineupContents_.fetchPage(lineupId, page, kLineupContentsPageSize);
}

void HomeVerticalCollectionCellInteractor::fetchCustomPage(const std::string& address, std::int64_t page,
                                                           std::int64_t length) {
    provider.request(HomeApi::homepageCustom{address, page, length},
                     deliver<HomePageContentModel>(
                         output, &HomeVerticalCollectionCellInteractorOutputProtocol::customPageAnswered));
}

} // namespace orvo
