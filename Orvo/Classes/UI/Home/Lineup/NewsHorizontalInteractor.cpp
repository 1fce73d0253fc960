#include "Classes/UI/Home/Lineup/NewsHorizontalInteractor.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include <iostream>

namespace orvo {

std::string newsVisitorId() {
    if (const auto profile = ProfileStore::read()) {
        return std::to_string(profile->data ? profile->data->id : 0);
    }
    return deviceIdentifier();
}

void NewsHorizontalInteractor::postNewsCount(std::string visitorId, std::int64_t newsId) {
    std::weak_ptr<Output> weakOutput = output;
    provider.request(ApiConstant::countNews{std::move(visitorId), newsId},
                     [weakOutput](const kits::http::Result& result) {
                         if (const auto* error = result.error()) {
                             if (auto out = weakOutput.lock()) {
                                 out->lineupPageFailed(error->localizedDescription);
                             }
                             return;
                         }
                         std::cout << "post news success: " << result.response()->statusCode << '\n';
                     });
}

} // namespace orvo
