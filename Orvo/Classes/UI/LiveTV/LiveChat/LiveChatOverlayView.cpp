/*
 * Builds the two panels of the live chat that ask the viewer for something first: one to sign in,
 * the other to accept the chat's terms. Both share a centred column of title, text and two
 * buttons, whose views are created on first use by their accessors. Each panel's constructor calls
 * buildOverlay once to add and constrain that column, then fills in texts, colours and label
 * widths. The buttons get no targets here, so whoever owns a panel has to attach them.
 */
#include "Classes/UI/LiveTV/LiveChat/LiveChatOverlayView.hpp"

#include "Extension/ColorController.hpp"
#include "Extension/Extension+HTML.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

namespace {

constexpr double kOverlayButtonHeight = 36;
constexpr double kOverlayButtonWidth = 250;
constexpr double kTncTextWidth = 304;

std::shared_ptr<platform::UILabel> overlayLabel(double size, platform::UIFont::Weight weight) {
    auto label = std::make_shared<platform::UILabel>();
    // The views are placed by constraints alone; left on, the autoresizing mask would add
    // constraints of its own that clash with them.
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setFont(platform::UIFont::systemFont(size, weight));
    label->setTextColor(platform::UIColor::white());
    label->setTextAlignment(platform::NSTextAlignment::center);
    return label;
}

std::shared_ptr<platform::UIButton> overlayButton() {
    auto button = std::make_shared<platform::UIButton>();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->titleLabel()->setFont(platform::UIFont::systemFont(12, platform::UIFont::Weight::medium));
    return button;
}

// Call it once per view: a second, different width would contradict the first, as both stay
// active.
void fixWidth(platform::UIView& view, double width) {
    view.widthAnchor().constraint(width)->setActive(true);
}

} // namespace

LiveChatOverlayView::LiveChatOverlayView() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(ColorController::hexStringToUIColor("3A3A3A"));
}

// Like the other accessors, makes its view at the first call and returns the same one afterwards,
// so callers may use it in any order.
const std::shared_ptr<platform::UIView>& LiveChatOverlayView::wrapperView() {
    if (!wrapperView_) {
        wrapperView_ = std::make_shared<platform::UIView>();
        wrapperView_->setTranslatesAutoresizingMaskIntoConstraints(false);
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
        // Zero means no limit on lines: the text wraps as far as it needs and pushes the buttons
        // down.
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

// The views must be in the hierarchy before the constraints are activated, since a constraint
// needs a common ancestor for its two sides.
void LiveChatOverlayView::buildOverlay() {
    auto& wrapper = *wrapperView();
    addSubview(wrapperView());
    wrapper.addSubview(titleLabel());
    wrapper.addSubview(descriptionLabel());
    wrapper.addSubview(loginButton());
    wrapper.addSubview(registerButton());
    // The vertical chain from the wrapper's top to its bottom gives it its height: the two labels
    // plus 15 + 25 + 36 + 16 + 36 = 128. Its width comes from the labels pinned to both edges,
    // which is why each panel's constructor has to fix their width.
    platform::NSLayoutConstraint::activate({
        titleLabel()->topAnchor().constraint(wrapper.topAnchor()),
        descriptionLabel()->topAnchor().constraint(titleLabel()->bottomAnchor(), 15),
        loginButton()->topAnchor().constraint(descriptionLabel()->bottomAnchor(), 25),
        registerButton()->topAnchor().constraint(loginButton()->bottomAnchor(), 16),
        registerButton()->bottomAnchor().constraint(wrapper.bottomAnchor()),
        loginButton()->heightAnchor().constraint(kOverlayButtonHeight),
        registerButton()->heightAnchor().constraint(kOverlayButtonHeight),
        wrapper.centerXAnchor().constraint(centerXAnchor()),
        wrapper.centerYAnchor().constraint(centerYAnchor()),
        titleLabel()->leadingAnchor().constraint(wrapper.leadingAnchor()),
        titleLabel()->trailingAnchor().constraint(wrapper.trailingAnchor()),
        descriptionLabel()->leadingAnchor().constraint(wrapper.leadingAnchor()),
        descriptionLabel()->trailingAnchor().constraint(wrapper.trailingAnchor()),
        loginButton()->centerXAnchor().constraint(wrapper.centerXAnchor()),
        registerButton()->centerXAnchor().constraint(wrapper.centerXAnchor()),
    });
    // The buttons are centred with their own width, so in the 304-wide terms panel they leave (304
    // - 250) / 2 = 27 on either side.
    fixWidth(*loginButton(), kOverlayButtonWidth);
    fixWidth(*registerButton(), kOverlayButtonWidth);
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
    // Both labels are pinned to the same wrapper edges, so they must be given the same width.
    fixWidth(*titleLabel(), kOverlayButtonWidth);
    fixWidth(*descriptionLabel(), kOverlayButtonWidth);
}

// The style rule turns all text white, yet the span stays red because an inline style outranks a
// stylesheet rule. Size and font are marked important, so inline styles could not change those.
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
    // If the HTML cannot be converted, the text stays empty while the title and both buttons are
    // still set up.
    if (auto terms = htmlToAttributedString(termsHTML())) {
        descriptionLabel()->setAttributedText(*terms);
    }
    // The shared button slots are reused here: loginButton accepts the terms and registerButton
    // skips them.
    styleFilledButton(*loginButton(), "Understand", "F9262F");
    // Set up by hand instead of through styleFilledButton, so that it remains plain coloured text
    // without a fill.
    registerButton()->setTitle("Skip");
    registerButton()->setTitleColor(ColorController::hexStringToUIColor("05B5F5"));
    fixWidth(*titleLabel(), kTncTextWidth);
    fixWidth(*descriptionLabel(), kTncTextWidth);
}

} // namespace orvo
