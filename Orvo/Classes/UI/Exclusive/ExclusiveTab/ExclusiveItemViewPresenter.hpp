#pragma once

#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemView.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveTabState.hpp"
#include "Classes/UI/Exclusive/Model/ExclusiveModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ExclusiveItemViewApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// The pages of one category's exclusive items, ten at a time, for its tab page: it keeps the rows
// and decides which page to ask for next. A page of fewer than ten rows in all, or the service's
// end mark, ends the list; a failed page may be asked for again.
class ExclusiveItemViewPresenter : public BasePresenter<ExclusiveItemView> {
public:
    static constexpr std::int64_t kPageLength = 10;

    using BasePresenter::BasePresenter;

    NetworkManager<ExclusiveItemViewApi> provider;

    const ExclusiveTabState& state() const { return state_; }

    // The category the page shows ("All": every category).
    void open(std::string type);
    // The first page of the category's items.
    void loadFirstPage();
    // The list has been scrolled to its end: the next page while there is more and none is on its
    // way; after the end mark, nothing more is asked for.
    void scrolledToEnd();

    // One page of `type`'s items.
    virtual void getExclusiveItem(const std::string& type, std::int64_t page, std::int64_t length);
    // The end mark (code 1) and a refusal are told at once; a page's rows are made first (its photos
    // measured) and then drawn.
    void exclusiveItemAnswered(ApiOutcome<ExclusiveModel> outcome);
    // The rows of the page asked for last.
    void rowsMade(std::vector<ExclusiveDataModel> rows);

private:
    void failed(const std::string& message);

    ExclusiveTabState state_;
};

} // namespace orvo
