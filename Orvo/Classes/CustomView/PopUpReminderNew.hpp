#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <functional>
#include <memory>
#include <string>

namespace orvo {

// A full-screen reminder card: a title, a description, a red button and, when enabled, a close
// button. Both buttons remove the reminder; the red one runs btnRedAlreadyTapped first.
class PopUpReminderNew : public platform::UIView {
public:
    explicit PopUpReminderNew(const platform::CGRect& frame);
    explicit PopUpReminderNew(const platform::NSCoder& coder);

    // Makes a reminder over the main screen, lets `configure` set its properties, lays it out
    // and adds it to the key window (nothing is shown without one).
    static std::shared_ptr<PopUpReminderNew> show(const std::function<void(PopUpReminderNew&)>& configure);

    // Fills the labels and buttons from the properties and sizes the card.
    void setupView();
    void btnRedTapped();
    void btnCloseTapped();

    std::function<void()> btnRedAlreadyTapped;
    std::string title;
    std::string desc;
    std::string titleRedBtn;
    std::string titleCloseBtn = "Close";
    bool isCloseBtnEnable = false;

    platform::WeakRef<platform::UIView> viewBg;
    platform::WeakRef<platform::UILabel> lblTitle;
    platform::WeakRef<platform::UILabel> lblDesc;
    platform::WeakRef<platform::UIButton> btnRed;
    platform::WeakRef<platform::UIButton> btnClose;
    std::weak_ptr<platform::NSLayoutConstraint> constHeightBgView;

private:
    void loadContent();
};

} // namespace orvo
