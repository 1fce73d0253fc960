#include "Classes/UI/More/ContinueWatch/ContinueWatchPresenter.hpp"

#include "Classes/UI/More/ViewReport.hpp"
#include "Core/Network/Deliver.hpp"

namespace orvo {

void ContinueWatchPresenter::deleteListWatch(std::int64_t id, const std::string& type, std::size_t index) {
    tellView(platform::WeakRef<ContinueWatchView>(view()), [](ContinueWatchView& v) { v.startLoading(); });
    provider.request(ContinueWatchApi::deleteList{id, type},
                     deliver<ContinueWatchModel, AnswerReading::decoded>(
                         platform::WeakRef<ContinueWatchPresenter>(this),
                         &ContinueWatchPresenter::deleteAnswered, id, type, index));
}

void ContinueWatchPresenter::deleteAnswered(std::int64_t id, const std::string& type, std::size_t index,
                                            ApiOutcome<ContinueWatchModel> outcome) {
    // Each step looks for the view again: one may close the screen, and this presenter with it.
    const platform::WeakRef<ContinueWatchView> weak(view());
    if (const ApiFailure* failure = outcome.failure()) {
        tellView(weak, [&](ContinueWatchView& v) { v.showFailure(failure->message); });
        if (failure->kind == ApiFailure::Kind::decode) {
            tellView(weak, [](ContinueWatchView& v) { v.showEmptyDataSet(); });
        }
    } else if (const ContinueWatchModel& model = *outcome.model(); model.status.code == 0) {
        tellView(weak, [&](ContinueWatchView& v) { v.watchItemRemoved(id, type, index); });
    } else {
        tellView(weak, [](ContinueWatchView& v) { v.showEmptyDataSet(); });
        tellView(weak, [&](ContinueWatchView& v) { v.showFailure(model.status.messageClient); });
    }
    tellView(weak, [](ContinueWatchView& v) { v.finishLoading(); });
}

} // namespace orvo
