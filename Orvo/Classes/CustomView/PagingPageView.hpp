#pragma once

#include "platform/uikit/UIScrollView.hpp"

#include <cstddef>
#include <map>
#include <memory>

namespace orvo {

// The pages of a paging menu: a sideways scroll view that pages, one page as wide as the view.
// Each page's view lies at its place in the row; only the page shown (and, while a finger drags,
// its neighbours) is visible.
class PagingPageView : public platform::UIScrollView {
public:
    PagingPageView();

    std::size_t pageCount() const { return pageCount_; }
    // Forgets the pages' views and makes room for `count` pages.
    void reset(std::size_t count);
    // Puts `view` at the place of page `index` (nothing for an index out of range).
    void place(std::size_t index, std::shared_ptr<platform::UIView> view);
    bool hasPage(std::size_t index) const { return pages_.count(index) > 0; }
    // Scrolls to page `index` and shows its view alone.
    void showPage(std::size_t index);
    // Shows the pages from `first` to `last` (while a finger drags between them).
    void revealPages(std::size_t first, std::size_t last);

    // Where the content stands, in pages; the page it rests on.
    platform::CGFloat position() const;
    std::size_t restingPage() const;

    void layoutSubviews() override;

private:
    std::size_t pageCount_ = 0;
    std::size_t shown_ = 0;
    std::map<std::size_t, std::shared_ptr<platform::UIView>> pages_;
    platform::CGFloat laidOutWidth_ = 0;
};

} // namespace orvo
