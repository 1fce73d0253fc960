#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class PagingMenuView;

// One genre's items by kind: five item grids ("Program", "Episode", "Extras", "Clips", "Photo")
// under a tab strip, each with its sort field.
class ExploreDetailViewController : public platform::UIViewController {
public:
    static constexpr std::array<const char*, 5> tabs = {"Program", "Episode", "Extras", "Clips", "Photo"};

    ExploreDetailViewController();

    platform::WeakRef<platform::UIView> viewPager;
    // The genre of all five pages; set before the view loads.
    std::optional<std::int64_t> genreId;

    // The five grids, made on first use.
    const std::vector<std::shared_ptr<platform::UIViewController>>& viewControllers();
    PagingMenuView* pagingMenu() const { return menu_.get(); }

    void viewDidLoad() override;
    void onTappedBack();
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

private:
    std::vector<std::shared_ptr<platform::UIViewController>> viewControllers_;
    std::shared_ptr<PagingMenuView> menu_;
};

} // namespace orvo
