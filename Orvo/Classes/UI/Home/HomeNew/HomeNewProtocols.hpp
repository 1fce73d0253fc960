#pragma once

#include "GraphQL/Fragments/LineupsData.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class HomeNewInteractorOutputProtocol;

// What the home page shows of its presenter's state.
class HomeNewViewProtocol : public virtual platform::Object {
public:
    virtual ~HomeNewViewProtocol() = default;

    // Diffs the home list against the presenter's sections.
    virtual void updateList() = 0;
    // A failed page of lineups.
    virtual void showLineupsFailure(const std::string& message) = 0;
};

// The requests of the home page.
class HomeNewInteractorInputProtocol {
public:
    virtual ~HomeNewInteractorInputProtocol() = default;

    std::weak_ptr<HomeNewInteractorOutputProtocol> output;

    // A page of the home page's lineups (five a page), or of a category's.
    virtual void fetchLineups(std::int64_t page, std::optional<std::int64_t> categoryId) = 0;
};

// The answers, on the main queue.
class HomeNewInteractorOutputProtocol {
public:
    virtual ~HomeNewInteractorOutputProtocol() = default;

    virtual void lineupsLoaded(std::vector<graphql::LineupsData::Datum> lineups,
                               std::optional<graphql::MetaData> meta) = 0;
    virtual void lineupsFailed(const std::string& message) = 0;
};

} // namespace orvo
