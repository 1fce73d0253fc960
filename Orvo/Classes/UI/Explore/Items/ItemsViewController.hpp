#pragma once

#include "App/Enums/ItemViewMoreType.hpp"
#include "App/Enums/TypeCell.hpp"
#include "Classes/UI/Explore/Items/ItemsViewDelegate.hpp"
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// A grid of items (the photos of a programme, explore's lists). Its host sets these before showing it.
class ItemsViewController : public platform::UIViewController {
public:
    ItemsViewController();

    std::optional<platform::UIColor> setBackgroundColor;
    bool navBarIsHidden = false;
    platform::CGSize itemSize{};
    double itemLineSpacing = 0;
    TypeCell typeCell = TypeCell::photo;
    std::int64_t programId = 0;
    std::optional<ItemViewMoreType> itemViewMoreType;
    bool headerTitleIsHidden = false;
    bool isScrollEnabled = true;
    platform::WeakRef<ItemsViewDelegate> delegateItems;
    platform::WeakRef<platform::Object> delegate;

    void viewDidLoad() override;
};

} // namespace orvo
