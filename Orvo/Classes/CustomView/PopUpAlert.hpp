#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <string>

namespace orvo {

// A view of one message with a close button, laid over a whole container; closing removes it.
class PopUpAlert : public platform::UIView {
public:
    PopUpAlert(const std::string& message, const platform::CGRect& frame);

    void onClose();

    std::shared_ptr<platform::UIView> alertView;
    std::shared_ptr<platform::UILabel> alertMessage;
    std::shared_ptr<platform::UIButton> alertAction;
};

} // namespace orvo
