#include "Classes/CustomView/LiveChat/LiveChatOverlayView.hpp"

#include "Extension/ColorController.hpp"
#include "Extension/Extension+HTML.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

namespace {

constexpr double kOverlayButtonHeight = 36;
constexpr double kOverlayButtonWidth = 250;
constexpr double kTncTextWidth = 304;
constexpr double kOverlayTitleHeight = 20;
constexpr double kLoginDescriptionHeight = 36;
constexpr double kTncDescriptionHeight = 72;

std::shared_ptr<platform::UILabel> overlayLabel(double size, platform::UIFont::Weight weight) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::systemFont(size, weight));
    label->setTextColor(platform::UIColor::white());
    label->setTextAlignment(platform::NSTextAlignment::center);
    return label;
}

std::shared_ptr<platform::UIButton> overlayButton() {
    auto button = std::make_shared<platform::UIButton>();
    button->titleLabel()->setFont(platform::UIFont::systemFont(12, platform::UIFont::Weight::medium));
    return button;
}

} // namespace

LiveChatOverlayView::LiveChatOverlayView() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(palette::surfaceGrey);
}

const std::shared_ptr<platform::UIView>& LiveChatOverlayView::wrapperView() {
    if (!wrapperView_) {
        wrapperView_ = std::make_shared<platform::UIView>();
    }
    return wrapperView_;
}

const std::shared_ptr<platform::UILabel>& LiveChatOverlayView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = overlayLabel(14, platform::UIFont::Weight::medium);
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UILabel>& LiveChatOverlayView::descriptionLabel() {
    if (!descriptionLabel_) {
        descriptionLabel_ = overlayLabel(12, platform::UIFont::Weight::light);
        descriptionLabel_->setNumberOfLines(0);
    }
    return descriptionLabel_;
}

const std::shared_ptr<platform::UIButton>& LiveChatOverlayView::loginButton() {
    if (!loginButton_) {
        loginButton_ = overlayButton();
    }
    return loginButton_;
}

const std::shared_ptr<platform::UIButton>& LiveChatOverlayView::registerButton() {
    if (!registerButton_) {
        registerButton_ = overlayButton();
    }
    return registerButton_;
}

void LiveChatOverlayView::buildOverlay() {
    addSubview(wrapperView());
    wrapperView()->addSubview(titleLabel());
    wrapperView()->addSubview(descriptionLabel());
    wrapperView()->addSubview(loginButton());
    wrapperView()->addSubview(registerButton());
}

void LiveChatOverlayView::fixTextWidth(double width, double descriptionHeight) {
    blockWidth_ = width;
    descriptionHeight_ = descriptionHeight;
    setNeedsLayout();
}

// The block, centred: the title, 15 below it the description, 25 below that the first button and
// 16 below that the second, each button 36 high and 250 wide.
void LiveChatOverlayView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double descriptionTop = kOverlayTitleHeight + 15;
    const double loginTop = descriptionTop + descriptionHeight_ + 25;
    const double registerTop = loginTop + kOverlayButtonHeight + 16;
    const double height = registerTop + kOverlayButtonHeight;
    const auto area = bounds().size;
    wrapperView()->setFrame(
        {(area.width - blockWidth_) / 2, (area.height - height) / 2, blockWidth_, height});
    titleLabel()->setFrame({0, 0, blockWidth_, kOverlayTitleHeight});
    descriptionLabel()->setFrame({0, descriptionTop, blockWidth_, descriptionHeight_});
    const double buttonLeft = (blockWidth_ - kOverlayButtonWidth) / 2;
    loginButton()->setFrame({buttonLeft, loginTop, kOverlayButtonWidth, kOverlayButtonHeight});
    registerButton()->setFrame({buttonLeft, registerTop, kOverlayButtonWidth, kOverlayButtonHeight});
}

void LiveChatOverlayView::styleFilledButton(platform::UIButton& button, const char* title,
                                            const char* hexColour) {
    button.setTitle(title);
    button.setTitleColor(platform::UIColor::white());
    button.setBackgroundColor(ColorController::hexStringToUIColor(hexColour));
    button.layer()->setCornerRadius(7);
}

LiveChatLoginView::LiveChatLoginView() {
    buildOverlay();
    titleLabel()->setText("Please Login");
    descriptionLabel()->setText("Anda harus login terlebih dahulu sebelum menggunakan fitur live chat");
    styleFilledButton(*loginButton(), "Login", "F9262F");
    styleFilledButton(*registerButton(), "Register", "4A4A4A");
    fixTextWidth(kOverlayButtonWidth, kLoginDescriptionHeight);
}

std::string LiveChatTncView::termsHTML() {
    return "<html><head><style type=\"text/css\">text, p, span, html * {color: #FFFFFF; text-align: center; "
           "font-size: 12px !important; font-family: OpenSans-Regular !important; line-height: "
           "1.5;}</style></head>"
           "<body>Selamat menikmati fitur live chat. Aturan tertulis berlaku "
           "<span style=\"color: red; font-style: italic;\">(Terms &amp; Conditions dan Privacy "
           "Policy)</span>"
           ", jika ada pelanggaran atau spam, maka anda akan di block secara otomatis dari pihak Orvo+. "
           "</body></html>";
}

LiveChatTncView::LiveChatTncView() {
    buildOverlay();
    titleLabel()->setText("Reminder");
    if (auto terms = htmlToAttributedString(termsHTML())) {
        descriptionLabel()->setAttributedText(*terms);
    }
    styleFilledButton(*loginButton(), "Understand", "F9262F");
    registerButton()->setTitle("Skip");
    registerButton()->setTitleColor(ColorController::hexStringToUIColor("05B5F5"));
    fixTextWidth(kTncTextWidth, kTncDescriptionHeight);
}

} // namespace orvo
