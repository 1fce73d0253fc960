/*
 * Builds and updates one pill of the pill bar. registerNib supplies the images and a code-built
 * cell with two stacked icons and a label; configure fills in the normal icon and the text from
 * pillar, and setSelected swaps the icons and the fill. The pillar must therefore be set before
 * configure is called.
 */
#include "App/Pillar/PillarPillCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <string>

namespace orvo {

using platform::CGRect;

namespace {

// The pills' catalogue images (drawn as templates, in the pill's tint).
void registerPillImages() {
    for (PillarType type : allPillarTypes) {
        const PillarPill pill = pillFor(type);
        for (std::string_view image : {pill.image, pill.selectedImage}) {
            // Registers only names that are still unknown, so an image already present is kept and
            // repeated calls add nothing.
            if (!platform::UIImage::named(std::string(image))) {
                platform::UIImage::registerNamed(std::string(image), {12, 12});
            }
        }
    }
}

// Template mode makes the image take the tint of its image view; an unknown name gives null.
platform::UIImagePtr pillImage(std::string_view name) {
    auto image = platform::UIImage::named(std::string(name));
    return image ? image->withRenderingMode(platform::UIImage::RenderingMode::alwaysTemplate) : nullptr;
}

} // namespace

void PillarPillCollectionViewCell::registerNib() {
    const std::string name = "PillarPillCollectionViewCell";
    // Runs ahead of the early return, so the images are checked even when the nib already exists.
    registerPillImages();
    if (platform::UINib::exists(name)) {
        return;
    }
    platform::UINib::registerNib(name, [](platform::Object*) {
        auto cell = std::make_shared<PillarPillCollectionViewCell>(platform::NSCoder{CGRect{0, 0, 60, 21}});
        // A rounded pill: icon and label, the selected one marked by a light fill.
        auto pill = std::make_shared<platform::UIView>(CGRect{0, 0, 60, 21});
        // Half of the 21 point height, which makes the ends full semicircles.
        pill->layer()->setCornerRadius(10.5);
        // Centred vertically: (21 - 12) / 2 = 4.5. The active icon has the same frame, so swapping
        // them doesn't shift the pill.
        auto icon = std::make_shared<platform::UIImageView>(CGRect{4, 4.5, 12, 12});
        icon->setTintColor(platform::UIColor::white(150.0 / 255));
        auto active = std::make_shared<platform::UIImageView>(CGRect{4, 4.5, 12, 12});
        active->setTintColor(platform::UIColor::white());
        auto label = std::make_shared<platform::UILabel>(CGRect{18, 0, 41, 21});
        label->setFont(platform::UIFont::systemFont(9, platform::UIFont::Weight::semibold));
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
        pillImageView->setImage(pillImage(pill.image));
    }
    if (pillLabel) {
        pillLabel->setText(std::string(pill.label));
    }
    // Indexed by the raw value, so the order must follow PillarType: ugc is 3 and gives
    // "pill.ugc". A new pillar needs an entry here too.
    static const char* identifiers[] = {"pill.video", "pill.news", "pill.radio", "pill.ugc", "pill.games"};
    setAccessibilityIdentifier(identifiers[static_cast<int>(*pillar)]);
}

void PillarPillCollectionViewCell::setSelected(bool selected) {
    UICollectionViewCell::setSelected(selected);
    // Without both icons the fill is left unchanged as well.
    if (!pillImageView || !pillImageActive) {
        return;
    }
    pillImageView->setHidden(selected);
    pillImageActive->setHidden(!selected);
    if (selected) {
        // The selected icon is looked up here, not in configure; activePillar serves only as a
        // fallback while pillar is empty.
        auto pill = pillFor(pillar.value_or(activePillar));
        pillImageActive->setImage(pillImage(pill.selectedImage));
    }
    if (pillView) {
        pillView->setBackgroundColor(selected ? platform::UIColor::white(1, 0.22)
                                              : platform::UIColor::clear());
    }
}

} // namespace orvo
