/*
 * Builds a 50 point section header in code, registers it as a nib and switches it between loading
 * and idle. The indicator stands before the title, and the title's leading edge hangs on the
 * indicator's trailing edge, so changing the indicator's two constants also moves the title. The
 * builder fills the weak references that the loading methods work through.
 */
#include "Classes/CustomView/SeasonSectionView.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <memory>

namespace orvo {

using namespace platform;

namespace {

nibparts::Views seasonHeader(Object*) {
    const CGFloat width = UIScreen::main().bounds().size.width;
    auto header = std::make_shared<SeasonSectionView>(CGRect{0, 0, width, 50});
    auto content = std::make_shared<UIView>(CGRect{0, 0, width, 50});
    // Lets the content follow the header when a list gives it a size other than the screen width
    // by 50.
    content->setAutoresizingMask(UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight);
    header->addSubview(content);
    auto indicator = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::medium);
    indicator->setColor(UIColor::white());
    indicator->setAccessibilityIdentifier("season.indicator");
    auto title = nibparts::button("", UIColor::white(), std::nullopt);
    title->titleLabel()->setFont(UIFont::boldSystemFont(14));
    title->setAccessibilityIdentifier("season.title");
    for (const std::shared_ptr<UIView>& view :
         {std::static_pointer_cast<UIView>(indicator), std::static_pointer_cast<UIView>(title)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    // Idle, both constants are 0 and the title starts at x 16. While loading they are 15 and 20,
    // so the indicator spans 15 to 35 and the title starts at 51.
    auto leading = indicator->leadingAnchor().constraint(content->leadingAnchor(), 0);
    auto indicatorWidth = indicator->widthAnchor().constraint(0);
    NSLayoutConstraint::activate({
        leading,
        indicatorWidth,
        indicator->centerYAnchor().constraint(content->centerYAnchor()),
        title->leadingAnchor().constraint(indicator->trailingAnchor(), 16),
        title->centerYAnchor().constraint(content->centerYAnchor()),
        title->heightAnchor().constraint(32),
    });
    // These references are weak: the views live on through the header's hierarchy, and the two
    // constraints through being active.
    header->contentView = content.get();
    header->titleButton = title.get();
    header->loadingIndicatorView = indicator.get();
    header->loadingLeadingConstraint = leading.get();
    header->loadingWidthConstraint = indicatorWidth.get();
    return {header};
}

} // namespace

void SeasonSectionView::awakeFromNib() {
    UIView::awakeFromNib();
    // Puts a freshly loaded header into the idle state, with no title passed and no space for the
    // indicator.
    stopLoading(std::nullopt);
}

void SeasonSectionView::startLoading(const std::optional<std::string>& title) {
    // Each part is checked on its own, since a header constructed directly from a frame has none
    // of them connected.
    if (auto* button = titleButton.get()) {
        button->setTitle(title);
    }
    if (auto* indicator = loadingIndicatorView.get()) {
        indicator->startAnimating();
    }
    if (auto* leading = loadingLeadingConstraint.get()) {
        leading->setConstant(15);
    }
    if (auto* width = loadingWidthConstraint.get()) {
        width->setConstant(20);
    }
    // Applies the new constants at once instead of waiting for the next layout pass.
    layoutIfNeeded();
}

void SeasonSectionView::stopLoading(const std::optional<std::string>& title) {
    if (auto* button = titleButton.get()) {
        button->setTitle(title);
    }
    if (auto* indicator = loadingIndicatorView.get()) {
        indicator->stopAnimating();
    }
    if (auto* leading = loadingLeadingConstraint.get()) {
        leading->setConstant(0);
    }
    if (auto* width = loadingWidthConstraint.get()) {
        width->setConstant(0);
    }
}

void registerSeasonSectionViewNib() {
    // The check makes repeated calls harmless: the first registration stays.
    if (!UINib::exists("SeasonSectionView")) {
        UINib::registerNib("SeasonSectionView", seasonHeader);
    }
}

} // namespace orvo
