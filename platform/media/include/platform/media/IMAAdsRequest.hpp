#pragma once

#include "platform/media/IMAAVPlayerContentPlayhead.hpp"
#include "platform/media/IMAAdDisplayContainer.hpp"

#include <any>
#include <memory>
#include <string>

namespace platform {

// An ad request: the ad tag address, where to show the ads and the content's playhead.
struct IMAAdsRequest {
    std::string adTagUrl;
    std::shared_ptr<IMAAdDisplayContainer> adDisplayContainer;
    std::shared_ptr<IMAAVPlayerContentPlayhead> contentPlayhead;
    std::any userContext;
};

} // namespace platform
