/*
 * Replaces editing of the sort field with an action sheet. A choice comes back to chooseSort,
 * which writes the title into the field and asks the host for the matching order.
 */
#include "Classes/UI/Explore/Items/ItemsSortMenu.hpp"

#include "Classes/UI/Explore/Items/ItemsGridHost.hpp"
#include "platform/uikit/UIAlertController.hpp"

namespace orvo {

ItemsSortMenu::ItemsSortMenu(ItemsGridHost* host) : host_(host) {}

void ItemsSortMenu::chooseSort(int index) {
    auto* host = host_.get();
    // The index reads both two-entry arrays, so it is checked before either is used.
    if (!host || index < 0 || index > 1) {
        return;
    }
    if (auto* sort = host->outlets().sort.get()) {
        sort->setText(sortTitles[index]);
    }
    host->askSorted(sortOrders[index]);
}

bool ItemsSortMenu::textFieldShouldBeginEditing(platform::UITextField& field) {
    auto* host = host_.get();
    if (!host || &field != host->outlets().sort.get()) {
        return true;
    }
    auto menu = platform::UIAlertController::make(std::nullopt, std::nullopt,
                                                  platform::UIAlertControllerStyle::actionSheet);
    for (int index = 0; index < 2; ++index) {
        // The action holds this object weakly, so a choice made after it has gone does nothing.
        menu->addAction(platform::UIAlertAction::make(
            sortTitles[index], platform::UIAlertActionStyle::defaultStyle,
            [self = platform::WeakRef<ItemsSortMenu>(this), index](platform::UIAlertAction&) {
                if (auto* menu = self.get()) {
                    menu->chooseSort(index);
                }
            }));
    }
    host->screen().present(menu, true);
    // Refusing the edit keeps the keyboard away; other fields are let through above.
    return false;
}

} // namespace orvo
