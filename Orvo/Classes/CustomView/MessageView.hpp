#pragma once

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

// The content view of the app's centred message pop-ups: a title and a body. Subclasses add
// their own controls in their interface files.
class MessageView : public platform::UIView {
public:
    using platform::UIView::UIView;

    // Sets the title and body texts (none hides that label).
    void configureContent(std::optional<std::string> title, std::optional<std::string> body);

    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UILabel> bodyLabel;
};

} // namespace orvo
