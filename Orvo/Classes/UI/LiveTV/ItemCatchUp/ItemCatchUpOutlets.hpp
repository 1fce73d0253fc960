#pragma once

#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"

#include <memory>

namespace orvo {

// The catch-up page's views, made when its view loads: the date button, the programmes and the
// loading indicator over them.
struct ItemCatchUpOutlets {
    std::shared_ptr<platform::UIActivityIndicatorView> loadingView;
    std::shared_ptr<platform::UIButton> dateBtnTitle;
    std::shared_ptr<platform::UITableView> tableView;
};

} // namespace orvo
