#include "App/Pillar/PillarPillCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <string>

namespace orvo {

using platform::CGRect;

void PillarPillCollectionViewCell::registerNib() {
    const std::string name = "PillarPillCollectionViewCell";
    if (platform::UINib::exists(name)) {
        return;
    }
    platform::UINib::registerNib(name, [](platform::Object*) {
        auto cell = std::make_shared<PillarPillCollectionViewCell>(platform::NSCoder{CGRect{0, 0, 60, 21}});
        auto pill = std::make_shared<platform::UIView>(CGRect{0, 0, 60, 21});
        auto icon = std::make_shared<platform::UIImageView>(CGRect{2, 3, 15, 15});
        auto active = std::make_shared<platform::UIImageView>(CGRect{2, 3, 15, 15});
        auto label = std::make_shared<platform::UILabel>(CGRect{19, 0, 41, 21});
        label->setFont(platform::UIFont::systemFont(10, platform::UIFont::Weight::semibold));
        label->setTextColor(platform::UIColor::white());
        active->setHidden(true);
        pill->addSubview(icon);
        pill->addSubview(active);
        pill->addSubview(label);
        cell->contentView()->addSubview(pill);
        cell->pillView = pill.get();
        cell->pillImageView = icon.get();
        cell->pillImageActive = active.get();
        cell->pillLabel = label.get();
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

void PillarPillCollectionViewCell::awakeFromNib() {
    UICollectionViewCell::awakeFromNib();
    contentView()->setBackgroundColor(platform::UIColor::clear());
}

void PillarPillCollectionViewCell::configure() {
    if (!pillar) {
        return;
    }
    auto pill = pillFor(*pillar);
    if (pillImageView) {
        pillImageView->setImage(platform::UIImage::named(std::string(pill.image)));
    }
    if (pillLabel) {
        pillLabel->setText(std::string(pill.label));
    }
    static const char* identifiers[] = {"pill.video", "pill.news", "pill.radio", "pill.ugc", "pill.games"};
    setAccessibilityIdentifier(identifiers[static_cast<int>(*pillar)]);
}

void PillarPillCollectionViewCell::setSelected(bool selected) {
    UICollectionViewCell::setSelected(selected);
    if (!pillImageView || !pillImageActive) {
        return;
    }
    pillImageView->setHidden(selected);
    pillImageActive->setHidden(!selected);
    if (selected) {
        auto pill = pillFor(pillar.value_or(activePillar));
        pillImageActive->setImage(platform::UIImage::named(std::string(pill.selectedImage)));
    }
}

} // namespace orvo
