/*
 * Picks the visitor id a news count is sent under and posts the count through the shared postCount
 * helper, handing it the row's output.
 */
#include "Classes/UI/Home/Lineup/NewsHorizontalInteractor.hpp"

#include "Classes/UI/Home/Lineup/CountPost.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include <utility>

namespace orvo {

std::string newsVisitorId() {
    if (const auto profile = ProfileStore::read()) {
        // A stored profile without data gives "0"; the device identifier is used only when no
        // profile is stored.
        return std::to_string(profile->data ? profile->data->id : 0);
    }
    return deviceIdentifier();
}

void NewsHorizontalInteractor::postNewsCount(std::string visitorId, std::int64_t newsId) {
    postCount(provider, ApiConstant::countNews{std::move(visitorId), newsId}, output, "post news success: ");
}

} // namespace orvo
