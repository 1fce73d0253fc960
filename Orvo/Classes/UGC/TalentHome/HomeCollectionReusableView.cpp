/*
 * Shows a section's name with an arrow at its right and turns a tap on it into a call of `onTap`.
 * Whoever uses the header sets the label's text, `indexSection` and `onTap`; until the last two
 * are both set, a tap does nothing.
 */
#include "Classes/UGC/TalentHome/HomeCollectionReusableView.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

HomeCollectionReusableView::HomeCollectionReusableView(const platform::CGRect& frame)
    : platform::UICollectionReusableView(frame), titleHeaderCell(std::make_shared<platform::UILabel>()),
      nextDetailImage(std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_arrow_right"))) {
    titleHeaderCell->setTextColor(platform::UIColor::white());
    titleHeaderCell->setFont(platform::UIFont::boldSystemFont(17));
    addSubview(titleHeaderCell);
    addSubview(nextDetailImage);
    setUserInteractionEnabled(true);
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    tap->addAction([this](platform::UIGestureRecognizer&) {
        // Read when the tap comes, so a reused header reports the section it was last given.
        if (indexSection && onTap) {
            onTap(*indexSection);
        }
    });
    addGestureRecognizer(tap);
}

void HomeCollectionReusableView::layoutSubviews() {
    platform::UICollectionReusableView::layoutSubviews();
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    // At 375 by 50 the label spans 8 to 335 and the arrow 343 to 363, 15 points down.
    titleHeaderCell->setFrame({8, 0, width - 48, height});
    nextDetailImage->setFrame({width - 32, (height - 20) / 2, 20, 20});
}

} // namespace orvo
