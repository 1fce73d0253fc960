/*
 * Asks for one page at a time, turns the answer into rows and tells the view. A request marks the
 * page as loading until an end mark, a failure or finished rows replace that state, which keeps
 * scrolls from starting a second request. The page number moves on only once rows have been made,
 * so a retry after a failure asks for the same page.
 */
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemViewPresenter.hpp"

#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveRowBuilder.hpp"
#include "Core/Network/Deliver.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <iterator>
#include <utility>

namespace orvo {

namespace {

constexpr std::int64_t kEndOfList = 1;

} // namespace

void ExclusiveItemViewPresenter::open(std::string type) {
    state_.type = std::move(type);
}

void ExclusiveItemViewPresenter::loadFirstPage() {
    getExclusiveItem(state_.type, state_.nextPage, kPageLength);
}

void ExclusiveItemViewPresenter::scrolledToEnd() {
    if (!state_.wantsMore()) {
        return;
    }
    // The end mark leaves moreAvailable as it was, so the first scroll after it clears the flag
    // here and wantsMore turns the later ones away.
    if (state_.done) {
        state_.moreAvailable = false;
        return;
    }
    getExclusiveItem(state_.type, state_.nextPage, kPageLength);
}

void ExclusiveItemViewPresenter::getExclusiveItem(const std::string& type, std::int64_t page,
                                                  std::int64_t length) {
    state_.page = LoadState<std::size_t>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(
        ExclusiveItemViewApi::exclusiveItem{type, page, length},
        deliver<ExclusiveModel, AnswerReading::decoded>(platform::WeakRef<ExclusiveItemViewPresenter>(this),
                                                        &ExclusiveItemViewPresenter::exclusiveItemAnswered));
}

void ExclusiveItemViewPresenter::exclusiveItemAnswered(ApiOutcome<ExclusiveModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        failed(failure->message);
    } else if (outcome.model()->status.code == kEndOfList) {
        state_.done = true;
        state_.page = LoadState<std::size_t>::loaded(0);
        if (auto* shown = view()) {
            shown->didReachLastPage();
        }
    } else if (outcome.model()->status.code != 0) {
        failed(outcome.model()->status.messageClient);
    } else {
        const auto width = static_cast<std::int64_t>(platform::UIScreen::main().bounds().size.width);
        exclusiverows::buildRows(*outcome.model(), width,
                                 [self = platform::WeakRef<ExclusiveItemViewPresenter>(this)](
                                     std::vector<ExclusiveDataModel> rows) {
                                     if (auto* presenter = self.get()) {
                                         presenter->rowsMade(std::move(rows));
                                     }
                                 });
    }
    // With code 0 this can run while the photos are still being measured; the page counts as
    // loading until rowsMade.
    if (auto* still = view()) {
        still->finishLoading();
    }
}

void ExclusiveItemViewPresenter::failed(const std::string& message) {
    state_.page = LoadState<std::size_t>::failed(message);
    state_.moreAvailable = !state_.done;
    if (auto* shown = view()) {
        shown->showFailure(message);
    }
}

void ExclusiveItemViewPresenter::rowsMade(std::vector<ExclusiveDataModel> rows) {
    // nextPage still names the page just answered, so 1 means a first page, which replaces the
    // rows instead of adding to them.
    if (state_.nextPage == 1) {
        state_.rows.clear();
    }
    const std::size_t count = rows.size();
    state_.rows.insert(state_.rows.end(), std::make_move_iterator(rows.begin()),
                       std::make_move_iterator(rows.end()));
    // Counts the rows of all pages so far: 7 after page 1 stop the paging with nextPage still 1,
    // while 10 and then 3 give 13, and page 3 is next.
    state_.moreAvailable = state_.rows.size() > 9;
    if (state_.moreAvailable) {
        ++state_.nextPage;
    }
    state_.page = LoadState<std::size_t>::loaded(count);
    if (auto* shown = view()) {
        shown->drawRows(state_.rows);
    }
}

} // namespace orvo
