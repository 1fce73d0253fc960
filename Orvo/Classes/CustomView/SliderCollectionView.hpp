#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "Core/Network/Models/HomePageContentModel.hpp"
#include "Core/Storage/HomePageEntity.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class SliderWebPageDelegate;

// The card style of a slider row.
enum class TypeItem { itemDefault, itemCategory };

// A titled, horizontally scrolling row of cards with a show-more button. Its host sets one source
// (stored home items first, then related programmes, then `dataList`), the screen that pushes
// (`delegate`) and the analytics context, then reloads `collectionView`. Cards fade in once each;
// taps open the item's screen (or tell `handlerDelegate` of a genre in the category style);
// show-more opens the lineup's full grid.
class SliderCollectionView : public platform::UIView,
                             public platform::UICollectionViewDataSource,
                             public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr double headerHeight = 30;

    explicit SliderCollectionView(const platform::CGRect& frame = {});
    ~SliderCollectionView() override;

    platform::WeakRef<platform::UIView> contentView;
    platform::WeakRef<platform::UIView> vwHeader;
    platform::WeakRef<platform::UICollectionView> collectionView;
    std::shared_ptr<platform::NSLayoutConstraint> collectionViewTop;
    platform::WeakRef<platform::UILabel> lblTitle;
    platform::WeakRef<platform::UIButton> showMoreButton;
    platform::WeakRef<platform::UIViewController> delegate;
    std::vector<HeadlineModel> dataList;
    std::optional<HomePageContentModel> homepageContentModel;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::vector<HomePageEntity> homePageContent;
    std::optional<RecommendationModel> relatedContentModel;
    std::int64_t idHomepage = 0;
    platform::WeakRef<HandlerDelegate> handlerDelegate;
    std::optional<std::string> titleString;
    std::vector<platform::IndexPath> showIndexes;
    std::vector<platform::IndexPath> selectedGenreIndexes;
    TypeItem typeItem = TypeItem::itemDefault;
    std::string sliderCollId = "SliderCollectionCell";
    std::string exploreCollId = "ExploreRectangleCell";

    virtual void setupView();
    void layoutSubviews() override;
    void showMoreButtonAction();

    // The picture address of the card at `r` from the source in use (absent: nothing to load).
    std::optional<std::string> cardPicture(std::size_t r) const;
    // The card size of a style: 110 × 170 posters, 100 × 60 genre cards.
    static platform::CGSize cardSize(TypeItem style);

    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& collectionView,
                                                          int section) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& collectionView,
                                                                  int section) override;
    void willDisplayCell(platform::UICollectionView& collectionView, platform::UICollectionViewCell& cell,
                         platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;

private:
    std::shared_ptr<platform::UICollectionViewCell> categoryCard(platform::UICollectionView& collectionView,
                                                                 platform::IndexPath indexPath);
    std::shared_ptr<platform::UICollectionViewCell> posterCard(platform::UICollectionView& collectionView,
                                                               platform::IndexPath indexPath);
    void selectCategory(platform::UICollectionView& collectionView, platform::IndexPath indexPath);
    // Whether the genre card at `indexPath` carries the line: the card tapped last, else the first.
    bool isChosenGenre(platform::IndexPath indexPath) const;
    void openRelated(std::size_t position);

    std::shared_ptr<SliderWebPageDelegate> webPageDelegate_;
};

} // namespace orvo
