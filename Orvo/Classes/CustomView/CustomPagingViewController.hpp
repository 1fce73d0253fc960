#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIViewController.hpp"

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

struct PagingOptions {
    platform::CGFloat menuHeight = 40;
};

// A menu of items over pages: the menu is a collection view, the pages a child controller's view.
class PagingViewController : public platform::UIViewController {
public:
    explicit PagingViewController(PagingOptions options = {});

    const PagingOptions& options() const { return options_; }
    const std::shared_ptr<platform::UICollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<platform::UIViewController>& pageViewController() const {
        return pageViewController_;
    }

private:
    PagingOptions options_;
    std::shared_ptr<platform::UICollectionView> collectionView_;
    std::shared_ptr<platform::UIViewController> pageViewController_;
};

// The pager's view: the menu at the top of the safe area, the pages below it down to the
// safe-area bottom.
class CustomPagingView : public platform::UIView {
public:
    CustomPagingView(const PagingOptions& options, std::shared_ptr<platform::UICollectionView> collectionView,
                     std::shared_ptr<platform::UIView> pageView);

    std::shared_ptr<platform::NSLayoutConstraint> menuHeightConstraint;
};

// The explore screen's pager, whose view is a CustomPagingView.
class CustomPagingViewController : public PagingViewController {
public:
    using PagingViewController::PagingViewController;

    void loadView() override;
};

} // namespace orvo

template <> struct std::hash<orvo::ImageItem> {
    std::size_t operator()(const orvo::ImageItem& item) const {
        return std::hash<int>{}(item.index) + std::hash<std::optional<std::string>>{}(item.title);
    }
};
