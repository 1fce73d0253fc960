#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The system share sheet for some text items. A person's choice is `simulateShare` (an activity
// type such as "com.apple.UIKit.activity.Mail") or `simulateCancel`; either closes the sheet and
// then tells the completion handler.
class UIActivityViewController : public UIViewController {
public:
    using Completion = std::function<void(const std::optional<std::string>& activityType, bool completed)>;

    explicit UIActivityViewController(std::vector<std::string> activityItems);

    const std::vector<std::string>& activityItems() const { return items_; }
    void setCompletionWithItemsHandler(Completion completion) { completion_ = std::move(completion); }
    // Share targets the sheet does not offer, by activity type.
    const std::vector<std::string>& excludedActivityTypes() const { return excluded_; }
    void setExcludedActivityTypes(std::vector<std::string> types) { excluded_ = std::move(types); }

    void simulateShare(const std::string& activityType);
    void simulateCancel();

    void loadView() override;

private:
    void finish(std::optional<std::string> activityType, bool completed);

    std::vector<std::string> items_;
    std::vector<std::string> excluded_;
    Completion completion_;
};

} // namespace platform
