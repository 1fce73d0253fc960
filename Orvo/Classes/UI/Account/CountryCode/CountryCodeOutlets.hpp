#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITextField.hpp"

#include <memory>

namespace orvo {

// The country-code picker's views, handed over by its interface file.
struct CountryCodeOutlets {
    platform::WeakRef<platform::UIButton> btnBack;
    platform::WeakRef<platform::UIButton> btnSearch;
    platform::WeakRef<platform::UILabel> lblTitle;
    platform::WeakRef<platform::UITextField> searchTextField;
    std::shared_ptr<platform::UITableView> tableView;
};

} // namespace orvo
