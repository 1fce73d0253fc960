#pragma once

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// How a paging menu looks: its colours, the tab font and the height of the tab row.
struct PagingMenuOptions {
    platform::UIColor backgroundColor = palette::darkGrey;
    platform::UIColor selectedBackgroundColor = platform::UIColor::clear();
    platform::UIColor indicatorColor = platform::UIColor::red();
    platform::UIColor textColor = platform::UIColor::gray();
    platform::UIColor selectedTextColor = platform::UIColor::white();
    platform::UIFont font = platform::UIFont::systemFont(11);
    double menuHeight = 45;
};

// A row of tabs over pages: one page's view shows below the row at a time, and a tap on a tab
// shows its page. The host's view controllers become children of `host`.
class PagingMenuView : public platform::UIView {
public:
    explicit PagingMenuView(PagingMenuOptions options);

    // Places the tabs and their pages (parallel lists) and shows the page at `startIndex`.
    void build(platform::UIViewController& host, std::vector<std::string> titles,
               std::vector<std::shared_ptr<platform::UIViewController>> pages, std::size_t startIndex = 0);
    // Shows the page at `index`, making its view the first time (out of range: nothing changes).
    void moveToPage(std::size_t index);
    // Draws the tabs again for the page shown.
    void reloadMenu();
    void layoutSubviews() override;

    // Called after a tap on a tab has shown its page, with the page's position.
    std::function<void(std::size_t)> didMoveToPage;

    std::size_t currentIndex() const { return current_; }
    const std::vector<std::shared_ptr<platform::UIButton>>& tabs() const { return tabs_; }
    const std::vector<std::shared_ptr<platform::UIViewController>>& pages() const { return pages_; }

private:
    PagingMenuOptions options_;
    std::shared_ptr<platform::UIStackView> tabRow_;
    std::shared_ptr<platform::UIView> indicator_;
    std::shared_ptr<platform::UIView> pageArea_;
    std::vector<std::shared_ptr<platform::UIButton>> tabs_;
    std::vector<std::shared_ptr<platform::UIViewController>> pages_;
    std::size_t current_ = 0;
};

} // namespace orvo
