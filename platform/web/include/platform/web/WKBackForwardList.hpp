#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WKBackForwardListItem {
    std::string url;
    std::string title;
};

// The pages a web view has shown, and where it stands among them.
class WKBackForwardList {
public:
    const std::optional<WKBackForwardListItem> currentItem() const;
    const std::optional<WKBackForwardListItem> backItem() const;
    const std::optional<WKBackForwardListItem> forwardItem() const;
    const std::vector<WKBackForwardListItem>& items() const { return items_; }

    // A new page: forward history is dropped.
    void push(WKBackForwardListItem item);
    // Moves by `offset` (-1 back, +1 forward); false when there is no such item.
    bool move(int offset);
    void setCurrentTitle(std::string title);

private:
    std::vector<WKBackForwardListItem> items_;
    std::size_t current_ = 0;
};

} // namespace platform
