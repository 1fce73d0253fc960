#pragma once

#include "Classes/UI/Story/Loader/IGResult.hpp"
#include "kits/http/Provider.hpp"
#include "kits/http/RequestHandle.hpp"
#include "platform/uikit/UIImage.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace orvo {

// Downloads the story viewer's pictures and keeps the transfers under way.
class IGURLSession {
public:
    using Completion = std::function<void(const IGResult<platform::UIImagePtr>&)>;

    static IGURLSession& instance();

    // The address as it is requested and cached: characters outside a URL query are escaped once;
    // an escape already there ("%20") stays as it is.
    static std::string encodedAddress(std::string_view address);

    // Downloads and decodes one picture and caches it under its encoded address. An address that
    // forms no http(s) URL fails at once with invalidImageURL; an answer that is not a picture
    // fails with downloadError; a transfer failure carries its own text.
    void fetchImage(const std::string& address, Completion completion);

    // Transfers started and not finished yet.
    std::size_t dataTasks() const { return tasks_.size(); }

private:
    std::uint64_t lastTask_ = 0;
    std::map<std::uint64_t, kits::http::RequestHandle> tasks_;
};

} // namespace orvo
