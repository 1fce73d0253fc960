#pragma once

#include "GraphQL/Fragments/LineupContentData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

using LineupContentItems = std::optional<std::vector<std::optional<graphql::LineupContentData::Datum>>>;

class HomeHorizontalCellInteractorOutputProtocol;

// What the presenter of a horizontal lineup asks of its section controller.
class HomeHorizontalCellViewProtocol : public virtual platform::Object {
public:
    // The nested row's diff, on the next turn of the main queue.
    virtual void reloadItems() = 0;
    virtual void showLoadingView() = 0;
    virtual void hideLoadingView() = 0;
    // The lineup gave nothing: the home page drops the section and diffs its list.
    virtual void removeSection() = 0;
};

class HomeHorizontalCellInteractorInputProtocol {
public:
    virtual ~HomeHorizontalCellInteractorInputProtocol() = default;

    std::weak_ptr<HomeHorizontalCellInteractorOutputProtocol> output;

    // One page of a lineup's contents, `pageSize` items a page.
    virtual void fetchLineupPage(std::int64_t lineupId, std::int64_t page, std::int64_t pageSize) = 0;
};

class HomeHorizontalCellInteractorOutputProtocol {
public:
    virtual ~HomeHorizontalCellInteractorOutputProtocol() = default;

    virtual void lineupPageLoaded(LineupContentItems items, std::optional<graphql::MetaData> meta) = 0;
    // A failed request, an answer without the lineup or with a status other than 0.
    virtual void hideEmptySection() = 0;
};

} // namespace orvo
