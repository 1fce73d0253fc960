#pragma once

#include "Classes/UI/Explore/Items/ItemsOpening.hpp"
#include "Classes/UI/Explore/Items/ItemsOutlets.hpp"
#include "Classes/UI/Explore/Items/ItemsState.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

class ItemsPaging;
class ItemsTaps;

// What the parts of an item grid (its cells, its layout, its paging, its sort menu and its taps)
// ask of the screen that composes them. Each part holds the screen weakly.
class ItemsGridHost : public virtual platform::Object {
public:
    ~ItemsGridHost() override = default;

    virtual const ItemsOpening& opening() const = 0;
    virtual const ItemsOutlets& outlets() const = 0;
    // What the grid's presenter keeps.
    virtual const ItemsState& state() const = 0;
    // The screen menus are presented on.
    virtual platform::UIViewController& screen() = 0;
    virtual ItemsPaging& paging() = 0;
    virtual ItemsTaps& taps() = 0;
    // The viewer reached the end of the grid, or chose an order ("title" or "date").
    virtual void askNextPage() = 0;
    virtual void askSorted(const std::string& order) = 0;
};

} // namespace orvo
