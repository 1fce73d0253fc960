/*
 * Draws a group's header and turns a tap into a request to fold or unfold it. The constructor lays
 * out the label and arrow and attaches the tap; `configure` supplies the group and its current
 * fold, and has to come before a tap can have any effect. The tap reports to the delegate, and a
 * later `configure` redraws the arrow.
 */
#include "Classes/UGC/TalentCompetition/ComItemCollectionReusableView.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

ComItemCollectionReusableView::ComItemCollectionReusableView(platform::CGRect frame)
    : platform::UIView(frame), label(std::make_shared<platform::UILabel>()),
      arrowImageView(std::make_shared<platform::UIImageView>()) {
    setBackgroundColor(platform::UIColor(26.0 / 255, 26.0 / 255, 26.0 / 255, 1));
    label->setFont(
        platform::UIFont::named("OpenSans-Bold", 14).value_or(platform::UIFont::boldSystemFont(14)));
    label->setTextColor(platform::UIColor::white());
    label->setFrame({12, 0, frame.size.width - 60, frame.size.height});
    arrowImageView->setFrame({frame.size.width - 32, (frame.size.height - 16) / 2, 16, 16});
    addSubview(label);
    addSubview(arrowImageView);
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    // The tap action holds the header weakly, so an action that outlives it does nothing.
    platform::WeakRef<ComItemCollectionReusableView> self = this;
    tap->addAction([self](platform::UIGestureRecognizer&) {
        if (auto* header = self.get())
            header->typeHeaderTapped();
    });
    setUserInteractionEnabled(true);
    addGestureRecognizer(tap);
}

void ComItemCollectionReusableView::configure(ComListType type, bool open) {
    comType = type;
    isOpen = open;
    label->setText(comListHeaderText(type));
    arrowImageView->setImage(platform::UIImage::named(open ? "arrowUp" : "arrowDown"));
    arrowImageView->setAccessibilityIdentifier(open ? "arrowUp" : "arrowDown");
}

void ComItemCollectionReusableView::typeHeaderTapped() {
    if (!comType)
        return;
    // Flipped first, so the delegate hears the wanted state: an open header reports false. The
    // arrow image stays as `configure` last set it.
    isOpen = !isOpen;
    if (auto* target = delegate.get())
        target->headerTapped(*comType, isOpen);
}

} // namespace orvo
