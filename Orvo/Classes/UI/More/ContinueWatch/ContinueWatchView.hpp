#pragma once

#include "ScreenKit/Base/BaseView.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo {

// What the continue-watching removal reports besides the loading steps and failures of BaseView.
class ContinueWatchView : public virtual BaseView {
public:
    // The service removed the item: the screen drops its row, found by content id and type
    // (`index` is the row it had when tapped, a hint only).
    virtual void watchItemRemoved(std::int64_t contentId, const std::string& contentType,
                                  std::size_t index) = 0;
    // The removal failed: the empty-data-set placeholder is wired to the list.
    virtual void showEmptyDataSet() = 0;
};

} // namespace orvo
