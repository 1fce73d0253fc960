#include "Classes/UI/More/ContinueWatch/ContinueWatchPresenter.hpp"

#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Classes/UI/More/ViewReport.hpp"
#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void ContinueWatchPresenter::deleteListWatch(std::int64_t id, const std::string& type, std::size_t index) {
    platform::WeakRef<ContinueWatchView> weak = view();
    tellView(weak, [](ContinueWatchView& v) { v.startLoading(); });
    provider.request(
        ContinueWatchApi::deleteList{id, type}, [weak, id, type, index](const kits::http::Result& result) {
            auto outcome = readDecoded<ContinueWatchModel>(result);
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
        });
}

} // namespace orvo
