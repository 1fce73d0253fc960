#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace platform {

// A message of the toast and snackbar library: a view with a message label. `layoutMarginAdditions`
// is the space the library leaves around the view where it is shown; the content sits
// `contentInsets` inside the view and the message a further `messageInsets` inside that.
class MessageView : public UIView {
public:
    MessageView();

    UIEdgeInsets layoutMarginAdditions{};
    UIEdgeInsets contentInsets{};
    UIEdgeInsets messageInsets{};
    const std::shared_ptr<UILabel>& messageLabel() const { return messageLabel_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<UILabel> messageLabel_;
};

} // namespace platform
