#pragma once

#include "Classes/CustomView/MessageView.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"

#include <functional>
#include <memory>

namespace orvo {

// The centred message pop-up: title, body, an OK and a Cancel button. The buttons only run their
// actions; whoever shows the pop-up hides it from them.
class OrvoPlusPopupView : public MessageView {
public:
    using MessageView::MessageView;

    // A pop-up from its interface file.
    static std::shared_ptr<OrvoPlusPopupView> loadFromNib();

    void awakeFromNib() override;
    void setupButtons();
    void okButtonDidClicked();
    void cancelButtonDidClicked();

    platform::WeakRef<platform::UIButton> okButton;
    platform::WeakRef<platform::UIButton> cancelButton;
    std::weak_ptr<platform::NSLayoutConstraint> heightCancelConstraint;
    std::weak_ptr<platform::NSLayoutConstraint> heightOkConstraint;

    std::function<void()> okAction;
    std::function<void()> cancelAction;
};

} // namespace orvo
