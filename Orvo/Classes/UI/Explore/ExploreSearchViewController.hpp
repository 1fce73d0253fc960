#pragma once

#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class PagingMenuView;

// The search screen: a search field over five result tabs ("Program", "Episode", "Extras",
// "Clips", "Photo"). Two seconds after the last change of the field, a keyword of four characters
// or more is handed to the tab on screen, which asks for its own results.
class ExploreSearchViewController : public platform::UIViewController,
                                    public platform::UITextFieldDelegate,
                                    public RectangleMediumDelegate {
public:
    static constexpr std::array<const char*, 5> tabs = {"Program", "Episode", "Extras", "Clips", "Photo"};
    // How long the field must stay unchanged before its text is searched.
    static constexpr double searchDelay = 2.0;

    ExploreSearchViewController();
    ~ExploreSearchViewController() override;

    platform::WeakRef<platform::UIView> viewPager;
    platform::WeakRef<platform::UITextField> searchTextField;
    std::optional<std::int64_t> genreId;
    std::string searchKeyword;
    std::size_t currentPageIndex = 0;
    platform::CGRect screenSize;

    // The five pages, made on first use.
    const std::vector<std::shared_ptr<platform::UIViewController>>& viewControllers();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    void onTappedBack();
    // Every change of the field: the search runs once, searchDelay after the last change.
    void searchFieldDidChanged();
    void performSearchWithKeyword(platform::UITextField* field);
    // The page view moved to page `index`.
    void didMoveToPage(std::size_t index);

    bool textFieldShouldClear(platform::UITextField& field) override;

    // RectangleMediumDelegate
    void updateContentHeight(double) override {}
    // Opens the tapped card with everything the list knows of it, its programme included.
    void openContent(const RectangleMediumContent& content) override;
    void showLoginRequired() override;
    void didSelectSeason(std::int64_t) override {}

private:
    std::shared_ptr<platform::UIViewController> pageAt(std::size_t index);
    void setupPageView();

    std::vector<std::shared_ptr<platform::UIViewController>> viewControllers_;
    std::shared_ptr<PagingMenuView> viewPageController_;
    std::shared_ptr<platform::Timer> pendingSearch_;
};

} // namespace orvo
