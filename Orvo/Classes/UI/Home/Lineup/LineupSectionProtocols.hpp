#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/RawAnswer.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// What a lineup section's presenter asks of its section controller.
class LineupSectionViewProtocol : public virtual platform::Object {
public:
    virtual ~LineupSectionViewProtocol() = default;

    // Diffs the row's cards against the presenter's items (deferred by one turn of the main queue).
    virtual void reloadItems() = 0;
    virtual void showLoadingView() = 0;
    virtual void hideLoadingView() = 0;
    // A two-second toast on the home page.
    virtual void showToast(const std::string& message) = 0;
};

// The answers of a lineup section's interactor, on the main queue.
template <class Item> class LineupInteractorOutputProtocol {
public:
    virtual ~LineupInteractorOutputProtocol() = default;

    virtual void lineupPageLoaded(std::vector<Item> items, std::optional<graphql::MetaData> meta) = 0;
    virtual void lineupPageFailed(const std::string& message) = 0;

    // The answer of a count post (an opened article or tag): any answer was only logged; a request
    // that got none is the row's failure.
    void countPostAnswered(ApiOutcome<RawAnswer> outcome) {
        if (const ApiFailure* failure = outcome.failure()) {
            lineupPageFailed(failure->message);
        }
    }
};

// The one request of a lineup section: a page of its lineup, five items a page.
template <class Item> class LineupInteractorInputProtocol {
public:
    virtual ~LineupInteractorInputProtocol() = default;

    std::weak_ptr<LineupInteractorOutputProtocol<Item>> output;

    virtual void fetchLineupPage(std::int64_t lineupId, std::int64_t page, std::string clusterName) = 0;
};

} // namespace orvo
