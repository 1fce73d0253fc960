#pragma once

#include "platform/uikit/UICollectionView.hpp"

#include <memory>
#include <string>

namespace kits::listdiff {

class ListSectionController;

// What a section controller may ask of the list that shows it. Indexes are positions inside the
// section controller's own section.
class ListCollectionContext {
public:
    virtual ~ListCollectionContext() = default;

    // The size of the collection view the list lays out in.
    virtual platform::CGSize containerSize() const = 0;
    virtual platform::UICollectionView* collectionView() const = 0;
    virtual platform::UIViewController* viewController() const = 0;

    // A reused or new cell from the interface file `nibName`, whose name is also the reuse
    // identifier; the file is registered with the collection view on first use.
    virtual std::shared_ptr<platform::UICollectionViewCell>
    dequeueReusableCellFromNib(const std::string& nibName, const ListSectionController& controller,
                               int index) = 0;
    // The same for a supplementary view of `kind`.
    virtual std::shared_ptr<platform::UICollectionReusableView>
    dequeueReusableSupplementaryViewFromNib(const std::string& kind, const std::string& nibName,
                                            const ListSectionController& controller, int index) = 0;

    // The cell shown for the item, or nullptr when it is not on screen.
    virtual platform::UICollectionViewCell* cellForItem(int index,
                                                        const ListSectionController& controller) const = 0;
    // The section the controller shows, or -1 when the list does not hold it.
    virtual int sectionForSectionController(const ListSectionController& controller) const = 0;
    virtual void scrollToSectionController(const ListSectionController& controller, int index,
                                           unsigned scrollPosition, bool animated) = 0;
};

} // namespace kits::listdiff
