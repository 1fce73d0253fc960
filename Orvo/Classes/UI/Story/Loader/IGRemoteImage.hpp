#pragma once

#include "Classes/UI/Story/Loader/IGResult.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <functional>
#include <string>

namespace orvo {

using IGImageCompletion = std::function<void(const IGResult<platform::UIImagePtr>&)>;
using IGLoadCompletion = std::function<void(const IGResult<bool>&)>;

// Shows the placeholder and the view's loading indicator, then the picture from the story cache
// or a download. The picture is set on the next main-queue turn; a cache hit completes at once.
// An answer for an address the view no longer shows, or for a view that is gone, is dropped.
void setRemoteImage(platform::UIImageView& view, const std::string& address, platform::UIImagePtr placeholder,
                    IGImageCompletion completion = {});

// The story viewer's form: no placeholder, the indicator on, rounded (half the height, white
// indicator) or square (white large indicator); success reports true.
void loadRemoteImage(platform::UIImageView& view, const std::string& address, bool rounded,
                     IGLoadCompletion completion = {});

} // namespace orvo
