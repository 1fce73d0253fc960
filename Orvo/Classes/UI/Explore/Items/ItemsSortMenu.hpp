#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UITextField.hpp"

namespace orvo {

class ItemsGridHost;

// The item grid's sort field: a tap opens the menu of its two orders under it, and a choice asks
// for the list again in that order. It holds its grid weakly.
class ItemsSortMenu : public platform::UITextFieldDelegate {
public:
    // The menu's entries and the order word each asks for.
    static constexpr const char* sortTitles[2] = {"A-Z", "Latest Post"};
    static constexpr const char* sortOrders[2] = {"title", "date"};

    explicit ItemsSortMenu(ItemsGridHost* host);

    // A choice of the menu (0 "A-Z", 1 "Latest Post"); any other index is ignored.
    void chooseSort(int index);

    bool textFieldShouldBeginEditing(platform::UITextField& field) override;

private:
    platform::WeakRef<ItemsGridHost> host_;
};

} // namespace orvo
