#include "Classes/UI/Explore/Items/ItemsViewController.hpp"

#include "App/Base/PlainScreenNib.hpp"

namespace orvo {

ItemsViewController::ItemsViewController() : platform::UIViewController("ItemsViewController") {
    registerPlainScreenNib(nibName());
}

void ItemsViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    view()->setBackgroundColor(setBackgroundColor.value_or(platform::UIColor::rgb255(40, 40, 40)));
}

} // namespace orvo
