/*
 * Assembles in code the view trees of the error panel, the loading view and the list state cells,
 * and registers each builder under a name for UINib to find. The builders come in two kinds:
 * errorPanel and emptyLoading create content for an existing owner and fill its references, while
 * the rest ignore the owner and create the cell, header or footer itself. Most place their parts
 * through centred, which also adds them to their parent. The parent's ownership is what keeps the
 * parts alive after the builder returns.
 */
#include "Classes/CustomView/StateViewNibs.hpp"

#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/CustomView/ErrorView.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using namespace platform;
using namespace nibparts;

namespace {

// The starting width of every tree here. Texts derive a fixed width from it, 300 - 32 = 268, and
// keep that width when the view around them grows.
constexpr CGFloat panelWidth = 300;

// Centres a view of `size` in `parent`, moved down by `dy`.
template <class V>
std::shared_ptr<V> centred(UIView& parent, std::shared_ptr<V> view, CGSize size, CGFloat dy,
                           const std::string& identifier) {
    view->setAccessibilityIdentifier(identifier);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The view has to join its parent before the constraints are activated, since a constraint
    // between two views needs a common ancestor.
    parent.addSubview(view);
    NSLayoutConstraint::activate({
        view->centerXAnchor().constraint(parent.centerXAnchor()),
        view->centerYAnchor().constraint(parent.centerYAnchor(), dy),
        view->widthAnchor().constraint(size.width),
        view->heightAnchor().constraint(size.height),
    });
    return view;
}

// The offsets are measured from the panel's centre, which lies at 150 for a height of 300. The
// icon thus covers 24 to 96, the title 114 to 138, the description 142 to 186 and the button 204
// to 240. Changing one height or offset means checking its neighbours, because no constraint ties
// the parts to each other.
Views errorPanel(Object* owner) {
    auto content = std::make_shared<UIView>(CGRect{0, 0, panelWidth, 300});
    content->setBackgroundColor(UIColor::clear());
    auto icon = centred(*content, std::make_shared<UIImageView>(), {72, 72}, -90, "error.icon");
    icon->setContentMode(UIViewContentMode::scaleAspectFit);
    auto title = centred(*content, label(UIFont::boldSystemFont(16), UIColor::white(), 0),
                         {panelWidth - 32, 24}, -24, "error.title");
    auto description = centred(*content, label(UIFont::systemFont(13), UIColor::lightGray(), 0),
                               {panelWidth - 32, 44}, 14, "error.description");
    auto tryAgain = centred(*content, button("Try Again", UIColor::white(), std::nullopt), {140, 36}, 72,
                            "error.tryAgain");
    // The references and the button's action are connected only when the owner is an ErrorView;
    // otherwise the panel is returned without them.
    if (auto* view = dynamic_cast<ErrorView*>(owner)) {
        view->contentView = content.get();
        view->titleLabel = title.get();
        view->descriptionLabel = description.get();
        view->iconImageView = icon.get();
        view->tryAgainButton = tryAgain.get();
        tryAgain->addTarget(view, &ErrorView::tryAgainButtonDidClicked, touchUpInside);
    }
    return {content};
}

Views emptyLoading(Object* owner) {
    auto content = std::make_shared<UIView>(CGRect{0, 0, panelWidth, 300});
    auto container = std::make_shared<UIView>();
    container->setAccessibilityIdentifier("emptyLoading.container");
    content->addSubview(container);
    pinEdges(*container, *content);
    auto indicator =
        centred(*container, std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::large),
                {37, 37}, 0, "emptyLoading.indicator");
    auto error = std::make_shared<ErrorView>(NSCoder{{0, 0, panelWidth, 300}});
    error->setAccessibilityIdentifier("emptyLoading.error");
    // The error view starts fully transparent but is already in place and laid out, so showing it
    // takes only a change of alpha. Being added after the indicator, it is drawn above it.
    error->setAlpha(0);
    container->addSubview(error);
    pinEdges(*error, *container);
    if (auto* view = dynamic_cast<EmptyLoadingView*>(owner)) {
        view->containerView = container.get();
        view->loadingIndicatorView = indicator.get();
        view->errorView = error.get();
    }
    return {content};
}

Views emptyErrorCell(Object*) {
    // The cell is the top-level object and holds its own references, so no owner is needed. Around
    // the centre at 120 the icon covers 28 to 92, the title 109 to 131 and the description 136 to
    // 176.
    auto cell = std::make_shared<EmptyErrorCollectionViewCell>(NSCoder{{0, 0, panelWidth, 240}});
    UIView& content = *cell->contentView();
    auto icon = centred(content, std::make_shared<UIImageView>(), {64, 64}, -60, "emptyError.icon");
    auto title = centred(content, label(UIFont::boldSystemFont(15), UIColor::white(), 0),
                         {panelWidth - 32, 22}, 0, "emptyError.title");
    auto description = centred(content, label(UIFont::systemFont(13), UIColor::lightGray(), 0),
                               {panelWidth - 32, 40}, 36, "emptyError.description");
    cell->titleLabel = title.get();
    cell->descriptionLabel = description.get();
    cell->iconImageView = icon.get();
    return {cell};
}

std::shared_ptr<UIActivityIndicatorView> footerIndicator(UIView& parent, const std::string& identifier) {
    // The parent holds the indicator once centred has added it. That is why loadingFooter and
    // loadingRow can take a bare pointer from the temporary result.
    return centred(parent, std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::medium),
                   {20, 20}, 0, identifier);
}

Views loadingFooter(Object*) {
    auto footer = std::make_shared<LoadingCollectionReusableView>(NSCoder{{0, 0, panelWidth, 50}});
    footer->loadingIndicatorView = footerIndicator(*footer, "loadingFooter.indicator").get();
    return {footer};
}

Views loadingRow(Object*) {
    auto row = std::make_shared<LoadingTableViewCell>(NSCoder{{0, 0, panelWidth, 44}});
    // In a table cell the indicator belongs in the content view, whereas the footers above and
    // below have none and take it directly.
    row->loadingIndicatorView = footerIndicator(*row->contentView(), "loadingRow.indicator").get();
    return {row};
}

Views plainFooter(Object*) {
    auto footer = std::make_shared<FooterCollectionReusableView>(NSCoder{{0, 0, panelWidth, 50}});
    auto indicator = footerIndicator(*footer, "footer.indicator");
    indicator->setColor(UIColor::white());
    footer->indicatorFooterView = indicator.get();
    return {footer};
}

Views titleHeader(Object*) {
    auto header = std::make_shared<ItemTitleHeader>(NSCoder{{0, 0, panelWidth, 40}});
    auto indicator = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::medium);
    indicator->setColor(UIColor::white());
    indicator->setAccessibilityIdentifier("header.indicator");
    auto title = label(UIFont::boldSystemFont(15), UIColor::white(), 1, NSTextAlignment::left);
    title->setAccessibilityIdentifier("header.title");
    for (const std::shared_ptr<UIView>& view :
         {std::static_pointer_cast<UIView>(indicator), std::static_pointer_cast<UIView>(title)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        header->addSubview(view);
    }
    // Width and leading gap are kept by the header so that the title's start can be moved later.
    // As built, the indicator spans 16 to 36 and the title begins at 46; with both constants at 0
    // it would begin at 16.
    auto width = indicator->widthAnchor().constraint(20);
    auto leading = title->leadingAnchor().constraint(indicator->trailingAnchor(), 10);
    NSLayoutConstraint::activate({
        indicator->leadingAnchor().constraint(header->leadingAnchor(), 16),
        indicator->centerYAnchor().constraint(header->centerYAnchor()),
        indicator->heightAnchor().constraint(20),
        width,
        leading,
        title->centerYAnchor().constraint(header->centerYAnchor()),
        title->trailingAnchor().constraint(header->trailingAnchor(), -16),
    });
    header->titleLabel = title.get();
    header->loadingIndicatorView = indicator.get();
    header->titleLeadingConstraint = leading;
    header->loadingWidthConstraint = width;
    return {header};
}

} // namespace

void registerStateViewNibs() {
    // These strings are the lookup keys, so each must match the name its view is instantiated by,
    // and the registration has to run before the first such use.
    UINib::registerNib("ErrorView", errorPanel);
    UINib::registerNib("EmptyLoadingView", emptyLoading);
    UINib::registerNib("EmptyErrorCollectionViewCell", emptyErrorCell);
    UINib::registerNib("LoadingCollectionReusableView", loadingFooter);
    UINib::registerNib("LoadingTableViewCell", loadingRow);
    UINib::registerNib("FooterCollectionReusableView", plainFooter);
    UINib::registerNib("ItemTitleHeader", titleHeader);
}

} // namespace orvo
