/*
 * Declares a self-contained row view that is its own data source and delegate. The owner fills
 * relatedContentModel, reloads collectionView, and sets didSelectProgram to hear of taps.
 */
#pragma once

#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UILabel.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orvo {

// A titled horizontal row of programme portraits with a "show more" button: the "Related" row of
// My List. A tap on a portrait reports the programme's id.
class RelatedRowView : public platform::UIView,
                       public platform::UICollectionViewDataSource,
                       public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr platform::CGFloat kHeight = 220;
    static constexpr std::size_t kShowMoreFrom = 22;

    explicit RelatedRowView(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> lblTitle;
    // Starts hidden, and the view's own methods neither reveal it nor give it an action; both are
    // up to the owner.
    std::shared_ptr<platform::UIButton> showMoreButton;
    std::shared_ptr<platform::UICollectionView> collectionView;
    // A plain field: assigning it redraws nothing, so the collection view has to be reloaded
    // afterwards. Empty, or without data, it counts as no items.
    std::optional<RecommendationModel> relatedContentModel;
    // May be left empty; a tap is then ignored.
    std::function<void(std::int64_t programId)> didSelectProgram;

    int numberOfItems(platform::UICollectionView& strip, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& strip,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& strip,
                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& strip, platform::IndexPath indexPath) override;
};

} // namespace orvo
