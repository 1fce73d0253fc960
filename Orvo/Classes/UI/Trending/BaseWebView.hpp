#pragma once

#include "ScreenKit/Base/BaseView.hpp"

#include <string>

namespace orvo {

// The news pages' side of the news-token request.
class BaseWebView : public BaseView {
public:
    // The service answered with a news token (empty when its answer had none).
    virtual void didReceiveNewsToken(const std::string& newsToken) = 0;
};

} // namespace orvo
