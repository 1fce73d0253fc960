#pragma once

#include "Classes/UI/Home/Lineup/CellSliderStoryPresenter.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryProtocols.hpp"
#include "Core/Network/DeliverGraphQL.hpp"

#include <memory>

namespace orvo {

// Runs the story queries of the story section and reports the outcome: a failed fetch (no client
// too, answered from the main run loop), GraphQL errors, a missing status or a code other than 0
// marks the section unavailable (it shrinks to one point); the present groups of a successful answer go to
// the cell; an empty list changes nothing.
class CellSliderStoryInteractor : public CellSliderStoryInteractorInputProtocol {
public:
    std::weak_ptr<CellSliderStoryPresenter> output;

    void fetchStories(std::int64_t page, std::int64_t pageSize, bool isSubCategory,
                      std::int64_t categoryId) override;

private:
    // The outcome of one answer (for both queries, which share the answer's shape): a failure or
    // GraphQL errors count as a failed fetch.
    template <class Data>
    static void storiesAnswered(CellSliderStoryPresenter& presenter, ApiOutcome<GraphQLAnswer<Data>> outcome);

    static void markUnavailable(CellSliderStoryPresenter& presenter);
};

} // namespace orvo
