/*
 * Builds and feeds a horizontal strip of programme cards under a heading. The constructor lays out
 * the heading, the button and the collection view once, from the frame it is given, and makes the
 * view the strip's data source and delegate. From then on the collection view pulls: counts and
 * cells are read from relatedContentModel at the moment it asks, and a tap ends in the
 * didSelectProgram callback.
 */
#include "Classes/UI/More/MyList/RelatedRowView.hpp"

#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"

namespace orvo {

using platform::CGFloat;

namespace {

constexpr const char* kItemId = "RelatedRowItem";
constexpr CGFloat kItemWidth = 110;
constexpr CGFloat kTitleHeight = 36;

// A portrait with the programme's title under it.
class RelatedRowItem : public platform::UICollectionViewCell {
public:
    RelatedRowItem() {
        picture = std::make_shared<platform::UIImageView>();
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        // scaleAspectFill enlarges the image until it covers the frame, so without clipping the
        // overflow could be drawn across the title.
        picture->setClipsToBounds(true);
        title = std::make_shared<platform::UILabel>();
        title->setFont(platform::UIFont::systemFont(12));
        title->setTextColor(platform::UIColor::white());
        title->setNumberOfLines(2);
        contentView()->addSubview(picture);
        contentView()->addSubview(title);
    }
    void layoutSubviews() override {
        platform::UICollectionViewCell::layoutSubviews();
        const auto size = contentView()->bounds().size;
        // The title keeps a fixed strip at the bottom and the picture takes the rest: in a cell
        // 110 by 172 the picture is 136 high and the title starts at y = 136.
        picture->setFrame({0, 0, size.width, size.height - kTitleHeight});
        title->setFrame({0, size.height - kTitleHeight, size.width, kTitleHeight});
    }
    std::shared_ptr<platform::UIImageView> picture;
    std::shared_ptr<platform::UILabel> title;
};

} // namespace

RelatedRowView::RelatedRowView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(platform::UIColor::white(40.0 / 255));
    setAccessibilityIdentifier("related.row");
    lblTitle = std::make_shared<platform::UILabel>();
    // Leaves room for two margins of 16 and the button's 100: at a width of 375 the label is 243
    // wide and ends at x = 259, where the button begins.
    lblTitle->setFrame({16, 8, frame.size.width - 32 - 100, 24});
    lblTitle->setFont(platform::UIFont::boldSystemFont(16));
    lblTitle->setTextColor(platform::UIColor::white());
    addSubview(lblTitle);
    showMoreButton = std::make_shared<platform::UIButton>();
    showMoreButton->setFrame({frame.size.width - 16 - 100, 8, 100, 24});
    showMoreButton->setTitle("Show more");
    showMoreButton->setTitleColor(platform::UIColor(0, 121 / 255.0, 1, 1));
    showMoreButton->setHidden(true);
    showMoreButton->setAccessibilityIdentifier("related.showMore");
    addSubview(showMoreButton);
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 10;
    layout->sectionInset = {0, 16, 0, 16};
    // Starts 40 down, below the heading, and leaves 8 free at the bottom: a frame 220 high gives a
    // strip of 172.
    collectionView = std::make_shared<platform::UICollectionView>(
        platform::CGRect{0, 40, frame.size.width, frame.size.height - 48}, layout);
    collectionView->setBackgroundColor(platform::UIColor::white(40.0 / 255));
    collectionView->setShowsHorizontalScrollIndicator(false);
    collectionView->registerClass<RelatedRowItem>(kItemId);
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
    addSubview(collectionView);
}

// Gives 0 while the model or its data is absent; cellForItem and didSelectItem lean on that before
// they dereference either.
int RelatedRowView::numberOfItems(platform::UICollectionView&, int) {
    return relatedContentModel && relatedContentModel->data
               ? static_cast<int>(relatedContentModel->data->size())
               : 0;
}

std::shared_ptr<platform::UICollectionViewCell> RelatedRowView::cellForItem(platform::UICollectionView& strip,
                                                                            platform::IndexPath indexPath) {
    auto cell = strip.dequeueReusableCell(kItemId, indexPath);
    auto* item = dynamic_cast<RelatedRowItem*>(cell.get());
    const auto index = static_cast<std::size_t>(indexPath.item);
    if (item == nullptr || numberOfItems(strip, 0) <= indexPath.item) {
        return cell;
    }
    const auto& programme = (*relatedContentModel->data)[index];
    // The address is base, "200" and the image path joined as they are; with no meta and no
    // portrait it becomes "-200-".
    const std::string base = relatedContentModel->meta ? relatedContentModel->meta->imagePath : "-";
    kits::imagecache::setImage(*item->picture, base + "200" + programme.potraitImage.value_or("-"),
                               platform::UIImage::named("placeholder_landscape"));
    // Written even when the title is absent, so a reused cell does not keep the previous
    // programme's text.
    item->title->setText(programme.title.value_or(""));
    return cell;
}

std::optional<platform::CGSize> RelatedRowView::sizeForItem(platform::UICollectionView& strip,
                                                            platform::IndexPath) {
    return platform::CGSize{kItemWidth, strip.frame().size.height};
}

void RelatedRowView::didSelectItem(platform::UICollectionView& strip, platform::IndexPath indexPath) {
    if (indexPath.item < numberOfItems(strip, 0) && didSelectProgram) {
        didSelectProgram((*relatedContentModel->data)[static_cast<std::size_t>(indexPath.item)].id);
    }
}

} // namespace orvo
