/*
 * Encodes a picked picture as JPEG for upload; a null picture gives no data.
 */
#include "Classes/CustomView/ProfilePhotoPick.hpp"

#include "platform/device/ImageRepresentation.hpp"

namespace orvo {

std::optional<std::string> ProfilePhotoPick::upload(const platform::UIImagePtr& image) {
    if (!image) {
        return std::nullopt;
    }
    return platform::jpegData(*image, kJpegQuality);
}

} // namespace orvo
