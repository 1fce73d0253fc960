#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIControl.hpp"

#include <optional>

namespace platform {

// Pull to refresh. A person's pull is `simulatePull`: the control starts refreshing and sends
// value-changed.
class UIRefreshControl : public UIControl {
public:
    UIRefreshControl();

    bool isRefreshing() const { return refreshing_; }
    void beginRefreshing() { refreshing_ = true; }
    void endRefreshing() { refreshing_ = false; }
    const std::optional<NSAttributedString>& attributedTitle() const { return attributedTitle_; }
    void setAttributedTitle(std::optional<NSAttributedString> title) { attributedTitle_ = std::move(title); }

    void simulatePull();

private:
    bool refreshing_ = false;
    std::optional<NSAttributedString> attributedTitle_;
};

} // namespace platform
