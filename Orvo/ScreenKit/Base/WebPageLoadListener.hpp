#pragma once

#include "kits/http/Error.hpp"

namespace orvo {

// Told how each load of a screen's web view ends: the presenter of a page that keeps its load in a
// WebPageState.
class WebPageLoadListener {
public:
    virtual ~WebPageLoadListener() = default;

    virtual void pageFinished() = 0;
    virtual void pageFailed(const kits::http::Error& error) = 0;
};

} // namespace orvo
