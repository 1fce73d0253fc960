#pragma once

#include "platform/uikit/MessageView.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <memory>

namespace orvo {

// A snackbar: a message view, optionally with an icon `iconSide` points square at the leading
// edge of its content, the message starting after it. Its background may reach under the home
// indicator: the content stays `bottomClearance` points above its bottom.
class SnackbarView : public platform::MessageView {
public:
    void setIcon(std::shared_ptr<platform::UIImageView> icon, double iconSide);
    void setBottomClearance(double points);
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIImageView> icon_;
    double iconSide_ = 0;
    double bottomClearance_ = 0;
};

} // namespace orvo
