#include "Classes/UI/Story/Model/IGStories.hpp"

#include "kits/json/Decode.hpp"
#include "kits/json/Encode.hpp"

namespace orvo {

kits::json::Result<std::shared_ptr<IGStories>> IGStories::deepCopy() const {
    auto copy = kits::json::decode<IGStories>(kits::json::encode(*this));
    if (!copy) {
        return copy.error();
    }
    return std::make_shared<IGStories>(std::move(copy.value()));
}

} // namespace orvo
