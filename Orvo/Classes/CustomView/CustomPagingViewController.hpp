#pragma once

#include "Classes/CustomView/PagingViewController.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"

#include <compare>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The explore pager's item: a genre with its title and image.
struct ImageItem {
    int index = 0;
    std::optional<std::string> title;
    std::optional<std::string> imageUrl;
    int genreId = 0;

    // Two items are the same menu entry when their position and title match; the menu orders them
    // by position alone.
    bool operator==(const ImageItem& other) const { return index == other.index && title == other.title; }
    std::weak_ordering operator<=>(const ImageItem& other) const { return index <=> other.index; }
};

// The pager's view: the menu at the top of the safe area, as high as the options' menu, the pages
// below it down to the safe-area bottom.
class CustomPagingView : public platform::UIView {
public:
    CustomPagingView(const PagingOptions& options, std::shared_ptr<platform::UICollectionView> collectionView,
                     std::shared_ptr<platform::UIView> pageView);

    // Pins the menu and the pages in place; the pager calls it once it has its view.
    void setupConstraints();

    std::shared_ptr<platform::NSLayoutConstraint> menuHeightConstraint;

private:
    PagingOptions options_;
    std::shared_ptr<platform::UICollectionView> collectionView_;
    std::shared_ptr<platform::UIView> pageView_;
};

// The explore screen's pager over genre items, whose view is a CustomPagingView.
class CustomPagingViewController : public PagingViewController<ImageItem> {
public:
    using PagingViewController<ImageItem>::PagingViewController;

    void loadView() override;

protected:
    void didChangeOptions() override;
};

} // namespace orvo

template <> struct std::hash<orvo::ImageItem> {
    std::size_t operator()(const orvo::ImageItem& item) const {
        return std::hash<int>{}(item.index) + std::hash<std::optional<std::string>>{}(item.title);
    }
};
