/*
 * The interface through which a section provides its supplementary views: which kinds it has, the
 * view for each and its size.
 */
#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UICollectionReusableView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace kits::listdiff {

// Headers and footers of a section controller's section.
class ListSupplementaryViewSource : public virtual platform::Object {
public:
    virtual std::vector<std::string> supportedElementKinds() const = 0;
    virtual std::shared_ptr<platform::UICollectionReusableView>
    viewForSupplementaryElement(const std::string& kind, int index) = 0;
    // The adapter asks this with index 0, and only for kinds listed by supportedElementKinds.
    virtual platform::CGSize sizeForSupplementaryView(const std::string& kind, int index) = 0;
};

} // namespace kits::listdiff
