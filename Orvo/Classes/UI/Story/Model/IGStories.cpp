#include "Classes/UI/Story/Model/IGStories.hpp"

#include "kits/json/Decode.hpp"
#include "kits/json/Encode.hpp"

namespace orvo {

// Encoded to a JSON value and decoded from it: the same keys and checks as a trip through JSON
// text, without writing and parsing the text.
kits::json::Result<std::shared_ptr<IGStories>> IGStories::deepCopy() const {
    auto copy = kits::json::decodeValue<IGStories>(kits::json::encodeValue(*this));
    if (!copy) {
        return copy.error();
    }
    return std::make_shared<IGStories>(std::move(copy.value()));
}

} // namespace orvo
