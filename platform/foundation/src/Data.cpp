#include "platform/foundation/Data.hpp"

#include <boost/beast/core/detail/base64.hpp>

namespace platform {

namespace base64 = boost::beast::detail::base64;

Data dataFromString(std::string_view text) {
    return Data(text.begin(), text.end());
}

std::string stringFromData(const Data& data) {
    return std::string(data.begin(), data.end());
}

std::string base64Encoded(const Data& data) {
    std::string text(base64::encoded_size(data.size()), '\0');
    text.resize(base64::encode(text.data(), data.data(), data.size()));
    return text;
}

std::optional<Data> dataFromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    Data data(base64::decoded_size(text.size()));
    auto [written, read] = base64::decode(data.data(), text.data(), text.size());
    // The decoder stops at the first character outside the alphabet: everything before the padding
    // must have been read.
    if (read != text.size() - padding) {
        return std::nullopt;
    }
    data.resize(written);
    return data;
}

} // namespace platform
