#include "Classes/UI/Home/Lineup/NewsPopularInteractor.hpp"

#include <iostream>

namespace orvo {

void NewsPopularInteractor::postTagCount(std::string tag) {
    std::weak_ptr<Output> weakOutput = output;
    provider.request(ApiConstant::countTag{std::move(tag)}, [weakOutput](const kits::http::Result& result) {
        if (const auto* error = result.error()) {
            if (auto out = weakOutput.lock()) {
                out->lineupPageFailed(error->localizedDescription);
            }
            return;
        }
        std::cout << "post tagar sukses" << result.response()->statusCode << '\n';
    });
}

} // namespace orvo
