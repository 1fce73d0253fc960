#include "Classes/UI/More/MyListDetail/MyListDetailPresenter.hpp"

#include "Classes/UI/More/ViewReport.hpp"
#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

namespace {

void send(MyListDetailPresenter& presenter, MyListDetailApi target, bool emptyOnCode1) {
    platform::WeakRef<MyListDetailView> weak = presenter.view();
    tellView(weak, [](MyListDetailView& v) { v.startLoading(); });
    presenter.provider.request(std::move(target), [weak, emptyOnCode1](const kits::http::Result& result) {
        auto outcome = readDecoded<MyListDetailModel>(result);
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
    });
}

} // namespace

void MyListDetailPresenter::getListBookmarkById(Integer id) {
    send(*this, MyListDetailApi::getListBookmarkById{id}, true);
}

void MyListDetailPresenter::getListBookmarkIdByPage(Integer id, Integer page, Integer length) {
    send(*this, MyListDetailApi::getListBookmarkIdByPage{id, page, length}, true);
}

void MyListDetailPresenter::getListBookmarkByOrder(Integer id, Integer page, Integer length,
                                                   const std::string& dir, const std::string& order) {
    send(*this, MyListDetailApi::getListBookmarkByOrder{id, page, length, dir, order}, false);
}

void MyListDetailPresenter::getListBookmarkByLatest(Integer id, Integer page, Integer length,
                                                    const std::string& order) {
    send(*this, MyListDetailApi::getListBookmarkByLatest{id, page, length, order}, false);
}

} // namespace orvo
