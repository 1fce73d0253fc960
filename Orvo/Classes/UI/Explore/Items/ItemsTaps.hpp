#pragma once

#include "platform/uikit/Object.hpp"

#include <cstddef>

namespace orvo {

class ItemsGridHost;

// What a tap on the item grid opens: a programme's page, or the photo gallery page with every card
// (or photo search result) of the grid, pushed on the opener's screen. It holds its grid weakly.
class ItemsTaps : public virtual platform::Object {
public:
    explicit ItemsTaps(ItemsGridHost* host);

    void openItem(std::size_t row);

private:
    void openGallery();

    platform::WeakRef<ItemsGridHost> host_;
};

} // namespace orvo
