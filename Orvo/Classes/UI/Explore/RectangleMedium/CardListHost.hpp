#pragma once

#include "Classes/UI/Explore/RectangleMedium/CardListState.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumItem.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace orvo {

class CardListContent;

// What the parts of a card list (its content and paging, its bookmarks and its events) ask of the
// list that composes them. Each part holds the list weakly.
class CardListHost : public virtual platform::Object {
public:
    ~CardListHost() override = default;

    virtual CardListContext context() const = 0;
    virtual CardListContent& content() = 0;
    virtual const CardListContent& content() const = 0;
    // The screen the share sheet and the season picker are shown over.
    virtual platform::UIViewController& screen() = 0;
    virtual void reloadTableView() = 0;
    // The list's rows changed: its height is measured and reported 0.2 s later.
    virtual void refreshContentHeight() = 0;
    // The search page's header: 0 searching, 1 the result, 2 nothing found.
    virtual void drawSearchHeader(int state) = 0;
};

} // namespace orvo
