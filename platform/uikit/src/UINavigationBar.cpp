/*
 * Shows the top item of a navigation stack as a bar with a back button, item buttons and a title.
 * setItems() stores the items, and rebuild() throws away the old views and creates new ones from
 * them; layoutSubviews() then places the sides first and fits the title into what remains.
 * Defaults come from one shared appearance object. The items are held by plain pointer, so they
 * must stay alive until setItems() replaces them.
 */
#include "platform/uikit/UINavigationBar.hpp"

#include "BarItemButton.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>

namespace platform {
namespace {

const UIColor defaultBarColor = UIColor::rgb255(248, 248, 248);

} // namespace

UINavigationBarAppearance& UINavigationBar::appearance() {
    static UINavigationBarAppearance shared;
    // The reset callback is handed over once, on first use, and puts the shared appearance back to
    // its defaults.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { shared = {}; });
    return shared;
}

UINavigationBar::UINavigationBar() : UIView(CGRect{0, 0, UIScreen::main().bounds().width(), height}) {
    // The appearance is copied here, so later changes to it reach only bars created afterwards.
    const UINavigationBarAppearance& a = appearance();
    // The members are set directly because setBarTintColor() would call rebuild(), which needs the
    // title label created further down.
    barTintColor_ = a.barTintColor;
    if (a.tintColor)
        setTintColor(a.tintColor);
    translucent_ = a.translucent.value_or(true);
    backgroundImages_ = a.backgroundImages;
    shadowImage_ = a.shadowImage;
    titleTextAttributes_ = a.titleTextAttributes;
    setBackgroundColor(barTintColor_.value_or(defaultBarColor));
    titleLabel_ = std::make_shared<UILabel>();
    titleLabel_->setFont(UIFont::boldSystemFont(17));
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    addSubview(titleLabel_);
}

void UINavigationBar::setBarTintColor(std::optional<UIColor> color) {
    barTintColor_ = color;
    // Passing no colour brings back the default bar colour.
    setBackgroundColor(color.value_or(defaultBarColor));
    rebuild();
}

void UINavigationBar::setTranslucent(bool translucent) {
    translucent_ = translucent;
}

UIImagePtr UINavigationBar::backgroundImage(UIBarMetrics metrics) const {
    auto it = backgroundImages_.find(metrics);
    return it == backgroundImages_.end() ? nullptr : it->second;
}

void UINavigationBar::setBackgroundImage(UIImagePtr image, UIBarMetrics metrics) {
    backgroundImages_[metrics] = std::move(image);
}

void UINavigationBar::setTitleTextAttributes(std::optional<TextAttributes> attributes) {
    titleTextAttributes_ = std::move(attributes);
    rebuild();
}

void UINavigationBar::setItems(UINavigationItem* top, UINavigationItem* previous,
                               std::function<void()> onBack) {
    top_ = top;
    previous_ = previous;
    onBack_ = std::move(onBack);
    rebuild();
}

void UINavigationBar::rebuild() {
    // The old views leave the bar before their lists are cleared; otherwise they would remain as
    // subviews with nothing tracking them.
    for (auto& view : leftViews_)
        view->removeFromSuperview();
    for (auto& view : rightViews_)
        view->removeFromSuperview();
    leftViews_.clear();
    rightViews_.clear();
    if (backButton_)
        backButton_->removeFromSuperview();
    backButton_.reset();
    if (titleView_)
        titleView_->removeFromSuperview();
    titleView_.reset();
    // The label stays in the bar for good, so it is emptied here in case no title or a custom
    // title view follows.
    titleLabel_->setText("");
    if (!top_) {
        setNeedsLayout();
        return;
    }
    UIColor tint = tintColor();
    // Left bar items take the place of the back button, and without a previous item there is
    // nothing to go back to.
    if (previous_ && !top_->hidesBackButton() && top_->leftBarButtonItems().empty()) {
        backButton_ = std::make_shared<UIButton>(UIButtonType::system);
        // The title belongs to the previous screen: its back item titled "Inbox" gives "‹ Inbox",
        // and with no such title the word "Back" is used.
        std::string title = "Back";
        if (previous_->backBarButtonItem() && previous_->backBarButtonItem()->title())
            title = *previous_->backBarButtonItem()->title();
        // The back indicator (an arrow) before the title; an empty title leaves the arrow alone.
        backButton_->setTitle(title.empty() ? "‹" : "‹ " + title, normal);
        backButton_->setTitleColor(tint, normal);
        backButton_->setAccessibilityIdentifier("back");
        backButton_->addAction(touchUpInside, [this](UIControl&) {
            if (onBack_) {
                // Going back usually ends in setItems(), which replaces onBack_ while it is being
                // called, so a copy is run instead.
                auto back = onBack_;
                back();
            }
        });
        addSubview(backButton_);
    }
    for (const auto& item : top_->leftBarButtonItems()) {
        auto view = detail::barItemView(item, tint);
        leftViews_.push_back(view);
        addSubview(view);
    }
    for (const auto& item : top_->rightBarButtonItems()) {
        auto view = detail::barItemView(item, tint);
        rightViews_.push_back(view);
        addSubview(view);
    }
    if (top_->titleView()) {
        titleView_ = top_->titleView();
        addSubview(titleView_);
    } else {
        titleLabel_->setText(top_->title().value_or(""));
        UIColor color = barStyleColor();
        // The attributes are applied after the bar style, so their colour overrides black or
        // white.
        if (titleTextAttributes_) {
            if (titleTextAttributes_->font)
                titleLabel_->setFont(*titleTextAttributes_->font);
            if (titleTextAttributes_->foregroundColor)
                color = *titleTextAttributes_->foregroundColor;
        }
        titleLabel_->setTextColor(color);
    }
    setNeedsLayout();
}

UIColor UINavigationBar::barStyleColor() const {
    return barStyle_ == UIBarStyle::black ? UIColor::white() : UIColor::black();
}

void UINavigationBar::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect b = bounds();
    // These mark the edges of the free space, starting with a margin of 8 and moving inwards as
    // views are placed.
    CGFloat left = 8, right = b.width() - 8;
    auto place = [&](UIView& view, bool fromLeft) {
        CGSize size = view.frame().size;
        // A view that has no size yet is asked for one; a view with its own size keeps it, limited
        // to the bar's height.
        if (size.width <= 0 || size.height <= 0)
            size = view.sizeThatFits({0, b.height()});
        size.height = std::min(size.height, b.height());
        CGFloat x = fromLeft ? left : right - size.width;
        view.setFrame({x, (b.height() - size.height) / 2, size.width, size.height});
        if (fromLeft)
            left += size.width + 8;
        else
            right -= size.width + 8;
    };
    if (backButton_) {
        CGSize size = backButton_->intrinsicContentSize();
        backButton_->setFrame({left, 0, size.width + 8, b.height()});
        // The button is 8 wider than its content and a gap of 8 follows: content 50 wide gives a
        // frame from 8 to 66, and left becomes 74.
        left += size.width + 16;
    }
    for (auto& view : leftViews_)
        place(*view, true);
    // The first right item ends up outermost and the following ones move towards the middle.
    for (auto& view : rightViews_)
        place(*view, false);
    UIView& title = titleView_ ? *titleView_ : static_cast<UIView&>(*titleLabel_);
    CGSize size = titleView_ ? titleView_->frame().size : titleLabel_->sizeThatFits({0, 0});
    CGFloat room = std::max<CGFloat>(0, right - left);
    CGFloat width = std::min(size.width, room);
    // The title is centred in the bar unless the sides are in the way. With b 320 wide, left 74
    // and right 312, a width of 100 gives x 110, while a width of 200 would give 60 and is pushed
    // to 74. The inner max keeps the upper limit from falling below the lower one, which
    // std::clamp requires.
    CGFloat x = std::clamp(b.midX() - width / 2, left, std::max(left, right - width));
    // A title without a height takes the full height of the bar.
    CGFloat h = std::min(size.height > 0 ? size.height : b.height(), b.height());
    title.setFrame({x, (b.height() - h) / 2, width, h});
}

} // namespace platform
