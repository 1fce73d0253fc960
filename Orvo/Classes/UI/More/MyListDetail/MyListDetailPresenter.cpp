#include "Classes/UI/More/MyListDetail/MyListDetailPresenter.hpp"

#include "Classes/UI/More/ViewReport.hpp"
#include "Core/Network/Deliver.hpp"

#include <utility>

namespace orvo {

void MyListDetailPresenter::send(MyListDetailApi target, bool emptyOnCode1) {
    tellView(platform::WeakRef<MyListDetailView>(view()), [](MyListDetailView& v) { v.startLoading(); });
    provider.request(std::move(target), deliver<MyListDetailModel, AnswerReading::decoded>(
                                            platform::WeakRef<MyListDetailPresenter>(this),
                                            &MyListDetailPresenter::pageAnswered, emptyOnCode1));
}

void MyListDetailPresenter::pageAnswered(bool emptyOnCode1, ApiOutcome<MyListDetailModel> outcome) {
    // Each step looks for the view again: one may close the screen, and this presenter with it.
    const platform::WeakRef<MyListDetailView> weak(view());
    if (const ApiFailure* failure = outcome.failure()) {
        tellView(weak, [&](MyListDetailView& v) { v.showFailure(failure->message); });
        if (failure->kind == ApiFailure::Kind::decode) {
            tellView(weak, [](MyListDetailView& v) { v.bookmarkDetailFailed(); });
        }
    } else if (const MyListDetailModel& model = *outcome.model(); model.status.code == 0) {
        tellView(weak, [&](MyListDetailView& v) { v.showBookmarkDetail(model); });
    } else if (model.status.code == 1 && emptyOnCode1) {
        tellView(weak, [&](MyListDetailView& v) { v.showBookmarkDetailEmpty(model); });
    } else {
        tellView(weak, [&](MyListDetailView& v) { v.showFailure(model.status.messageClient); });
    }
    tellView(weak, [](MyListDetailView& v) { v.finishLoading(); });
}

void MyListDetailPresenter::getListBookmarkById(Integer id) {
    send(MyListDetailApi::getListBookmarkById{id}, true);
}

void MyListDetailPresenter::getListBookmarkIdByPage(Integer id, Integer page, Integer length) {
    send(MyListDetailApi::getListBookmarkIdByPage{id, page, length}, true);
}

void MyListDetailPresenter::getListBookmarkByOrder(Integer id, Integer page, Integer length,
                                                   const std::string& dir, const std::string& order) {
    send(MyListDetailApi::getListBookmarkByOrder{id, page, length, dir, order}, false);
}

void MyListDetailPresenter::getListBookmarkByLatest(Integer id, Integer page, Integer length,
                                                    const std::string& order) {
    send(MyListDetailApi::getListBookmarkByLatest{id, page, length, order}, false);
}

} // namespace orvo
