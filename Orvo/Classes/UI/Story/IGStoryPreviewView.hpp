#pragma once

#include "Classes/CustomView/AnimatedCollectionViewLayout.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>

namespace orvo {

// How the story viewer's pages turn into each other.
enum class LayoutType { cubic };

// The story viewer's root view: the paged collection of story pages, laid out by the animated
// layout with the animator of `layoutType` (set before the collection is first used).
class IGStoryPreviewView : public platform::UIView {
public:
    using platform::UIView::UIView;

    std::optional<LayoutType> layoutType;

    const std::shared_ptr<LayoutAttributesAnimator>& layoutAnimator();
    const std::shared_ptr<AnimatedCollectionViewLayout>& snapsCollectionViewFlowLayout();
    const std::shared_ptr<platform::UICollectionView>& snapsCollectionView();

private:
    std::shared_ptr<LayoutAttributesAnimator> layoutAnimator_;
    std::shared_ptr<AnimatedCollectionViewLayout> layout_;
    std::shared_ptr<platform::UICollectionView> collectionView_;
};

} // namespace orvo
